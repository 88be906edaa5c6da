/*
 * Sets up what is seen behind the title menu: a camera with fog, a patch of paving, and a figure
 * object holding one template per roster character. The stored choice decides which is shown, and
 * the figure is returned so the caller can pass it to the menu.
 */
#include "scenes/title/TitleViewRig.h"

#include "core/Color.h"
#include "core/Tags.h"
#include "frontend/CharacterRoster.h"
#include "frontend/CharacterShop.h"
#include "frontend/ChosenFigure.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/WorldTemplates.h"

namespace {

constexpr Color kNight = Color::FromBytes(24, 28, 44);

void BuildCamera(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = Tags::kMainCamera;
    camera.transform().SetPosition({1.6f, 2.4f, -3.6f});
    camera.transform().LookAt({0.0f, 0.7f, 0.0f});
    Camera& lens = camera.AddComponent<Camera>();
    lens.background = kNight;
    // Fog and background share one colour, so distant paving melts into the backdrop. The point
    // the camera looks at is about 4.3 units away, nearer than fogStart, so the figure stays
    // clear.
    lens.fogColor = kNight;
    lens.fogStart = 6.0f;
    lens.fogEnd = 14.0f;
}

}  // namespace

ChosenFigure& TitleViewRig::Build(Scene& scene, const TemplateRegistry& templates) {
    BuildCamera(scene);
    const Template& paving = templates.Require(WorldTemplates::kPaving);
    for (int x = -2; x <= 2; ++x) {
        for (int z = -2; z <= 3; ++z) {
            scene.Instantiate(paving, {static_cast<float>(x), 0.0f, static_cast<float>(z)});
        }
    }
    GameObject& stand = scene.CreateObject("ChosenFigure");
    // Turned to the camera.
    stand.transform().SetRotation(Transform::EulerToQuat({0.0f, 160.0f, 0.0f}));
    ChosenFigure& figure = stand.AddComponent<ChosenFigure>();
    // Show takes a roster index, so the templates must be pushed in roster order, and before it is
    // called.
    for (const Character& character : CharacterRoster::All())
        figure.figures.push_back(templates.Require(character.modelTemplate));
    figure.Show(CharacterRoster::IndexOf(CharacterShop::Chosen(scene.app().store())));
    return figure;
}
