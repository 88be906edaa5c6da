#pragma once

#include <memory>

class CamFollow;
class FogWarning;
class Scene;
class SoundBank;
class Transform;

// The fog's warning on the HUD: a cold blue tint along the screen's edges, deepest at the bottom
// where the fog comes from, with pale puffs of mist rolling in over it, under a panel group
// "FogWarning" that starts clear; and the looping rumble beside it. Cold and misty, so it never
// reads as the warm throb of hunger. Drawn under the rest of the HUD, never in the way of a touch.
class FogWarningBuilder {
public:
    static FogWarning& Build(Scene& scene, Transform& hudCanvas, CamFollow& fog,
                             const std::shared_ptr<const SoundBank>& sounds);

    static constexpr const char* kName = "FogWarning";
};
