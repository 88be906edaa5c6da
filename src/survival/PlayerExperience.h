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
    Ref<Image> experienceBarUI;
    Ref<Image> experienceBarBG;
    Ref<Text> textLevel;
    int nextExp = 10;
    int currentExp = 0;
    int currentLevel = 1;
    Ref<::LevelUp> levelUp;

    void Start() override;
    void Update() override;

    // Raises the level by at most one per call; experience of zero or less is refused.
    void AddExperience(int p_exp);

    static constexpr float kBarSeconds = 0.3f;
    // The U key's gift, drawn from [5, 10).
    static constexpr int kKeyExperienceMin = 5;
    static constexpr int kKeyExperienceEnd = 10;

private:
    void LevelUp();
    void UpdateBar();
    void FillBarTo(float fill, bool presentLevelUp);
};
