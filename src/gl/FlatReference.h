#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Types.h"
#include "gl/GlApi.h"
#include "gl/GlProgram.h"
#include "gl/MeshBatches.h"
#include "gl/MeshGeometry.h"
#include "gl/RenderTarget.h"

// The benchmark's yardstick for the 3D pass: the triangles a frame of the game showed, gathered
// in world space into one buffer and drawn in a single call with a flat colour and a depth test,
// at the window's full size (into a target of its own where the window has no depth buffer). What
// the game spends beyond this is the cost of its lighting, shadows, passes and calls.
class FlatReference {
public:
    FlatReference() = default;
    ~FlatReference();
    FlatReference(const FlatReference&) = delete;
    FlatReference& operator=(const FlatReference&) = delete;

    // Needs the GL context current.
    bool Initialize(std::string& error);
    // Gathers the visible (opaque and translucent) meshes of `batches` into the buffer; the part
    // the game itself would not need, so kept out of the timed drawing.
    void Gather(const MeshBatches& batches);
    // Clears the window and draws the gathered triangles in one call; returns how many.
    long long Draw(const Mat4& viewProjection, int width, int height);

private:
    void AddInstances(MeshKind kind, const MeshBatches::Instance* instances, size_t count);

    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    // Each mesh kind's triangle corners around the origin.
    std::array<std::vector<MeshGeometry::Vertex>, MeshBatches::kKinds> shapes_;
    std::vector<Vec3> corners_;
    bool windowHasDepth_ = true;
    RenderTarget target_;
};
