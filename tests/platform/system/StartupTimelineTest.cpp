/*
 * Checks the record of how long each part of starting up takes. It stays empty until switched on;
 * after that each mark closes the part that began at the mark before it, with "main" covering the
 * time before the switch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/StartupTimeline.h"

TEST(StartupTimeline, NotesNothingUntilSwitchedOn) {
    StartupTimeline timeline;
    timeline.Mark("options");
    EXPECT_TRUE(timeline.Parts().empty());
    EXPECT_FALSE(timeline.MillisecondsTo("options"));
    EXPECT_EQ(timeline.Summary(), "");
}

TEST(StartupTimeline, PartsRunFromTheProcessStartOneAfterAnother) {
    StartupTimeline timeline;
    timeline.SwitchOn();
    timeline.Mark("options");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    timeline.Mark("scene built");
    // A repeated name adds no part, so the list keeps three entries.
    timeline.Mark("options");

    const std::vector<StartupTimeline::Part> parts = timeline.Parts();
    ASSERT_EQ(parts.size(), 3u) << "main, then each part once";
    EXPECT_STREQ(parts[0].name, "main");
    EXPECT_STREQ(parts[1].name, "options");
    EXPECT_STREQ(parts[2].name, "scene built");
    EXPECT_GE(parts[0].milliseconds, 0.0);
    EXPECT_GE(parts[2].milliseconds, 5.0);
    double sum = 0.0;
    for (const StartupTimeline::Part& part : parts) sum += part.milliseconds;
    // The time to a mark is the sum of all parts up to it, here all three.
    EXPECT_NEAR(*timeline.MillisecondsTo("scene built"), sum, 1e-6);
    EXPECT_EQ(timeline.Summary().rfind("main ", 0), 0u);
    EXPECT_NE(timeline.Summary().find(", scene built "), std::string::npos);
}
