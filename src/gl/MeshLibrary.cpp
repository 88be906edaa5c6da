/*
 * Turns the lists from MeshGeometry into indexed GPU meshes and draws many instances of one with a
 * single call. The constructor fills one vertex array per kind with fixed vertices and indices and
 * an instance buffer that has no storage yet; Draw gives it storage and contents each time.
 * Construction, drawing and destruction all need the GL context current.
 */
#include "gl/MeshLibrary.h"

#include <array>
#include <bit>
#include <map>

#include "gl/MeshGeometry.h"
#include "gl/MeshShaderInputs.h"

namespace {

// Shares each corner among the triangles that meet there, so it is shaded once per instance.
void Deduplicate(const std::vector<MeshGeometry::Vertex>& triangles,
                 std::vector<MeshGeometry::Vertex>& unique, std::vector<GLushort>& indices) {
    // Corners merge only when position and normal both match exactly: a cube's 36 list entries
    // become 24 vertices, not 8. The 16-bit indices suffice, as even the sphere's unmerged list
    // has only 12 x 16 x 6 = 1,152 entries.
    std::map<std::array<float, 6>, GLushort> seen;
    for (const MeshGeometry::Vertex& v : triangles) {
        const std::array<float, 6> key = {v.position.x, v.position.y, v.position.z,
                                          v.normal.x,   v.normal.y,   v.normal.z};
        // The size before the push is the slot a new corner will take. A quad's a, b, c, a, c, d
        // gives the indices 0, 1, 2, 0, 2, 3.
        auto [found, inserted] = seen.try_emplace(key, static_cast<GLushort>(unique.size()));
        if (inserted) unique.push_back(v);
        indices.push_back(found->second);
    }
}

}  // namespace

MeshLibrary::MeshLibrary() {
    for (size_t kind = 0; kind < meshes_.size(); ++kind) {
        GpuMesh& mesh = meshes_[kind];
        std::vector<MeshGeometry::Vertex> vertices;
        std::vector<GLushort> indices;
        Deduplicate(MeshGeometry::Build(static_cast<MeshKind>(kind)), vertices, indices);
        mesh.indexCount = static_cast<GLsizei>(indices.size());
        glGenVertexArrays(1, &mesh.vertexArray);
        glBindVertexArray(mesh.vertexArray);
        glGenBuffers(1, &mesh.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshGeometry::Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.indices);
        // The vertex array records this binding, so it must already be bound here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                     indices.data(), GL_STATIC_DRAW);
        // Attribute pointers capture the array buffer bound at the time of the call, so this has
        // to come before the instance buffer is bound.
        MeshShaderInputs::BindVertexBuffer();
        glGenBuffers(1, &mesh.instances);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        MeshShaderInputs::BindInstanceBuffer();
    }
    glBindVertexArray(0);
}

MeshLibrary::~MeshLibrary() {
    for (GpuMesh& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
        glDeleteBuffers(1, &mesh.instances);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

long long MeshLibrary::Triangles(MeshKind kind, const MeshBatches::Instance* instances, size_t count) const {
    // A cube has 36 / 3 = 12 triangles, so ten make 120; if one of them hides two faces, 2 x 2
    // come off and 116 remain.
    long long triangles = meshes_[MeshBatches::Index(kind)].indexCount / 3 * static_cast<long long>(count);
    if (kind != MeshKind::Cube) return triangles;
    // Two triangles a face.
    for (size_t i = 0; i < count; ++i)
        triangles -= 2 * std::popcount(static_cast<unsigned>(instances[i].hiddenFaces));
    return triangles;
}

int MeshLibrary::Draw(MeshKind kind, const MeshBatches::Instance* instances, size_t count) {
    if (count == 0) return 0;
    GpuMesh& mesh = meshes_[MeshBatches::Index(kind)];
    glBindVertexArray(mesh.vertexArray);
    // The array buffer binding is not part of the vertex array, so it is set again for the upload.
    // The attribute pointers refer to the buffer's name and stay valid when its storage is
    // replaced.
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    // Orphan the old storage so the driver need not wait for the previous frame's draw.
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(MeshBatches::Instance));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(count));
    return 1;
}
