/*
 * Deals event indices at random without repeats inside a cycle, and carries out the effects of
 * picked cards and choices. RunEffect sends an effect to the method of its operation. The gold,
 * food, health and hunger methods look up their target in the scene at each call, change it and
 * add a phrase to choiceTechnicalMessage, or do neither when the target is absent. The health
 * drain runs on as a coroutine after its call has returned.
 */
#include "story/StoryEventPooler.h"

#include <cmath>

#include "core/Random.h"
#include "core/Saturating.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/DebugLog.h"
#include "platform/ui/TextFormat.h"
#include "player/PlayerSquare.h"
#include "story/StoryHunger.h"
#include "story/TileEventUIHandler.h"

void StoryEventPooler::Awake() {
    myTileEventUIHandler = scene().FindObjectOfType<TileEventUIHandler>();
}

void StoryEventPooler::Start() {
    RefillQueue();
}

void StoryEventPooler::RefillQueue() {
    storyEventIndexQueue.clear();
    for (size_t i = 0; i < eventPool.size(); ++i) storyEventIndexQueue.push_back(static_cast<int32_t>(i));
}

int32_t StoryEventPooler::GetStoryIndex() {
    // Begins the next cycle once the last index is dealt, and also serves a call made before
    // Start. The last event of one cycle may thus come again as the first of the next.
    if (storyEventIndexQueue.empty()) RefillQueue();
    // Still empty after a refill means that the catalogue has no events, so there is no range to
    // draw from.
    if (storyEventIndexQueue.empty()) return -1;
    const int k = Random::Range(0, static_cast<int>(storyEventIndexQueue.size()));
    const int32_t index = storyEventIndexQueue[static_cast<size_t>(k)];
    // k is a position in the queue, not a catalogue index: with 0, 2, 5 left, k = 1 deals 2 and
    // leaves 0, 5.
    storyEventIndexQueue.erase(storyEventIndexQueue.begin() + k);
    return index;
}

const StoryEvent* StoryEventPooler::EventAt(int32_t index) const {
    // The -1 that GetStoryIndex gives for an empty catalogue ends as null here. The pointer
    // returned otherwise leads into eventPool and holds only until that vector changes.
    if (index < 0 || static_cast<size_t>(index) >= eventPool.size()) return nullptr;
    return &eventPool[static_cast<size_t>(index)];
}

void StoryEventPooler::RunEffect(const StoryEffect& effect) {
    using Operation = StoryEffect::Operation;
    switch (effect.operation) {
        case Operation::ADD_GOLD:
            return ADD_GOLD(effect.integerArgument);
        case Operation::ADD_FOOD:
            return ADD_FOOD(effect.integerArgument);
        case Operation::ADD_HEALTH_BYPERCENTAGE:
            return ADD_HEALTH_BYPERCENTAGE(effect.fractionArgument);
        case Operation::ADD_HEALTH_TO_FULL:
            return ADD_HEALTH_TO_FULL();
        case Operation::ADD_HEALTH:
            return ADD_HEALTH(effect.integerArgument);
        case Operation::DAMAGE_HEALTH:
            return DAMAGE_HEALTH(effect.integerArgument);
        case Operation::ADD_HUNGER_TO_FULL:
            return ADD_HUNGER_TO_FULL();
        case Operation::START_HP_DEBUFF:
            return START_HP_DEBUFF(effect.integerArgument);
        case Operation::ChoiceTest:
            return ChoiceTest(effect.textArgument);
    }
}

void StoryEventPooler::ADD_GOLD(int addGoldAmount) {
    PlayerSquare* player = scene().FindObjectOfType<PlayerSquare>();
    if (!player) return;
    player->AddGold(addGoldAmount);
    Append(Signed(addGoldAmount) + " Gold,");
}

void StoryEventPooler::ADD_FOOD(int addFoodAmount) {
    if (!StoryHunger::AddFood(scene(), addFoodAmount)) return;
    Append(Signed(addFoodAmount) + " Food,");
}

// At 40 health a share of 0.25 asks for 10 more.
void StoryEventPooler::ADD_HEALTH_BYPERCENTAGE(float addHealthPercentage) {
    PlayerSquare* player = scene().FindObjectOfType<PlayerSquare>();
    if (!player) return;
    // A share of the present health, not of the maximum.
    player->IncreaseHealth(SaturateTruncated(static_cast<double>(player->health) * addHealthPercentage));
    Append("Healed to " + TextFormat::FormatFloat(addHealthPercentage * 100.0f) + "%,");
}

void StoryEventPooler::ADD_HEALTH_TO_FULL() {
    PlayerSquare* player = scene().FindObjectOfType<PlayerSquare>();
    if (!player) return;
    // Asks for exactly the gap: at 70 of 100 health it heals 30.
    player->Heal(player->GetMaxHealth() - player->health);
    Append("Fully Healed,");
}

void StoryEventPooler::ADD_HEALTH(int addHealthAmount) {
    PlayerSquare* player = scene().FindObjectOfType<PlayerSquare>();
    if (!player) return;
    player->IncreaseHealth(addHealthAmount);
    Append("+" + TextFormat::FormatInt(addHealthAmount) + " HP,");
}

void StoryEventPooler::DAMAGE_HEALTH(int damage) {
    PlayerSquare* player = scene().FindObjectOfType<PlayerSquare>();
    if (!player) return;
    player->TakeDamage(damage);
    Append("-" + TextFormat::FormatInt(damage) + " HP,");
}

void StoryEventPooler::ADD_HUNGER_TO_FULL() {
    if (!StoryHunger::FillToFull(scene())) return;
    Append("Full Hunger,");
}

// The phrase is added at once, and not through Append, so nothing is logged; the damage follows
// from the coroutine. Each call starts a drain of its own, so two that overlap add up.
void StoryEventPooler::START_HP_DEBUFF(int debuffTIme) {
    StartCoroutine(HP_DEBUFF(debuffTIme));
    choiceTechnicalMessage += "-2HP/s for " + TextFormat::FormatInt(debuffTIme) + " seconds,";
}

// The text goes in as it stands, so it has to bring its own trailing comma to stand apart from the
// next phrase.
void StoryEventPooler::ChoiceTest(const std::string& debugEffect) {
    choiceTechnicalMessage += debugEffect;
    log().Log(debugEffect);
}

Coroutine StoryEventPooler::HP_DEBUFF(int debuffTIme) {
    Ref<PlayerSquare> player = scene().FindObjectOfType<PlayerSquare>();
    for (int tick = 0; tick < debuffTIme; ++tick) {
        // Tested again before each tick, because the player may die or go away during the wait.
        if (!player || PlayerSquare::isDead) co_return;
        // Damage comes before the wait: a debuffTIme of 3 takes 2 health at 0, 1 and 2 seconds, 6
        // in all. Zero or less takes nothing.
        player->TakeDamage(kDrainPerTick);
        co_await WaitForSecondsRealtime{kDrainTickSeconds};
    }
}

void StoryEventPooler::Append(const std::string& phrase) {
    choiceTechnicalMessage += phrase;
    log().Log(choiceTechnicalMessage);
}

std::string StoryEventPooler::Signed(int amount) {
    // Zero counts as a gain and reads "+0".
    return (amount >= 0 ? "+" : "") + TextFormat::FormatInt(amount);
}
