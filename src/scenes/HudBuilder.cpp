/*
 * Lays out the counters of the game screen on a new canvas: three icon rows down the left side and
 * a large distance number at the top centre. The returned Hud points at the texts so that other
 * builders can hand them to the components that update them. Members not assigned here keep their
 * defaults.
 */
#include "scenes/HudBuilder.h"

#include <string>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace {

// Anchors run from 0 to 1 with y pointing up, so the offsets from these top anchors are negative
// to go down.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};

// Icon and label share one y and so line up as a row. Rows are 100 apart and a label is 90 tall,
// which leaves a gap of 10.
Text& Counter(Scene& scene, Transform& canvas, const std::string& name, float y, Color iconColor,
              std::string_view sprite, const std::string& content) {
    RectTransform& icon = UiKit::Place(scene, name + "Icon", canvas, kTopLeft, {80.0f, y}, {76.0f, 76.0f});
    UiKit::AddImage(icon.gameObject(), iconColor, sprite);
    RectTransform& label = UiKit::Place(scene, name, canvas, kTopLeft, {260.0f, y}, {260.0f, 90.0f});
    Text& text = UiKit::AddText(label.gameObject(), content, 56.0f);
    text.horizontalAlignment = HorizontalAlignment::Left;
    text.shadow = true;
    return text;
}

}  // namespace

HudBuilder::Hud HudBuilder::Build(Scene& scene) {
    Hud hud;
    RectTransform& root = RectTransform::Create(scene, "HUD");
    root.gameObject().AddComponent<Canvas>();
    hud.root = &root.gameObject();
    hud.canvas = &root.transform();
    Transform& canvas = *hud.canvas;

    // Health and food start out blank and show no number until something fills them in, while gold
    // and distance start at 0.
    hud.health = &Counter(scene, canvas, "TextHealth", -90.0f, UiKit::kHeart, Image::kHeart, "");
    hud.gold = &Counter(scene, canvas, "TextGold", -190.0f, UiKit::kGold, Image::kCoin, "0");
    hud.food = &Counter(scene, canvas, "TextFood", -290.0f, UiKit::kBerry, Image::kCircle, "");
    RectTransform& distance =
        UiKit::Place(scene, "TextDistance", canvas, kTopCentre, {0.0f, -100.0f}, {360.0f, 130.0f});
    hud.distance = &UiKit::AddText(distance.gameObject(), "0", 96.0f);
    hud.distance->shadow = true;
    return hud;
}
