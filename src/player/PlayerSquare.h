#pragma once

#include <cstddef>
#include <optional>
#include <vector>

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
class Collider;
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
    // Settings, from the scene.
    // The arc of a full hop; hops in place and each strike half-hop use half of both.
    float jumpPower = 1.0f;
    float jumpDuration = 0.5f;
    Ease jumpEase = Ease::InOutSine;
    // A drag no longer than this, in pixels, is no swipe.
    float minimumSwipeDistance = 50.0f;
    // The visual child: turned to face each move, and alone in moving during a strike.
    Ref<GameObject> playerModel;
    // Seconds after a press in which the keys of a development run are not read.
    float joystickKickInDelay = 0.25f;
    // The health a run starts with, and its first maximum.
    int health = 0;
    // Health taken from an enemy by one strike; the strength upgrade raises it.
    int attackPower = 1;
    // The premade starting area, destroyed once targetPosition reaches destroyStartingModuleAt.
    Ref<GameObject> startModule;
    int destroyStartingModuleAt = 20;
    // Copied where a strike lands.
    Template hitFX;
    // Seconds of rest after every action.
    float waitBetweenMoves = 0.5f;
    float camShakeDuration = 0.3f;
    float camShakeStrength = 1.0f;
    // Rows are streamed only once the player's z exceeds this.
    float dropTileFrom = 7.0f;
    // The death figure put in the player's place when the run ends.
    Ref<GameObject> playerDeath;
    Ref<Text> textGold;
    // An option for players who find the rhythm slow: the last move asked for during an action or
    // its rest is kept and made as the rest runs out, where it would otherwise be lost. The hop
    // rate stays as it is.
    bool eagerInput = false;

    // Found at setup.
    Ref<Text> textHealth;
    Ref<Text> textDistance;
    // The enemy registry on this object, as the table of booked cells it keeps; it lives and goes
    // with this object.
    CellBookings* enemyManager = nullptr;
    Ref<Camera> cam;
    Ref<TilesGenerator> tileGenerator;

    // Run state that the rest of the game reads and sets.
    int maxHealth = 0;
    // The distance counter shown on the screen.
    int distanceZ = 0;
    int gold = 0;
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

    // An action (hop, strike or hop in place) is under way.
    bool IsMoving() const { return isMoving; }
    // The direction of the action under way; None between actions.
    MoveDir CurrentMove() const { return currentMove; }
    // The action under way is a strike.
    bool IsAttacking() const { return isAttacking; }
    // Rest left before the next action.
    float WaitTime() const { return waitTime; }
    // The cell the player is booked under.
    const Vec3& PosNow() const { return posNow; }
    // Touching fire.
    bool IsFireDamage() const { return isFireDamage; }
    // The colliders on the player's own object, listed again only when it gains a component
    // (components are never taken off), since an event tile asks every frame.
    const std::vector<Collider*>& OwnColliders() const;

    static constexpr float kStreamDelay = 0.35f;
    // Frame times are floats: their sum may fall a hair short of a rest that has in truth passed.
    static constexpr float kRestTolerance = 1e-5f;

private:
    mutable std::vector<Collider*> ownColliders_;
    mutable size_t ownCollidersListedAt_ = SIZE_MAX;  // the object's component count then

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
    void ShowHealth();
    void ShakeCamera();

    // The run state keeps the names the player's design gives it.
    // NOLINTBEGIN(readability-identifier-naming)
    bool isMoving = false;
    MoveDir currentMove = MoveDir::None;
    // Where the press began and where it was let go, in screen pixels.
    Vec3 startPos{0.0f};
    Vec3 endPos{0.0f};
    bool isAttacking = false;
    // The strike under way is at a bush.
    bool isGettingFood = false;
    // Counts down from joystickKickInDelay after a press.
    float swipeTime = 0.0f;
    float waitTime = 0.0f;
    // The furthest z beyond dropTileFrom at which rows were streamed.
    float currentZ = 0.0f;
    // The bush of the current or the last food strike.
    Ref<StrikeTarget> bush;
    Vec3 posNow{0.0f};
    // Where playerModel stood when the strike began; the strike hops back to it.
    Vec3 jumpBackPos{0.0f};
    // The enemy of the current or the last strike.
    Ref<StrikeTarget> attackEnemy;
    bool isFireDamage = false;
    FireContacts fireContacts;
    // The move kept for the end of the rest (eagerInput).
    MoveDir heldMove = MoveDir::None;
    // NOLINTEND(readability-identifier-naming)
};
