#include "platform/render/RenderList.h"

#include <algorithm>

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"

namespace {
// Widens every asked area a little, so a box that reaches into it by a hair is never missed
// for the grid's rounding at cell edges.
constexpr float kAreaMargin = 1.0f;
// An area wider than this many cells (a camera with an endless far plane) takes every mesh.
constexpr int64_t kMostCellsPerArea = int64_t{1} << 16;

template <typename Item>
void Enlist(std::vector<Item*>& listed, Item* item) {
    if (std::find(listed.begin(), listed.end(), item) == listed.end()) listed.push_back(item);
}
}  // namespace

void RenderList::Register(MeshRenderer& mesh) {
    if (mesh.listEntry_ != MeshRenderer::kNotListed) return;
    EntryId id;
    if (freeEntries_.empty()) {
        id = static_cast<EntryId>(entries_.size());
        entries_.emplace_back();
    } else {
        id = freeEntries_.back();
        freeEntries_.pop_back();
    }
    entries_[id] = Entry{&mesh};
    mesh.listEntry_ = id;
    mesh.inRenderList_ = true;
    ++mesh.transform().listedMeshes_;
    // Filed at the next look, so settings made right after AddComponent count.
    AwaitFiling(id);
}

void RenderList::Unregister(MeshRenderer& mesh) {
    const EntryId id = mesh.listEntry_;
    if (id == MeshRenderer::kNotListed) return;
    mesh.listEntry_ = MeshRenderer::kNotListed;
    mesh.inRenderList_ = false;
    --mesh.transform().listedMeshes_;
    grid_.Remove(id);
    entries_[id] = Entry{};
    freeEntries_.push_back(id);
}

void RenderList::Register(ParticleEmitter& emitter) {
    Enlist<const ParticleEmitter>(emitters_, &emitter);
}

void RenderList::Unregister(ParticleEmitter& emitter) {
    std::erase(emitters_, &emitter);
}

void RenderList::Register(Camera& camera) {
    Enlist(cameras_, &camera);
}

void RenderList::Unregister(Camera& camera) {
    std::erase(cameras_, &camera);
}

void RenderList::Register(Light& light) {
    Enlist(lights_, &light);
}

void RenderList::Unregister(Light& light) {
    std::erase(lights_, &light);
}

void RenderList::Moved(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->inRenderList_) AwaitFiling(static_cast<const MeshRenderer&>(*component).listEntry_);
    }
}

void RenderList::AwaitFiling(EntryId id) {
    Entry& entry = entries_[id];
    if (entry.awaitingFiling) return;
    entry.awaitingFiling = true;
    awaitingFiling_.push_back(id);
}

void RenderList::FileMoved() {
    // An entry freed (and perhaps taken again) since it was queued is filed afresh or skipped.
    for (const EntryId id : awaitingFiling_) {
        Entry& entry = entries_[id];
        if (!entry.awaitingFiling) continue;
        entry.awaitingFiling = false;
        // Reading the pose here also makes its transform report the next change.
        grid_.Place(id, InCells(entry.mesh->WorldBounds()));
    }
    awaitingFiling_.clear();
}

Bounds RenderList::InCells(const Bounds& world) {
    return {world.min / kCellSize, world.max / kCellSize};
}

void RenderList::MeshesOver(const std::vector<Bounds>& areas, std::vector<const MeshRenderer*>& found) {
    FileMoved();
    if (++visit_ == 0) {
        for (Entry& entry : entries_) entry.visit = 0;
        visit_ = 1;
    }
    const auto take = [&](EntryId id) {
        Entry& entry = entries_[id];
        if (entry.visit == visit_) return;
        entry.visit = visit_;
        found.push_back(entry.mesh);
    };
    for (const EntryId id : grid_.Large()) take(id);
    for (const Bounds& area : areas) {
        const BroadphaseGrid::ColumnRange cells =
            BroadphaseGrid::RangeOf(InCells(area.Expanded(kAreaMargin)));
        if (cells.Count() > kMostCellsPerArea) {
            for (EntryId id = 0; id < entries_.size(); ++id) {
                if (entries_[id].mesh) take(id);
            }
            continue;
        }
        grid_.ForEachColumn(cells, [&](const std::vector<EntryId>& members) {
            for (const EntryId id : members) take(id);
        });
    }
}

std::vector<const MeshRenderer*> RenderList::AllMeshes() const {
    std::vector<const MeshRenderer*> meshes;
    meshes.reserve(MeshCount());
    for (const Entry& entry : entries_) {
        if (entry.mesh) meshes.push_back(entry.mesh);
    }
    return meshes;
}

// An object destroyed this frame keeps its components registered until the frame ends.
Camera* RenderList::MainCamera() const {
    for (Camera* camera : cameras_) {
        const GameObject& object = camera->gameObject();
        if (!object.IsDestroyed() && object.CompareTag(Tags::kMainCamera)) return camera;
    }
    return nullptr;
}

Light* RenderList::Sun() const {
    for (Light* light : lights_) {
        if (!light->gameObject().IsDestroyed()) return light;
    }
    return nullptr;
}
