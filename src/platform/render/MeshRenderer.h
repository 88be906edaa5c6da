#pragma once

#include <cstdint>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/physics/Bounds.h"

class GameObject;

enum class MeshKind : uint8_t { Cube, Sphere, Cylinder, Cone, Quad };

// Draws one simple mesh with a flat colour at its object's pose. The mesh spans a unit box
// centred on `offset`, stretched by `size`, both in the object's local space. While enabled on
// an active object it is in its scene's render list.
class MeshRenderer : public Component {
public:
    // A cube's faces, by the local axis each faces along.
    enum Face : uint8_t { kPlusX = 1, kMinusX = 2, kTop = 4, kBottom = 8, kPlusZ = 16, kMinusZ = 32 };

    // The one-byte settings first, where they fit in the space the base leaves after its own
    // flags: a strip holds tens of thousands of these.
    MeshKind mesh = MeshKind::Cube;
    bool castShadows = true;
    // A cube's faces that nothing can ever see (the Face bits), left out of every pass: the
    // faces a model's parts press together, where each would be drawn only to be covered.
    uint8_t hiddenFaces = 0;
    Color color = Color::White();
    Vec3 offset{0.0f};
    Vec3 size{1.0f};
    // 0 is lit normally; 1 glows at its full colour whatever the light.
    float emission = 0.0f;

    // The mesh's pose in the world: object pose, then offset and size.
    Mat4 WorldMatrix() const;
    // The world box around the mesh at its object's present pose.
    Bounds WorldBounds() const;
    // The world box around a unit mesh drawn with this matrix.
    static Bounds BoundsOf(const Mat4& worldMatrix);

    void OnEnable() override;
    void OnDisable() override;

    // Adds one coloured part to a model: how templates build their looks.
    static MeshRenderer& Add(GameObject& object, MeshKind mesh, const Color& color, const Vec3& offset,
                             const Vec3& size, bool castShadows = true);

private:
    friend class RenderList;
    static constexpr uint32_t kNotListed = UINT32_MAX;
    uint32_t listEntry_ = kNotListed;
};
