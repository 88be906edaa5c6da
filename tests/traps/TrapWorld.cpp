/*
 * Assembles traps from plain objects, or from the game's template, so that tests can place them in
 * a scene and adjust them through the returned reference. In the hand-built traps each moving part
 * is a child of its trap, which makes its position relative to the trap's cell.
 */
#include "traps/TrapWorld.h"

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/TuningReader.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/TrapTemplates.h"
#include "traps/Arrow.h"
#include "traps/ArrowTower.h"
#include "traps/FlameThrower.h"
#include "traps/SpikeTrap.h"

SpikeTrap& TrapWorld::Spikes(Scene& scene, const Vec3& cell, const Vec3& spikeRest) {
    GameObject& trap = scene.CreateObject("SpikeTrap");
    trap.transform().SetPosition(cell);
    GameObject& spike = scene.CreateObject("Spike", &trap.transform());
    spike.transform().SetLocalPosition(spikeRest);
    SpikeTrap& spikes = trap.AddComponent<SpikeTrap>();
    spikes.spike = &spike;
    spikes.spikeYIncrease = 0.5f;
    return spikes;
}

ArrowTower& TrapWorld::Tower(Scene& scene, const Vec3& cell, float yaw) {
    GameObject& tower = scene.CreateObject("ArrowTower");
    tower.transform().SetPosition(cell);
    tower.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    GameObject& shaft = scene.CreateObject("Arrow", &tower.transform());
    shaft.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    BoxCollider& box = shaft.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {0.1f, 0.1f, 0.5f};
    Arrow& arrow = shaft.AddComponent<Arrow>();
    // Creates an ordinary object under the name Puffs looks for. Nothing here removes it, so
    // launches and hits add up in the count.
    arrow.psPuff = [](Scene& s) -> GameObject& { return s.CreateObject("Puff"); };
    ArrowTower& volleys = tower.AddComponent<ArrowTower>();
    volleys.arrow1 = &arrow;
    return volleys;
}

// The template must carry ArrowTower on its root object, since the component is dereferenced
// without a check.
ArrowTower& TrapWorld::GameTower(Scene& scene, const Vec3& cell) {
    const TemplateRegistry templates = TemplateRegistry::Game(TuningReader::Shipped());
    return *scene
                .Instantiate(templates.Require(TrapTemplates::kArrowTower), cell,
                             Transform::EulerToQuat({0.0f, 90.0f, 0.0f}))
                .GetComponent<ArrowTower>();
}

FlameThrower& TrapWorld::Flame(Scene& scene, const Vec3& cell, float yaw) {
    GameObject& thrower = scene.CreateObject("FlameThrower");
    thrower.transform().SetPosition(cell);
    GameObject& rotater = scene.CreateObject("Rotater", &thrower.transform());
    // The yaw goes on the rotater, not the thrower, so it sets where the turning starts. With yaw
    // 90 the flame begins one unit towards +x of the cell, with 180 one unit towards -z.
    rotater.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    GameObject& flame = scene.CreateObject("Flame", &rotater.transform());
    flame.tag = Tags::kFire;
    flame.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    BoxCollider& box = flame.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = {0.0f, 0.5f, 0.0f};
    // Around the flame's place at z 1 this covers z 0.55 to 1.45 and heights 0.2 to 0.8 in the
    // rotater's space.
    box.size = {0.6f, 0.6f, 0.9f};
    FlameThrower& throws = thrower.AddComponent<FlameThrower>();
    throws.rotater = &rotater;
    return throws;
}

int TrapWorld::Puffs(Scene& scene) {
    int count = 0;
    for (const auto& object : scene.Objects()) {
        // An object marked destroyed can still be in the scene's list, so it is left out.
        if (object->name == "Puff" && !object->IsDestroyed()) ++count;
    }
    return count;
}
