#pragma once

#include <string>

class GameObject;
class Scene;
class TemplateRegistry;
struct CharacterLook;

// The characters a player can buy: for each, its figure and its death figure, registered under the
// names the roster gives them. The first character's are the player's own (PlayerTemplates), built
// by the same functions from its look.
class CharacterTemplates {
public:
    static void Register(TemplateRegistry& registry);

    // The figure of a look, facing +z, its eyes open.
    static GameObject& BuildModel(Scene& scene, const std::string& name, const CharacterLook& look);
    // The same figure with its eyes shut, on a tumbling physics body, with its burst (when the look
    // has one) waiting switched off for PlayerDeath to set it off.
    static GameObject& BuildDeathFigure(Scene& scene, const std::string& name, const CharacterLook& look);
};
