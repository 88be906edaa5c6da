/*
 * Builds the upgrade panel: a dimmed full-screen backdrop, a box on it, and three buttons that
 * each call one LevelUp method. The labels take their numbers from levelUp while the panel is
 * being built, so its gains must be set beforehand, and later changes don't reach the text. The
 * panel is returned switched off, for the caller to show when a choice is due.
 */
#include "scenes/LevelUpPanelBuilder.h"

#include <string>

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "scenes/UiKit.h"
#include "survival/LevelUp.h"

namespace {

constexpr Vec2 kChoiceSize{720.0f, 170.0f};
constexpr float kChoiceLabelSize = 46.0f;

// A gain of 5 reads +5. The plus is added whatever the sign, so the amount is expected not to be
// negative.
std::string Gain(int amount) {
    return "+" + TextFormat::FormatInt(amount);
}

// The method arrives as a member pointer, so one helper can wire all three choices to the same
// LevelUp object.
void AddChoice(Scene& scene, Transform& box, const char* name, float y, const std::string& label, Color face,
               LevelUp& levelUp, void (LevelUp::*choice)()) {
    Button& button = UiKit::AddButton(scene, name, box, {0.0f, y}, kChoiceSize, label, face, UiKit::kInk,
                                      kChoiceLabelSize);
    button.Bind(levelUp, choice);
}

}  // namespace

GameObject& LevelUpPanelBuilder::Build(Scene& scene, const HudBuilder::Hud& hud, LevelUp& levelUp,
                                       bool seconds) {
    RectTransform& panel = RectTransform::Create(scene, LevelUp::kPanelName, hud.canvas);
    panel.StretchToParent();
    panel.gameObject().AddComponent<PanelGroup>();
    UiKit::AddImage(panel.gameObject(), UiKit::kInk.WithAlpha(0.6f));
    RectTransform& box =
        UiKit::Place(scene, "UpgradeBox", panel.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 900.0f});
    UiKit::AddImage(box.gameObject(), UiKit::kInk.WithAlpha(0.92f), Image::kRounded);
    Transform& inside = box.transform();
    RectTransform& title =
        UiKit::Place(scene, "TextUpgrade", inside, {0.5f, 0.5f}, {0.0f, 330.0f}, {760.0f, 120.0f});
    UiKit::AddText(title.gameObject(), "Level up!", 88.0f, UiKit::kGold);
    RectTransform& hint =
        UiKit::Place(scene, "TextUpgradeHint", inside, {0.5f, 0.5f}, {0.0f, 240.0f}, {760.0f, 70.0f});
    UiKit::AddText(hint.gameObject(), "Choose one upgrade", 44.0f).bold = false;

    // The flag changes the wording and not the number: a gain of 5 reads "+5 s before hunger" with
    // it and "+5 hunger" without.
    const std::string endurance = Gain(levelUp.hungerGain) + (seconds ? " s before hunger" : " hunger");
    // The buttons sit at 90, -110 and -310, which is 200 apart; at 170 tall they leave gaps of 30.
    // A taller button needs wider steps.
    AddChoice(scene, inside, LevelUpPanelBuilder::kVitalityButton, 90.0f,
              "Vitality\n" + Gain(levelUp.healthGain) + " max health", UiKit::kHeart, levelUp,
              &LevelUp::GainVitality);
    AddChoice(scene, inside, LevelUpPanelBuilder::kEnduranceButton, -110.0f, "Endurance\n" + endurance,
              UiKit::kGold, levelUp, &LevelUp::GainEndurance);
    AddChoice(scene, inside, LevelUpPanelBuilder::kStrengthButton, -310.0f,
              "Strength\n" + Gain(levelUp.strengthGain) + " strike power", Color::FromBytes(150, 200, 250),
              levelUp, &LevelUp::GainStrength);
    // Switched off last, once the children and their bindings are in place.
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}
