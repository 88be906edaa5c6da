#pragma once

class Scene;
class TemplateRegistry;
class TilesGenerator;

// The strip of the game scene: its object pool and its generator with the default settings and
// the strip's own templates from the registry. Further feature, enemy and event kinds are added to the
// returned generator while the scene is being built; it builds the strip when the build ends.
class WorldRig {
public:
    static TilesGenerator& Build(Scene& scene, const TemplateRegistry& templates);

    // Rows of 6 to 10 tiles: a row carries features only where it has tiles to spare.
    static constexpr int kMinWidth = 6;
    static constexpr int kMaxWidth = 10;
    // Two tufts of grass a row, and the pickups' chances at their full value.
    static constexpr float kObjectsIntensity = 1.0f;
    // Chances per row once past each kind's first rows.
    static constexpr float kBushChance = 0.06f;
    static constexpr float kKetupatChance = 0.03f;
    static constexpr float kCoinChance = 0.12f;
    static constexpr int kRestInterval = 45;
};
