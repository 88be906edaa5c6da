#include "gl/ShadowMap.h"

#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    if (depth_) glDeleteTextures(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    depth_ = framebuffer_ = 0;
    size_ = 0;
    drawn_ = false;
}

void ShadowMap::EnsureSize(int size) {
    if (size == size_) return;
    Release();
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    // OpenGL ES (and so WebGL 2) takes a 24-bit depth texture only as unsigned integers.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES has no border colour: the mesh shader itself counts what lies outside the map as lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum noColour = GL_NONE;
    glDrawBuffers(1, &noColour);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Fit(const Mat4& cameraView, float fieldOfViewDegrees, float aspect, float nearClip,
                    float distance, const Vec3& lightDirection) {
    const Mat4 cameraToWorld = glm::inverse(cameraView);
    const Vec3 cameraPosition{cameraToWorld[3]};
    // The view is fitted as if the camera stood at its cell's corner and at every other corner
    // of the cell too, so one fit holds while the camera glides through the cell.
    const Vec3 cellCorner = glm::floor(cameraPosition / kRefitStep) * kRefitStep;
    const float tanY = std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
    const float tanX = tanY * aspect;
    const Vec3 direction = glm::normalize(lightDirection);
    const Vec3 up = std::abs(direction.y) > 0.95f ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(0.0f, 1.0f, 0.0f);
    // Turned with the light but never moved, so the texel steps below are the same world
    // positions from one fit to the next.
    const Mat4 lightView = glm::lookAtLH(Vec3(0.0f), direction, up);
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    for (float depth : {nearClip, distance}) {
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                const Vec3 corner{cameraToWorld *
                                  glm::vec4(sx * tanX * depth, sy * tanY * depth, depth, 1.0f)};
                const Vec3 fromCell = corner - cameraPosition + cellCorner;
                for (int step = 0; step < 8; ++step) {
                    const Vec3 shift{float(step & 1), float((step >> 1) & 1), float((step >> 2) & 1)};
                    const Vec3 inLight{lightView * glm::vec4(fromCell + shift * kRefitStep, 1.0f)};
                    low = glm::min(low, inLight);
                    high = glm::max(high, inLight);
                }
            }
        }
    }
    // Whole texel steps keep shadow edges from crawling when the map moves on to the next cell.
    const float texel = std::max(high.x - low.x, high.y - low.y) / static_cast<float>(std::max(size_, 1));
    low = glm::floor(low / texel) * texel;
    high = glm::ceil(high / texel) * texel;
    // Casters up to 30 units toward the light from the view still throw their shadow into it.
    const Mat4 projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - 30.0f, high.z + 5.0f);
    lightViewProjection_ = projection * lightView;
}

bool ShadowMap::ShowsCurrentView() const {
    return drawn_ && drawnLightViewProjection_ == lightViewProjection_;
}

bool ShadowMap::HoldsAsManyCasters(const MeshBatches& batches) const {
    for (size_t kind = 0; kind < MeshBatches::kKinds; ++kind) {
        if (batches.Casters(static_cast<MeshKind>(kind)).size() != drawnCasters_[kind].size()) return false;
    }
    return true;
}

bool ShadowMap::ShowsCasters(const MeshBatches& batches) const {
    for (size_t kind = 0; kind < MeshBatches::kKinds; ++kind) {
        const auto& now = batches.Casters(static_cast<MeshKind>(kind));
        const auto& then = drawnCasters_[kind];
        if (now.size() != then.size()) return false;
        if (!now.empty() && std::memcmp(now.data(), then.data(), now.size() * sizeof(now[0])) != 0)
            return false;
    }
    return true;
}

void ShadowMap::MarkDrawn(const MeshBatches& batches) {
    for (size_t kind = 0; kind < MeshBatches::kKinds; ++kind) {
        drawnCasters_[kind] = batches.Casters(static_cast<MeshKind>(kind));
    }
    drawnLightViewProjection_ = lightViewProjection_;
    drawn_ = true;
}

void ShadowMap::BeginRender() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}
