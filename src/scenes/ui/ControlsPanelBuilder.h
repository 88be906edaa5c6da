#pragma once

class PanelGroup;
class Scene;
class SettingMenu;
class Transform;

// The menu's Controls panel, switched off until the settings panel's Controls button opens it:
// one row per action with its key (choose a row, then press the new key), a line that says what
// happened, a note on the keys that always work, "Reset" and a Back button to the panel given.
class ControlsPanelBuilder {
public:
    static PanelGroup& Build(Scene& scene, Transform& canvas, SettingMenu& menu, PanelGroup& backTo);

    static constexpr const char* kPanel = "PanelControls";
    static constexpr const char* kReset = "ButtonResetKeys";
    static constexpr const char* kMessage = "TextControlsMessage";
    // The row of action number i is named kRow followed by i.
    static constexpr const char* kRow = "ButtonKey";
};
