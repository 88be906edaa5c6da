#include <gtest/gtest.h>

#include "gl/QualityProfile.h"

namespace {

struct SceneSizeCase {
    int level;
    int windowWidth;
    int windowHeight;
    QualityProfile::Size drawn;
};

// The 3D picture keeps the window's shape, shrinks only when the window's longer side passes
// the level's cap, and never reaches zero pixels.
TEST(QualityProfile, TheScenePictureFollowsTheWindowUpToTheLevelsCap) {
    const SceneSizeCase cases[] = {
        {0, 540, 960, {360, 640}},                               // portrait phone window, Low
        {1, 540, 960, {405, 720}},                               // Medium
        {2, 540, 960, {540, 960}},                               // exactly at High's cap
        {0, 1280, 720, {640, 360}},                              // landscape: the width is the longer side
        {1, 1280, 720, {720, 405}},                              // Medium
        {1, 405, 720, {405, 720}},                               // exactly at Medium's cap: drawn as it is
        {2, 1280, 720, {960, 540}},                              // High
        {1, 1170, 2532, {333, 720}},                             // a phone at three device pixels a point
        {2, 2560, 1440, {960, 540}}, {0, 320, 240, {320, 240}},  // small windows are never enlarged
        {0, 1000, 1, {640, 1}},                                  // a sliver keeps a row
        {1, 0, 0, {1, 1}},                                       // a minimised window
    };
    for (const SceneSizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + std::to_string(c.windowWidth) + "x" +
                     std::to_string(c.windowHeight));
        const QualityProfile::Size drawn =
            QualityProfile::ForLevel(c.level).SceneSize(c.windowWidth, c.windowHeight);
        EXPECT_EQ(drawn.width, c.drawn.width);
        EXPECT_EQ(drawn.height, c.drawn.height);
    }
}

TEST(QualityProfile, WithoutACapTheSceneIsDrawnAtTheWindowsSize) {
    QualityProfile uncapped = QualityProfile::ForLevel(0);
    uncapped.sceneLongSideCap = 0;
    const QualityProfile::Size drawn = uncapped.SceneSize(3840, 2160);
    EXPECT_EQ(drawn.width, 3840);
    EXPECT_EQ(drawn.height, 2160);
}

}  // namespace
