/*
 * Builds a canvas holding one button anchored to the screen's top right corner. The SceneExit sits
 * on the canvas's own object, the button is bound to its DoMainMenu, and the caller gets it back
 * by reference.
 */
#include "scenes/prototypes/BackButtonBuilder.h"

#include "frontend/SceneExit.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kSize{230.0f, 110.0f};
constexpr float kMargin = 30.0f;

}  // namespace

SceneExit& BackButtonBuilder::Build(Scene& scene, float drop) {
    RectTransform& root = RectTransform::Create(scene, "BackCanvas");
    root.gameObject().AddComponent<Canvas>();
    SceneExit& exit = root.gameObject().AddComponent<SceneExit>();
    // Offset from the corner to the button's centre, so half the size is added to the margin: drop
    // 0 gives (-145, -85), drop 140 gives (-145, -225).
    const Vec2 corner{-kMargin - kSize.x * 0.5f, -kMargin - kSize.y * 0.5f - drop};
    RectTransform& slot = UiKit::Place(scene, "BackSlot", root.transform(), kTopRight, corner, kSize);
    UiKit::AddButton(scene, kButtonName, slot.transform(), {0.0f, 0.0f}, kSize, "\u2039 Back",
                     UiKit::kButtonFace.WithAlpha(0.9f), Color::White(), 48.0f)
        .Bind(exit, &SceneExit::DoMainMenu);
    return exit;
}
