/*
 * Builds a small Lab scene in a temporary folder and drives it for the story tests. The
 * constructor writes a layout, reads it back, registers the scenes with a catalogue and loads the
 * Lab; the accessors then look up live objects in that scene. Click and StepUntil advance the same
 * clock that the tests measure, and the static builders make events to put in the pool.
 */
#include "story/StoryStage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/UiLocator.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "scenes/TuningReader.h"
#include "scenes/game/StoryRig.h"
#include "scenes/lab/LabScene.h"

namespace {

// Five rows of three cells, with a fog that does not chase. The tile is the only optional object.
std::string Layout(bool withEventTile) {
    const std::string objects = withEventTile ? R"([{"template": "EventTile", "cell": [1, 2]}])" : "[]";
    return R"({"grid": ["###", "###", "###", "###", "###"], "start": [1, 0], "fog": {"chases": false}, "objects": )" +
           objects + "}";
}

}  // namespace

StoryStage::StoryStage(bool withEventTile, const std::string& catalogueFile) {
    layoutFile_ = (TestApp::MakeTempDirectory("fogstep-story") / "stage.json").string();
    std::ofstream(layoutFile_) << Layout(withEventTile);
    const LabLayoutReader::Result read = LabScene::ReadLayout(layoutFile_, TuningReader::Shipped());
    // EXPECT is used because a GoogleTest ASSERT returns from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(read.ok()) << read.error;
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds(), read.layout, StoryRig::Read(catalogueFile));
    EXPECT_TRUE(t.app().LoadScene(LabScene::kName));
    // The first frame lets the scene's objects set themselves up; an event tile is dealt its event
    // in it.
    t.Step();
}

StoryStage::~StoryStage() {
    std::filesystem::remove_all(std::filesystem::path(layoutFile_).parent_path());
}

// Looked up on every call and dereferenced unchecked, so the scene must hold a player.
PlayerSquare& StoryStage::player() {
    return *t.scene().FindObjectOfType<PlayerSquare>();
}

StoryEventPooler& StoryStage::pooler() {
    return *t.scene().FindObjectOfType<StoryEventPooler>();
}

TileEventUIHandler& StoryStage::presenter() {
    return *t.scene().FindObjectOfType<TileEventUIHandler>();
}

float StoryStage::timeScale() {
    return t.app().time().TimeScale();
}

// A reference to the text box's own string, not a copy: it shows later changes too.
const std::string& StoryStage::storyText() {
    return presenter().uTextBox->text;
}

void StoryStage::Click(const std::string& button) {
    // A control fading in takes presses once it is half shown; a player taps what they can see.
    const GameObject* control = t.scene().Find(button);
    const Selectable* selectable = control ? control->GetComponent<Selectable>() : nullptr;
    // Waits at most 60 frames, about one second. These frames are game time as well, so a timed
    // test has to allow for them.
    for (int frame = 0; selectable && selectable->ShownAlpha() < Selectable::kShownAlpha && frame < 60;
         ++frame)
        t.Step();
    const std::optional<Vec2> at = UiLocator::CentreOf(t.app(), button);
    // A failed ASSERT leaves only this helper; the calling test carries on after the recorded
    // failure.
    ASSERT_TRUE(at) << button << " is not on screen";
    t.app().input().SetPointerPosition(*at);
    t.app().input().PressMouseButton(0);
    t.Step();
    t.app().input().ReleaseMouseButton(0);
    t.Step();
}

bool StoryStage::StepUntil(TileEventUIHandler::Stage stage, double seconds) {
    // The stage is checked before each step, so a stage already reached costs no frame. The check
    // after the loop covers the last step.
    for (double waited = 0.0; waited < seconds; waited += 1.0 / 60.0) {
        if (presenter().stage() == stage) return true;
        t.Step();
    }
    return presenter().stage() == stage;
}

// The fields are filled as title, face, effects, outcome, which differs from the order of the
// parameters.
ChoiceUnit StoryStage::Unit(const std::string& title, std::vector<StoryEffect> effects,
                            const std::string& outcome, const std::string& face) {
    return ChoiceUnit{title, face, std::move(effects), outcome};
}

StoryEffect StoryStage::Effect(StoryEffect::Operation operation, int argument) {
    StoryEffect effect;
    effect.operation = operation;
    effect.integerArgument = argument;
    return effect;
}

// The second field is the card flag: true here, false in ChoiceEvent.
StoryEvent StoryStage::CardEvent(const std::string& narration, std::vector<ChoiceUnit> cards) {
    return StoryEvent{"cards", true, {narration}, std::move(cards)};
}

StoryEvent StoryStage::ChoiceEvent(const std::string& narration, std::vector<ChoiceUnit> choices) {
    return StoryEvent{"choices", false, {narration}, std::move(choices)};
}
