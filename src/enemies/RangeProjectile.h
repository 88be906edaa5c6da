#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Template.h"

// A ranged enemy's shot: it flies straight to the point it was aimed at, hurts the player if it
// touches the player on the way, and ends once, with its effect, at the hit or on arrival.
class RangeProjectile : public Component {
public:
    // Set by the shooting enemy right after creating the copy.
    Vec3 destination{0.0f};
    float moveSpeed = 10.0f;
    int damage = 1;
    Template destroyFX;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void DisableMe();

    bool ended = false;
};
