#pragma once

#include <string>
#include <vector>

#include "core/Color.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

class GameObject;

// A choice among text options. A click opens the list of options just below the control, drawn
// over the rest of its canvas; a click on an option selects it and closes the list, a click
// anywhere else only closes it.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    // Called with the new index whenever the selection changes.
    UiEvent<int> onValueChanged;
    // Shows the selected option's text.
    Ref<Text> captionText;
    // Looks of the opened list, in reference pixels.
    float itemHeight = 110.0f;
    float itemFontSize = 44.0f;
    Color listColor = Color::FromBytes(30, 34, 46);
    Color itemColor = Color::FromBytes(52, 58, 76);
    Color selectedItemColor = Color::FromBytes(86, 120, 170);
    Color itemTextColor = Color::White();

    int Value() const { return value_; }
    // Keeps the index within the options and notifies the listeners only when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Shows the selected option in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();
    // What a click on option index does.
    void Select(int index);

    void Start() override { RefreshShownValue(); }
    void OnPointerUp(const Vec2& screenPoint, bool releasedOverThis) override;
    void OnDisable() override;
    // Without a pointer the options are stepped through in place: left and right choose the one
    // before or after, and a submit the next one, from the last back to the first.
    bool OnStep(int direction) override;
    void OnSubmit() override;

private:
    bool Take(int index);
    void AddItem(Transform& list, int index);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};
