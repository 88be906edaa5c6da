#pragma once

#include "platform/object/Template.h"

class TemplateRegistry;

// The survival pickups and rest points of the strip, built from boxes like the character. Each
// origin is the centre of the tile's top face, so a copy placed at a tile's position stands on it.
class SurvivalTemplates {
public:
    static constexpr const char* kBerryBush = "BerryBush";
    static constexpr const char* kKetupat = "Ketupat";
    static constexpr const char* kCoinHolder = "CoinHolder";
    static constexpr const char* kRestPoint = "RestPoint";
    static constexpr const char* kPuff = "Puff";

    // Registers every template below under the names above.
    static void Register(TemplateRegistry& registry);

    // A round berry bush tagged "Bush": a solid collider that the player's strike meets, a trigger
    // of the same size, and a glowing berry above it that rises on each harvest. 9 food units,
    // 3 per strike.
    static Template BerryBush();
    // A woven rice parcel: a trigger only, so the player walks in and takes its food whole.
    static Template Ketupat();
    // A coin standing in a little stone holder; the coin carries the trigger and goes with its
    // holder when picked up.
    static Template CoinHolder();
    // A bedroll with a pillow and a lantern, healing once on touch.
    static Template RestPoint();
    // A soft cloud of leaves and dust that clears itself away.
    static Template Puff();

    static constexpr int kKetupatFood = 3;
};
