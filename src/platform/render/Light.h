#pragma once

#include "core/Color.h"
#include "platform/object/Component.h"

// A directional light shining along its object's forward direction, with an ambient term. While
// enabled on an active object it is in its scene's render list.
class Light : public Component {
public:
    Color color = Color::FromBytes(255, 244, 229);
    float intensity = 1.0f;
    Color ambient = Color::FromBytes(96, 104, 128);
    bool castShadows = true;

    void OnEnable() override;
    void OnDisable() override;
};
