#pragma once

#include <vector>

#include "core/Color.h"
#include "platform/object/Ref.h"

class GameObject;
class MeshRenderer;

// Tints every mesh of an object tree toward one colour and back, keeping each mesh's own colour
// and glow: a model that flashes when hurt or reddens before it strikes. Alpha is left alone.
class MeshTint {
public:
    // Remembers the meshes under root, with their colours as they are now.
    void Capture(GameObject& root);
    bool IsCaptured() const { return !meshes_.empty(); }
    // amount 0 shows the meshes' own look, 1 the tint colour glowing at `glow`.
    void Apply(const Color& tint, float amount, float glow);
    void Restore() { Apply(Color::White(), 0.0f, 0.0f); }

private:
    struct Kept {
        Ref<MeshRenderer> mesh;
        Color color;
        float emission = 0.0f;
    };
    std::vector<Kept> meshes_;
};
