/*
 * Works out the colour a graphic is drawn with, combining its own colour, the tint of a Selectable
 * on the same object that targets it, and the fade of the panel groups above.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Selectable.h"

namespace {

float Unit(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

Color Graphic::EffectiveColor() const {
    Color tint = Color::White();
    const Selectable* selectable = gameObject().GetComponent<Selectable>();
    if (selectable && static_cast<const Graphic*>(selectable->image()) == this)
        tint = selectable->CurrentTint();
    // A white channel under a 1.12 tint is cut back to 1.
    return {Unit(color.r * tint.r), Unit(color.g * tint.g), Unit(color.b * tint.b),
            Unit(color.a * tint.a) * PanelGroup::ChainAlpha(gameObject())};
}
