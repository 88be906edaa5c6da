/*
 * Sets its object's Euler angles to zero while the flag allows it.
 */
#include "frontend/RemoveRotation.h"

#include "platform/object/Transform.h"

void RemoveRotation::XUpdate() {
    if (resetRotationOnEnable) transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
}
