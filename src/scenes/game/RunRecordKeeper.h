#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/store/RunRecord.h"

class EnemyManager;
class GameObject;
class PlayerExperience;
class PlayerSquare;
class Text;

// Keeps the run in the history once, when it ends: on the player's death, or when the pause panel
// leads back to the menu. The game-over panel then tells the record the run beat, if any, and the
// seed it was played on, so it can be played again with --seed.
class RunRecordKeeper : public Component {
public:
    Ref<PlayerSquare> player;
    Ref<PlayerExperience> experience;
    EnemyManager* enemies = nullptr;  // on the player's object: it lives and goes with the player
    // The strip's seed, and the day when it is the daily strip (empty for any other run).
    uint64_t seed = 0;
    std::string dailyDate;
    // On the game-over panel; faded in with its summary.
    Ref<GameObject> panelGameOver;
    Ref<Text> textRecord;
    Ref<Text> textSeed;

    void Update() override;
    // Keeps the run as it stands, if it is not kept yet.
    void KeepRun();
    // Bound to the game-over panel's Play Again: a daily run is played again on the day's strip.
    void PlayAgainOnTheSameStrip();

    // The run as the history kept it; empty until the run ends.
    const std::optional<RunRecord>& Kept() const { return kept_; }
    // What the panel says of a run that beat a record; empty for one that beat none.
    static std::string RecordLine(const RunRecord& run);
    static std::string SeedLine(uint64_t seed, const std::string& dailyDate);

    static constexpr float kFadeDelay = 3.0f;  // the panel's own fade and the summary's wait
    static constexpr float kFadeSeconds = 3.0f;

private:
    void ShowOnPanel();

    std::optional<RunRecord> kept_;
    double playSeconds_ = 0.0;
    bool panelShown_ = false;
};
