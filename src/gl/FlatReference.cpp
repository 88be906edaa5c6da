#include "gl/FlatReference.h"

#include "gl/MeshGeometry.h"

namespace {

const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
)";

const char* kFlatFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(0.55, 0.6, 0.65, 1.0); }
)";

}  // namespace

FlatReference::~FlatReference() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool FlatReference::Initialize(std::string& error) {
    if (!program_.Build(kFlatVertex, kFlatFragment, error)) return false;
    for (size_t kind = 0; kind < shapes_.size(); ++kind) {
        const std::vector<MeshGeometry::Vertex> triangles = MeshGeometry::Build(static_cast<MeshKind>(kind));
        shapes_[kind] = triangles;
        // The game culls the far sides of closed meshes and shows a quad from both: with the
        // quad's triangles once more, wound the other way, one call can cull as the game does.
        if (static_cast<MeshKind>(kind) != MeshKind::Quad) continue;
        for (auto corner = triangles.rbegin(); corner != triangles.rend(); ++corner)
            shapes_[kind].push_back(*corner);
    }
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    glBindVertexArray(0);
    windowHasDepth_ = RenderTarget::WindowHasDepth();
    return true;
}

void FlatReference::AddInstances(MeshKind kind, const MeshBatches::Instance* instances, size_t count) {
    const std::vector<MeshGeometry::Vertex>& shape = shapes_[MeshBatches::Index(kind)];
    for (size_t i = 0; i < count; ++i) {
        const Mat4& model = instances[i].model;
        // As the game does, with a cube's hidden faces left out (other meshes hide none).
        const auto hidden =
            kind == MeshKind::Cube ? static_cast<uint8_t>(instances[i].hiddenFaces) : uint8_t{0};
        for (const MeshGeometry::Vertex& corner : shape) {
            if (hidden & MeshGeometry::FaceOf(corner.normal)) continue;
            corners_.push_back(Vec3(model * glm::vec4(corner.position, 1.0f)));
        }
    }
}

void FlatReference::Gather(const MeshBatches& batches) {
    corners_.clear();
    for (size_t kind = 0; kind < MeshBatches::kKinds; ++kind) {
        const auto& opaque = batches.Opaque(static_cast<MeshKind>(kind));
        AddInstances(static_cast<MeshKind>(kind), opaque.data(), opaque.size());
    }
    for (const MeshBatches::Translucent& translucent : batches.TranslucentFarFirst())
        AddInstances(translucent.kind, &translucent.instance, 1);
}

// Where the window has no depth buffer, the triangles are drawn into a target of the window's size
// that has one, and not copied over: the yardstick is the drawing, which the window then swaps.
long long FlatReference::Draw(const Mat4& viewProjection, int width, int height) {
    target_.Configure(width, height, !windowHasDepth_);
    target_.Bind(width, height);
    glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (corners_.empty()) return 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    program_.Use();
    program_.Set("uViewProjection", viewProjection);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(Vec3)), corners_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return static_cast<long long>(corners_.size() / 3);
}
