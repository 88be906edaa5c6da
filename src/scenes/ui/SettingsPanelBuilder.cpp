/*
 * Builds the settings panel: volume slider, quality dropdown, five option switches and the buttons
 * to the controls panel and back. Each control is wired in two directions: its event is bound to a
 * SettingMenu method, and the menu receives a pointer to the control or its state text, so that it
 * can show the current setting. The menu therefore has to outlive the panel's use, and the panel's
 * objects must exist as long as the menu uses those pointers. The panel is returned switched off.
 */
#include "scenes/ui/SettingsPanelBuilder.h"

#include "frontend/SettingMenu.h"
#include "frontend/VolumeReadout.h"
#include "frontend/VolumeTravel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ui/ControlsPanelBuilder.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kControlSize{760.0f, 110.0f};
constexpr Vec2 kOptionSize{860.0f, 88.0f};
// The rows of switches, top down, one step apart.
constexpr float kFirstOptionY = -130.0f;
// Rows are 88 units high, so a step of 100 leaves 12 between them.
constexpr float kOptionStep = 100.0f;
// The option's name takes the row's left, its state the rest, so a larger text never runs into it.
constexpr float kOptionInset = 24.0f;
constexpr float kStateWidth = 180.0f;

// All captions use the same 760-unit box, so a left-aligned and a right-aligned one at the same y
// share a row. The volume's name and its value do so at y = 290.
Text& Caption(Scene& scene, Transform& panel, const std::string& name, float y, const std::string& content,
              HorizontalAlignment alignment = HorizontalAlignment::Left, Color color = Color::White()) {
    RectTransform& rect = UiKit::Place(scene, name, panel, kCentre, {0.0f, y}, {760.0f, 90.0f});
    Text& text = UiKit::AddText(rect.gameObject(), content, 56.0f, color);
    text.horizontalAlignment = alignment;
    return text;
}

Slider& VolumeSlider(Scene& scene, Transform& panel, float y) {
    RectTransform& rect = UiKit::Place(scene, "SliderVolume", panel, kCentre, {0.0f, y}, kControlSize);
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace, Image::kRounded);
    Slider& slider = rect.gameObject().AddComponent<Slider>();
    // The slider's value is in decibels, from the mixer's silent level up to 0 dB, which is full
    // level with no gain added.
    slider.minValue = AudioMixer::kSilentDecibels;
    slider.maxValue = 0.0f;
    // Both conversions between the value and the handle's travel come from VolumeTravel; they
    // belong together, and replacing only one would let the handle's place and the volume
    // disagree.
    slider.travelOf = VolumeTravel::TravelOf;
    slider.valueAt = VolumeTravel::DecibelsAt;

    RectTransform& fill = RectTransform::Create(scene, "SliderVolumeFill", &rect.transform());
    // The fill starts over the whole track, and the handle below starts at the track's right end,
    // so both show the full position until the slider moves them.
    fill.anchorMin = {0.0f, 0.0f};
    fill.anchorMax = {1.0f, 1.0f};
    fill.sizeDelta = {0.0f, 0.0f};
    // Neither the fill nor the handle is a raycast target, which leaves the track's own image to
    // take the pointer.
    UiKit::AddImage(fill.gameObject(), UiKit::kGold, Image::kRounded).raycastTarget = false;
    RectTransform& handle = UiKit::Place(scene, "SliderVolumeHandle", rect.transform(), {1.0f, 0.5f},
                                         {0.0f, 0.0f}, {70.0f, 150.0f});
    UiKit::AddImage(handle.gameObject(), Color::White(), Image::kRounded).raycastTarget = false;
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    return slider;
}

Dropdown& QualityDropdown(Scene& scene, Transform& panel, float y) {
    RectTransform& rect = UiKit::Place(scene, "DropdownQuality", panel, kCentre, {0.0f, y}, kControlSize);
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace, Image::kRounded);
    Dropdown& dropdown = rect.gameObject().AddComponent<Dropdown>();
    // The list's entries come straight from the application's quality names, so their order here
    // is the application's order.
    dropdown.options = Application::QualityNames();
    // An entry is as high as the closed control, 110 units.
    dropdown.itemHeight = kControlSize.y;
    dropdown.itemFontSize = 56.0f;
    dropdown.listColor = UiKit::kInk;
    dropdown.itemColor = UiKit::kButtonFace;
    dropdown.selectedItemColor = Color::FromBytes(150, 124, 58);
    RectTransform& caption = RectTransform::Create(scene, "DropdownQualityLabel", &rect.transform());
    caption.StretchToParent();
    // The caption is empty at first; the dropdown holds the pointer through which the chosen name
    // can be shown.
    dropdown.captionText = &UiKit::AddText(caption.gameObject(), "", 56.0f);
    // Says that the control opens a list.
    RectTransform& arrow = UiKit::Place(scene, "DropdownQualityArrow", rect.transform(), {1.0f, 0.5f},
                                        {-60.0f, 0.0f}, {80.0f, kControlSize.y});
    UiKit::AddText(arrow.gameObject(), "\u25BC", 44.0f, UiKit::kGold);
    return dropdown;
}

// Only a pair of references to components on the row's objects; Build uses it to bind the button
// and to pass the state text to the menu.
struct OptionRow {
    Button& button;
    Text& state;
};

// A row that switches an option on a click: its name at the left, its state ("On", "Off") at the
// right.
OptionRow OptionSwitch(Scene& scene, Transform& panel, const std::string& name, int row,
                       const std::string& option) {
    // Row 0 lies at -130 and row 4 at -130 - 400 = -530. Two options given the same row number
    // would cover each other.
    const float y = kFirstOptionY - kOptionStep * static_cast<float>(row);
    RectTransform& rect = UiKit::Place(scene, name, panel, kCentre, {0.0f, y}, kOptionSize);
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace, Image::kRounded);
    Button& button = UiKit::MakeButton(rect.gameObject());
    // Makes a child that fills the row except for the given margins. Negative sizeDelta shrinks it
    // by both margins, and half their difference shifts its centre. For the label, margins of 24
    // and 204 in a row of 860 give a width of 632 and a shift of -90.
    auto part = [&](const std::string& suffix, float left, float right) -> RectTransform& {
        RectTransform& text = RectTransform::Create(scene, name + suffix, &rect.transform());
        text.anchorMin = {0.0f, 0.0f};
        text.anchorMax = {1.0f, 1.0f};
        text.sizeDelta = {-(left + right), 0.0f};
        text.anchoredPosition = {(left - right) * 0.5f, 0.0f};
        return text;
    };
    UiKit::AddText(part("Label", kOptionInset, kOptionInset + kStateWidth).gameObject(), option, 48.0f)
        .horizontalAlignment = HorizontalAlignment::Left;
    // The left margin is 860 - 24 - 180 = 656, which leaves exactly 180 units for the state,
    // starting where the label's area ends.
    RectTransform& stateRect = part("State", kOptionSize.x - kOptionInset - kStateWidth, kOptionInset);
    // "Off" is only the starting text and says nothing of the stored option; the menu gets a
    // pointer to this text to write the real state.
    Text& state = UiKit::AddText(stateRect.gameObject(), "Off", 48.0f, UiKit::kGold);
    state.horizontalAlignment = HorizontalAlignment::Right;
    return {button, state};
}

}  // namespace

PanelGroup& SettingsPanelBuilder::Build(Scene& scene, Transform& canvas, SettingMenu& menu,
                                        PanelGroup& backTo) {
    RectTransform& rect = RectTransform::Create(scene, kPanel, &canvas);
    rect.StretchToParent();
    PanelGroup& panel = rect.gameObject().AddComponent<PanelGroup>();
    rect.gameObject().AddComponent<FocusGroup>();
    Transform& root = rect.transform();
    // The box is a sibling of the controls, not their parent, so it is created first to lie behind
    // them. Centred at -215 and 1330 high, it reaches from 450 down to -880; positions below count
    // from the panel's centre, not the box's.
    RectTransform& box =
        UiKit::Place(scene, "SettingsBox", root, kCentre, {0.0f, -215.0f}, {900.0f, 1330.0f});
    UiKit::AddImage(box.gameObject(), UiKit::kInk.WithAlpha(0.85f), Image::kRounded);
    RectTransform& title =
        UiKit::Place(scene, "TextSettings", root, kCentre, {0.0f, 380.0f}, {800.0f, 100.0f});
    UiKit::AddText(title.gameObject(), "Settings", 84.0f, UiKit::kGold);

    Caption(scene, root, "TextVolume", 290.0f, "Volume");
    Slider& volume = VolumeSlider(scene, root, 190.0f);
    // The slider's change event is bound twice: here to the menu, which sets the volume, and
    // further down to the readout, which shows it.
    volume.onValueChanged.Bind(menu, &SettingMenu::SetVolume);
    VolumeReadout& readout = volume.gameObject().AddComponent<VolumeReadout>();
    readout.slider = &volume;
    readout.text =
        &Caption(scene, root, "TextVolumeValue", 290.0f, "", HorizontalAlignment::Right, UiKit::kGold);
    volume.onValueChanged.Bind(readout, &VolumeReadout::Show);
    Caption(scene, root, "TextQuality", 80.0f, "Quality");
    Dropdown& quality = QualityDropdown(scene, root, -20.0f);
    quality.onValueChanged.Bind(menu, &SettingMenu::SetQuality);
    menu.audioSlider = &volume;
    menu.qualityDD = &quality;

    // Each option follows the same three steps: build the row, bind its button to the menu's
    // switch, give the menu the state text. The row numbers run from 0 to 4 without gaps.
    const OptionRow eager = OptionSwitch(scene, root, kEagerInput, 0, "eager input");
    eager.button.Bind(menu, &SettingMenu::SwitchEagerInput);
    menu.eagerInputState = &eager.state;
    const OptionRow opening = OptionSwitch(scene, root, kOpeningOnce, 1, "opening once per launch");
    opening.button.Bind(menu, &SettingMenu::SwitchOpeningOncePerLaunch);
    menu.openingOnceState = &opening.state;
    const OptionRow motion = OptionSwitch(scene, root, kReducedMotion, 2, "reduced motion");
    motion.button.Bind(menu, &SettingMenu::SwitchReducedMotion);
    menu.reducedMotionState = &motion.state;
    const OptionRow palette = OptionSwitch(scene, root, kClearPalette, 3, "colour-blind palette");
    palette.button.Bind(menu, &SettingMenu::SwitchClearPalette);
    menu.clearPaletteState = &palette.state;
    const OptionRow textSize = OptionSwitch(scene, root, kTextSize, 4, "text size");
    textSize.button.Bind(menu, &SettingMenu::SwitchTextSize);
    menu.textSizeState = &textSize.state;

    // The controls panel has to exist before the button that opens it, because its address is
    // bound as the argument of OpenNewPanel. It is handed this panel in turn.
    PanelGroup& controls = ControlsPanelBuilder::Build(scene, canvas, menu, panel);
    UiKit::AddButton(scene, kControls, root, {0.0f, kControlsRowY}, {620.0f, 100.0f}, "Controls",
                     UiKit::kButtonFace, Color::White(), 56.0f)
        .Bind(menu, &SettingMenu::OpenNewPanel, &controls);
    Button& back = UiKit::AddButton(scene, "ButtonBack", root, {0.0f, -770.0f}, {620.0f, 130.0f}, "Back",
                                    UiKit::kGold, UiKit::kInk, 72.0f);
    // The address of backTo is kept in the binding, so that group must live as long as this button
    // can be pressed.
    back.Bind(menu, &SettingMenu::OpenNewPanel, &backTo);
    // The panel is closed in three ways: its group takes no interaction, blocks no raycasts, and
    // its object is off. Opening it means undoing all three; switching on the object alone would
    // show controls that do not respond.
    panel.interactable = false;
    panel.blocksRaycasts = false;
    rect.gameObject().SetActive(false);
    return panel;
}
