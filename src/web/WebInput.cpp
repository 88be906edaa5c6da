/*
 * Receives the browser's input events and forwards them to the engine's Input. Listen registers
 * the free functions with this object as their user data; they unpack each event and call a Handle
 * method, which converts positions through the canvas's current scale. Mouse and key events reach
 * Input as they arrive, while touches pass through the tracker, and gamepads, which send no button
 * events, are polled in BeginFrame. The object must stay at one address while it listens.
 */
#include "web/WebInput.h"

#include <emscripten/html5.h>

#include <optional>
#include <string_view>

#include "web/WebCanvas.h"
#include "web/WebKeys.h"

namespace {

WebInput& Of(void* self) {
    return *static_cast<WebInput*>(self);
}

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* self) {
    TouchTracker::Change change = TouchTracker::Change::Move;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) change = TouchTracker::Change::Down;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHEND || eventType == EMSCRIPTEN_EVENT_TOUCHCANCEL)
        change = TouchTracker::Change::Up;
    // The list also holds fingers that did not cause this event. Without the isChanged test,
    // lifting one finger would report the others as lifted too.
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        Of(self).HandleFinger(static_cast<int>(point.identifier), change, static_cast<float>(point.targetX),
                              static_cast<float>(point.targetY));
    }
    // Taken whole: no scrolling, zooming or mouse events made from the touch.
    return EM_TRUE;
}

// The engine's mouse button for the browser's: 0 primary, 1 secondary, 2 middle.
int MouseButtonIndex(unsigned short button) {
    switch (button) {
        case 0:
            return 0;
        case 2:
            return 1;
        case 1:
            return 2;
        default:
            return -1;
    }
}

EM_BOOL OnMouseButton(int eventType, const EmscriptenMouseEvent* event, void* self) {
    const int button = MouseButtonIndex(event->button);
    // Other buttons, such as back and forward, are left to the browser.
    if (button < 0) return EM_FALSE;
    Of(self).HandleMouse(button, eventType == EMSCRIPTEN_EVENT_MOUSEDOWN, static_cast<float>(event->targetX),
                         static_cast<float>(event->targetY));
    return EM_TRUE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void* self) {
    Of(self).HandleMouseMove(static_cast<float>(event->targetX), static_cast<float>(event->targetY));
    // Returning false leaves the browser's default action for the move in place.
    return EM_FALSE;
}

EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* self) {
    return Of(self).HandleKey(eventType == EMSCRIPTEN_EVENT_KEYDOWN, event->repeat, event->code, event->key)
               ? EM_TRUE
               : EM_FALSE;
}

// A pad that goes is let go of at once; one that comes is read from the next sample on.
EM_BOOL OnGamepad(int eventType, const EmscriptenGamepadEvent* event, void* self) {
    if (eventType == EMSCRIPTEN_EVENT_GAMEPADDISCONNECTED)
        Of(self).HandleGamepadGone(static_cast<int>(event->index));
    return EM_TRUE;
}

}  // namespace

WebInput::WebInput(Input& input, const WebCanvas& canvas) : input_(input), canvas_(canvas) {}

WebInput::~WebInput() {
    if (!listening_) return;
    // This takes away every listener registered through Emscripten's HTML5 interface in the
    // module, not just this object's, so an object that never listened must not get here.
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::Listen() {
    const char* canvas = WebCanvas::kSelector;
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouseButton);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, OnMouseButton);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, OnMouseMove);
    // Keys are heard on the window, because a canvas gets key events only while it has the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_gamepadconnected_callback(this, EM_TRUE, OnGamepad);
    emscripten_set_gamepaddisconnected_callback(this, EM_TRUE, OnGamepad);
    listening_ = true;
}

Vec2 WebInput::ToPixels(float cssX, float cssY) const {
    const float scale = canvas_.PixelsPerCssPixel();
    // CSS y runs down from the top and engine y up from the bottom. With a buffer 1200 pixels high
    // at scale 2, CSS (100, 50) becomes (200, 1100).
    return {cssX * scale, static_cast<float>(canvas_.PixelHeight()) - cssY * scale};
}

void WebInput::HandleFinger(int id, TouchTracker::Change change, float cssX, float cssY) {
    const Vec2 position = ToPixels(cssX, cssY);
    // The tracker decides which finger moves the pointer; for the others Handle returns false.
    if (touches_.Handle(id, change, position)) input_.SetPointerPosition(position);
}

void WebInput::HandleMouse(int button, bool pressed, float cssX, float cssY) {
    // The position goes first, so the press is not paired with the place of an earlier event.
    input_.SetPointerPosition(ToPixels(cssX, cssY));
    if (pressed) {
        input_.PressMouseButton(button);
    } else {
        input_.ReleaseMouseButton(button);
    }
}

void WebInput::HandleMouseMove(float cssX, float cssY) {
    input_.SetPointerPosition(ToPixels(cssX, cssY));
}

bool WebInput::HandleKey(bool pressed, bool repeat, const char* code, const char* key) {
    const std::optional<KeyCode> translated = WebKeys::Translate(code, key);
    if (!translated) return false;
    // Auto-repeat does not press the key again, but the event is still claimed below so that the
    // browser does not act on it.
    if (pressed && !repeat) input_.PressKey(*translated);
    if (!pressed) input_.ReleaseKey(*translated);
    // The browser keeps its own function keys (reload, full screen, its tools).
    const bool functionKey = *translated >= KeyCode::F1 && *translated <= KeyCode::F12;
    return !functionKey;
}

void WebInput::BeginFrame() {
    touches_.BeginFrame(input_);
    SampleGamepads();
}

// Only pads in the standard layout: another layout's buttons mean nothing known.
void WebInput::SampleGamepads() {
    // This call takes the snapshot that the count and status calls below read, so it has to come
    // first in each frame. Where gamepads are not supported it fails and nothing is read.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = emscripten_get_num_gamepads();
    for (int pad = 0; pad < count; ++pad) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(pad, &state) != EMSCRIPTEN_RESULT_SUCCESS) continue;
        if (!state.connected || std::string_view(state.mapping) != "standard") {
            // Lets go of whatever the pad held if it was in use before; for a pad never taken this
            // does nothing.
            gamepads_.Disconnect(pad, input_);
            continue;
        }
        WebGamepads::Sample sample;
        // Pads may report fewer buttons than kButtons; the ones they lack stay unpressed.
        for (int i = 0; i < WebGamepads::kButtons && i < state.numButtons; ++i)
            sample.pressed[static_cast<size_t>(i)] = state.digitalButton[i];
        if (state.numAxes >= 2) {
            sample.stickX = static_cast<float>(state.axis[0]);
            sample.stickY = static_cast<float>(state.axis[1]);
        }
        gamepads_.Take(pad, sample, input_);
    }
}
