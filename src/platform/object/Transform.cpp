/*
 * Keeps a local pose for each object and derives the world pose from it by walking up the parent
 * chain. The pose setters write local fields and then call PoseChanged, which drops the cached
 * matrix here and below; LocalToWorld rebuilds it on the next read, parent first. World-space
 * setters convert their argument into the parent's space and pass it to the local ones. SetParent
 * keeps parent_ and the parent's children_ in step, and the sibling functions rely on that.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace {
// Builds translation * rotation * scale directly: scaling the columns of the rotation matrix
// applies the scale first, along the object's own axes.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = glm::vec4(position, 1.0f);
    return matrix;
}

// Maps an angle into [0, 360): -90 gives 270. The last test is needed because a tiny negative
// remainder plus 360 rounds to exactly 360.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    PoseChanged();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    PoseChanged();
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

Vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation_);
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    PoseChanged();
}

// A valid cache implies valid caches in the ancestors, because the parent's matrix is brought up
// to date before this one is marked valid.
const Mat4& Transform::LocalToWorld() const {
    if (!worldCacheValid_) {
        Mat4 local = Compose(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldCacheValid_ = true;
    }
    return localToWorld_;
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(const Vec3& position) {
    if (!parent_) {
        SetLocalPosition(position);
        return;
    }
    SetLocalPosition(Vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(position, 1.0f)));
}

// Multiplies quaternions rather than reading the matrix, so scale and shear along the chain do not
// disturb the result.
Quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

Vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}

Vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

Vec3 Transform::Forward() const {
    return Rotation() * Vec3(0.0f, 0.0f, 1.0f);
}
Vec3 Transform::Right() const {
    return Rotation() * Vec3(1.0f, 0.0f, 0.0f);
}
Vec3 Transform::Up() const {
    return Rotation() * Vec3(0.0f, 1.0f, 0.0f);
}

// Leaves the rotation alone when the target is closer than about 1e-6, since no direction can be
// taken from it. If the direction is almost parallel to worldUp, another up vector is used: with
// the default up, a target straight overhead takes (0, 0, 1).
void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 direction = target - Position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    direction = glm::normalize(direction);
    Vec3 up = std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f ? Vec3(0, 0, 1) : worldUp;
    SetRotation(glm::quatLookAtLH(direction, up));
}

Vec3 Transform::TransformPoint(const Vec3& localPoint) const {
    return Vec3(LocalToWorld() * glm::vec4(localPoint, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& worldPoint) const {
    return Vec3(glm::inverse(LocalToWorld()) * glm::vec4(worldPoint, 1.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // Refusing itself and its own descendants keeps the tree free of cycles, on which the walks up
    // parent_ would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // The world pose must be read before parent_ changes. Position() also makes the cache valid,
    // so the PoseChanged below gets past its early return and reports the move.
    Vec3 worldPosition = Position();
    Quat worldRotation = Rotation();
    Vec3 worldScale = LossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
        // The fields are written directly instead of through the setters, so that listeners hear
        // of one change, after the whole pose is in place.
        localScale_ = worldScale / parentScale;
        localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * worldRotation : worldRotation;
        localPosition_ = parent_
                             ? Vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(worldPosition, 1.0f))
                             : worldPosition;
    }
    PoseChanged();
    owner_.HierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name == name) return child;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after this child has been taken out. With children A, B, C, moving A
// to 3 is clamped to 2 and gives B, C, A; SetAsLastSibling relies on this clamp.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    ++owner_.scene().structureVersion_;
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = parent_; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::PoseChanged() {
    // An invalid cache means every descendant is invalid and already reported: whoever files
    // by the world pose reads it, and so hears of the next change.
    if (!worldCacheValid_) return;
    // Cleared before the owner and render list are told, so a listener that reads this world pose
    // gets the new one.
    worldCacheValid_ = false;
    owner_.PoseChanged();
    if (listedMeshes_ > 0) owner_.scene().renderList().Moved(owner_);
    for (Transform* child : children_) child->PoseChanged();
}

Quat Transform::EulerToQuat(const Vec3& degrees) {
    Vec3 radians = glm::radians(degrees);
    Quat aroundX = glm::angleAxis(radians.x, Vec3(1, 0, 0));
    Quat aroundY = glm::angleAxis(radians.y, Vec3(0, 1, 0));
    Quat aroundZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    // Roll first, then pitch, then yaw.
    return aroundY * aroundX * aroundZ;
}

// Inverts EulerToQuat. In a yaw * pitch * roll matrix, row 1 column 2 is minus the sine of the
// pitch; the clamp keeps rounding from pushing asin out of its domain.
Vec3 Transform::QuatToEuler(const Quat& rotation) {
    glm::mat3 m = glm::mat3_cast(rotation);
    auto at = [&](int row, int column) { return m[column][row]; };
    float sinPitch = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(at(0, 2), at(2, 2));
        roll = std::atan2(at(1, 0), at(1, 1));
    } else {
        // At a pitch of 90 degrees up or down, yaw and roll turn about the same axis, so roll
        // stays 0 and yaw takes the combined turn: pitch 90, yaw 30, roll 10 comes back as 90, 20,
        // 0.
        yaw = std::atan2(-at(2, 0), at(0, 0));
    }
    Vec3 degrees = glm::degrees(Vec3(pitch, yaw, roll));
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}
