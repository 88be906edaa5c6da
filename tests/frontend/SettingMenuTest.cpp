/*
 * Drives the real main menu and its settings panel by mouse and keyboard, and checks what reaches
 * the mixer, the store, the quality level and the game scene. Stored values are read as the menu
 * starts, so tests that need some put them in the store first and start the menu afterwards.
 * Leaving a panel, starting the game or quitting saves the settings. Presses count only once the
 * fades have let them through, so the waits between clicks matter as much as the clicks; the fade
 * unit f is 0.5 s.
 */
#include "frontend/SettingMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/UiLocator.h"
#include "frontend/StoreKeys.h"
#include "platform/audio/AudioMixer.h"
#include "platform/object/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "support/TestApp.h"

namespace {

// The real main menu of the game, clicked through with the mouse on a phone-sized screen.
struct Menu {
    TestApp t;
    // Pass false to fill the store or set up the app before the menu loads, then call Start().
    explicit Menu(bool start = true) {
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
        if (start) Start();
    }
    void Start() {
        t.app().LoadScene(0);
        t.Step();
    }
    KeyValueStore& store() { return t.app().store(); }
    float Volume() {
        // Starts at 1, outside the volume's range of -80 to 0 dB, so a parameter that was not read
        // cannot pass for full volume.
        float decibels = 1.0f;
        t.app().mixer().GetFloat(AudioMixer::kVolumeParameter, decibels);
        return decibels;
    }
    SettingMenu& menu() { return *t.scene().FindObjectOfType<SettingMenu>(); }
    template <typename T>
    T& Find(const char* name) {
        // The reference points into the current scene, so fetch it again after a scene load. The
        // name and the component must both exist, as neither is checked.
        return *t.scene().Find(name)->GetComponent<T>();
    }
    // Until the menu shows through the lifting black screen.
    void WaitUntilShown() { t.StepSeconds(2.2); }
    // The release waits for the next step that the test takes.
    void PressEnter() {
        t.app().input().PressKey(KeyCode::Return);
        t.Step();
        t.app().input().ReleaseKey(KeyCode::Return);
    }
    // A click as a player makes it: press, then release a frame later.
    void Click(const char* name) {
        std::optional<Vec2> at = UiLocator::CentreOf(t.app(), name);
        ASSERT_TRUE(at) << name << " is on screen";
        t.app().input().SetPointerPosition(*at);
        t.app().input().PressMouseButton(0);
        t.Step();
        t.app().input().ReleaseMouseButton(0);
        t.Step();
    }
};

TEST(SettingMenu, FirstStartShowsNoGoldAppliesTheDefaultsAndFadesTheMenuIn) {
    Menu m;
    EXPECT_EQ(m.t.app().ActiveSceneName(), "MainMenu");
    EXPECT_EQ(m.Find<Text>("TextGoldBanked").text, "Gold Collected: 0");
    EXPECT_EQ(m.Volume(), 0.0f);
    EXPECT_EQ(m.t.app().QualityLevel(), 0);
    EXPECT_TRUE(m.t.app().log().Contains("Loaded settings ... volume =0 | m_qindex=0"));
    EXPECT_EQ(m.Find<PanelGroup>("BlackScreen").alpha, 1.0f) << "opaque from the first frame";

    // Faded in at 2f = 1 s, the menu is still behind the black screen: a click and Enter just
    // after are refused.
    m.t.StepSeconds(1.05);
    m.Click("ButtonPlay");
    m.PressEnter();
    m.t.StepSeconds(0.1);
    EXPECT_FALSE(m.store().HasKey(StoreKeys::kVolume)) << "nothing was saved by the refused presses";
    // It takes presses once it shows through: the screen at most half opaque, not yet clear.
    const PanelGroup& black = m.Find<PanelGroup>("BlackScreen");
    // The limit of 4 s ends the loop if the button never opens; by then the screen is clear, and
    // the check for more than 0.4 below fails.
    while (!m.Find<Button>("ButtonPlay").IsInteractable() && m.t.runner().Seconds() < 4.0) {
        EXPECT_GT(black.alpha, 0.5f);
        m.t.Step();
    }
    EXPECT_LE(black.alpha, 0.5f);
    // With the check above, this pins the opening to the moment the screen passes half: a button
    // that opened late would find it clearer than 0.4.
    EXPECT_GT(black.alpha, 0.4f);
    m.t.StepSeconds(1.5);
    EXPECT_EQ(m.t.app().ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(m.Find<Button>("ButtonPlay").IsInteractable());
    EXPECT_EQ(black.alpha, 0.0f) << "clear at 7f = 3.5 s";
}

TEST(SettingMenu, BankedGoldIsShownAsStored) {
    Menu m(false);
    m.store().SetInt("gold", 12);
    m.Start();
    EXPECT_EQ(m.Find<Text>("TextGoldBanked").text, "Gold Collected: 12");
}

TEST(SettingMenu, StoredValuesOutOfRangeAreClampedOnLoadWithADiagnostic) {
    struct Case {
        float volume;
        int quality;
        float keptVolume;
        int keptQuality;
        const char* volumeNotice;
        const char* qualityNotice;
    };
    const Case cases[] = {
        {12.0f, 7, 0.0f, 2, "the stored volume 12 dB is outside -80..0 dB; using 0",
         "the stored quality level 7 is outside 0..2; using 2"},
        {-200.0f, -1, -80.0f, 0, "the stored volume -200 dB is outside -80..0 dB; using -80",
         "the stored quality level -1 is outside 0..2; using 0"},
    };
    // The first case is too high in both values (12 dB becomes 0, level 7 becomes 2), the second
    // too low (-200 dB becomes -80, level -1 becomes 0).
    for (const Case& c : cases) {
        Menu m(false);
        m.store().SetFloat(StoreKeys::kVolume, c.volume);
        m.store().SetInt(StoreKeys::kQuality, c.quality);
        // Announced before Start(), because the values are read and reported while the menu loads.
        m.t.ExpectDiagnostic(c.volumeNotice);
        m.t.ExpectDiagnostic(c.qualityNotice);
        m.Start();
        EXPECT_EQ(m.Volume(), c.keptVolume);
        // The slider and the dropdown must show the clamped values too, not just the mixer and the
        // app.
        EXPECT_EQ(m.menu().audioSlider->Value(), c.keptVolume);
        EXPECT_EQ(m.t.app().QualityLevel(), c.keptQuality);
        EXPECT_EQ(m.menu().qualityDD->Value(), c.keptQuality);
    }
}

TEST(SettingMenu, SettingsPanelSavesOnEverySwitchAndItsControlsTakeEffectAtOnce) {
    Menu m;
    m.WaitUntilShown();
    m.Click("ButtonSettings");
    // The fallback of 99 is no valid volume or level, so a key that was not written shows up as a
    // failure.
    EXPECT_EQ(m.store().GetFloat(StoreKeys::kVolume, 99.0f), 0.0f) << "the defaults are stored";
    EXPECT_EQ(m.store().GetInt(StoreKeys::kQuality, 99), 0);
    m.t.StepSeconds(0.5);
    // An object that is switched off is not found by name, so an empty result here means that the
    // panel is inactive.
    EXPECT_FALSE(m.t.scene().Find("PanelMainMenu")) << "the panel left is off once faded out";
    ASSERT_TRUE(m.t.scene().Find("PanelSettings"));
    EXPECT_FALSE(m.Find<Button>("ButtonBack").IsInteractable()) << "not before its fade-in ends";
    m.t.StepSeconds(0.5);
    ASSERT_TRUE(m.Find<Button>("ButtonBack").IsInteractable());

    // The click lands on the middle of the track, travel 0.5; at 10 dB per halving of loudness
    // that gives 10 * log2(0.5) = -10 dB.
    m.Click("SliderVolume");  // half way: half as loud
    EXPECT_NEAR(m.Volume(), -10.0f, 0.5f);
    m.Click("DropdownQuality");
    // The first click opens the list, and this one picks the entry at index 2, which is also the
    // quality level applied.
    m.Click("Item 2: High");
    EXPECT_EQ(m.t.app().QualityLevel(), 2);
    EXPECT_EQ(m.Find<Text>("DropdownQualityLabel").text, "High");

    m.Click("ButtonBack");
    EXPECT_NEAR(m.store().GetFloat(StoreKeys::kVolume, 0.0f), -10.0f, 0.5f);
    EXPECT_EQ(m.store().GetInt(StoreKeys::kQuality, 0), 2);
    m.t.StepSeconds(1.0);
    EXPECT_TRUE(m.Find<Button>("ButtonPlay").IsInteractable());
}

TEST(SettingMenu, RhythmOptionsAreOffUntilSwitchedStoredWithTheVolumeAndTakenUpByTheGame) {
    Menu m;
    m.WaitUntilShown();
    m.Click("ButtonSettings");
    m.t.StepSeconds(1.0);
    EXPECT_EQ(m.Find<Text>("ButtonEagerInputLabel").text, "eager input");
    EXPECT_EQ(m.Find<Text>("ButtonOpeningOnceLabel").text, "opening once per launch");
    EXPECT_EQ(m.Find<Text>("ButtonEagerInputState").text, "Off");
    EXPECT_EQ(m.Find<Text>("ButtonOpeningOnceState").text, "Off");
    m.Click("ButtonEagerInput");
    // Clicked twice, so it ends where it began: the switch must turn off again as well as on.
    m.Click("ButtonOpeningOnce");
    m.Click("ButtonOpeningOnce");
    EXPECT_EQ(m.Find<Text>("ButtonEagerInputState").text, "On");
    EXPECT_EQ(m.Find<Text>("ButtonOpeningOnceState").text, "Off");
    // Opening the panel already stored the defaults, so a 0 is found despite the fallback of 1;
    // the click since then has not reached the store.
    EXPECT_EQ(m.store().GetInt(StoreKeys::kEagerInput, 1), 0) << "stored when the panel is left";
    m.Click("ButtonBack");
    EXPECT_EQ(m.store().GetInt(StoreKeys::kEagerInput, 0), 1);
    EXPECT_EQ(m.store().GetInt(StoreKeys::kOpeningOncePerLaunch, 1), 0);

    m.t.StepSeconds(1.0);
    m.Click("ButtonPlay");
    // Five fades of 0.5 s take 2.5 s before the game loads.
    m.t.StepSeconds(2.6);
    ASSERT_EQ(m.t.app().ActiveSceneName(), "Game");
    EXPECT_TRUE(m.t.scene().FindObjectOfType<PlayerSquare>()->eagerInput);
    m.t.app().LoadScene(0);
    m.t.Step(2);
    EXPECT_EQ(m.menu().eagerInputState->text, "On") << "shown as stored";
}

// The handle stands in proportion to loudness (twice as loud every 10 dB); the mixer and the store
// keep decibels, and the panel shows how far up the handle stands.
TEST(SettingMenu, TheVolumeTrackSoundsEvenAndShowsItsValue) {
    Menu m(false);
    m.store().SetFloat(StoreKeys::kVolume, -20.0f);
    m.Start();
    m.WaitUntilShown();
    m.Click("ButtonSettings");
    m.t.StepSeconds(1.0);
    Slider& slider = m.Find<Slider>("SliderVolume");
    // From decibels to travel the rule is 2^(dB / 10): 2^(-20 / 10) = 0.25.
    EXPECT_FLOAT_EQ(slider.Travel(), 0.25f) << "a stored -20 dB stands a quarter of the way up";
    EXPECT_EQ(m.Find<Text>("TextVolumeValue").text, "25%");

    struct Case {
        float travel;
        float decibels;
        const char* shown;
    };
    // Travel becomes 10 * log2(travel) decibels: 0.1 gives -33.2 and 1 gives 0. At 0 the logarithm
    // has no finite value, so the bottom of the track stands for -80 dB and is shown as Off.
    const Case cases[] = {
        {0.1f, -33.2f, "10%"}, {0.5f, -10.0f, "50%"}, {1.0f, 0.0f, "100%"}, {0.0f, -80.0f, "Off"}};
    // Measured once, as the track stays put while the handle moves. The pointer goes to min.x +
    // travel * width, so travels of 0 and 1 press on the very edges, which must still count as the
    // track.
    const UiRect track = m.t.scene().Find("SliderVolume")->GetComponent<RectTransform>()->LaidOutScreenRect();
    for (const Case& c : cases) {
        m.t.app().input().SetPointerPosition({track.min.x + c.travel * track.Size().x, track.Center().y});
        m.t.app().input().PressMouseButton(0);
        m.t.Step();
        m.t.app().input().ReleaseMouseButton(0);
        m.t.Step();
        EXPECT_NEAR(m.Volume(), c.decibels, 0.3f) << "at " << c.travel << " of the track";
        EXPECT_EQ(m.Find<Text>("TextVolumeValue").text, c.shown);
    }
    m.Click("ButtonBack");
    EXPECT_EQ(m.store().GetFloat(StoreKeys::kVolume, 1.0f), -80.0f) << "the store keeps decibels";
}

TEST(SettingMenu, PlaySavesAndLoadsTheGameBehindTheBlackScreenAfterFiveFades) {
    Menu m;
    m.WaitUntilShown();
    m.Click("ButtonPlay");  // pressed, and released one frame later
    EXPECT_TRUE(m.store().HasKey(StoreKeys::kQuality));
    // Just short of the five fades (2.5 s): still the menu, nearly black. The next 0.25 s passes
    // that mark, and the game is loaded.
    m.t.StepSeconds(2.3);
    EXPECT_EQ(m.t.app().ActiveSceneName(), "MainMenu");
    EXPECT_GT(m.Find<PanelGroup>("BlackScreen").alpha, 0.9f);
    m.t.StepSeconds(0.25);
    EXPECT_EQ(m.t.app().ActiveSceneName(), "Game");
}

TEST(SettingMenu, EnterPressesPlayOnceTheMenuIsShown) {
    Menu m;
    // This early press must be dropped, not kept for later: had it counted, the game would have
    // loaded after 2.5 s, within the 3 s waited.
    m.PressEnter();
    m.t.StepSeconds(3.0);
    EXPECT_EQ(m.t.app().ActiveSceneName(), "MainMenu") << "not while the menu fades in";
    m.PressEnter();
    m.t.StepSeconds(2.6);
    EXPECT_EQ(m.t.app().ActiveSceneName(), "Game");
}

TEST(SettingMenu, QuitSavesTheSettingsAndEndsTheApplication) {
    Menu m;
    m.WaitUntilShown();
    // Set on the mixer directly, past the slider, so the -12 in the store can only have come from
    // the mixer.
    m.t.app().mixer().SetFloat(AudioMixer::kVolumeParameter, -12.0f);
    m.Click("ButtonQuit");
    EXPECT_TRUE(m.t.app().QuitRequested());
    EXPECT_EQ(m.store().GetFloat(StoreKeys::kVolume, 0.0f), -12.0f) << "read back from the mixer";
}

TEST(SettingMenu, AQualityFromTheCommandLineRulesTheRunAndIsNotStored) {
    Menu m(false);
    m.store().SetInt(StoreKeys::kQuality, 2);
    // The level in force (0) differs from the stored one (2), so saving it on quit would overwrite
    // the 2 and show up in the last check; a missing key would read as 0 and fail too.
    m.t.app().SetQualityLevel(0);
    m.t.app().qualityFromCommandLine = true;
    m.Start();
    EXPECT_EQ(m.t.app().QualityLevel(), 0);
    EXPECT_EQ(m.menu().qualityDD->Value(), 0) << "shows the level in force";
    m.WaitUntilShown();
    m.Click("ButtonQuit");
    EXPECT_EQ(m.store().GetInt(StoreKeys::kQuality, 0), 2);
}

}  // namespace
