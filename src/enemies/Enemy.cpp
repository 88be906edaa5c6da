/*
 * Runs an enemy as a loop of rest, one decision and one action. DoProcess counts down the rest and
 * calls Decide, which marks the enemy busy and starts a hop, a strike or a shot; CompleteProcess,
 * reached directly or from a tween or timed call, makes it idle again, with a watchdog behind it.
 * Steps go through targetPos, which IsValidPosition writes and HopToTarget books with the manager.
 * Damage just lowers health, and death is dealt with in DoProcess once the enemy is idle.
 */
#include "enemies/Enemy.h"

#include <array>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "core/MoveDir.h"
#include "core/Random.h"
#include "core/Tags.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemySounds.h"
#include "enemies/RangeProjectile.h"
#include "frontend/AudioManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Diagnostics.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "player/DamageNumbers.h"
#include "player/GroundProbe.h"
#include "player/PlayerSquare.h"
#include "player/StrikeHop.h"
#include "survival/PlayerExperience.h"

namespace {

// Without an AudioManager the sound is simply left out.
void Play(const std::shared_ptr<const AudioClip>& clip) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(clip);
}

}  // namespace

// Points (0, 0, 0) and (3, 5, 4) are 5 apart: the height of 5 does not count.
float Enemy::HorizontalDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

void Enemy::Awake() {
    // Shoot invokes the call by this name, so the two strings must match.
    RegisterCall("CompleteProcess", [this] { CompleteProcess(); });
}

void Enemy::Start() {
    enemyManager = scene().FindObjectOfType<EnemyManager>();
    if (enemyManager) {
        enemyManager->AddEnemy(*this);
    } else {
        diagnostics().Report("found no EnemyManager in the scene; nothing drives it", gameObject().name);
    }
    if (hasRangeAttack && !projectile)
        diagnostics().Report("has a ranged attack but no projectile template; its shots fly nothing",
                             gameObject().name);
    playerExperience = scene().FindObjectOfType<PlayerExperience>();
    player = scene().FindObjectOfType<PlayerSquare>();
    sounds = scene().FindObjectOfType<EnemySounds>();
    // The first hop hands this to the manager as the cell being given up.
    nowPos = transform().Position();
    SetDifficulty();
}

// The first step that matches ends the search, so the list must run from the farthest to the
// nearest. With the default steps and z at 300, the 250 step applies and health 20 becomes 80; at
// exactly 250 the 100 step applies and gives 40. The factors multiply the current health, so a
// second call would scale it again.
void Enemy::SetDifficulty() {
    const float z = PlayerSquare::targetPosition.z;
    for (const EnemyStrengthStep& step : strengthByDistance) {
        if (z > step.beyondZ) {
            health *= step.healthFactor;
            attackPower += step.attackBonus;
            return;
        }
    }
}

// Nothing is destroyed here, so a caller can go on using the enemy after the blow. Blows on an
// enemy already at 0 or less show no number.
void Enemy::TakeDamage(int p_damage) {
    if (health > 0) ShowDamage(p_damage);
    health -= p_damage;
}

// Looked up at the first blow, not at setup: most enemies of the strip are never struck.
void Enemy::ShowDamage(int p_damage) {
    // The result is kept for later blows; when none is found, the next blow searches again.
    if (!damageNumbers) damageNumbers = scene().FindObjectOfType<DamageNumbers>();
    if (damageNumbers) damageNumbers->ShowHit(transform().Position(), p_damage);
}

void Enemy::DoProcess() {
    const float deltaTime = time().DeltaTime();
    // The watchdog: line by line it counts from the last idle frame that set it, and an action
    // still unfinished when it drops below zero is declared over. The rest is not reloaded here,
    // so unless RestFor set one, the next decision can follow in the next frame.
    if (processingTime > 0.0f) {
        processingTime -= deltaTime;
        if (processingTime < 0.0f && !processCompleted) {
            processCompleted = true;
            return;
        }
    }
    // A busy enemy goes no further, so even one with no health left finishes its action first.
    if (!processCompleted || PlayerSquare::isDead) return;
    // Positive means further along the strip than the player's target cell. An enemy at z 10 with
    // the target at 17 gives -7, past the limit of 6, and leaves.
    const float ahead = transform().Position().z - PlayerSquare::targetPosition.z;
    if (ahead < -kLeftBehindDistance) {
        Leave();
        return;
    }
    // Wound up again in idle frames, so that a new action starts with the full time.
    processingTime = kWatchdogSeconds;
    // Beyond what the camera shows it does not even notice a trap's damage: its death, effect and
    // sound wait until it comes into view.
    if (enemyManager && ahead > enemyManager->WakeReach()) return;
    // Comes before the rest is counted, so a dead enemy does not wait it out.
    if (health <= 0) {
        Die();
        return;
    }
    if (!player) return;
    currentWaitTime -= deltaTime;
    if (currentWaitTime > 0.0f) return;
    Decide();
}

// Gives no effect, sound, kill or experience, unlike Die. The manager lets go of the enemy before
// it is destroyed.
void Enemy::Leave() {
    if (enemyManager) enemyManager->RemoveEnemy(*this);
    scene().Destroy(gameObject());
}

void Enemy::Die() {
    const Vec3 here = transform().Position();
    if (deathFX) scene().Instantiate(deathFX, here, kIdentityRotation);
    if (sounds) Play(sounds->death);
    if (enemyManager) {
        enemyManager->RemoveEnemy(*this);
        ++enemyManager->enemiesKilled;
    }
    // Measured in full, height included, and to the target cell, not to where the player's body is
    // in mid-hop.
    if (playerExperience && glm::distance(here, PlayerSquare::targetPosition) < distanceForXPGain)
        playerExperience->AddExperience(experiencePoints);
    scene().Destroy(gameObject());
}

void Enemy::Decide() {
    // Cleared before the action starts, because Wander and ChasePlayer may call CompleteProcess
    // before they return, and clearing it later would undo that.
    processCompleted = false;
    isAttacking = false;
    const Vec3 here = transform().Position();
    const Vec3 target = PlayerSquare::targetPosition;
    const float d = HorizontalDistance(here, player->transform().Position());
    // The order of the tests matters. With the default distances, 2.5 wanders although it is
    // within the shooting range of 3, 1.0 strikes, and 1.5 shoots if the enemy can and is lined
    // up, or else chases. The line-up test compares coordinates exactly, so both must sit on the
    // same grid values.
    if (d >= chasePlayerDistance) {
        Wander();
    } else if (d <= kStrikeReach) {
        isAttacking = true;
        AttackPlayer();
    } else if (hasRangeAttack && d <= rangeAttackDistance && (here.x == target.x || here.z == target.z)) {
        Shoot();
    } else {
        ChasePlayer();
    }
}

void Enemy::Wander() {
    // Only -x and +z axes, each stepped by -1, 0 or +1: every neighbour has a chance of 1/6.
    const Vec3 axis = Random::Range(1, 3) == 1 ? Vec3(-1.0f, 0.0f, 0.0f) : Vec3(0.0f, 0.0f, 1.0f);
    // In a third of cases k is 0 and the target is the enemy's own cell.
    const int k = Random::Range(-1, 2);
    targetPos = transform().Position() + axis * static_cast<float>(k);
    // The ground test must run first: it moves targetPos onto the ground cell, which is then what
    // the booking test looks at.
    if (IsValidPosition(targetPos) && !IsBooked(targetPos)) {
        HopToTarget();
    } else {
        CompleteProcess();
    }
}

void Enemy::ChasePlayer() {
    const Vec3 here = transform().Position();
    const Vec3 playerAt = player->transform().Position();
    Vec3 best = here;
    // Starting from infinity, a free neighbour is taken even if it lies further from the player
    // than the enemy does now.
    float bestDistance = std::numeric_limits<float>::infinity();
    // Tried in this order; a tie keeps the earlier neighbour.
    const std::array<Vec3, 4> neighbours = {here + Vec3(1.0f, 0.0f, 0.0f), here - Vec3(1.0f, 0.0f, 0.0f),
                                            here + Vec3(0.0f, 0.0f, 1.0f), here - Vec3(0.0f, 0.0f, 1.0f)};
    for (const Vec3& candidate : neighbours) {
        const float distance = glm::distance(candidate, playerAt);
        // The cheap distance test comes first and spares the ground probe for neighbours that
        // cannot win.
        if (distance < bestDistance && IsValidPosition(candidate) && !IsBooked(candidate)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    // No neighbour was free, so the turn ends and the enemy rests.
    if (SamePlace(best, here)) {
        CompleteProcess();
        return;
    }
    // Called for its effect on targetPos: a nearer neighbour that turned out to be booked may have
    // left it on the wrong cell.
    IsValidPosition(best);
    // Booked after all: the enemy stays busy until its watchdog lets it go.
    if (IsBooked(targetPos)) return;
    HopToTarget();
}

void Enemy::Shoot() {
    // Lifts both the start and the destination by half a unit.
    const Vec3 up{0.0f, 0.5f, 0.0f};
    if (projectile) {
        GameObject& shot = scene().Instantiate(projectile, transform().Position() + up, kIdentityRotation);
        if (RangeProjectile* flight = shot.GetComponent<RangeProjectile>()) {
            // Fixed at the moment of the shot, so a player who moves on is not followed.
            flight->destination = PlayerSquare::targetPosition + up;
        } else {
            diagnostics().Report("shot a projectile without a RangeProjectile; it stays where it was made",
                                 gameObject().name);
        }
    }
    if (sounds) Play(sounds->shot);
    // The enemy is busy for this time and then rests: 2.0 + 0.5 seconds by default. A wait longer
    // than kWatchdogSeconds would be cut short by the watchdog.
    Invoke("CompleteProcess", rangeAttackWaitTime);
}

void Enemy::HopToTarget() {
    // The booking moves before the hop begins, so the new cell is taken while the enemy is still
    // in the air. It needs the old nowPos, which the next line overwrites.
    if (enemyManager) enemyManager->UpdateHash(nowPos, targetPos);
    nowPos = targetPos;
    RotateModel(targetPos);
    tweens().Hop(transform(), targetPos, jumpPower, 1, jumpDuration).SetEase(jumpEase).OnComplete([this] {
        CompleteProcess();
    });
}

void Enemy::AttackPlayer() {
    // Kept so that JumpBack can tell whether the player is still there at the turn.
    playerAttackPos = player->transform().Position();
    RotateModel(playerAttackPos);
    // For an enemy at x 4 and a player at x 5 the strike turns at 4.5. The enemy keeps its booked
    // cell throughout.
    const Vec3 halfway = (playerAttackPos + transform().Position()) * 0.5f;
    Transform* body = model ? &model->transform() : nullptr;
    StrikeHop{jumpPower, jumpDuration * 0.5f, jumpEase}.Play(
        tweens(), body, halfway, jumpBackPos, [this] { JumpBack(); }, [this] { CompleteProcess(); });
}

void Enemy::JumpBack() {
    // Heard whether the blow lands or misses.
    if (sounds) Play(sounds->strike);
    // A player who has moved, or is in the middle of a hop, is missed.
    if (isAttacking && player && enemyManager && SamePlace(player->transform().Position(), playerAttackPos))
        enemyManager->AttackPlayer(attackPower);
}

void Enemy::CompleteProcess() {
    processCompleted = true;
    // The rest starts at the end of the action, so the action's own length comes on top of it.
    currentWaitTime = waitTime;
}

void Enemy::RotateModel(const Vec3& p_dest) {
    if (!model || !DoRotateModel) return;
    const Vec3 here = transform().Position();
    // Each test that holds overrides the ones before: sideways wins over forward and back.
    std::optional<float> yaw;
    if (p_dest.z > here.z) yaw = 0.0f;
    if (p_dest.z < here.z) yaw = 180.0f;
    if (p_dest.x > here.x) yaw = 90.0f;
    if (p_dest.x < here.x) yaw = -90.0f;
    // A destination with the same x and z leaves yaw empty, and the model keeps its facing.
    if (yaw) model->transform().SetLocalEulerAngles({0.0f, *yaw, 0.0f});
}

// Taken by value because callers pass targetPos itself, which is written below. When the test
// fails, targetPos stays as it was.
bool Enemy::IsValidPosition(Vec3 p_pos) {
    const std::optional<GroundProbe::Hit> hit = GroundProbe::At(physics(), p_pos);
    if (!hit || !hit->object->CompareTag(Tags::kGround)) return false;
    targetPos = hit->cell;
    return true;
}

bool Enemy::IsBooked(const Vec3& cell) const {
    // Without a manager no cell counts as booked.
    return enemyManager && enemyManager->IsPositionBooked(cell);
}

void Enemy::OnTriggerEnter(Collider& other) {
    fireContacts.Enter(*this, other, isFireDamage, [this] { FireDamage(); });
}

void Enemy::OnTriggerExit(Collider& other) {
    fireContacts.Exit(*this, other, isFireDamage);
}

// The flag is tested again when the tick comes, so one that arrives after it is cleared costs no
// health.
void Enemy::FireDamage() {
    if (isFireDamage) TakeDamage(FireContacts::tickDamage);
}
