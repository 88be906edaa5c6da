#pragma once

class PlayerController;
class Scene;
class TemplateRegistry;
class Text;

// The Prototypes scene's cast: the traveller's figure at the origin moved by PlayerController
// with the camera riding along, PSq on the pointer label, and PMovement logging swipes.
class PrototypesRig {
public:
    static PlayerController& Build(Scene& scene, const TemplateRegistry& templates, Text& pointerLabel);
};
