/*
 * Feeds story catalogues to the reader and checks both what it accepts and how it words a refusal.
 * Most texts come from one template of two events, in which a test swaps a single piece, so that a
 * complaint can only be about that piece. A parameterised test runs through the refusals and looks
 * for the expected complaint in the error. The last tests read real files: the shipped catalogue,
 * a path that does not exist, and a bad file given to the launcher.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/GameLauncher.h"
#include "scenes/game/StoryRig.h"
#include "scenes/ui/StoryPanelBuilder.h"
#include "story/StoryCatalogueReader.h"
#include "support/CaseLabel.h"
#include "support/TestApp.h"

namespace {

// One choice event and one card event, each as small as the presentation allows; each case
// swaps one piece of it for a broken one.
const std::string kRun =
    R"({"title": "Run", "effects": [{"effect": "ADD_GOLD", "argument": -5}], "outcome": "You ran."})";

// The arguments are raw JSON pasted in unchecked, which is what lets a case break the text. The
// choice unit becomes units[0] of events[0], the Fork; the other three shape events[1], the Deck.
// Arguments go by position, so a case that changes the kind has to spell out the earlier ones too.
std::string Catalogue(const std::string& choiceUnit = kRun,
                      const std::string& cardEffect = R"({"effect": "DAMAGE_HEALTH", "argument": 3})",
                      const std::string& narration = R"(["The fog parts."])",
                      const std::string& kind = R"("card")") {
    // The same card is used four times, so a bad card effect is in all four units; the expected
    // complaints name units[0], the first of them.
    const std::string card = R"({"face": "skull", "effects": [)" + cardEffect + R"(], "outcome": "Ouch."})";
    return R"({"events": [
      {"name": "Fork", "kind": "choice", "narration": ["Two ways."],
       "units": [)" +
           choiceUnit + R"(, {"title": "Stay", "outcome": "You stayed."}]},
      {"name": "Deck", "kind": )" +
           kind + R"(, "narration": )" + narration + R"(, "units": [)" + card + "," + card + "," + card +
           "," + card + "]}]}";
}

// The second argument is just the label that errors begin with; the text itself comes from memory.
StoryCatalogueReader::Result Parse(const std::string& text) {
    return StoryCatalogueReader::Parse(text, "events.json", StoryPanelBuilder::kPresentation);
}

TEST(StoryCatalogue, ReadsEventsUnitsAndEffects) {
    const StoryCatalogueReader::Result read = Parse(Catalogue());
    ASSERT_TRUE(read.ok()) << read.error;
    // This is an ASSERT because the lines below index into the list and would read past its end if
    // it were shorter.
    ASSERT_EQ(read.events->size(), 2u);
    const StoryEvent& fork = (*read.events)[0];
    EXPECT_FALSE(fork.isCard);
    EXPECT_EQ(fork.availableChoices[0].choiceTitle, "Run");
    ASSERT_EQ(fork.availableChoices[0].choiceEffect.size(), 1u);
    EXPECT_EQ(fork.availableChoices[0].choiceEffect[0].integerArgument, -5) << "gold may be lost";
    EXPECT_TRUE(fork.availableChoices[1].choiceEffect.empty()) << "a pick may change nothing";
    const StoryEvent& deck = (*read.events)[1];
    EXPECT_TRUE(deck.isCard);
    EXPECT_EQ(deck.availableChoices.size(), 4u);
    EXPECT_EQ(deck.availableChoices[0].choiceImage, "skull");
}

// The name becomes part of the test's name, and the complaint is a piece of the error, not the
// whole of it.
struct Refusal {
    const char* name;
    std::string text;
    const char* complaint;
};

// GoogleTest finds this function through the parameter's type and prints the case with it. An
// excerpt is enough, since the deeply nested case alone holds 140,000 brackets.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << CaseLabel::Excerpt(refusal.text);
}

// The fixture has no state; it is there to bind the tests to the Refusal parameter.
class StoryCatalogueRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(StoryCatalogueRefuses, NamingTheFileTheEventAndTheField) {
    const StoryCatalogueReader::Result read = Parse(GetParam().text);
    EXPECT_FALSE(read.ok());
    // A refusal hands over no events at all, not even the good ones read before the fault.
    EXPECT_FALSE(read.events);
    EXPECT_NE(read.error.find(GetParam().complaint), std::string::npos) << read.error;
    // rfind with position 0 can match only at the start, so this says that the error begins with
    // the file's label.
    EXPECT_EQ(read.error.rfind("events.json: ", 0), 0u) << read.error;
}

// In the nested case the opening text takes 11 columns and the first bracket stands in column 12,
// so the 100th is in column 111. The outer object is one level already, which makes that bracket
// level 101, the first beyond the limit. 1e400 is refused because a double ends near 1.8e308. In
// card_count the Deck turns into a choice event but keeps its four cards, hence 2 expected and 4
// got. The function at the end names the tests, so case names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, StoryCatalogueRefuses,
    testing::Values(
        Refusal{"empty_catalogue", R"({"events": []})", "events: expected a list of at least one event"},
        Refusal{"not_json", "{\"events\": [", "not JSON"},
        Refusal{"nested_too_deep", "{\"events\": " + std::string(70000, '[') + std::string(70000, ']') + "}",
                "events.json: line 1, column 111: lists and objects nested more than 100 deep"},
        Refusal{"number_beyond_a_double", "{\"events\": [1e400]}",
                "not JSON: number overflow parsing '1e400'"},
        Refusal{
            "unknown_effect",
            Catalogue(
                R"({"title": "Run", "effects": [{"effect": "ADD_GEMS", "argument": 1}], "outcome": "x"})"),
            "events[0] ('Fork').units[0].effects[0].effect: expected one of ADD_GOLD"},
        Refusal{
            "wrong_argument_type",
            Catalogue(
                R"({"title": "Run", "effects": [{"effect": "ADD_GOLD", "argument": "ten"}], "outcome": "x"})"),
            "events[0] ('Fork').units[0].effects[0].argument: expected a whole number for ADD_GOLD"},
        Refusal{
            "negative_health",
            Catalogue(
                R"({"title": "Run", "effects": [{"effect": "ADD_HEALTH", "argument": -5}], "outcome": "x"})"),
            "units[0].effects[0].argument: expected a whole number of 0 or more for ADD_HEALTH"},
        Refusal{"negative_damage", Catalogue(kRun, R"({"effect": "DAMAGE_HEALTH", "argument": -5})"),
                "events[1] ('Deck').units[0].effects[0].argument: expected a whole number of 0 or more for "
                "DAMAGE_HEALTH"},
        Refusal{"fraction_above_one",
                Catalogue(kRun, R"({"effect": "ADD_HEALTH_BYPERCENTAGE", "argument": 1e30})"),
                "events[1] ('Deck').units[0].effects[0].argument: expected a fraction from 0 to 1 for "
                "ADD_HEALTH_BYPERCENTAGE, such as 0.25, got '1e+30'"},
        Refusal{"fraction_below_zero",
                Catalogue(kRun, R"({"effect": "ADD_HEALTH_BYPERCENTAGE", "argument": -0.5})"),
                "expected a fraction from 0 to 1 for ADD_HEALTH_BYPERCENTAGE"},
        Refusal{"negative_drain", Catalogue(kRun, R"({"effect": "START_HP_DEBUFF", "argument": -1})"),
                "expected a whole number of 0 or more for START_HP_DEBUFF"},
        Refusal{"argument_where_none_is_taken",
                Catalogue(kRun, R"({"effect": "ADD_HEALTH_TO_FULL", "argument": 1})"),
                "units[0].effects[0].argument: ADD_HEALTH_TO_FULL takes no argument"},
        Refusal{"empty_narration",
                Catalogue(kRun, R"({"effect": "DAMAGE_HEALTH", "argument": 3})", R"([""])"),
                "events[1] ('Deck').narration[0]: expected a line that is not empty"},
        Refusal{"no_narration", Catalogue(kRun, R"({"effect": "DAMAGE_HEALTH", "argument": 3})", "[]"),
                "events[1] ('Deck').narration: expected a list of at least one line"},
        Refusal{"card_count",
                Catalogue(kRun, R"({"effect": "DAMAGE_HEALTH", "argument": 3})", R"(["x"])", R"("choice")"),
                "events[1] ('Deck').units: expected 2 units, one per choice, got 4"},
        Refusal{"choice_without_title", Catalogue(R"({"outcome": "x"})"),
                "events[0] ('Fork').units[0].title: missing"},
        Refusal{
            "unknown_face",
            R"({"events": [{"name": "D", "kind": "card", "narration": ["x"], "units": [{"face": "gem", "outcome": "x"}, {"face": "coin", "outcome": "x"}, {"face": "coin", "outcome": "x"}, {"face": "coin", "outcome": "x"}]}]})",
            "events[0] ('D').units[0].face: expected one of coin, berry"},
        Refusal{"unknown_kind",
                Catalogue(kRun, R"({"effect": "DAMAGE_HEALTH", "argument": 3})", R"(["x"])", R"("poem")"),
                "events[1] ('Deck').kind: expected \"card\" or \"choice\""},
        Refusal{"misspelt_field", Catalogue(R"({"title": "Run", "outcome": "x", "efects": []})"),
                "events[0] ('Fork').units[0]: unknown field 'efects'"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Guards the data that ships with the game, not the reader: an edit to the catalogue that drops an
// effect or upsets the balance of the two kinds fails here.
TEST(StoryCatalogue, TheShippedCatalogueLoadsWithBothKindsAndEveryEffectTwice) {
    const StoryCatalogueReader::Result read =
        StoryCatalogueReader::Read(StoryRig::DefaultCatalogueFile(), StoryPanelBuilder::kPresentation);
    ASSERT_TRUE(read.ok()) << read.error;
    int cards = 0;
    // Maps an operation to the indexes of the events that use it. It is a set, so an event that
    // has the effect in several units still counts once.
    std::map<StoryEffect::Operation, std::set<size_t>> eventsUsing;
    for (size_t i = 0; i < read.events->size(); ++i) {
        const StoryEvent& event = (*read.events)[i];
        cards += event.isCard ? 1 : 0;
        for (const ChoiceUnit& unit : event.availableChoices) {
            for (const StoryEffect& effect : unit.choiceEffect) eventsUsing[effect.operation].insert(i);
        }
    }
    EXPECT_GE(read.events->size(), 24u) << "the game keeps all of its 24 events";
    // With 24 events this asks for exactly 12 card events; an odd number of events can never pass.
    EXPECT_EQ(cards * 2, static_cast<int>(read.events->size())) << "half card events, half choice events";
    for (StoryEffect::Operation operation :
         {StoryEffect::Operation::ADD_GOLD, StoryEffect::Operation::ADD_FOOD,
          StoryEffect::Operation::ADD_HEALTH_BYPERCENTAGE, StoryEffect::Operation::ADD_HEALTH_TO_FULL,
          StoryEffect::Operation::ADD_HEALTH, StoryEffect::Operation::DAMAGE_HEALTH,
          StoryEffect::Operation::ADD_HUNGER_TO_FULL, StoryEffect::Operation::START_HP_DEBUFF}) {
        // An operation that no event uses gets an empty set from the lookup, so it fails with size
        // 0 and its name in the message.
        EXPECT_GE(eventsUsing[operation].size(), 2u) << StoryEffect::NameOf(operation);
    }
}

// A file that cannot be read comes back as an ordinary refusal in the result, and the path is in
// the error so that the player can tell which file was meant.
TEST(StoryCatalogue, AMissingFileIsNamed) {
    const StoryCatalogueReader::Result read =
        StoryCatalogueReader::Read("/nonexistent/events.json", StoryPanelBuilder::kPresentation);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find("/nonexistent/events.json"), std::string::npos) << read.error;
}

// Goes the whole way from the command line to the exit status. The event is a card event with no
// units, so the reader misses the four cards it needs, and the complaint has to reach standard
// error with the full path in front.
TEST(StoryCatalogue, ABadCatalogueOnTheCommandLineStopsTheRunWithStatus1) {
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-events");
    const std::string file = (folder / "events.json").string();
    std::ofstream(file)
        << R"({"events": [{"name": "Bad", "kind": "card", "narration": ["x"], "units": []}]})";
    // Capturing starts before the run and ends right after it, so that the text holds what the
    // launcher wrote and later failures are printed as usual.
    testing::internal::CaptureStderr();
    const int status = GameLauncher::Run("fogstep", {"--headless", "--frames", "1", "--events", file});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find(file + ": events[0] ('Bad').units: expected 4 units, one per card, got 0"),
              std::string::npos)
        << said;
    std::filesystem::remove_all(folder);
}

}  // namespace
