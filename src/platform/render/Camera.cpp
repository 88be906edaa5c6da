/*
 * Derives the camera's view and projection matrices from its pose and settings, and turns world
 * points into pixels through both.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

Mat4 Camera::ViewMatrix() const {
    const Transform& pose = transform();
    // The world's x runs to the right of a camera looking along +z with y up: a left-handed view.
    return glm::lookAtLH(pose.Position(), pose.Position() + pose.Forward(), pose.Up());
}

Mat4 Camera::Projection(float aspect, float farDistance) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farDistance);
}

float Camera::DrawDistance() const {
    // Fog counts only when it ends beyond its start: 18 to 45 with a far plane of 120 gives 45, an
    // end of 10 gives 120.
    return fogEnd > fogStart ? std::min(farClip, fogEnd) : farClip;
}

std::optional<Vec2> Camera::WorldToScreenPoint(const Vec3& world, const Vec2& screenSize) const {
    const float aspect = screenSize.x / std::max(screenSize.y, 1.0f);
    const glm::vec4 clip = Projection(aspect, farClip) * ViewMatrix() * glm::vec4(world, 1.0f);
    // clip.w is the depth along the view, so with a positive nearClip this also keeps zero and
    // negative depths out of the division.
    if (clip.w <= nearClip) return std::nullopt;
    const Vec2 ndc = Vec2(clip.x, clip.y) / clip.w;
    if (std::abs(ndc.x) > 1.0f || std::abs(ndc.y) > 1.0f) return std::nullopt;
    // From -1..1 to pixels: on 800 by 600, (0, 0.5) lands at (400, 450).
    return (ndc + Vec2(1.0f)) * 0.5f * screenSize;
}

void Camera::OnEnable() {
    scene().renderList().Register(*this);
}

void Camera::OnDisable() {
    scene().renderList().Unregister(*this);
}

Camera* Camera::Main(const Scene& scene) {
    return scene.renderList().MainCamera();
}
