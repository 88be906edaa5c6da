#include "scenes/TitleScene.h"

#include <string>

#include "core/Color.h"
#include "core/Tags.h"
#include "frontend/ButtonOutlineFX.h"
#include "frontend/TitleMenu.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scenes/AudioRig.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/StartingArea.h"

namespace {

constexpr Color kNight = Color::FromBytes(24, 28, 44);
constexpr Color kGold = Color::FromBytes(255, 206, 84);
constexpr Color kInk = Color::FromBytes(16, 18, 28);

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

RectTransform& Label(Scene& scene, Transform& canvas, const std::string& name, Vec2 position, Vec2 size,
                     const std::string& content, float fontSize, Color color) {
    RectTransform& rect = RectTransform::Create(scene, name, &canvas);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    Text& text = rect.gameObject().AddComponent<Text>();
    text.text = content;
    text.fontSize = fontSize;
    text.bold = true;
    text.color = color;
    return rect;
}

void BuildMenu(Scene& scene, int gameSceneIndex) {
    RectTransform& root = RectTransform::Create(scene, "Canvas");
    root.gameObject().AddComponent<Canvas>();
    TitleMenu& menu = root.gameObject().AddComponent<TitleMenu>();
    Transform& canvas = root.transform();
    Label(scene, canvas, "TextTitle", {0.0f, 620.0f}, {1000.0f, 220.0f}, "Fogstep", 180.0f, kGold);
    Label(scene, canvas, "TextSubtitle", {0.0f, 470.0f}, {1000.0f, 100.0f}, "Keep hopping ahead of the fog",
          54.0f, Color::White());

    RectTransform& play = RectTransform::Create(scene, "ButtonPlay", &canvas);
    play.anchoredPosition = {0.0f, -620.0f};
    play.sizeDelta = {620.0f, 170.0f};
    Image& face = play.gameObject().AddComponent<Image>();
    face.sprite = std::string(Image::kRounded);
    face.color = kGold;
    Button& button = play.gameObject().AddComponent<Button>();
    ButtonOutlineFX& fx = play.gameObject().AddComponent<ButtonOutlineFX>();
    button.Bind(fx, &ButtonOutlineFX::PlayAudio);
    button.Bind(menu, &TitleMenu::EnterScene, gameSceneIndex);
    RectTransform& label = RectTransform::Create(scene, "ButtonPlayLabel", &play.transform());
    label.StretchToParent();
    Text& text = label.gameObject().AddComponent<Text>();
    text.text = "Play";
    text.fontSize = 80.0f;
    text.bold = true;
    text.color = kInk;
}

}  // namespace

void TitleScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds, int gameSceneIndex) {
    AudioRig::Build(scene, sounds, "musicMenu");
    BuildView(scene);
    BuildMenu(scene, gameSceneIndex);
}
