#pragma once

#include <vector>

#include "core/Types.h"
#include "platform/object/Ref.h"

class FocusGroup;
class Input;
class Selectable;

// Moves a focus through the controls of the menu or panel that shows, so every screen works
// without a pointer. The arrow keys and the pad's stick and d-pad move it to the nearest control
// that way (left and right first step a slider or a drop-down), Tab and Shift+Tab to the next or
// previous in reading order; Enter, Space and the pad's south button submit the focused control.
//
// The focus is drawn only once the keys or the pad have been used, and hidden again by a press of
// the pointer; the first move after that only shows it, while a submit acts at once. With no
// group showing (while playing) it reads nothing, and the arrow keys are the game's.
class FocusNavigator {
public:
    void Process(Input& input);

    Selectable* Focused() const { return focused_.Get(); }
    // The focus is to be drawn on Focused().
    bool Shown() const { return shown_ && focused_; }
    // While a screen takes the next key for itself (a key being rebound), the keys move nothing.
    void SetHeld(bool held) { held_ = held; }

    void AddGroup(FocusGroup& group);
    void RemoveGroup(FocusGroup& group);

private:
    enum class Request { None, Up, Down, Left, Right, Next, Previous, Submit };
    static Request Read(const Input& input);
    // The group shown last that has a control to focus, and its controls.
    FocusGroup* TopGroup(std::vector<Selectable*>& controls) const;
    void Follow(FocusGroup& group, const std::vector<Selectable*>& controls);
    void Move(Request request, const std::vector<Selectable*>& controls);
    static Selectable* Nearest(const Selectable& from, Vec2 direction,
                               const std::vector<Selectable*>& controls);

    std::vector<FocusGroup*> groups_;
    Ref<FocusGroup> group_;
    Ref<Selectable> focused_;
    // Whether the player moved the focus since its group came up; until then the group's first
    // control takes it back the moment it can be pressed (it may fade in after the others).
    bool movedInGroup_ = false;
    bool shown_ = false;
    bool held_ = false;
};
