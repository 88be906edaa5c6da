#pragma once

#include <functional>

#include "core/Types.h"
#include "platform/tween/Ease.h"

class Transform;
class TweenManager;

// The half-hop of a strike, the player's and an enemy's alike: the striker's model alone hops
// half-way toward what it strikes, the blow lands at the turn, and the model hops back to where it
// began, while the striker keeps its cell. Without a model the blow lands and the strike ends at
// once.
struct StrikeHop {
    // The arc of each half.
    float height = 1.0f;
    float duration = 0.25f;
    Ease ease = Ease::InOutSine;

    // `back` is set to the model's starting position, where the hop back ends; `blow` runs at the
    // turn and `done` once the model is back.
    void Play(TweenManager& tweens, Transform* model, const Vec3& halfway, Vec3& back,
              std::function<void()> blow, std::function<void()> done) const;
};
