#pragma once

#include "core/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"
#include "platform/render/MeshTint.h"
#include "player/DamageTally.h"

class GameObject;
class PanelGroup;
class PlayerSquare;

// Shows the fog's kill for what it is: when the fog takes the player, a cold mist closes over the
// fallen figure, the figure pales to the fog's colour and a misty veil spreads over the screen,
// all over `closeSeconds` of game time, before the game-over panel comes up over it. Any other
// death leaves all three alone.
class FogDeathShow : public Component {
public:
    // Made where the player stood.
    Template engulfFX;
    Ref<PanelGroup> veil;
    float veilAlpha = 0.45f;
    Color frostColor = Color::FromBytes(190, 204, 226);
    float frostAmount = 0.6f;
    float closeSeconds = 1.5f;

    void Start() override;
    void Update() override;

    bool Shown() const { return shown_; }
    // 0 before the fog's kill, rising to 1 when the mist has closed.
    float Closed() const;

private:
    void OnHurt(int lost, DamageTally::Source source);

    Ref<PlayerSquare> player_;
    Ref<GameObject> figure_;
    MeshTint frost_;
    bool shown_ = false;
    float elapsed_ = 0.0f;
};
