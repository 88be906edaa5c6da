/*
 * Lays out the title canvas and returns its menu. The TitleMenu component sits on the canvas
 * object itself and is added before the play button, because the button binds to it.
 */
#include "scenes/TitleMenuBuilder.h"

#include "frontend/TitleMenu.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiKit.h"

TitleMenu& TitleMenuBuilder::Build(Scene& scene, int gameSceneIndex) {
    constexpr Vec2 kCentre{0.5f, 0.5f};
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
    // The scene index is bound along with the method, so pressing play calls EnterScene with it
    // and the menu need not be told which scene the button leads to.
    play.Bind(menu, &TitleMenu::EnterScene, gameSceneIndex);
    return menu;
}
