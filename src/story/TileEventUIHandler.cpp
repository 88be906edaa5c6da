/*
 * Runs a story event as a chain of coroutines and button calls that share the current index and
 * the stage. StartEvent shows the narration, freezes the game and sets up cards or choices. A card
 * event then waits for CONTINUE_CARD, which brings up the cards and starts the shuffle, while a
 * choice event can be picked from at once. CLICKONCHOICE applies the effects and starts EndEvent,
 * which shows the outcome and sets the time scale back to 1.
 */
#include "story/TileEventUIHandler.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Diagnostics.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Text.h"
#include "story/CardAnimationUI.h"
#include "story/CardFace.h"
#include "story/StoryEventPooler.h"

void TileEventUIHandler::Awake() {
    myStoryEventPooler = scene().FindObjectOfType<StoryEventPooler>();
    cardAnimation_ = gameObject().GetComponent<CardAnimationUI>();
}

void TileEventUIHandler::Start() {
    // Too few slots are only reported; the setup below still runs.
    if (cardPos.size() < cardsButton.size()) {
        diagnostics().Report("the story panel has " + std::to_string(cardPos.size()) + " card slots for " +
                                 std::to_string(cardsButton.size()) + " cards; every card needs a slot",
                             gameObject().name);
    }
    if (parentTileEventUI) parentTileEventUI->gameObject().SetActive(false);
    if (universalTextBox) universalTextBox->gameObject().SetActive(false);
}

void TileEventUIHandler::StartEventUI(int32_t storyIndex) {
    // The index is checked before the summary is emptied, so an index without an event leaves the
    // last summary as it was.
    if (!myStoryEventPooler || !myStoryEventPooler->EventAt(storyIndex)) return;
    myStoryEventPooler->choiceTechnicalMessage.clear();
    StartCoroutine(StartEvent(storyIndex));
}

// With the default delays the game freezes 0.3 s after the narration begins to fade in, and the
// cards or choices are set up 2 s later.
Coroutine TileEventUIHandler::StartEvent(int32_t storyIndex) {
    const StoryEvent* event = myStoryEventPooler ? myStoryEventPooler->EventAt(storyIndex) : nullptr;
    if (!event || !universalTextBox || !uTextBox) co_return;
    currentStoryEventIndex = storyIndex;
    eventsStarted_.push_back(storyIndex);
    stage_ = Stage::Narration;
    universalTextBox->alpha = 0.0f;
    // An event may have no dialogue, and front() on an empty vector is undefined, so the box then
    // starts with empty text.
    uTextBox->text = event->dialogues.empty() ? std::string() : event->dialogues.front();
    universalTextBox->gameObject().SetActive(true);
    FadeIn(*universalTextBox, fadeSpeed);
    co_await WaitForSecondsRealtime{delayBeforeEventStart};
    // From here until EndEvent the scale is 0. A wait on game time would never finish, which is
    // why the waits count real seconds and the fades are unscaled.
    time().SetTimeScale(0.0f);
    co_await WaitForSecondsRealtime{delayBetweenAnimTime};
    SetupCardOrChoiceDetail(storyIndex);
}

void TileEventUIHandler::SetupCardOrChoiceDetail(int32_t storyIndex) {
    const StoryEvent* event = myStoryEventPooler ? myStoryEventPooler->EventAt(storyIndex) : nullptr;
    if (!event || !cardPanel || !choicePanel || !parentTileEventUI) return;
    // A card event gets its faces and the tap button here, but the parent group is not switched on
    // until CONTINUE_CARD.
    if (event->isCard) {
        ApplyCardDetail(event->availableChoices);
        cardPanel->SetActive(true);
        choicePanel->SetActive(false);
        if (tapToContinueButton) {
            tapToContinueButton->blocksRaycasts = true;
            tapToContinueButton->interactable = true;
            tapToContinueButton->gameObject().SetActive(true);
            FadeIn(*tapToContinueButton, fadeSpeed);
        }
        stage_ = Stage::WaitingForTap;
        return;
    }
    ApplyChoiceDetail(event->availableChoices);
    cardPanel->SetActive(false);
    choicePanel->SetActive(true);
    parentTileEventUI->gameObject().SetActive(true);
    parentTileEventUI->interactable = true;
    // The alpha starts from 0 because FadeIn only sets the end value.
    parentTileEventUI->alpha = 0.0f;
    FadeIn(*parentTileEventUI, fadeSpeed);
    stage_ = Stage::WaitingForPick;
}

void TileEventUIHandler::ApplyCardDetail(const std::vector<ChoiceUnit>& newCards) {
    // The shorter list sets the limit: two units for three cards leave the third card's face
    // untouched.
    for (size_t i = 0; i < newCards.size() && i < cardsButton.size(); ++i) {
        Button* card = cardsButton[i].Get();
        CardFace* face = card ? card->gameObject().GetComponentInChildren<CardFace>(true) : nullptr;
        if (face) face->Show(newCards[i].choiceImage);
    }
}

void TileEventUIHandler::ApplyChoiceDetail(const std::vector<ChoiceUnit>& newChoices) {
    for (size_t i = 0; i < choicesText.size() && i < newChoices.size(); ++i) {
        if (Text* label = choicesText[i].Get()) label->text = newChoices[i].choiceTitle;
    }
}

void TileEventUIHandler::CONTINUE_CARD() {
    if (tapToContinueButton) {
        // Input is cut before the fade starts, so a second tap during the fade doesn't reach the
        // button.
        tapToContinueButton->blocksRaycasts = false;
        tapToContinueButton->interactable = false;
        FadeOutAndSwitchOff(*tapToContinueButton);
    }
    stage_ = Stage::Shuffling;
    if (cardAnimation_) StartCoroutine(cardAnimation_->CardShuffleAnimation());
    // The text box is faded but not switched off, because EndEvent fades the same object in again
    // for the outcome and doesn't activate it.
    if (universalTextBox) tweens().FadeGroup(*universalTextBox, 0.0f, fadeSpeed).SetUnscaled();
    if (!parentTileEventUI) return;
    parentTileEventUI->gameObject().SetActive(true);
    parentTileEventUI->interactable = true;
    parentTileEventUI->alpha = 0.0f;
    FadeIn(*parentTileEventUI, fadeSpeed);
}

void TileEventUIHandler::CLICKONCHOICE(int cardIndex) {
    const StoryEvent* event =
        myStoryEventPooler ? myStoryEventPooler->EventAt(currentStoryEventIndex) : nullptr;
    // The test for a negative index must come before the cast, which would turn -1 into a huge
    // unsigned number. With three units, 0 to 2 pass.
    if (!event || cardIndex < 0 || static_cast<size_t>(cardIndex) >= event->availableChoices.size()) return;
    const ChoiceUnit& unit = event->availableChoices[static_cast<size_t>(cardIndex)];
    // The effects run before EndEvent starts, since EndEvent reads the summary from the pooler and
    // adds it to the message set below.
    for (const StoryEffect& effect : unit.choiceEffect) myStoryEventPooler->RunEffect(effect);
    if (uTextBox) uTextBox->text = unit.choiceEffectMessage;
    stage_ = Stage::Outcome;
    if (cardAnimation_) StartCoroutine(cardAnimation_->FlipAllCardAfterChoose(cardIndex));
    StartCoroutine(EndEvent());
}

Coroutine TileEventUIHandler::EndEvent() {
    if (!parentTileEventUI || !universalTextBox || !uTextBox) co_return;
    // Closes the panel to further picks before the first wait.
    parentTileEventUI->interactable = false;
    const bool card = IsCardEvent();
    if (card) {
        // Leaves time for the cards to flip and be seen: by default 3 x 0.2 s plus 2 s, so the
        // panel starts to fade after 2.6 s.
        co_await WaitForSecondsRealtime{3.0f * cardFlipSpeed};
        co_await WaitForSecondsRealtime{delayBetweenAnimTime};
    }
    FadeOutAndSwitchOff(*parentTileEventUI);
    const std::string summary =
        myStoryEventPooler ? myStoryEventPooler->choiceTechnicalMessage : std::string();
    // The text box already holds the picked unit's message, and the summary is appended to that.
    uTextBox->text = OutcomeText(uTextBox->text, summary);
    lastOutcome_ = uTextBox->text;
    universalTextBox->alpha = 0.0f;
    // With the defaults this fade is given 2 + 1 + 0.6 = 3.6 s.
    FadeIn(*universalTextBox, delayBetweenAnimTime + fadeSpeed + 3.0f * cardFlipSpeed);
    // A card event keeps the game frozen for another 1.5 x 2 = 3 s by default. A choice event lets
    // it run at once, with the outcome still up for 2 s.
    if (card) {
        co_await WaitForSecondsRealtime{1.5f * delayBetweenAnimTime};
        time().SetTimeScale(1.0f);
    } else {
        time().SetTimeScale(1.0f);
        co_await WaitForSecondsRealtime{delayBetweenAnimTime};
    }
    stage_ = Stage::Idle;
    FadeOutAndSwitchOff(*universalTextBox);
}

// "You rest." with the summary "+2 HP," becomes "You rest.(+2 HP)". The empty case must return
// first, because size() - 1 would wrap around on an empty string.
std::string TileEventUIHandler::OutcomeText(const std::string& narration, const std::string& summary) {
    if (summary.empty()) return narration;
    return narration + "(" + summary.substr(0, summary.size() - 1) + ")";
}

std::string_view TileEventUIHandler::StageName(Stage stage) {
    switch (stage) {
        case Stage::Idle:
            return "idle";
        case Stage::Narration:
            return "narration";
        case Stage::WaitingForTap:
            return "waiting for tap";
        case Stage::Shuffling:
            return "shuffling";
        case Stage::WaitingForPick:
            return "waiting for pick";
        case Stage::Outcome:
            return "outcome";
    }
    return "idle";
}

bool TileEventUIHandler::IsCardEvent() const {
    const StoryEvent* event =
        myStoryEventPooler ? myStoryEventPooler->EventAt(currentStoryEventIndex) : nullptr;
    return event && event->isCard;
}

void TileEventUIHandler::FadeOutAndSwitchOff(PanelGroup& group) {
    // The callback runs when the fade ends, by which time the object may be gone, so it holds a
    // Ref and checks it instead of keeping the group's reference.
    Ref<GameObject> object = group.gameObject();
    tweens().FadeGroup(group, 0.0f, fadeSpeed).SetUnscaled().OnComplete([object] {
        if (GameObject* shown = object.Get()) shown->SetActive(false);
    });
}

// Fades from whatever alpha the group has now; callers set it to 0 and switch the object on
// themselves.
void TileEventUIHandler::FadeIn(PanelGroup& group, float duration) {
    tweens().FadeGroup(group, 1.0f, duration).SetUnscaled();
}
