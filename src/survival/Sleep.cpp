/*
 * Looks up the player, then makes the fade image transparent and disables it.
 */
#include "survival/Sleep.h"

#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "player/PlayerSquare.h"

void Sleep::Start() {
    player = scene().FindObjectOfType<PlayerSquare>();
    if (!fadeBlack) return;
    fadeBlack->color.a = 0.0f;
    fadeBlack->SetEnabled(false);
}
