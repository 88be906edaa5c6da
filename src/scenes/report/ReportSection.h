#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

class Application;

// A run of neighbouring keys of the run report that one domain answers for: their names with the
// values a run without that domain reports (null where the loaded scene has no source), and the
// fill that reads the domain's components. The defaults are the one list of the section's keys:
// a fill may only set keys they hold.
struct ReportSection {
    struct Context {
        Application& app;
        // Null before a scene is loaded; a fill that reads components leaves its defaults then.
        const Scene* scene;
        long long frames;
        double seconds;
    };
    using Fill = std::function<void(const Context& context, nlohmann::ordered_json& fields)>;

    std::string name;
    nlohmann::ordered_json defaults;
    Fill fill;

    // The player's object (with the enemy registry and survival on it) is switched off when the
    // death figure takes its place, and a dead player is still worth reporting.
    template <typename T>
    static const T* FindEvenSwitchedOff(const Scene& scene) {
        for (const auto& object : scene.Objects()) {
            if (object->IsDestroyed()) continue;
            if (const T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
};
