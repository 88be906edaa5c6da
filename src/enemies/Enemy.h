#pragma once

#include <vector>

#include "core/Types.h"
#include "enemies/EnemyStrengthStep.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"
#include "platform/tween/Ease.h"
#include "player/FireContacts.h"
#include "player/StrikeTarget.h"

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
class Enemy : public StrikeTarget {
public:
    // Settings of the enemy's kind, from its template.
    // The player is chased, struck or shot at when nearer than this, across the ground.
    float chasePlayerDistance = 2.0f;
    // Scaled once at setup by how far the run has come; every blow lowers it, and at 0 or less
    // the enemy dies in its next idle frame.
    int health = 20;
    // The damage of one strike; raised once at setup.
    int attackPower = 5;
    // Seconds of rest after each action.
    float waitTime = 0.5f;
    Template deathFX;
    // The arc of every hop; each strike half-hop takes half the duration.
    float jumpPower = 1.0f;
    float jumpDuration = 0.5f;
    Ease jumpEase = Ease::InOutSine;
    // The visual child: turned toward each destination, and alone in moving during a strike.
    Ref<GameObject> model;
    bool DoRotateModel = true;
    bool hasRangeAttack = false;
    // A template whose root carries a RangeProjectile.
    Template projectile;
    float rangeAttackDistance = 3.0f;
    // Seconds after a shot before the enemy rests again.
    float rangeAttackWaitTime = 2.0f;
    // Given when the enemy dies nearer than distanceForXPGain to the player's target cell.
    int experiencePoints = 10;
    float distanceForXPGain = 3.7f;
    // Strength by how far the run had come when the enemy was placed: the first step whose row
    // the player's target has passed applies. None leaves the enemy as it is.
    std::vector<EnemyStrengthStep> strengthByDistance = {
        {800.0f, 8, 10}, {500.0f, 6, 5}, {250.0f, 4, 0}, {100.0f, 2, 0}};
    // Run state: the destination of the current or last hop; also left on cells that were only looked at,
    // which the registry must not free for it.
    Vec3 targetPos{0.0f};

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
    // The player's strike lowers health like any other blow.
    void StruckByPlayer(int attackPower) override { TakeDamage(attackPower); }
    // Sets the rest left before the next decision.
    void RestFor(float seconds) { currentWaitTime = seconds; }

    // Idle: no action of the enemy is under way.
    bool ProcessCompleted() const { return processCompleted; }
    // The action under way is a strike.
    bool IsAttacking() const { return isAttacking; }
    // Rest left before the next decision.
    float CurrentWaitTime() const { return currentWaitTime; }
    // Seconds the action under way may still take before the watchdog sets the enemy idle.
    float ProcessingTime() const { return processingTime; }
    // The cell the enemy has booked.
    const Vec3& NowPos() const { return nowPos; }
    bool IsFireDamage() const { return isFireDamage; }
    // The player, found at setup.
    PlayerSquare* Player() const { return player.Get(); }

private:
    void SetDifficulty();
    void Decide();
    void Leave();
    void Die();
    void Wander();
    void ChasePlayer();
    void Shoot();
    void HopToTarget();
    void AttackPlayer();
    // The turn of the strike's half-hop: the blow lands on a player still in place.
    void JumpBack();
    // The end of every action, and of a decision that ends in none: idle again after waitTime.
    void CompleteProcess();
    void RotateModel(const Vec3& p_dest);
    // Whether p_pos is over ground; if so it also moves targetPos onto that ground cell, which is
    // what the wander and the chase step to.
    bool IsValidPosition(Vec3 p_pos);
    bool IsBooked(const Vec3& cell) const;
    void FireDamage();
    void ShowDamage(int p_damage);

    // Found at setup, and the run state, under the names the enemy's design gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    Ref<EnemyManager> enemyManager;
    Ref<PlayerSquare> player;
    Ref<PlayerExperience> playerExperience;
    Ref<EnemySounds> sounds;
    Ref<DamageNumbers> damageNumbers;

    // Run state.
    Vec3 jumpBackPos{0.0f};
    bool processCompleted = true;
    bool isAttacking = false;
    float currentWaitTime = 0.0f;
    Vec3 playerAttackPos{0.0f};
    float processingTime = 0.0f;
    Vec3 nowPos{0.0f};
    bool isFireDamage = false;
    FireContacts fireContacts;
    // NOLINTEND(readability-identifier-naming)
};
