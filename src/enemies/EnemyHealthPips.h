#pragma once

#include <vector>

#include "core/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Enemy;
class MeshRenderer;

// A row of small pips over an enemy's head that follows its health: one pip per point of health,
// or, for an enemy tougher than there are pips, each pip a share of its health. A pip lost to a
// blow blinks white before it goes dark. It reads the enemy's health every frame and changes
// nothing of the enemy. The template makes the pips (the row's meshes) and a dark backing.
class EnemyHealthPips : public Component {
public:
    Ref<Enemy> enemy;
    std::vector<Ref<MeshRenderer>> pips;
    Ref<MeshRenderer> backing;
    float spacing = 0.19f;
    Color fullColor = Color::FromBytes(255, 70, 70);
    Color lostColor = Color::FromBytes(40, 34, 40);
    Color blinkColor = Color::White();
    float blinkSeconds = 0.25f;

    void LateUpdate() override;

    // The pips the row has now, and of those the ones still full.
    int Shown() const { return segments_; }
    int Full() const { return full_; }
    // The highest health the enemy has had: its strength once placed.
    int MostHealth() const { return mostHealth_; }

private:
    void LayOut(int segments);
    void Colour();

    int mostHealth_ = 0;
    int segments_ = 0;
    int full_ = 0;
    int blinkFrom_ = 0;
    int blinkTo_ = 0;
    float blinkLeft_ = 0.0f;
    int shownHealth_ = 0;
};
