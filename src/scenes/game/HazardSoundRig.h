#pragma once

#include <memory>

class Scene;
class SoundBank;

// The enemies' and traps' sounds on one scene object, where each enemy and trap finds them.
class HazardSoundRig {
public:
    static void Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds);
};
