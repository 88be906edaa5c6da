/*
 * Sets values on Slider and Image directly, with no pointer involved, and checks what they keep
 * and whom they tell. The fixture holds a slider ranging from -80 to 0 and a listener that appends
 * each notified value to heard, so a test can check both the count and the last value. A
 * notification is due when the kept value changes, not whenever a setter is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "support/TestApp.h"

namespace {

struct SliderFixture : ::testing::Test {
    TestApp t;
    Slider* slider = nullptr;
    std::vector<float> heard;

    void SetUp() override {
        t.Load([&](Scene& scene) {
            slider = &RectTransform::Create(scene, "Volume").gameObject().AddComponent<Slider>();
            slider->minValue = -80.0f;
            slider->maxValue = 0.0f;
        });
        // The listener holds on to the fixture, which outlives the calls made in the test body. It
        // is added after the range is set, so heard starts with the test's own changes.
        slider->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
    }
};

TEST_F(SliderFixture, SetValueKeepsToTheRangeAndNotifiesOnlyChanges) {
    struct Step {
        float set;
        float kept;
        bool notifies;
    };
    // The steps depend on their order, as each one starts from the value the last one kept.
    // Setting 25 moves -10 to 0 and notifies; setting 3 is also cut to 0, so nothing has changed.
    const Step steps[] = {
        {-10.0f, -10.0f, true}, {-10.0f, -10.0f, false}, {25.0f, 0.0f, true},
        {3.0f, 0.0f, false},    {-500.0f, -80.0f, true}, {-80.0f, -80.0f, false},
    };
    for (const Step& step : steps) {
        const size_t before = heard.size();
        slider->SetValue(step.set);
        EXPECT_EQ(slider->Value(), step.kept) << "set " << step.set;
        EXPECT_EQ(heard.size(), before + (step.notifies ? 1 : 0)) << "set " << step.set;
        if (step.notifies) {
            EXPECT_EQ(heard.back(), step.kept);
        }
    }
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.0f);
}

TEST_F(SliderFixture, WholeNumbersRoundAndSilentSetsNotifyNobody) {
    slider->wholeNumbers = true;
    slider->SetValue(-12.6f);
    EXPECT_EQ(slider->Value(), -13.0f);
    // Compared after rounding: -13.2 becomes -13, which is already the value, so heard stays at
    // one entry.
    slider->SetValue(-13.2f);
    EXPECT_EQ(heard.size(), 1u) << "rounds to the same value";
    slider->SetValueWithoutNotify(-40.0f);
    EXPECT_EQ(slider->Value(), -40.0f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SliderFixture, ValueThatIsNotANumberIsRefusedWithADiagnostic) {
    t.ExpectDiagnostic("Slider::Take on Volume: ignored a value that is not a number");
    slider->SetValue(-20.0f);
    // A NaN compares false with everything, so limiting to the range would not catch it. The
    // slider keeps -20 and does not notify.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), -20.0f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SliderFixture, FillAndHandleFollowTheValue) {
    RectTransform& fill = RectTransform::Create(t.scene(), "Fill", &slider->transform());
    RectTransform& handle = RectTransform::Create(t.scene(), "Handle", &slider->transform());
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->SetValue(-20.0f);
    // The value is (-20 + 80) / 80 = 0.75 of the range. The fill stretches from 0 to that share of
    // its parent, while both of the handle's anchors sit on it, so it moves without stretching.
    EXPECT_FLOAT_EQ(fill.anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(handle.anchorMax.x, 0.75f);
}

TEST(UiImage, FillAmountStaysWithinZeroAndOne) {
    TestApp t;
    Image* image = nullptr;
    t.Load([&](Scene& scene) { image = &scene.CreateObject("Bar").AddComponent<Image>(); });
    // Each pair is the amount set and the amount kept. NaN counts as empty instead of reaching the
    // stored amount.
    const float cases[][2] = {{0.25f, 0.25f}, {-0.1f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c[0]);
        EXPECT_EQ(image->FillAmount(), c[1]) << c[0];
    }
}

}  // namespace
