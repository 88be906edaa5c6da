/*
 * Builds the player's figures, the hop outlines and two particle effects, and registers each under
 * its name. The living model and the death figure are both delegated to CharacterTemplates with
 * the looks of the roster's first character, so they match. The hop outlines are made here from
 * thin glowing bars and handed to a component that keeps pointers to them. The effects are plain
 * emitter settings on fresh objects.
 */
#include "scenes/templates/PlayerTemplates.h"

#include <string>

#include "core/Color.h"
#include "frontend/CharacterRoster.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "player/HopMarks.h"
#include "scenes/templates/CharacterLooks.h"
#include "scenes/templates/CharacterTemplates.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

// The outline of a cell one can hop to: faint, but glowing so it shows in shadow too.
constexpr Color kHopMark{1.0f, 0.97f, 0.82f, 0.5f};
// Distance from the cell's centre to the middle of each bar; with the width of 0.05 the outline's
// outer edge lies at 0.445, just inside a unit cell.
constexpr float kHopMarkReach = 0.42f;
constexpr float kHopMarkWidth = 0.05f;

}  // namespace

void PlayerTemplates::Register(TemplateRegistry& registry) {
    registry.Add(kModel, &PlayerTemplates::Model);
    registry.Add(kDeathFigure, &PlayerTemplates::DeathFigure);
    // HitFX is called here because it returns a template; the other entries are builder functions
    // and are passed by address.
    registry.Add(kHitFX, HitFX());
    registry.Add(kFogEngulf, &PlayerTemplates::FogEngulf);
    registry.Add(kHopMarks, &PlayerTemplates::HopMarks);
}

// Inside this class the plain name HopMarks means this function, so the component needs the
// leading "::". The component's own marks array sets how many outlines are made.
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
            // These bars are shortened to 0.84 - 0.05 = 0.79, so they end at 0.395, right where
            // the inner faces of the side bars begin. Longer ones would overlap at the corners,
            // and the half-transparent colour would show twice there.
            MeshRenderer::Add(outline, MeshKind::Cube, kHopMark, {0.0f, 0.0f, kHopMarkReach * side},
                              {kHopMarkReach * 2.0f - kHopMarkWidth, kHopMarkWidth * 0.4f, kHopMarkWidth},
                              false)
                .emission = 1.0f;
        }
        // Each outline starts switched off, so nothing shows until one is turned on for a cell.
        outline.SetActive(false);
        marks.marks[i] = &outline;
    }
    return root;
}

GameObject& PlayerTemplates::Model(Scene& scene) {
    return CharacterTemplates::BuildModel(scene, kModel, CharacterLooks::Of(CharacterRoster::First().id));
}

GameObject& PlayerTemplates::DeathFigure(Scene& scene) {
    return CharacterTemplates::BuildDeathFigure(scene, kDeathFigure,
                                                CharacterLooks::Of(CharacterRoster::First().id));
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
        // Zero alpha at the end makes the sparks fade out instead of vanishing at full brightness.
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
    // Slightly negative gravity makes the mist drift upwards; the frost below uses a stronger one
    // and so climbs faster.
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
    // Half the mist's 3.2 seconds. The frost is a child of the mist object, so keep its life the
    // shorter one, or it could go with its parent before it has faded.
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
