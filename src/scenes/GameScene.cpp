/*
 * Assembles the playable scene by calling the builders in the order their results are needed.
 * Build prepares the run seed, the templates and the tile strip, then has BuildCast make the
 * audio, HUD, player and camera rig, and finally adds the parts that need those. BuildCast stands
 * alone so that another scene can put the same cast in its own surroundings. Objects pass between
 * the steps as references, so a step can't move ahead of the one that makes its input.
 */
#include "scenes/GameScene.h"

#include "frontend/AudioManager.h"
#include "frontend/CharacterShop.h"
#include "frontend/StoreKeys.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "player/PlayerSquare.h"
#include "scenes/SoundBank.h"
#include "scenes/SunRig.h"
#include "scenes/game/AudioRig.h"
#include "scenes/game/CameraRig.h"
#include "scenes/game/HazardKindsRig.h"
#include "scenes/game/HazardSoundRig.h"
#include "scenes/game/PlayerRig.h"
#include "scenes/game/RunHistoryRig.h"
#include "scenes/game/StartAreaRig.h"
#include "scenes/game/StoryRig.h"
#include "scenes/game/SurvivalRig.h"
#include "scenes/game/WorldRig.h"
#include "scenes/templates/StoryTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/ui/FogWarningBuilder.h"
#include "scenes/ui/GameOverPanelBuilder.h"
#include "scenes/ui/HitFeedbackBuilder.h"
#include "scenes/ui/HudBuilder.h"
#include "scenes/ui/NarrativeBuilder.h"
#include "scenes/ui/PausePanelBuilder.h"
#include "scenes/ui/ReplayOverlayBuilder.h"
#include "scenes/ui/StoreNoticeBuilder.h"
#include "scenes/ui/StoryPanelBuilder.h"
#include "scenes/ui/SurvivalHudBuilder.h"
#include "scenes/ui/TutorialBuilder.h"
#include "story/StoryEventPooler.h"
#include "world/TilesGenerator.h"

// With the option on, a run played again (or started again from the menu) opens at once.
bool GameScene::WantsOpening(Application& app) {
    // This switch wins over the stored option and over whether the opening has already played.
    if (app.skipIntro) return false;
    // A store without the key reads as 0, so by default the opening plays on every run.
    const bool oncePerLaunch = app.store().GetInt(StoreKeys::kOpeningOncePerLaunch, 0) != 0;
    return !(oncePerLaunch && app.openingPlayed);
}

void GameScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                      const StoryCatalogue& storyCatalogue, const std::shared_ptr<const Tuning>& tuning) {
    // Seeding comes before any builder runs, so random draws made during assembly come after it.
    // The same value goes to RunHistoryRig::Build at the end.
    const Application::RunSeed run = RunHistoryRig::SeedRun(scene.app());
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    SunRig::Build(scene, SunRig::kPlayAngles);
    // The generator is filled in further after it is built: first with the hazard kinds, then
    // perhaps with the event tile prefab.
    TilesGenerator& generator = WorldRig::Build(scene, templates);
    HazardKindsRig::Build(generator, templates);
    const Cast cast = BuildCast(scene, sounds, templates, storyCatalogue);
    // Without a catalogue the strip carries no event tiles.
    if (!cast.stories.eventPool.empty())
        generator._tileEventPrefab = templates.Require(StoryTemplates::kEventTile);
    StartAreaRig::Build(scene, cast.player, cast.cameraRig);
    StoreNoticeBuilder::Build(scene);
    TutorialBuilder::Build(scene, cast.hudCanvas, cast.player.gameObject());
    RunHistoryRig::Build(scene, cast.player, run);
    // WantsOpening only reads the application's state; nothing here marks the opening as played.
    if (WantsOpening(scene.app())) NarrativeBuilder::Build(scene, cast.hudCanvas);
    if (scene.app().Replaying()) ReplayOverlayBuilder::Build(scene, cast.hudCanvas);
}

GameScene::Cast GameScene::BuildCast(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                                     const TemplateRegistry& templates,
                                     const StoryCatalogue& storyCatalogue) {
    // Read once, so the hop sounds and the player rig below are sure to use the same character.
    const Character& character = CharacterShop::Chosen(scene.app().store());
    AudioManager& audio = AudioRig::Build(scene, sounds, "musicGame");
    if (sounds) audio.playerWalk = sounds->Variants(character.hopClips);
    HazardSoundRig::Build(scene, sounds);
    // The survival HUD, the pause panel, the player and every canvas layer below take parts of
    // this result, so it comes before them all.
    const HudBuilder::Hud hud = HudBuilder::Build(scene);
    const SurvivalHudBuilder::Hud survivalHud = SurvivalHudBuilder::Build(scene, hud);
    StoryPanelBuilder::Build(scene, *hud.canvas, sounds);
    StoryEventPooler& stories = StoryRig::Build(scene, storyCatalogue);
    PausePanelBuilder::Build(scene, hud);
    // The game-over panel precedes the player because PlayerRig receives it.
    const GameOverPanelBuilder::Panel gameOver = GameOverPanelBuilder::Build(scene, *hud.canvas);
    PlayerSquare& player = PlayerRig::Build(scene, templates, character, hud, gameOver);
    SurvivalRig::Build(scene, player, hud, survivalHud, templates.Numbers().survival);
    CamFollow& cameraRig = CameraRig::Build(scene);
    // The fog warning goes in before the hit feedback. Both insert at the bottom of the canvas, so
    // the hit layers end up beneath the fog tint; swapping the calls would reverse that.
    FogWarningBuilder::Build(scene, *hud.canvas, cameraRig, sounds);
    HitFeedbackBuilder::Build(scene, *hud.canvas, player, cameraRig, templates);
    // The cast holds references only, so it is good for as long as the scene's objects live.
    return {player, cameraRig, *hud.canvas, stories};
}
