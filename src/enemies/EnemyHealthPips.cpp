/*
 * Turns an enemy's health into a row of lit and dark pips. Each late update compares the health
 * with the last one shown and stops there if nothing changed. Otherwise it resizes the row if the
 * highest health seen calls for it, works out the full pips and recolours them. A drop in that
 * count also starts a blink, whose end needs a recolour of its own.
 */
#include "enemies/EnemyHealthPips.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"

namespace {

// The full pips for a health out of `most`, shared over `segments`: any health left shows one.
int FullPips(int health, int most, int segments) {
    // Rounds up: 1 health of 10 over 5 pips gives (5 + 9) / 10 = 1, where plain division would
    // give 0.
    if (health <= 0 || most <= 0) return 0;
    const long long scaled = static_cast<long long>(std::min(health, most)) * segments;
    return static_cast<int>((scaled + most - 1) / most);
}

}  // namespace

void EnemyHealthPips::LateUpdate() {
    if (!enemy) return;
    const int health = enemy->health;
    if (blinkLeft_ > 0.0f) {
        blinkLeft_ -= time().UnscaledDeltaTime();
        // The blink's end must recolour here, since unchanged health returns just below.
        if (blinkLeft_ <= 0.0f) Colour();
    }
    // No segments means nothing is laid out yet, so the first pass goes on even at 0 health.
    if (health == shownHealth_ && segments_ > 0) return;
    mostHealth_ = std::max(mostHealth_, health);
    const int segments = std::clamp(mostHealth_, 1, std::max(static_cast<int>(pips.size()), 1));
    if (segments != segments_) LayOut(segments);
    const int full = FullPips(health, mostHealth_, segments_);
    if (full < full_) {
        blinkFrom_ = full;
        blinkTo_ = full_;
        blinkLeft_ = blinkSeconds;
    }
    full_ = full;
    shownHealth_ = health;
    Colour();
}

// A mesh's offset is read when it is filed for drawing, so each moved pip is filed again.
void EnemyHealthPips::LayOut(int segments) {
    segments_ = segments;
    // Centres the row: 5 pips have their middle at 2, so at 0.19 spacing they run from -0.38 to
    // 0.38.
    const float middle = static_cast<float>(segments - 1) * 0.5f;
    for (int i = 0; i < static_cast<int>(pips.size()); ++i) {
        MeshRenderer* pip = pips[static_cast<size_t>(i)].Get();
        if (!pip) continue;
        pip->SetEnabled(false);
        pip->offset.x = (static_cast<float>(i) - middle) * spacing;
        pip->SetEnabled(i < segments);
    }
    if (MeshRenderer* back = backing.Get()) {
        back->SetEnabled(false);
        back->size.x = static_cast<float>(segments) * spacing + spacing * 0.4f;
        back->SetEnabled(true);
    }
}

void EnemyHealthPips::Colour() {
    const bool blinking = blinkLeft_ > 0.0f;
    for (int i = 0; i < segments_ && i < static_cast<int>(pips.size()); ++i) {
        MeshRenderer* pip = pips[static_cast<size_t>(i)].Get();
        if (!pip) continue;
        const bool full = i < full_;
        const bool blink = blinking && i >= blinkFrom_ && i < blinkTo_;
        pip->color = blink ? blinkColor : full ? fullColor : lostColor;
        pip->emission = full || blink ? 1.0f : 0.0f;
    }
}
