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
constexpr Vec2 kControlSize{760.0f, 120.0f};
constexpr Vec2 kOptionSize{760.0f, 100.0f};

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
    slider.minValue = AudioMixer::kSilentDecibels;
    slider.maxValue = 0.0f;
    slider.travelOf = VolumeTravel::TravelOf;
    slider.valueAt = VolumeTravel::DecibelsAt;

    RectTransform& fill = RectTransform::Create(scene, "SliderVolumeFill", &rect.transform());
    fill.anchorMin = {0.0f, 0.0f};
    fill.anchorMax = {1.0f, 1.0f};
    fill.sizeDelta = {0.0f, 0.0f};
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
    dropdown.options = Application::QualityNames();
    dropdown.itemHeight = kControlSize.y;
    dropdown.itemFontSize = 56.0f;
    dropdown.listColor = UiKit::kInk;
    dropdown.itemColor = UiKit::kButtonFace;
    dropdown.selectedItemColor = Color::FromBytes(150, 124, 58);
    RectTransform& caption = RectTransform::Create(scene, "DropdownQualityLabel", &rect.transform());
    caption.StretchToParent();
    dropdown.captionText = &UiKit::AddText(caption.gameObject(), "", 56.0f);
    // Says that the control opens a list.
    RectTransform& arrow = UiKit::Place(scene, "DropdownQualityArrow", rect.transform(), {1.0f, 0.5f},
                                        {-60.0f, 0.0f}, {80.0f, kControlSize.y});
    UiKit::AddText(arrow.gameObject(), "\u25BC", 44.0f, UiKit::kGold);
    return dropdown;
}

struct OptionRow {
    Button& button;
    Text& state;
};

// A row that switches an option on a click: its name at the left, "On" or "Off" at the right.
OptionRow OptionSwitch(Scene& scene, Transform& panel, const std::string& name, float y,
                       const std::string& option) {
    RectTransform& rect = UiKit::Place(scene, name, panel, kCentre, {0.0f, y}, kOptionSize);
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace, Image::kRounded);
    Button& button = UiKit::MakeButton(rect.gameObject());
    auto inset = [&](const std::string& part) -> RectTransform& {
        RectTransform& text = RectTransform::Create(scene, name + part, &rect.transform());
        text.StretchToParent();
        text.sizeDelta = {-60.0f, 0.0f};
        return text;
    };
    UiKit::AddText(inset("Label").gameObject(), option, 48.0f).horizontalAlignment =
        HorizontalAlignment::Left;
    Text& state = UiKit::AddText(inset("State").gameObject(), "Off", 48.0f, UiKit::kGold);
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
    RectTransform& box =
        UiKit::Place(scene, "SettingsBox", root, kCentre, {0.0f, -190.0f}, {900.0f, 1140.0f});
    UiKit::AddImage(box.gameObject(), UiKit::kInk.WithAlpha(0.85f), Image::kRounded);
    RectTransform& title =
        UiKit::Place(scene, "TextSettings", root, kCentre, {0.0f, 250.0f}, {800.0f, 130.0f});
    UiKit::AddText(title.gameObject(), "Settings", 96.0f, UiKit::kGold);

    Caption(scene, root, "TextVolume", 110.0f, "Volume");
    Slider& volume = VolumeSlider(scene, root, 0.0f);
    volume.onValueChanged.Bind(menu, &SettingMenu::SetVolume);
    VolumeReadout& readout = volume.gameObject().AddComponent<VolumeReadout>();
    readout.slider = &volume;
    readout.text =
        &Caption(scene, root, "TextVolumeValue", 110.0f, "", HorizontalAlignment::Right, UiKit::kGold);
    volume.onValueChanged.Bind(readout, &VolumeReadout::Show);
    Caption(scene, root, "TextQuality", -140.0f, "Quality");
    Dropdown& quality = QualityDropdown(scene, root, -250.0f);
    quality.onValueChanged.Bind(menu, &SettingMenu::SetQuality);
    menu.audioSlider = &volume;
    menu.qualityDD = &quality;

    const OptionRow eager = OptionSwitch(scene, root, kEagerInput, -380.0f, "eager input");
    eager.button.Bind(menu, &SettingMenu::SwitchEagerInput);
    menu.eagerInputState = &eager.state;
    const OptionRow opening = OptionSwitch(scene, root, kOpeningOnce, -500.0f, "opening once per launch");
    opening.button.Bind(menu, &SettingMenu::SwitchOpeningOncePerLaunch);
    menu.openingOnceState = &opening.state;

    PanelGroup& controls = ControlsPanelBuilder::Build(scene, canvas, menu, panel);
    UiKit::AddButton(scene, kControls, root, {-200.0f, -650.0f}, {360.0f, 150.0f}, "Controls",
                     UiKit::kButtonFace, Color::White(), 64.0f)
        .Bind(menu, &SettingMenu::OpenNewPanel, &controls);
    Button& back = UiKit::AddButton(scene, "ButtonBack", root, {200.0f, -650.0f}, {360.0f, 150.0f}, "Back",
                                    UiKit::kGold, UiKit::kInk, 72.0f);
    back.Bind(menu, &SettingMenu::OpenNewPanel, &backTo);
    panel.interactable = false;
    panel.blocksRaycasts = false;
    rect.gameObject().SetActive(false);
    return panel;
}
