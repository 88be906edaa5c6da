#pragma once

#include <array>

#include "gl/GlApi.h"
#include "gl/MeshBatches.h"

// The simple meshes on the GPU, each with its own instance buffer, drawn many at a time.
class MeshLibrary {
public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // Uploads the instances and draws them in one call; returns the number of calls made.
    int Draw(MeshKind kind, const MeshBatches::Instance* instances, size_t count);
    // The triangles those instances put on the way to the rasterizer: all of the mesh's, less
    // their hidden faces'.
    long long Triangles(MeshKind kind, const MeshBatches::Instance* instances, size_t count) const;

private:
    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLuint instances = 0;
        GLsizei indexCount = 0;
    };

    std::array<GpuMesh, MeshBatches::kKinds> meshes_;
};
