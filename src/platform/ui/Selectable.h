#pragma once

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

// A UI control the pointer can press: the base of buttons, sliders and drop-downs. It shows its
// state by tinting its image: normal, pressed, or disabled when it does not react.
class Selectable : public Component {
public:
    bool interactable = true;
    // Empty: the Image on the same object.
    Ref<Image> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Image* image() const;
    // Its own flag, enabled on an active object, and every panel group above interactable.
    bool IsInteractable() const;
    // From the press on the control until the pointer is released.
    bool IsPressed() const { return pressed_; }
    Color CurrentTint() const;

    // Pointer events from the UI event system, in screen pixels. A press reaches only an
    // interactable control; the release always follows, over the control or elsewhere.
    virtual void OnPointerDown(const Vec2& screenPoint);
    virtual void OnPointerDrag(const Vec2& /*screenPoint*/) {}
    virtual void OnPointerUp(const Vec2& screenPoint, bool releasedOverThis);

    void OnDisable() override { pressed_ = false; }

protected:
    Selectable() = default;

private:
    bool pressed_ = false;
};
