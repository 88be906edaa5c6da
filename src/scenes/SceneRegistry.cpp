#include "scenes/SceneRegistry.h"

#include "platform/Application.h"
#include "platform/Scene.h"

void SceneRegistry::RegisterAll(Application& app) {
    app.RegisterScene(0, "MainMenu", [](Scene& scene) { scene.CreateObject("Main Camera"); });
}
