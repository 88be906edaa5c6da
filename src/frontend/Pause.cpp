#include "frontend/Pause.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

void Pause::DoPause() {
    if (time().TimeScale() == 0.0f) return;
    if (panelPause) {
        panelPause->SetActive(true);
        Transform& panel = panelPause->transform();
        // A punch still running ends first, so the panel always springs back to its own size.
        tweens().Kill(panel, true);
        tweens().PunchScale(panel, {0.1f, 0.1f, 0.1f}, 0.5f, 2, 0.1f).SetUnscaled();
    }
    time().SetTimeScale(0.0f);
}

void Pause::OnApplicationFocus(bool hasFocus) {
    // An automated run has nobody to come back and resume it.
    if (!hasFocus && !app().automatedRun) DoPause();
}

void Pause::Update() {
    if (!pauseOnEscape || !input().GetActionDown(InputAction::Pause)) return;
    if (panelPause && panelPause->activeSelf()) {
        DoUnPause();
    } else {
        DoPause();
    }
}

void Pause::DoUnPause() {
    if (panelPause) panelPause->SetActive(false);
    time().SetTimeScale(1.0f);
}

void Pause::DoMainMenu() {
    leavingToMenu.Invoke();
    time().SetTimeScale(1.0f);
    app().LoadScene(kMainMenuBuildIndex);
}
