#pragma once

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/MeshTint.h"

class Enemy;
class GameObject;

// The tell before an enemy's strike, drawn from the enemy's own state: while it rests beside the
// player, so that its next decision will be a strike, its model crouches and reddens through the
// last `windUpSeconds` of the rest, and stays red through the strike itself. It only reads the
// enemy and touches the model's scale and colours, so when and whether the blow lands is the
// enemy's business alone.
class EnemyWindUp : public Component {
public:
    Ref<Enemy> enemy;
    Ref<GameObject> model;
    float windUpSeconds = 0.45f;
    Color tellColor = Color::FromBytes(255, 64, 36);
    // The share of its height the model gives up at the deepest crouch.
    float crouch = 0.2f;
    // Tells started in this run.
    int windUps = 0;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    // 0 at rest, rising to 1 as the strike comes; 1 through the strike.
    float Strength() const { return strength_; }
    bool Crouching() const { return crouching_; }

private:
    // How near the strike is, and whether the enemy is still gathering itself for it.
    float Measure(bool& crouching) const;
    void Show(float strength, bool crouching);

    MeshTint tint_;
    Vec3 modelScale_{1.0f};
    float strength_ = 0.0f;
    bool crouching_ = false;
};
