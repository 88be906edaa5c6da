/*
 * Builds the pause button, the pause panel and the Pause component that both of them call. The
 * component is created first because three buttons bind to it: one opens the pause, and the
 * panel's two resume the game or leave for the menu. Its pointer to the panel can be set only
 * after the panel has been built.
 */
#include "scenes/ui/PausePanelBuilder.h"

#include "core/Color.h"
#include "frontend/Pause.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/ModalPanelBuilder.h"
#include "scenes/ui/UiKit.h"

namespace {

void BuildPauseButton(Scene& scene, Transform& canvas, Pause& pause) {
    RectTransform& rect =
        UiKit::Place(scene, "ButtonPause", canvas, {1.0f, 1.0f}, {-90.0f, -90.0f}, {120.0f, 120.0f});
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace.WithAlpha(0.85f), Image::kRounded);
    // Two bars 20 units wide, centred 36 units apart, leave a gap of 16 between them and form the
    // pause sign.
    for (float x : {-18.0f, 18.0f}) {
        RectTransform& bar =
            UiKit::Place(scene, "PauseBar", rect.transform(), {0.5f, 0.5f}, {x, 0.0f}, {20.0f, 60.0f});
        // The bars lie over the button's face; as they are no raycast targets, a press on them
        // reaches the button beneath.
        UiKit::AddImage(bar.gameObject(), Color::White()).raycastTarget = false;
    }
    UiKit::MakeButton(rect.gameObject()).Bind(pause, &Pause::DoPause);
}

GameObject& BuildPausePanel(Scene& scene, Transform& canvas, Pause& pause) {
    const ModalPanelBuilder::Frame frame = ModalPanelBuilder::Build(
        scene, canvas, {"PanelPause", "PauseBox", {760.0f, 720.0f}, 0.92f, ModalPanelBuilder::Grouped::Yes},
        {"TextPaused", "Paused", 220.0f, {700.0f, 140.0f}, 96.0f, Color::White()});
    Button& resume = UiKit::AddButton(scene, "ButtonResume", frame.box, {0.0f, 10.0f}, {560.0f, 140.0f},
                                      "Resume", UiKit::kGold, UiKit::kInk);
    resume.Bind(pause, &Pause::DoUnPause);
    Button& menu = UiKit::AddButton(scene, "ButtonPauseMainMenu", frame.box, {0.0f, -190.0f},
                                    {560.0f, 140.0f}, "Main Menu", UiKit::kButtonFace, Color::White());
    menu.Bind(pause, &Pause::DoMainMenu);
    // The panel goes off only after its contents are in place; the caller still gets a reference
    // to it and stores it in panelPause.
    frame.panel.SetActive(false);
    return frame.panel;
}

}  // namespace

Pause& PausePanelBuilder::Build(Scene& scene, const HudBuilder::Hud& hud) {
    // Pause lives on the HUD's root and not on the panel, so switching the panel off leaves the
    // component's own object on.
    Pause& pause = hud.root->AddComponent<Pause>();
    BuildPauseButton(scene, *hud.canvas, pause);
    pause.panelPause = &BuildPausePanel(scene, *hud.canvas, pause);
    return pause;
}
