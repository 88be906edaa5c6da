#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"

class GameObject;
class TrapSounds;

// A trap on a tile whose spike rises, strikes whoever stands within half a unit of it at the top,
// sinks back and stays hidden a while, forever. Only the spike child moves, so the trap object
// itself can be placed anywhere without disturbing the cycle.
class SpikeTrap : public Component {
public:
    // Settings, from the template.
    // The part that moves; its position is the centre of the strike.
    Ref<GameObject> spike;
    // Health taken from whoever the strike meets.
    int damage = 1;
    // How far the spike rises, and the seconds it stays hidden between strikes.
    float spikeYIncrease = 1.0f;
    float waitWhenHidden = 1.0f;
    // The seconds and the curve of each rise and each sink.
    float animTime = 0.2f;
    Ease animEase = Ease::InOutBounce;

    static constexpr float kStrikeRadius = 0.5f;
    static constexpr float kRaisedMargin = 0.01f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The spike stands out of its rest: it has just struck and is on its way down, or is rising.
    bool IsRaised() const;

private:
    void MoveUp();
    void CompleteUp();
    void CompleteDown();
    void Strike();
    void PutSpikeAtRest();

    // Found at setup, and the run state, under the names the trap's design gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    // The spike's local resting place, recorded before the first frame.
    Vec3 startPos{0.0f};
    Ref<TrapSounds> sounds;
    // NOLINTEND(readability-identifier-naming)
};
