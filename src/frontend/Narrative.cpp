/*
 * Stops game time, then chains two tweens through their completion callbacks: a fade in, then a
 * hold and fade out, after which CompleteX restores time and destroys the object. Both tweens are
 * unscaled, since scaled ones would stand still at time scale 0.
 */
#include "frontend/Narrative.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

void Narrative::Start() {
    time().SetTimeScale(0.0f);
    transform().SetAsLastSibling();
    Text* text = textNarrative.Get();
    // With no text to fade, it finishes at once rather than leave the game frozen.
    if (!text) {
        CompleteX();
        return;
    }
    c = text->color;
    c.a = 1.0f;
    text->color.a = 0.0f;
    tweens().Fade(*text, 1.0f, kFadeInSeconds).SetUnscaled().OnComplete([this] { FadeOut(); });
}

void Narrative::FadeOut() {
    c.a = 0.0f;
    if (Text* text = textNarrative.Get())
        tweens().Fade(*text, 0.0f, kFadeOutSeconds).SetDelay(kHoldSeconds).SetUnscaled().OnComplete([this] {
            CompleteX();
        });
}

void Narrative::CompleteX() {
    time().SetTimeScale(1.0f);
    app().openingPlayed = true;
    scene().Destroy(gameObject());
}
