#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "story/ChoiceUnit.h"

class Button;
class CardAnimationUI;
class GameObject;
class PanelGroup;
class StoryEventPooler;
class Text;

// Presents one story event on the game screen: the narration in the text box, the freeze, the
// shuffled cards or the choices, the effects of the pick, the outcome line, and the game running
// again. Everything waits and fades on real time, since the game stands frozen meanwhile. The
// card moves and flips are CardAnimationUI's, on this same object.
class TileEventUIHandler : public Component {
public:
    // Where the event on screen is, for the run report and the built-in player.
    enum class Stage { Idle, Narration, WaitingForTap, Shuffling, WaitingForPick, Outcome };

    Ref<PanelGroup> universalTextBox;
    Ref<Text> uTextBox;
    // Holds the cards; its own panel group gates the picking during the shuffle.
    Ref<GameObject> cardPanel;
    // Card i shows the face of unit i; its last child is the card-back cover.
    std::vector<Ref<Button>> cardsButton;
    // The slots the cards are dealt to, children of one layout container.
    std::vector<Ref<GameObject>> cardPos;
    Ref<GameObject> choicePanel;
    std::vector<Ref<Button>> choicesButton;
    std::vector<Ref<Text>> choicesText;
    Ref<StoryEventPooler> myStoryEventPooler;
    int32_t currentStoryEventIndex = 0;
    // Holds the card panel and the choice panel.
    Ref<PanelGroup> parentTileEventUI;
    float delayBeforeEventStart = 0.3f;
    // Each fade's duration.
    float fadeSpeed = 1.0f;
    float delayBetweenAnimTime = 2.0f;
    // Each half of a card flip, each card move, and the unit of several waits.
    float cardFlipSpeed = 0.2f;
    Ref<PanelGroup> tapToContinueButton;

    void Awake() override;
    void Start() override;

    // Empties the effect summary and starts the event at this catalogue index.
    void StartEventUI(int32_t storyIndex);
    Coroutine StartEvent(int32_t storyIndex);
    void SetupCardOrChoiceDetail(int32_t storyIndex);
    void ApplyCardDetail(const std::vector<ChoiceUnit>& newCards);
    void ApplyChoiceDetail(const std::vector<ChoiceUnit>& newChoices);
    // The tap that leaves a card event's narration for the shuffle.
    void CONTINUE_CARD();
    // The pick of card or choice cardIndex; an index the event has no unit for is ignored.
    void CLICKONCHOICE(int cardIndex);
    Coroutine EndEvent();

    // The picked unit's narration with the summary in brackets, its last comma dropped; the
    // narration alone when the pick changed nothing.
    static std::string OutcomeText(const std::string& narration, const std::string& summary);

    Stage stage() const { return stage_; }
    static std::string_view StageName(Stage stage);
    // Every catalogue index started in this scene, in order.
    const std::vector<int32_t>& eventsStarted() const { return eventsStarted_; }
    // The last outcome line shown, empty before the first.
    const std::string& lastOutcome() const { return lastOutcome_; }
    bool IsCardEvent() const;

private:
    friend class CardAnimationUI;

    // Switches an object off once its group has faded out.
    void FadeOutAndSwitchOff(PanelGroup& group);
    void FadeIn(PanelGroup& group, float duration);

    Ref<CardAnimationUI> cardAnimation_;
    Stage stage_ = Stage::Idle;
    std::vector<int32_t> eventsStarted_;
    std::string lastOutcome_;
};
