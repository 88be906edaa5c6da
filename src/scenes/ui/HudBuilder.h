#pragma once

class GameObject;
class Scene;
class Text;
class Transform;

// The game scene's screen: a canvas with health, gold and carried food at the top left and the
// distance at the top centre. The panels over it have builders of their own and go on its canvas.
class HudBuilder {
public:
    struct Hud {
        // The canvas object, "HUD"; the panels' components live on it too.
        GameObject* root = nullptr;
        Transform* canvas = nullptr;
        Text* health = nullptr;
        Text* distance = nullptr;
        Text* gold = nullptr;
        Text* food = nullptr;
    };

    static Hud Build(Scene& scene);
};
