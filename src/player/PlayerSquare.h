#pragma once

#include <optional>

#include "core/MoveDir.h"
#include "core/PlayerRun.h"
#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiEvent.h"
#include "player/DamageTally.h"
#include "player/FireContacts.h"
#include "player/StrikeTarget.h"

class Camera;
class CellBookings;
class GameObject;
class Text;
class TilesGenerator;

// The player's character on the square grid. One move request becomes one action: a hop to the
// neighbouring cell, a strike at an enemy or a berry bush standing there, or a short hop in place
// when the way is blocked; each action ends with the walk sound, the distance counter and, on a
// new furthest row, a new row in front, then a rest. Health, gold and death live here too, and
// the run-wide targetPosition and isDead come with it from PlayerRun.
class PlayerSquare : public Component, public PlayerRun {
public:
    float jumpPower = 1.0f;
    float jumpDuration = 0.5f;
    Ease jumpEase = Ease::InOutSine;
    float minimumSwipeDistance = 50.0f;
    Ref<GameObject> playerModel;
    float joystickKickInDelay = 0.25f;
    Ref<Text> textHealth;
    Ref<Text> textDistance;
    int health = 0;
    int attackPower = 1;
    Ref<GameObject> startModule;
    int destroyStartingModuleAt = 20;
    Template hitFX;
    bool isMoving = false;
    MoveDir currentMove = MoveDir::None;
    Vec3 startPos{0.0f};
    Vec3 endPos{0.0f};
    // The enemy registry on this object, as the table of booked cells it keeps; it lives and goes
    // with this object.
    CellBookings* enemyManager = nullptr;
    bool isAttacking = false;
    bool isGettingFood = false;
    int maxHealth = 0;
    float waitBetweenMoves = 0.5f;
    float swipeTime = 0.0f;
    float waitTime = 0.0f;
    Ref<Camera> cam;
    float camShakeDuration = 0.3f;
    float camShakeStrength = 1.0f;
    Ref<TilesGenerator> tileGenerator;
    float currentZ = 0.0f;
    float dropTileFrom = 7.0f;
    // The bush of the current or the last food strike.
    Ref<StrikeTarget> bush;
    int distanceZ = 0;
    Ref<GameObject> playerDeath;
    Vec3 posNow{0.0f};
    Ref<Text> textGold;
    int gold = 0;
    Vec3 jumpBackPos{0.0f};
    // The enemy of the current or the last strike.
    Ref<StrikeTarget> attackEnemy;
    bool isFireDamage = false;
    // An option for players who find the rhythm slow: the last move asked for during an action or
    // its rest is kept and made as the rest runs out, where it would otherwise be lost. The hop
    // rate stays as it is.
    bool eagerInput = false;
    MoveDir heldMove = MoveDir::None;
    // Health lost in this run, by what took it.
    DamageTally damageTaken;
    // Told of every hurt after it is dealt, with the health it took and its source: the hurt
    // flashes, the damage numbers and the fog's kill listen.
    UiEvent<int, DamageTally::Source> hurt;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TakeDamage(int p_damage);
    // The same, with the health actually lost booked under its source.
    void TakeDamageFrom(int p_damage, DamageTally::Source p_source);
    void Heal(int p_amt);
    // Raises both the maximum and the health; a negative amount hurts instead.
    void IncreaseHealth(int p_amt);
    int GetMaxHealth() const { return maxHealth; }
    int GetGold() const { return gold; }
    // Adds to (or takes from) the run's gold, never below 0.
    void AddGold(int p_gold);
    // The cell a move in `direction` from the player's cell would hop to; nothing when that move
    // would strike or hop in place.
    std::optional<Vec3> StepTarget(MoveDir direction);
    // True while rest is left after a frame of `deltaTime`.
    bool RestOutlasts(float deltaTime) const { return waitTime - deltaTime > kRestTolerance; }

    static constexpr float kStreamDelay = 0.35f;
    // Frame times are floats: their sum may fall a hair short of a rest that has in truth passed.
    static constexpr float kRestTolerance = 1e-5f;

private:
    void FindSceneObjects();
    void FindStartModule();

    // True while rest is left after this frame.
    bool CountDownRest(float deltaTime);
    // Input: the press, the swipe on release and the keys of a development run.
    MoveDir ReadMove();
    MoveDir CheckSwipeDirection() const;
    MoveDir CheckInput() const;

    void DoMove();
    void ResolveTarget();
    void HopInPlace();
    void Strike();
    void Step();
    // The turn of the strike's half-hop: the blow lands on the enemy or the bush.
    void CompleteAttack();
    void HitEnemy();
    // The food strike: the bush-hit sound and one harvest.
    void HarvestBush();
    void CompleteMove();
    void AddRemoveTiles();
    void SpawnHitFX(const Vec3& p_pos);

    void Die();
    void SaveGold();
    void FireDamage();
    FireContacts fireContacts;
    void ShowHealth();
    void ShakeCamera();
};
