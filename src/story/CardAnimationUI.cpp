/*
 * Animates the story cards: the shuffle before a pick and the turning of the cards after it. It
 * keeps no list of its own but works on the cards, slots and panel of the TileEventUIHandler on
 * the same object. A turn narrows a card to nothing, switches its cover while it cannot be seen,
 * and widens it again. Tweens run unscaled and the waits in real time, so both keep the same clock
 * even when game time is slowed or stopped.
 */
#include "story/CardAnimationUI.h"

#include "core/Random.h"
#include "frontend/AudioManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/system/DebugLog.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelGroup.h"
#include "story/TileEventUIHandler.h"

// If there is no handler the pointer stays null, and the methods that need it return without doing
// anything.
void CardAnimationUI::Awake() {
    handler_ = gameObject().GetComponent<TileEventUIHandler>();
}

// The cover is the card's last child, as StoryPanelBuilder adds the back after the faces. Null for
// a card without children.
GameObject* CardAnimationUI::CoverOf(const Button& card) {
    const Transform& transform = card.gameObject().transform();
    if (transform.ChildCount() == 0) return nullptr;
    return &transform.GetChild(transform.ChildCount() - 1)->gameObject();
}

void CardAnimationUI::SetCardBack(bool isClosed) {
    if (!handler_) return;
    for (const Ref<Button>& card : handler_->cardsButton) {
        if (!card) continue;
        if (GameObject* cover = CoverOf(*card)) cover->SetActive(isClosed);
    }
}

// True narrows the cards from 1 to 0, false widens them from 0 to 1. Despite its name,
// cardFlipSpeed is a duration in seconds, so a larger value is slower.
void CardAnimationUI::FlipShrinkCards(bool status) {
    if (!handler_) return;
    for (const Ref<Button>& card : handler_->cardsButton) {
        if (!card) continue;
        tweens()
            .ScaleX(card->transform(), status ? 0.0f : 1.0f, handler_->cardFlipSpeed)
            .From(status ? 1.0f : 0.0f)
            .SetUnscaled();
    }
}

void CardAnimationUI::MoveCardToCenter() {
    if (!handler_ || !handler_->cardPanel) return;
    const Vec3 centre = handler_->cardPanel->transform().Position();
    for (const Ref<Button>& card : handler_->cardsButton) {
        if (card) tweens().Move(card->transform(), centre, handler_->cardFlipSpeed).SetUnscaled();
    }
}

// Moves the slots among their siblings and leaves the cardPos list alone. If slot 0 ends up third
// in the row, card 0 travels there and still reports index 0 when pressed.
void CardAnimationUI::ShuffleCardPos() {
    if (!handler_) return;
    const int slots = static_cast<int>(handler_->cardPos.size());
    for (const Ref<GameObject>& slot : handler_->cardPos) {
        const int place = Random::Range(0, slots);
        if (slot) slot->transform().SetSiblingIndex(place);
    }
}

// Pairs card i with slot i and stops at the shorter list. It reads where the slots stand now, so
// the layout must have caught up with the shuffle first.
void CardAnimationUI::MoveCardRealPos() {
    if (!handler_) return;
    for (size_t i = 0; i < handler_->cardsButton.size() && i < handler_->cardPos.size(); ++i) {
        Button* card = handler_->cardsButton[i].Get();
        GameObject* slot = handler_->cardPos[i].Get();
        if (!card || !slot) continue;
        tweens().Move(card->transform(), slot->transform().Position(), handler_->cardFlipSpeed).SetUnscaled();
        log().Log("Moving " + card->gameObject().name + " to " + slot->name);
    }
}

// Shows the faces, turns the cards over, gathers them, mixes the slots and deals the cards out.
// Each wait lets the tweens started before it finish, so shortening one would make two movements
// overlap.
Coroutine CardAnimationUI::CardShuffleAnimation() {
    if (!handler_) co_return;
    shuffling_ = true;
    const float flip = handler_->cardFlipSpeed;
    log().Log("Starting Card Shuffle Animation...");
    SetCardPanelInteractable(false);
    SetCardBack(false);
    co_await WaitForSecondsRealtime{handler_->delayBetweenAnimTime};
    FlipShrinkCards(true);
    Play(cardFlipSound);
    co_await WaitForSecondsRealtime{flip};
    // The cards have no width at this moment, so the change from face to back goes unseen.
    SetCardBack(true);
    FlipShrinkCards(false);
    co_await WaitForSecondsRealtime{flip};
    MoveCardToCenter();
    Play(cardShuffleSound);
    co_await WaitForSecondsRealtime{kGatherWaitFactor * flip};
    ShuffleCardPos();
    // Gives the layout time to place the slots in their new order; read too early, their positions
    // would be the old ones.
    co_await WaitForSecondsRealtime{kSettleSeconds};
    MoveCardRealPos();
    Play(cardShuffleSound);
    co_await WaitForSecondsRealtime{flip};
    SetCardPanelInteractable(true);
    shuffling_ = false;
    // Moves on only from Shuffling, so a stage set by other code in the meantime is not
    // overwritten.
    if (handler_->stage_ == TileEventUIHandler::Stage::Shuffling)
        handler_->stage_ = TileEventUIHandler::Stage::WaitingForPick;
}

// With openStatus true the card starts covered and ends face up; with false it goes the other way.
// The two halves take twice cardFlipSpeed, and an index outside the list does nothing.
Coroutine CardAnimationUI::CardFlipBase(int cardIndex, bool openStatus) {
    if (!handler_ || cardIndex < 0 || static_cast<size_t>(cardIndex) >= handler_->cardsButton.size())
        co_return;
    Ref<Button> card = handler_->cardsButton[static_cast<size_t>(cardIndex)];
    if (!card) co_return;
    const float flip = handler_->cardFlipSpeed;
    log().Log("Flipping card");
    Play(cardFlipSound);
    if (GameObject* cover = CoverOf(*card)) cover->SetActive(openStatus);
    tweens().ScaleX(card->transform(), 0.0f, flip).From(1.0f).SetUnscaled();
    co_await WaitForSecondsRealtime{flip};
    // The card may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (!card) co_return;
    if (GameObject* cover = CoverOf(*card)) cover->SetActive(!openStatus);
    tweens().ScaleX(card->transform(), 1.0f, flip).From(0.0f).SetUnscaled();
}

// Turns the picked card first and the others together after a pause. The turns run as coroutines
// of their own, so this one ends before the last cards have finished.
Coroutine CardAnimationUI::FlipAllCardAfterChoose(int cardIndex) {
    if (!handler_) co_return;
    StartCoroutine(CardFlipBase(cardIndex, true));
    co_await WaitForSecondsRealtime{kRevealWaitFactor * handler_->cardFlipSpeed};
    for (int i = 0; i < static_cast<int>(handler_->cardsButton.size()); ++i) {
        if (i != cardIndex) StartCoroutine(CardFlipBase(i, true));
    }
}

void CardAnimationUI::SetCardPanelInteractable(bool interactable) {
    if (!handler_ || !handler_->cardPanel) return;
    if (PanelGroup* group = handler_->cardPanel->GetComponent<PanelGroup>())
        group->interactable = interactable;
}

void CardAnimationUI::Play(const Clip& clip) {
    // Without an AudioManager the animation simply runs silent.
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(clip);
}
