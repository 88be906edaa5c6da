#pragma once

#include "core/Types.h"

class Light;
class Scene;

// The scene's one directional light, turned by Euler angles in degrees.
class SunRig {
public:
    // The game's, the Lab's and the sandboxes' sun: low and from the side, so the steps between
    // tiles and the spires cast long shadows.
    static constexpr Vec3 kPlayAngles{50.0f, -30.0f, 0.0f};
    // The title view's.
    static constexpr Vec3 kTitleAngles{45.0f, -35.0f, 0.0f};

    static Light& Build(Scene& scene, const Vec3& eulerAngles);
};
