#pragma once

#include "core/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/MeshTint.h"
#include "player/DamageTally.h"

class GameObject;

// Flashes the player's model hot red whenever the player is hurt, fading back to its own colours
// over `duration` seconds of real time, so a hit shows even while the game is frozen. It sits on
// the player's object and listens to its PlayerSquare.
class HurtFlash : public Component {
public:
    Ref<GameObject> model;
    Color flashColor = Color::FromBytes(255, 72, 60);
    float duration = 0.35f;
    // Hurts shown in this run.
    int flashes = 0;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Starts the flash from its full strength.
    void Flash();
    // 1 at the hit, falling to 0 when the model shows its own colours again.
    float Strength() const;

private:
    void OnHurt(int lost, DamageTally::Source source);

    MeshTint tint_;
    float left_ = 0.0f;
};
