/*
 * Samples stb's 3D Perlin noise on the plane z = 0 and rescales it from about [-1, 1].
 */
#include "platform/math/Noise.h"

#include <stb_perlin.h>

float Noise::Perlin(float x, float y) {
    return (stb_perlin_noise3(x, y, 0.0f, 0, 0, 0) + 1.0f) / 2.0f;
}
