/*
 * Puts together the title screen's menu as one canvas and wires its buttons. The menu component
 * comes first, since the buttons bind to it and the builders store pointers in it. The main panel
 * is built next, with the records inside it, then the settings panel and the gallery, and the
 * black screen last so that it covers them. Two buttons open panels that do not exist while the
 * main panel is being built, so they are handed back and bound afterwards.
 */
#include "scenes/title/MainMenuBuilder.h"

#include "frontend/DailyStrip.h"
#include "frontend/FPSSetter.h"
#include "frontend/SettingMenu.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/title/RecordsPanelBuilder.h"
#include "scenes/ui/CharacterGalleryBuilder.h"
#include "scenes/ui/ReplayButtonBuilder.h"
#include "scenes/ui/SettingsPanelBuilder.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// Play, Settings and Quit are centred 150 apart, so this height of 130 leaves gaps of 20. A taller
// button needs those positions moved as well.
constexpr Vec2 kButtonSize{620.0f, 130.0f};
// Daily and Watch replay share a row above Play, leaving the middle to the title's figure.
constexpr Vec2 kRowButtonSize{330.0f, 110.0f};
constexpr float kRowY = -360.0f;
constexpr Vec2 kCornerButtonSize{340.0f, 120.0f};
// Measured from the canvas's top right corner to the button's centre: a width of 340 centred 200
// in, and a height of 120 centred 90 down, both leave a margin of 30.
constexpr Vec2 kCornerOffset{-200.0f, -90.0f};

void BuildTitle(Scene& scene, Transform& canvas) {
    RectTransform& title =
        UiKit::Place(scene, "TextTitle", canvas, kCentre, {0.0f, 680.0f}, {1000.0f, 220.0f});
    UiKit::AddText(title.gameObject(), "Fogstep", 180.0f, UiKit::kGold).shadow = true;
    RectTransform& subtitle =
        UiKit::Place(scene, "TextSubtitle", canvas, kCentre, {0.0f, 530.0f}, {1000.0f, 100.0f});
    UiKit::AddText(subtitle.gameObject(), "Keep hopping ahead of the fog", 54.0f).shadow = true;
}

// What Build still needs once the main panel stands. The references point at components owned by
// scene objects, so they outlive this short-lived struct.
struct MainPanel {
    PanelGroup& panel;
    Button& settings;
    Button& characters;
};

// Takes no input until the menu has faded it in.
MainPanel BuildMainPanel(Scene& scene, Transform& canvas, SettingMenu& menu, int gameSceneIndex) {
    RectTransform& rect = RectTransform::Create(scene, MainMenuBuilder::kMainMenuPanel, &canvas);
    rect.StretchToParent();
    PanelGroup& panel = rect.gameObject().AddComponent<PanelGroup>();
    panel.alpha = 0.0f;
    panel.interactable = false;
    panel.blocksRaycasts = false;
    Transform& root = rect.transform();

    RectTransform& gold =
        UiKit::Place(scene, "TextGoldBanked", root, kCentre, {0.0f, 420.0f}, {1000.0f, 90.0f});
    // Starts empty because no amount is known here; the menu gets the pointer below.
    Text& goldText = UiKit::AddText(gold.gameObject(), "", 60.0f, UiKit::kGold);
    goldText.shadow = true;
    menu.textGold = &goldText;

    Button& play = UiKit::AddButton(scene, MainMenuBuilder::kPlayButton, root, {0.0f, -550.0f}, kButtonSize,
                                    "Play", UiKit::kGold, UiKit::kInk, 80.0f);
    play.Bind(menu, &SettingMenu::EnterScene, gameSceneIndex);
    rect.gameObject().AddComponent<FocusGroup>().firstSelected = &play;
    // Sits on the panel's own object and gets the same scene index as Play, so both buttons lead
    // to the same game scene.
    DailyStrip& daily = rect.gameObject().AddComponent<DailyStrip>();
    daily.menu = &menu;
    daily.gameSceneIndex = gameSceneIndex;
    // Buttons 330 wide centred at -175 and 175 leave a gap of 20 between Daily and the replay
    // button.
    UiKit::AddButton(scene, MainMenuBuilder::kDailyButton, root, {-175.0f, kRowY + 20.0f}, kRowButtonSize,
                     "Daily", UiKit::kButtonFace, UiKit::kGold)
        .Bind(daily, &DailyStrip::PlayDaily);
    Button& settings = UiKit::AddButton(scene, "ButtonSettings", root, {0.0f, -700.0f}, kButtonSize,
                                        "Settings", UiKit::kButtonFace, Color::White());
    UiKit::AddButton(scene, "ButtonQuit", root, {0.0f, -850.0f}, kButtonSize, "Quit", UiKit::kButtonFace,
                     Color::White())
        .Bind(menu, &SettingMenu::EXITGAME);
    ReplayButtonBuilder::Build(scene, root, {175.0f, kRowY}, kRowButtonSize);
    // In the top corner, clear of the column of buttons and of what the middle shows.
    Button& characters =
        UiKit::AddButton(scene, CharacterGalleryBuilder::kOpenButton, root, kCornerOffset, kCornerButtonSize,
                         "Characters", UiKit::kButtonFace, UiKit::kGold, 52.0f);
    // The button was placed with an offset meant for the corner. Moving both anchor points to (1,
    // 1) makes that offset count from the top right, so the button keeps its margin whatever the
    // canvas's size.
    RectTransform& corner = *characters.gameObject().GetComponent<RectTransform>();
    corner.anchorMin = {1.0f, 1.0f};
    corner.anchorMax = {1.0f, 1.0f};
    return {panel, settings, characters};
}

// Opaque from the first frame, so nothing flashes before the menu's opening fade; it lets the
// pointer through.
PanelGroup& BuildBlackScreen(Scene& scene, Transform& canvas) {
    RectTransform& rect = RectTransform::Create(scene, MainMenuBuilder::kBlackScreen, &canvas);
    rect.StretchToParent();
    UiKit::AddImage(rect.gameObject(), Color::Black()).raycastTarget = false;
    PanelGroup& black = rect.gameObject().AddComponent<PanelGroup>();
    black.blocksRaycasts = false;
    black.interactable = false;
    return black;
}

}  // namespace

SettingMenu& MainMenuBuilder::Build(Scene& scene, int gameSceneIndex, ChosenFigure* figure) {
    RectTransform& root = RectTransform::Create(scene, "Canvas");
    root.gameObject().AddComponent<Canvas>();
    Transform& canvas = root.transform();
    SettingMenu& menu = root.gameObject().AddComponent<SettingMenu>();
    menu.audioM = &scene.app().mixer();

    BuildTitle(scene, canvas);
    const MainPanel main = BuildMainPanel(scene, canvas, menu, gameSceneIndex);
    // A child of the main panel, so it fades in with it. The history and the day are read once,
    // while the menu is being built.
    RecordsPanelBuilder::Build(scene, main.panel.transform(), scene.app().history(),
                               DailyStrip::Today(scene.app()));
    PanelGroup& settings = SettingsPanelBuilder::Build(scene, canvas, menu, main.panel);
    main.settings.Bind(menu, &SettingMenu::OpenNewPanel, &settings);
    // The gallery is built inside this argument, so it joins the canvas after the settings panel
    // and before the black screen. Keep that order if this is split up.
    main.characters.Bind(menu, &SettingMenu::OpenNewPanel,
                         &CharacterGalleryBuilder::Build(scene, canvas, menu, main.panel, figure));
    menu.mainMenuPanel = &main.panel;
    // Must stay the last child added to the canvas; a panel built after it would show through the
    // fades.
    menu.blackScreen = &BuildBlackScreen(scene, canvas);
    scene.CreateObject("FPSSetter").AddComponent<FPSSetter>();
    return menu;
}
