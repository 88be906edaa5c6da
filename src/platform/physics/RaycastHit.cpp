/*
 * Reads the struck object, its transform and its tag through the collider pointer, which must
 * therefore be set.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

Transform& RaycastHit::transform() const {
    return collider->transform();
}

const std::string& RaycastHit::tag() const {
    return collider->tag();
}
