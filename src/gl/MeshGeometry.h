#pragma once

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

private:
    static std::vector<Vertex> Cube();
    static std::vector<Vertex> Sphere();
    static std::vector<Vertex> Cylinder();
    static std::vector<Vertex> Cone();
    static std::vector<Vertex> Quad();
};
