#include "scenes/TitleScene.h"

#include "core/Color.h"
#include "core/Tags.h"
#include "frontend/TitleMenu.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AudioRig.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/UiKit.h"
#include "world/StartingArea.h"

namespace {

constexpr Color kNight = Color::FromBytes(24, 28, 44);
constexpr Vec2 kCentre{0.5f, 0.5f};

void BuildView(Scene& scene) {
    GameObject& sun = scene.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({45.0f, -35.0f, 0.0f});
    sun.AddComponent<Light>();

    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = Tags::kMainCamera;
    camera.transform().SetPosition({1.6f, 2.4f, -3.6f});
    camera.transform().LookAt({0.0f, 0.7f, 0.0f});
    Camera& lens = camera.AddComponent<Camera>();
    lens.background = kNight;
    lens.fogColor = kNight;
    lens.fogStart = 6.0f;
    lens.fogEnd = 14.0f;

    const Template paving = StartingArea::Paving();
    for (int x = -2; x <= 2; ++x) {
        for (int z = -2; z <= 3; ++z) {
            scene.Instantiate(paving, {static_cast<float>(x), 0.0f, static_cast<float>(z)});
        }
    }
    GameObject& traveller = PlayerTemplates::Model(scene);
    traveller.transform().SetEulerAngles({0.0f, 160.0f, 0.0f});  // turned to the camera
}

void BuildMenu(Scene& scene, int gameSceneIndex) {
    RectTransform& root = RectTransform::Create(scene, "Canvas");
    root.gameObject().AddComponent<Canvas>();
    TitleMenu& menu = root.gameObject().AddComponent<TitleMenu>();
    Transform& canvas = root.transform();
    RectTransform& title =
        UiKit::Place(scene, "TextTitle", canvas, kCentre, {0.0f, 620.0f}, {1000.0f, 220.0f});
    UiKit::AddText(title.gameObject(), "Fogstep", 180.0f, UiKit::kGold);
    RectTransform& subtitle =
        UiKit::Place(scene, "TextSubtitle", canvas, kCentre, {0.0f, 470.0f}, {1000.0f, 100.0f});
    UiKit::AddText(subtitle.gameObject(), "Keep hopping ahead of the fog", 54.0f);

    Button& play = UiKit::AddButton(scene, "ButtonPlay", canvas, {0.0f, -620.0f}, {620.0f, 170.0f}, "Play",
                                    UiKit::kGold, UiKit::kInk, 80.0f);
    play.Bind(menu, &TitleMenu::EnterScene, gameSceneIndex);
}

}  // namespace

void TitleScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds, int gameSceneIndex) {
    AudioRig::Build(scene, sounds, "musicMenu");
    BuildView(scene);
    BuildMenu(scene, gameSceneIndex);
}
