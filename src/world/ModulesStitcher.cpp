#include "world/ModulesStitcher.h"

#include <algorithm>

#include "core/PlayerRun.h"
#include "core/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Diagnostics.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextFormat.h"

namespace {

Transform* Connector(const GameObject& module, const char* name) {
    return module.transform().Find(name);
}

Vec3 ConnectorPosition(const GameObject& module, const char* name) {
    return Connector(module, name)->Position();
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

void ModulesStitcher::Start() {
    if (std::string refusal = SettingsRefusal(); !refusal.empty()) {
        SwitchOff(refusal);
        return;
    }
    CreateRandomModules();
    if (std::string refusal = ModulesRefusal(); !refusal.empty()) {
        for (const Ref<GameObject>& module : modules) scene().Destroy(module.Get());
        modules.clear();
        SwitchOff(refusal);
        return;
    }
    LayOutFirstModules();
}

void ModulesStitcher::Update() {
    // One module a frame at most: a target far ahead is caught up with over the next frames.
    if (PlayerRun::targetPosition.z > spawnZ) LoadNewModule();
}

// With fewer than three copies the search for a free one would never end, and with no templates
// there is nothing to draw from.
std::string ModulesStitcher::SettingsRefusal() const {
    if (modulePrefabs.empty()) return "has no module templates to copy";
    if (numberOfInstances < kChained) {
        return "needs at least " + std::to_string(kChained) +
               " module copies to chain, but numberOfInstances is " + std::to_string(numberOfInstances);
    }
    if (!startPoint) return "has no start point to lay the first module at";
    return {};
}

// A module that does not end ahead of where it begins never takes the chain past the player: it
// would load a module every frame.
std::string ModulesStitcher::ModulesRefusal() const {
    for (size_t index = 0; index < modules.size(); ++index) {
        const GameObject& module = *modules[index];
        const std::string which = "module copy " + std::to_string(index) + " (" + Quoted(module.name) + ")";
        for (const char* name : {kPreviousConnector, kNextConnector}) {
            if (!Connector(module, name)) return which + " has no direct child named " + Quoted(name);
        }
        // Measured on the module itself; copies are made unturned, so its z is the world's.
        const float begins = Connector(module, kPreviousConnector)->LocalPosition().z;
        const float ends = Connector(module, kNextConnector)->LocalPosition().z;
        if (ends <= begins) {
            return which + " has its " + kNextConnector + " at z " + TextFormat::FormatFloat(ends) +
                   ", not ahead of its " + kPreviousConnector + " at z " + TextFormat::FormatFloat(begins) +
                   ", so the chain would never get past the player";
        }
    }
    return {};
}

void ModulesStitcher::SwitchOff(const std::string& reason) {
    diagnostics().Report(reason + "; the stitcher is switched off", gameObject().name);
    SetEnabled(false);
}

void ModulesStitcher::CreateRandomModules() {
    modules.resize(static_cast<size_t>(numberOfInstances));
    const int templates = static_cast<int>(modulePrefabs.size());
    for (Ref<GameObject>& module : modules) {
        const Template& source = modulePrefabs[static_cast<size_t>(Random::Range(0, templates))];
        module = &scene().Instantiate(source, kParked);
    }
}

void ModulesStitcher::LayOutFirstModules() {
    // The list is empty, so the first draw needs no test.
    prev = Random::Range(0, numberOfInstances);
    currentActive.push_back(prev);
    currentModule = modules[static_cast<size_t>(prev)];
    PutPreviousConnectorAt(*currentModule, startPoint->transform().Position());

    mid = TakeFreeIndex();
    midModule = modules[static_cast<size_t>(mid)];
    Join(*midModule, *currentModule);

    curr = TakeFreeIndex();
    nextModule = modules[static_cast<size_t>(curr)];
    spawnZ = ConnectorPosition(*midModule, kNextConnector).z;
    Join(*nextModule, *midModule);
}

void ModulesStitcher::LoadNewModule() {
    modules[static_cast<size_t>(prev)]->transform().SetPosition(kParked);
    currentActive.erase(std::remove(currentActive.begin(), currentActive.end(), prev), currentActive.end());

    currentModule = midModule;
    midModule = nextModule;
    prev = mid;
    mid = curr;

    curr = TakeFreeIndex();
    nextModule = modules[static_cast<size_t>(curr)];
    spawnZ = ConnectorPosition(*midModule, kNextConnector).z;
    Join(*nextModule, *midModule);
    PunchParts(*nextModule);
    ++loads;
}

int ModulesStitcher::TakeFreeIndex() {
    int index = 0;
    do {
        index = Random::Range(0, numberOfInstances);
    } while (std::find(currentActive.begin(), currentActive.end(), index) != currentActive.end());
    currentActive.push_back(index);
    return index;
}

void ModulesStitcher::PutPreviousConnectorAt(GameObject& module, const Vec3& point) {
    Transform& root = module.transform();
    root.SetPosition(root.Position() - (ConnectorPosition(module, kPreviousConnector) - point));
}

void ModulesStitcher::Join(GameObject& module, GameObject& after) {
    currentModuleConnector = &Connector(after, kNextConnector)->gameObject();
    nextModuleConnector = &Connector(module, kPreviousConnector)->gameObject();
    PutPreviousConnectorAt(module, currentModuleConnector->transform().Position());
}

// The connectors are markers, not parts: a bounce of theirs would shift the joint of a module
// joined while it runs.
void ModulesStitcher::PunchParts(GameObject& module) {
    for (Transform* part : module.transform().Children()) {
        const std::string& name = part->gameObject().name;
        if (name == kPreviousConnector || name == kNextConnector) continue;
        // A copy back at the front before its last bounce ended starts from where it rests.
        tweens().Kill(*part, true);
        tweens().PunchPosition(*part, {0.0f, -1.0f, 0.0f}, Random::Range(kPunchMinSeconds, kPunchMaxSeconds),
                               10, 1.0f);
    }
}
