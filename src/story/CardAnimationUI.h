#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Button;
class GameObject;
class TileEventUIHandler;

// The cards of a card event in motion: the shuffle that shows the faces, turns the cards face
// down, gathers them and deals them to reordered slots, and the reveal after the pick. It works
// on the cards, slots and timings of the TileEventUIHandler on its own object; every wait is in
// real time and every tween unscaled, since the game stands frozen meanwhile.
class CardAnimationUI : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    // Played as each card turns, and as the cards are gathered and dealt.
    Clip cardFlipSound;
    Clip cardShuffleSound;

    void Awake() override;

    // Every card's cover on (its back shows) or off (its face shows).
    void SetCardBack(bool isClosed);
    // Every card narrows to nothing (true) or widens from nothing (false).
    void FlipShrinkCards(bool status);
    void MoveCardToCenter();
    // One draw per slot, in slot order, each moving that slot to the drawn place among its
    // siblings: n^n outcomes, not an even shuffle, and kept so.
    void ShuffleCardPos();
    void MoveCardRealPos();

    Coroutine CardShuffleAnimation();
    Coroutine CardFlipBase(int cardIndex, bool openStatus);
    Coroutine FlipAllCardAfterChoose(int cardIndex);

    bool IsShuffling() const { return shuffling_; }
    // The card-back cover of a card: its last child.
    static GameObject* CoverOf(const Button& card);

    static constexpr float kGatherWaitFactor = 1.1f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kRevealWaitFactor = 4.0f;

private:
    void SetCardPanelInteractable(bool interactable);
    void Play(const Clip& clip);

    Ref<TileEventUIHandler> handler_;
    bool shuffling_ = false;
};
