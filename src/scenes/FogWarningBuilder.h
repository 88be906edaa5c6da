#pragma once

#include <memory>

class CamFollow;
class FogWarning;
class Scene;
class SoundBank;
class Transform;

// The fog's warning on the HUD: a cold grey-blue tint that darkens the screen's edges, in soft
// bands fading towards the middle, under a panel group "FogWarning" that starts clear; and the
// looping rumble beside it. Drawn under the rest of the HUD, and never in the way of a touch.
class FogWarningBuilder {
public:
    static FogWarning& Build(Scene& scene, Transform& hudCanvas, CamFollow& fog,
                             const std::shared_ptr<const SoundBank>& sounds);

    static constexpr const char* kName = "FogWarning";
};
