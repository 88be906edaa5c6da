#pragma once

#include <optional>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/Component.h"

class Scene;

// A perspective view from its object's pose, looking along its forward (+z) direction. While
// enabled on an active object it is in its scene's render list.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 120.0f;
    Color background = Color::FromBytes(40, 44, 60);
    // Distance fog: starts and ends (fully fogged) at these distances from the camera.
    float fogStart = 18.0f;
    float fogEnd = 45.0f;
    Color fogColor = Color::FromBytes(40, 44, 60);

    // World to view space: left-handed, x to the right of the view and y up.
    Mat4 ViewMatrix() const;
    // View to clip space for a picture of this width-to-height ratio, the far plane at `farDistance`.
    Mat4 Projection(float aspect, float farDistance) const;
    // How far the picture reaches: the far plane, or nearer where the fog hides everything.
    float DrawDistance() const;
    // Where a world point shows on a screen of this size, in pixels with y up; nothing for a point
    // behind the camera or outside its view.
    std::optional<Vec2> WorldToScreenPoint(const Vec3& world, const Vec2& screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

    // The first active, enabled camera on an object tagged "MainCamera".
    static Camera* Main(const Scene& scene);
};
