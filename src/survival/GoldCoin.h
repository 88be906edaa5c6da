#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class PlayerSquare;

// One piece of gold in its holder: it bobs and spins (unless the player asked for reduced motion),
// and the player who touches it gains 1 gold.
// The holder goes with it; a coin placed without a holder removes just itself.
class GoldCoin : public Component {
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    static constexpr float kBobHeight = 0.3f;
    static constexpr float kBobSeconds = 0.8f;
    // Turned every frame, whatever the frame's length.
    static constexpr float kSpinDegreesPerFrame = 1.0f;

private:
    // Found at setup, under the name the coin's design gives it.
    Ref<PlayerSquare> player;  // NOLINT(readability-identifier-naming)
};
