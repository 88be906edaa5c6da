#pragma once

#include "core/Color.h"
#include "platform/object/Component.h"

// Something a canvas draws: an image or a text. A raycast target takes pointer presses (and so
// keeps them from the game) wherever it covers the screen, whatever its opacity.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The colour to draw with: tinted by the button that shows its state through this graphic,
    // its alpha faded by every panel group above, kept to 0..1.
    Color EffectiveColor() const;

protected:
    Graphic() = default;
};
