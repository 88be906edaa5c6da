#pragma once

#include <vector>

#include "core/Color.h"
#include "gl/GlApi.h"
#include "gl/GlProgram.h"
#include "gl/RenderStats.h"

class ParticleEmitter;

// Draws every particle of the scene's effects as camera-facing soft sprites, farthest first,
// in one instanced call.
class ParticleRenderer {
public:
    struct Fog {
        Color color;
        float start;
        float end;
    };

    ParticleRenderer() = default;
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    bool Initialize(std::string& error);
    void Render(const std::vector<const ParticleEmitter*>& emitters, const Mat4& viewProjection,
                const Mat4& view, const Fog& fog, RenderStats& stats);

private:
    struct Sprite {
        glm::vec4 positionSize;
        Color color;
        glm::vec4 look;  // x: variant, y: 0 puff / 1 spark, z: depth for sorting
    };

    void Gather(const std::vector<const ParticleEmitter*>& emitters, const Mat4& view);

    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint instances_ = 0;
    // Both looks' cover and shading across a sprite, read at each fragment.
    GLuint shapes_ = 0;
    std::vector<Sprite> sprites_;
};
