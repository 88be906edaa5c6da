#include "platform/render/Camera.h"

#include <algorithm>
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
    return fogEnd > fogStart ? std::min(farClip, fogEnd) : farClip;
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
