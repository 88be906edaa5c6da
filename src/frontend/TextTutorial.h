#pragma once

#include <string>

#include "core/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Text;

// One prompt line at a time on the HUD: the scene's opening line fades out, the fog warning
// follows at 5.5 s of game time, and later the ketupat and enemy hints, each at most once. A
// prompt fades in over 1 s, holds 2 s and fades out over 3 s; a hint asked for while another
// line shows is dropped, not queued. Everything runs on game time, so it waits while frozen.
class TextTutorial : public Component {
public:
    Ref<Text> textPrompts;
    std::string fogInfo = "Avoid the fog that's chasing you.";
    std::string ketupatInfo = "Find ketupat to eat to fill your hunger";
    std::string enemyInfo = "Swipe onto an enemy to attack it";
    bool showKetupat = false;
    bool showEnemy = false;
    bool isShowing = false;

    void Awake() override;
    void Start() override;

    void ShowFog();
    void ShowEnemy();
    void ShowKetupat();

    static constexpr float kFogDelay = 5.5f;
    static constexpr float kFadeInSeconds = 1.0f;
    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kFadeOutSeconds = 3.0f;

private:
    void FadeIn();
    void FadeOut();
    void CompleteFade();
    void Show(const std::string& line);

    Color c;
    bool startIns = true;
};
