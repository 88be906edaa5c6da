/*
 * Forwards each lookup to the collider that was hit, so collider must not be null.
 */
#include "platform/RaycastHit.h"

#include "platform/Collider.h"
#include "platform/GameObject.h"

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

Transform& RaycastHit::transform() const {
    return collider->transform();
}

const std::string& RaycastHit::tag() const {
    return collider->tag();
}
