#pragma once

#include "platform/object/Component.h"

// Grows its UI object by `scale` while its canvas is wider than tall. A landscape window shows
// the portrait layout at the scale of its height, so reading matter sized for a phone comes out
// small there; the canvas has room to spare at the sides.
class LandscapeScaler : public Component {
public:
    float scale = 1.5f;

    void OnEnable() override { Fit(); }
    // Follows a window that turns or is resized.
    void Update() override { Fit(); }

private:
    void Fit();
};
