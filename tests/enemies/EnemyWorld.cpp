/*
 * Builds the scene that the enemy tests play in, on top of PlayerWorld. Spawn makes a melee enemy,
 * and SpawnRanged adds a projectile to one. Shots and effects are bare named objects, so tests can
 * tell what happened by passing a name to Count.
 */
#include "enemies/EnemyWorld.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyManager.h"
#include "enemies/RangeProjectile.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerSquare.h"
#include "survival/PlayerExperience.h"

namespace {

GameObject& Marker(Scene& scene, const char* name) {
    return scene.CreateObject(name);
}

GameObject& Shot(Scene& scene) {
    GameObject& shot = scene.CreateObject("Shot");
    SphereCollider& ball = shot.AddComponent<SphereCollider>();
    ball.isTrigger = true;
    ball.radius = 0.15f;
    shot.AddComponent<RangeProjectile>().destroyFX = [](Scene& s) -> GameObject& {
        return Marker(s, "ShotFX");
    };
    return shot;
}

}  // namespace

// The world w is built first, running both callbacks, so the experience component is looked up in
// a finished scene.
EnemyWorld::EnemyWorld(const Extra& extra, const Extra& first) : w(extra, first) {
    w.HoldTheFog();
    experience = w.t.scene().FindObjectOfType<PlayerExperience>();
}

Enemy& EnemyWorld::Spawn(Scene& scene, const Vec3& cell, float rest) {
    Enemy& enemy = PlayerWorld::AddEnemy(scene, cell);
    GameObject& root = enemy.gameObject();
    Rigidbody& body = root.AddComponent<Rigidbody>();
    // Kinematic and without gravity, the body isn't moved by the physics, so the enemy's position
    // changes only through code.
    body.isKinematic = true;
    body.useGravity = false;
    // The model is a child at the root's own position, so it can leap in a strike while the root
    // stays on its cell.
    GameObject& model = scene.CreateObject("EnemyModel", &root.transform());
    model.transform().SetLocalPosition(Vec3(0.0f));
    enemy.model = &model;
    enemy.RestFor(rest);
    enemy.experiencePoints = kExperience;
    enemy.deathFX = [](Scene& s) -> GameObject& { return Marker(s, "DeathFX"); };
    return enemy;
}

Enemy& EnemyWorld::SpawnRanged(Scene& scene, const Vec3& cell, float chaseDistance, float range) {
    Enemy& enemy = Spawn(scene, cell);
    enemy.hasRangeAttack = true;
    enemy.chasePlayerDistance = chaseDistance;
    enemy.rangeAttackDistance = range;
    // A factory rather than an object: calling it makes a new Shot in the scene it is given.
    enemy.projectile = &Shot;
    return enemy;
}

EnemyManager& EnemyWorld::registry() {
    return *w.player->gameObject().GetComponent<EnemyManager>();
}

int EnemyWorld::Count(const char* name) {
    int count = 0;
    for (const auto& object : w.t.scene().Objects()) {
        // Destroyed objects can still be in the list, so they are skipped.
        if (object->name == name && !object->IsDestroyed()) ++count;
    }
    return count;
}
