#pragma once

#include "core/Color.h"
#include "platform/object/Component.h"

class Scene;

// A perspective view from its object's pose, looking along its forward (+z) direction.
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

    // The first active, enabled camera on an object tagged "MainCamera".
    static Camera* Main(const Scene& scene);
};
