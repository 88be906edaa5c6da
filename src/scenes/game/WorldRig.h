#pragma once

class Scene;
class TemplateRegistry;
class TilesGenerator;

// The strip of the game scene: its object pool and its generator with the default settings and
// the strip's own templates from the registry, its widths, holes, pickups and rest points as the
// registry's tuning sets them. Further feature, enemy and event kinds are added to the returned
// generator while the scene is being built; it builds the strip when the build ends.
class WorldRig {
public:
    static TilesGenerator& Build(Scene& scene, const TemplateRegistry& templates);
};
