/*
 * Runs the prompts as a chain of tweens: Show sets the line and starts FadeIn, whose completion
 * starts FadeOut, whose completion frees the display for the next hint. The isShowing flag is the
 * gate the hints check.
 */
#include "frontend/TextTutorial.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

void TextTutorial::Awake() {
    RegisterCall("ShowFog", [this] { ShowFog(); });
}

void TextTutorial::Start() {
    if (textPrompts) c = textPrompts->color;
    isShowing = true;
    FadeOut();
    Invoke("ShowFog", kFogDelay);
}

void TextTutorial::FadeOut() {
    c.a = 0.0f;
    if (Text* text = textPrompts.Get())
        tweens().ColorTo(*text, c, kFadeOutSeconds).SetDelay(kHoldSeconds).OnComplete([this] {
            CompleteFade();
        });
}

void TextTutorial::FadeIn() {
    isShowing = true;
    c.a = 1.0f;
    if (Text* text = textPrompts.Get())
        tweens().ColorTo(*text, c, kFadeInSeconds).OnComplete([this] { FadeOut(); });
}

void TextTutorial::CompleteFade() {
    // The opening line is gone at 2 + 3 = 5 s, but startIns keeps the gate shut until ShowFog at
    // 5.5 s, so no hint can slip in before the fog warning.
    if (!startIns) isShowing = false;
}

void TextTutorial::Show(const std::string& line) {
    if (Text* text = textPrompts.Get()) text->text = line;
    FadeIn();
}

void TextTutorial::ShowFog() {
    startIns = false;
    Show(fogInfo);
}

void TextTutorial::ShowEnemy() {
    if (showEnemy || isShowing) return;
    showEnemy = true;
    Show(enemyInfo);
}

void TextTutorial::ShowKetupat() {
    if (showKetupat || isShowing) return;
    showKetupat = true;
    Show(ketupatInfo);
}
