#pragma once

#include "platform/object/Template.h"
#include "scenes/Tuning.h"

class GameObject;
class Scene;
class TemplateRegistry;

// The enemy kinds and what they leave behind, built from boxes. Each enemy's origin is the point
// between its feet, so one placed at a tile's position stands on the tile; its model faces +z.
// Every enemy has a solid "Enemy" box on a kinematic body, so the player's probe finds it and fire
// and arrows reach it, a tell before its strike (EnemyWindUp) and a row of health pips over its
// head ("HealthPips").
class EnemyTemplates {
public:
    static constexpr const char* kBeetle = "Beetle";
    static constexpr const char* kSpitter = "Spitter";
    static constexpr const char* kBrute = "Brute";
    static constexpr const char* kSpit = "Spit";
    static constexpr const char* kSpitSplash = "SpitSplash";
    static constexpr const char* kDeathPuff = "EnemyPuff";

    // The registered copies carry the kinds' numbers from the tuning: strength, pace, reach and
    // experience. The functions below build the look and the way each kind moves.
    static void Register(TemplateRegistry& registry, const Tuning::Enemies& tuning);

    // The early melee kind: a low, wide beetle with a dark shell, mandibles and six legs.
    static GameObject& Beetle(Scene& scene);
    // The ranged kind: a tall, thin plant-like spitter with a snout; it shoots from further than it
    // chases, so a careful player sees the shot coming.
    static GameObject& Spitter(Scene& scene);
    // The tough kind that turns up later: a broad stone brute with horns and heavy fists.
    static GameObject& Brute(Scene& scene);
    // The spitter's glowing green glob, flying straight to the aimed cell.
    static GameObject& Spit(Scene& scene);
    // A green splash where a glob ends.
    static GameObject& SpitSplash(Scene& scene);
    // A burst of smoke and sparks where an enemy dies.
    static GameObject& DeathPuff(Scene& scene);
};
