/*
 * Sends mouse and touch input through whole frames and checks who receives it, a UI control or the
 * game code. The fixture loads a Canvas and a Logic object; its Handler records the operations
 * that controls call, and its Fire1Probe counts the button edges the game sees. Press and Release
 * each set the pointer, change the button and step one frame, so a click spans two frames. Pointer
 * positions are window pixels, while widget positions and sizes are reference pixels, two to a
 * window pixel here. An unmoved widget is centred at 270, 480.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/TestApp.h"

namespace {

// Game code: what it sees of the primary button.
class Fire1Probe : public Component {
public:
    int downs = 0;
    int ups = 0;
    // Down and up hold for the frame in which they happen, so a full click that reaches the game
    // adds one to each counter. A press the UI keeps adds nothing.
    void Update() override {
        downs += input().GetButtonDown("Fire1") ? 1 : 0;
        ups += input().GetButtonUp("Fire1") ? 1 : 0;
    }
};

// A component with operations of the kind scenes bind to controls.
class Handler : public Component {
public:
    std::vector<int> picks;
    std::vector<float> volumes;
    std::vector<int> qualities;
    Ref<PanelGroup> openedPanel;
    // Counted apart from openedPanel so that a call which passes null can still be told from no
    // call at all.
    int opens = 0;
    std::string loaded;
    void CLICKONCHOICE(int cardIndex) { picks.push_back(cardIndex); }
    void SetVolume(float volumeValue) { volumes.push_back(volumeValue); }
    void SetQuality(int qualityIndex) { qualities.push_back(qualityIndex); }
    void ButtonSelected(const std::string& p_menu) { loaded = p_menu; }
    void OpenNewPanel(PanelGroup* newPanel) {
        ++opens;
        openedPanel = newPanel;
    }
};

struct UiPointerFixture : ::testing::Test {
    TestApp t;
    Canvas* canvas = nullptr;
    Handler* handler = nullptr;
    Fire1Probe* game = nullptr;

    void SetUp() override {
        t.Load([&](Scene& scene) {
            canvas = &RectTransform::Create(scene, "Canvas").gameObject().AddComponent<Canvas>();
            GameObject& logic = scene.CreateObject("Logic");
            handler = &logic.AddComponent<Handler>();
            game = &logic.AddComponent<Fire1Probe>();
        });
    }

    RectTransform& Widget(const std::string& name, Vec2 position, Vec2 size, Transform* parent = nullptr) {
        RectTransform& rect = RectTransform::Create(t.scene(), name, parent ? parent : &canvas->transform());
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        // The Image gives the widget something for the pointer to hit. A widget that must not
        // catch presses is made without this helper or has raycastTarget switched off.
        rect.gameObject().AddComponent<Image>();
        return rect;
    }
    Button& MakeButton(const std::string& name, Vec2 position, Transform* parent = nullptr) {
        // On the default window this covers 150 x 60 pixels, so a button at the centre spans x 195
        // to 345 and y 450 to 510. The tests choose their hits and misses from these bounds.
        return Widget(name, position, {300.0f, 120.0f}, parent).gameObject().AddComponent<Button>();
    }

    // The position is set before the button goes down, so the frame sees the press at the new
    // place.
    void Press(Vec2 at) {
        t.app().input().SetPointerPosition(at);
        t.app().input().PressMouseButton(0);
        t.Step();
    }
    void Release(Vec2 at) {
        t.app().input().SetPointerPosition(at);
        t.app().input().ReleaseMouseButton(0);
        t.Step();
    }
    void Click(Vec2 at) {
        Press(at);
        Release(at);
    }
    // Asks for the centre just before clicking, which also places a widget that has not been
    // through a layout pass yet. The component's object must have a RectTransform.
    void Click(Component& widget) {
        Click(widget.gameObject().GetComponent<RectTransform>()->ScreenCenter());
    }
};

TEST_F(UiPointerFixture, ClickRunsTheBoundOperationWithItsConstantAndHidesThePointerFromTheGame) {
    Button& card = MakeButton("Card2", {0.0f, 0.0f});
    card.Bind(*handler, &Handler::CLICKONCHOICE, 2);

    Press({270.0f, 480.0f});
    EXPECT_TRUE(card.IsPressed());
    EXPECT_TRUE(handler->picks.empty()) << "a click needs the release";
    // The pointer has moved by 10 pixels each way but is still inside the button, so this counts
    // as a click.
    Release({280.0f, 490.0f});
    EXPECT_FALSE(card.IsPressed());
    EXPECT_EQ(handler->picks, std::vector<int>{2});
    EXPECT_EQ(game->downs, 0) << "no swipe starts on a button";
    EXPECT_EQ(game->ups, 0);

    Click({270.0f, 100.0f});  // off the button: the game's
    EXPECT_EQ(game->downs, 1);
    EXPECT_EQ(game->ups, 1);
    EXPECT_EQ(handler->picks.size(), 1u);
}

// A control still fading in (or faded away) keeps the press from the game but does nothing.
TEST_F(UiPointerFixture, AControlTakesPressesOnlyOnceItIsShown) {
    RectTransform& panel = Widget("Panel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // Keeps the full-window panel from catching presses itself, so that whatever is kept from the
    // game below was kept by the button.
    panel.gameObject().GetComponent<Image>()->raycastTarget = false;
    PanelGroup& group = panel.gameObject().AddComponent<PanelGroup>();
    Button& button = MakeButton("Button", {0.0f, 0.0f}, &panel.transform());
    button.Bind(*handler, &Handler::CLICKONCHOICE, 1);
    struct Case {
        float imageAlpha;
        float groupAlpha;
        bool takes;
    };
    // What counts is the image's alpha times the group's: 0.7 under 0.7 is 0.49 and refused,
    // although each alone is higher than the 0.6 that is accepted under an opaque group.
    const Case cases[] = {{0.0f, 1.0f, false}, {1.0f, 0.3f, false}, {0.7f, 0.7f, false}, {0.6f, 1.0f, true}};
    for (const Case& c : cases) {
        button.image()->color.a = c.imageAlpha;
        group.alpha = c.groupAlpha;
        handler->picks.clear();
        Click(button);
        EXPECT_EQ(handler->picks.size(), c.takes ? 1u : 0u) << c.imageAlpha << " under " << c.groupAlpha;
        EXPECT_EQ(game->downs, 0);
    }
    button.image()->color.a = 0.0f;
    // With requireShown off the alpha no longer matters, and a fully transparent image still takes
    // the click.
    button.requireShown = false;  // an invisible catcher
    handler->picks.clear();
    Click(button);
    EXPECT_EQ(handler->picks.size(), 1u);
}

TEST_F(UiPointerFixture, TheMouseHoversTheControlItRestsOnAndATouchHoversNothing) {
    Button& button = MakeButton("Button", {0.0f, 0.0f});
    t.app().input().SetPointerPosition({270.0f, 480.0f});
    t.Step();
    EXPECT_TRUE(button.IsHovered());
    EXPECT_EQ(button.CurrentTint(), button.highlightedColor);
    t.app().input().SetPointerPosition({270.0f, 100.0f});
    t.Step();
    EXPECT_FALSE(button.IsHovered());
    // The touch lands where the mouse hovered before, so the position is not what makes the
    // difference.
    t.app().input().SetTouches({Touch{0, {270.0f, 480.0f}, TouchPhase::Began}});
    t.Step();
    EXPECT_FALSE(button.IsHovered());
}

TEST_F(UiPointerFixture, ReleaseAwayFromTheButtonIsNoClickButStaysTheUis) {
    Button& button = MakeButton("Button", {0.0f, 0.0f});
    button.Bind(*handler, &Handler::CLICKONCHOICE, 1);
    Press({270.0f, 480.0f});
    // The click is dropped because the release lands outside the button, yet the UI owns the whole
    // gesture from its press on. Otherwise the game would see a release without a press.
    Release({270.0f, 100.0f});
    EXPECT_TRUE(handler->picks.empty());
    EXPECT_EQ(game->ups, 0) << "the release of a press the UI took is the UI's";
}

TEST_F(UiPointerFixture, TouchIsThePointerAndACanceledTouchIsNoClick) {
    Button& button = MakeButton("Button", {0.0f, 0.0f});
    button.Bind(*handler, &Handler::CLICKONCHOICE, 4);
    Input& input = t.app().input();
    // If the mouse position were used instead of the touch's, the press would miss the button and
    // no pick would arrive.
    input.SetPointerPosition({5.0f, 5.0f});  // a stale mouse position elsewhere
    auto touch = [&](TouchPhase phase) {
        input.SetTouches({Touch{0, {270.0f, 480.0f}, phase}});
        t.Step();
    };
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    EXPECT_EQ(handler->picks, std::vector<int>{4});
    touch(TouchPhase::Began);
    // The cancel ends the press without a click: the pick count stays at one, the button is no
    // longer pressed, and the game hears nothing of it.
    touch(TouchPhase::Canceled);
    EXPECT_EQ(handler->picks.size(), 1u);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(game->downs + game->ups, 0);
}

TEST_F(UiPointerFixture, ButtonsInANonInteractableGroupDoNothingButStillBlock) {
    RectTransform& panel = Widget("Panel", {0.0f, 0.0f}, {800.0f, 800.0f});
    PanelGroup& group = panel.gameObject().AddComponent<PanelGroup>();
    group.interactable = false;
    Button& choice = MakeButton("Choice", {0.0f, 0.0f}, &panel.transform());
    choice.Bind(*handler, &Handler::CLICKONCHOICE, 0);

    Click(choice);
    EXPECT_TRUE(handler->picks.empty());
    // The flag is set on the group, not on the button, so the button has to look up its parents
    // for this answer and for the disabled tint.
    EXPECT_FALSE(choice.IsInteractable());
    EXPECT_EQ(choice.CurrentTint(), choice.disabledColor);
    EXPECT_EQ(game->downs, 0) << "the panel still takes the press";

    group.interactable = true;
    Click(choice);
    EXPECT_EQ(handler->picks, std::vector<int>{0});
}

TEST_F(UiPointerFixture, GroupTurnedOffBetweenPressAndReleaseCancelsTheClick) {
    RectTransform& panel = Widget("Panel", {0.0f, 0.0f}, {800.0f, 800.0f});
    PanelGroup& group = panel.gameObject().AddComponent<PanelGroup>();
    Button& choice = MakeButton("Choice", {0.0f, 0.0f}, &panel.transform());
    choice.Bind(*handler, &Handler::CLICKONCHOICE, 0);
    Press({270.0f, 480.0f});
    // The press was accepted while the group allowed input, so the group has to be asked again at
    // the release.
    group.interactable = false;
    Release({270.0f, 480.0f});
    EXPECT_TRUE(handler->picks.empty());
}

TEST_F(UiPointerFixture, NonBlockingGroupsAndPlainTextsLetThePressThrough) {
    RectTransform& overlay = Widget("Overlay", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    overlay.gameObject().AddComponent<PanelGroup>().blocksRaycasts = false;
    // Made without the Widget helper, which would add an Image and so catch the press. The label's
    // 400 reference pixels cover y 380 to 580 on screen, with the click in the middle.
    RectTransform& label = RectTransform::Create(t.scene(), "Prompt", &canvas->transform());
    label.sizeDelta = {1080.0f, 400.0f};
    label.gameObject().AddComponent<Text>().text = "Swipe onto an enemy to attack it";

    Click({270.0f, 480.0f});
    EXPECT_EQ(game->downs, 1);
    EXPECT_EQ(game->ups, 1);
}

TEST_F(UiPointerFixture, TopmostTargetWinsByCanvasOrderThenHierarchy) {
    Button& below = MakeButton("Below", {0.0f, 0.0f});
    below.Bind(*handler, &Handler::CLICKONCHOICE, 0);
    Button& above = MakeButton("Above", {0.0f, 0.0f});
    above.Bind(*handler, &Handler::CLICKONCHOICE, 1);
    Click({270.0f, 480.0f});
    EXPECT_EQ(handler->picks, std::vector<int>{1}) << "the later sibling is drawn on top";

    Canvas* overlay = nullptr;
    {
        Scene::Construction construction(t.scene());
        overlay = &RectTransform::Create(t.scene(), "Overlay").gameObject().AddComponent<Canvas>();
    }
    // Five beats the first canvas's one, so the overlay's button wins. Once the overlay drops to 0
    // the order turns round and the later sibling on the first canvas gets the click.
    overlay->sortingOrder = 5;
    MakeButton("OnOverlay", {0.0f, 0.0f}, &overlay->transform()).Bind(*handler, &Handler::CLICKONCHOICE, 9);
    canvas->sortingOrder = 1;
    Click({270.0f, 480.0f});
    // Earlier picks are not cleared, so only the last entry tells who received this click.
    EXPECT_EQ(handler->picks.back(), 9);
    overlay->sortingOrder = 0;
    Click({270.0f, 480.0f});
    EXPECT_EQ(handler->picks.back(), 1);
}

TEST_F(UiPointerFixture, BindingsKeepTheirConstantsSkipDestroyedTargetsAndPassGoneObjectsAsNull) {
    Button& menu = MakeButton("MainMenu", {0.0f, -400.0f});
    // The temporary string dies at the end of this statement, well before the click, so a binding
    // that kept the pointer would read freed memory.
    menu.Bind(*handler, &Handler::ButtonSelected, std::string("Menu").c_str());  // kept as its own copy
    Click(menu);
    EXPECT_EQ(handler->loaded, "Menu");

    Button& open = MakeButton("Open", {0.0f, 0.0f});
    PanelGroup& options =
        Widget("Options", {0.0f, 600.0f}, {10.0f, 10.0f}).gameObject().AddComponent<PanelGroup>();
    open.Bind(*handler, &Handler::OpenNewPanel, &options);
    Click(open);
    EXPECT_EQ(handler->opens, 1);
    EXPECT_EQ(handler->openedPanel.Get(), &options);

    // The binding still refers to the destroyed panel. The operation must run all the same, with
    // null in place of a dangling pointer, which is why the call count goes up to 2.
    t.scene().Destroy(options.gameObject());
    t.Step();
    Click(open);
    EXPECT_EQ(handler->opens, 2);
    EXPECT_FALSE(handler->openedPanel) << "the gone panel arrives as null";

    // Handler and Fire1Probe share this object, so neither the handler nor the game pointer may be
    // used after it is gone.
    t.scene().Destroy(handler->gameObject());
    t.Step();
    Click(open);  // the target itself is gone: nothing runs, nothing breaks
}

TEST_F(UiPointerFixture, SliderDragsToThePointerAndNotifiesOnChangeOnly) {
    RectTransform& rect = Widget("Volume", {0.0f, 0.0f}, {800.0f, 80.0f});
    Slider& slider = rect.gameObject().AddComponent<Slider>();
    slider.minValue = -80.0f;
    slider.maxValue = 0.0f;
    slider.onValueChanged.Bind(*handler, &Handler::SetVolume);
    // Spans x 70..470 on the 540-pixel window.
    Press({170.0f, 480.0f});
    // The pointer is 100 pixels into a track of 400, a quarter of the way, and a quarter of the
    // range from -80 to 0 is -60. At x 370 the share is three quarters, giving -20.
    EXPECT_FLOAT_EQ(slider.Value(), -60.0f);
    t.app().input().SetPointerPosition({370.0f, 480.0f});
    t.Step();
    EXPECT_FLOAT_EQ(slider.Value(), -20.0f);
    t.Step();  // held still: no new value, no call
    // Far past the end of the track, and outside the window too. The drag goes on and the value
    // stops at the maximum of 0; the release at the same spot adds no further call.
    t.app().input().SetPointerPosition({900.0f, 480.0f});
    t.Step();
    Release({900.0f, 480.0f});
    EXPECT_EQ(handler->volumes, (std::vector<float>{-60.0f, -20.0f, 0.0f}));
    EXPECT_EQ(game->downs, 0);
}

TEST_F(UiPointerFixture, DropdownOpensItsListAndSelectsTheClickedOption) {
    RectTransform& rect = Widget("Quality", {0.0f, 300.0f}, {600.0f, 110.0f});
    Dropdown& dropdown = rect.gameObject().AddComponent<Dropdown>();
    dropdown.options = {"Low", "Medium", "High"};
    RectTransform& caption = RectTransform::Create(t.scene(), "Caption", &rect.transform());
    caption.StretchToParent();
    dropdown.captionText = &caption.gameObject().AddComponent<Text>();
    dropdown.onValueChanged.Bind(*handler, &Handler::SetQuality);
    // One frame passes before the caption is read; it then shows the first option, as no value has
    // been set.
    t.Step();
    EXPECT_EQ(dropdown.captionText->text, "Low");

    Click(dropdown);
    ASSERT_TRUE(dropdown.IsExpanded());
    // The entries are objects made when the list opens, named by index and option text. They are
    // gone again once it closes, so the pointer must not be kept past the click.
    GameObject* high = t.scene().Find("Item 2: High");
    ASSERT_NE(high, nullptr);
    Click(*high->GetComponent<RectTransform>());
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.captionText->text, "High");
    EXPECT_EQ(handler->qualities, std::vector<int>{2});
    EXPECT_EQ(t.scene().Find("Item 2: High"), nullptr) << "the list is gone";

    Click(dropdown);
    Click({20.0f, 20.0f});  // outside the list: closes, changes nothing
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(game->downs, 0) << "the open list keeps the press from the game";

    // The expected message is registered before the call that causes it. Option 7 does not exist,
    // so the dropdown falls back to 2, its current value, and sends no notification.
    t.ExpectDiagnostic("Dropdown::Take on Quality: no option 7; it takes 2");
    dropdown.SetValue(2);
    dropdown.SetValue(7);  // kept to the last option, which it already shows
    EXPECT_EQ(handler->qualities.size(), 1u);
    dropdown.SetValue(0);
    EXPECT_EQ(handler->qualities, (std::vector<int>{2, 0}));
}

TEST_F(UiPointerFixture, DropdownNearTheBottomOpensUpward) {
    // The dropdown's centre is at (960 - 850) * 0.5 = 55 window pixels and it is 55 tall, so just
    // 27.5 pixels remain beneath it. The list therefore has to stand on its top edge.
    RectTransform& rect = Widget("Quality", {0.0f, -850.0f}, {600.0f, 110.0f});
    Dropdown& dropdown = rect.gameObject().AddComponent<Dropdown>();
    dropdown.options = {"Low", "Medium", "High"};
    Click(dropdown);
    GameObject* list = t.scene().Find("Quality List");
    ASSERT_NE(list, nullptr);
    const UiRect shown = list->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(shown.min.y, rect.ScreenRect().max.y, 1e-3f);
    EXPECT_NEAR(shown.Size().y, 3 * dropdown.itemHeight * 0.5f, 1e-3f);
}

}  // namespace
