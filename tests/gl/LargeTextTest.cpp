/*
 * Lays out the settings panel's texts with normal and with large text and compares the two, text
 * by text. SettingsTexts starts a fresh app for each layout, opens the panel by clicking its
 * button and asks the UiRenderer where each text would go. The test runs this for a portrait and a
 * landscape window. Nothing is drawn, so the 64 by 64 context does not limit the window sizes
 * being tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/UiLocator.h"
#include "gl/OffscreenGlContext.h"
#include "gl/UiRenderer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ui/SettingsPanelBuilder.h"
#include "support/TestApp.h"

namespace {

// The name is a copy because the scene it comes from is gone once SettingsTexts returns.
struct Placed {
    std::string name;
    UiRenderer::PlacedText text;
};

// Every text of the open settings panel as the renderer lays it out in a window of that size.
std::vector<Placed> SettingsTexts(UiRenderer& ui, const Vec2& window, bool largeText) {
    TestApp t;
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
    // The window size and the text setting are in place before the scene loads, so it is built
    // with them from the start.
    t.app().screenSize = window;
    t.app().comfort.largeText = largeText;
    t.app().LoadScene(0);
    t.Step();
    t.StepSeconds(2.2);
    std::optional<Vec2> settings = UiLocator::CentreOf(t.app(), "ButtonSettings");
    // ASSERT_TRUE cannot be used in a function that returns a value. The empty list returned
    // instead fails the caller's size checks.
    EXPECT_TRUE(settings);
    if (!settings) return {};
    t.app().input().SetPointerPosition(*settings);
    t.app().input().PressMouseButton(0);
    // A step between press and release lets the app see the button held down for a frame.
    t.Step();
    t.app().input().ReleaseMouseButton(0);
    t.StepSeconds(1.2);
    // Begin tells the renderer the window size, so it comes before the first Place.
    ui.Begin(static_cast<int>(window.x), static_cast<int>(window.y));
    std::vector<Placed> placed;
    GameObject& panel = *t.scene().Find(SettingsPanelBuilder::kPanel);
    for (const Text* text : panel.GetComponentsInChildren<Text>())
        if (!text->text.empty()) placed.push_back({text->gameObject().name, ui.Place(*text)});
    return placed;
}

// Large text makes the settings panel's texts larger, each only as far as its box holds it, and
// every one still lies inside a phone's window and a laptop's.
TEST(LargeText, TheSettingsPanelsTextsGrowAndStayInsideTheWindow) {
    std::string error;
    std::unique_ptr<OffscreenGlContext> context =
        OffscreenGlContext::Open(OffscreenGlContext::Api::DesktopGl33, 64, 64, error);
    if (!context) GTEST_SKIP() << "no OpenGL context off screen: " << error;
    UiRenderer ui;
    std::string fontWarning;
    ASSERT_TRUE(ui.Initialize("", error, fontWarning)) << error;

    for (const Vec2 window : {Vec2(540.0f, 960.0f), Vec2(1280.0f, 720.0f)}) {
        const std::string shape =
            std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y));
        const std::vector<Placed> normal = SettingsTexts(ui, window, false);
        const std::vector<Placed> large = SettingsTexts(ui, window, true);
        // Texts are paired by index, so equal counts also keep normal[i] within range.
        ASSERT_EQ(normal.size(), large.size());
        ASSERT_GE(normal.size(), 10u) << "the panel's captions, switches and buttons";
        size_t grown = 0;
        for (size_t i = 0; i < large.size(); ++i) {
            const UiRenderer::PlacedText& text = large[i].text;
            SCOPED_TRACE(large[i].name + " at " + shape);
            EXPECT_GE(text.pixelSize, normal[i].text.pixelSize);
            if (text.pixelSize > normal[i].text.pixelSize) ++grown;
            EXPECT_GE(text.min.x, 0.0f);
            EXPECT_GE(text.min.y, 0.0f);
            EXPECT_LE(text.max.x, window.x);
            EXPECT_LE(text.max.y, window.y);
        }
        // Three quarters, in whole numbers: of 12 texts, 9 grown pass (36 against 36) and 8 fail
        // (32 against 36).
        EXPECT_GE(grown * 4, large.size() * 3) << "most texts grow at " << shape;
    }
    // Locals are destroyed in reverse order, so ui goes before the context. Making the context
    // current here lets ui free its GL objects in the context that owns them.
    context->MakeCurrent();
}

}  // namespace
