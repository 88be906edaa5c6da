#include "platform/ui/Selectable.h"

#include "platform/object/GameObject.h"
#include "platform/ui/PanelGroup.h"

Image* Selectable::image() const {
    if (Image* chosen = targetGraphic.Get()) return chosen;
    return gameObject().GetComponent<Image>();
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && PanelGroup::ChainInteractable(gameObject());
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const Vec2& /*screenPoint*/) {
    pressed_ = true;
}

void Selectable::OnPointerUp(const Vec2& /*screenPoint*/, bool /*releasedOverThis*/) {
    pressed_ = false;
}
