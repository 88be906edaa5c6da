#include "scenes/ui/PausePanelBuilder.h"

#include "core/Color.h"
#include "frontend/Pause.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UiKit.h"

namespace {

void BuildPauseButton(Scene& scene, Transform& canvas, Pause& pause) {
    RectTransform& rect =
        UiKit::Place(scene, "ButtonPause", canvas, {1.0f, 1.0f}, {-90.0f, -90.0f}, {120.0f, 120.0f});
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace.WithAlpha(0.85f), Image::kRounded);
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
    panel.gameObject().AddComponent<PanelGroup>();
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
                                    {560.0f, 140.0f}, "Main Menu", UiKit::kButtonFace, Color::White());
    menu.Bind(pause, &Pause::DoMainMenu);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

}  // namespace

Pause& PausePanelBuilder::Build(Scene& scene, const HudBuilder::Hud& hud) {
    Pause& pause = hud.root->AddComponent<Pause>();
    BuildPauseButton(scene, *hud.canvas, pause);
    pause.panelPause = &BuildPausePanel(scene, *hud.canvas, pause);
    return pause;
}
