/*
 * Turns a group's settings and its children's sizes into anchors, sizes and anchored positions,
 * which RectTransform::Apply then resolves into places. PlaceChildren makes two passes over the
 * children: the first adds up the length of the block to find where it starts, the second places
 * each child and steps on by its length and the spacing. Both use the same size rule, so the block
 * measured is the block placed.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// How far into the free space a block starts: none at the start, half centred, all at the end.
float Lead(float freeSpace, int alignmentStep) {
    // Free space of 160 gives 0, 80 or 160 for steps 0, 1 and 2. Negative free space, from
    // children that overflow, gives a negative start: a centred block then sticks out equally at
    // both ends.
    return freeSpace * 0.5f * static_cast<float>(alignmentStep);
}

int Step(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Left ? 0 : alignment == HorizontalAlignment::Center ? 1 : 2;
}

int Step(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Middle ? 1 : 2;
}

std::vector<RectTransform*> PlacedChildren(const Transform& group) {
    std::vector<RectTransform*> children;
    for (const Transform* child : group.Children()) {
        GameObject& object = child->gameObject();
        // A skipped child takes neither length nor spacing, so the others close up over its place.
        if (!object.activeSelf() || object.IsDestroyed()) continue;
        if (RectTransform* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

}  // namespace

void LayoutGroup::Refresh() {
    // Runs the pass of the whole root canvas, not of this group alone; outside a canvas it does
    // nothing.
    if (Canvas* canvas = Canvas::RootOf(transform())) canvas->RefreshLayout();
}

// Works in "flow" coordinates: along = the direction children follow each other (downward or
// rightward from the inner rectangle's top-left corner), across = the other axis.
void LayoutGroup::PlaceChildren(const UiRect& ownRect) {
    const std::vector<RectTransform*> children = PlacedChildren(transform());
    if (children.empty()) return;
    const bool vertical = direction == Direction::Vertical;
    const Vec2 innerMin(ownRect.min.x + padding.left, ownRect.min.y + padding.bottom);
    const Vec2 innerMax(ownRect.max.x - padding.right, ownRect.max.y - padding.top);
    // Padding larger than the rectangle leaves an inner size of zero, never a negative one.
    const Vec2 inner = glm::max(innerMax - innerMin, Vec2(0.0f));
    const float innerAlong = vertical ? inner.y : inner.x;
    const float innerAcross = vertical ? inner.x : inner.y;
    const bool controlAlong = vertical ? controlChildHeight : controlChildWidth;
    const bool controlAcross = vertical ? controlChildWidth : controlChildHeight;
    const int count = static_cast<int>(children.size());
    const float gaps = spacing * static_cast<float>(count - 1);
    // With 320 along the flow, three children and spacing 10, the gaps take 20 and each controlled
    // child gets 100.
    const float sharedAlong = std::max(0.0f, (innerAlong - gaps) / static_cast<float>(count));
    const int alongStep = vertical ? Step(childAlignmentY) : Step(childAlignmentX);
    const int acrossStep = vertical ? Step(childAlignmentX) : Step(childAlignmentY);

    auto sizeOf = [&](const RectTransform& child) {
        const Vec2 own = child.sizeDelta;
        const float along = controlAlong ? sharedAlong : (vertical ? own.y : own.x);
        const float across = controlAcross ? innerAcross : (vertical ? own.x : own.y);
        return vertical ? Vec2(across, along) : Vec2(along, across);
    };
    float total = gaps;
    for (const RectTransform* child : children) {
        const Vec2 size = sizeOf(*child);
        total += vertical ? size.y : size.x;
    }

    const Vec2 topLeft(innerMin.x, innerMax.y);
    // Three children of 100 with spacing 20 total 340; in 500, centred, they start at 80, 200 and
    // 320.
    float along = Lead(innerAlong - total, alongStep);
    for (RectTransform* child : children) {
        const Vec2 size = sizeOf(*child);
        const float childAlong = vertical ? size.y : size.x;
        const float across = Lead(innerAcross - (vertical ? size.x : size.y), acrossStep);
        // The child's top-left corner, measured right and down from the inner top-left corner.
        const Vec2 offset = vertical ? Vec2(across, along) : Vec2(along, across);
        const Vec2 corner(topLeft.x + offset.x, topLeft.y - offset.y);
        // The y axis points up, so going down subtracts. A 100 by 40 child with its corner at (10,
        // -10) and a centred pivot has its pivot point at (60, -30).
        const Vec2 pivotPoint(corner.x + child->pivot.x * size.x,
                              corner.y - (1.0f - child->pivot.y) * size.y);
        // Equal anchors span nothing, so sizeDelta is the child's whole size when Apply adds the
        // two.
        child->anchorMin = child->anchorMax = Vec2(0.0f, 1.0f);
        child->sizeDelta = size;
        // Measured from the outer top-left corner, where the anchors are pinned; the padding is
        // already inside pivotPoint.
        child->anchoredPosition = pivotPoint - Vec2(ownRect.min.x, ownRect.max.y);
        along += childAlong + spacing;
    }
}
