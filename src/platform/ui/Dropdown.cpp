/*
 * Keeps one selected index among the options and builds a temporary list to choose it from.
 * Changes of the selection go through Take, which limits the index and updates the caption;
 * SetValue then notifies the listeners. Show creates a blocker and a list on the root canvas,
 * whose buttons call back into Hide and Select, and Hide destroys both.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Diagnostics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kItemTextInset = 28.0f;

}  // namespace

void Dropdown::SetValue(int index) {
    // Listeners run after value_ and the caption have changed, so they see the new state.
    if (Take(index)) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Take(index);
}

bool Dropdown::Take(int index) {
    // With no options last is 0, which keeps the clamp's range valid.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int kept = std::clamp(index, 0, last);
    if (kept != index)
        diagnostics().Report("no option " + std::to_string(index) + "; it takes " + std::to_string(kept),
                             gameObject().name);
    if (kept == value_) return false;
    value_ = kept;
    RefreshShownValue();
    return true;
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
    caption->text = valid ? options[static_cast<size_t>(value_)] : std::string();
}

void Dropdown::OnPointerUp(const Vec2& screenPoint, bool releasedOverThis) {
    Selectable::OnPointerUp(screenPoint, releasedOverThis);
    if (releasedOverThis && IsInteractable()) Show();
}

bool Dropdown::OnStep(int direction) {
    if (!IsInteractable() || options.empty()) return false;
    // Clamped here so that a step past either end is not reported by Take. The step still counts
    // as handled, so FocusNavigator keeps the focus on this control.
    SetValue(std::clamp(value_ + direction, 0, static_cast<int>(options.size()) - 1));
    return true;
}

void Dropdown::OnSubmit() {
    if (!IsInteractable() || options.empty()) return;
    // With three options, index 2 goes to 3 % 3 = 0.
    SetValue((value_ + 1) % static_cast<int>(options.size()));
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The open list hangs under the root canvas and not under this object, so it has to be closed
    // explicitly.
    Hide();
}

void Dropdown::Select(int index) {
    // Choosing the option already selected notifies nobody, yet the list still closes.
    SetValue(index);
    Hide();
}

// The list and a clear blocker under it go to the top of the root canvas, so they cover
// everything else on it; the blocker turns a click outside the list into closing it.
void Dropdown::Show() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    Canvas* canvas = own ? own->RootCanvas() : nullptr;
    // A second list would overwrite list_ and blocker_, and Hide could no longer reach the first
    // pair.
    if (IsExpanded() || options.empty() || !canvas) return;
    const UiRect area = own->ScreenRect();
    Scene::Construction construction(scene());

    // Created before the list, so that the list draws over it and its items get the clicks.
    RectTransform& blocker =
        RectTransform::Create(scene(), gameObject().name + " Blocker", &canvas->transform());
    blocker.StretchToParent();
    blocker.gameObject().AddComponent<Image>().color = Color::Clear();
    Button& catcher = blocker.gameObject().AddComponent<Button>();
    catcher.requireShown = false;
    catcher.Bind(*this, &Dropdown::Hide);

    // Below the control, or above it when the window ends first.
    RectTransform& list = RectTransform::Create(scene(), gameObject().name + " List", &canvas->transform());
    const float listHeight = itemHeight * static_cast<float>(options.size());
    const Vec2 below = canvas->ScreenToCanvas(area.min);
    // A canvas 1920 high ends at -960: with the control's lower edge at -700 and three items of
    // 110, the list would reach -1030, so it opens upwards.
    const bool fitsBelow = below.y - listHeight >= -canvas->Size().y * 0.5f;
    // The pivot is the list's top edge when it hangs below the control and its bottom edge when it
    // stands above.
    list.pivot = Vec2(0.0f, fitsBelow ? 1.0f : 0.0f);
    list.anchoredPosition = fitsBelow ? below : canvas->ScreenToCanvas({area.min.x, area.max.y});
    // The control's width is in screen pixels here, and dividing by the scale turns it into
    // reference pixels.
    list.sizeDelta = Vec2(area.Size().x / canvas->ScaleFactor(), listHeight);
    list.gameObject().AddComponent<Image>().color = listColor;
    LayoutGroup& layout = list.gameObject().AddComponent<LayoutGroup>();
    layout.controlChildWidth = true;
    for (int index = 0; index < static_cast<int>(options.size()); ++index) AddItem(list.transform(), index);

    blocker_ = &blocker.gameObject();
    list_ = &list.gameObject();
}

void Dropdown::AddItem(Transform& list, int index) {
    const std::string& option = options[static_cast<size_t>(index)];
    RectTransform& item =
        RectTransform::Create(scene(), "Item " + std::to_string(index) + ": " + option, &list);
    // The width can stay 0 because the list's layout group controls it.
    item.sizeDelta = Vec2(0.0f, itemHeight);
    item.gameObject().AddComponent<Image>().color = index == value_ ? selectedItemColor : itemColor;
    item.gameObject().AddComponent<Button>().Bind(*this, &Dropdown::Select, index);

    RectTransform& label = RectTransform::Create(scene(), "Item Label", &item.transform());
    label.StretchToParent();
    // The label is 56 narrower than its item, 28 for each side.
    label.sizeDelta = Vec2(-2.0f * kItemTextInset, 0.0f);
    Text& text = label.gameObject().AddComponent<Text>();
    text.text = option;
    text.fontSize = itemFontSize;
    text.color = itemTextColor;
    text.horizontalAlignment = HorizontalAlignment::Left;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) scene().Destroy(list);
    if (GameObject* blocker = blocker_.Get()) scene().Destroy(blocker);
    // Clearing the references makes IsExpanded false, so Show can open a new list.
    list_ = nullptr;
    blocker_ = nullptr;
}
