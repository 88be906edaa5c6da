#pragma once

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

// A UI control the pointer can press: the base of buttons, sliders and drop-downs. It shows its
// state by tinting its image: normal, hovered, pressed, or disabled when it does not react.
//
// A control takes presses only once it is shown: while its image, faded by the panel groups
// above it, is less than half opaque, it does not react, so a tap can never land on a control
// that is still fading in (or has faded away). An invisible catcher, such as the clear blocker
// behind an open drop-down list, turns requireShown off.
class Selectable : public Component {
public:
    bool interactable = true;
    bool requireShown = true;
    // Empty: the Image on the same object.
    Ref<Image> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{1.12f, 1.12f, 1.12f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Image* image() const;
    // Its own flag, enabled on an active object, every panel group above interactable, and shown.
    bool IsInteractable() const;
    // Its image's opacity with every panel group above; 1 for a control without an image.
    float ShownAlpha() const;
    // From the press on the control until the pointer is released.
    bool IsPressed() const { return pressed_; }
    // The mouse rests over the control (touches do not hover).
    bool IsHovered() const { return hovered_; }
    void SetHovered(bool hovered) { hovered_ = hovered; }
    Color CurrentTint() const;

    // Pointer events from the UI event system, in screen pixels. A press reaches only an
    // interactable control; the release always follows, over the control or elsewhere.
    virtual void OnPointerDown(const Vec2& screenPoint);
    virtual void OnPointerDrag(const Vec2& /*screenPoint*/) {}
    virtual void OnPointerUp(const Vec2& screenPoint, bool releasedOverThis);

    // Keys and the pad reach the focused control: Enter, Space or the pad's south button submit
    // it, and left or right step it (-1 or +1). A control with no use for a step answers false,
    // so the focus moves on instead.
    virtual void OnSubmit() {}
    virtual bool OnStep(int /*direction*/) { return false; }

    void OnDisable() override {
        pressed_ = false;
        hovered_ = false;
    }

    static constexpr float kShownAlpha = 0.5f;

protected:
    Selectable() = default;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};
