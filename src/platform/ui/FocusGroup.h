#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Selectable;

// Marks a menu or panel whose controls the keys and the pad move through while it shows: the
// arrow keys, Tab and Shift+Tab, the pad's stick and d-pad move the focus among them. Of the
// groups that show, the one shown last takes the keys.
class FocusGroup : public Component {
public:
    // The control focused first when the group comes up; empty: the first in reading order.
    Ref<Selectable> firstSelected;

    // Its controls that take presses now, in reading order: top row first, left to right.
    std::vector<Selectable*> Controls() const;

    void OnEnable() override;
    void OnDisable() override;
};
