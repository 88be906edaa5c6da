#include "scenes/SceneRegistry.h"

#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "scenes/GameScene.h"
#include "scenes/SoundBank.h"
#include "scenes/TitleScene.h"

void SceneRegistry::RegisterAll(Application& app) {
    RegisterAll(app, SoundBank::Build());
}

void SceneRegistry::RegisterAll(Application& app, const std::shared_ptr<const SoundBank>& sounds) {
    app.RegisterScene(TitleScene::kBuildIndex, TitleScene::kName,
                      [sounds](Scene& scene) { TitleScene::Build(scene, sounds, GameScene::kBuildIndex); });
    app.RegisterScene(GameScene::kBuildIndex, GameScene::kName,
                      [sounds](Scene& scene) { GameScene::Build(scene, sounds); });
}
