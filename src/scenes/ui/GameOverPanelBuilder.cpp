/*
 * Builds the game over screen fully transparent and switched off, and returns a Panel of pointers
 * to the pieces the caller needs to fill in and fade. Cause and description start empty because
 * their words depend on the run. The pointers refer to components owned by the scene, so they are
 * good only while those objects live.
 */
#include "scenes/ui/GameOverPanelBuilder.h"

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/ReplayButtonBuilder.h"
#include "scenes/ui/UiKit.h"

namespace {

// The line that names what ended the run, warm against the panel's ink.
constexpr Color kCauseColor = Color::FromBytes(255, 216, 168);

}  // namespace

GameOverPanelBuilder::Panel GameOverPanelBuilder::Build(Scene& scene, Transform& canvas) {
    Panel gameOver;
    RectTransform& panel = RectTransform::Create(scene, "PanelGameOver", &canvas);
    panel.StretchToParent();
    panel.gameObject().AddComponent<PanelGroup>();
    // Covers the whole canvas behind the texts and buttons. Its alpha starts at zero, as do the
    // title, the texts, and the two buttons with their labels, so each can be faded in at its own
    // time.
    UiKit::AddImage(panel.gameObject(), UiKit::kInk.WithAlpha(0.0f));
    gameOver.panel = &panel.gameObject();

    Transform& root = panel.transform();
    RectTransform& title =
        UiKit::Place(scene, "TextGameOver", root, {0.5f, 0.5f}, {0.0f, 440.0f}, {1000.0f, 180.0f});
    gameOver.title = &UiKit::AddText(title.gameObject(), "Game Over", 128.0f, UiKit::kHeart.WithAlpha(0.0f));
    RectTransform& cause =
        UiKit::Place(scene, "TextCause", root, {0.5f, 0.5f}, {0.0f, 290.0f}, {1000.0f, 90.0f});
    gameOver.cause = &UiKit::AddText(cause.gameObject(), "", 52.0f, kCauseColor.WithAlpha(0.0f));
    RectTransform& summary =
        UiKit::Place(scene, "TextDescription", root, {0.5f, 0.5f}, {0.0f, 120.0f}, {940.0f, 420.0f});
    gameOver.description = &UiKit::AddText(summary.gameObject(), "", 50.0f, Color::White().WithAlpha(0.0f));
    gameOver.description->bold = false;

    // The label has a colour of its own besides the button's, so both need zero alpha, and both
    // are handed back below.
    const UiKit::LabelledButton playAgain =
        UiKit::AddLabelledButton(scene, "ButtonPlayAgain", root, {0.0f, -260.0f}, {620.0f, 150.0f},
                                 "Play Again", UiKit::kGold.WithAlpha(0.0f), UiKit::kInk.WithAlpha(0.0f));
    const UiKit::LabelledButton mainMenu = UiKit::AddLabelledButton(
        scene, "ButtonMainMenu", root, {0.0f, -450.0f}, {620.0f, 150.0f}, "Main Menu",
        UiKit::kButtonFace.WithAlpha(0.0f), Color::White().WithAlpha(0.0f));
    gameOver.playAgain = &playAgain.button;
    gameOver.mainMenu = &mainMenu.button;
    gameOver.playAgainLabel = &playAgain.label;
    gameOver.mainMenuLabel = &mainMenu.label;
    // Set once the button exists, so that a keyboard or gamepad player starts on Play Again.
    panel.gameObject().AddComponent<FocusGroup>().firstSelected = gameOver.playAgain;
    // The button's background is an Image on the same object; it is looked up here so the caller
    // can fade it without searching.
    gameOver.playAgainImage = gameOver.playAgain->gameObject().GetComponent<Image>();
    gameOver.mainMenuImage = gameOver.mainMenu->gameObject().GetComponent<Image>();
    // Continues the column at the same step of 190: -260, -450, -640. It is not part of the
    // returned Panel, so code that fades through that struct does not reach it.
    ReplayButtonBuilder::Build(scene, root, {0.0f, -640.0f});
    // Switched off only after everything is built and looked up.
    panel.gameObject().SetActive(false);
    return gameOver;
}
