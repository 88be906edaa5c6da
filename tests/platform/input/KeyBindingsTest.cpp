/*
 * Covers which keys an action may be given and which inputs then trigger it. Single rebinds run as
 * a table of cases, each on fresh default bindings; whole sets of keys go through SetAll, which
 * takes or refuses them as one. The last test goes through Input, where a press counts as down
 * only until EndFrame.
 */
#include "platform/input/KeyBindings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"

namespace {

struct RebindCase {
    const char* name;
    InputAction action;
    KeyCode key;
    KeyBindings::Outcome outcome;
    // The action that holds the key when refused as taken.
    InputAction holder;
};

class Rebinding : public ::testing::TestWithParam<RebindCase> {};

TEST_P(Rebinding, TakesAFreeKeyAndRefusesOneInUse) {
    const RebindCase& c = GetParam();
    KeyBindings bindings;
    const KeyCode before = bindings.KeyOf(c.action);
    const KeyBindings::Result result = bindings.Rebind(c.action, c.key);
    EXPECT_EQ(result.outcome, c.outcome);
    if (c.outcome == KeyBindings::Outcome::Taken) {
        EXPECT_EQ(result.holder, c.holder);
    }
    // Both kinds of refusal, Taken and MenuKey, must leave the action on the key it had.
    EXPECT_EQ(bindings.KeyOf(c.action), c.outcome == KeyBindings::Outcome::Bound ? c.key : before);
}

using O = KeyBindings::Outcome;
using A = InputAction;
// An action's own key counts as bound, not as taken. The arrows belong to their hops besides the
// bound keys, so LeftArrow is refused for HopUp although HopLeft's own key is another.
INSTANTIATE_TEST_SUITE_P(
    Keys, Rebinding,
    ::testing::Values(RebindCase{"FreeKey", A::HopUp, KeyCode::I, O::Bound, A::HopUp},
                      RebindCase{"ItsOwnKey", A::Eat, KeyCode::E, O::Bound, A::Eat},
                      RebindCase{"AnotherActionsKey", A::Eat, KeyCode::W, O::Taken, A::HopUp},
                      RebindCase{"TheDefaultPauseKey", A::HopLeft, KeyCode::Escape, O::Taken, A::Pause},
                      RebindCase{"AnotherHopsArrow", A::HopUp, KeyCode::LeftArrow, O::Taken, A::HopLeft},
                      RebindCase{"Tab", A::Pause, KeyCode::Tab, O::MenuKey, A::Pause},
                      RebindCase{"Enter", A::Eat, KeyCode::Return, O::MenuKey, A::Eat}),
    [](const ::testing::TestParamInfo<RebindCase>& info) { return std::string(info.param.name); });

TEST(KeyBindings, SetAllTakesASwapWholeAndRefusesAClash) {
    KeyBindings bindings;
    // Keys stand in the order of InputAction. One rebind at a time could not make this swap, since
    // W is refused while HopUp still holds it.
    KeyBindings::Keys swapped = {KeyCode::S, KeyCode::W, KeyCode::A, KeyCode::D, KeyCode::E, KeyCode::Escape};
    ASSERT_TRUE(bindings.SetAll(swapped));
    EXPECT_EQ(bindings.KeyOf(InputAction::HopUp), KeyCode::S);
    EXPECT_EQ(bindings.KeyOf(InputAction::HopDown), KeyCode::W);

    KeyBindings::Keys clash = swapped;
    clash[static_cast<size_t>(InputAction::Eat)] = KeyCode::S;
    EXPECT_FALSE(bindings.SetAll(clash));
    EXPECT_EQ(bindings.KeyOf(InputAction::Eat), KeyCode::E) << "nothing changed";
}

TEST(KeyBindings, AnActionAnswersToItsKeyItsArrowAndItsPadButtonOnly) {
    Input input;
    ASSERT_EQ(input.Bindings().Rebind(InputAction::HopUp, KeyCode::I).outcome, KeyBindings::Outcome::Bound);
    for (KeyCode key : {KeyCode::I, KeyCode::UpArrow}) {
        input.PressKey(key);
        EXPECT_TRUE(input.GetActionDown(InputAction::HopUp)) << KeyCodeName(key);
        input.ReleaseKey(key);
        // Ends the frame so that the arrow is tested on its own press, not on what is left of the
        // first key's.
        input.EndFrame();
    }
    input.PressKey(KeyCode::W);
    EXPECT_FALSE(input.GetActionDown(InputAction::HopUp)) << "the old key is free";
    input.EndFrame();
    input.PressPadButton(PadButton::Start);
    EXPECT_TRUE(input.GetActionDown(InputAction::Pause));
    input.EndFrame();
    EXPECT_FALSE(input.GetActionDown(InputAction::Pause)) << "down for one frame";
}

}  // namespace
