#pragma once

class PC2;
class Scene;
class TemplateRegistry;
class Text;

// The Hex scene's character: the traveller's blocky figure at the origin, driven by PC2 with a
// hop curve that rises and comes back to 0 by move time 1, the camera riding along.
class HexCharacterRig {
public:
    static PC2& Build(Scene& scene, const TemplateRegistry& templates, Text& pointerLabel);

    // The height the curve adds per frame at its peak, halfway through the hop.
    static constexpr float kHopCurvePeak = 0.35f;
};
