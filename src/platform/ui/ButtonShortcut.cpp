#include "platform/ui/ButtonShortcut.h"

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

void ButtonShortcut::Update() {
    if (!input().GetKeyDown(key)) return;
    if (Button* button = gameObject().GetComponent<Button>()) button->Click();
}
