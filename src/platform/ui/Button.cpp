/*
 * A release over the control reaches the listeners through Click, after Selectable has handled it.
 */
#include "platform/ui/Button.h"

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerUp(const Vec2& screenPoint, bool releasedOverThis) {
    Selectable::OnPointerUp(screenPoint, releasedOverThis);
    if (releasedOverThis) Click();
}
