/*
 * Checks where RectTransform places widgets on screen, and how Canvas scaling, LayoutGroup and
 * PanelGroup change the result. The fixture loads a scene with one Canvas, and the tests hang
 * widgets under it. Sizes and offsets are set in reference pixels, while ScreenRect answers in
 * window pixels, half as many on the default 540 x 960 window; y grows upward from the
 * bottom-left. ScreenRect and ScreenCenter bring the layout up to date before answering, whereas
 * the LaidOut reads are made after a Step, a Refresh or such a call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/TestApp.h"

namespace {

// The tolerance absorbs float error from scaling; the text names the check that failed, since one
// test makes several.
void ExpectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct UiLayoutFixture : ::testing::Test {
    TestApp t;
    Canvas* canvas = nullptr;

    // Without a parent the widget hangs directly under the canvas, so this may be called only
    // after SetUp has filled in the canvas pointer.
    RectTransform& Widget(const std::string& name, Transform* parent = nullptr) {
        return RectTransform::Create(t.scene(), name, parent ? parent : &canvas->transform());
    }

    void SetUp() override {
        t.Load([&](Scene& scene) {
            canvas = &RectTransform::Create(scene, "Canvas").gameObject().AddComponent<Canvas>();
        });
    }
};

TEST_F(UiLayoutFixture, CanvasScalesTheReferenceResolutionToTheWindow) {
    RectTransform& centre = Widget("Centre");
    centre.sizeDelta = {200.0f, 100.0f};
    RectTransform& corner = Widget("TopRight");
    // Anchors and pivot all sit at the parent's top right, so anchoredPosition is the gap between
    // the two corners. Negative values move the widget inward, left and down.
    corner.anchorMin = corner.anchorMax = corner.pivot = {1.0f, 1.0f};
    corner.sizeDelta = {100.0f, 50.0f};
    corner.anchoredPosition = {-20.0f, -40.0f};

    struct Case {
        Vec2 window;
        float match;
        float scale;
    };
    // The scale blends window width over 1080 and window height over 1920. At match 0.5 on 1280 x
    // 720 the ratios are 1.185 and 0.375, and the square root of their product is 0.6667; a plain
    // average would give 0.78.
    const Case cases[] = {
        {{540.0f, 960.0f}, 0.5f, 0.5f},         // same aspect: every match gives the same scale
        {{1080.0f, 1080.0f}, 0.0f, 1.0f},       // follows the width
        {{1080.0f, 1080.0f}, 1.0f, 0.5625f},    // follows the height
        {{1280.0f, 720.0f}, 0.5f, 0.6666667f},  // geometric mean of 1.185 and 0.375
    };
    for (const Case& c : cases) {
        // No frame is stepped after the resize, so ScaleFactor and ScreenRect must work from the
        // current window size and not from the last pass.
        t.app().screenSize = c.window;
        canvas->scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        const UiRect middle = centre.ScreenRect();
        ExpectNear(middle.Center(), c.window * 0.5f, "centred widget at the window centre");
        ExpectNear(middle.Size(), Vec2(200.0f, 100.0f) * c.scale, "size scales");
        const UiRect topRight = corner.ScreenRect();
        ExpectNear(topRight.max, c.window - Vec2(20.0f, 40.0f) * c.scale, "corner keeps its margin");
    }
}

// The default: the whole reference layout stays on screen whatever the window's shape.
TEST_F(UiLayoutFixture, ByDefaultTheWholeReferenceLayoutFitsInsideTheWindow) {
    RectTransform& frame = Widget("ReferenceFrame");
    // A widget as large as the reference resolution stands in for the whole layout. On 1280 x 720
    // the height limits it: 720 / 1920 is 0.375, so the frame becomes 405 x 720. On 400 x 1000 the
    // width limits it.
    frame.sizeDelta = canvas->referenceResolution;
    const Vec2 windows[] = {{540.0f, 960.0f}, {1280.0f, 720.0f}, {1080.0f, 1080.0f}, {400.0f, 1000.0f}};
    for (const Vec2& window : windows) {
        t.app().screenSize = window;
        const UiRect rect = frame.ScreenRect();
        EXPECT_GE(rect.min.x, -1e-3f) << window.x << "x" << window.y;
        EXPECT_GE(rect.min.y, -1e-3f) << window.x << "x" << window.y;
        EXPECT_LE(rect.max.x, window.x + 1e-3f) << window.x << "x" << window.y;
        EXPECT_LE(rect.max.y, window.y + 1e-3f) << window.x << "x" << window.y;
        // and touches the window on one side, so nothing is smaller than it needs to be
        EXPECT_TRUE(std::abs(rect.Size().x - window.x) < 1e-2f || std::abs(rect.Size().y - window.y) < 1e-2f);
    }
}

TEST_F(UiLayoutFixture, StretchedAnchorsFollowTheParentAndNestedRectsCompose) {
    RectTransform& panel = Widget("Panel");
    panel.anchorMin = {0.0f, 0.0f};
    panel.anchorMax = {1.0f, 0.5f};
    // With stretched anchors sizeDelta is added to the span between them: 1080 - 100 gives a width
    // of 980, and the height is half of 1920. The default pivot splits the 100 evenly between the
    // two sides.
    panel.sizeDelta = {-100.0f, 0.0f};  // 50 reference pixels in from each side
    RectTransform& bar = Widget("Bar", &panel.transform());
    bar.anchorMin = {0.0f, 1.0f};
    // The bar spans the left half of the panel, 980 / 2 = 490 wide, and hangs 60 down from its top
    // edge. In reference pixels that is x 50 to 540 and y 900 to 960, which the 0.5 scale turns
    // into the numbers below.
    bar.anchorMax = {0.5f, 1.0f};
    bar.pivot = {0.0f, 1.0f};
    bar.sizeDelta = {0.0f, 60.0f};

    const UiRect rect = bar.ScreenRect();  // scale 0.5 on the default 540 x 960 window
    ExpectNear(rect.min, {25.0f, 450.0f}, "bar bottom-left");
    ExpectNear(rect.max, {25.0f + 245.0f, 480.0f}, "bar top-right");
    ExpectNear(panel.Size(), {980.0f, 960.0f}, "panel size in reference pixels");
}

// Tweens and game code move UI objects through their Transform; the layout keeps that move.
TEST_F(UiLayoutFixture, AMoveOfTheTransformIsKeptAsTheNewAnchoredPosition) {
    RectTransform& card = Widget("Card");
    RectTransform& slot = Widget("Slot");
    slot.anchoredPosition = {300.0f, -200.0f};
    // Called for its effect: it places the slot, so that its Transform holds the new position when
    // the card copies it below.
    slot.ScreenRect();

    card.transform().SetPosition(slot.transform().Position());
    // The frame's layout pass notices that the card's Transform has moved and turns the move into
    // an anchoredPosition. Without that, the pass would put the card back at the centre.
    t.Step();
    ExpectNear(card.anchoredPosition, {300.0f, -200.0f}, "folded into anchoredPosition");
    ExpectNear(card.ScreenCenter(), slot.ScreenCenter(), "card sits on the slot");

    // The window now equals the reference resolution, so the scale is 1 and the offset counts in
    // full window pixels. The card keeps its offset from the centre, not its old pixel position.
    t.app().screenSize = {1080.0f, 1920.0f};
    ExpectNear(card.ScreenCenter(), Vec2(540.0f, 960.0f) + Vec2(300.0f, -200.0f), "and keeps it on resize");
}

// The frame's pass leaves switched-off objects as they were; one switched on is placed by the
// pass of the frame it is drawn in, and an explicit read places it even while it is off.
TEST_F(UiLayoutFixture, ASwitchedOffWidgetIsPlacedWhenItComesOnOrIsAskedFor) {
    RectTransform& panel = Widget("Panel");
    panel.sizeDelta = {400.0f, 400.0f};
    RectTransform& badge = Widget("Badge", &panel.transform());
    badge.sizeDelta = {100.0f, 100.0f};
    t.Step();
    panel.gameObject().SetActive(false);
    panel.anchoredPosition = {200.0f, 0.0f};
    badge.anchoredPosition = {0.0f, 100.0f};
    // Resizing while the panel is off makes every earlier placement stale, so the final numbers
    // can come only from a fresh layout at scale 1.
    t.app().screenSize = {1080.0f, 1920.0f};
    t.Step();

    panel.gameObject().SetActive(true);
    t.Step();
    // The badge is read through LaidOutScreenRect to show that the frame's own pass placed it. Its
    // centre adds up the window centre, the panel's 200 to the right and the badge's 100 up.
    ExpectNear(badge.LaidOutScreenRect().Center(), {540.0f + 200.0f, 960.0f + 100.0f}, "placed once shown");

    panel.gameObject().SetActive(false);
    badge.anchoredPosition = {0.0f, -100.0f};
    t.Step();
    // ScreenCenter lays out on request, so it sees the new offset of -100 although the step before
    // it ran with the panel off.
    ExpectNear(badge.ScreenCenter(), {540.0f + 200.0f, 960.0f - 100.0f}, "asked for while off");
}

TEST_F(UiLayoutFixture, ScaledAndHiddenWidgetsTakeTheirTransformIntoAccount) {
    RectTransform& card = Widget("Card");
    card.sizeDelta = {200.0f, 300.0f};
    card.transform().SetLocalScale({0.5f, 1.0f, 1.0f});
    const UiRect rect = card.ScreenRect();
    // The Transform's scale multiplies the canvas scale: 200 * 0.5 * 0.5 = 50 across, and 300 *
    // 0.5 = 150 in height.
    ExpectNear(rect.Size(), {50.0f, 150.0f}, "half as wide");
    EXPECT_TRUE(card.LaidOutContains({270.0f, 480.0f}));
    card.transform().SetLocalScale({0.0f, 1.0f, 1.0f});
    // Refreshes the layout after the scale change, since LaidOutContains below answers from the
    // last placement.
    card.ScreenRect();
    EXPECT_FALSE(card.LaidOutContains({270.0f, 480.0f})) << "a card flipped edge-on covers nothing";
}

TEST_F(UiLayoutFixture, LayoutGroupPlacesActiveChildrenInSiblingOrder) {
    RectTransform& list = Widget("List");
    list.sizeDelta = {400.0f, 1000.0f};
    LayoutGroup& layout = list.gameObject().AddComponent<LayoutGroup>();
    layout.spacing = 20.0f;
    // The first two values narrow the children, (400 - 20) * 0.5 = 190 window pixels, and the
    // third pushes the first child down by 30, which is 15 on screen.
    layout.padding = {10.0f, 10.0f, 30.0f, 0.0f};
    layout.controlChildWidth = true;
    RectTransform* items[3];
    for (int i = 0; i < 3; ++i) {
        items[i] = &Widget("Item" + std::to_string(i), &list.transform());
        // The zero width is replaced by the group because controlChildWidth is set. The height of
        // 100 is kept, so with the spacing of 20 each item starts 120 lower, or 60 window pixels.
        items[i]->sizeDelta = {0.0f, 100.0f};
        items[i]->pivot = {0.5f, 0.0f};  // pivots do not change where a child goes
    }
    // The list spans y 0..1000 in reference pixels from the bottom of the list, top at 500 above
    // the window centre; at scale 0.5 its top is at 480 + 250 = 730.
    auto topOf = [](RectTransform& item) { return item.ScreenRect().max.y; };
    EXPECT_NEAR(topOf(*items[0]), 730.0f - 15.0f, 1e-3f);
    EXPECT_NEAR(topOf(*items[1]), 730.0f - 15.0f - 60.0f, 1e-3f);
    EXPECT_NEAR(topOf(*items[2]), 730.0f - 15.0f - 120.0f, 1e-3f);
    ExpectNear(items[0]->ScreenRect().Size(), {190.0f, 50.0f}, "width fills the padded inside");

    // The sibling order is now 2, 0, 1. Item 2 takes the top slot at 715 and item 0 the next one,
    // 60 lower at 655.
    items[2]->transform().SetSiblingIndex(0);
    items[1]->gameObject().SetActive(false);
    layout.Refresh();
    EXPECT_NEAR(items[2]->LaidOutScreenRect().max.y, 715.0f, 1e-3f) << "moved to the front";
    EXPECT_NEAR(items[0]->LaidOutScreenRect().max.y, 655.0f, 1e-3f) << "the inactive child leaves no gap";
}

// A pass reuses what it found in the tree until the tree or an object's components change.
TEST_F(UiLayoutFixture, GroupsChildrenAndParentsChangedAfterAPassCountInTheNext) {
    RectTransform& list = Widget("List");
    list.sizeDelta = {400.0f, 1000.0f};
    RectTransform& first = Widget("First", &list.transform());
    first.sizeDelta = {100.0f, 100.0f};
    EXPECT_NEAR(first.ScreenRect().max.y, 505.0f, 1e-3f) << "centred in the list";
    list.gameObject().AddComponent<LayoutGroup>();
    // The child leaves its own centred place and goes to the top of the list, at 480 + 250 = 730.
    // With no spacing set, the second child follows 50 window pixels lower.
    EXPECT_NEAR(first.ScreenRect().max.y, 730.0f, 1e-3f) << "a group added later drives its child";
    RectTransform& second = Widget("Second", &list.transform());
    second.sizeDelta = {100.0f, 100.0f};
    EXPECT_NEAR(second.ScreenRect().max.y, 680.0f, 1e-3f) << "a child made later follows the first";
    first.transform().SetParent(&canvas->transform(), false);
    EXPECT_NEAR(second.ScreenRect().max.y, 730.0f, 1e-3f) << "and leads once the first has left";
}

TEST_F(UiLayoutFixture, HorizontalGroupCentresAndSharesItsLength) {
    RectTransform& row = Widget("Row");
    row.sizeDelta = {1000.0f, 200.0f};
    LayoutGroup& layout = row.gameObject().AddComponent<LayoutGroup>();
    layout.direction = LayoutGroup::Direction::Horizontal;
    layout.spacing = 50.0f;
    layout.childAlignmentY = VerticalAlignment::Middle;
    layout.controlChildWidth = true;
    RectTransform& left = Widget("Left", &row.transform());
    RectTransform& right = Widget("Right", &row.transform());
    left.sizeDelta = right.sizeDelta = {0.0f, 100.0f};

    const UiRect a = left.ScreenRect();
    const UiRect b = right.LaidOutScreenRect();
    ExpectNear(a.Size(), {237.5f, 50.0f}, "each takes half of 1000 less the gap");
    EXPECT_NEAR(b.min.x - a.max.x, 25.0f, 1e-3f);
    EXPECT_NEAR(a.Center().y, 480.0f, 1e-3f) << "centred across";
    // The row is 1000 wide in a 1080 canvas, so it starts 40 reference pixels in, or 20 on screen.
    // Each child is (1000 - 50) / 2 = 475 wide, 237.5 on screen.
    EXPECT_NEAR(a.min.x, 20.0f, 1e-3f);
}

TEST_F(UiLayoutFixture, GroupsMultiplyOpacityAndMustAllAllowInput) {
    RectTransform& outer = Widget("Outer");
    PanelGroup& outerGroup = outer.gameObject().AddComponent<PanelGroup>();
    outerGroup.alpha = 0.5f;
    RectTransform& inner = Widget("Inner", &outer.transform());
    PanelGroup& innerGroup = inner.gameObject().AddComponent<PanelGroup>();
    innerGroup.alpha = 0.5f;
    Image& image = Widget("Image", &inner.transform()).gameObject().AddComponent<Image>();
    image.color = Color{1.0f, 0.5f, 0.0f, 0.8f};

    // The image's own alpha is multiplied by that of both groups above it: 0.8 * 0.5 * 0.5 = 0.2.
    // The colour channels are left as they are.
    EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.2f);
    EXPECT_FLOAT_EQ(image.EffectiveColor().g, 0.5f);
    outerGroup.interactable = false;
    EXPECT_FALSE(PanelGroup::ChainInteractable(image.gameObject()));
    // Input and blocking are separate questions: a chain that refuses input still stops presses
    // from reaching what lies behind it.
    EXPECT_TRUE(PanelGroup::ChainBlocksRaycasts(image.gameObject()));
    outerGroup.SetEnabled(false);
    EXPECT_TRUE(PanelGroup::ChainInteractable(image.gameObject())) << "a disabled group has no say";
    // With the outer group disabled its alpha drops out too, leaving 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.4f);
    innerGroup.alpha = 3.0f;
    EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.8f) << "alphas are kept to 0..1";
}

}  // namespace
