/*
 * Sorts a frame's meshes into opaque, caster and translucent lists. Collect empties the last
 * frame's lists, passes each mesh through Add, and then puts the translucent ones in order and
 * each kind's opaque ones through SortNearFirst. The vectors are reused from frame to frame, so
 * the lists returned hold only until the next Collect.
 */
#include "gl/MeshBatches.h"

#include <algorithm>
#include <cmath>

#include "gl/Frustum.h"

void MeshBatches::Collect(const std::vector<const MeshRenderer*>& meshes, const Frustum& view,
                          const Frustum* light, const Vec3& cameraPosition, float cullDistance) {
    for (auto& list : unsorted_) list.clear();
    for (auto& list : casters_) list.clear();
    translucent_.clear();
    for (const MeshRenderer* mesh : meshes) Add(*mesh, view, light, cameraPosition, cullDistance);
    // Blending needs what lies behind to be drawn first, so this order runs across all mesh kinds
    // instead of grouping by kind.
    std::sort(translucent_.begin(), translucent_.end(),
              [](const Translucent& a, const Translucent& b) { return a.distance > b.distance; });
    for (size_t kind = 0; kind < kKinds; ++kind) SortNearFirst(kind);
}

// Near first: the depth test then throws away most hidden fragments before they are shaded,
// which is what a software renderer spends its time on. The distances are sorted, not the
// instances, which are large.
void MeshBatches::SortNearFirst(size_t kind) {
    std::vector<Ranked>& unsorted = unsorted_[kind];
    std::sort(unsorted.begin(), unsorted.end(),
              [](const Ranked& a, const Ranked& b) { return a.distanceSquared < b.distanceSquared; });
    std::vector<Instance>& sorted = opaque_[kind];
    sorted.clear();
    for (const Ranked& ranked : unsorted) sorted.push_back(staged_[kind][ranked.staged]);
    // Ranked::staged is an index into this list, so it may be emptied only after the copying, and
    // must be empty before the next Add.
    staged_[kind].clear();
}

void MeshBatches::Add(const MeshRenderer& mesh, const Frustum& view, const Frustum* light,
                      const Vec3& cameraPosition, float cullDistance) {
    const Mat4 model = mesh.WorldMatrix();
    const Bounds box = MeshRenderer::BoundsOf(model);
    const Vec3 centre = box.Center();
    const Vec3 extents = box.Extents();
    const Vec3 toMesh = centre - cameraPosition;
    const float distanceSquared = glm::dot(toMesh, toMesh);
    // Never less than the box's half diagonal, and needs no square root.
    const float radius = extents.x + extents.y + extents.z;
    // Compares squares to avoid a root: a reach of 50 with a radius of 5 keeps centres whose
    // squared distance is under 3025.
    auto within = [&](float reach) { return distanceSquared < (reach + radius) * (reach + radius); };
    const bool translucent = mesh.color.a < 1.0f;
    const bool seen = within(cullDistance) && view.MayContain(centre, extents);
    // Judged apart from `seen`, as a mesh outside the view can still throw a shadow into it. A
    // mesh may therefore end up in both lists, in casters alone, or in neither.
    const bool casts = light && mesh.castShadows && !translucent &&
                       within(cullDistance + kShadowCasterReach) && light->MayContain(centre, extents);
    if (!seen && !casts) return;
    const Instance instance{
        model, mesh.color, mesh.emission, static_cast<float>(mesh.hiddenFaces), {0.0f, 0.0f}};
    const size_t kind = Index(mesh.mesh);
    if (seen && translucent) translucent_.push_back({mesh.mesh, std::sqrt(distanceSquared), instance});
    if (seen && !translucent) {
        // The index is taken before the push below, so it is the place the instance is about to
        // fill.
        unsorted_[kind].push_back({distanceSquared, static_cast<uint32_t>(staged_[kind].size())});
        staged_[kind].push_back(instance);
    }
    if (casts) casters_[kind].push_back(instance);
}

// Counts the meshes the camera sees; shadow casters are not added.
int MeshBatches::Drawn() const {
    int drawn = static_cast<int>(translucent_.size());
    for (const auto& list : opaque_) drawn += static_cast<int>(list.size());
    return drawn;
}
