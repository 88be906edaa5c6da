#pragma once

#include "core/Types.h"
#include "gl/GlApi.h"

// A depth map seen from the directional light, fitted each frame around what the camera sees.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    void EnsureSize(int size);
    // Covers the camera's view out to `distance` with the light shining along `lightDirection`.
    void Fit(const Mat4& cameraView, float fieldOfViewDegrees, float aspect, float nearClip, float distance,
             const Vec3& lightDirection);

    void BeginRender();
    GLuint DepthTexture() const { return depth_; }
    const Mat4& LightViewProjection() const { return lightViewProjection_; }
    int Size() const { return size_; }

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int size_ = 0;
    Mat4 lightViewProjection_{1.0f};
};
