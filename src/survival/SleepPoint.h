#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"

class Image;
class PlayerSquare;
class RestRecord;
class Text;
class Tween;

// A rest point on the strip that heals the player once. The first touch freezes the game and
// fades to the black sleep panel with its line of text; the player heals at 3 s, the panel fades
// away and the game runs again at 6 s, all on real time; then the rest point puffs and goes.
class SleepPoint : public Component {
public:
    // Settings, from the template.
    // Taken at start from the run's RestRecord, where the rig that builds the sleep panel leaves
    // its dark image and its line of text; without them a rest point is spent for nothing.
    Ref<Image> sleepPanel;
    Ref<Text> textSleep;
    // Copied where the rest point stood when it goes.
    Template puff;
    // The health the rest gives back.
    int healAmount = 25;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsUsed() const { return isUsed; }

    static constexpr float kFadeInSeconds = 2.0f;
    static constexpr float kTextDelaySeconds = 1.0f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 2.0f;

private:
    void DoSleep();
    void FadeOutStart();
    void FadeItOut();
    void DoneSleep();
    // Real-time fades of the panel and of its text; the text's fade keeps the sequence's time.
    Tween& FadePanel(float alpha, float seconds);
    Tween& FadeText(float alpha, float seconds);
    void Then(Tween& fade, void (SleepPoint::*next)());

    // Found at setup, and the run state, under the names the rest point's design gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    Ref<PlayerSquare> player;
    Ref<RestRecord> record;
    bool isUsed = false;
    // NOLINTEND(readability-identifier-naming)
};
