#include "enemies/EnemyManager.h"

#include <algorithm>
#include <cmath>

#include "enemies/Enemy.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "player/PlayerSquare.h"

void EnemyManager::Start() {
    player = scene().FindObjectOfType<PlayerSquare>();
}

void EnemyManager::Update() {
    wakeReach = ViewReach() + kWakeMargin;
    for (size_t index = 0; index < enemies.size(); ++index) {
        if (Enemy* enemy = enemies[index].Get()) enemy->DoProcess();
    }
}

// The camera looks forward along the strip; its picture ends where the fog hides everything, at its
// draw distance from the eye. Without a camera, the rows the game's camera shows.
float EnemyManager::ViewReach() const {
    const Camera* camera = Camera::Main(scene());
    if (!camera) return TrapReach::kAhead;
    const Vec3 eye = camera->transform().Position();
    const float height = std::max(0.0f, eye.y - PlayerSquare::targetPosition.y);
    const float draw = camera->DrawDistance();
    const float along = draw > height ? std::sqrt(draw * draw - height * height) : 0.0f;
    return eye.z + along - PlayerSquare::targetPosition.z;
}

void EnemyManager::AddEnemy(Enemy& p_enemy) {
    enemies.emplace_back(p_enemy);
    const Vec3 cell = p_enemy.transform().Position();
    UpdateHash(cell, cell);
}

void EnemyManager::RemoveEnemy(Enemy& p_enemy) {
    // Only the enemy's own booking: its last target may be a cell it merely looked at, which
    // another actor can hold.
    hashPos.erase(BookingKey(p_enemy.NowPos()));
    auto registered = std::find(enemies.begin(), enemies.end(), Ref<Enemy>(p_enemy));
    if (registered != enemies.end()) enemies.erase(registered);
}

void EnemyManager::AttackPlayer(int p_damage) {
    if (player) player->TakeDamageFrom(p_damage, DamageTally::Source::Enemy);
}
