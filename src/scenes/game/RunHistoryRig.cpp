/*
 * Fixes the seed a run is played on, then wires the component that records the run. SeedRun
 * restarts the shared generator and returns the RunSeed that Build later copies into the keeper,
 * so the record names the seed the strip came from. Build finds its partners through the scene and
 * the player, so the experience, pause and death objects must exist by then to be connected.
 */
#include "scenes/game/RunHistoryRig.h"

#include <climits>

#include "core/Random.h"
#include "enemies/EnemyManager.h"
#include "frontend/DailyStrip.h"
#include "frontend/Pause.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerDeath.h"
#include "player/PlayerSquare.h"
#include "scenes/game/RunRecordKeeper.h"
#include "scenes/ui/UiKit.h"
#include "survival/PlayerExperience.h"

namespace {

constexpr Color kSeedColor = Color::FromBytes(190, 198, 220);

Text& AddPanelLine(Scene& scene, GameObject& panel, const char* name, float y, float height, float fontSize,
                   Color color) {
    RectTransform& rect =
        UiKit::Place(scene, name, panel.transform(), {0.5f, 0.5f}, {0.0f, y}, {1000.0f, height});
    // The line starts fully transparent and without text; the keeper fills it when the run is kept
    // and fades it in later.
    Text& text = UiKit::AddText(rect.gameObject(), "", fontSize, color.WithAlpha(0.0f));
    return text;
}

}  // namespace

uint64_t RunHistoryRig::DrawSeed() {
    // The range starts at 0, so the cast to unsigned never meets a negative number.
    return static_cast<uint64_t>(Random::Range(0, INT_MAX));
}

Application::RunSeed RunHistoryRig::SeedRun(Application& app) {
    Application::RunSeed run;
    if (app.nextRun) {
        run = *app.nextRun;
        // A request serves one run only; left in place, it would also fix the seed of the run
        // after.
        app.nextRun.reset();
    } else {
        run.seed = DrawSeed();
    }
    Random::Seed(run.seed);
    return run;
}

RunRecordKeeper& RunHistoryRig::Build(Scene& scene, PlayerSquare& player, const Application::RunSeed& run) {
    RunRecordKeeper& keeper = scene.CreateObject("RunHistory").AddComponent<RunRecordKeeper>();
    keeper.player = &player;
    keeper.experience = scene.FindObjectOfType<PlayerExperience>();
    keeper.enemies = player.gameObject().GetComponent<EnemyManager>();
    keeper.seed = run.seed;
    if (run.daily) keeper.dailyDate = DailyStrip::Today(scene.app());
    // Leaving through the pause panel involves no death, so the keeper's own watch on the player
    // would miss that run.
    if (Pause* pause = scene.FindObjectOfType<Pause>())
        pause->leavingToMenu.Bind(keeper, &RunRecordKeeper::KeepRun);

    // A missing death figure or panel costs only the text lines; the keeper still records the run.
    const PlayerDeath* death = player.playerDeath ? player.playerDeath->GetComponent<PlayerDeath>() : nullptr;
    if (death && death->panelGameOver) {
        GameObject& panel = *death->panelGameOver;
        keeper.panelGameOver = &panel;
        keeper.textRecord = &AddPanelLine(scene, panel, kRecordText, 610.0f, 120.0f, 80.0f, UiKit::kGold);
        keeper.textSeed = &AddPanelLine(scene, panel, kSeedText, -120.0f, 70.0f, 40.0f, kSeedColor);
    }
    Button* playAgain =
        death && death->imagePlayAgain ? death->imagePlayAgain->gameObject().GetComponent<Button>() : nullptr;
    if (playAgain) playAgain->Bind(keeper, &RunRecordKeeper::PlayAgainOnTheSameStrip);
    return keeper;
}
