#pragma once

#include "platform/input/Input.h"
#include "platform/input/TouchTracker.h"
#include "web/WebGamepads.h"

class WebCanvas;

// Turns the page's touch, mouse, key and gamepad input into the engine's input state, as the desktop's
// SDL events are: positions in the canvas's own pixels with y up, the mouse and the first touch
// both driving "Fire1" and the pointer. Touches are taken whole, so the page under the player's
// thumb neither scrolls, zooms nor makes mouse events of them.
class WebInput {
public:
    WebInput(Input& input, const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Starts listening on the canvas and the window.
    void Listen();
    // Hands this frame's touches and the gamepads' state to the input state; call once before
    // each frame.
    void BeginFrame();

    void HandleFinger(int id, TouchTracker::Change change, float cssX, float cssY);
    void HandleMouse(int button, bool pressed, float cssX, float cssY);
    void HandleMouseMove(float cssX, float cssY);
    // False for keys the game does not use, which the browser then handles as usual.
    bool HandleKey(bool pressed, bool repeat, const char* code, const char* key);
    void HandleGamepadGone(int pad) { gamepads_.Disconnect(pad, input_); }

private:
    Vec2 ToPixels(float cssX, float cssY) const;
    void SampleGamepads();

    Input& input_;
    const WebCanvas& canvas_;
    TouchTracker touches_;
    WebGamepads gamepads_;
    bool listening_ = false;
};
