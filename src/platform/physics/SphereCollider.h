#pragma once

#include "core/Types.h"
#include "platform/physics/Collider.h"

// A sphere centred at `center` in its object's space; its radius grows with the object's largest scale.
class SphereCollider : public Collider {
public:
    Setting<Vec3> center{*this, Vec3(0.0f)};
    Setting<float> radius{*this, 0.5f};

    ColliderShape WorldShape() const override;
    Settings CurrentSettings() const override { return {center, Vec3(radius.value()), isTrigger}; }
};
