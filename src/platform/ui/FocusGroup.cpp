/*
 * Lists the group's interactable controls by their place on screen and enters the group in the
 * scene's focus navigator while it is enabled.
 */
#include "platform/ui/FocusGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace {

// Centres within a pixel of each other's height share a row.
Vec2 ReadingPlace(const Selectable& control) {
    const RectTransform* rect = control.gameObject().GetComponent<RectTransform>();
    const Vec2 centre = rect ? rect->LaidOutScreenRect().Center() : Vec2(0.0f);
    return {centre.x, std::round(centre.y)};
}

}  // namespace

std::vector<Selectable*> FocusGroup::Controls() const {
    // The order depends on laid-out rectangles, so the layout is brought up to date before they
    // are read.
    if (Canvas* canvas = Canvas::RootOf(transform())) canvas->RefreshLayout();
    std::vector<Selectable*> controls = gameObject().GetComponentsInChildren<Selectable>();
    std::erase_if(controls, [](const Selectable* control) { return !control->IsInteractable(); });
    // Controls at the same place keep the order in which they were found.
    std::stable_sort(controls.begin(), controls.end(), [](const Selectable* a, const Selectable* b) {
        const Vec2 first = ReadingPlace(*a);
        const Vec2 second = ReadingPlace(*b);
        // Screen y grows upwards, so the larger y is the higher row. Comparing rounded heights
        // keeps the order consistent, as the sort requires; a tolerance between pairs would not.
        if (first.y != second.y) return first.y > second.y;
        return first.x < second.x;
    });
    return controls;
}

void FocusGroup::OnEnable() {
    scene().ui().focus().AddGroup(*this);
}

void FocusGroup::OnDisable() {
    scene().ui().focus().RemoveGroup(*this);
}
