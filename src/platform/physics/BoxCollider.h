#pragma once

#include "core/Types.h"
#include "platform/physics/Collider.h"

// A box centred at `center` in its object's space, `size` across, turned and scaled with its object.
class BoxCollider : public Collider {
public:
    Setting<Vec3> center{*this, Vec3(0.0f)};
    Setting<Vec3> size{*this, Vec3(1.0f)};

    ColliderShape WorldShape() const override;
    Settings CurrentSettings() const override { return {center, size, isTrigger}; }
};
