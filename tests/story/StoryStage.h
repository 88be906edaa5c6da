#pragma once

#include <string>
#include <vector>

#include "platform/object/Scene.h"
#include "player/PlayerSquare.h"
#include "story/StoryEvent.h"
#include "story/StoryEventPooler.h"
#include "story/TileEventUIHandler.h"
#include "support/TestApp.h"

// The Lab with the game's own story panel and catalogue: a 3 by 5 patch of ground with the player
// at [1, 0], and optionally an event tile two cells ahead at [1, 2]. Presses go through the real
// pointer, at the centre of the named button.
class StoryStage {
public:
    explicit StoryStage(bool withEventTile = false, const std::string& catalogueFile = {});
    ~StoryStage();

    TestApp t;

    PlayerSquare& player();
    StoryEventPooler& pooler();
    TileEventUIHandler& presenter();
    float timeScale();
    const std::string& storyText();

    // A press and a release over the named button, one frame each.
    void Click(const std::string& button);
    void StepSeconds(double seconds) { t.StepSeconds(seconds); }
    // Steps until the presenter reaches the stage, for at most the given seconds; false if it did not.
    bool StepUntil(TileEventUIHandler::Stage stage, double seconds = 10.0);

    static ChoiceUnit Unit(const std::string& title, std::vector<StoryEffect> effects,
                           const std::string& outcome, const std::string& face = "coin");
    static StoryEffect Effect(StoryEffect::Operation operation, int argument = 0);
    static StoryEvent CardEvent(const std::string& narration, std::vector<ChoiceUnit> cards);
    static StoryEvent ChoiceEvent(const std::string& narration, std::vector<ChoiceUnit> choices);

private:
    std::string layoutFile_;
};
