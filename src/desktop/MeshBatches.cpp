#include "desktop/MeshBatches.h"

#include <algorithm>
#include <cmath>

#include "desktop/Frustum.h"
#include "platform/GameObject.h"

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
    const Mat4 model = mesh.WorldMatrix();
    const Vec3 centre{model[3]};
    // The world box around the unit mesh: each local axis adds half its world length.
    const Vec3 extents =
        (glm::abs(Vec3(model[0])) + glm::abs(Vec3(model[1])) + glm::abs(Vec3(model[2]))) * 0.5f;
    const bool inReach = glm::length(centre - cameraPosition) - glm::length(extents) < cullDistance;
    const bool seen = inReach && view.MayContain(centre, extents);
    const Instance instance{model, mesh.color, mesh.emission, {0.0f, 0.0f, 0.0f}};
    const size_t kind = Index(mesh.mesh);
    if (mesh.color.a < 1.0f) {
        if (seen) translucent_.push_back({mesh.mesh, glm::length(centre - cameraPosition), instance});
        culled_ += seen ? 0 : 1;
        return;
    }
    if (seen) {
        opaque_[kind].push_back(instance);
    } else {
        ++culled_;
    }
    if (light && mesh.castShadows && light->MayContain(centre, extents)) casters_[kind].push_back(instance);
}

int MeshBatches::Drawn() const {
    int drawn = static_cast<int>(translucent_.size());
    for (const auto& list : opaque_) drawn += static_cast<int>(list.size());
    return drawn;
}
