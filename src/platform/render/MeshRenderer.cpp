#include "platform/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"

Mat4 MeshRenderer::WorldMatrix() const {
    Mat4 local = glm::scale(glm::translate(Mat4(1.0f), offset), size);
    return transform().LocalToWorld() * local;
}

MeshRenderer& MeshRenderer::Add(GameObject& object, MeshKind mesh, const Color& color, const Vec3& offset,
                                const Vec3& size, bool castShadows) {
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = color;
    renderer.offset = offset;
    renderer.size = size;
    renderer.castShadows = castShadows;
    return renderer;
}
