#pragma once

#include <functional>

#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

// A horizontal value control from minValue (left) to maxValue (right). Pressing or dragging on
// it sets the value under the pointer. The value runs evenly along the track unless travelOf and
// valueAt say otherwise.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Called with the new value whenever it changes.
    UiEvent<float> onValueChanged;
    // Optional parts it moves: a fill stretched from the left edge to the value, and a handle
    // centred on the value (both anchored inside the slider's rectangle).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // Where a value sits along the track (0 at the left end, 1 at the right), and the value at a
    // place on it: one the inverse of the other, both rising. Either empty: the even track.
    std::function<float(float)> travelOf;
    std::function<float(float)> valueAt;

    float Value() const { return value_; }
    // Keeps the value in range (rounded first with wholeNumbers) and notifies the listeners only
    // when the kept value differs from the present one. A value that is not a number is refused
    // with a log line.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float NormalizedValue() const;
    // Where the handle stands, 0 at the left end, 1 at the right.
    float Travel() const;

    void Start() override { UpdateParts(); }
    void OnPointerDown(const Vec2& screenPoint) override;
    void OnPointerDrag(const Vec2& screenPoint) override;
    // A step moves the handle a twentieth of the track.
    bool OnStep(int direction) override;
    static constexpr float kStepTravel = 0.05f;

private:
    bool Take(float value);
    bool EvenTrack() const { return !travelOf || !valueAt; }
    void SetFromPointer(const Vec2& screenPoint);
    void UpdateParts();

    float value_ = 0.0f;
};
