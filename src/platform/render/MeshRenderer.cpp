#include "platform/render/MeshRenderer.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

Mat4 MeshRenderer::WorldMatrix() const {
    // The object's pose, then offset and size, written out: what translate and scale would give.
    const Mat4& toWorld = transform().LocalToWorld();
    return {toWorld[0] * size.x, toWorld[1] * size.y, toWorld[2] * size.z, toWorld * glm::vec4(offset, 1.0f)};
}

Bounds MeshRenderer::WorldBounds() const {
    return BoundsOf(WorldMatrix());
}

Bounds MeshRenderer::BoundsOf(const Mat4& worldMatrix) {
    const Vec3 centre{worldMatrix[3]};
    // Each axis of the unit mesh adds half its world length.
    const Vec3 extents =
        (glm::abs(Vec3(worldMatrix[0])) + glm::abs(Vec3(worldMatrix[1])) + glm::abs(Vec3(worldMatrix[2]))) *
        0.5f;
    return {centre - extents, centre + extents};
}

void MeshRenderer::OnEnable() {
    scene().renderList().Register(*this);
}

void MeshRenderer::OnDisable() {
    scene().renderList().Unregister(*this);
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
