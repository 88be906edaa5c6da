/*
 * Builds the key settings panel around a ControlsMenu component, which is added first because the
 * rows and the Reset button bind to it. Each row passes its action number to BeginRebind and
 * leaves its key text in controls.keyTexts under that same number, so the menu can rewrite the
 * right row. Reset goes to the ControlsMenu, while Back goes to the SettingMenu and reopens the
 * panel given.
 */
#include "scenes/ui/ControlsPanelBuilder.h"

#include <string>

#include "frontend/ControlsMenu.h"
#include "frontend/SettingMenu.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kRowSize{760.0f, 105.0f};
constexpr float kFirstRowY = 280.0f;
// Rows are 105 high, so this leaves a gap of 13. Row 5 is centred at y -310 and ends at -362.5,
// just above the message line; a seventh row would run into it.
constexpr float kRowStep = 118.0f;

// An action's row: its name at the left, its key in gold at the right.
void BuildRow(Scene& scene, Transform& panel, ControlsMenu& controls, int action) {
    const std::string name = ControlsPanelBuilder::kRow + std::to_string(action);
    const float y = kFirstRowY - kRowStep * static_cast<float>(action);
    RectTransform& rect = UiKit::Place(scene, name, panel, kCentre, {0.0f, y}, kRowSize);
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace, Image::kRounded);
    // The whole row is the button, so pressing either the name or the key side starts the rebind.
    UiKit::MakeButton(rect.gameObject()).Bind(controls, &ControlsMenu::BeginRebind, action);
    auto inset = [&](const std::string& part) -> RectTransform& {
        RectTransform& text = RectTransform::Create(scene, name + part, &rect.transform());
        text.StretchToParent();
        // On a stretched rectangle sizeDelta is relative to the parent: the text is 60 narrower
        // than the row, 30 at each side.
        text.sizeDelta = {-60.0f, 0.0f};
        return text;
    };
    // The cast makes row numbers and InputAction values one and the same, so the enum must run
    // from 0 without gaps up to KeyBindings::kActions.
    UiKit::AddText(inset("Label").gameObject(), ControlsMenu::ActionName(static_cast<InputAction>(action)),
                   48.0f)
        .horizontalAlignment = HorizontalAlignment::Left;
    // Name and key share the same rectangle and are kept apart only by alignment, so a long name
    // and a long key can meet in the middle. The key starts empty for the ControlsMenu to fill.
    Text& key = UiKit::AddText(inset("Key").gameObject(), "", 48.0f, UiKit::kGold);
    key.horizontalAlignment = HorizontalAlignment::Right;
    controls.keyTexts[static_cast<size_t>(action)] = &key;
}

Text& Line(Scene& scene, Transform& panel, const char* name, float y, const std::string& content, float size,
           Color color) {
    RectTransform& rect = UiKit::Place(scene, name, panel, kCentre, {0.0f, y}, {820.0f, 80.0f});
    Text& text = UiKit::AddText(rect.gameObject(), content, size, color);
    text.bold = false;
    return text;
}

}  // namespace

PanelGroup& ControlsPanelBuilder::Build(Scene& scene, Transform& canvas, SettingMenu& menu,
                                        PanelGroup& backTo) {
    RectTransform& rect = RectTransform::Create(scene, kPanel, &canvas);
    rect.StretchToParent();
    PanelGroup& panel = rect.gameObject().AddComponent<PanelGroup>();
    Transform& root = rect.transform();
    ControlsMenu& controls = rect.gameObject().AddComponent<ControlsMenu>();
    RectTransform& box =
        UiKit::Place(scene, "ControlsBox", root, kCentre, {0.0f, -105.0f}, {900.0f, 1150.0f});
    UiKit::AddImage(box.gameObject(), UiKit::kInk.WithAlpha(0.85f), Image::kRounded);
    RectTransform& title =
        UiKit::Place(scene, "TextControls", root, kCentre, {0.0f, 395.0f}, {800.0f, 120.0f});
    UiKit::AddText(title.gameObject(), "Controls", 88.0f, UiKit::kGold);

    for (int action = 0; action < KeyBindings::kActions; ++action) BuildRow(scene, root, controls, action);
    // Kept by the ControlsMenu because its words change; the note below is fixed, so its reference
    // is dropped.
    controls.message = &Line(scene, root, kMessage, -410.0f, "", 46.0f, UiKit::kGold);
    Line(scene, root, "TextControlsNote", -475.0f, "The arrow keys and a gamepad work too", 40.0f,
         Color::White().WithAlpha(0.7f));

    UiKit::AddButton(scene, kReset, root, {-200.0f, -590.0f}, {360.0f, 140.0f}, "Reset", UiKit::kButtonFace,
                     Color::White(), 64.0f)
        .Bind(controls, &ControlsMenu::ResetKeys);
    UiKit::AddButton(scene, "ButtonControlsBack", root, {200.0f, -590.0f}, {360.0f, 140.0f}, "Back",
                     UiKit::kGold, UiKit::kInk, 64.0f)
        .Bind(menu, &SettingMenu::OpenNewPanel, &backTo);
    rect.gameObject().AddComponent<FocusGroup>();
    // Closed at first, and ignoring input, until the menu opens it.
    panel.interactable = false;
    panel.blocksRaycasts = false;
    rect.gameObject().SetActive(false);
    return panel;
}
