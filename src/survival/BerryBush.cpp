/*
 * Hands a bush's food to the Hunger meter, either all at a touch or in portions by strikes. A
 * strike takes its portion at once, but an emptied bush leaves only when its icon has finished
 * rising, through ResetIcon. Switching the bush on again refills it from the amount stored in
 * Awake.
 */
#include "survival/BerryBush.h"

#include "core/Tags.h"
#include "frontend/AudioManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenManager.h"
#include "survival/Hunger.h"

void BerryBush::Awake() {
    // Must be stored before OnEnable copies it back, or the bush would start with 0 food.
    oriFood = availableFood;
    if (foodIcon) foodIconOriPos = foodIcon->transform().LocalPosition();
}

void BerryBush::OnEnable() {
    availableFood = oriFood;
    HideIcon();
}

void BerryBush::Start() {
    hunger = scene().FindObjectOfType<Hunger>();
    HideIcon();
    cam = Camera::Main(scene());
}

void BerryBush::OnTriggerEnter(Collider& other) {
    if (!isInstantPickup || !other.CompareTag(Tags::kPlayer)) return;
    if (hunger) hunger->AddFood(availableFood, isKetupat);
    // Every instant pickup sounds like a ketupat.
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayKetupatSound();
    PuffAndLeave();
}

void BerryBush::GetFood() {
    float punch = kFullPortionPunch;
    int portion = foodPerHit;
    // With 8 food and 3 per hit the strikes give 3, 3 and 2, the last with the harder punch. With
    // 9, all three are full portions and the third empties the bush.
    if (availableFood >= foodPerHit) {
        availableFood -= foodPerHit;
    } else {
        // The short last portion shakes the bush harder.
        portion = availableFood;
        availableFood = 0;
        punch = kLastPortionPunch;
    }
    if (hunger) hunger->AddFood(portion, false);
    if (foodIcon) {
        Transform& icon = foodIcon->transform();
        if (cam) icon.LookAt(cam->transform().Position());
        // Puts the icon back at its base, so a strike during an earlier rise starts from the same
        // height.
        icon.SetLocalPosition(foodIconOriPos);
        foodIcon->color.a = 1.0f;
        tweens()
            .MoveLocalY(icon, foodIconOriPos.y + kIconRise, kIconSeconds)
            .SetEase(Ease::OutSine)
            .OnComplete([self = Ref<BerryBush>(this)] {
                // The bush may be destroyed during the rise, so the Ref is tested first.
                if (self) self->ResetIcon();
            });
    } else {
        // Without an icon there is no rise to wait for, so an empty bush leaves immediately.
        ResetIcon();
    }
    tweens().PunchRotation(transform(), Vec3(punch), kPunchSeconds, 10, 1.0f);
}

void BerryBush::ResetIcon() {
    HideIcon();
    if (availableFood > 0) return;
    PuffAndLeave();
}

void BerryBush::HideIcon() {
    if (!foodIcon) return;
    foodIcon->color.a = 0.0f;
    foodIcon->transform().SetLocalPosition(foodIconOriPos);
}

void BerryBush::PuffAndLeave() {
    if (puff) scene().Instantiate(puff, transform().Position(), kIdentityRotation);
    gameObject().SetActive(false);
}
