#pragma once

#include "platform/object/Template.h"

class GameObject;
class Scene;
class TemplateRegistry;

// The player's character and what it leaves behind, built from boxes. Each origin is the point
// between the feet, so a figure placed at a tile's position stands on the tile.
class PlayerTemplates {
public:
    static constexpr const char* kModel = "PlayerModel";
    static constexpr const char* kDeathFigure = "PlayerDeath";
    static constexpr const char* kHitFX = "HitFX";
    static constexpr const char* kFogEngulf = "FogEngulf";
    static constexpr const char* kHopMarks = "HopMarks";

    // Registers the templates below under the names above.
    static void Register(TemplateRegistry& registry);

    // The first character of the roster, the small blocky traveller everybody owns, facing +z:
    // round-shouldered body, big head with two eyes, a red scarf, a sprout on top and little feet.
    // The visual child of the player.
    static GameObject& Model(Scene& scene);
    // The same traveller with its eyes shut, on a tumbling physics body, switched off until the
    // player dies. Its PlayerDeath is wired by the scene.
    static GameObject& DeathFigure(Scene& scene);
    // A burst of sparks where a strike lands; it removes itself once faded.
    static Template HitFX();
    // The fog closing over a traveller it has caught: cold mist welling up and around the spot,
    // glittering with frost, thinning away after a few seconds.
    static GameObject& FogEngulf(Scene& scene);
    // Four faint glowing outlines, one for each cell the player can hop to next (HopMarks).
    static GameObject& HopMarks(Scene& scene);
};
