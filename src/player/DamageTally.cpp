/*
 * Maps a damage source to a string literal, so the returned pointer stays valid for the whole run.
 */
#include "player/DamageTally.h"

const char* DamageTally::Name(Source source) {
    switch (source) {
        case Source::Enemy:
            return "enemy";
        case Source::Projectile:
            return "projectile";
        case Source::Spike:
            return "spike";
        case Source::Arrow:
            return "arrow";
        case Source::Fire:
            return "fire";
        case Source::Fog:
            return "fog";
        case Source::Hunger:
            return "hunger";
        case Source::Other:
            return "other";
    }
    // Reached only by a value that matches no enumerator.
    return "other";
}
