/*
 * Scales a reference layout to the window and places the objects of a canvas tree. RefreshLayout
 * hands the work to the outermost canvas, which keeps a flat depth-first list of its tree, and
 * LayOut walks that list from parent to child. The layout and the conversions between canvas and
 * screen share ScaleFactor and the window's centre, so they agree on where a point lies.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

// A window or reference size below one pixel would make the scale meaningless.
Vec2 AtLeastOnePixel(const Vec2& size) {
    return glm::max(size, Vec2(1.0f));
}

// A child without a RectTransform keeps its own transform and spans its parent's rectangle.
UiRect ShiftedInto(const UiRect& parentRect, const Transform& child) {
    // The parent's rectangle is measured from the child's position: -50 to 50 with the child at 10
    // becomes -60 to 40.
    const Vec2 offset(child.LocalPosition());
    return {parentRect.min - offset, parentRect.max - offset};
}

void CollectActive(const Transform& node, std::vector<GameObject*>& out) {
    GameObject& object = node.gameObject();
    // Returning here leaves out the whole subtree, so an active child of an inactive object is not
    // collected either.
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    out.push_back(&object);
    for (const Transform* child : node.Children()) CollectActive(*child, out);
}

}  // namespace

Vec2 Canvas::ScreenSize() const {
    return AtLeastOnePixel(app().screenSize);
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = ScreenSize() / AtLeastOnePixel(referenceResolution);
    // The smaller ratio fits both sides: a 1920 by 1080 window over a 1080 by 1920 reference gives
    // 1.78 and 0.5625, so the scale is 0.5625.
    if (scaleMode == ScaleMode::FitInside) return std::min(ratio.x, ratio.y);
    // NaN is replaced first because std::clamp would let it through, its comparisons with NaN
    // being false.
    const float match = std::clamp(std::isnan(matchWidthOrHeight) ? 0.0f : matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: 2 and 0.5 become 1 and -1, which at match
    // 0.5 give 0 and a scale of 1.
    const float logWidth = std::log2(ratio.x);
    const float logHeight = std::log2(ratio.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

void Canvas::RefreshLayout(Reach reach) {
    Canvas* root = RootOf(transform());
    if (root != this) {
        root->RefreshLayout(reach);
        return;
    }
    const Vec2 half = Size() * 0.5f;
    const UiRect canvasRect{-half, half};
    // The list holds plain pointers into the tree, so it may be used only at the structure version
    // it was built for.
    if (nodesVersion_ != scene().StructureVersion()) {
        nodes_.clear();
        ListNodes(transform());
        nodesVersion_ = scene().StructureVersion();
    }
    if (RectTransform* own = nodes_.front().rect) own->DriveAsCanvas(canvasRect, *this);
    LayOut(0, canvasRect, reach);
}

void Canvas::ListNodes(Transform& node) {
    const size_t index = nodes_.size();
    GameObject& object = node.gameObject();
    nodes_.push_back({&node, object.GetComponent<RectTransform>(), object.GetComponent<LayoutGroup>()});
    for (Transform* child : node.Children()) ListNodes(*child);
    // Set through the index, since the recursive calls may reallocate nodes_. For a root with
    // children A and B, where A has one child, the ends are 4, 3, 3 and 4.
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

// A node's layout group places its children first, then each child is placed in the node's
// rectangle and lays out its own children in turn.
void Canvas::LayOut(uint32_t index, const UiRect& nodeRect, Reach reach) {
    const LayoutNode& node = nodes_[index];
    if (node.group && node.group->enabled()) node.group->PlaceChildren(nodeRect);
    // A child's end is the index of its next sibling, so the loop steps over deeper descendants,
    // which the recursive call places.
    for (uint32_t child = index + 1; child < node.end; child = nodes_[child].end) {
        const LayoutNode& placed = nodes_[child];
        if (reach == Reach::Shown && !placed.transform->gameObject().activeSelf()) continue;
        LayOut(child,
               placed.rect ? placed.rect->Apply(nodeRect, *this) : ShiftedInto(nodeRect, *placed.transform),
               reach);
    }
}

Mat4 Canvas::WorldToCanvas() const {
    return glm::inverse(transform().LocalToWorld());
}

Mat4 Canvas::WorldToScreen() const {
    const Vec2 centre = ScreenSize() * 0.5f;
    const float scale = ScaleFactor();
    const Mat4 canvasToScreen =
        glm::scale(glm::translate(Mat4(1.0f), Vec3(centre, 0.0f)), Vec3(scale, scale, 1.0f));
    // Applied from right to left: into canvas space first, then scaled and moved to the window's
    // centre.
    return canvasToScreen * WorldToCanvas();
}

Vec2 Canvas::CanvasToScreen(const Vec2& canvasPoint) const {
    return ScreenSize() * 0.5f + canvasPoint * ScaleFactor();
}

Vec2 Canvas::ScreenToCanvas(const Vec2& screenPoint) const {
    return (screenPoint - ScreenSize() * 0.5f) / ScaleFactor();
}

std::vector<GameObject*> Canvas::ObjectsInDrawOrder() const {
    std::vector<GameObject*> objects;
    CollectActive(transform(), objects);
    return objects;
}

Canvas* Canvas::RootOf(const Transform& transform) {
    Canvas* outermost = nullptr;
    for (const Transform* node = &transform; node; node = node->Parent()) {
        // The climb goes on after a match, so the last canvas found, the outermost, wins.
        if (Canvas* canvas = node->gameObject().GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(Scene& scene) {
    return scene.ui().RootCanvasesInDrawOrder();
}

void Canvas::OnEnable() {
    scene().ui().AddCanvas(*this);
}

void Canvas::OnDisable() {
    scene().ui().RemoveCanvas(*this);
}
