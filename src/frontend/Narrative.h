#pragma once

#include "core/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Image;
class Text;

// The game's opening: with the game frozen, a line of narrative fades in, holds and fades out on
// real time; then the game runs and the narrative removes itself. The whole takes 6 s.
class Narrative : public Component {
public:
    Ref<Image> panel;
    Ref<Text> textNarrative;

    void Start() override;

    static constexpr float kFadeInSeconds = 3.0f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 2.0f;

private:
    void FadeOut();
    void CompleteX();

    Color c;
};
