#pragma once

class GameObject;
class Scene;
class Transform;

// What teaches a new player on the HUD: the prompt line near the bottom with the TextTutorial
// that runs it, the tutorial button under the pause button with its panel of controls (switched
// off until pressed), and the TutorialTrigger that rides along with the player.
class TutorialBuilder {
public:
    static void Build(Scene& scene, Transform& hudCanvas, GameObject& player);

    static constexpr const char* kOpeningLine = "Swipe to hop from tile to tile";
};
