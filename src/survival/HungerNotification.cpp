#include "survival/HungerNotification.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "survival/Hunger.h"

void HungerNotification::Start() {
    // Drawn beneath its siblings.
    transform().SetSiblingIndex(0);
    myHunger = scene().FindObjectOfType<Hunger>();
    if (hungerNotifcationCanvas) hungerNotifcationCanvas->SetActive(false);
}

void HungerNotification::Update() {
    if (!myHunger || !hungerNotifcationCanvas) return;
    const bool starving = myHunger->IsStarving();
    if (hungerNotifcationCanvas->activeSelf() != starving) hungerNotifcationCanvas->SetActive(starving);
}
