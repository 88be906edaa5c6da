#pragma once

#include <string>
#include <vector>

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"

class GameObject;

// A second way of building the level: premade modules chained end to end, each one's
// "PreviousConnector" on the "NextConnector" of the one before. Three are laid out at a time, the
// rear, the middle and the front; once the player heads past the end of the middle one, the rear
// one is parked and an idle copy, drawn at random, joins the front with a bounce of its parts.
// The copies are made at start and reused.
class ModulesStitcher : public Component {
public:
    std::vector<Template> modulePrefabs;
    int numberOfInstances = 15;
    Ref<GameObject> startPoint;

    void Start() override;
    void Update() override;

    // The copies, by index, and the indices of the three laid out, in the order they were taken.
    const std::vector<Ref<GameObject>>& Modules() const { return modules; }
    const std::vector<int>& CurrentActive() const { return currentActive; }
    // Modules joined at the front since the start, the three of the start not counted.
    int Loads() const { return loads; }

    static constexpr const char* kPreviousConnector = "PreviousConnector";
    static constexpr const char* kNextConnector = "NextConnector";
    static constexpr int kChained = 3;
    // Where idle copies wait.
    static inline const Vec3 kParked{-1000.0f, -1000.0f, -1000.0f};
    static constexpr float kPunchMinSeconds = 0.4f;
    static constexpr float kPunchMaxSeconds = 1.0f;

private:
    // Why these settings cannot be chained, or nothing when they can.
    std::string SettingsRefusal() const;
    std::string ModulesRefusal() const;
    void SwitchOff(const std::string& reason);

    void CreateRandomModules();
    void LayOutFirstModules();
    void LoadNewModule();
    int TakeFreeIndex();
    // Moves `module` so that its "PreviousConnector" lies on `point`.
    void PutPreviousConnectorAt(GameObject& module, const Vec3& point);
    void Join(GameObject& module, GameObject& after);
    void PunchParts(GameObject& module);

    std::vector<Ref<GameObject>> modules;
    Ref<GameObject> currentModuleConnector;
    Ref<GameObject> nextModuleConnector;
    Ref<GameObject> currentModule;
    Ref<GameObject> nextModule;
    Ref<GameObject> midModule;
    std::vector<int> currentActive;
    float spawnZ = 0.0f;
    int prev = 0;
    int curr = 0;
    int mid = 0;
    int loads = 0;
};
