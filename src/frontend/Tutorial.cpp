#include "frontend/Tutorial.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

void Tutorial::Start() {
    // The button fades out, never in: it takes presses for as long as it is there, until it is
    // moved away, not only while it is at least half shown.
    if (Selectable* button = gameObject().GetComponent<Selectable>()) button->requireShown = false;
    Image* image = gameObject().GetComponent<Image>();
    if (!image) return;
    tweens().Fade(*image, 0.0f, kFadeSeconds).SetDelay(kFadeDelay).SetEase(Ease::Linear).OnComplete([this] {
        DisableMe();
    });
    // The button's label fades with it.
    for (Text* label : gameObject().GetComponentsInChildren<Text>())
        tweens().Fade(*label, 0.0f, kFadeSeconds).SetDelay(kFadeDelay).SetEase(Ease::Linear);
}

void Tutorial::ShowTutorial() {
    if (time().TimeScale() == 0.0f) return;
    time().SetTimeScale(0.0f);
    if (GameObject* panel = panelTutorial.Get()) {
        panel->SetActive(true);
        tweens().Kill(panel->transform(), true);
        tweens().PunchScale(panel->transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 2, 0.1f).SetUnscaled();
    }
    DisableMe();
}

void Tutorial::HideTutorial() {
    time().SetTimeScale(1.0f);
    if (GameObject* panel = panelTutorial.Get()) panel->SetActive(false);
}

// In a wide window the canvas reaches past the far-away point, so the button also stops drawing
// there; its fade carries on unseen.
void Tutorial::DisableMe() {
    transform().SetPosition(kAway);
    if (Image* image = gameObject().GetComponent<Image>()) image->SetEnabled(false);
    for (Text* label : gameObject().GetComponentsInChildren<Text>()) label->SetEnabled(false);
}
