#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// World units: x across the strip, z forward along it, y up. Tiles are 1 unit apart.
using Vec3 = glm::vec3;
// A screen position in pixels (y up) or a min-max range.
using Vec2 = glm::vec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};
