#include "scenes/report/UiReportSections.h"

#include <cmath>
#include <set>
#include <string>

#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The first object of each name, switched on or off, unless a later one of that name is on:
// what shows wins over what waits unseen.
template <typename T, typename Describe>
nlohmann::ordered_json ByObjectName(const Scene& scene, Describe describe) {
    nlohmann::ordered_json byName = nlohmann::ordered_json::object();
    std::set<std::string> fromActive;
    for (const auto& object : scene.Objects()) {
        if (object->IsDestroyed() || object->name.empty()) continue;
        const T* component = object->GetComponent<T>();
        if (!component) continue;
        const bool active = object->activeInHierarchy();
        if (byName.contains(object->name) && (fromActive.count(object->name) || !active)) continue;
        byName[object->name] = describe(*object, *component);
        if (active) fromActive.insert(object->name);
    }
    return byName;
}

// Every button that takes a press now, by object name: its centre in screen pixels, y up, where
// an input script's "tap X Y" (or a touch at that point) presses it.
nlohmann::ordered_json Buttons(const Scene& scene) {
    const Vec2 screen = scene.app().screenSize;
    nlohmann::ordered_json byName = nlohmann::ordered_json::object();
    for (const auto& object : scene.Objects()) {
        if (object->IsDestroyed() || object->name.empty() || byName.contains(object->name)) continue;
        const Button* button = object->GetComponent<Button>();
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (!button || !rect || !button->IsInteractable()) continue;
        // A button slid off the screen takes no press, whatever its own state.
        const Vec2 centre = rect->LaidOutScreenRect().Center();
        if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y) continue;
        byName[object->name] = {std::lround(centre.x), std::lround(centre.y)};
    }
    return byName;
}

}  // namespace

ReportSection UiReportSections::Screen() {
    return {"screen",
            {{"texts", nullptr}, {"panels", nullptr}, {"buttons", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                fields["texts"] = ByObjectName<Text>(
                    *context.scene, [](const GameObject&, const Text& text) { return text.text; });
                fields["panels"] =
                    ByObjectName<PanelGroup>(*context.scene, [](const GameObject& object, const PanelGroup&) {
                        return object.activeInHierarchy() && PanelGroup::ChainAlpha(object) > 0.0f;
                    });
                fields["buttons"] = Buttons(*context.scene);
            }};
}
