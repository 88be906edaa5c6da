#pragma once

#include <string>

class Scene;
class Text;
class Transform;

// A canvas of its own with a line at the foot of the screen saying how the scene is played, for
// the scenes a person tries out without the main game's tutorial.
class ControlsHintBuilder {
public:
    struct Hint {
        Transform* canvas = nullptr;
        Text* text = nullptr;
    };

    static Hint Build(Scene& scene, const std::string& howToPlay);
};
