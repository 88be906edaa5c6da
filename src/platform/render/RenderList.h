#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Bounds.h"
#include "platform/physics/BroadphaseGrid.h"

class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleEmitter;

// What a scene gives the front end to draw: its meshes, particle effects, cameras and lights.
// Each registers itself while it is enabled on an active object, as colliders do with the
// physics world, so a component added to any object is listed at once and a disabled or
// destroyed one is gone.
//
// Meshes are filed under square cells of the world's x and z by the box they cover, so a view
// asks only for the meshes standing where it looks, however many the scene holds. A mesh is
// filed when it is switched on and filed again after its object moves: its transform tells the
// list. Its offset and size are read at those times too. The cells reach through all heights.
class RenderList {
public:
    // World units along a side of a cell: a few tiles, so a view covers a few hundred cells.
    static constexpr float kCellSize = 4.0f;

    RenderList() = default;
    RenderList(const RenderList&) = delete;
    RenderList& operator=(const RenderList&) = delete;

    // The components call these from OnEnable and OnDisable.
    void Register(MeshRenderer& mesh);
    void Unregister(MeshRenderer& mesh);
    void Register(ParticleEmitter& emitter);
    void Unregister(ParticleEmitter& emitter);
    void Register(Camera& camera);
    void Unregister(Camera& camera);
    void Register(Light& light);
    void Unregister(Light& light);

    // A transform that carries registered meshes calls this when its world pose changes.
    void Moved(GameObject& object);

    // Every registered mesh whose box may reach over one of the areas in x and z, once each,
    // appended to `found`. Heights are not looked at.
    void MeshesOver(const std::vector<Bounds>& areas, std::vector<const MeshRenderer*>& found);
    // Every registered mesh, in no particular order.
    std::vector<const MeshRenderer*> AllMeshes() const;
    size_t MeshCount() const { return entries_.size() - freeEntries_.size(); }

    const std::vector<const ParticleEmitter*>& Emitters() const { return emitters_; }
    // Numbers the particle emitters in the order they first ask, from 1: a stable identity for
    // each effect's own random stream, wherever the effect lands in memory.
    uint32_t NumberEmitter() { return ++emittersNumbered_; }
    // The first registered camera on a living object tagged "MainCamera", or null.
    Camera* MainCamera() const;
    // The first registered light on a living object, or null.
    Light* Sun() const;

private:
    using EntryId = BroadphaseGrid::ProxyId;

    struct Entry {
        MeshRenderer* mesh = nullptr;  // null for a free entry
        uint32_t visit = 0;
        bool awaitingFiling = false;
    };

    void AwaitFiling(EntryId id);
    void FileMoved();
    // The cells are whole units of a grid scaled down by the cell size.
    static Bounds InCells(const Bounds& world);

    std::vector<Entry> entries_;
    std::vector<EntryId> freeEntries_;
    std::vector<EntryId> awaitingFiling_;
    BroadphaseGrid grid_;
    uint32_t visit_ = 0;

    std::vector<const ParticleEmitter*> emitters_;
    uint32_t emittersNumbered_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
};
