#include "scenes/SceneRegistry.h"

#include "platform/Application.h"
#include "platform/Scene.h"
#include "scenes/GameScene.h"

void SceneRegistry::RegisterAll(Application& app) {
    app.RegisterScene(0, "MainMenu", [](Scene& scene) { scene.CreateObject("Main Camera"); });
    app.RegisterScene(GameScene::kBuildIndex, GameScene::kName, &GameScene::Build);
}
