#include "frontend/ButtonOutlineFX.h"

#include "frontend/AudioManager.h"
#include "platform/object/Scene.h"
#include "platform/tween/TweenManager.h"

void ButtonOutlineFX::OnEnable() {
    // A punch still running ends first, so the button always springs back to its own size.
    tweens().Kill(transform(), true);
    tweens().PunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 5, 1.0f).SetDelay(kPunchDelay);
}

void ButtonOutlineFX::PlayAudio() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayButtonSound();
}
