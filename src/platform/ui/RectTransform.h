#pragma once

#include <array>
#include <string>

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UiRect.h"

class Canvas;
class Scene;

// Where a UI object sits inside its parent's rectangle, in reference pixels (the anchor model).
// anchorMin and anchorMax are fractions of the parent's rectangle: equal anchors pin the object
// to a point, apart anchors stretch it with the parent. sizeDelta is the size beyond the span of
// the anchors; anchoredPosition places the pivot relative to the anchor point (the point the
// pivot's fraction of the way between the anchors).
//
// The canvas's layout pass writes the result into the object's Transform: its local position is
// the pivot, in the parent's reference pixels, measured from the parent's pivot. Tweens and
// reads of Transform positions therefore work on UI objects too, and a move of the Transform made
// from outside is folded back into anchoredPosition by the next pass.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};

    // A new UI object with a RectTransform, under parent.
    static RectTransform& Create(Scene& scene, std::string name, Transform* parent = nullptr);

    // Fills the parent's rectangle exactly.
    void StretchToParent();

    // The rectangle on screen in pixels, y up, with the canvas laid out first: always current, at
    // the cost of one layout pass over the canvas. Outside any canvas, world x and y count as pixels.
    UiRect ScreenRect();
    Vec2 ScreenCenter() { return ScreenRect().Center(); }

    // As the canvas's last layout pass left it (Canvas::RefreshLayout): cheap, for drawing and
    // hit-testing a whole canvas after one pass.
    // Corners in screen pixels: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> LaidOutScreenCorners() const;
    UiRect LaidOutScreenRect() const;
    bool LaidOutContains(const Vec2& screenPoint) const;
    // The object's own rectangle in its own reference pixels (the pivot is the origin).
    const UiRect& LocalRect() const { return localRect_; }
    Vec2 Size() const { return localRect_.Size(); }

    // The outermost canvas above this object (or on it), or null.
    Canvas* RootCanvas() const;

    // The layout pass of canvas: places the object in its parent's rectangle (given in the
    // parent's own reference pixels) and returns its own rectangle.
    UiRect Apply(const UiRect& parentRect, Canvas& canvas);
    // On the canvas's own object: the canvas decides the rectangle.
    void DriveAsCanvas(const UiRect& canvasRect, Canvas& canvas);

private:
    void NoteLayingOutCanvas(Canvas& canvas);

    UiRect localRect_;
    Ref<Canvas> laidOutBy_;
    bool applied_ = false;
    Vec2 appliedLocal_{0.0f};
    Vec2 appliedAnchored_{0.0f};
    Vec2 appliedAnchorPoint_{0.0f};
};
