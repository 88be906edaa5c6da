/*
 * Creates the HUD canvas with its four readouts and returns pointers to their texts, through which
 * the values can be written later. The root object comes first because every icon and text is
 * parented to it. A counter is an icon and a text placed separately, and only the y they share
 * keeps them in one row.
 */
#include "scenes/ui/HudBuilder.h"

#include <string>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};

// The icon's object is named after its text: "TextGold" gives "TextGoldIcon".
RectTransform& CounterIcon(Scene& scene, Transform& canvas, const std::string& name, float y) {
    return UiKit::Place(scene, name + "Icon", canvas, kTopLeft, {80.0f, y}, {76.0f, 76.0f});
}

Text& CounterText(Scene& scene, Transform& canvas, const std::string& name, float y,
                  const std::string& content) {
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

    // The rows sit at -90, -190 and -290: a step of 100 units against texts 90 high, so neighbours
    // keep 10 units between them. An icon and its text must be moved together.
    UiKit::AddImage(CounterIcon(scene, canvas, "TextHealth", -90.0f).gameObject(), UiKit::kHeart,
                    Image::kHeart);
    // Health and food start empty, while gold and distance start at "0".
    hud.health = &CounterText(scene, canvas, "TextHealth", -90.0f, "");
    UiKit::AddImage(CounterIcon(scene, canvas, "TextGold", -190.0f).gameObject(), UiKit::kGold, Image::kCoin);
    hud.gold = &CounterText(scene, canvas, "TextGold", -190.0f, "0");
    UiKit::AddFoodIcon(scene, CounterIcon(scene, canvas, "TextFood", -290.0f));
    hud.food = &CounterText(scene, canvas, "TextFood", -290.0f, "");
    RectTransform& distance =
        UiKit::Place(scene, "TextDistance", canvas, kTopCentre, {0.0f, -100.0f}, {360.0f, 130.0f});
    hud.distance = &UiKit::AddText(distance.gameObject(), "0", 96.0f);
    hud.distance->shadow = true;
    return hud;
}
