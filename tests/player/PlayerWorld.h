#pragma once

#include <functional>
#include <memory>

#include "core/Types.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/input/KeyCode.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/SoundBank.h"
#include "support/TestApp.h"

class CamFollow;
class Enemy;
class PlayerSquare;

// The game's own player rig (player, HUD, camera rig with the fog, audio, starting pad) on a
// hand-made strip: the starting pad covers x -2..2, z -1..4 at height 0 with the player at the
// origin, and plain ground continues up to z = 30. Tests add enemies, rocks and fire where they
// need them, and swipe or press keys as a player would. The scene is "Game" at build index 1,
// after a bare "MainMenu"; player and rig point into the scene last built.
class PlayerWorld {
public:
    using Extra = std::function<void(Scene&)>;
    // `first` builds before the player's rig, so its components wake and set up before the player's.
    explicit PlayerWorld(const Extra& extra = {}, const Extra& first = {});

    TestApp t;
    PlayerSquare* player = nullptr;
    CamFollow* rig = nullptr;

    // The sounds, synthesized once for the whole test run.
    static const std::shared_ptr<const SoundBank>& Sounds();

    static GameObject& Ground(Scene& scene, const Vec3& cell);
    // A solid obstacle that is neither ground nor an enemy.
    static GameObject& Rock(Scene& scene, const Vec3& cell);
    static Enemy& AddEnemy(Scene& scene, const Vec3& cell, int health = 20);
    static GameObject& Fire(Scene& scene, const Vec3& cell);

    // A press at `from` in one frame and a release at `to` in the next.
    void Swipe(const Vec2& from, const Vec2& to);
    void SwipeUp() { Swipe({270.0f, 300.0f}, {270.0f, 500.0f}); }
    void Press(const Vec2& at);
    void Release(const Vec2& at);
    void Key(KeyCode key);
    // Steps until the current action and the rest after it are over.
    void WaitUntilReady();
    // The rig stops creeping, for tests that take their time.
    void HoldTheFog();

    // Takes the ground out from under a cell, leaving a hole.
    void RemoveGround(const Vec3& cell);

    HeadlessAudioDevice& audio();
    // Footsteps played so far, of any variant.
    int Walks();
    // Any live object of that name, active or not.
    GameObject* FindAny(const char* name);
};
