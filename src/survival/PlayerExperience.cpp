/*
 * Collects experience, raises the level and animates the bar. The numbers change at once in
 * AddExperience, while the show waits for the bar: its completed fill calls LevelUp, which opens
 * the panel, empties the bar and lets UpdateBar grow it to the remainder.
 */
#include "survival/PlayerExperience.h"

#include "core/Random.h"
#include "core/Saturating.h"
#include "frontend/AudioManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/system/Diagnostics.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "survival/LevelUp.h"

void PlayerExperience::Start() {
    // The method LevelUp hides the class of that name in here, hence the leading colons.
    levelUp = gameObject().GetComponent<::LevelUp>();
    if (experienceBarUI) experienceBarUI->SetFillAmount(0.0f);
    if (textLevel) textLevel->text = "Lv." + TextFormat::FormatInt(currentLevel);
}

void PlayerExperience::Update() {
    if (input().GetKeyDown(KeyCode::U)) AddExperience(Random::Range(kKeyExperienceMin, kKeyExperienceEnd));
}

void PlayerExperience::AddExperience(int p_exp) {
    if (p_exp <= 0) {
        diagnostics().Report(
            "experience must be greater than 0, not " + TextFormat::FormatInt(p_exp) + "; nothing was added",
            gameObject().name);
        return;
    }
    currentExp = SaturatingAdd(currentExp, p_exp);
    if (currentExp < nextExp) {
        UpdateBar();
        return;
    }
    // With 8 of 10 held, a gain of 7 makes 15: the requirement becomes 20, 5 carry over and the
    // level rises by one. The bar then restarts toward 5/20.
    const int reached = nextExp;
    nextExp = SaturatingAdd(reached, reached);
    currentExp -= reached;
    currentLevel = SaturatingAdd(currentLevel, 1);
    FillBarTo(1.0f, true);
}

void PlayerExperience::LevelUp() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayLevelUpSound();
    if (levelUp) levelUp->ShowLevelUp();
    if (experienceBarUI) experienceBarUI->SetFillAmount(0.0f);
    UpdateBar();
}

void PlayerExperience::UpdateBar() {
    FillBarTo(static_cast<float>(currentExp) / static_cast<float>(nextExp), false);
    if (textLevel) textLevel->text = "Lv." + TextFormat::FormatInt(currentLevel);
}

void PlayerExperience::FillBarTo(float fill, bool presentLevelUp) {
    Image* bar = experienceBarUI.Get();
    if (!bar) {
        // Without a bar there is no tween to wait for, so the panel must open directly.
        if (presentLevelUp) LevelUp();
        return;
    }
    Tween& tween = tweens().To(
        *bar, [bar] { return bar->FillAmount(); }, [bar](float value) { bar->SetFillAmount(value); }, fill,
        kBarSeconds);
    if (presentLevelUp)
        tween.OnComplete([self = Ref<PlayerExperience>(this)] {
            // The tween may outlive this component, so the reference is tested first.
            if (self) self->LevelUp();
        });
}
