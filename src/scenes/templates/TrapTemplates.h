#pragma once

#include "platform/object/Template.h"
#include "scenes/Tuning.h"

class GameObject;
class Scene;
class TemplateRegistry;

// The traps that stand on tiles, built from boxes. Each origin is the centre of the tile's top
// face. Traps are placed as they are, not pooled: each copy is made with its row and goes with it.
class TrapTemplates {
public:
    static constexpr const char* kSpikeTrap = "SpikeTrap";
    static constexpr const char* kArrowTower = "ArrowTower";
    static constexpr const char* kArrowPuff = "ArrowPuff";
    static constexpr const char* kFlameThrower = "FlameThrower";

    // The registered spikes and towers strike as hard, and the towers shoot as often, as the tuning
    // says; the functions below build their look and motion.
    static void Register(TemplateRegistry& registry, const Tuning::Traps& tuning);

    // A dark iron plate flush with the tile; its spikes hide under it and snap up through it. It
    // has no solid part, so the cell stays walkable.
    static GameObject& SpikeTrap(Scene& scene);
    // A squat stone tower that blocks its cell and shoots one arrow to each side along its axis.
    static GameObject& ArrowTower(Scene& scene);
    // A small grey puff where an arrow is loosed or stops.
    static GameObject& ArrowPuff(Scene& scene);
    // A brass brazier that blocks its cell; its nozzle turns and throws a flame over the cell beside
    // it, carrying the "Fire" trigger.
    static GameObject& FlameThrower(Scene& scene);
};
