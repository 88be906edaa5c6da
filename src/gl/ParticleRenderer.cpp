/*
 * Draws the live particles of all given emitters as blended quads that face the camera. Initialize
 * must succeed first: it builds the program, the instance layout and a texture holding both sprite
 * shapes. Each Render has Gather refill sprites_ and sort it by depth, then uploads it and issues
 * one instanced strip of four corners. The Sprite layout, the attribute set-up and the vertex
 * shader's locations describe the same 48 bytes and must change together.
 */
#include "gl/ParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/object/GameObject.h"
#include "platform/render/ParticleEmitter.h"

namespace {

// Vertex numbers 0 to 3 become the corners (-1,-1), (1,-1), (-1,1) and (1,1), the order a triangle
// strip needs. The corners lie two units apart, so the factor 0.5 makes the size the sprite's full
// width.
const char* kSpriteVertex = R"(
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
layout(location = 2) in vec4 iLook;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vTurned;
out vec4 vColor;
out vec2 vLook;
out float vDepth;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1) * 2.0 - 1.0;
    float size = iPositionSize.w;
    vec3 world = iPositionSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * size * 0.5;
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

// A sprite's shape is read from `uShapes` at its turned corner rather than worked out per fragment:
// a software rasterizer shades both looks of a branch and pays dearly for the lumps' sines. The
// read is unfiltered, a fraction of a filtered one's cost there: the shapes change so little from
// one of the table's texels to the next that no sprite on screen shows its steps.
const char* kSpriteFragment = R"(
in vec2 vTurned;
in vec4 vColor;
in vec2 vLook;
in float vDepth;
uniform sampler2D uShapes;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 shape = texture(uShapes, vTurned * 0.5 + 0.5);
    float spark = vLook.y;
    float alpha = mix(shape.r, shape.b, spark);
    vec3 puff = vColor.rgb * mix(0.9, 1.05, shape.g);
    vec3 colour = mix(puff, mix(vec3(1.0), vColor.rgb, shape.a), spark);
    float fog = clamp((vDepth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(colour, uFogColor, fog), alpha * vColor.a);
}
)";

constexpr int kShapeTexels = 256;

// Gives 0 up to `from`, 1 past `to` and an eased curve between: SmoothStep(0.2, 1, 0.6) has t =
// 0.5 and returns 0.5. The two bounds must differ, as their difference is the divisor.
float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Both looks over a sprite's turned corners from -1 to 1, nothing beyond a radius of one: red, a
// puff's cover, a few lumps making it a cloud; green, its shading from 0.9 at the rim to 1.05 at
// the centre; blue, a spark's cover; alpha, how much of the spark's own colour shows over white.
std::vector<unsigned char> SpriteShapes() {
    std::vector<unsigned char> texels;
    texels.reserve(kShapeTexels * kShapeTexels * 4);
    const auto byte = [](float value) {
        return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    for (int row = 0; row < kShapeTexels; ++row) {
        for (int column = 0; column < kShapeTexels; ++column) {
            // Samples at texel centres, so columns 0 to 255 run from about -0.996 to 0.996; the
            // fragment shader's vTurned * 0.5 + 0.5 is the reverse mapping.
            const float x = (static_cast<float>(column) + 0.5f) / kShapeTexels * 2.0f - 1.0f;
            const float y = (static_cast<float>(row) + 0.5f) / kShapeTexels * 2.0f - 1.0f;
            const float r = std::sqrt(x * x + y * y);
            // The two sine terms add at most 0.25 each way, so lumps stays within 0 to 1 and thins
            // a puff's cover by a quarter at most.
            const float lumps = 0.5f + 0.25f * std::sin(x * 5.0f + 1.3f) * std::sin(y * 4.0f + 0.7f) +
                                0.25f * std::sin((x + y) * 3.0f);
            const float inside = r < 1.0f ? 1.0f : 0.0f;
            texels.push_back(byte(inside * (1.0f - SmoothStep(0.2f, 1.0f, r)) * (0.75f + 0.25f * lumps)));
            // Stored as 1 at the centre and 0 at the rim; the shader's mix(0.9, 1.05, g) turns it
            // into the shading.
            texels.push_back(byte(1.0f - r));
            texels.push_back(byte(inside * (1.0f - SmoothStep(0.55f, 1.0f, r))));
            // Zero at the centre leaves a spark white there; its own colour is half in at a radius
            // of 0.3 and complete from 0.6 outwards.
            texels.push_back(byte(SmoothStep(0.0f, 0.6f, r)));
        }
    }
    return texels;
}

// Describes one group of four floats in the array buffer bound at the time. The stride is the size
// of a Sprite, and the divisor of 1 moves on once per sprite, so all four corners read the same
// one.
void SpriteAttribute(GLuint location, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, 48, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}

}  // namespace

ParticleRenderer::~ParticleRenderer() {
    // Names are still zero if Initialize was never called or its shader failed to build.
    if (shapes_) glDeleteTextures(1, &shapes_);
    if (instances_) glDeleteBuffers(1, &instances_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool ParticleRenderer::Initialize(std::string& error) {
    // Built before any other GL object is made, so a failure leaves nothing half set up.
    if (!program_.Build(kSpriteVertex, kSpriteFragment, error)) return false;
    static_assert(sizeof(Sprite) == 48);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // The instance buffer must be bound by now, as each pointer captures it. Locations 0 to 2
    // match the layout lines of the vertex shader.
    SpriteAttribute(0, offsetof(Sprite, positionSize));
    SpriteAttribute(1, offsetof(Sprite, color));
    SpriteAttribute(2, offsetof(Sprite, look));
    glBindVertexArray(0);
    const std::vector<unsigned char> texels = SpriteShapes();
    glGenTextures(1, &shapes_);
    glBindTexture(GL_TEXTURE_2D, shapes_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kShapeTexels, kShapeTexels, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    // No mipmaps are uploaded, and GL's default minifying filter expects them; without this
    // setting the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A turned corner can reach 1.41, outside the table. Clamping then reads the border texels,
    // whose cover rounds to zero, where repeating would show pieces of the shape again.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void ParticleRenderer::Gather(const std::vector<const ParticleEmitter*>& emitters, const Mat4& view) {
    // Clearing keeps the capacity, so later frames seldom allocate.
    sprites_.clear();
    for (const ParticleEmitter* emitter : emitters) {
        if (!emitter->isActiveAndEnabled() || emitter->gameObject().IsDestroyed()) continue;
        const float spark = emitter->look == ParticleLook::Spark ? 1.0f : 0.0f;
        for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
            const Vec3 world = emitter->WorldPosition(particle);
            const float depth = (view * glm::vec4(world, 1.0f)).z;
            // Depth grows away from the camera in this view space, so zero or less means beside or
            // behind it. Particles outside the sides of the view are kept and counted as drawn.
            if (depth <= 0.0f) continue;
            sprites_.push_back({glm::vec4(world, emitter->SizeOf(particle)), emitter->ColorOf(particle),
                                glm::vec4(particle.variant, spark, depth, 0.0f)});
        }
    }
    // Blending over what is already there is right only from back to front. One sort covers all
    // emitters together, so overlapping effects mix in depth order too.
    std::sort(sprites_.begin(), sprites_.end(),
              [](const Sprite& a, const Sprite& b) { return a.look.z > b.look.z; });
}

void ParticleRenderer::Render(const std::vector<const ParticleEmitter*>& emitters, const Mat4& viewProjection,
                              const Mat4& view, const Fog& fog, RenderStats& stats) {
    Gather(emitters, view);
    // Leaves before any GL state is touched.
    if (sprites_.empty()) return;
    stats.particlesDrawn += static_cast<int>(sprites_.size());
    stats.trianglesDrawn += 2 * static_cast<long long>(sprites_.size());
    program_.Use();
    program_.Set("uViewProjection", viewProjection);
    // The first two columns of the inverse view are the camera's right and up axes in world space,
    // which the shader uses to spread the corners.
    const Mat4 toWorld = glm::inverse(view);
    program_.Set("uCameraRight", Vec3(toWorld[0]));
    program_.Set("uCameraUp", Vec3(toWorld[1]));
    program_.Set("uFogColor", Vec3(fog.color.r, fog.color.g, fog.color.b));
    // When the end is not beyond the start, the far limit of 1e9 switches fog off in effect: from
    // a start of 0, a depth of 50 gives a fraction of 0.00000005.
    program_.Set("uFogRange", Vec2(fog.start, fog.end > fog.start ? fog.end : 1e9f));
    program_.Set("uShapes", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shapes_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto bytes = static_cast<GLsizeiptr>(sprites_.size() * sizeof(Sprite));
    glBufferData(GL_ARRAY_BUFFER, bytes, sprites_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // The picture stays opaque, so that the stretch copies it as it is.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Sprites leave the depth buffer unwritten, so a near one's transparent rim cannot block
    // anything drawn later. Whether they are depth-tested is up to the state the caller has set.
    glDepthMask(GL_FALSE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sprites_.size()));
    ++stats.drawCalls;
    // Restored because the mask also governs depth clears: left off, the next clear would not
    // reset the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
