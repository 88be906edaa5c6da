#include "player/StrikeHop.h"

#include <utility>

#include "platform/object/Transform.h"
#include "platform/tween/TweenManager.h"

void StrikeHop::Play(TweenManager& tweens, Transform* model, const Vec3& halfway, Vec3& back,
                     std::function<void()> blow, std::function<void()> done) const {
    if (!model) {
        blow();
        done();
        return;
    }
    back = model->Position();
    // A tween whose model is destroyed ends without its completion, so the model and the striker
    // holding `back` are alive at the turn.
    tweens.Hop(*model, halfway, height, 1, duration)
        .SetEase(ease)
        .OnComplete([&tweens, model, &back, arc = *this, blow = std::move(blow), done = std::move(done)] {
            blow();
            tweens.Hop(*model, back, arc.height, 1, arc.duration).SetEase(arc.ease).OnComplete(done);
        });
}
