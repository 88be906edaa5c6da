#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class TextTutorial;

// Asks the prompts for the enemy hint when an enemy comes within 4 units and for the ketupat hint
// when a bush does, scanning every physics step until both hints have been shown.
class TutorialTrigger : public Component {
public:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    static constexpr float kRadius = 4.0f;

private:
    Ref<TextTutorial> tt;
};
