#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "player/DamageTally.h"

class GameObject;
class Image;
class PlayerSquare;
class Rigidbody;
class Text;

// The game-over sequence on the death figure: switched on at the player's death, the figure is
// blown over, and after a pause the game-over panel fades in with what ended the run, a summary of
// it and the play-again and main-menu buttons.
class PlayerDeath : public Component {
public:
    Ref<Rigidbody> rb;
    float expForce = 10.0f;
    Ref<GameObject> panelGameOver;
    Ref<Text> textGameOver;
    Ref<Text> textDescription;
    Ref<Text> textPlayAgain;
    Ref<Text> textMainMenu;
    // Read as the distance travelled and the gold collected: the heads-up display's texts.
    Ref<Text> textSteps;
    Ref<Text> textGold;
    Ref<Image> imageMainMenu;
    Ref<Image> imagePlayAgain;
    // The line that names what ended the run and how far it went, read from the player's tally.
    Ref<Text> textCause;
    Ref<PlayerSquare> player;
    // The figure's own burst, switched off until the fall sets it off; none for a figure without.
    Ref<GameObject> burst;

    void Awake() override;
    void Start() override;

    // The empty text plays the active scene again; any other text loads the scene of that name.
    void ButtonSelected(const std::string& p_menu);

    static constexpr float kExplosionRadius = 10.0f;
    static constexpr float kPanelDelay = 3.0f;

private:
    void BlowOver();
    void FadeInAll();
    void FadeNext();
    std::string Summary() const;
    std::string Cause() const;
    static std::string CauseLine(DamageTally::Source source, const std::string& steps);
};
