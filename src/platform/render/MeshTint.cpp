/*
 * Blends meshes between their captured look and a tint, starting from the captured values each
 * time, so repeated calls do not build up.
 */
#include "platform/render/MeshTint.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/render/MeshRenderer.h"

void MeshTint::Capture(GameObject& root) {
    meshes_.clear();
    for (MeshRenderer* mesh : root.GetComponentsInChildren<MeshRenderer>(true))
        meshes_.push_back({mesh, mesh->color, mesh->emission});
}

void MeshTint::Apply(const Color& tint, float amount, float glow) {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    for (const Kept& kept : meshes_) {
        MeshRenderer* mesh = kept.mesh.Get();
        if (!mesh) continue;
        mesh->color = Lerp(kept.color, tint.WithAlpha(kept.color.a), t);
        // A mesh that already outshines glow keeps its own emission: 0.8 against a glow of 0.5
        // stays 0.8.
        mesh->emission = kept.emission + (std::max(glow, kept.emission) - kept.emission) * t;
    }
}
