/*
 * Finds the scene's Hunger afresh at each call and passes the change on; the false returned
 * without one makes StoryEventPooler skip its phrase.
 */
#include "story/StoryHunger.h"

#include "platform/object/Scene.h"
#include "survival/Hunger.h"

bool StoryHunger::AddFood(Scene& scene, int p_food) {
    Hunger* hunger = scene.FindObjectOfType<Hunger>();
    if (!hunger) return false;
    hunger->AddFood(p_food, false);
    return true;
}

bool StoryHunger::FillToFull(Scene& scene) {
    Hunger* hunger = scene.FindObjectOfType<Hunger>();
    if (!hunger) return false;
    hunger->FillMeter();
    return true;
}
