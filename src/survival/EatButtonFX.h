#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Hunger;
class Image;
class Text;

// Points the player at the Eat button when a meal is due: while the hunger meter is low and food
// is carried, a warm glow behind the button swells and fades in a steady pulse. A meal refused at
// a full meter pops a short "Full" over the button. Runs on game time, so a pause holds it.
class EatButtonFX : public Component {
public:
    // Settings, from the scene.
    // The meter watched, and emptied of food by the button.
    Ref<Hunger> hunger;
    // The food units one press of the button eats.
    int mealFood = 1;
    // The meter at or below this fraction of its capacity calls for a meal.
    float lowFraction = 0.34f;
    float pulsesPerSecond = 1.4f;
    // The glow behind the button, and the "Full" popped over it.
    Ref<Image> glow;
    Ref<Text> fullLabel;

    void Update() override;

    bool IsPulsing() const { return pulsing_; }

    static constexpr float kGlowFaint = 0.25f;
    static constexpr float kGlowStrong = 0.85f;
    static constexpr float kGlowSwell = 0.1f;
    static constexpr float kFullShownSeconds = 0.5f;
    static constexpr float kFullFadeSeconds = 0.6f;

private:
    bool MealDue() const;
    void ShowPulse();
    void ShowFull();

    bool pulsing_ = false;
    float clock_ = 0.0f;
    // The meter's refused meals already answered with a "Full".
    int refusalsSeen_ = 0;
};
