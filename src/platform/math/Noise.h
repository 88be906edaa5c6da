#pragma once

// Smooth, repeatable 2D noise for shaping the world.
class Noise {
public:
    // Perlin noise at (x, y), mapped to about [0, 1]; values can stray slightly past either end,
    // so callers clamp. It is 0.5 at every whole-number point and repeats every 256 units.
    static float Perlin(float x, float y);
};
