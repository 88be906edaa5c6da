/*
 * Combines the settings of the enabled panel groups on an object and its ancestors into one alpha
 * or flag. The three queries share one upward walk and store nothing, so a changed group counts at
 * the next call.
 */
#include "platform/ui/PanelGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"

namespace {

// Walks the components directly: this runs for every widget drawn, every frame.
template <typename Visit>
void ForEachGroupUp(const GameObject& object, Visit visit) {
    // Starts at the object itself, so a group on it counts too.
    for (const Transform* node = &object.transform(); node; node = node->Parent()) {
        for (const auto& component : node->gameObject().Components()) {
            const auto* group = dynamic_cast<const PanelGroup*>(component.get());
            if (group && group->enabled()) visit(*group);
        }
    }
}

}  // namespace

float PanelGroup::ChainAlpha(const GameObject& object) {
    float product = 1.0f;
    ForEachGroupUp(object, [&](const PanelGroup& group) {
        // Two nested groups at 0.5 give 0.25. NaN is caught first because clamp would let it
        // through.
        product *= std::isnan(group.alpha) ? 0.0f : std::clamp(group.alpha, 0.0f, 1.0f);
    });
    return product;
}

bool PanelGroup::ChainInteractable(const GameObject& object) {
    bool all = true;
    ForEachGroupUp(object, [&](const PanelGroup& group) { all = all && group.interactable; });
    return all;
}

bool PanelGroup::ChainBlocksRaycasts(const GameObject& object) {
    bool all = true;
    ForEachGroupUp(object, [&](const PanelGroup& group) { all = all && group.blocksRaycasts; });
    return all;
}
