#include "gl/MeshShaderInputs.h"

#include <cstddef>

#include "gl/GlApi.h"
#include "gl/MeshBatches.h"
#include "gl/MeshGeometry.h"

namespace {

enum class Rate { PerVertex, PerInstance };

struct ShaderInput {
    Rate rate;
    const char* type;
    const char* name;
    // A matrix takes one location for each of its columns.
    GLuint columns;
    GLint floatsPerColumn;
    size_t offset;
};

// In location order, from 0.
constexpr ShaderInput kInputs[] = {
    {Rate::PerVertex, "vec3", "aPosition", 1, 3, offsetof(MeshGeometry::Vertex, position)},
    {Rate::PerVertex, "vec3", "aNormal", 1, 3, offsetof(MeshGeometry::Vertex, normal)},
    {Rate::PerInstance, "mat4", "iModel", 4, 4, offsetof(MeshBatches::Instance, model)},
    {Rate::PerInstance, "vec4", "iColor", 1, 4, offsetof(MeshBatches::Instance, color)},
    {Rate::PerInstance, "float", "iEmission", 1, 1, offsetof(MeshBatches::Instance, emission)},
    {Rate::PerInstance, "float", "iHiddenFaces", 1, 1, offsetof(MeshBatches::Instance, hiddenFaces)},
};

// A cube's corner belongs to the face its normal points out of (other meshes hide none). A hidden
// face's corners all go to one point beyond the far plane, so its triangles are dropped before
// they are set up or rasterized.
const char* kHiddenFaces = R"(
bool OnHiddenFace() {
    vec3 n = aNormal;
    int face = abs(n.x) > 0.5 ? (n.x > 0.0 ? 1 : 2) : abs(n.y) > 0.5 ? (n.y > 0.0 ? 4 : 8) : (n.z > 0.0 ? 16 : 32);
    return (int(iHiddenFaces) & face) != 0;
}
vec4 UnlessHidden(vec4 position) { return OnHiddenFace() ? vec4(0.0, 0.0, 2.0, 1.0) : position; }
)";

void Bind(Rate rate, GLsizei stride) {
    GLuint location = 0;
    for (const ShaderInput& input : kInputs) {
        for (GLuint column = 0; column < input.columns; ++column, ++location) {
            if (input.rate != rate) continue;
            const size_t offset = input.offset + column * input.floatsPerColumn * sizeof(float);
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, input.floatsPerColumn, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
            glVertexAttribDivisor(location, rate == Rate::PerInstance ? 1 : 0);
        }
    }
}

}  // namespace

std::string MeshShaderInputs::Declarations() {
    std::string declarations;
    GLuint location = 0;
    for (const ShaderInput& input : kInputs) {
        declarations +=
            "layout(location = " + std::to_string(location) + ") in " + input.type + " " + input.name + ";\n";
        location += input.columns;
    }
    return declarations + kHiddenFaces;
}

void MeshShaderInputs::BindVertexBuffer() {
    Bind(Rate::PerVertex, sizeof(MeshGeometry::Vertex));
}

void MeshShaderInputs::BindInstanceBuffer() {
    Bind(Rate::PerInstance, sizeof(MeshBatches::Instance));
}
