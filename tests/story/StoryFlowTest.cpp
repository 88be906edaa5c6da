/*
 * Plays story events from their opening text to the return of normal play, through StoryStage,
 * which wraps the Lab scene with an input pointer and a clock. Tests that need a known event
 * overwrite the pooler's eventPool and start index 0 by hand; the others use the loaded catalogue,
 * an event tile or the launcher. A card event goes from narration to a tap, a shuffle and a pick,
 * while a choice event goes from narration straight to the pick. Timing checks step to just before
 * and just after a moment, so the order and length of the steps matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/GameLauncher.h"
#include "core/Random.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/system/DebugLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Text.h"
#include "player/PlayerWorld.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/game/StoryRig.h"
#include "scenes/ui/StoryPanelBuilder.h"
#include "story/CardAnimationUI.h"
#include "story/StoryStage.h"
#include "story/TileEvent.h"

namespace {

using Operation = StoryEffect::Operation;
using Stage = TileEventUIHandler::Stage;

StoryEvent FourCards() {
    std::vector<ChoiceUnit> cards;
    for (int i = 0; i < 4; ++i) {
        // Card i pays 10 * (i + 1), so the gold total names the card that was picked: 30 can only
        // come from Card 2.
        cards.push_back(StoryStage::Unit("", {StoryStage::Effect(Operation::ADD_GOLD, 10 * (i + 1))},
                                         "Card " + std::to_string(i) + " held gold. ", "coin"));
    }
    return StoryStage::CardEvent("Four cards lie face down.", cards);
}

// Left costs 5 health and Right has no effects, which gives one pick with a change to report and
// one without.
StoryEvent TwoChoices() {
    return StoryStage::ChoiceEvent(
        "A fork in the path.",
        {StoryStage::Unit("Left", {StoryStage::Effect(Operation::DAMAGE_HEALTH, 5)}, "Thorns. "),
         StoryStage::Unit("Right", {}, "Nothing happens.")});
}

TEST(StoryFlow, ACardEventFreezesShufflesTakesOnePickAndResumesFiveAndAHalfSecondsAfterIt) {
    StoryStage stage;
    stage.pooler().eventPool = {FourCards()};
    stage.presenter().StartEventUI(0);
    EXPECT_EQ(stage.storyText(), "Four cards lie face down.");
    // 0.25 s lies before the freeze at 0.3 s and the next 0.1 s carries the clock to 0.35 s, so
    // the two checks bracket it.
    stage.StepSeconds(0.25);
    EXPECT_EQ(stage.timeScale(), 1.0f) << "the freeze waits 0.3 s";
    stage.StepSeconds(0.1);
    EXPECT_EQ(stage.timeScale(), 0.0f);
    // This brings the total to 2.25 s, just short of the tap at 2.3 s; the 0.1 s after it goes
    // past.
    stage.StepSeconds(1.9);
    EXPECT_EQ(stage.presenter().stage(), Stage::Narration);
    stage.StepSeconds(0.1);
    EXPECT_EQ(stage.presenter().stage(), Stage::WaitingForTap) << "the tap opens at 2.3 s";

    stage.Click("ButtonTapToContinue");
    EXPECT_EQ(stage.presenter().stage(), Stage::Shuffling);
    EXPECT_TRUE(stage.t.app().log().Contains("Starting Card Shuffle Animation..."));
    // The press lands while the cards are still moving and must be ignored. Were it taken, Card 0
    // would pay 10 gold.
    stage.Click("Card0");
    EXPECT_EQ(stage.player().gold, 0) << "no pick during the shuffle";
    EXPECT_TRUE(stage.StepUntil(Stage::WaitingForPick, 3.5));
    int moves = 0;
    // The log is the evidence for the deal: one "Moving Card" line for each of the four cards.
    for (const std::string& line : stage.t.app().log().Lines())
        moves += line.starts_with("Moving Card") ? 1 : 0;
    EXPECT_EQ(moves, 4) << "each card is dealt to one slot";

    stage.Click("Card2");
    // Unscaled time is read because the time scale is 0 here, so scaled time stands still. Click
    // has already stepped past the press by now, so this mark lies slightly after the pick itself.
    const double pickedAt = stage.t.app().time().UnscaledSinceStart();
    EXPECT_EQ(stage.player().gold, 30);
    EXPECT_EQ(stage.storyText(), "Card 2 held gold. ");
    // A second card is pressed after the pick. Gold must stay at 30 instead of rising by Card 1's
    // 20.
    stage.Click("Card1");
    EXPECT_EQ(stage.player().gold, 30) << "one pick per event";
    // The press on Card 1 used up frames of its own. Subtracting the time since pickedAt makes
    // this step end 5.45 s after the mark, however long that press took.
    stage.StepSeconds(5.45 - (stage.t.app().time().UnscaledSinceStart() - pickedAt));
    EXPECT_EQ(stage.timeScale(), 0.0f);
    // The effect summary is added to the text later than the narration: right after the pick the
    // box held only the card's own words.
    EXPECT_EQ(stage.storyText(), "Card 2 held gold. (+30 Gold)");
    stage.StepSeconds(0.2);
    EXPECT_EQ(stage.timeScale(), 1.0f) << "the game runs again 5.6 s after the pick";
    // The game already runs at this point, but the text box stays a little longer, so its closing
    // is checked separately from the time scale.
    stage.StepSeconds(1.1);
    EXPECT_FALSE(stage.presenter().universalTextBox->gameObject().activeSelf());
    EXPECT_EQ(stage.presenter().stage(), Stage::Idle);
    EXPECT_EQ(stage.presenter().lastOutcome(), "Card 2 held gold. (+30 Gold)");
    // One flip is logged per card, so the three cards that were not picked are turned over too.
    EXPECT_EQ(stage.t.app().log().Count("Flipping card"), 4);
}

TEST(StoryFlow, TheShuffleEndsAt292SecondsWithEveryCardOnItsOwnSlot) {
    StoryStage stage;
    stage.pooler().eventPool = {FourCards()};
    stage.presenter().StartEventUI(0);
    ASSERT_TRUE(stage.StepUntil(Stage::WaitingForTap));
    stage.Click("ButtonTapToContinue");
    const CardAnimationUI& cards = *stage.presenter().gameObject().GetComponent<CardAnimationUI>();
    // The shuffle must still run after 2.85 s and be over 0.12 s later, at 2.97 s, which brackets
    // its end.
    stage.StepSeconds(2.85);
    EXPECT_TRUE(cards.IsShuffling());
    stage.StepSeconds(0.12);
    EXPECT_FALSE(cards.IsShuffling());
    // Positions are cut to whole numbers and kept in a set, so cards stacked on one spot would
    // share an entry and leave fewer than four.
    std::set<std::pair<int, int>> places;
    for (size_t i = 0; i < stage.presenter().cardsButton.size(); ++i) {
        const Vec3 card = stage.presenter().cardsButton[i]->transform().Position();
        const Vec3 slot = stage.presenter().cardPos[i]->transform().Position();
        EXPECT_NEAR(card.x, slot.x, 0.5f) << "card " << i << " rests on its slot";
        places.insert({static_cast<int>(card.x), static_cast<int>(card.y)});
        EXPECT_TRUE(CardAnimationUI::CoverOf(*stage.presenter().cardsButton[i])->activeSelf())
            << "face down until picked";
    }
    EXPECT_EQ(places.size(), 4u) << "four distinct places";
}

// One draw per slot, in slot order, each moving that slot to the drawn place among its siblings;
// the next draw of the shared generator is the one after them.
TEST(StoryFlow, TheShuffleDrawsOncePerSlotAndMovesEachSlotToItsDraw) {
    StoryStage stage;
    stage.pooler().eventPool = {FourCards()};
    stage.presenter().StartEventUI(0);
    ASSERT_TRUE(stage.StepUntil(Stage::WaitingForTap));
    CardAnimationUI& cards = *stage.presenter().gameObject().GetComponent<CardAnimationUI>();
    const std::vector<Ref<GameObject>>& slots = stage.presenter().cardPos;
    const Transform& container = *slots.front()->transform().Parent();
    const int n = static_cast<int>(slots.size());
    for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // The expected order starts from the container's present order, which the previous seed
        // left shuffled, so each seed builds on the last one's result.
        std::vector<const Transform*> expected(container.Children().begin(), container.Children().end());
        Random::Seed(seed);
        for (const Ref<GameObject>& slot : slots) {
            // Taking the slot out before inserting it again imitates a move among siblings. With A
            // B C D and a draw of 2 for A, the list goes to B C D and then B C A D.
            std::erase(expected, &slot->transform());
            expected.insert(expected.begin() + Random::Range(0, n), &slot->transform());
        }
        // This extra draw marks where the generator stands after one draw per slot. If
        // ShuffleCardPos drew more or fewer numbers, the same draw after it would come from
        // another place in the sequence.
        const int following = Random::Range(0, 1000);

        // Seeding again replays the sequence that the expected order was built from.
        Random::Seed(seed);
        cards.ShuffleCardPos();
        EXPECT_EQ(Random::Range(0, 1000), following) << "as many draws as slots";
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), container.Children().begin(),
                               container.Children().end()));
    }
    // The generator is shared, so the fixed seed is not left in place for later tests. The loop
    // uses only EXPECT checks, which do not return, so a mismatch still reaches this line.
    Random::Reseed();
}

TEST(StoryFlow, AChoiceEventResumesInTheFrameOfThePick) {
    StoryStage stage;
    stage.pooler().eventPool = {TwoChoices()};
    stage.presenter().StartEventUI(0);
    // No tap is needed here: a choice event opens its buttons by itself within 2.4 s.
    ASSERT_TRUE(stage.StepUntil(Stage::WaitingForPick, 2.4));
    EXPECT_EQ(stage.presenter().choicesText[0]->text, "Left");
    EXPECT_EQ(stage.presenter().choicesText[1]->text, "Right");
    stage.Click("ButtonChoice0");
    // Click steps only a few frames, so the time scale is back at 1 without the long wait that
    // follows a card pick.
    EXPECT_EQ(stage.timeScale(), 1.0f);
    EXPECT_EQ(stage.player().health, 95);
    EXPECT_EQ(stage.storyText(), "Thorns. (-5 HP)");
    stage.StepSeconds(3.1);
    EXPECT_FALSE(stage.presenter().universalTextBox->gameObject().activeSelf());
}

TEST(StoryFlow, APickThatChangesNothingShowsItsNarrationAlone) {
    StoryStage stage;
    stage.pooler().eventPool = {TwoChoices()};
    stage.presenter().StartEventUI(0);
    ASSERT_TRUE(stage.StepUntil(Stage::WaitingForPick, 2.4));
    stage.Click("ButtonChoice1");
    // With no effects there is no summary in brackets, not even an empty one.
    EXPECT_EQ(stage.storyText(), "Nothing happens.");
}

TEST(StoryFlow, AnEventTileStartsItsEventOnceWhenThePlayerHopsIntoItsBox) {
    StoryStage stage(true);
    TileEvent& tile = *stage.t.scene().FindObjectOfType<TileEvent>();
    EXPECT_TRUE(tile.isReady) << "dealt in its first frame";
    EXPECT_TRUE(stage.pooler().EventAt(tile.storyEventIndex));
    // The index is noted before the hop, to compare with the event that the presenter reports as
    // started.
    const int32_t dealt = tile.storyEventIndex;
    // A drag makes the hop: the pointer goes down at y 300, is held for one frame, then moves to y
    // 500 and is released. StepUntil runs the frame that sees the release.
    stage.t.app().input().SetPointerPosition({270.0f, 300.0f});
    stage.t.app().input().PressMouseButton(0);
    stage.t.Step();
    stage.t.app().input().SetPointerPosition({270.0f, 500.0f});
    stage.t.app().input().ReleaseMouseButton(0);
    ASSERT_TRUE(stage.StepUntil(Stage::Narration, 1.0));
    EXPECT_FALSE(tile.gameObject().activeSelf()) << "a tile starts one event and switches off";
    EXPECT_EQ(stage.presenter().eventsStarted(), std::vector<int32_t>{dealt});
}

TEST(StoryFlow, EveryShippedEventPlaysToItsEnd) {
    StoryStage stage;
    const size_t events = stage.pooler().eventPool.size();
    // An empty pool would skip the loop and pass without playing anything, so a minimum size is
    // asserted first.
    ASSERT_GE(events, 8u);
    for (size_t i = 0; i < events; ++i) {
        SCOPED_TRACE(stage.pooler().eventPool[i].eventName);
        // Health is restored for each event, so damage from earlier picks cannot add up over the
        // run.
        stage.player().health = 100;
        stage.presenter().StartEventUI(static_cast<int32_t>(i));
        if (stage.pooler().eventPool[i].isCard) {
            ASSERT_TRUE(stage.StepUntil(Stage::WaitingForTap));
            stage.Click("ButtonTapToContinue");
        }
        ASSERT_TRUE(stage.StepUntil(Stage::WaitingForPick));
        // The remainder varies the pick between events and keeps it in range: event 5 with four
        // choices takes pick 1.
        const int pick = static_cast<int>(i % stage.pooler().eventPool[i].availableChoices.size());
        stage.Click((stage.pooler().eventPool[i].isCard ? "Card" : "ButtonChoice") + std::to_string(pick));
        EXPECT_FALSE(stage.presenter().lastOutcome().empty() && stage.storyText().empty());
        ASSERT_TRUE(stage.StepUntil(Stage::Idle, 8.0));
        // Idle can come before the text box has gone, so a little more time passes before the box
        // is checked.
        stage.StepSeconds(1.2);
        EXPECT_EQ(stage.timeScale(), 1.0f);
        EXPECT_FALSE(stage.presenter().universalTextBox->gameObject().activeSelf());
    }
    EXPECT_EQ(stage.presenter().eventsStarted().size(), events);
}

// A layout's "story" opens that event at once, so a tester reaches any event without hopping.
TEST(StoryFlow, ALabLayoutOpensTheStoryItNamesAtOnce) {
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-story-open");
    const std::filesystem::path layout = folder / "open.json";
    const std::filesystem::path report = folder / "report.json";
    // The stream is a temporary that closes at the end of this statement, so the layout is fully
    // on disk before the launcher reads it.
    std::ofstream(layout) << R"({"grid": ["###", "###"], "start": [1, 0], "story": 13})";
    const std::vector<std::string> arguments = {"--headless", "--scene",       "Lab",
                                                "--layout",   layout.string(), "--seconds",
                                                "1",          "--data-dir",    (folder / "data").string(),
                                                "--report",   report.string()};
    ASSERT_EQ(GameLauncher::Run("fogstep", arguments), 0);
    std::ifstream file(report);
    // With exceptions turned off, a missing or malformed report yields a discarded value. That is
    // not an object, so the assertion below fails cleanly instead of the parser throwing.
    const nlohmann::json written = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(written.is_object());
    EXPECT_EQ(written["story"]["eventsStarted"], nlohmann::json::array({13}));
    EXPECT_EQ(written["story"]["stage"], "narration");
    std::filesystem::remove_all(folder);
}

TEST(StoryFlow, ABrokenCatalogueLeavesTheSceneWithoutEvents) {
    const std::string file = (TestApp::MakeTempDirectory("fogstep-events") / "events.json").string();
    // The file is valid JSON but lists no events. The scene must still load, with an empty pool
    // and a tile that holds no event.
    std::ofstream(file) << R"({"events": []})";
    StoryStage stage(true, file);
    EXPECT_TRUE(stage.pooler().eventPool.empty());
    EXPECT_TRUE(stage.t.app().log().Contains("the story events are off"));
    EXPECT_EQ(stage.t.scene().FindObjectOfType<TileEvent>()->storyEventIndex, -1) << "an inert tile";
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}

TEST(StoryFlow, EveryBuildOfTheGamePlaysTheCatalogueReadAtTheStart) {
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-events");
    const std::string file = (folder / "events.json").string();
    std::filesystem::copy_file(StoryRig::DefaultCatalogueFile(), file);
    // The catalogue is read once, here, and the same object serves both builds below. A build that
    // went back to the file would find it deleted and come up without events.
    const StoryCatalogue catalogue = StoryRig::Read(file);
    ASSERT_TRUE(catalogue->ok()) << catalogue->error;
    TestApp t;
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds(), nullptr, catalogue);
    // Gone before the game is built, and again before it is built anew, as a play-again does.
    std::filesystem::remove_all(folder);
    for (int build = 0; build < 2; ++build) {
        ASSERT_TRUE(t.app().LoadScene(GameScene::kName));
        t.Step();
        EXPECT_EQ(t.scene().FindObjectOfType<StoryEventPooler>()->eventPool.size(), catalogue->events->size())
            << "build " << build;
    }
    EXPECT_FALSE(t.app().log().Contains("the story events are off"));
}

}  // namespace
