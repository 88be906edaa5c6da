#include "player/PlayerSquare.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "core/Saturating.h"
#include "core/Tags.h"
#include "frontend/AudioManager.h"
#include "frontend/StoreKeys.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "player/CellBookings.h"
#include "player/GroundProbe.h"
#include "player/StrikeHop.h"
#include "world/StartingArea.h"
#include "world/TilesGenerator.h"

namespace {

// The bush a probe met, struck to harvest it. Instant pickups carry no solid collider, so the
// probe passes through them and the player walks in.
StrikeTarget* BushOf(const std::optional<GroundProbe::Hit>& hit) {
    if (!hit || !hit->object->CompareTag(Tags::kBush)) return nullptr;
    return hit->object->GetComponentInParent<StrikeTarget>();
}

}  // namespace

void PlayerSquare::Awake() {
    // A new run must not read the last run's place or death: components set up before this
    // player's Start (enemies scaling their strength by targetPosition) would.
    targetPosition = transform().Position();
    isDead = false;
    RegisterCall("AddRemoveTiles", [this] { AddRemoveTiles(); });
}

void PlayerSquare::Start() {
    targetPosition = transform().Position();
    posNow = targetPosition;
    isDead = false;
    FindSceneObjects();
    if (playerDeath) playerDeath->transform().DetachFromParent();
    maxHealth = health;
    ShowHealth();
    cam = Camera::Main(scene());
    currentZ = transform().Position().z;
    tileGenerator = scene().FindObjectOfType<TilesGenerator>();
    FindStartModule();
}

void PlayerSquare::FindSceneObjects() {
    enemyManager = gameObject().GetComponent<CellBookings>();
    if (!enemyManager)
        diagnostics().Report("needs an EnemyManager on its own object; moves book no cells",
                             gameObject().name);
    if (textDistance) textDistance->text = std::string("0");
}

void PlayerSquare::FindStartModule() {
    if (startModule) return;
    log().Log("Start Module not set, attempting to find it");
    startModule = scene().Find(StartingArea::kObjectName);
    log().Log(startModule ? "Start Module found.. all good.." : "Start Module NOT found!");
}

void PlayerSquare::Update() {
    if (isDead) return;
    if (targetPosition.z == static_cast<float>(destroyStartingModuleAt) && startModule) {
        scene().Destroy(startModule.Get());
        startModule = nullptr;
    }
    const float deltaTime = time().DeltaTime();
    if (swipeTime > 0.0f) swipeTime -= deltaTime;
    // Before the press: a tap while waiting must not stretch the rest by its frame, or a player who
    // taps would travel less at a low frame rate.
    const bool resting = CountDownRest(deltaTime);
    const bool pressed = input().GetButtonDown(Input::kFire1);
    if (pressed) {
        startPos = Vec3(input().MousePosition(), 0.0f);
        swipeTime = joystickKickInDelay;
    }
    const bool busy = resting || isMoving;
    // A press asks for no move in its own frame; only a kept move may start in it.
    if ((pressed || busy) && !eagerInput) return;
    // A frozen game (paused, or a panel open) takes no move: it would only play out on resume.
    if (time().TimeScale() == 0.0f) return;
    const MoveDir asked = pressed ? MoveDir::None : ReadMove();
    if (busy) {
        if (asked != MoveDir::None) heldMove = asked;
        return;
    }
    currentMove = asked != MoveDir::None ? asked : heldMove;
    heldMove = MoveDir::None;
    if (currentMove != MoveDir::None) DoMove();
}

MoveDir PlayerSquare::ReadMove() {
    if (input().GetButtonUp(Input::kFire1)) {
        endPos = Vec3(input().MousePosition(), 0.0f);
        return CheckSwipeDirection();
    }
    if (swipeTime > 0.0f || !input().IsDevelopmentRun()) return MoveDir::None;
    return CheckInput();
}

// The frame in which the rest runs out takes the next move, so a hop cycle lasts as long at any
// frame rate.
bool PlayerSquare::CountDownRest(float deltaTime) {
    if (waitTime <= 0.0f) return false;
    const bool resting = RestOutlasts(deltaTime);
    waitTime -= deltaTime;
    return resting;
}

MoveDir PlayerSquare::CheckSwipeDirection() const {
    if (glm::distance(startPos, endPos) <= minimumSwipeDistance) return MoveDir::None;
    const float dx = endPos.x - startPos.x;
    const float dy = endPos.y - startPos.y;
    // A drag at exactly 45 degrees counts as sideways.
    if (std::abs(dy) > std::abs(dx)) return dy > 0.0f ? MoveDir::Forward : MoveDir::Backward;
    if (dx > 0.0f) return MoveDir::Right;
    if (dx < 0.0f) return MoveDir::Left;
    return MoveDir::None;
}

MoveDir PlayerSquare::CheckInput() const {
    // Tested in this order, so with several hops asked in one frame the last one wins. Each hop
    // answers to its bound key (W, S, A, D unless rebound), its arrow key and the pad.
    const Input& keys = input();
    MoveDir move = MoveDir::None;
    if (keys.GetActionDown(InputAction::HopUp)) move = MoveDir::Forward;
    if (keys.GetActionDown(InputAction::HopDown)) move = MoveDir::Backward;
    if (keys.GetActionDown(InputAction::HopLeft)) move = MoveDir::Left;
    if (keys.GetActionDown(InputAction::HopRight)) move = MoveDir::Right;
    return move;
}

void PlayerSquare::DoMove() {
    targetPosition = transform().Position() + MoveOffset(currentMove);
    // The character turns even when the move then turns out blocked.
    if (playerModel) playerModel->transform().SetLocalEulerAngles({0.0f, MoveYaw(currentMove), 0.0f});
    ResolveTarget();
    isMoving = true;
    if (SamePlace(targetPosition, transform().Position())) {
        HopInPlace();
    } else if (isAttacking) {
        Strike();
    } else {
        Step();
    }
}

void PlayerSquare::ResolveTarget() {
    const Vec3 here = transform().Position();
    const std::optional<GroundProbe::Hit> hit = GroundProbe::At(physics(), targetPosition);
    if (hit && hit->object->CompareTag(Tags::kGround)) {
        targetPosition = hit->cell;
    } else if (hit && hit->object->CompareTag(Tags::kEnemy)) {
        isAttacking = true;
        attackEnemy = hit->object->GetComponent<StrikeTarget>();
        targetPosition = hit->cell - Vec3(0.0f, 0.5f, 0.0f);
    } else if (StrikeTarget* food = BushOf(hit)) {
        // A bush to harvest is struck like an enemy.
        isAttacking = true;
        isGettingFood = true;
        bush = food;
        targetPosition = hit->cell - Vec3(0.0f, 0.5f, 0.0f);
    } else {
        targetPosition = here;
    }
    // A strike ignores bookings: the enemy stands on the cell it booked.
    if (!isAttacking && enemyManager && enemyManager->IsPositionBooked(targetPosition)) targetPosition = here;
}

const std::vector<Collider*>& PlayerSquare::OwnColliders() const {
    const size_t count = gameObject().Components().size();
    if (count != ownCollidersListedAt_) {
        ownColliders_ = gameObject().GetComponents<Collider>();
        ownCollidersListedAt_ = count;
    }
    return ownColliders_;
}

std::optional<Vec3> PlayerSquare::StepTarget(MoveDir direction) {
    const std::optional<GroundProbe::Hit> hit = GroundProbe::At(physics(), posNow + MoveOffset(direction));
    if (!hit || !hit->object->CompareTag(Tags::kGround)) return std::nullopt;
    if (enemyManager && enemyManager->IsPositionBooked(hit->cell)) return std::nullopt;
    return hit->cell;
}

void PlayerSquare::HopInPlace() {
    tweens()
        .Hop(transform(), targetPosition, jumpPower * 0.5f, 1, jumpDuration * 0.5f)
        .SetEase(jumpEase)
        .OnComplete([this] { CompleteMove(); });
}

void PlayerSquare::Strike() {
    const Vec3 halfway = (targetPosition + transform().Position()) * 0.5f;
    Transform* model = playerModel ? &playerModel->transform() : nullptr;
    StrikeHop{jumpPower * 0.5f, jumpDuration * 0.5f, jumpEase}.Play(
        tweens(), model, halfway, jumpBackPos, [this] { CompleteAttack(); }, [this] { CompleteMove(); });
}

void PlayerSquare::Step() {
    if (enemyManager) enemyManager->UpdateHash(posNow, targetPosition);
    posNow = targetPosition;
    tweens()
        .Hop(transform(), targetPosition, jumpPower, 1, jumpDuration)
        .SetEase(jumpEase)
        .OnComplete([this] { CompleteMove(); });
}

void PlayerSquare::CompleteAttack() {
    if (isGettingFood) {
        HarvestBush();
    } else {
        HitEnemy();
    }
}

void PlayerSquare::HitEnemy() {
    if (attackEnemy) SpawnHitFX(attackEnemy->transform().Position() + Vec3(0.0f, 0.5f, 0.0f));
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayAttackSound();
    isAttacking = false;
    if (attackEnemy) attackEnemy->StruckByPlayer(attackPower);
}

void PlayerSquare::HarvestBush() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(audio->hitBush);
    isAttacking = false;
    isGettingFood = false;
    if (bush) bush->StruckByPlayer(attackPower);
}

void PlayerSquare::CompleteMove() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayWalkSound();
    const float z = transform().Position().z;
    if (z > dropTileFrom && z > currentZ) {
        Invoke("AddRemoveTiles", kStreamDelay);
        currentZ = z;
    }
    if (z > static_cast<float>(distanceZ)) {
        // Halfway goes to the even neighbour: 2.5 shows 2, 3.5 shows 4.
        distanceZ = static_cast<int>(std::nearbyint(z));
        if (textDistance) textDistance->text = TextFormat::FormatInt(distanceZ);
    }
    isMoving = false;
    currentMove = MoveDir::None;
    waitTime = waitBetweenMoves;
}

void PlayerSquare::AddRemoveTiles() {
    if (!tileGenerator) return;
    tileGenerator->RemoveRowRear();
    tileGenerator->AddRowFront();
}

void PlayerSquare::SpawnHitFX(const Vec3& p_pos) {
    if (hitFX) scene().Instantiate(hitFX, p_pos, kIdentityRotation);
}

void PlayerSquare::TakeDamage(int p_damage) {
    TakeDamageFrom(p_damage, DamageTally::Source::Other);
}

void PlayerSquare::TakeDamageFrom(int p_damage, DamageTally::Source p_source) {
    if (isDead) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayHurtSound();
    const int before = health;
    health = Saturate(static_cast<long long>(health) - p_damage);
    const int lost = Saturate(static_cast<long long>(before) - std::max(health, 0));
    damageTaken.Add(p_source, lost);
    if (health <= 0) {
        damageTaken.MarkFatal(p_source);
        Die();
    }
    ShowHealth();
    ShakeCamera();
    hurt.Invoke(lost, p_source);
}

void PlayerSquare::Die() {
    health = 0;
    SaveGold();
    isDead = true;
    if (playerDeath) {
        const Transform& pose = playerModel ? playerModel->transform() : transform();
        playerDeath->SetActive(true);
        playerDeath->transform().SetRotation(pose.Rotation());
        playerDeath->transform().SetPosition(pose.Position());
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayDeadSound();
    gameObject().SetActive(false);
}

// One step in the store: when the file cannot take it, the store keeps the amount, counts it in the
// total it reports and banks it at the next chance, and its notice tells the player.
void PlayerSquare::SaveGold() {
    if (const std::optional<int> total = app().store().AddInt(StoreKeys::kGold, gold)) {
        log().Log("New gold: " + TextFormat::FormatInt(*total));
    }
}

void PlayerSquare::Heal(int p_amt) {
    health = std::min(maxHealth, Saturate(static_cast<long long>(health) + p_amt));
    ShowHealth();
}

void PlayerSquare::IncreaseHealth(int p_amt) {
    if (p_amt < 0) {
        TakeDamage(Saturate(-static_cast<long long>(p_amt)));
        return;
    }
    maxHealth = Saturate(static_cast<long long>(maxHealth) + p_amt);
    health = Saturate(static_cast<long long>(health) + p_amt);
    ShowHealth();
}

void PlayerSquare::AddGold(int p_gold) {
    gold = std::max(0, Saturate(static_cast<long long>(gold) + p_gold));
    if (textGold) textGold->text = TextFormat::FormatInt(gold);
}

// Each fire volume touched ticks on its own, so the fire goes on while any one is touched.
void PlayerSquare::OnTriggerEnter(Collider& other) {
    fireContacts.Enter(*this, other, isFireDamage, [this] { FireDamage(); });
}

void PlayerSquare::OnTriggerExit(Collider& other) {
    fireContacts.Exit(*this, other, isFireDamage);
}

void PlayerSquare::FireDamage() {
    if (isFireDamage) TakeDamageFrom(FireContacts::tickDamage, DamageTally::Source::Fire);
}

void PlayerSquare::ShowHealth() {
    if (textHealth) textHealth->text = TextFormat::FormatInt(health) + "/" + TextFormat::FormatInt(maxHealth);
}

void PlayerSquare::ShakeCamera() {
    if (!cam) return;
    // A shake still running is finished first, so the new one starts from the camera's resting place.
    Transform& camera = cam->transform();
    tweens().Kill(camera, true);
    tweens().ShakePosition(camera, camShakeDuration, camShakeStrength, 10, 90.0f, true);
}
