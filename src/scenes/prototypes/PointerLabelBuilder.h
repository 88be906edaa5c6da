#pragma once

class Text;
class Transform;
class Scene;

// The prototypes' pointer label, "TextInfo", high on the screen; it reads "Mouse Up" until the
// first press.
class PointerLabelBuilder {
public:
    static Text& Build(Scene& scene, Transform& canvas);
};
