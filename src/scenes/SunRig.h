#pragma once

#include "core/Types.h"

class Light;
class Scene;

// The scene's one directional light, turned by Euler angles in degrees.
class SunRig {
public:
    static Light& Build(Scene& scene, const Vec3& eulerAngles);
};
