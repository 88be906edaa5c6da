#pragma once

#include <string_view>
#include <vector>

#include "core/Types.h"
#include "platform/object/ArenaAllocator.h"

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and the object's
// ordered children. World values are derived through the parent chain and cached.
class Transform {
public:
    // The list of children keeps its storage in the scene's arena.
    Transform(GameObject& owner, ObjectArena& arena)
        : owner_(owner), children_(ArenaAllocator<Transform*>(arena)) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& position);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(const Vec3& degrees);
    Vec3 LocalEulerAngles() const;
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const;
    void SetPosition(const Vec3& position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees);
    Vec3 EulerAngles() const;
    // Product of the local scales up the chain (exact for unrotated hierarchies).
    Vec3 LossyScale() const;

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void LookAt(const Vec3& target, const Vec3& worldUp = {0.0f, 1.0f, 0.0f});
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;

    Transform* Parent() const { return parent_; }
    // Re-parents; with keepWorldPose the object stays where it is in the world.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    void DetachFromParent() { SetParent(nullptr, true); }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const ArenaVector<Transform*>& Children() const { return children_; }
    // The first direct child with this name, or null.
    Transform* Find(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

    static Quat EulerToQuat(const Vec3& degrees);
    static Vec3 QuatToEuler(const Quat& rotation);

private:
    friend class RenderList;

    void PoseChanged();
    void RemoveChild(Transform* child);

    GameObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kIdentityRotation;
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    ArenaVector<Transform*> children_;
    mutable Mat4 localToWorld_{1.0f};
    mutable bool worldCacheValid_ = false;
    // Meshes on this object in the scene's render list, which is told when the world pose changes.
    int listedMeshes_ = 0;
};
