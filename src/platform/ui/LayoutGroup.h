#pragma once

#include "platform/object/Component.h"
#include "platform/ui/UiAlignment.h"
#include "platform/ui/UiRect.h"

// Places its active children (those with a RectTransform) one after another in sibling order:
// top to bottom, or left to right, inside its rectangle less the padding, with spacing between.
// It drives their anchors (pinned to its top-left corner) and positions; their sizes stay their
// sizeDelta unless the group controls that axis: across the flow a controlled child fills the
// inner rectangle, along the flow the controlled children share it equally. The block of children
// and each child across the flow sit by the child alignment. The canvas runs the placement in
// every layout pass; Refresh runs one now.
class LayoutGroup : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Direction direction = Direction::Vertical;
    float spacing = 0.0f;
    Padding padding;
    HorizontalAlignment childAlignmentX = HorizontalAlignment::Left;
    VerticalAlignment childAlignmentY = VerticalAlignment::Top;
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    void Refresh();
    // The canvas's layout pass: ownRect is this object's rectangle in its own reference pixels.
    void PlaceChildren(const UiRect& ownRect);
};
