/*
 * Puts the tutorial on an existing HUD canvas: a prompt line, a round "?" button with its
 * how-to-play panel, and a trigger attached to the player. The Tutorial component sits on the "?"
 * button's object and links the two: that button calls ShowTutorial, the panel's "Got it" calls
 * HideTutorial, and panelTutorial points at the panel between them.
 */
#include "scenes/ui/TutorialBuilder.h"

#include "frontend/TextTutorial.h"
#include "frontend/Tutorial.h"
#include "frontend/TutorialTrigger.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LandscapeScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/ModalPanelBuilder.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// Plain words shown to the player. Nothing links them to the code behind the keys or the four-tile
// limit, so a change there has to be repeated here.
constexpr const char* kHowToPlay =
    "Touch: swipe up, down, left or right to hop one tile.\n"
    "Keyboard: W A S D or the arrow keys; Esc pauses.\n\n"
    "Hop onto an enemy to strike it. Eat before hunger empties, pick up gold, "
    "and keep ahead of the fog: if it gets four tiles past you, the run is over.";

void BuildPrompts(Scene& scene, Transform& hudCanvas) {
    RectTransform& rect =
        UiKit::Place(scene, "TextPrompts", hudCanvas, {0.5f, 0.0f}, {0.0f, 300.0f}, {1000.0f, 160.0f});
    // The opening line stands until TextTutorial, which is given this text below, writes another.
    Text& text = UiKit::AddText(rect.gameObject(), TutorialBuilder::kOpeningLine, 52.0f);
    // The prompts show over the pale paving and the fog.
    text.backing = UiKit::kInk.WithAlpha(0.75f);
    rect.gameObject().AddComponent<LandscapeScaler>();
    rect.gameObject().AddComponent<TextTutorial>().textPrompts = &text;
}

GameObject& BuildPanel(Scene& scene, Transform& hudCanvas, Tutorial& tutorial) {
    const ModalPanelBuilder::Frame frame = ModalPanelBuilder::Build(
        scene, hudCanvas,
        {"PanelTutorial", "TutorialBox", {920.0f, 1100.0f}, 0.94f, ModalPanelBuilder::Grouped::No},
        {"TextTutorialTitle", "How to play", 420.0f, {840.0f, 130.0f}, 88.0f, UiKit::kGold});
    // Inside the 1100 high box the title ends at 355 above the centre, the body runs from 330 down
    // to -250, and the button starts at -350, so a longer text has little room to grow.
    RectTransform& body =
        UiKit::Place(scene, "TextTutorialBody", frame.box, kCentre, {0.0f, 40.0f}, {800.0f, 580.0f});
    Text& text = UiKit::AddText(body.gameObject(), kHowToPlay, 48.0f);
    text.bold = false;
    text.horizontalAlignment = HorizontalAlignment::Left;
    UiKit::AddButton(scene, "ButtonCloseTutorial", frame.box, {0.0f, -420.0f}, {560.0f, 140.0f}, "Got it",
                     UiKit::kGold, UiKit::kInk)
        .Bind(tutorial, &Tutorial::HideTutorial);
    // Only the panel's root is switched off, which hides everything built inside it.
    frame.panel.SetActive(false);
    return frame.panel;
}

void BuildButton(Scene& scene, Transform& hudCanvas) {
    RectTransform& rect =
        UiKit::Place(scene, "ButtonTutorial", hudCanvas, {1.0f, 1.0f}, {-90.0f, -230.0f}, {120.0f, 120.0f});
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace.WithAlpha(0.85f), Image::kCircle);
    RectTransform& label = RectTransform::Create(scene, "ButtonTutorialLabel", &rect.transform());
    label.StretchToParent();
    UiKit::AddText(label.gameObject(), "?", 72.0f);
    // The component has to exist before the panel is built, because the panel's closing button
    // binds to it; the panel is then stored in it.
    Tutorial& tutorial = rect.gameObject().AddComponent<Tutorial>();
    UiKit::MakeButton(rect.gameObject()).Bind(tutorial, &Tutorial::ShowTutorial);
    tutorial.panelTutorial = &BuildPanel(scene, hudCanvas, tutorial);
}

}  // namespace

void TutorialBuilder::Build(Scene& scene, Transform& hudCanvas, GameObject& player) {
    BuildPrompts(scene, hudCanvas);
    BuildButton(scene, hudCanvas);
    // Created as the player's child, so it follows the player without code of its own.
    scene.CreateObject("TutorialTrigger", &player.transform()).AddComponent<TutorialTrigger>();
}
