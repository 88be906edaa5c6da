/*
 * Drives the menus and the game by keys and pad buttons and checks which control has the focus.
 * Desk wraps an app with helpers that press a key or pad button, walk to a panel and read the
 * focused control's name; the longer helpers build on the shorter, as Controls goes through
 * Settings and Menu. One parameterised test checks the Tab order of each listed panel, and the
 * rest cover arrows, pad, key rebinding with its storage, and a first control that becomes usable
 * late.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "frontend/ControlsMenu.h"
#include "frontend/KeyBindingStore.h"
#include "frontend/StoreKeys.h"
#include "frontend/Tutorial.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ui/UiKit.h"
#include "support/TestApp.h"
#include "survival/LevelUp.h"

namespace {

// The real game on the desktop, driven by keys and a pad through the engine's input.
struct Desk {
    TestApp t;
    Desk() {
        Random::Seed(5);
        t.app().skipIntro = true;
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
    }
    ~Desk() { Random::Reseed(); }
    Input& input() { return t.app().input(); }
    // Two steps per key, one down and one up, so that pressing the same key twice in a row counts
    // as two presses. Each call therefore moves the app on by two frames.
    void Key(KeyCode key) {
        input().PressKey(key);
        t.Step();
        input().ReleaseKey(key);
        t.Step();
    }
    void Pad(PadButton button) {
        input().PressPadButton(button);
        t.Step();
        input().ReleasePadButton(button);
        t.Step();
    }
    // Gives a plain name when nothing has the focus, so tests can compare against "(none)" instead
    // of handling a null.
    std::string Focused() {
        const Selectable* focused = t.scene().ui().focus().Focused();
        return focused ? focused->gameObject().name : std::string("(none)");
    }
    // Tab round the panel until the focus comes back: the names in order, from the first focus.
    std::vector<std::string> TabOrder() {
        // The first name is read before any Tab. On the game over panel the list starts with
        // ButtonPlayAgain, the next Tab adds ButtonMainMenu, and the one after it returns to
        // ButtonPlayAgain and ends the loop.
        std::vector<std::string> order{Focused()};
        if (!t.scene().ui().focus().Shown()) Key(KeyCode::Tab);  // that Tab only shows the focus
        // The bound ends the loop if the focus never gets back to the first control; the list then
        // grows too long and fails the comparison instead of hanging.
        for (int i = 0; i < 20; ++i) {
            Key(KeyCode::Tab);
            if (Focused() == order.front()) break;
            order.push_back(Focused());
        }
        return order;
    }
    void Menu() {
        t.app().LoadScene(0);
        // The wait lets the menu fade in, since its buttons take no press before that.
        t.StepSeconds(2.2);
    }
    // Through the menu's Settings button, by keys only.
    void Settings() {
        Menu();
        // The first Tab only shows the focus on ButtonPlay, the second moves it to ButtonSettings,
        // and Return presses that.
        Key(KeyCode::Tab);
        Key(KeyCode::Tab);
        Key(KeyCode::Return);
        t.StepSeconds(1.2);
    }
    // Moves the focus with the key until it reaches the control, for at most a round of a panel.
    void MoveTo(const std::string& name, KeyCode key = KeyCode::Tab) {
        // Twelve presses cover the longest panel listed below, which has nine controls. The name
        // is checked before each press, so no key is sent if the focus is already there.
        for (int i = 0; i < 12 && Focused() != name; ++i) Key(key);
        ASSERT_EQ(Focused(), name);
    }
    void Controls() {
        Settings();
        Key(KeyCode::Tab);
        MoveTo("ButtonControls");
        Key(KeyCode::Return);
        t.StepSeconds(1.2);
    }
    // The player exists only in the game scene, so Game() has to come first; the same goes for
    // Find with types that live there.
    PlayerSquare& player() { return *t.scene().FindObjectOfType<PlayerSquare>(); }
    void Game() {
        t.app().LoadScene(GameScene::kName);
        t.Step(3);
    }
    template <typename T>
    T& Find() {
        return *t.scene().FindObjectOfType<T>();
    }
};

// A case is a panel's name, the steps that bring a fresh Desk to it, and its controls in Tab
// order. The name also becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct PanelCase {
    const char* name;
    std::function<void(Desk&)> open;
    std::vector<std::string> order;
};

// Prints a case as its panel's name, so a failure names the panel.
void PrintTo(const PanelCase& panel, std::ostream* out) {
    *out << panel.name;
}

class FocusOrder : public ::testing::TestWithParam<PanelCase> {};

// Each case gets its own Desk, so no panel, focus or stored setting carries over from the one
// before.
TEST_P(FocusOrder, StartsOnTheFirstFocusAndTabsRoundInReadingOrder) {
    Desk desk;
    GetParam().open(desk);
    EXPECT_EQ(desk.TabOrder(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, FocusOrder,
    ::testing::Values(PanelCase{"MainMenu",
                                [](Desk& d) { d.Menu(); },
                                {"ButtonPlay", "ButtonSettings", "ButtonQuit", "ButtonCharacters",
                                 "ButtonDaily"}},
                      PanelCase{"Settings",
                                [](Desk& d) { d.Settings(); },
                                {"SliderVolume", "DropdownQuality", "ButtonEagerInput", "ButtonOpeningOnce",
                                 "ButtonReducedMotion", "ButtonClearPalette", "ButtonTextSize",
                                 "ButtonControls", "ButtonBack"}},
                      PanelCase{"Controls",
                                [](Desk& d) { d.Controls(); },
                                {"ButtonKey0", "ButtonKey1", "ButtonKey2", "ButtonKey3", "ButtonKey4",
                                 "ButtonKey5", "ButtonResetKeys", "ButtonControlsBack"}},
                      PanelCase{"Pause",
                                [](Desk& d) {
                                    d.Game();
                                    d.Key(KeyCode::Escape);
                                },
                                {"ButtonResume", "ButtonPauseMainMenu"}},
                      PanelCase{"LevelUp",
                                [](Desk& d) {
                                    d.Game();
                                    d.Find<LevelUp>().ShowLevelUp();
                                    // The panel's buttons need this time to become pressable;
                                    // reading the order too early could miss some of them.
                                    d.t.StepSeconds(1.0);
                                },
                                {"ButtonVitality", "ButtonEndurance", "ButtonStrength"}},
                      PanelCase{"Tutorial",
                                [](Desk& d) {
                                    d.Game();
                                    d.Find<Tutorial>().ShowTutorial();
                                    d.t.Step(2);
                                },
                                {"ButtonCloseTutorial"}},
                      PanelCase{"GameOver",
                                [](Desk& d) {
                                    d.Game();
                                    // The damage is far beyond the player's health, so the run
                                    // surely ends; the long wait that follows carries it through
                                    // to the game over panel.
                                    d.player().TakeDamage(100000);
                                    d.t.StepSeconds(11.0);
                                },
                                {"ButtonPlayAgain", "ButtonMainMenu"}}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST(FocusNavigation, ArrowsMoveByPlaceAndEnterPressesTheFocusedButton) {
    Desk desk;
    desk.Settings();
    EXPECT_EQ(desk.Focused(), "SliderVolume");
    ASSERT_TRUE(desk.t.scene().ui().focus().Shown()) << "shown since the keys opened the panel";
    // The value is read before the key press because the test checks only the direction of the
    // change, not the size of the slider's step.
    const float volume = desk.t.scene().Find("SliderVolume")->GetComponent<Slider>()->Value();
    desk.Key(KeyCode::LeftArrow);
    EXPECT_LT(desk.t.scene().Find("SliderVolume")->GetComponent<Slider>()->Value(), volume)
        << "left turns the volume down";
    desk.Key(KeyCode::DownArrow);
    EXPECT_EQ(desk.Focused(), "DropdownQuality");
    // Starting from the current level keeps the test free of a fixed default, but it must not be
    // the highest one, or there would be no step up.
    const int quality = desk.t.app().QualityLevel();
    desk.Key(KeyCode::RightArrow);
    EXPECT_EQ(desk.t.app().QualityLevel(), quality + 1) << "left and right step the drop-down";
    desk.MoveTo("ButtonControls", KeyCode::DownArrow);
    desk.Key(KeyCode::DownArrow);
    EXPECT_EQ(desk.Focused(), "ButtonBack") << "below it";
    desk.Key(KeyCode::Return);
    desk.t.StepSeconds(1.2);
    EXPECT_EQ(desk.Focused(), "ButtonPlay") << "back on the menu, at its first focus";
}

TEST(FocusNavigation, WhilePlayingTheArrowsHopAndThePadHopsPausesAndResumes) {
    Desk desk;
    desk.Game();
    EXPECT_EQ(desk.Focused(), "(none)") << "no panel takes the keys";
    // Hops are measured from the start place: one row after the up arrow, two after the pad. The
    // second between them lets the first hop finish.
    const float startZ = desk.player().transform().Position().z;
    desk.Key(KeyCode::UpArrow);
    desk.t.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(desk.player().transform().Position().z, startZ + 1.0f) << "the arrow hops";
    desk.Pad(PadButton::Up);
    desk.t.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(desk.player().transform().Position().z, startZ + 2.0f) << "the d-pad hops";

    desk.Pad(PadButton::Start);
    // Steps go on while the time scale is 0, so the pause panel still takes the focus and the
    // press that resumes the game.
    EXPECT_EQ(desk.t.app().time().TimeScale(), 0.0f) << "Start pauses";
    EXPECT_EQ(desk.Focused(), "ButtonResume");
    desk.Pad(PadButton::South);
    EXPECT_EQ(desk.t.app().time().TimeScale(), 1.0f) << "the south button pressed Resume";
}

TEST(ControlsPanel, ARowTakesTheNextKeyStoresItAndTheGameUsesItAtOnce) {
    Desk desk;
    desk.Controls();
    EXPECT_EQ(desk.Focused(), "ButtonKey0");
    // Both texts belong to the menu scene, so these references must not be used after desk.Game()
    // loads another one.
    Text& message = *desk.t.scene().Find("TextControlsMessage")->GetComponent<Text>();
    Text& hopUpKey = *desk.t.scene().Find("ButtonKey0Key")->GetComponent<Text>();
    EXPECT_EQ(hopUpKey.text, "W");

    // Return sets the row waiting, and the next key goes to the row instead of to the panel. That
    // is why Space, sent next, is stored rather than pressing the button.
    desk.Key(KeyCode::Return);
    EXPECT_EQ(message.text, "Press a key for Hop up");
    desk.Key(KeyCode::Space);
    EXPECT_EQ(hopUpKey.text, "Space") << "Space is the key taken, not a press of the row";
    // The fallback of -1 is no key the test expects, so the check can pass only if the panel wrote
    // to the store.
    EXPECT_EQ(desk.t.app().store().GetInt(StoreKeys::kKeyHopUp, -1), static_cast<int>(KeyCode::Space));

    // Hop down asks for Space too: refused, naming the action that holds it.
    desk.Key(KeyCode::Tab);
    desk.Key(KeyCode::Return);
    desk.Key(KeyCode::Space);
    EXPECT_EQ(message.text, "Space is taken by Hop up");
    // A refused key leaves the row as it was, so it is pressed again to ask for another. The
    // arrows hop too, which is why the left one is refused as well.
    desk.Key(KeyCode::Return);
    desk.Key(KeyCode::LeftArrow);
    EXPECT_EQ(message.text, "Left arrow is taken by Hop left");
    EXPECT_EQ(desk.input().Bindings().KeyOf(InputAction::HopDown), KeyCode::S);

    desk.Game();
    const float startZ = desk.player().transform().Position().z;
    // The old key is tried before the new one, so the player must still stand at the start. The
    // hop by Space then lands exactly one row on.
    desk.Key(KeyCode::W);
    desk.t.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(desk.player().transform().Position().z, startZ) << "W is free now";
    desk.Key(KeyCode::Space);
    desk.t.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(desk.player().transform().Position().z, startZ + 1.0f) << "Space hops up";

    // A restart reads the stored keys back.
    Input restarted;
    KeyBindingStore::Load(desk.t.app().store(), restarted.Bindings());
    EXPECT_EQ(restarted.Bindings().KeyOf(InputAction::HopUp), KeyCode::Space);
}

TEST(ControlsPanel, ResetBringsBackTheDefaultsAndStoresThem) {
    Desk desk;
    // This changes the binding in memory and stores nothing. Eat is therefore on Q when the panel
    // opens, and finding E in the store afterwards shows that the reset wrote it.
    desk.input().Bindings().Rebind(InputAction::Eat, KeyCode::Q);
    desk.Controls();
    desk.Key(KeyCode::Tab);
    desk.MoveTo("ButtonResetKeys");
    desk.Key(KeyCode::Return);
    EXPECT_EQ(desk.input().Bindings().KeyOf(InputAction::Eat), KeyCode::E);
    EXPECT_EQ(desk.t.app().store().GetInt(StoreKeys::kKeyEat, -1), static_cast<int>(KeyCode::E));
    EXPECT_EQ(desk.t.scene().Find("ButtonKey4Key")->GetComponent<Text>()->text, "E");
}

TEST(KeyBindingStore, StoredSwapComesBackWholeAndABadNumberFallsBackToTheDefault) {
    TestApp t;
    KeyValueStore& store = t.app().store();
    // Each of the two stored keys is the other action's default. Checked one at a time against the
    // defaults, S for hop up would clash with hop down, so the pair has to be judged together.
    store.SetInt(StoreKeys::kKeyHopUp, static_cast<int>(KeyCode::S));
    store.SetInt(StoreKeys::kKeyHopDown, static_cast<int>(KeyCode::W));
    // No key has this number, so the entry is dropped for Eat alone, and the swap stored beside it
    // still loads.
    store.SetInt(StoreKeys::kKeyEat, 9999);
    KeyBindings bindings;
    KeyBindingStore::Load(store, bindings);
    EXPECT_EQ(bindings.KeyOf(InputAction::HopUp), KeyCode::S);
    EXPECT_EQ(bindings.KeyOf(InputAction::HopDown), KeyCode::W);
    EXPECT_EQ(bindings.KeyOf(InputAction::Eat), KeyCode::E);

    store.SetInt(StoreKeys::kKeyPause, static_cast<int>(KeyCode::S));  // clashes with hop up
    // The same bindings are loaded a second time. S is already hop up's stored key, so pause falls
    // back to Escape.
    KeyBindingStore::Load(store, bindings);
    EXPECT_EQ(bindings.KeyOf(InputAction::Pause), KeyCode::Escape);
}

}  // namespace

// A panel's buttons may come up one by one as it fades in: its first control takes the focus the
// moment it can be pressed, unless the player has moved the focus by then.
TEST(FocusNavigation, TheGroupsFirstControlTakesTheFocusWhenItComesUpLate) {
    // Works on a bare app with a hand-built panel of two buttons, so that the test decides in
    // which frame the first one becomes usable.
    TestApp t;
    Button* first = nullptr;
    t.Load([&](Scene& scene) {
        RectTransform& root = RectTransform::Create(scene, "Panel");
        // The address is kept for use after Load returns; the scene holds the button, so the
        // pointer is good as long as that scene stays loaded.
        first = &UiKit::AddButton(scene, "ButtonFirst", root.transform(), {0.0f, 200.0f}, {300.0f, 100.0f},
                                  "First", UiKit::kButtonFace, Color::White());
        UiKit::AddButton(scene, "ButtonEarly", root.transform(), {0.0f, -200.0f}, {300.0f, 100.0f}, "Early",
                         UiKit::kButtonFace, Color::White());
        root.gameObject().AddComponent<FocusGroup>().firstSelected = first;
    });
    const auto focused = [&t] {
        const Selectable* control = t.scene().ui().focus().Focused();
        return control ? control->gameObject().name : std::string("(none)");
    };
    const auto press = [&t](KeyCode key) {
        t.app().input().PressKey(key);
        t.Step();
        t.app().input().ReleaseKey(key);
        t.Step();
    };
    // With the first control out of use, the group hands the focus to the other one. That is a
    // stopgap, not the player's choice, so the first control may still claim it later.
    first->interactable = false;
    t.Step(2);
    EXPECT_EQ(focused(), "ButtonEarly");
    first->interactable = true;
    t.Step(2);
    EXPECT_EQ(focused(), "ButtonFirst") << "the first control came up before the player moved";

    first->interactable = false;
    t.Step(2);
    // The first Tab counts as no move. The second goes from ButtonEarly back to itself, yet it is
    // the player's move, and from then on the first control may not take the focus when it comes
    // up.
    press(KeyCode::Tab);  // shows the focus
    press(KeyCode::Tab);  // moves it, round the one control there is
    first->interactable = true;
    t.Step(2);
    EXPECT_EQ(focused(), "ButtonEarly") << "the player's move is kept";
}
