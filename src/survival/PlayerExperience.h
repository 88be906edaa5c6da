#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Image;
class LevelUp;
class Text;

// Experience from killed enemies toward the next level, shown on a bar and a "Lv.N" text. Each
// level doubles the requirement and carries the remainder over; reaching one fills the bar, then
// opens the upgrade panel of the LevelUp on the same object.
class PlayerExperience : public Component {
public:
    // Settings, from the scene.
    // The bar's fill and its background, which the level-up flashes.
    Ref<Image> experienceBarUI;
    Ref<Image> experienceBarBG;
    Ref<Text> textLevel;
    // The experience the first level asks for; each level doubles it.
    int nextExp = 10;
    // The experience a run starts with; kills add to it and each level takes its due.
    int currentExp = 0;
    // The panel each level opens.
    Ref<::LevelUp> levelUp;

    void Start() override;
    void Update() override;

    // Raises the level by at most one per call; experience of zero or less is refused.
    void AddExperience(int p_exp);
    int CurrentLevel() const { return currentLevel; }

    static constexpr float kBarSeconds = 0.3f;
    // The U key's gift, drawn from [5, 10).
    static constexpr int kKeyExperienceMin = 5;
    static constexpr int kKeyExperienceEnd = 10;

private:
    void LevelUp();
    void UpdateBar();
    void FillBarTo(float fill, bool presentLevelUp);

    // The run state, under the name the experience's design gives it.
    int currentLevel = 1;  // NOLINT(readability-identifier-naming)
};
