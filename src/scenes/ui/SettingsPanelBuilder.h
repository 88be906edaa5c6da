#pragma once

class PanelGroup;
class Scene;
class SettingMenu;
class Transform;

// The menu's settings panel, switched off until the Settings button opens it: the volume slider
// (the mixer's decibels, -80 to 0, along a track that sounds even) with its value shown, the
// quality drop-down (the application's levels), the switches of the two options for a faster
// rhythm and of the comfort settings (reduced motion, the colour-blind palette, the text size), a
// Controls button to the panel of keys, and a Back button to the panel given.
class SettingsPanelBuilder {
public:
    static PanelGroup& Build(Scene& scene, Transform& canvas, SettingMenu& menu, PanelGroup& backTo);

    static constexpr const char* kPanel = "PanelSettings";
    static constexpr const char* kEagerInput = "ButtonEagerInput";
    static constexpr const char* kOpeningOnce = "ButtonOpeningOnce";
    static constexpr const char* kReducedMotion = "ButtonReducedMotion";
    static constexpr const char* kClearPalette = "ButtonClearPalette";
    static constexpr const char* kTextSize = "ButtonTextSize";
    static constexpr const char* kControls = "ButtonControls";
    // Where the Controls row below the switches stands, in the panel's reference pixels from its centre.
    static constexpr float kControlsRowY = -630.0f;
};
