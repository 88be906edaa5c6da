#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "story/StoryStage.h"

namespace {

using Stage = TileEventUIHandler::Stage;

// Where a world point shows in a window of the given size, in pixels with y up.
Vec2 OnScreen(const Scene& scene, const Vec3& world, const Vec2& window) {
    const Camera& camera = *Camera::Main(scene);
    const glm::vec4 clip = camera.Projection(window.x / window.y, camera.DrawDistance()) *
                           camera.ViewMatrix() * glm::vec4(world, 1.0f);
    const Vec2 ndc = Vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * window;
}

UiRect RectOf(StoryStage& stage, const std::string& name) {
    return stage.t.scene().Find(name)->GetComponent<RectTransform>()->LaidOutScreenRect();
}

// A choice event as a phone, a laptop and a wide window show it: the narration stands clear of the
// character, above it, on an opaque box, in letters a player reads at a glance; the choices
// stand clear of it, below.
TEST(StoryPanelLayout, TheNarrationAndTheChoicesLeaveTheCharacterInViewAtEveryWindowShape) {
    for (const Vec2 window : {Vec2(540.0f, 960.0f), Vec2(1280.0f, 720.0f), Vec2(1366.0f, 768.0f)}) {
        StoryStage stage;
        stage.t.app().screenSize = window;
        stage.presenter().StartEventUI(1);
        ASSERT_TRUE(stage.StepUntil(Stage::WaitingForPick, 3.0));
        const Vec3 feet = stage.player().transform().Position();
        const std::vector<Vec2> character = {
            OnScreen(stage.t.scene(), feet, window),
            OnScreen(stage.t.scene(), feet + Vec3(0.0f, 1.0f, 0.0f), window)};
        const std::string shape =
            std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y));
        for (const char* panel : {"StoryTextBox", "ButtonChoice0", "ButtonChoice1"}) {
            const UiRect rect = RectOf(stage, panel);
            for (const Vec2& point : character)
                EXPECT_FALSE(rect.Contains(point)) << panel << " covers the character at " << shape;
        }
        EXPECT_GT(RectOf(stage, "StoryTextBox").min.y, character[1].y) << shape;
        EXPECT_LT(RectOf(stage, "ButtonChoice0").max.y, character[0].y) << shape;

        EXPECT_EQ(stage.t.scene().Find("StoryTextBox")->GetComponent<Image>()->color.a, 1.0f);
        const RectTransform& label = *stage.t.scene().Find("TextStory")->GetComponent<RectTransform>();
        const float pixelsPerUnit = label.LaidOutScreenRect().Size().y / label.Size().y;
        const float letters = stage.presenter().uTextBox->fontSize * pixelsPerUnit;
        EXPECT_GE(letters, 22.0f) << "narration letters in pixels at " << shape;
    }
}

}  // namespace
