#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/render/MeshRenderer.h"

class Frustum;

// The meshes of a frame, grouped by mesh kind for instanced drawing: the opaque ones the
// camera sees, the shadow casters the light sees, and the translucent ones, farthest first.
class MeshBatches {
public:
    // One mesh drawn; MeshShaderInputs tells the shaders where each field lies.
    struct Instance {
        Mat4 model;
        Color color;
        float emission;
        // MeshRenderer's hidden faces; a float, as every instance input is.
        float hiddenFaces;
        float padding[2];
    };
    struct Translucent {
        MeshKind kind;
        float distance;
        Instance instance;
    };
    static constexpr size_t kKinds = 5;
    // How far beyond the view a mesh may stand and still throw a shadow into it.
    static constexpr float kShadowCasterReach = 30.0f;

    // Tests each of the meshes (all registered, enabled and on active objects) against the
    // view and the light. `cullDistance` drops what lies wholly beyond it from the camera
    // (hidden in fog); with no light frustum nothing casts a shadow.
    void Collect(const std::vector<const MeshRenderer*>& meshes, const Frustum& view, const Frustum* light,
                 const Vec3& cameraPosition, float cullDistance);

    const std::vector<Instance>& Opaque(MeshKind kind) const { return opaque_[Index(kind)]; }
    const std::vector<Instance>& Casters(MeshKind kind) const { return casters_[Index(kind)]; }
    const std::vector<Translucent>& TranslucentFarFirst() const { return translucent_; }
    int Drawn() const;

    static size_t Index(MeshKind kind) { return static_cast<size_t>(kind); }

private:
    // An opaque instance waiting to be sorted, by its distance from the camera.
    struct Ranked {
        float distanceSquared;
        uint32_t staged;
    };

    void SortNearFirst(size_t kind);
    void Add(const MeshRenderer& mesh, const Frustum& view, const Frustum* light, const Vec3& cameraPosition,
             float cullDistance);

    std::array<std::vector<Instance>, kKinds> staged_;
    std::array<std::vector<Ranked>, kKinds> unsorted_;
    std::array<std::vector<Instance>, kKinds> opaque_;
    std::array<std::vector<Instance>, kKinds> casters_;
    std::vector<Translucent> translucent_;
};
