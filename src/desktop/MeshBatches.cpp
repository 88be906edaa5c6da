#include "desktop/MeshBatches.h"

#include <algorithm>
#include <cmath>

#include "desktop/Frustum.h"
#include "platform/object/GameObject.h"

void MeshBatches::Collect(const std::vector<const MeshRenderer*>& meshes, const Frustum& view,
                          const Frustum* light, const Vec3& cameraPosition, float cullDistance) {
    for (auto& list : opaque_) list.clear();
    for (auto& list : casters_) list.clear();
    translucent_.clear();
    culled_ = 0;
    for (const MeshRenderer* mesh : meshes) {
        const GameObject& object = mesh->gameObject();
        if (mesh->enabled() && object.activeInHierarchy() && !object.IsDestroyed()) {
            Add(*mesh, view, light, cameraPosition, cullDistance);
        }
    }
    std::sort(translucent_.begin(), translucent_.end(),
              [](const Translucent& a, const Translucent& b) { return a.distance > b.distance; });
    // Near first: the depth test then throws away most hidden fragments before they are shaded,
    // which is what a software renderer spends its time on.
    for (auto& list : opaque_) {
        std::sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) {
            return glm::dot(Vec3(a.model[3]) - cameraPosition, Vec3(a.model[3]) - cameraPosition) <
                   glm::dot(Vec3(b.model[3]) - cameraPosition, Vec3(b.model[3]) - cameraPosition);
        });
    }
}

void MeshBatches::Add(const MeshRenderer& mesh, const Frustum& view, const Frustum* light,
                      const Vec3& cameraPosition, float cullDistance) {
    // Most meshes of the strip lie far ahead or parked out of sight: rule them out from the
    // object's pose alone and build the full matrix only for the ones that are drawn.
    const Mat4& toWorld = mesh.transform().LocalToWorld();
    const Vec3 centre{toWorld * glm::vec4(mesh.offset, 1.0f)};
    // The world box around the unit mesh: each local axis adds half its world length.
    const Vec3 extents =
        (glm::abs(Vec3(toWorld[0]) * mesh.size.x) + glm::abs(Vec3(toWorld[1]) * mesh.size.y) +
         glm::abs(Vec3(toWorld[2]) * mesh.size.z)) *
        0.5f;
    const Vec3 toMesh = centre - cameraPosition;
    const float distanceSquared = glm::dot(toMesh, toMesh);
    // Never less than the box's half diagonal, and needs no square root.
    const float radius = extents.x + extents.y + extents.z;
    auto within = [&](float reach) { return distanceSquared < (reach + radius) * (reach + radius); };
    const bool translucent = mesh.color.a < 1.0f;
    const bool seen = within(cullDistance) && view.MayContain(centre, extents);
    const bool casts = light && mesh.castShadows && !translucent &&
                       within(cullDistance + kShadowCasterReach) && light->MayContain(centre, extents);
    if (!seen) ++culled_;
    if (!seen && !casts) return;
    const Instance instance{mesh.WorldMatrix(), mesh.color, mesh.emission, {0.0f, 0.0f, 0.0f}};
    const size_t kind = Index(mesh.mesh);
    if (seen && translucent) translucent_.push_back({mesh.mesh, std::sqrt(distanceSquared), instance});
    if (seen && !translucent) opaque_[kind].push_back(instance);
    if (casts) casters_[kind].push_back(instance);
}

int MeshBatches::Drawn() const {
    int drawn = static_cast<int>(translucent_.size());
    for (const auto& list : opaque_) drawn += static_cast<int>(list.size());
    return drawn;
}
