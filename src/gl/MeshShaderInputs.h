#pragma once

#include <string>

// The inputs of the shaders that draw meshes, per vertex and per instance, written down once:
// the shaders declare them from this table and each mesh's vertex array is bound by it, so the
// mesh shader, the depth (shadow) shader and the buffers they read cannot disagree.
class MeshShaderInputs {
public:
    // The declaration of every input, to stand at the head of a mesh shader's body. The body
    // reads aPosition, aNormal, iModel, iColor and iEmission, and passes its clip position
    // through UnlessHidden(position), which leaves out the instance's hidden faces.
    static std::string Declarations();
    // Points the per-vertex inputs at the bound array buffer of MeshGeometry vertices.
    static void BindVertexBuffer();
    // Points the per-instance inputs at the bound array buffer of MeshBatches instances.
    static void BindInstanceBuffer();
};
