#pragma once

#include <vector>

#include "core/Types.h"
#include "enemies/EnemyStrengthStep.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"
#include "platform/tween/Ease.h"
#include "traps/FireContacts.h"

class DamageNumbers;
class EnemyManager;
class EnemySounds;
class GameObject;
class PlayerExperience;
class PlayerSquare;

// An enemy on the strip. It rests for waitTime, then takes one decision: far from the player it
// wanders, near it it chases, strikes when next to it and, with a ranged attack, shoots when lined
// up with the player's target cell. It hops on the player's grid and books every cell it hops to.
// Damage lowers its health directly; it notices its own death in its next idle frame.
class Enemy : public Component {
public:
    float chasePlayerDistance = 2.0f;
    int health = 20;
    int attackPower = 5;
    float waitTime = 0.5f;
    Template deathFX;
    float jumpPower = 1.0f;
    float jumpDuration = 0.5f;
    Ease jumpEase = Ease::InOutSine;
    Ref<GameObject> model;
    bool DoRotateModel = true;
    Ref<EnemyManager> enemyManager;
    Ref<PlayerSquare> player;
    Vec3 jumpBackPos{0.0f};
    bool processCompleted = true;
    bool isAttacking = false;
    float currentWaitTime = 0.0f;
    Vec3 playerAttackPos{0.0f};
    bool hasRangeAttack = false;
    // A template whose root carries a RangeProjectile.
    Template projectile;
    float rangeAttackDistance = 3.0f;
    float rangeAttackWaitTime = 2.0f;
    int experiencePoints = 10;
    float distanceForXPGain = 3.7f;
    Ref<PlayerExperience> playerExperience;
    float processingTime = 0.0f;
    // The cell the enemy has booked.
    Vec3 nowPos{0.0f};
    // The destination of the current or last hop; also left on cells that were only looked at.
    Vec3 targetPos{0.0f};
    bool isFireDamage = false;
    // Strength by how far the run had come when the enemy was placed: the first step whose row
    // the player's target has passed applies. None leaves the enemy as it is.
    std::vector<EnemyStrengthStep> strengthByDistance = {
        {800.0f, 8, 10}, {500.0f, 6, 5}, {250.0f, 4, 0}, {100.0f, 2, 0}};

    // An enemy further behind the player's target cell than this leaves without a trace.
    static constexpr float kLeftBehindDistance = 6.0f;
    static constexpr float kWatchdogSeconds = 3.0f;
    static constexpr float kStrikeReach = 1.1f;
    // Distance across the ground, height left out: what the enemy's reach and chase compare.
    static float HorizontalDistance(const Vec3& a, const Vec3& b);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // One frame of the enemy's cycle; the registry calls it every frame.
    void DoProcess();
    void TakeDamage(int p_damage);

private:
    void SetDifficulty();
    void Decide();
    void Leave();
    void Die();
    void Rest();
    void Wander();
    void ChasePlayer();
    void Shoot();
    void HopToTarget();
    void AttackPlayer();
    void JumpBack();
    void CompleteProcess();
    void RotateModel(const Vec3& p_dest);
    bool IsValidPosition(Vec3 p_pos);
    bool IsBooked(const Vec3& cell) const;
    void FireDamage();
    void ShowDamage(int p_damage);

    Ref<EnemySounds> sounds;
    Ref<DamageNumbers> damageNumbers;
    FireContacts fireContacts;
};
