/*
 * Turns the pointer's state into hover, press, drag and release calls on controls. Raycast
 * searches from the last drawn object to the first, and ControlOf climbs from the object it hit to
 * the control that owns it. The pressed and hovered controls are remembered between calls through
 * weak references, so one destroyed in the meantime reads as null.
 */
#include "platform/ui/UiEventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {

// A touch is the pointer while there is one.
Vec2 PointerPosition(const Input& input) {
    return input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
}

bool TouchCanceled(const Input& input) {
    return input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Canceled;
}

// One enabled graphic that is a raycast target is enough. The rectangle test uses laid-out
// positions, which is why Raycast refreshes a canvas before asking about its objects.
bool TakesPressAt(const GameObject& object, const Vec2& screenPoint) {
    const auto& components = object.Components();
    const bool target = std::any_of(components.begin(), components.end(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->enabled() && graphic->raycastTarget;
    });
    if (!target) return false;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect && rect->LaidOutContains(screenPoint) && PanelGroup::ChainBlocksRaycasts(object);
}

// The nearest enabled control at or above the object.
Selectable* ControlOf(const GameObject& object) {
    // A press on a label inside a button reaches the button this way. Disabled controls are passed
    // over, but an enabled one that is not interactable still ends the climb, so the press does
    // not go to a control further up.
    for (const Transform* node = &object.transform(); node; node = node->Parent()) {
        for (const auto& component : node->gameObject().Components()) {
            auto* control = dynamic_cast<Selectable*>(component.get());
            if (control && control->enabled()) return control;
        }
    }
    return nullptr;
}

}  // namespace

void UiEventSystem::ProcessPointer(Input& input) {
    const Vec2 point = PointerPosition(input);
    UpdateHover(input, point);
    if (input.RawFireDown()) {
        PointerDown(input, point);
    } else if (Selectable* held = pressed_.Get()) {
        held->OnPointerDrag(point);
    }
    // Tested apart from the press, so a press and release that arrive in the same call still make
    // a click.
    if (input.RawFireUp()) PointerUp(input, point);
}

void UiEventSystem::UpdateHover(const Input& input, const Vec2& screenPoint) {
    Selectable* now = nullptr;
    // While a touch is down, now stays null, which clears any hover the mouse left behind.
    if (input.TouchCount() == 0) {
        if (screenPoint == lastHoverPoint_) return;
        lastHoverPoint_ = screenPoint;
        GameObject* hit = Raycast(screenPoint);
        now = hit ? ControlOf(*hit) : nullptr;
    }
    if (now == hovered_.Get()) return;
    // The old control is told first, so two are never marked as hovered together.
    if (Selectable* left = hovered_.Get()) left->SetHovered(false);
    hovered_ = now;
    if (now) now->SetHovered(true);
}

void UiEventSystem::PointerDown(Input& input, const Vec2& screenPoint) {
    // A press whose release never came (a lost touch) ends here, without a click.
    if (Selectable* stale = pressed_.Get()) stale->OnPointerUp(screenPoint, false);
    // Cleared before the search, so the early returns below leave nothing held.
    pressed_ = nullptr;
    GameObject* hit = Raycast(screenPoint);
    if (!hit) return;
    // Claimed before a control is looked for: a press on a plain panel or a control that is not
    // interactable is kept from the game too.
    input.CapturePointerForUi();
    Selectable* control = ControlOf(*hit);
    if (!control || !control->IsInteractable()) return;
    pressed_ = control;
    control->OnPointerDown(screenPoint);
}

void UiEventSystem::PointerUp(Input& input, const Vec2& screenPoint) {
    Selectable* control = pressed_.Get();
    // Let go before the control is told, so code run by the release already sees no pressed
    // control.
    pressed_ = nullptr;
    if (!control) return;
    GameObject* hit = Raycast(screenPoint);
    // Controls are compared, not objects: pressing a button's icon and releasing on its label is a
    // click. A canceled touch still releases the control, but without a click.
    const bool over = hit && ControlOf(*hit) == control && !TouchCanceled(input);
    control->OnPointerUp(screenPoint, over);
}

GameObject* UiEventSystem::Raycast(const Vec2& screenPoint) const {
    const std::vector<Canvas*> canvases = RootCanvasesInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        (*canvas)->RefreshLayout();
        const std::vector<GameObject*> objects = (*canvas)->ObjectsInDrawOrder();
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            if (TakesPressAt(**object, screenPoint)) return *object;
        }
    }
    return nullptr;
}

void UiEventSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas again keeps its first place, which decides ties in the draw order.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiEventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UiEventSystem::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_) {
        if (Canvas::RootOf(canvas->transform()) == canvas) roots.push_back(canvas);
    }
    // Stability keeps the order of enabling among equals: sorting orders 1, 0, 1 come out as the
    // second, first and third canvas.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}
