/*
 * Fills a modal frame with a hint and three upgrade buttons, each bound to a different method of
 * the same LevelUp. The labels are composed from the gains that LevelUp holds while Build runs, so
 * those must be set beforehand; a later change does not reword a button. The finished panel is
 * returned switched off.
 */
#include "scenes/ui/LevelUpPanelBuilder.h"

#include <string>

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "scenes/ui/ModalPanelBuilder.h"
#include "scenes/ui/UiKit.h"
#include "survival/LevelUp.h"

namespace {

constexpr Vec2 kChoiceSize{720.0f, 170.0f};
constexpr float kChoiceLabelSize = 46.0f;

// The plus sign is put on here, so a gain of 5 reads "+5".
std::string Gain(int amount) {
    return "+" + TextFormat::FormatInt(amount);
}

// The choice is passed as a pointer to a member function, which lets one helper bind any of the
// upgrades. The button keeps calling into levelUp, so that object has to live as long as the
// panel.
void AddChoice(Scene& scene, Transform& box, const char* name, float y, const std::string& label, Color face,
               LevelUp& levelUp, void (LevelUp::*choice)()) {
    Button& button = UiKit::AddButton(scene, name, box, {0.0f, y}, kChoiceSize, label, face, UiKit::kInk,
                                      kChoiceLabelSize);
    button.Bind(levelUp, choice);
}

}  // namespace

GameObject& LevelUpPanelBuilder::Build(Scene& scene, const HudBuilder::Hud& hud, LevelUp& levelUp,
                                       bool seconds) {
    const ModalPanelBuilder::Frame frame = ModalPanelBuilder::Build(
        scene, *hud.canvas,
        {"PanelUpgrade", "UpgradeBox", {820.0f, 900.0f}, 0.92f, ModalPanelBuilder::Grouped::Yes},
        {"TextUpgrade", "Level up!", 330.0f, {760.0f, 120.0f}, 88.0f, UiKit::kGold});
    Transform& inside = frame.box;
    RectTransform& hint =
        UiKit::Place(scene, "TextUpgradeHint", inside, {0.5f, 0.5f}, {0.0f, 240.0f}, {760.0f, 70.0f});
    UiKit::AddText(hint.gameObject(), "Choose one upgrade", 44.0f).bold = false;

    // With a hungerGain of 10 the label reads "+10 s before hunger" when seconds is true and "+10
    // hunger" otherwise.
    const std::string endurance = Gain(levelUp.hungerGain) + (seconds ? " s before hunger" : " hunger");
    // The buttons stand 200 units apart (90, -110, -310) and are 170 high, which leaves 30 units
    // between them.
    AddChoice(scene, inside, LevelUpPanelBuilder::kVitalityButton, 90.0f,
              "Vitality\n" + Gain(levelUp.healthGain) + " max health", UiKit::kHeart, levelUp,
              &LevelUp::GainVitality);
    AddChoice(scene, inside, LevelUpPanelBuilder::kEnduranceButton, -110.0f, "Endurance\n" + endurance,
              UiKit::kGold, levelUp, &LevelUp::GainEndurance);
    AddChoice(scene, inside, LevelUpPanelBuilder::kStrengthButton, -310.0f,
              "Strength\n" + Gain(levelUp.strengthGain) + " strike power", Color::FromBytes(150, 200, 250),
              levelUp, &LevelUp::GainStrength);
    frame.panel.SetActive(false);
    return frame.panel;
}
