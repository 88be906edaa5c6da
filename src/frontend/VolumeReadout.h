#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Slider;
class Text;

// Shows beside the volume slider how far up it stands, as "50%"; "Off" at the mixer's silence.
class VolumeReadout : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> text;

    void Start() override;
    // Bound to the slider's changes.
    void Show(float decibels);
};
