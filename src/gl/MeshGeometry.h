#pragma once

#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "platform/render/MeshRenderer.h"

// Triangle lists of the simple meshes, each spanning the unit box around the origin.
class MeshGeometry {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
    };

    static std::vector<Vertex> Build(MeshKind kind);
    // The cube face (a MeshRenderer::Face bit) a corner with this normal lies on; the mesh
    // shaders' OnHiddenFace reads it the same way.
    static uint8_t FaceOf(const Vec3& normal);

private:
    static std::vector<Vertex> Cube();
    static std::vector<Vertex> Sphere();
    static std::vector<Vertex> Cylinder();
    static std::vector<Vertex> Cone();
    static std::vector<Vertex> Quad();
};
