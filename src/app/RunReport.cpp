/*
 * Builds a JSON snapshot of the application and its active scene, and writes it to a file or
 * standard output. Build lays out the top-level keys with the values it can read from the
 * application and null for the rest, and AddSceneState then fills in what the scene's objects can
 * tell. Where the object behind a top-level key is missing, the key keeps its null, so a reader
 * can tell an absent part from a zero. Build and Write are separate steps, and Write takes
 * whatever report it is given.
 */
#include "app/RunReport.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "enemies/Enemy.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyWindUp.h"
#include "frontend/DamageNumbers.h"
#include "frontend/Narrative.h"
#include "frontend/SettingMenu.h"
#include "frontend/TextTutorial.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/system/RegularFile.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Text.h"
#include "player/FogDeathShow.h"
#include "player/HurtEdgeFlash.h"
#include "player/PlayerSquare.h"
#include "prototypes/PC2.h"
#include "prototypes/PlayerController.h"
#include "story/StoryEventPooler.h"
#include "story/TileEventUIHandler.h"
#include "survival/Hunger.h"
#include "survival/LevelUp.h"
#include "survival/PlayerExperience.h"
#include "survival/RestRecord.h"
#include "world/ModulesStitcher.h"
#include "world/TilesGenerator.h"

nlohmann::ordered_json RunReport::Build(Application& app, long long frames, double seconds) {
    // Listing the top-level keys here, even as null, fixes the report's order: ordered_json keeps
    // insertion order, and assigning to an existing key later leaves it in place. The rounding
    // keeps four decimals, so 12.345678 becomes 123457 / 1e4 = 12.3457.
    nlohmann::ordered_json report = {
        {"scene", app.ActiveSceneName()},
        {"frames", frames},
        {"seconds", std::round(seconds * 1e4) / 1e4},
        {"distance", nullptr},
        {"gold", nullptr},
        {"bankedGold", app.store().GetInt("gold", 0)},
        {"store", Store(app.store())},
        {"health", nullptr},
        {"maxHealth", nullptr},
        {"food", nullptr},
        {"maxFood", nullptr},
        {"hunger", nullptr},
        {"starving", nullptr},
        {"mealsRefused", nullptr},
        {"level", nullptr},
        {"xp", nullptr},
        {"nextXp", nullptr},
        {"attackPower", nullptr},
        {"upgrades", nullptr},
        {"restPointsUsed", nullptr},
        {"dead", nullptr},
        {"causeOfDeath", nullptr},
        {"timeScale", app.time().TimeScale()},
        {"rows", nullptr},
        {"nextRow", nullptr},
        {"objects", nullptr},
        {"enemies", nullptr},
        {"enemiesKilled", nullptr},
        {"damageTaken", nullptr},
        {"sounds", app.audio().Counts().ByClip()},
        {"texts", nullptr},
        {"panels", nullptr},
        {"stitcher", nullptr},
        {"controlled", nullptr},
        {"storedVolume", app.store().GetFloat(SettingMenu::kVolumeKey, 0.0f)},
        {"storedQuality", app.store().GetInt(SettingMenu::kQualityKey, 0)},
        {"quality", Application::QualityNames()[static_cast<size_t>(app.QualityLevel())]},
        {"targetFrameRate", app.targetFrameRate},
        {"prompt", nullptr},
        {"narrativeEnded", nullptr},
        {"story", nullptr},
        {"options",
         {{"eagerInput", app.store().GetInt(SettingMenu::kEagerInputKey, 0) != 0},
          {"openingOncePerLaunch", app.store().GetInt(SettingMenu::kOpeningOnceKey, 0) != 0}}},
        {"feedback", nullptr},
        {"tuning", app.tuningFile},
    };
    if (Scene* scene = app.activeScene()) AddSceneState(*scene, report);
    return report;
}

namespace {

// The player's object (with the enemy registry on it) is switched off when the death figure
// takes its place, and a dead player is still worth reporting.
template <typename T>
const T* FindEvenSwitchedOff(const Scene& scene) {
    // Walks the raw object list instead of asking the scene for the type, since the objects wanted
    // here may be switched off.
    for (const auto& object : scene.Objects()) {
        if (object->IsDestroyed()) continue;
        if (const T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace

// Why progress is not being saved, and the banked gold that waits for the file to take it.
nlohmann::ordered_json RunReport::Store(const KeyValueStore& store) {
    return {
        {"state", KeyValueStore::StateName(store.state())},
        {"path", store.Path()},
        {"problem",
         store.Problem().empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(store.Problem())},
        {"unbankedGold", store.PendingTotal(KeyValueStore::kBankedGoldKey)},
    };
}

void RunReport::AddSceneState(const Scene& scene, nlohmann::ordered_json& report) {
    report["objects"] = scene.ObjectCount();
    if (const PlayerSquare* player = FindEvenSwitchedOff<PlayerSquare>(scene)) {
        report["distance"] = player->distanceZ;
        report["gold"] = player->gold;
        report["health"] = player->health;
        report["maxHealth"] = player->maxHealth;
        // isDead belongs to the class, not to this object, so it is read without the pointer.
        report["dead"] = PlayerSquare::isDead;
        if (const std::optional<DamageTally::Source> fatal = player->damageTaken.Fatal())
            report["causeOfDeath"] = DamageTally::Name(*fatal);
        report["attackPower"] = player->attackPower;
        report["damageTaken"] = DamageTaken(player->damageTaken);
    }
    // Outside the player block, since each survival component is looked up by itself and may exist
    // without a PlayerSquare.
    AddSurvival(scene, report);
    if (const TilesGenerator* generator = scene.FindObjectOfType<TilesGenerator>()) {
        report["rows"] = generator->GetTilesRows().size();
        report["nextRow"] = generator->GetZ();
    }
    // The registry decides whether enemies are counted at all: with one and no enemies the report
    // says 0, without one it says null.
    if (const EnemyManager* registry = FindEvenSwitchedOff<EnemyManager>(scene)) {
        report["enemies"] = scene.FindObjectsOfType<Enemy>().size();
        report["enemiesKilled"] = registry->enemiesKilled;
    }
    // The game scene teaches with prompts, after its narrative (if it has one) has ended.
    if (const TextTutorial* prompts = scene.FindObjectOfType<TextTutorial>()) {
        // Stays null both when no prompt is showing and when the prompt has no text object.
        if (prompts->isShowing && prompts->textPrompts) report["prompt"] = prompts->textPrompts->text;
        // True as soon as the search finds no Narrative, so a scene that never had one also
        // reports true.
        report["narrativeEnded"] = scene.FindObjectOfType<Narrative>() == nullptr;
    }
    if (const TileEventUIHandler* presenter = scene.FindObjectOfType<TileEventUIHandler>())
        report["story"] = Story(*presenter);
    // Texts and panels become objects even when nothing matches, empty ones then, not null.
    report["texts"] = Texts(scene);
    report["panels"] = Panels(scene);
    if (const ModulesStitcher* stitcher = scene.FindObjectOfType<ModulesStitcher>()) {
        report["stitcher"] = {{"loads", stitcher->Loads()}, {"active", stitcher->CurrentActive()}};
    }
    report["controlled"] = ControlledPosition(scene);
    if (const HurtEdgeFlash* flash = scene.FindObjectOfType<HurtEdgeFlash>())
        report["feedback"] = Feedback(scene, *flash);
}

nlohmann::ordered_json RunReport::Feedback(const Scene& scene, const HurtEdgeFlash& flash) {
    // Both may be null; the counts then read 0 and fogDeathShown reads false, so this part has no
    // nulls of its own.
    const DamageNumbers* numbers = scene.FindObjectOfType<DamageNumbers>();
    const FogDeathShow* fogDeath = scene.FindObjectOfType<FogDeathShow>();
    int windingUp = 0;
    // Only a strength above zero counts, so an enemy that has the component but is not winding up
    // is left out.
    for (const EnemyWindUp* tell : scene.FindObjectsOfType<EnemyWindUp>())
        if (tell->Strength() > 0.0f) ++windingUp;
    return {
        {"hurtFlashes", flash.flashes},
        {"damageNumbers", numbers ? numbers->shown : 0},
        {"numbersShowing", numbers ? numbers->LiveCount() : 0},
        {"enemiesWindingUp", windingUp},
        {"fogDeathShown", fogDeath && fogDeath->Shown()},
    };
}

nlohmann::ordered_json RunReport::ControlledPosition(const Scene& scene) {
    // PC2 is tried first and PlayerController only when there is none, so a scene with both
    // reports PC2's position.
    const Component* controller = scene.FindObjectOfType<PC2>();
    if (!controller) controller = scene.FindObjectOfType<PlayerController>();
    if (!controller) return nullptr;
    const Vec3 at = controller->transform().Position();
    // Rounded in double: a float such as 0.1f widens to 0.10000000149011612 and would be printed
    // with all those digits, while rounding to 1000 / 1e4 gives 0.1.
    auto rounded = [](float value) { return std::round(static_cast<double>(value) * 1e4) / 1e4; };
    return {rounded(at.x), rounded(at.y), rounded(at.z)};
}

nlohmann::ordered_json RunReport::DamageTaken(const DamageTally& tally) {
    nlohmann::ordered_json bySource = nlohmann::ordered_json::object();
    for (size_t i = 0; i < DamageTally::kSourceCount; ++i) {
        // The cast relies on the sources being numbered from 0 without gaps up to kSourceCount -
        // 1. Each gets a key, so a source that did no damage is listed too.
        const auto source = static_cast<DamageTally::Source>(i);
        bySource[DamageTally::Name(source)] = tally.Of(source);
    }
    return bySource;
}

namespace {

// The first object of each name, switched on or off, unless a later one of that name is on:
// what shows wins over what waits unseen.
template <typename T, typename Describe>
nlohmann::ordered_json ByObjectName(const Scene& scene, Describe describe) {
    nlohmann::ordered_json byName = nlohmann::ordered_json::object();
    // Names whose entry came from an active object; once a name is here, later objects of that
    // name are passed over.
    std::set<std::string> fromActive;
    for (const auto& object : scene.Objects()) {
        if (object->IsDestroyed() || object->name.empty()) continue;
        const T* component = object->GetComponent<T>();
        if (!component) continue;
        const bool active = object->activeInHierarchy();
        // Take an inactive, an active and another active object of one name: the first is written,
        // the second replaces it because the name is not yet in fromActive, and the third is
        // skipped.
        if (byName.contains(object->name) && (fromActive.count(object->name) || !active)) continue;
        byName[object->name] = describe(*object, *component);
        if (active) fromActive.insert(object->name);
    }
    return byName;
}

}  // namespace

nlohmann::ordered_json RunReport::Story(const TileEventUIHandler& presenter) {
    // The event index is reported only while a stage runs; when idle it becomes null, so a
    // leftover index is not taken for a current event.
    const bool running = presenter.stage() != TileEventUIHandler::Stage::Idle;
    // May be null, in which case effects is an empty string.
    const StoryEventPooler* pooler = presenter.myStoryEventPooler.Get();
    return {
        {"event", running ? nlohmann::ordered_json(presenter.currentStoryEventIndex) : nullptr},
        {"stage", presenter.StageName(presenter.stage())},
        {"eventsStarted", presenter.eventsStarted()},
        {"outcome", presenter.lastOutcome()},
        {"effects", pooler ? pooler->choiceTechnicalMessage : std::string()},
    };
}

// Hunger is seconds left in the timer mode and the meter in the count mode.
void RunReport::AddSurvival(const Scene& scene, nlohmann::ordered_json& report) {
    if (const Hunger* hunger = FindEvenSwitchedOff<Hunger>(scene)) {
        report["food"] = hunger->currentFood;
        report["maxFood"] = hunger->maxFood;
        const double secondsLeft = std::round(static_cast<double>(hunger->currentTHunger) * 100.0) / 100.0;
        // Both arms are wrapped in json so each number keeps its own type; a bare choice between
        // them would convert both to a common one.
        report["hunger"] = hunger->useTimerBased ? nlohmann::ordered_json(secondsLeft)
                                                 : nlohmann::ordered_json(hunger->currentHunger);
        report["starving"] = hunger->IsStarving();
        report["mealsRefused"] = hunger->mealsRefused;
    }
    if (const PlayerExperience* experience = FindEvenSwitchedOff<PlayerExperience>(scene)) {
        report["level"] = experience->currentLevel;
        report["xp"] = experience->currentExp;
        report["nextXp"] = experience->nextExp;
    }
    if (const LevelUp* levelUp = FindEvenSwitchedOff<LevelUp>(scene)) {
        report["upgrades"] = {{"vitality", levelUp->vitalityChosen},
                              {"endurance", levelUp->enduranceChosen},
                              {"strength", levelUp->strengthChosen}};
    }
    if (const RestRecord* rests = FindEvenSwitchedOff<RestRecord>(scene))
        report["restPointsUsed"] = rests->restPointsUsed;
}

nlohmann::ordered_json RunReport::Texts(const Scene& scene) {
    return ByObjectName<Text>(scene, [](const GameObject&, const Text& text) { return text.text; });
}

nlohmann::ordered_json RunReport::Panels(const Scene& scene) {
    return ByObjectName<PanelGroup>(scene, [](const GameObject& object, const PanelGroup&) {
        // True only when the object is active and the alpha ChainAlpha returns is above zero, so a
        // panel that is on but fully faded out reports false.
        return object.activeInHierarchy() && PanelGroup::ChainAlpha(object) > 0.0f;
    });
}

bool RunReport::Write(const nlohmann::ordered_json& report, const std::string& destination,
                      std::string& error) {
    const std::string text = report.dump(2) + "\n";
    if (destination == "-") {
        std::fputs(text.c_str(), stdout);
        // Flushed at once so that the report does not sit in the buffer when stdout is a pipe or a
        // file.
        std::fflush(stdout);
        return true;
    }
    if (!RegularFile::Write(destination, text, error)) {
        // error holds the reason from RegularFile::Write and is extended in place;
        // InputScriptPlayer::WriteReport then logs it with the script's line number.
        error = "the report could not be written: " + error;
        return false;
    }
    return true;
}
