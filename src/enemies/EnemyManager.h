#pragma once

#include <vector>

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "player/CellBookings.h"
#include "player/TrapReach.h"

class Enemy;
class PlayerSquare;

// The game scene's registry on the player's object: the live enemies, driven once per frame in
// the order they registered, the table of booked cells (hashPos, UpdateHash and IsPositionBooked,
// shared with the player as its CellBookings), and the way an enemy's strike reaches the player.
class EnemyManager : public Component, public CellBookings {
public:
    std::vector<Ref<Enemy>> enemies;
    Ref<PlayerSquare> player;
    // Enemies that died in this run, by any hand; those left behind do not count.
    int enemiesKilled = 0;

    void Start() override;
    // Drives every registered enemy once, by index with a fresh count: an enemy that leaves during
    // its turn shifts the later ones down, and the one moving into its place waits for the next frame.
    void Update() override;

    // How far ahead of the player's target cell enemies act, as of this frame: as far as the main
    // camera's picture reaches, and kWakeMargin rows more, so that no enemy in view stands frozen.
    // The whole strip is built at start, and enemies beyond would only spend the frame.
    float WakeReach() const { return wakeReach; }
    static constexpr float kWakeMargin = 2.0f;

    // Registers the enemy and books its cell (once, even if it was booked already).
    void AddEnemy(Enemy& p_enemy);
    // Frees the cell the enemy has booked and drops it from the list.
    void RemoveEnemy(Enemy& p_enemy);
    // An enemy's strike that found the player in place.
    void AttackPlayer(int p_damage);

private:
    float ViewReach() const;

    float wakeReach = TrapReach::kAhead + kWakeMargin;
};
