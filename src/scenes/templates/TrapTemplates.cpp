#include "scenes/templates/TrapTemplates.h"

#include <string>

#include "core/Color.h"
#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/Palette.h"
#include "scenes/Tuning.h"
#include "scenes/templates/TemplateRegistry.h"
#include "traps/Arrow.h"
#include "traps/ArrowTower.h"
#include "traps/ArrowTrail.h"
#include "traps/FlameThrower.h"
#include "traps/SpikeTrap.h"
#include "world/TileObject.h"

namespace {

constexpr Color kIron = Color::FromBytes(58, 58, 66);
constexpr Color kSteel = Color::FromBytes(200, 204, 214);
constexpr Color kTowerStone = Color::FromBytes(150, 140, 124);
constexpr Color kTowerDark = Color::FromBytes(104, 96, 86);
constexpr Color kSlit = Color::FromBytes(24, 20, 20);
constexpr Color kShaft = Color::FromBytes(176, 122, 64);
constexpr Color kBrass = Color::FromBytes(184, 140, 62);
constexpr Color kBrassDark = Color::FromBytes(120, 86, 40);

// How far the spikes rise out of their hiding place under the plate, and so how high they poke.
constexpr float kSpikeRise = 0.5f;
// The arrows fly at a walker's chest height.
constexpr float kArrowHeight = 0.55f;

void Solid(GameObject& object, const Vec3& size) {
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.center = {0.0f, size.y * 0.5f, 0.0f};
    box.size = size;
}

// A stout shaft, a glinting head and a wide red fletching crossed both ways; it flies head first
// along -z and fits inside its tower at rest. Returns the streak that trails it in flight, hidden
// until it flies.
MeshRenderer& AddArrowLook(GameObject& shaft, const Palette& palette) {
    MeshRenderer::Add(shaft, MeshKind::Cube, kShaft, Vec3(0.0f), {0.1f, 0.1f, 0.52f});
    MeshRenderer& head = MeshRenderer::Add(shaft, MeshKind::Cube, kSteel, {0.0f, 0.0f, -0.28f}, Vec3(0.18f));
    head.emission = 0.5f;
    MeshRenderer::Add(shaft, MeshKind::Cube, palette.fletching, {0.0f, 0.0f, 0.21f}, {0.28f, 0.04f, 0.14f});
    MeshRenderer::Add(shaft, MeshKind::Cube, palette.fletching, {0.0f, 0.0f, 0.21f}, {0.04f, 0.28f, 0.14f});
    MeshRenderer& streak = MeshRenderer::Add(shaft, MeshKind::Cube, palette.arrowStreak, {0.0f, 0.0f, 0.95f},
                                             {0.1f, 0.1f, 1.4f}, false);
    streak.emission = 1.0f;
    streak.SetEnabled(false);
    return streak;
}

// Dark bars across the spike plate, so the trap reads as a warning by its pattern, not its hue.
void AddPlateStripes(GameObject& trap, const Color& color) {
    for (const float z : {-0.24f, 0.0f, 0.24f})
        MeshRenderer::Add(trap, MeshKind::Cube, color, {0.0f, 0.036f, z}, {0.7f, 0.004f, 0.09f});
}

// One arrow on its own pivot, so the two can fly opposite ways along the tower's axis.
Arrow& AddArrow(Scene& scene, GameObject& tower, float yaw) {
    GameObject& pivot = scene.CreateObject("ArrowPivot", &tower.transform());
    pivot.transform().SetLocalPosition({0.0f, kArrowHeight, 0.0f});
    pivot.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    GameObject& shaft = scene.CreateObject("Arrow", &pivot.transform());
    MeshRenderer& streak = AddArrowLook(shaft, Palette::Of(scene.app()));
    BoxCollider& tip = shaft.AddComponent<BoxCollider>();
    tip.isTrigger = true;
    tip.size = {0.1f, 0.1f, 0.5f};
    Arrow& arrow = shaft.AddComponent<Arrow>();
    arrow.psPuff = &TrapTemplates::ArrowPuff;
    ArrowTrail& trail = shaft.AddComponent<ArrowTrail>();
    trail.arrow = &arrow;
    trail.streak = &streak;
    return arrow;
}

// A cone pointing along +z: the cone mesh points up, so its object is tipped forward.
void AddFlameTongue(Scene& scene, GameObject& flame, float z, float length, const Color& color) {
    GameObject& tongue = scene.CreateObject("FlameTongue", &flame.transform());
    tongue.transform().SetLocalPosition({0.0f, 0.0f, z});
    tongue.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    MeshRenderer& cone =
        MeshRenderer::Add(tongue, MeshKind::Cone, color, Vec3(0.0f), {0.34f, length, 0.34f}, false);
    cone.emission = 1.0f;
}

void AddFlameStream(GameObject& flame, const Palette& palette) {
    ParticleEmitter& stream = flame.AddComponent<ParticleEmitter>();
    stream.burstCount = 0;
    stream.emissionRate = 24.0f;
    stream.lifetime = 0.35f;
    stream.speed = 3.0f;
    stream.direction = {0.0f, 0.15f, 1.0f};
    stream.spread = 0.15f;
    stream.simulateInLocalSpace = true;
    stream.startColor = palette.flameCore;
    stream.endColor = palette.flameEdge.WithAlpha(0.0f);
    stream.startSize = 0.16f;
    stream.endSize = 0.42f;
    stream.destroyWhenDone = false;
}

}  // namespace

void TrapTemplates::Register(TemplateRegistry& registry, const Tuning::Traps& tuning) {
    registry.Add(kSpikeTrap, [damage = tuning.spikes.damage](Scene& scene) -> GameObject& {
        GameObject& trap = SpikeTrap(scene);
        trap.GetComponent<::SpikeTrap>()->damage = damage;
        return trap;
    });
    registry.Add(kArrowTower, [tuning](Scene& scene) -> GameObject& {
        GameObject& tower = ArrowTower(scene);
        ::ArrowTower& volleys = *tower.GetComponent<::ArrowTower>();
        volleys.waitBeforeFireAgain = tuning.volleySeconds;
        for (Arrow* arrow : {volleys.arrow1.Get(), volleys.arrow2.Get()})
            arrow->damage = tuning.arrowTowers.damage;
        return tower;
    });
    registry.Add(kArrowPuff, &TrapTemplates::ArrowPuff);
    registry.Add(kFlameThrower, &TrapTemplates::FlameThrower);
}

GameObject& TrapTemplates::SpikeTrap(Scene& scene) {
    GameObject& trap = scene.CreateObject(kSpikeTrap);
    trap.AddComponent<TileObject>();
    MeshRenderer::Add(trap, MeshKind::Cube, kIron, {0.0f, 0.015f, 0.0f}, {0.86f, 0.03f, 0.86f});
    const Palette& palette = Palette::Of(scene.app());
    MeshRenderer::Add(trap, MeshKind::Cube, palette.spikePlate, {0.0f, 0.032f, 0.0f}, {0.7f, 0.005f, 0.7f});
    if (palette.spikeStripes) AddPlateStripes(trap, palette.stripeColor);
    GameObject& spike = scene.CreateObject("Spike", &trap.transform());
    for (const float x : {-0.22f, 0.0f, 0.22f}) {
        for (const float z : {-0.22f, 0.0f, 0.22f}) {
            MeshRenderer& tip =
                MeshRenderer::Add(spike, MeshKind::Cone, palette.spikeTip, {x, -kSpikeRise * 0.5f - 0.02f, z},
                                  {0.1f, kSpikeRise, 0.1f});
            tip.emission = palette.spikeTipGlow;
        }
    }
    // A trigger so that queries find the trap on its cell; the ground probe passes through it.
    BoxCollider& plate = trap.AddComponent<BoxCollider>();
    plate.isTrigger = true;
    plate.center = {0.0f, 0.05f, 0.0f};
    plate.size = {0.8f, 0.1f, 0.8f};
    ::SpikeTrap& spikes = trap.AddComponent<::SpikeTrap>();
    spikes.spike = &spike;
    spikes.spikeYIncrease = kSpikeRise;
    return trap;
}

GameObject& TrapTemplates::ArrowTower(Scene& scene) {
    GameObject& tower = scene.CreateObject(kArrowTower);
    tower.AddComponent<TileObject>();
    Solid(tower, {0.8f, 1.5f, 0.8f});
    MeshRenderer::Add(tower, MeshKind::Cube, kTowerDark, {0.0f, 0.15f, 0.0f}, {0.84f, 0.3f, 0.84f});
    MeshRenderer::Add(tower, MeshKind::Cube, kTowerStone, {0.0f, 0.8f, 0.0f}, {0.7f, 1.0f, 0.7f});
    MeshRenderer::Add(tower, MeshKind::Cube, kTowerDark, {0.0f, 1.38f, 0.0f}, {0.84f, 0.16f, 0.84f});
    for (const float x : {-0.3f, 0.3f}) {
        for (const float z : {-0.3f, 0.3f})
            MeshRenderer::Add(tower, MeshKind::Cube, kTowerStone, {x, 1.56f, z}, {0.18f, 0.2f, 0.18f});
    }
    const Palette& palette = Palette::Of(scene.app());
    for (const float side : {-1.0f, 1.0f}) {
        if (palette.slitFrames) {
            MeshRenderer& frame =
                MeshRenderer::Add(tower, MeshKind::Cube, palette.slitFrame,
                                  {0.0f, kArrowHeight, side * 0.3505f}, {0.34f, 0.2f, 0.01f});
            frame.emission = 0.6f;
        }
        MeshRenderer::Add(tower, MeshKind::Cube, kSlit, {0.0f, kArrowHeight, side * 0.351f},
                          {0.2f, 0.08f, 0.01f});
    }
    // Trigger contacts need a body on one side: the tower's, moved by nothing, lets its arrows touch
    // bushes, rest points and other towers too. Its own walls are part of the same body, so an arrow
    // leaving them touches nothing.
    Rigidbody& body = tower.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    ::ArrowTower& volleys = tower.AddComponent<::ArrowTower>();
    volleys.arrow1 = &AddArrow(scene, tower, 0.0f);
    volleys.arrow2 = &AddArrow(scene, tower, 180.0f);
    return tower;
}

GameObject& TrapTemplates::ArrowPuff(Scene& scene) {
    GameObject& puff = scene.CreateObject(kArrowPuff);
    ParticleEmitter& smoke = puff.AddComponent<ParticleEmitter>();
    smoke.burstCount = 6;
    smoke.lifetime = 0.4f;
    smoke.speed = 0.6f;
    smoke.spread = 1.0f;
    smoke.startColor = Color::FromBytes(220, 220, 220, 200);
    smoke.endColor = Color::FromBytes(180, 180, 180, 0);
    smoke.startSize = 0.12f;
    smoke.endSize = 0.3f;
    return puff;
}

GameObject& TrapTemplates::FlameThrower(Scene& scene) {
    GameObject& thrower = scene.CreateObject(kFlameThrower);
    thrower.AddComponent<TileObject>();
    Solid(thrower, {0.7f, 0.7f, 0.7f});
    MeshRenderer::Add(thrower, MeshKind::Cylinder, kBrassDark, {0.0f, 0.1f, 0.0f}, {0.72f, 0.2f, 0.72f});
    MeshRenderer::Add(thrower, MeshKind::Cylinder, kBrass, {0.0f, 0.42f, 0.0f}, {0.5f, 0.44f, 0.5f});
    GameObject& rotater = scene.CreateObject("Rotater", &thrower.transform());
    rotater.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    MeshRenderer::Add(rotater, MeshKind::Cube, kBrassDark, {0.0f, 0.12f, 0.0f}, {0.3f, 0.18f, 0.3f});
    MeshRenderer::Add(rotater, MeshKind::Cube, kIron, {0.0f, 0.12f, 0.3f}, {0.12f, 0.12f, 0.36f});
    GameObject& flame = scene.CreateObject("Flame", &rotater.transform());
    flame.tag = Tags::kFire;
    flame.transform().SetLocalPosition({0.0f, 0.12f, 0.5f});
    // Over the neighbouring cell, at a walker's height; the base's own cell is solid anyway.
    BoxCollider& heat = flame.AddComponent<BoxCollider>();
    heat.isTrigger = true;
    heat.center = {0.0f, -0.1f, 0.55f};
    heat.size = {0.5f, 0.7f, 1.0f};
    const Palette& palette = Palette::Of(scene.app());
    AddFlameTongue(scene, flame, 0.45f, 0.9f, palette.flameEdge);
    AddFlameTongue(scene, flame, 0.35f, 0.6f, palette.flameCore);
    AddFlameStream(flame, palette);
    ::FlameThrower& throws = thrower.AddComponent<::FlameThrower>();
    throws.rotater = &rotater;
    return thrower;
}
