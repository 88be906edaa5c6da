#pragma once

class Scene;

// The story effects that reach the player's hunger meter, in one place. Each returns whether the
// scene has a meter to change; without one the effect does nothing and adds no phrase.
class StoryHunger {
public:
    // Carried food, up or down, as a meal found on the way (not a ketupat).
    static bool AddFood(Scene& scene, int p_food);
    // Fills the meter of the mode in use.
    static bool FillToFull(Scene& scene);
};
