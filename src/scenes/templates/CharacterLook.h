#pragma once

#include <vector>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"

// What a character is made of: boxes, balls and cones in its own space (origin between the feet,
// facing +z), the eyes it travels with and the shut ones of its death figure, and the burst that
// goes up when it falls. The figure in the world and its card in the gallery both draw from it.
struct CharacterLook {
    struct Part {
        MeshKind mesh;
        Color color;
        Vec3 offset;
        Vec3 size;
        // Glows whatever the light (a robot's eyes).
        float emission = 0.0f;
    };
    struct Burst {
        ParticleLook look = ParticleLook::Puff;
        Color startColor;
        Color endColor;
        int count = 0;  // 0: no burst
    };

    std::vector<Part> body;
    std::vector<Part> openEyes;
    std::vector<Part> shutEyes;
    Burst burst;
    // The backdrop of its card.
    Color card;
};
