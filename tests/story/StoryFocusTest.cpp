/*
 * Plays a card event with the keyboard and a gamepad, checking which control holds the focus at
 * each step. KeyedStage adds key and pad presses and focus queries to StoryStage. The test moves
 * from the tap button to the cards, steps one card to the right and picks it, then reads the gold
 * to learn which card was taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "player/PlayerSquare.h"
#include "story/StoryStage.h"

namespace {

using Stage = TileEventUIHandler::Stage;

struct KeyedStage {
    StoryStage stage;
    Input& input() { return stage.t.app().input(); }
    // Gives a name in every case, "(none)" when nothing has the focus, so a failed comparison
    // prints something readable.
    std::string Focused() {
        const Selectable* focused = stage.t.scene().ui().focus().Focused();
        return focused ? focused->gameObject().name : std::string("(none)");
    }
    // One frame with the key down and one with it up, so that pressing the same key again counts
    // as a new press.
    void Key(KeyCode key) {
        input().PressKey(key);
        stage.t.Step();
        input().ReleaseKey(key);
        stage.t.Step();
    }
    // The centre of the control's laid-out rectangle on screen. The name must exist in the scene,
    // since the result of Find is used unchecked.
    float X(const std::string& name) {
        return stage.t.scene().Find(name)->GetComponent<RectTransform>()->LaidOutScreenRect().Center().x;
    }
    void Pad(PadButton button) {
        input().PressPadButton(button);
        stage.t.Step();
        input().ReleasePadButton(button);
        stage.t.Step();
    }
};

// A story event played through to its pick without a pointer.
TEST(StoryFocus, TheTapToContinueAndThenTheCardsTakeTheFocusAndTheKeysPickOne) {
    KeyedStage keyed;
    std::vector<ChoiceUnit> cards;
    for (int i = 0; i < 4; ++i)
        cards.push_back(StoryStage::Unit(
            "", {StoryStage::Effect(StoryEffect::Operation::ADD_GOLD, 10 * (i + 1))}, "Gold. ", "coin"));
    keyed.stage.pooler().eventPool = {StoryStage::CardEvent("Four cards.", cards)};
    keyed.stage.presenter().StartEventUI(0);
    ASSERT_TRUE(keyed.stage.StepUntil(Stage::WaitingForTap, 5.0));
    keyed.stage.StepSeconds(1.0);  // the button fades in before it takes presses
    EXPECT_EQ(keyed.Focused(), "ButtonTapToContinue");
    keyed.Key(KeyCode::Return);
    ASSERT_TRUE(keyed.stage.StepUntil(Stage::WaitingForPick, 5.0));
    keyed.stage.StepSeconds(0.5);
    // The shuffle dealt the cards to random slots: the focus starts on whichever lies leftmost.
    const std::string first = keyed.Focused();
    // Searching backwards from position 0 can match only at the start, so this asserts that the
    // name begins with "Card".
    ASSERT_EQ(first.rfind("Card", 0), 0u) << first;
    const float firstX = keyed.X(first);
    for (const char* card : {"Card0", "Card1", "Card2", "Card3"}) EXPECT_GE(keyed.X(card), firstX) << card;
    keyed.Pad(PadButton::Right);
    const std::string picked = keyed.Focused();
    EXPECT_GT(keyed.X(picked), firstX) << "the next card to the right";
    keyed.Pad(PadButton::South);
    // The last character of the name is the card's index: "Card2" gives 2, and 10 * (2 + 1) = 30,
    // the gold that card pays.
    EXPECT_EQ(keyed.stage.player().gold, 10 * (picked.back() - '0' + 1))
        << "the pad's south button picked the focused card";
}

}  // namespace
