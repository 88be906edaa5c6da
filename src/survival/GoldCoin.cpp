/*
 * Animates a coin until a player-tagged collider touches it, then pays the player found in Start,
 * plays the sound and destroys the coin.
 */
#include "survival/GoldCoin.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Tags.h"
#include "frontend/AudioManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenManager.h"
#include "player/PlayerSquare.h"

void GoldCoin::Start() {
    player = scene().FindObjectOfType<PlayerSquare>();
    if (tweens().MotionReduced()) return;
    // Endless yoyo loops carry the coin between its starting height and 0.3 above it.
    tweens()
        .MoveY(transform(), transform().Position().y + kBobHeight, kBobSeconds)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
}

void GoldCoin::Update() {
    if (tweens().MotionReduced()) return;
    const Quat spin = glm::angleAxis(glm::radians(kSpinDegreesPerFrame), Vec3(0.0f, 1.0f, 0.0f));
    // Multiplying on the right turns the coin about its own y axis; a full turn takes 360 frames.
    transform().SetLocalRotation(transform().LocalRotation() * spin);
}

void GoldCoin::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(Tags::kPlayer)) return;
    if (player) player->AddGold(1);
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayCoinSound();
    Transform* holder = transform().Parent();
    scene().Destroy(holder ? &holder->gameObject() : &gameObject());
}
