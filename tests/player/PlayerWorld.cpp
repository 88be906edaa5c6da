/*
 * Builds the scene that the player tests run in and feeds it input frame by frame. The constructor
 * loads a scene whose builder lays the ground, adds the game's own cast and start area, runs the
 * test's additions and stores the player and rig pointers. The static helpers need only a Scene,
 * so tests can call them from within a builder. The input helpers set the state of the app's input
 * and then step, since the game reads it during a frame.
 */
#include "player/PlayerWorld.h"

#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "player/CamFollow.h"
#include "player/PlayerSquare.h"
#include "scenes/GameScene.h"
#include "scenes/TuningReader.h"
#include "scenes/game/StartAreaRig.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/WorldTemplates.h"

PlayerWorld::PlayerWorld(const Extra& extra, const Extra& first) {
    t.app().RegisterScene(0, "MainMenu", [](Scene& scene) { scene.CreateObject("Menu"); });
    // The builder keeps its own copies of extra and first, so it does not depend on the
    // constructor's arguments if the scene is built again. It also captures this, to store the new
    // player and rig.
    t.Load(
        [this, extra, first](Scene& scene) {
            // Calling an empty std::function throws, hence the check here and the one for extra
            // below.
            if (first) first(scene);
            // The starting pad ends at row 4, so the plain tiles take over at row 5: 26 rows of 5
            // tiles.
            for (int z = 5; z <= 30; ++z) {
                for (int x = -2; x <= 2; ++x)
                    Ground(scene, {static_cast<float>(x), 0.0f, static_cast<float>(z)});
            }
            const GameScene::Cast cast =
                GameScene::BuildCast(scene, Sounds(), TemplateRegistry::Game(TuningReader::Shipped()));
            StartAreaRig::Build(scene, cast.player, cast.cameraRig);
            player = &cast.player;
            if (extra) extra(scene);
            rig = scene.FindObjectOfType<CamFollow>();
        },
        "Game");
}

const std::shared_ptr<const SoundBank>& PlayerWorld::Sounds() {
    static const std::shared_ptr<const SoundBank> sounds = SoundBank::Build();
    return sounds;
}

GameObject& PlayerWorld::Ground(Scene& scene, const Vec3& cell) {
    return scene.Instantiate(WorldTemplates::GroundTile(), cell);
}

GameObject& PlayerWorld::Rock(Scene& scene, const Vec3& cell) {
    GameObject& rock = scene.CreateObject("Rock");
    rock.transform().SetPosition(cell);
    BoxCollider& box = rock.AddComponent<BoxCollider>();
    // The centre lies at half the height, so the box stands on the cell's floor and reaches from 0
    // to 0.8.
    box.center = {0.0f, 0.4f, 0.0f};
    box.size = {0.8f, 0.8f, 0.8f};
    return rock;
}

Enemy& PlayerWorld::AddEnemy(Scene& scene, const Vec3& cell, int health) {
    GameObject& enemy = scene.CreateObject("Enemy");
    enemy.tag = Tags::kEnemy;
    enemy.transform().SetPosition(cell);
    BoxCollider& box = enemy.AddComponent<BoxCollider>();
    // The box reaches from 0 to 1. Lowering that top by 0.5 gives the height of 0.5 at which a
    // strike aims.
    box.center = {0.0f, 0.5f, 0.0f};
    box.size = {0.7f, 1.0f, 0.7f};
    Enemy& component = enemy.AddComponent<Enemy>();
    component.health = health;
    return component;
}

GameObject& PlayerWorld::Fire(Scene& scene, const Vec3& cell) {
    GameObject& fire = scene.CreateObject("Flame");
    fire.tag = Tags::kFire;
    fire.transform().SetPosition(cell);
    BoxCollider& box = fire.AddComponent<BoxCollider>();
    // A trigger reports contact without blocking, so the player can hop into the flames.
    box.isTrigger = true;
    box.center = {0.0f, 0.5f, 0.0f};
    box.size = {0.9f, 1.0f, 0.9f};
    return fire;
}

void PlayerWorld::Press(const Vec2& at) {
    // The position is set before the button changes, so the frame that sees the press also sees
    // where it happened.
    t.app().input().SetPointerPosition(at);
    t.app().input().PressMouseButton(0);
    t.Step();
}

void PlayerWorld::Release(const Vec2& at) {
    t.app().input().SetPointerPosition(at);
    t.app().input().ReleaseMouseButton(0);
    t.Step();
}

void PlayerWorld::Swipe(const Vec2& from, const Vec2& to) {
    Press(from);
    Release(to);
}

void PlayerWorld::Key(KeyCode key) {
    t.app().input().PressKey(key);
    t.Step();
    // No step follows, so the release reaches the game only in the next frame that the caller
    // runs.
    t.app().input().ReleaseKey(key);
}

void PlayerWorld::WaitUntilReady() {
    // The limit of 600 frames keeps a player that never comes to rest from hanging the test.
    // Reaching it is not reported here, so it shows only in the caller's own checks.
    for (int frame = 0; frame < 600 && (player->IsMoving() || player->WaitTime() > 0.0f); ++frame) t.Step();
}

void PlayerWorld::HoldTheFog() {
    if (rig) rig->SetEnabled(false);
}

void PlayerWorld::RemoveGround(const Vec3& cell) {
    for (const auto& object : t.scene().Objects()) {
        // Only x and z are compared, and exactly: the cell must be given by the tile's centre,
        // while its height does not matter.
        const Vec3 at = object->transform().Position();
        if (object->CompareTag(Tags::kGround) && at.x == cell.x && at.z == cell.z) t.scene().Destroy(*object);
    }
}

int PlayerWorld::Walks() {
    return audio().CountOf("walk1") + audio().CountOf("walk2") + audio().CountOf("walk3");
}

HeadlessAudioDevice& PlayerWorld::audio() {
    // The cast to a reference throws std::bad_cast if the app runs with any other audio device.
    return dynamic_cast<HeadlessAudioDevice&>(t.app().audio());
}

GameObject* PlayerWorld::FindAny(const char* name) {
    for (const auto& object : t.scene().Objects()) {
        // A destroyed object can still be in the list, so it has to be passed over by its flag.
        if (object->name == name && !object->IsDestroyed()) return object.get();
    }
    return nullptr;
}
