/*
 * Keeps the pressed and hovered state of a control and derives from it, on each call, whether the
 * control reacts and how its image is tinted. Graphic::EffectiveColor asks for that tint when the
 * image is drawn.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/PanelGroup.h"

Image* Selectable::image() const {
    if (Image* chosen = targetGraphic.Get()) return chosen;
    return gameObject().GetComponent<Image>();
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && PanelGroup::ChainInteractable(gameObject()) &&
           (!requireShown || ShownAlpha() >= kShownAlpha);
}

// Read from the image's own colour, not its tinted one: the tint depends on this very answer.
float Selectable::ShownAlpha() const {
    const Image* shown = image();
    const float own =
        shown ? std::clamp(std::isnan(shown->color.a) ? 0.0f : shown->color.a, 0.0f, 1.0f) : 1.0f;
    // The fade is taken from the image's object, which may sit under other groups than the
    // control. An image at 0.8 under a group at 0.5 gives 0.4, below kShownAlpha.
    return own * PanelGroup::ChainAlpha(shown ? shown->gameObject() : gameObject());
}

Color Selectable::CurrentTint() const {
    // Disabled outranks pressed, and pressed outranks hovered.
    if (!IsInteractable()) return disabledColor;
    if (pressed_) return pressedColor;
    return hovered_ ? highlightedColor : normalColor;
}

void Selectable::OnPointerDown(const Vec2& /*screenPoint*/) {
    pressed_ = true;
}

void Selectable::OnPointerUp(const Vec2& /*screenPoint*/, bool /*releasedOverThis*/) {
    pressed_ = false;
}
