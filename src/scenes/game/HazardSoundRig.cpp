/*
 * Puts the enemy and trap sound components on one object and fills their clips from the bank by
 * name.
 */
#include "scenes/game/HazardSoundRig.h"

#include "enemies/EnemySounds.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/SoundBank.h"
#include "traps/TrapSounds.h"

void HazardSoundRig::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds) {
    GameObject& holder = scene.CreateObject("HazardSounds");
    EnemySounds& enemies = holder.AddComponent<EnemySounds>();
    TrapSounds& traps = holder.AddComponent<TrapSounds>();
    // The components are added before this check, so they exist even without a bank, with their
    // clips left unset.
    if (!sounds) return;
    enemies.strike = sounds->Find("enemyStrike");
    enemies.shot = sounds->Find("enemyShot");
    enemies.death = sounds->Find("enemyDeath");
    traps.spike = sounds->Find("spike");
    traps.arrow = sounds->Find("arrow");
    traps.flame = sounds->Find("flame");
}
