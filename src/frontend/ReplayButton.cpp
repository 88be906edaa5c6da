/*
 * Keeps the button's visibility in step with whether a replay can be offered, and starts one on
 * request.
 */
#include "frontend/ReplayButton.h"

#include "platform/object/GameObject.h"
#include "platform/system/Application.h"
#include "platform/system/ReplayHost.h"
#include "platform/ui/Text.h"

void ReplayButton::Update() {
    if (!button) return;
    const ReplayHost* replays = app().replays;
    const bool offered = replays && !app().Replaying() && replays->HasLastRun();
    if (button->activeSelf() != offered) button->SetActive(offered);
}

void ReplayButton::WatchReplay() {
    ReplayHost* replays = app().replays;
    if (!replays) return;
    const std::string refusal = replays->WatchLastRun();
    // An empty string stands for no refusal, so assigning it also clears an earlier message.
    if (message) message->text = refusal;
    if (!refusal.empty()) log().Log(refusal);
}
