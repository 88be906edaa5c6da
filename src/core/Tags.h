#pragma once

// Object tags, compared by exact text.
namespace Tags {
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kBush = "Bush";
inline constexpr const char* kFire = "Fire";
// The camera the scene is seen through.
inline constexpr const char* kMainCamera = "MainCamera";
}  // namespace Tags
