#pragma once

// What a player can ask of the game by key or pad while playing; each has one key of its own,
// which the player may rebind.
enum class InputAction { HopUp, HopDown, HopLeft, HopRight, Eat, Pause, Count };
