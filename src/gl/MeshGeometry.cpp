/*
 * Builds each simple mesh as a flat triangle list, three vertices a triangle, with positions
 * within half a unit of the origin and unit normals. Build picks the generator; the flat-faced
 * meshes go through AddQuad, while the round ones step around a circle. Corners are repeated
 * freely here, because MeshLibrary merges the identical ones before upload. Winding follows one
 * rule throughout: for a triangle p, q, r, the cross product (q - p) x (r - p) points to the
 * outside.
 */
#include "gl/MeshGeometry.h"

#include <cmath>
#include <numbers>

namespace {

using Vertex = MeshGeometry::Vertex;

// Enough facets to read as round at the size these meshes show; every vertex costs a software
// renderer on its main thread.
constexpr int kRoundSegments = 16;
constexpr int kConeSegments = 8;

// Takes the corners in order around the edge and splits them along the diagonal a-c. The order
// must make (b - a) x (c - a) point along the normal, or the face winds the opposite way to the
// rest.
void AddQuad(std::vector<Vertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    for (const Vec3& p : {a, b, c, a, c, d}) out.push_back({p, normal});
}

// The angle runs from +X towards +Z: segment 4 of 16 at radius 0.5 gives (0, y, 0.5). Callers pass
// segment + 1 up to the full count, which comes back round to the start.
Vec3 OnCircle(int segment, float radius, float y, int segments = kRoundSegments) {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// The flat disc closing a round mesh at height y, facing up or down.
void AddCap(std::vector<Vertex>& out, float y, bool facingUp) {
    // Swapping the two rim points below keeps the winding in step with this normal when the disc
    // faces down.
    const Vec3 normal{0.0f, facingUp ? 1.0f : -1.0f, 0.0f};
    for (int i = 0; i < kRoundSegments; ++i) {
        out.push_back({{0.0f, y, 0.0f}, normal});
        out.push_back({OnCircle(facingUp ? i + 1 : i, 0.5f, y), normal});
        out.push_back({OnCircle(facingUp ? i : i + 1, 0.5f, y), normal});
    }
}

}  // namespace

std::vector<Vertex> MeshGeometry::Build(MeshKind kind) {
    switch (kind) {
        case MeshKind::Cube:
            return Cube();
        case MeshKind::Sphere:
            return Sphere();
        case MeshKind::Cylinder:
            return Cylinder();
        case MeshKind::Cone:
            return Cone();
        case MeshKind::Quad:
            return Quad();
    }
    // Reached only by a value outside the cases above; MeshLibrary casts plain indices to
    // MeshKind, so a kind without a case would be drawn as a cube.
    return Cube();
}

// The axes are tested in the order x, y, z, as in the shader; a slanted normal such as (0.7, 0.7,
// 0) therefore counts as +X in both. Changing the order or the threshold here means changing it
// there.
uint8_t MeshGeometry::FaceOf(const Vec3& normal) {
    if (std::fabs(normal.x) > 0.5f) return normal.x > 0.0f ? MeshRenderer::kPlusX : MeshRenderer::kMinusX;
    if (std::fabs(normal.y) > 0.5f) return normal.y > 0.0f ? MeshRenderer::kTop : MeshRenderer::kBottom;
    return normal.z > 0.0f ? MeshRenderer::kPlusZ : MeshRenderer::kMinusZ;
}

std::vector<Vertex> MeshGeometry::Cube() {
    std::vector<Vertex> out;
    const float h = 0.5f;
    AddQuad(out, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    AddQuad(out, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    AddQuad(out, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    AddQuad(out, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    AddQuad(out, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    AddQuad(out, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    return out;
}

std::vector<Vertex> MeshGeometry::Sphere() {
    constexpr int kRings = 12;
    std::vector<Vertex> out;
    auto point = [](int ring, int segment) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kRoundSegments;
        const Vec3 unit{std::sin(polar) * std::cos(angle), std::cos(polar),
                        std::sin(polar) * std::sin(angle)};
        return Vertex{unit * 0.5f, unit};
    };
    for (int ring = 0; ring < kRings; ++ring) {
        for (int s = 0; s < kRoundSegments; ++s) {
            // At the top ring a and b meet in the pole, so the first triangle has no area; at the
            // bottom ring the same happens to c and d. These triangles stay in the list and in the
            // triangle counts.
            Vertex a = point(ring, s), b = point(ring, s + 1), c = point(ring + 1, s + 1),
                   d = point(ring + 1, s);
            for (const Vertex& v : {a, b, c, a, c, d}) out.push_back(v);
        }
    }
    return out;
}

std::vector<Vertex> MeshGeometry::Cylinder() {
    std::vector<Vertex> out;
    for (int i = 0; i < kRoundSegments; ++i) {
        const Vec3 a = OnCircle(i, 0.5f, -0.5f), b = OnCircle(i + 1, 0.5f, -0.5f);
        const Vec3 c = OnCircle(i + 1, 0.5f, 0.5f), d = OnCircle(i, 0.5f, 0.5f);
        // Side normals are level and shared by neighbouring facets, so the side shades as round.
        // The caps repeat the rim positions with vertical normals, which keeps the edge sharp.
        const Vec3 na = glm::normalize(Vec3(a.x, 0.0f, a.z)), nb = glm::normalize(Vec3(b.x, 0.0f, b.z));
        for (const Vertex& v :
             {Vertex{a, na}, Vertex{d, na}, Vertex{c, nb}, Vertex{a, na}, Vertex{c, nb}, Vertex{b, nb}}) {
            out.push_back(v);
        }
    }
    AddCap(out, 0.5f, true);
    AddCap(out, -0.5f, false);
    return out;
}

std::vector<Vertex> MeshGeometry::Cone() {
    std::vector<Vertex> out;
    const Vec3 tip{0.0f, 0.5f, 0.0f};
    // The side leans in: its normal tilts up by the slope of a cone as tall as it is wide.
    auto slanted = [](const Vec3& p) { return glm::normalize(Vec3(p.x, 0.25f, p.z)); };
    for (int i = 0; i < kConeSegments; ++i) {
        const Vec3 a = OnCircle(i, 0.5f, -0.5f, kConeSegments),
                   b = OnCircle(i + 1, 0.5f, -0.5f, kConeSegments);
        out.push_back({a, slanted(a)});
        // The tip takes the normal of each facet's middle, since no single normal suits all the
        // sides.
        out.push_back({tip, slanted((a + b) * 0.5f)});
        out.push_back({b, slanted(b)});
    }
    // Cones stand on something (tufts, spires, roofs): the base is never seen and stays open.
    return out;
}

std::vector<Vertex> MeshGeometry::Quad() {
    std::vector<Vertex> out;
    AddQuad(out, {-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f},
            {0, 0, -1});
    return out;
}
