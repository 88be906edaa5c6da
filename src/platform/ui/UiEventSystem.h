#pragma once

#include <vector>

#include "core/Types.h"
#include "platform/object/Ref.h"
#include "platform/ui/FocusNavigator.h"

class Canvas;
class GameObject;
class Input;
class Scene;
class Selectable;

// Routes the pointer to the scene's UI before the game reads it. A press lands on the topmost
// raycast target under the pointer (later canvas sort order first, then later in hierarchy
// order) whose panel groups block the pointer; such a press is the UI's, so game code sees
// neither it nor its release. If the target is, or is inside, an interactable control, that
// control is pressed, dragged while the pointer is held, and released; a release over the same
// control is a click. The mouse, not a touch, hovers over the control it rests on.
class UiEventSystem {
public:
    explicit UiEventSystem(Scene& scene) : scene_(scene) {}
    void ProcessPointer(Input& input);
    // The keys' and the pad's focus on menus and panels.
    FocusNavigator& focus() { return focus_; }
    const FocusNavigator& focus() const { return focus_; }

    // The object whose graphic takes a press at this screen point, or null.
    GameObject* Raycast(const Vec2& screenPoint) const;
    // The control the pointer holds down, or null.
    Selectable* Pressed() const { return pressed_.Get(); }

    // Enabled canvases on active objects, kept by the canvases themselves.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Those with no canvas above them, first drawn first: by sort order, then by when they were
    // enabled.
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;

private:
    void PointerDown(Input& input, const Vec2& screenPoint);
    void PointerUp(Input& input, const Vec2& screenPoint);
    // Looks again only when the mouse has moved, to spare a layout pass on still frames.
    void UpdateHover(const Input& input, const Vec2& screenPoint);

    Scene& scene_;
    Ref<Selectable> pressed_;
    Ref<Selectable> hovered_;
    Vec2 lastHoverPoint_{-1.0f};
    std::vector<Canvas*> canvases_;
    FocusNavigator focus_;
};
