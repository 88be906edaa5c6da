#include "platform/ui/ButtonShortcut.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

void ButtonShortcut::Update() {
    // A frozen game (paused, or a panel over the HUD) leaves the HUD's buttons alone.
    if (time().TimeScale() == 0.0f || !input().GetActionDown(action)) return;
    if (Button* button = gameObject().GetComponent<Button>()) button->Click();
}
