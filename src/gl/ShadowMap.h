#pragma once

#include <array>
#include <vector>

#include "core/Types.h"
#include "gl/GlApi.h"
#include "gl/MeshBatches.h"

// A depth map seen from the directional light, fitted around what the camera sees from the grid
// cell it stands in, and kept from frame to frame while neither the fit nor its casters change.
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

    // Whether the map was last drawn from the light's view as now fitted, and from these
    // casters as they stand now.
    bool ShowsCurrentView() const;
    // Whether as many casters of each mesh kind stand in the light's view as when it was drawn.
    bool HoldsAsManyCasters(const MeshBatches& batches) const;
    bool ShowsCasters(const MeshBatches& batches) const;
    void MarkDrawn(const MeshBatches& batches);

    void BeginRender();
    GLuint DepthTexture() const { return depth_; }
    const Mat4& LightViewProjection() const { return lightViewProjection_; }
    int Size() const { return size_; }

private:
    // How far the camera moves, in world units along each axis, before the map is fitted anew.
    static constexpr float kRefitStep = 2.0f;

    void Release();

    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int size_ = 0;
    Mat4 lightViewProjection_{1.0f};
    bool drawn_ = false;
    Mat4 drawnLightViewProjection_{1.0f};
    std::array<std::vector<MeshBatches::Instance>, MeshBatches::kKinds> drawnCasters_;
};
