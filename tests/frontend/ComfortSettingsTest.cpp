/*
 * Checks the comfort switches from the click in the settings panel to the places where they take
 * effect: the app's live settings, the store, a later launch and the look of the game scene. The
 * real scenes are registered and driven by pointer, so waits for fades are part of the path. A
 * launch is imitated by resetting the live settings and loading them from the store. The palette
 * test plays through to the game twice, once per palette, and compares colours and mesh counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/UiLocator.h"
#include "core/Color.h"
#include "frontend/ComfortPrefs.h"
#include "frontend/StoreKeys.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "scenes/templates/TrapTemplates.h"
#include "support/TestApp.h"

namespace {

// The real main menu, its settings panel open, clicked through as a player would.
struct SettingsPanel {
    TestApp t;
    SettingsPanel() {
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
        t.app().skipIntro = true;
        Open();
    }
    // Loads the menu scene afresh, so calling it again also shows whether the panel is rebuilt
    // from the current settings. The waits let the menu, and then the panel, fade in far enough to
    // take clicks.
    void Open() {
        t.app().LoadScene(0);
        t.Step();
        t.StepSeconds(2.2);
        Click("ButtonSettings");
        t.StepSeconds(1.0);
    }
    // Press and release fall in separate steps, so the interface sees both. A failed ASSERT leaves
    // only this helper, and the test goes on.
    void Click(const char* name) {
        std::optional<Vec2> at = UiLocator::CentreOf(t.app(), name);
        ASSERT_TRUE(at) << name << " is on screen";
        t.app().input().SetPointerPosition(*at);
        t.app().input().PressMouseButton(0);
        t.Step();
        t.app().input().ReleaseMouseButton(0);
        t.Step();
    }
    std::string State(const std::string& button) {
        return t.scene().Find(button + "State")->GetComponent<Text>()->text;
    }
    // A key that was never stored reads as -1, which cannot be mistaken for Off (0) or On (1).
    int Stored(const char* key) { return t.app().store().GetInt(key, -1); }
};

TEST(ComfortSettings, EachSwitchAppliesAndIsStoredAtOnceAndComesBackAtTheNextLaunch) {
    SettingsPanel s;
    // A reference to the app's own settings, so the later checks see changes made by clicks, by
    // the reset and by the reload.
    const Comfort& comfort = s.t.app().comfort;
    EXPECT_EQ(s.State("ButtonReducedMotion"), "Off");
    EXPECT_EQ(s.State("ButtonClearPalette"), "Off");
    EXPECT_EQ(s.State("ButtonTextSize"), "Normal");
    EXPECT_FALSE(comfort.reducedMotion || comfort.clearPalette || comfort.largeText);

    s.Click("ButtonReducedMotion");
    s.Click("ButtonClearPalette");
    s.Click("ButtonTextSize");
    EXPECT_TRUE(comfort.reducedMotion && comfort.clearPalette && comfort.largeText);
    EXPECT_EQ(s.State("ButtonReducedMotion"), "On");
    EXPECT_EQ(s.State("ButtonClearPalette"), "On");
    EXPECT_EQ(s.State("ButtonTextSize"), "Large");
    EXPECT_EQ(s.Stored(StoreKeys::kReducedMotion), 1) << "stored without leaving the panel";
    EXPECT_EQ(s.Stored(StoreKeys::kPalette), 1);
    EXPECT_EQ(s.Stored(StoreKeys::kTextSize), 1);
    // Switching back has to overwrite the stored 1 with 0; otherwise the next launch would bring
    // the palette back.
    s.Click("ButtonClearPalette");
    EXPECT_FALSE(comfort.clearPalette);
    EXPECT_EQ(s.Stored(StoreKeys::kPalette), 0);

    // A new launch starts from nothing and reads the store.
    s.t.app().comfort = Comfort{};
    // The reset cleared all three settings, so the two found on here can only have come from the
    // store, and the palette stays off because 0 was stored.
    ComfortPrefs::Load(s.t.app());
    EXPECT_TRUE(comfort.reducedMotion && !comfort.clearPalette && comfort.largeText);
    s.Open();
    EXPECT_EQ(s.State("ButtonReducedMotion"), "On");
    EXPECT_EQ(s.State("ButtonTextSize"), "Large");
}

// Perceived brightness, 0 to 1.
float Brightness(const Color& c) {
    // The weights add up to 1, so white gives 1. Green counts most: pure green gives 0.7152 and
    // pure blue 0.0722, however strong both look.
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Takes the first object in scene order whose name starts with the prefix and which carries an
// image; others with that prefix are passed over. When there is none it records a failure and
// returns a default colour, so the caller still finishes.
Color ColourOf(Scene& scene, std::string_view namePrefix) {
    for (const auto& object : scene.Objects()) {
        if (object->name.starts_with(namePrefix))
            if (const Image* image = object->GetComponent<Image>()) return image->color;
    }
    ADD_FAILURE() << "no image named " << namePrefix << "...";
    return {};
}

int MeshCount(GameObject& object) {
    return static_cast<int>(object.GetComponentsInChildren<MeshRenderer>(true).size());
}

// The palette chosen in the menu is the one the game builds with: its HUD bars and screen-edge
// glows differ in brightness, not only in hue, and the traps carry stripes and frames.
TEST(ComfortSettings, TheColourBlindPaletteTellsTheCuesApartByBrightnessAndShape) {
    struct Look {
        Color hunger, experience, fogEdge, hurtEdge;
        int spikeMeshes, towerMeshes;
    };
    // Runs a whole app of its own for one palette, so nothing carries over between the two looks.
    // The traps are built after the game has loaded, with the palette that the menu passed on.
    auto lookOfTheGame = [](bool clearPalette) {
        SettingsPanel s;
        if (clearPalette) s.Click("ButtonClearPalette");
        s.Click("ButtonBack");
        s.t.StepSeconds(1.0);
        s.Click("ButtonPlay");
        s.t.StepSeconds(2.6);
        Scene& game = s.t.scene();
        EXPECT_EQ(s.t.app().ActiveSceneName(), "Game");
        return Look{ColourOf(game, "HungerBar"),
                    ColourOf(game, "ExperienceBar"),
                    ColourOf(game, "FogTint"),
                    ColourOf(game, "HurtBand"),
                    MeshCount(TrapTemplates::SpikeTrap(game)),
                    MeshCount(TrapTemplates::ArrowTower(game))};
    };
    const Look standard = lookOfTheGame(false);
    const Look clear = lookOfTheGame(true);
    // The differences are signed: the hunger bar must be the brighter of the two, and the fog edge
    // brighter than the hurt edge.
    EXPECT_GE(Brightness(clear.hunger) - Brightness(clear.experience), 0.15f);
    EXPECT_GE(Brightness(clear.fogEdge) - Brightness(clear.hurtEdge), 0.3f);
    EXPECT_GT(clear.spikeMeshes, standard.spikeMeshes) << "stripes on the spike plate";
    EXPECT_GT(clear.towerMeshes, standard.towerMeshes) << "frames round the arrow slits";
    EXPECT_EQ(standard.hunger, Color::FromBytes(246, 164, 58)) << "the standard look is the game's own";
}

}  // namespace
