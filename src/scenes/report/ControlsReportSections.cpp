#include "scenes/report/ControlsReportSections.h"

#include <string>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Selectable.h"

namespace {

const char* FieldOf(InputAction action) {
    switch (action) {
        case InputAction::HopUp:
            return "hopUp";
        case InputAction::HopDown:
            return "hopDown";
        case InputAction::HopLeft:
            return "hopLeft";
        case InputAction::HopRight:
            return "hopRight";
        case InputAction::Eat:
            return "eat";
        case InputAction::Pause:
        case InputAction::Count:
            break;
    }
    return "pause";
}

}  // namespace

ReportSection ControlsReportSections::Keys() {
    return {"keys",
            {{"keys", nullptr}, {"focus", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                Application& app = context.app;
                nlohmann::ordered_json keys = nlohmann::ordered_json::object();
                for (int i = 0; i < KeyBindings::kActions; ++i) {
                    const auto action = static_cast<InputAction>(i);
                    keys[FieldOf(action)] = std::string(KeyCodeName(app.input().Bindings().KeyOf(action)));
                }
                fields["keys"] = keys;
                const Scene* scene = context.scene;
                const Selectable* focused = scene ? scene->ui().focus().Focused() : nullptr;
                fields["focus"] = focused ? nlohmann::ordered_json(focused->gameObject().name) : nullptr;
            }};
}
