/*
 * Builds one report section named "screen": a default of null for each field and a callback that
 * fills them in when a scene is there. Both fields go through the same template, which walks the
 * scene's objects, picks those with the wanted component and stores what a small lambda says of
 * each under the object's name.
 */
#include "scenes/UiReportSections.h"

#include <set>
#include <string>

#include "platform/ui/PanelGroup.h"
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
        // An entry is replaced only when it came from an inactive object and the new one is
        // active: with "Score" off, on, on in that order, the second is reported.
        if (byName.contains(object->name) && (fromActive.count(object->name) || !active)) continue;
        byName[object->name] = describe(*object, *component);
        if (active) fromActive.insert(object->name);
    }
    return byName;
}

}  // namespace

ReportSection UiReportSections::Screen() {
    return {"screen",
            {{"texts", nullptr}, {"panels", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                if (!context.scene) return;
                fields["texts"] = ByObjectName<Text>(
                    *context.scene, [](const GameObject&, const Text& text) { return text.text; });
                fields["panels"] =
                    ByObjectName<PanelGroup>(*context.scene, [](const GameObject& object, const PanelGroup&) {
                        // A panel that is switched on but faded out along its chain of groups
                        // reports false.
                        return object.activeInHierarchy() && PanelGroup::ChainAlpha(object) > 0.0f;
                    });
            }};
}
