#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "story/ChoiceUnit.h"
#include "story/StoryEffect.h"
#include "story/StoryEvent.h"

class TileEvent;
class TileEventUIHandler;

// The keeper of the story catalogue: deals catalogue indices to event tiles so that no event
// comes again before every event has been dealt once, and offers the effects that cards and
// choices are bound to. Each effect changes the run and adds its phrase to the summary of the
// running event. It also keeps the list of the event tiles switched on in its scene, so nobody
// searches the scene's objects for them.
class StoryEventPooler : public Component {
public:
    using StoryEvent = ::StoryEvent;
    using ChoiceUnit = ::ChoiceUnit;

    std::vector<StoryEvent> eventPool;
    Ref<TileEventUIHandler> myTileEventUIHandler;
    // The effect summary of the running event: every phrase carries its own trailing comma.
    std::string choiceTechnicalMessage;
    // The catalogue indices not yet dealt in this cycle.
    std::vector<int32_t> storyEventIndexQueue;

    void Awake() override;
    void Start() override;

    void RefillQueue();
    // One index of the current cycle, at random; -1 from an empty catalogue, which has nothing
    // to deal.
    int32_t GetStoryIndex();
    // The event at a catalogue index, or null for an index outside the catalogue.
    const StoryEvent* EventAt(int32_t index) const;

    // The switched-on event tiles, in the order they were switched on.
    const std::vector<TileEvent*>& Tiles() const { return tiles_; }
    void AddTile(TileEvent& tile) { tiles_.push_back(&tile); }
    void RemoveTile(TileEvent& tile) { std::erase(tiles_, &tile); }

    // Runs one bound effect of a picked card or choice.
    void RunEffect(const StoryEffect& effect);

    void ADD_GOLD(int addGoldAmount);
    void ADD_FOOD(int addFoodAmount);
    void ADD_HEALTH_BYPERCENTAGE(float addHealthPercentage);
    void ADD_HEALTH_TO_FULL();
    void ADD_HEALTH(int addHealthAmount);
    void DAMAGE_HEALTH(int damage);
    void ADD_HUNGER_TO_FULL();
    void START_HP_DEBUFF(int debuffTIme);
    void ChoiceTest(const std::string& debugEffect);

    // Takes 2 health at once and after each further second of real time, debuffTIme times.
    Coroutine HP_DEBUFF(int debuffTIme);

    static constexpr int kDrainPerTick = 2;
    static constexpr float kDrainTickSeconds = 1.0f;

private:
    // Adds a phrase and writes the whole summary to the log.
    void Append(const std::string& phrase);
    static std::string Signed(int amount);

    std::vector<TileEvent*> tiles_;
};
