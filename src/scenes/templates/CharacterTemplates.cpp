/*
 * Turns character looks into scene objects and registers two templates per character: a plain
 * model and a figure for its death. Register stores small functions that build nothing until the
 * registry's user runs them with a scene. Both kinds share AddParts for their meshes, and the
 * death figure adds a collider, a rigid body, PlayerDeath and, where the look has one, a burst.
 */
#include "scenes/templates/CharacterTemplates.h"

#include <span>

#include "frontend/CharacterRoster.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "player/PlayerDeath.h"
#include "scenes/templates/CharacterLooks.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

void AddParts(GameObject& figure, const std::vector<CharacterLook::Part>& parts) {
    for (const CharacterLook::Part& part : parts) {
        MeshRenderer& mesh = MeshRenderer::Add(figure, part.mesh, part.color, part.offset, part.size);
        mesh.emission = part.emission;
    }
}

// Bits of the character flung up and out as it falls, in its own colours.
GameObject& AddBurst(Scene& scene, GameObject& figure, const CharacterLook::Burst& look) {
    GameObject& burst = scene.CreateObject("DeathBurst", &figure.transform());
    burst.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    ParticleEmitter& bits = burst.AddComponent<ParticleEmitter>();
    bits.look = look.look;
    bits.burstCount = look.count;
    bits.lifetime = 1.3f;
    bits.speed = 3.5f;
    bits.spread = 0.9f;
    bits.gravity = 5.0f;
    bits.drag = 1.5f;
    bits.startColor = look.startColor;
    bits.endColor = look.endColor;
    // Sparks are drawn smaller than puffs, and both shrink as they age.
    bits.startSize = look.look == ParticleLook::Spark ? 0.15f : 0.26f;
    bits.endSize = look.look == ParticleLook::Spark ? 0.05f : 0.12f;
    burst.SetActive(false);
    return burst;
}

}  // namespace

void CharacterTemplates::Register(TemplateRegistry& registry) {
    // Skipping the first character needs a roster with at least one entry; with exactly one,
    // nothing is registered here.
    for (const Character& character : CharacterRoster::All().subspan(1)) {
        const CharacterLook& look = CharacterLooks::Of(character.id);
        // The names are copied into the functions, while the look is held by reference, which is
        // sound because it lives in the static map behind CharacterLooks::Of.
        const std::string model = character.modelTemplate;
        const std::string death = character.deathTemplate;
        registry.Add(model,
                     [model, &look](Scene& scene) -> GameObject& { return BuildModel(scene, model, look); });
        registry.Add(death, [death, &look](Scene& scene) -> GameObject& {
            return BuildDeathFigure(scene, death, look);
        });
    }
}

GameObject& CharacterTemplates::BuildModel(Scene& scene, const std::string& name, const CharacterLook& look) {
    GameObject& model = scene.CreateObject(name);
    AddParts(model, look.body);
    AddParts(model, look.openEyes);
    return model;
}

GameObject& CharacterTemplates::BuildDeathFigure(Scene& scene, const std::string& name,
                                                 const CharacterLook& look) {
    GameObject& figure = scene.CreateObject(name);
    AddParts(figure, look.body);
    AddParts(figure, look.shutEyes);
    BoxCollider& box = figure.AddComponent<BoxCollider>();
    // One box serves every look. It covers y 0.05 to 1.05, so tall parts such as the Wizard's hat
    // reach out of it.
    box.center = {0.0f, 0.55f, 0.0f};
    box.size = {0.46f, 1.0f, 0.42f};
    figure.AddComponent<Rigidbody>().mass = 1.0f;
    PlayerDeath& death = figure.AddComponent<PlayerDeath>();
    // With a count of zero no child is made and the pointer keeps its default.
    if (look.burst.count > 0) death.burst = &AddBurst(scene, figure, look.burst);
    return figure;
}
