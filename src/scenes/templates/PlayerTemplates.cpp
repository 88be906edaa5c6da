#include "scenes/templates/PlayerTemplates.h"

#include <string>

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "player/HopMarks.h"
#include "player/PlayerDeath.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

constexpr Color kCoat = Color::FromBytes(236, 148, 62);
constexpr Color kSkin = Color::FromBytes(250, 214, 170);
constexpr Color kScarf = Color::FromBytes(204, 52, 56);
constexpr Color kEye = Color::FromBytes(28, 24, 30);
constexpr Color kCheek = Color::FromBytes(240, 140, 140);
constexpr Color kBoot = Color::FromBytes(92, 60, 40);
constexpr Color kSprout = Color::FromBytes(96, 184, 76);
// The outline of a cell one can hop to: faint, but glowing so it shows in shadow too.
constexpr Color kHopMark{1.0f, 0.97f, 0.82f, 0.5f};
constexpr float kHopMarkReach = 0.42f;
constexpr float kHopMarkWidth = 0.05f;

void AddBodyAndFeet(GameObject& figure) {
    MeshRenderer::Add(figure, MeshKind::Cube, kBoot, {-0.12f, 0.06f, 0.03f}, {0.15f, 0.12f, 0.22f});
    MeshRenderer::Add(figure, MeshKind::Cube, kBoot, {0.12f, 0.06f, 0.03f}, {0.15f, 0.12f, 0.22f});
    MeshRenderer::Add(figure, MeshKind::Cube, kCoat, {0.0f, 0.34f, 0.0f}, {0.46f, 0.42f, 0.40f});
    MeshRenderer::Add(figure, MeshKind::Cube, kScarf, {0.0f, 0.56f, 0.0f}, {0.50f, 0.08f, 0.44f});
    MeshRenderer::Add(figure, MeshKind::Cube, kScarf, {0.14f, 0.46f, -0.23f}, {0.10f, 0.20f, 0.04f});
    MeshRenderer::Add(figure, MeshKind::Cube, kSkin, {0.0f, 0.80f, 0.0f}, {0.44f, 0.40f, 0.40f});
    MeshRenderer::Add(figure, MeshKind::Cube, kCheek, {-0.15f, 0.73f, 0.201f}, {0.07f, 0.04f, 0.01f});
    MeshRenderer::Add(figure, MeshKind::Cube, kCheek, {0.15f, 0.73f, 0.201f}, {0.07f, 0.04f, 0.01f});
    MeshRenderer::Add(figure, MeshKind::Cube, kSprout, {0.0f, 1.06f, 0.0f}, {0.05f, 0.12f, 0.05f});
    MeshRenderer::Add(figure, MeshKind::Sphere, kSprout, {0.07f, 1.12f, 0.0f}, {0.14f, 0.05f, 0.09f});
}

}  // namespace

void PlayerTemplates::Register(TemplateRegistry& registry) {
    registry.Add(kModel, &PlayerTemplates::Model);
    registry.Add(kDeathFigure, &PlayerTemplates::DeathFigure);
    registry.Add(kHitFX, HitFX());
    registry.Add(kFogEngulf, &PlayerTemplates::FogEngulf);
    registry.Add(kHopMarks, &PlayerTemplates::HopMarks);
}

GameObject& PlayerTemplates::HopMarks(Scene& scene) {
    GameObject& root = scene.CreateObject("HopMarks");
    ::HopMarks& marks = root.AddComponent<::HopMarks>();
    for (size_t i = 0; i < marks.marks.size(); ++i) {
        GameObject& outline = scene.CreateObject("HopMark" + std::to_string(i), &root.transform());
        for (const float side : {-1.0f, 1.0f}) {
            MeshRenderer::Add(outline, MeshKind::Cube, kHopMark, {kHopMarkReach * side, 0.0f, 0.0f},
                              {kHopMarkWidth, kHopMarkWidth * 0.4f, kHopMarkReach * 2.0f + kHopMarkWidth},
                              false)
                .emission = 1.0f;
            MeshRenderer::Add(outline, MeshKind::Cube, kHopMark, {0.0f, 0.0f, kHopMarkReach * side},
                              {kHopMarkReach * 2.0f - kHopMarkWidth, kHopMarkWidth * 0.4f, kHopMarkWidth},
                              false)
                .emission = 1.0f;
        }
        outline.SetActive(false);
        marks.marks[i] = &outline;
    }
    return root;
}

GameObject& PlayerTemplates::Model(Scene& scene) {
    GameObject& model = scene.CreateObject("PlayerModel");
    AddBodyAndFeet(model);
    MeshRenderer::Add(model, MeshKind::Cube, kEye, {-0.10f, 0.83f, 0.201f}, {0.07f, 0.10f, 0.01f});
    MeshRenderer::Add(model, MeshKind::Cube, kEye, {0.10f, 0.83f, 0.201f}, {0.07f, 0.10f, 0.01f});
    return model;
}

GameObject& PlayerTemplates::DeathFigure(Scene& scene) {
    GameObject& figure = scene.CreateObject("PlayerDeath");
    AddBodyAndFeet(figure);
    // Shut eyes: thin dark lines.
    MeshRenderer::Add(figure, MeshKind::Cube, kEye, {-0.10f, 0.82f, 0.201f}, {0.10f, 0.025f, 0.01f});
    MeshRenderer::Add(figure, MeshKind::Cube, kEye, {0.10f, 0.82f, 0.201f}, {0.10f, 0.025f, 0.01f});
    BoxCollider& box = figure.AddComponent<BoxCollider>();
    box.center = {0.0f, 0.55f, 0.0f};
    box.size = {0.46f, 1.0f, 0.42f};
    figure.AddComponent<Rigidbody>().mass = 1.0f;
    figure.AddComponent<PlayerDeath>();
    return figure;
}

Template PlayerTemplates::HitFX() {
    return [](Scene& scene) -> GameObject& {
        GameObject& burst = scene.CreateObject("HitFX");
        ParticleEmitter& sparks = burst.AddComponent<ParticleEmitter>();
        sparks.look = ParticleLook::Spark;
        sparks.burstCount = 16;
        sparks.lifetime = 0.35f;
        sparks.speed = 3.5f;
        sparks.spread = 1.0f;
        sparks.gravity = 6.0f;
        sparks.drag = 2.0f;
        sparks.startColor = Color::FromBytes(255, 244, 190);
        sparks.endColor = Color::FromBytes(255, 120, 40, 0);
        sparks.startSize = 0.12f;
        sparks.endSize = 0.04f;
        return burst;
    };
}

GameObject& PlayerTemplates::FogEngulf(Scene& scene) {
    GameObject& mist = scene.CreateObject(kFogEngulf);
    ParticleEmitter& cloud = mist.AddComponent<ParticleEmitter>();
    cloud.burstCount = 36;
    cloud.lifetime = 3.2f;
    cloud.speed = 0.5f;
    cloud.spread = 1.0f;
    cloud.emitBox = {1.6f, 0.8f, 1.6f};
    cloud.gravity = -0.12f;
    cloud.drag = 0.6f;
    cloud.fadeIn = 0.2f;
    cloud.startColor = Color::FromBytes(214, 222, 236, 170);
    cloud.endColor = Color::FromBytes(160, 172, 196, 0);
    cloud.startSize = 0.9f;
    cloud.endSize = 2.2f;
    GameObject& frostObject = scene.CreateObject("FogEngulfFrost", &mist.transform());
    frostObject.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    ParticleEmitter& frost = frostObject.AddComponent<ParticleEmitter>();
    frost.look = ParticleLook::Spark;
    frost.burstCount = 24;
    frost.lifetime = 1.6f;
    frost.speed = 0.8f;
    frost.spread = 1.0f;
    frost.emitBox = {0.8f, 0.6f, 0.8f};
    frost.gravity = -0.3f;
    frost.startColor = Color::FromBytes(236, 246, 255);
    frost.endColor = Color::FromBytes(150, 190, 255, 0);
    frost.startSize = 0.08f;
    frost.endSize = 0.03f;
    return mist;
}
