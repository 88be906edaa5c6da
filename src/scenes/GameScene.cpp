#include "scenes/GameScene.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Light.h"
#include "scenes/PlayerRig.h"
#include "scenes/WorldRig.h"

namespace {

// Low and from the side, so the steps between tiles and the spires cast long shadows.
void BuildSun(Scene& scene) {
    GameObject& sun = scene.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<Light>();
}

}  // namespace

void GameScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds) {
    BuildSun(scene);
    WorldRig::Build(scene);
    PlayerRig::Build(scene, sounds);
}
