#include "gl/ParticleRenderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/object/GameObject.h"
#include "platform/render/ParticleEmitter.h"

namespace {

const char* kSpriteVertex = R"(
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
layout(location = 2) in vec4 iLook;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec2 vTurned;
out vec4 vColor;
out vec2 vLook;
out float vDepth;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2.0 - 1.0;
    float size = iPositionSize.w;
    vec3 world = iPositionSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * size * 0.5;
    vCorner = corner;
    // Turned by the particle's own variant here rather than per fragment: a turn is linear, so
    // the turned corners blend across the sprite into the same turned point.
    float turn = iLook.x * 6.2831;
    vTurned = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * corner;
    vColor = iColor;
    vLook = iLook.xy;
    vDepth = iLook.z;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* kSpriteFragment = R"(
in vec2 vCorner;
in vec2 vTurned;
in vec4 vColor;
in vec2 vLook;
in float vDepth;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    if (r >= 1.0) discard;
    float alpha;
    vec3 colour = vColor.rgb;
    if (vLook.y > 0.5) {
        alpha = 1.0 - smoothstep(0.55, 1.0, r);
        colour = mix(vec3(1.0), colour, smoothstep(0.0, 0.6, r));
    } else {
        // A few lumps turned by the particle's own variant make each puff look like a cloud.
        vec2 p = vTurned;
        float lumps = 0.5 + 0.25 * sin(p.x * 5.0 + 1.3) * sin(p.y * 4.0 + 0.7) + 0.25 * sin((p.x + p.y) * 3.0);
        alpha = (1.0 - smoothstep(0.2, 1.0, r)) * mix(0.75, 1.0, lumps);
        colour *= mix(0.9, 1.05, 1.0 - r);
    }
    float fog = clamp((vDepth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(colour, uFogColor, fog), alpha * vColor.a);
}
)";

void SpriteAttribute(GLuint location, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, 48, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}

}  // namespace

ParticleRenderer::~ParticleRenderer() {
    if (instances_) glDeleteBuffers(1, &instances_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool ParticleRenderer::Initialize(std::string& error) {
    if (!program_.Build(kSpriteVertex, kSpriteFragment, error)) return false;
    static_assert(sizeof(Sprite) == 48);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    SpriteAttribute(0, offsetof(Sprite, positionSize));
    SpriteAttribute(1, offsetof(Sprite, color));
    SpriteAttribute(2, offsetof(Sprite, look));
    glBindVertexArray(0);
    return true;
}

void ParticleRenderer::Gather(const std::vector<const ParticleEmitter*>& emitters, const Mat4& view) {
    sprites_.clear();
    for (const ParticleEmitter* emitter : emitters) {
        if (!emitter->isActiveAndEnabled() || emitter->gameObject().IsDestroyed()) continue;
        const float spark = emitter->look == ParticleLook::Spark ? 1.0f : 0.0f;
        for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
            const Vec3 world = emitter->WorldPosition(particle);
            const float depth = (view * glm::vec4(world, 1.0f)).z;
            if (depth <= 0.0f) continue;
            sprites_.push_back({glm::vec4(world, emitter->SizeOf(particle)), emitter->ColorOf(particle),
                                glm::vec4(particle.variant, spark, depth, 0.0f)});
        }
    }
    std::sort(sprites_.begin(), sprites_.end(),
              [](const Sprite& a, const Sprite& b) { return a.look.z > b.look.z; });
}

void ParticleRenderer::Render(const std::vector<const ParticleEmitter*>& emitters, const Mat4& viewProjection,
                              const Mat4& view, const Fog& fog, RenderStats& stats) {
    Gather(emitters, view);
    if (sprites_.empty()) return;
    stats.particlesDrawn += static_cast<int>(sprites_.size());
    stats.trianglesDrawn += 2 * static_cast<long long>(sprites_.size());
    program_.Use();
    program_.Set("uViewProjection", viewProjection);
    const Mat4 toWorld = glm::inverse(view);
    program_.Set("uCameraRight", Vec3(toWorld[0]));
    program_.Set("uCameraUp", Vec3(toWorld[1]));
    program_.Set("uFogColor", Vec3(fog.color.r, fog.color.g, fog.color.b));
    program_.Set("uFogRange", Vec2(fog.start, fog.end > fog.start ? fog.end : 1e9f));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto bytes = static_cast<GLsizeiptr>(sprites_.size() * sizeof(Sprite));
    glBufferData(GL_ARRAY_BUFFER, bytes, sprites_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // The picture stays opaque, so that the stretch copies it as it is.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites_.size()));
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
