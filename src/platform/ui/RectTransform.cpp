/*
 * Resolves anchors, pivot and size into a local rectangle and a Transform position, and answers
 * screen queries from them. The canvas's pass calls Apply with the parent's rectangle, and the
 * rectangle it returns is what the object's own children are placed in. The LaidOut methods read
 * what the last pass stored, while ScreenRect runs a pass first.
 */
#include "platform/ui/RectTransform.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Canvas.h"

namespace {

UiRect BoundsOf(const std::array<Vec2, 4>& corners) {
    UiRect bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

}  // namespace

RectTransform& RectTransform::Create(Scene& scene, std::string name, Transform* parent) {
    return scene.CreateObject(std::move(name), parent).AddComponent<RectTransform>();
}

void RectTransform::StretchToParent() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(0.0f);
}

UiRect RectTransform::Apply(const UiRect& parentRect, Canvas& canvas) {
    NoteLayingOutCanvas(canvas);
    const Vec2 parentSize = parentRect.Size();
    // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give 180; a sum below zero
    // becomes an empty rectangle.
    const Vec2 size = glm::max((anchorMax - anchorMin) * parentSize + sizeDelta, Vec2(0.0f));
    const Vec2 anchorPoint = parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);

    Transform& own = transform();
    const Vec3 local = own.LocalPosition();
    // Exact comparison works because appliedLocal_ is the very value the last pass placed. If
    // anchoredPosition was changed as well, it wins and the Transform's move is overwritten.
    const bool movedFromOutside =
        applied_ && Vec2(local) != appliedLocal_ && anchoredPosition == appliedAnchored_;
    // Uses the anchor point of the last pass, so a parent resized since then is not mistaken for
    // part of the move. With that point at 100, a Transform moved to 150 gives 50; if the anchor
    // point is now 110, the object lands at 160.
    if (movedFromOutside) anchoredPosition = Vec2(local) - appliedAnchorPoint_;

    const Vec2 placed = anchorPoint + anchoredPosition;
    // The z of the Transform is kept, as layout only decides x and y.
    if (Vec2(local) != placed) own.SetLocalPosition({placed.x, placed.y, local.z});
    applied_ = true;
    appliedLocal_ = placed;
    appliedAnchored_ = anchoredPosition;
    appliedAnchorPoint_ = anchorPoint;
    // The pivot is the origin: a width of 200 with pivot 0.5 runs from -100 to 100.
    localRect_ = {-pivot * size, (Vec2(1.0f) - pivot) * size};
    return localRect_;
}

void RectTransform::DriveAsCanvas(const UiRect& canvasRect, Canvas& canvas) {
    NoteLayingOutCanvas(canvas);
    anchorMin = anchorMax = pivot = Vec2(0.5f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = canvasRect.Size();
    localRect_ = canvasRect;
}

// Taking a new handle counts references; the same canvas, pass after pass, needs none.
void RectTransform::NoteLayingOutCanvas(Canvas& canvas) {
    if (laidOutBy_.Get() != &canvas) laidOutBy_ = &canvas;
}

Canvas* RectTransform::RootCanvas() const {
    return Canvas::RootOf(transform());
}

UiRect RectTransform::ScreenRect() {
    if (Canvas* canvas = RootCanvas()) canvas->RefreshLayout();
    return LaidOutScreenRect();
}

std::array<Vec2, 4> RectTransform::LaidOutScreenCorners() const {
    const Vec2 a = localRect_.min;
    const Vec2 b = localRect_.max;
    const std::array<Vec2, 4> local = {Vec2(a.x, a.y), Vec2(b.x, a.y), Vec2(b.x, b.y), Vec2(a.x, b.y)};
    // Before any pass has noted a canvas, the parents are searched for one.
    const Canvas* canvas = laidOutBy_ ? laidOutBy_.Get() : RootCanvas();
    const Mat4 toScreen =
        canvas ? canvas->WorldToScreen() * transform().LocalToWorld() : transform().LocalToWorld();
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = Vec2(toScreen * glm::vec4(local[i], 0.0f, 1.0f));
    return corners;
}

UiRect RectTransform::LaidOutScreenRect() const {
    return BoundsOf(LaidOutScreenCorners());
}

// Inside the (possibly rotated or flipped) quadrilateral: on the same side of all four edges.
// A quadrilateral squashed to a line (a card turned edge-on) contains nothing.
bool RectTransform::LaidOutContains(const Vec2& screenPoint) const {
    const std::array<Vec2, 4> corners = LaidOutScreenCorners();
    const Vec2 extent = BoundsOf(corners).Size();
    // With all corners on one point every side below would be 0, and any point would count as
    // inside.
    if (extent.x <= 0.0f || extent.y <= 0.0f) return false;
    bool anyPositive = false;
    bool anyNegative = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const Vec2 toPoint = screenPoint - corners[i];
        // The sign of this cross product tells which side of the edge the point is on; 0 is on its
        // line and rules nothing out, so the border counts as inside.
        const float side = edge.x * toPoint.y - edge.y * toPoint.x;
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
    }
    // Mirroring reverses the winding and flips all the signs together, so only mixed signs mean
    // outside.
    return !(anyPositive && anyNegative);
}
