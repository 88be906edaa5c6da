/*
 * Watches a run from its first frame to its end, stores it once and then tells the result on the
 * game-over panel. Update counts play time and calls KeepRun when the player dies; the pause panel
 * can call KeepRun earlier. The filled kept_ marks the run as stored, and from then on Update
 * waits for the panel to become active and fades the lines in.
 */
#include "scenes/game/RunRecordKeeper.h"

#include "enemies/EnemyManager.h"
#include "platform/object/GameObject.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "survival/PlayerExperience.h"

void RunRecordKeeper::Update() {
    // Time stops counting with death or once the run is kept, so the wait on the game-over panel
    // is not part of it.
    if (!kept_ && player && !player->isDead) playSeconds_ += time().DeltaTime();
    if (!kept_ && player && player->isDead) KeepRun();
    if (kept_ && !panelShown_ && panelGameOver && panelGameOver->activeInHierarchy()) ShowOnPanel();
}

void RunRecordKeeper::KeepRun() {
    // Two events can end a run, and this test lets only the first of them store it.
    if (kept_ || !player) return;
    RunRecord run;
    run.when = RunHistory::UtcNow();
    run.seed = seed;
    run.daily = !dailyDate.empty();
    run.distance = player->distanceZ;
    run.gold = player->gold;
    run.level = experience ? experience->CurrentLevel() : 0;
    run.kills = enemies != nullptr ? enemies->enemiesKilled : 0;
    run.seconds = playSeconds_;
    if (const std::optional<DamageTally::Source> fatal = player->damageTaken.Fatal())
        run.cause = DamageTally::Name(*fatal);
    // The returned record is kept, not the local one: RecordLine reads its records bits, which are
    // not set here.
    kept_ = app().history().Add(run);
    if (textRecord) textRecord->text = RecordLine(*kept_);
    if (textSeed) textSeed->text = SeedLine(seed, dailyDate);
}

void RunRecordKeeper::PlayAgainOnTheSameStrip() {
    // An ordinary run leaves nextRun alone, so SeedRun draws a new seed unless something else
    // asked for one.
    if (!dailyDate.empty()) app().nextRun = Application::RunSeed{seed, true};
}

// The record line and the seed come in with the summary, a second after the title.
void RunRecordKeeper::ShowOnPanel() {
    panelShown_ = true;
    for (Text* text : {textRecord.Get(), textSeed.Get()}) {
        if (text) tweens().Fade(*text, 1.0f, kFadeSeconds).SetDelay(kFadeDelay);
    }
}

std::string RunRecordKeeper::RecordLine(const RunRecord& run) {
    // A run may beat several records but only one is told, distance before the daily best and gold
    // last.
    if (run.records & RunRecord::kBestDistance) return "New best: " + std::to_string(run.distance) + "!";
    if (run.records & RunRecord::kDailyBest) return "New daily best: " + std::to_string(run.distance) + "!";
    if (run.records & RunRecord::kBestGold) return "New best gold: " + std::to_string(run.gold) + "!";
    return {};
}

std::string RunRecordKeeper::SeedLine(uint64_t seed, const std::string& dailyDate) {
    const std::string number = std::to_string(seed);
    if (dailyDate.empty()) return "Seed " + number;
    return "Daily strip of " + dailyDate + ", seed " + number;
}
