/*
 * Runs the real game with SDL's virtual gamepads and checks that a stick push hops the player,
 * that buttons pause and resume, and that pads can come and go during play. A test sets a button
 * or axis on the pad, then calls Frame, which turns that state into SDL events, feeds them to the
 * desktop input and steps the game once. Nothing set on a pad reaches the game until the next
 * Frame. The fixture starts SDL before the test body and quits it after the body's pads and game
 * are destroyed.
 */
#include "desktop/SdlGamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "core/Random.h"
#include "desktop/SdlInput.h"
#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "support/TestApp.h"

namespace {

// A pad made by SDL itself, plugged in and out as a real one would be, whose events reach the
// real game through the desktop's input.
struct VirtualPad {
    int deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    // Depends on deviceIndex being declared first, since members initialise in declaration order.
    // A failed attach gives a negative index and leaves this null, which the tests assert on
    // before using the pad.
    SDL_Joystick* joystick = deviceIndex >= 0 ? SDL_JoystickOpen(deviceIndex) : nullptr;
    ~VirtualPad() { Unplug(); }
    // Clearing the pointer makes a second call harmless, so a test may unplug early and the
    // destructor then does nothing.
    void Unplug() {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(deviceIndex);
        joystick = nullptr;
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }
};

struct PadGame {
    TestApp t;
    SdlInput sdl;
    PadGame() {
        // A fixed seed makes each run play out alike; the destructor reseeds so that later tests
        // don't inherit the sequence.
        Random::Seed(5);
        t.app().skipIntro = true;
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
        t.app().LoadScene(GameScene::kName);
        t.Step(3);
    }
    ~PadGame() { Random::Reseed(); }
    // SDL's events of the moment, then one frame.
    void Frame() {
        // Virtual values become events only on an update, so it comes before the poll loop, and
        // the step comes last so that the game sees them in this same frame.
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) sdl.Handle(event, t.app().input(), {540, 960, 1.0f});
        t.Step();
    }
    float PlayerZ() { return t.scene().FindObjectOfType<PlayerSquare>()->transform().Position().z; }
};

class SdlGamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lets pad events through without a focused window.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(SdlGamepadsTest, APadsStickAndButtonsHopPauseAndPressTheFocusedButton) {
    PadGame game;
    VirtualPad pad;
    ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
    ASSERT_TRUE(game.sdl.StartGamepads()) << SDL_GetError();
    game.Frame();
    const float startZ = game.PlayerZ();

    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32000);  // pushed up
    game.Frame();
    // The stick stays up for this whole second, so a repeating hop would carry the player past
    // startZ + 1.
    game.t.StepSeconds(1.0);
    game.Frame();
    EXPECT_FLOAT_EQ(game.PlayerZ(), startZ + 1.0f) << "one hop for a stick held up";
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    game.Frame();

    // Press and release get a frame each; set back to back, the update would see only the released
    // state.
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    game.Frame();
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    game.Frame();
    EXPECT_EQ(game.t.app().time().TimeScale(), 0.0f) << "Start pauses";
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    game.Frame();
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    game.Frame();
    EXPECT_EQ(game.t.app().time().TimeScale(), 1.0f) << "A pressed the focused Resume";
}

TEST_F(SdlGamepadsTest, APadPluggedInLaterIsOpenedAndOneUnpluggedIsClosedLettingGo) {
    PadGame game;
    ASSERT_TRUE(game.sdl.StartGamepads()) << SDL_GetError();
    game.Frame();
    {
        VirtualPad pad;
        ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
        game.Frame();
        pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        game.Frame();
        EXPECT_TRUE(game.t.app().input().GetPadButton(PadButton::Left)) << "the pad plugged in later is read";
        // The left button is still down here and the test doesn't release it, so the false below
        // has to come from the unplugging.
        pad.Unplug();
        game.Frame();
        EXPECT_FALSE(game.t.app().input().GetPadButton(PadButton::Left)) << "unplugged, it holds nothing";
    }
    VirtualPad again;
    game.Frame();
    again.Button(SDL_CONTROLLER_BUTTON_B, true);
    game.Frame();
    EXPECT_TRUE(game.t.app().input().GetPadButton(PadButton::East)) << "plugged in again";
}

}  // namespace
