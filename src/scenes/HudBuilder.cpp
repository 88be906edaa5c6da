#include "scenes/HudBuilder.h"

#include <string>

#include "core/Color.h"
#include "core/Types.h"
#include "frontend/Pause.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace {

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Color kButtonFace = Color::FromBytes(58, 66, 92);
constexpr Color kHeart = Color::FromBytes(226, 64, 74);

Text& Counter(Scene& scene, Transform& canvas, const std::string& name, float y, Color iconColor,
              std::string_view sprite, const std::string& content) {
    RectTransform& icon = UiKit::Place(scene, name + "Icon", canvas, kTopLeft, {80.0f, y}, {76.0f, 76.0f});
    UiKit::AddImage(icon.gameObject(), iconColor, sprite);
    RectTransform& label = UiKit::Place(scene, name, canvas, kTopLeft, {260.0f, y}, {260.0f, 90.0f});
    Text& text = UiKit::AddText(label.gameObject(), content, 56.0f);
    text.horizontalAlignment = HorizontalAlignment::Left;
    return text;
}

void BuildPauseButton(Scene& scene, Transform& canvas, Pause& pause) {
    RectTransform& rect =
        UiKit::Place(scene, "ButtonPause", canvas, kTopRight, {-90.0f, -90.0f}, {120.0f, 120.0f});
    UiKit::AddImage(rect.gameObject(), kButtonFace.WithAlpha(0.85f), Image::kRounded);
    for (float x : {-18.0f, 18.0f}) {
        RectTransform& bar =
            UiKit::Place(scene, "PauseBar", rect.transform(), {0.5f, 0.5f}, {x, 0.0f}, {20.0f, 60.0f});
        UiKit::AddImage(bar.gameObject(), Color::White()).raycastTarget = false;
    }
    UiKit::MakeButton(rect.gameObject()).Bind(pause, &Pause::DoPause);
}

GameObject& BuildPausePanel(Scene& scene, Transform& canvas, Pause& pause) {
    RectTransform& panel = RectTransform::Create(scene, "PanelPause", &canvas);
    panel.StretchToParent();
    UiKit::AddImage(panel.gameObject(), UiKit::kInk.WithAlpha(0.6f));
    RectTransform& box =
        UiKit::Place(scene, "PauseBox", panel.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 720.0f});
    UiKit::AddImage(box.gameObject(), UiKit::kInk.WithAlpha(0.92f), Image::kRounded);
    RectTransform& title =
        UiKit::Place(scene, "TextPaused", box.transform(), {0.5f, 0.5f}, {0.0f, 220.0f}, {700.0f, 140.0f});
    UiKit::AddText(title.gameObject(), "Paused", 96.0f);
    Button& resume = UiKit::AddButton(scene, "ButtonResume", box.transform(), {0.0f, 10.0f}, {560.0f, 140.0f},
                                      "Resume", UiKit::kGold, UiKit::kInk);
    resume.Bind(pause, &Pause::DoUnPause);
    Button& menu = UiKit::AddButton(scene, "ButtonPauseMainMenu", box.transform(), {0.0f, -190.0f},
                                    {560.0f, 140.0f}, "Main Menu", kButtonFace, Color::White());
    menu.Bind(pause, &Pause::DoMainMenu);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// Everything starts fully transparent: the death figure's sequence fades it in.
HudBuilder::GameOver BuildGameOverPanel(Scene& scene, Transform& canvas) {
    HudBuilder::GameOver gameOver;
    RectTransform& panel = RectTransform::Create(scene, "PanelGameOver", &canvas);
    panel.StretchToParent();
    UiKit::AddImage(panel.gameObject(), UiKit::kInk.WithAlpha(0.0f));
    gameOver.panel = &panel.gameObject();

    Transform& root = panel.transform();
    RectTransform& title =
        UiKit::Place(scene, "TextGameOver", root, {0.5f, 0.5f}, {0.0f, 440.0f}, {1000.0f, 180.0f});
    gameOver.title = &UiKit::AddText(title.gameObject(), "Game Over", 128.0f, kHeart.WithAlpha(0.0f));
    RectTransform& summary =
        UiKit::Place(scene, "TextDescription", root, {0.5f, 0.5f}, {0.0f, 120.0f}, {940.0f, 420.0f});
    gameOver.description = &UiKit::AddText(summary.gameObject(), "", 50.0f, Color::White().WithAlpha(0.0f));
    gameOver.description->bold = false;

    gameOver.playAgain =
        &UiKit::AddButton(scene, "ButtonPlayAgain", root, {0.0f, -260.0f}, {620.0f, 150.0f}, "Play Again",
                          UiKit::kGold.WithAlpha(0.0f), UiKit::kInk.WithAlpha(0.0f));
    gameOver.mainMenu =
        &UiKit::AddButton(scene, "ButtonMainMenu", root, {0.0f, -450.0f}, {620.0f, 150.0f}, "Main Menu",
                          kButtonFace.WithAlpha(0.0f), Color::White().WithAlpha(0.0f));
    gameOver.playAgainImage = gameOver.playAgain->gameObject().GetComponent<Image>();
    gameOver.mainMenuImage = gameOver.mainMenu->gameObject().GetComponent<Image>();
    gameOver.playAgainLabel = gameOver.playAgain->gameObject().GetComponentInChildren<Text>();
    gameOver.mainMenuLabel = gameOver.mainMenu->gameObject().GetComponentInChildren<Text>();
    panel.gameObject().SetActive(false);
    return gameOver;
}

}  // namespace

HudBuilder::Hud HudBuilder::Build(Scene& scene) {
    Hud hud;
    RectTransform& root = RectTransform::Create(scene, "HUD");
    root.gameObject().AddComponent<Canvas>();
    Transform& canvas = root.transform();

    hud.health = &Counter(scene, canvas, "TextHealth", -90.0f, kHeart, Image::kHeart, "");
    hud.gold = &Counter(scene, canvas, "TextGold", -190.0f, UiKit::kGold, Image::kCoin, "0");
    RectTransform& distance =
        UiKit::Place(scene, "TextDistance", canvas, kTopCentre, {0.0f, -100.0f}, {360.0f, 130.0f});
    hud.distance = &UiKit::AddText(distance.gameObject(), "0", 96.0f);

    hud.pause = &root.gameObject().AddComponent<Pause>();
    BuildPauseButton(scene, canvas, *hud.pause);
    hud.pause->panelPause = &BuildPausePanel(scene, canvas, *hud.pause);
    hud.gameOver = BuildGameOverPanel(scene, canvas);
    return hud;
}
