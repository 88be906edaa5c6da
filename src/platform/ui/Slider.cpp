/*
 * Turns pointer positions and key steps into a value and moves the fill and handle to match. Every
 * new value goes through Take, which cleans and stores it and updates the parts; SetValue then
 * notifies the listeners if it changed, so they find the slider already up to date.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/system/Diagnostics.h"

void Slider::SetValue(float value) {
    if (Take(value)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    Take(value);
}

bool Slider::Take(float value) {
    if (std::isnan(value)) {
        diagnostics().Report("ignored a value that is not a number", gameObject().name);
        return false;
    }
    // The limits may be given in reverse, but clamp needs the lower one first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // With whole numbers and a range of 0 to 10, 3.6 becomes 4 and 12.2 becomes 10.
    const float kept = std::clamp(wholeNumbers ? std::round(value) : value, low, high);
    if (kept == value_) return false;
    value_ = kept;
    UpdateParts();
    return true;
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    if (span == 0.0f) return 0.0f;
    // Reversed limits work too: from 10 to 0, a value of 2.5 gives 0.75.
    return std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

float Slider::Travel() const {
    return EvenTrack() ? NormalizedValue() : std::clamp(travelOf(value_), 0.0f, 1.0f);
}

void Slider::OnPointerDown(const Vec2& screenPoint) {
    // Sets the pressed state that OnPointerDrag requires.
    Selectable::OnPointerDown(screenPoint);
    SetFromPointer(screenPoint);
}

void Slider::OnPointerDrag(const Vec2& screenPoint) {
    if (IsPressed() && IsInteractable()) SetFromPointer(screenPoint);
}

bool Slider::OnStep(int direction) {
    if (!IsInteractable()) return false;
    // Steps in travel, not in value, so the handle moves equally far on an uneven track. At either
    // end the step is still taken as used, which keeps the focus here.
    const float travel = std::clamp(Travel() + kStepTravel * static_cast<float>(direction), 0.0f, 1.0f);
    SetValue(EvenTrack() ? minValue + (maxValue - minValue) * travel : valueAt(travel));
    return true;
}

void Slider::SetFromPointer(const Vec2& screenPoint) {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const UiRect area = rect->LaidOutScreenRect();
    const float width = area.Size().x;
    if (width <= 0.0f) return;
    const float fraction = std::clamp((screenPoint.x - area.min.x) / width, 0.0f, 1.0f);
    SetValue(EvenTrack() ? minValue + (maxValue - minValue) * fraction : valueAt(fraction));
}

void Slider::UpdateParts() {
    // Only the x anchors change; the height and offsets of the parts stay as they were set up.
    const float at = Travel();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = at;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = at;
        handle->anchorMax.x = at;
    }
}
