/*
 * Assembles the story event's screen and hands the working parts to a TileEventUIHandler, which
 * runs them afterwards through the fields and lists filled here. Build creates the handler first,
 * then the pick panel, the text box and the tap button, with each helper storing its own parts.
 * Cards and choices are listed in the order of the index their buttons report, so the order of
 * insertion matters. The three parts end up transparent and switched off, so showing one takes
 * both an active object and a raised alpha.
 */
#include "scenes/ui/StoryPanelBuilder.h"

#include <string>

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LandscapeScaler.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SoundBank.h"
#include "scenes/ui/CardFaceArt.h"
#include "scenes/ui/UiKit.h"
#include "story/CardAnimationUI.h"
#include "story/TileEventUIHandler.h"

namespace {

constexpr Color kPaper = Color::FromBytes(246, 236, 212);
constexpr Color kPaperEdge = Color::FromBytes(214, 196, 160);
constexpr float kCardSpacing = 30.0f;
constexpr float kPanelsY = -200.0f;
// The narration ends above the character's head, and the choices begin below its feet.
constexpr float kTextBoxBottom = 110.0f;
constexpr float kChoicesTop = -230.0f;

PanelGroup& AddGroup(GameObject& object, float alpha) {
    PanelGroup& group = object.AddComponent<PanelGroup>();
    group.alpha = alpha;
    return group;
}

// Opaque, so no part of the world or the HUD shows through the words; it stands between the HUD
// and the character, growing upwards on a landscape window.
void BuildTextBox(Scene& scene, Transform& canvas, TileEventUIHandler& handler) {
    RectTransform& box =
        UiKit::Place(scene, "StoryTextBox", canvas, {0.5f, 0.5f}, {0.0f, kTextBoxBottom}, {980.0f, 420.0f});
    // With the pivot on its bottom edge the box keeps its bottom at 110 and spans up to 530, so
    // its height can change without reaching the character.
    box.pivot = {0.5f, 0.0f};
    box.gameObject().AddComponent<LandscapeScaler>();
    UiKit::AddImage(box.gameObject(), UiKit::kInk, Image::kRounded).raycastTarget = false;
    handler.universalTextBox = &AddGroup(box.gameObject(), 0.0f);
    RectTransform& label =
        UiKit::Place(scene, "TextStory", box.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 370.0f});
    Text& text = UiKit::AddText(label.gameObject(), "", 46.0f);
    text.bold = false;
    handler.uTextBox = &text;
}

// Layers a card from the bottom up: paper, edge, faces, back. The paper takes the press while the
// edge lets it through. The Button is added directly, so a card has no ButtonOutlineFX, which
// UiKit::MakeButton would add.
Button& BuildCard(Scene& scene, Transform& panel, int index, float x) {
    const std::string name = StoryPanelBuilder::CardName(index);
    RectTransform& rect = UiKit::Place(scene, name, panel, {0.5f, 0.5f}, {x, 0.0f},
                                       {CardFaceArt::kCardWidth, CardFaceArt::kCardHeight});
    UiKit::AddImage(rect.gameObject(), kPaper, Image::kRounded);
    // The edge is 24 smaller than the card both ways, which leaves a paper margin of 12 on each
    // side.
    RectTransform& edge = UiKit::Place(scene, name + "Edge", rect.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                       {CardFaceArt::kCardWidth - 24.0f, CardFaceArt::kCardHeight - 24.0f});
    Image& line = UiKit::AddImage(edge.gameObject(), kPaperEdge.WithAlpha(0.5f), Image::kRounded);
    line.raycastTarget = false;
    CardFaceArt::AddFaces(scene, rect.transform());
    // The back must be added last: CardAnimationUI::CoverOf takes a card's last child for its
    // cover, and would switch whatever came after it instead.
    CardFaceArt::AddBack(scene, rect.transform());
    return rect.gameObject().AddComponent<Button>();
}

void BuildCardPanel(Scene& scene, Transform& parent, TileEventUIHandler& handler) {
    // Four card widths and the three gaps between them, 90 in all, so the row of slots fits the
    // panel exactly.
    const float width =
        StoryPanelBuilder::kCards * CardFaceArt::kCardWidth + (StoryPanelBuilder::kCards - 1) * kCardSpacing;
    RectTransform& panel = UiKit::Place(scene, "CardPanel", parent, {0.5f, 0.5f}, {0.0f, kPanelsY},
                                        {width, CardFaceArt::kCardHeight});
    // CardAnimationUI finds this group through cardPanel and locks the cards with it during a
    // shuffle; without it the lock would do nothing.
    AddGroup(panel.gameObject(), 1.0f);
    handler.cardPanel = &panel.gameObject();

    // The slots are placed by their order among siblings; the cards travel to them.
    RectTransform& slots = RectTransform::Create(scene, "CardSlots", &panel.transform());
    slots.StretchToParent();
    LayoutGroup& row = slots.gameObject().AddComponent<LayoutGroup>();
    row.direction = LayoutGroup::Direction::Horizontal;
    row.spacing = kCardSpacing;
    row.childAlignmentY = VerticalAlignment::Middle;
    for (int i = 0; i < StoryPanelBuilder::kCards; ++i) {
        RectTransform& slot =
            RectTransform::Create(scene, "CardSlot" + std::to_string(i), &slots.transform());
        slot.sizeDelta = {CardFaceArt::kCardWidth, CardFaceArt::kCardHeight};
        // This list keeps the order of creation even when the slots change places among their
        // siblings. Card i travels to cardPos[i], so both lists must stay the same length and
        // order.
        handler.cardPos.emplace_back(slot.gameObject());
    }
    for (int i = 0; i < StoryPanelBuilder::kCards; ++i) {
        // Centres the row on the panel: the factors run -1.5, -0.5, 0.5, 1.5. The 1.5 is half of
        // kCards - 1 and has to change along with kCards.
        const float x = (static_cast<float>(i) - 1.5f) * (CardFaceArt::kCardWidth + kCardSpacing);
        Button& card = BuildCard(scene, panel.transform(), i, x);
        // The index stays with the card wherever a shuffle takes it. The choice buttons call the
        // same method with their own indices, so the number alone does not tell a card from a
        // choice.
        card.Bind(handler, &TileEventUIHandler::CLICKONCHOICE, i);
        handler.cardsButton.emplace_back(card);
    }
}

// Below the character, growing downwards on a landscape window.
void BuildChoicePanel(Scene& scene, Transform& parent, TileEventUIHandler& handler) {
    RectTransform& panel =
        UiKit::Place(scene, "ChoicePanel", parent, {0.5f, 0.5f}, {0.0f, kChoicesTop}, {940.0f, 400.0f});
    // With the pivot on its top edge the panel hangs from -230 down to -630.
    panel.pivot = {0.5f, 1.0f};
    panel.gameObject().AddComponent<LandscapeScaler>();
    handler.choicePanel = &panel.gameObject();
    for (int i = 0; i < StoryPanelBuilder::kChoices; ++i) {
        const std::string name = StoryPanelBuilder::ChoiceButtonName(i);
        // The buttons sit at y 90 and -100 from the panel's centre; at 160 high that leaves a gap
        // of 30 between them. The first is gold with ink lettering to stand out.
        const UiKit::LabelledButton choice = UiKit::AddLabelledButton(
            scene, name, panel.transform(), {0.0f, 90.0f - 190.0f * static_cast<float>(i)}, {920.0f, 160.0f},
            "", i == 0 ? UiKit::kGold : UiKit::kButtonFace, i == 0 ? UiKit::kInk : Color::White(), 44.0f);
        choice.button.Bind(handler, &TileEventUIHandler::CLICKONCHOICE, i);
        handler.choicesButton.emplace_back(choice.button);
        // Kept in step with choicesButton, so one index reaches a button and its label.
        handler.choicesText.emplace_back(choice.label);
    }
}

void BuildPickPanel(Scene& scene, Transform& canvas, TileEventUIHandler& handler) {
    RectTransform& panel = RectTransform::Create(scene, "StoryPanel", &canvas);
    panel.StretchToParent();
    handler.parentTileEventUI = &AddGroup(panel.gameObject(), 0.0f);
    panel.gameObject().AddComponent<FocusGroup>();
    // Under the cards, a shade that also keeps a press from reaching the game.
    RectTransform& shade = RectTransform::Create(scene, "StoryShade", &panel.transform());
    // Made before the cards and choices, so it lies beneath them and leaves their presses alone.
    shade.StretchToParent();
    UiKit::AddImage(shade.gameObject(), UiKit::kInk.WithAlpha(0.35f));
    BuildCardPanel(scene, panel.transform(), handler);
    BuildChoicePanel(scene, panel.transform(), handler);
}

// The button hangs on the canvas, not in the pick panel, so it can show while that panel is
// switched off.
void BuildTapToContinue(Scene& scene, Transform& canvas, TileEventUIHandler& handler) {
    Button& button = UiKit::AddButton(scene, StoryPanelBuilder::kTapToContinueButton, canvas, {0.0f, -640.0f},
                                      {640.0f, 140.0f}, "Tap to continue", UiKit::kGold, UiKit::kInk, 52.0f);
    button.Bind(handler, &TileEventUIHandler::CONTINUE_CARD);
    handler.tapToContinueButton = &AddGroup(button.gameObject(), 0.0f);
    button.gameObject().AddComponent<FocusGroup>();
    // Switched off here, since Build does so only for the pick panel and the text box.
    button.gameObject().SetActive(false);
}

}  // namespace

// The sounds pointer must not be null, as it is read at once. The handler and its CardAnimationUI
// have to share one object, because CardAnimationUI::Awake looks the handler up there.
TileEventUIHandler& StoryPanelBuilder::Build(Scene& scene, Transform& canvas,
                                             const std::shared_ptr<const SoundBank>& sounds) {
    GameObject& root = scene.CreateObject("StoryPresenter");
    TileEventUIHandler& handler = root.AddComponent<TileEventUIHandler>();
    CardAnimationUI& animation = root.AddComponent<CardAnimationUI>();
    animation.cardFlipSound = sounds->CardFlip();
    animation.cardShuffleSound = sounds->CardShuffle();
    BuildPickPanel(scene, canvas, handler);
    BuildTextBox(scene, canvas, handler);
    BuildTapToContinue(scene, canvas, handler);
    // Done last, once the helpers have set both group pointers.
    handler.parentTileEventUI->gameObject().SetActive(false);
    handler.universalTextBox->gameObject().SetActive(false);
    return handler;
}
