/*
 * Builds the survival part of the HUD on a canvas that already exists, and returns pointers to the
 * pieces that change during play. Each helper makes one group of objects and fills its own fields
 * of the shared Hud, so the result is complete only after all four have run. The warning is built
 * first and therefore lies beneath the bars and the button. Colours that depend on the palette are
 * read once, while building. The pointers own nothing and are good only as long as the scene's
 * objects.
 */
#include "scenes/ui/SurvivalHudBuilder.h"

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/ui/ScreenEdgeBuilder.h"
#include "scenes/ui/UiKit.h"

namespace {

// Offsets from the top anchors use a negative y to go down the screen; those from the bottom right
// corner use a negative x to go left.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
// A warm glow all round, even on every side: hunger comes from within.
constexpr ScreenEdgeBuilder::Look kWarmEdge{
    .color = {}, .bands = 10, .left = 170.0f, .right = 170.0f, .bottom = 170.0f, .top = 170.0f};
constexpr Color kEatGlow = Color::FromBytes(255, 196, 84);
constexpr Vec2 kEatAnchor{1.0f, 0.0f};
constexpr Vec2 kEatPosition{-160.0f, 480.0f};
constexpr Vec2 kEatSize{240.0f, 150.0f};

// A bar that fills from the left inside a dark rounded frame; neither takes the pointer, so a
// swipe that starts on them still moves the player.
Image& AddBar(Scene& scene, RectTransform& frame, const std::string& name, Color fill) {
    // The frame's own Image goes on the frame object, where BuildExperience fetches it afterwards.
    UiKit::AddImage(frame.gameObject(), UiKit::kInk.WithAlpha(0.7f), Image::kRounded).raycastTarget = false;
    RectTransform& rect = RectTransform::Create(scene, name, &frame.transform());
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // The anchors stretch the bar over the frame, so a negative size is an inset: 6 on each side.
    // A frame of 320 by 44 holds a bar of 308 by 32.
    rect.sizeDelta = {-12.0f, -12.0f};
    Image& bar = UiKit::AddImage(rect.gameObject(), fill, Image::kRounded);
    bar.cornerRadius = 12.0f;
    bar.raycastTarget = false;
    // The bar keeps its full rectangle and shows only the filled part of its width, so its value
    // can change without touching the layout.
    bar.fillMethod = Image::FillMethod::Horizontal;
    return bar;
}

// The frame reaches down to 394 below the top edge and the starving line begins at 398, so the two
// do not touch.
void BuildHunger(Scene& scene, Transform& canvas, SurvivalHudBuilder::Hud& built) {
    RectTransform& frame =
        UiKit::Place(scene, "HungerFrame", canvas, kTopLeft, {200.0f, -372.0f}, {320.0f, 44.0f});
    const Palette& palette = Palette::Of(scene.app());
    built.hungerBar = &AddBar(scene, frame, "HungerBar", palette.hungerFill);
    RectTransform& starving =
        UiKit::Place(scene, "TextHunger", canvas, kTopLeft, {200.0f, -428.0f}, {320.0f, 60.0f});
    UiKit::AddText(starving.gameObject(), "Starving!", 44.0f, palette.starving);
    built.starving = &starving.gameObject();
    // The object itself is switched off, so showing the line takes SetActive and not a change of
    // colour.
    built.starving->SetActive(false);
}

// Uses two nested objects, so that the glow can be switched off while the holder, and a component
// on it, stays active.
void BuildWarning(Scene& scene, Transform& canvas, SurvivalHudBuilder::Hud& built) {
    RectTransform& holder = RectTransform::Create(scene, "HungerWarning", &canvas);
    holder.StretchToParent();
    RectTransform& warning = RectTransform::Create(scene, "HungerWarningEdge", &holder.transform());
    warning.StretchToParent();
    built.warningGroup = &warning.gameObject().AddComponent<PanelGroup>();
    built.warningGroup->interactable = false;
    // The group covers the whole screen; if it took the pointer, presses and swipes would stop at
    // the glow.
    built.warningGroup->blocksRaycasts = false;
    // A copy, because the shared look leaves its colour blank for the palette to fill.
    ScreenEdgeBuilder::Look look = kWarmEdge;
    look.color = Palette::Of(scene.app()).hungerEdge;
    ScreenEdgeBuilder::Build(scene, warning.transform(), "HungerWarning", look);
    built.warningHolder = &holder.gameObject();
    built.warning = &warning.gameObject();
}

// Low on the right, under the thumb, and above the band along the bottom where prompts and hints
// are shown. The glow behind it (made first, so drawn beneath) starts clear, and so does the
// "Full" over it.
void BuildEatButton(Scene& scene, Transform& canvas, SurvivalHudBuilder::Hud& built) {
    // A sibling of the button, since a child would be drawn over its face. It is 44 larger both
    // ways, 284 by 194, and so shows 22 beyond each side.
    RectTransform& glow =
        UiKit::Place(scene, "ButtonEatGlow", canvas, kEatAnchor, kEatPosition, kEatSize + Vec2{44.0f, 44.0f});
    built.eatGlow = &UiKit::AddImage(glow.gameObject(), kEatGlow.WithAlpha(0.0f), Image::kRounded);
    built.eatGlow->cornerRadius = 46.0f;
    // The glow reaches past the button, and without this its margin would catch presses meant for
    // the game.
    built.eatGlow->raycastTarget = false;
    RectTransform& rect =
        UiKit::Place(scene, SurvivalHudBuilder::kEatButton, canvas, kEatAnchor, kEatPosition, kEatSize);
    UiKit::AddImage(rect.gameObject(), UiKit::kButtonFace.WithAlpha(0.9f), Image::kRounded);
    // The icon spans 23 to 93 from the button's left edge, and the label's box runs from 93 to 207
    // of the 240.
    UiKit::AddFoodIcon(scene, UiKit::Place(scene, "ButtonEatIcon", rect.transform(), {0.0f, 0.5f},
                                           {58.0f, 0.0f}, {70.0f, 70.0f}));
    // The label's box ends where the icon begins, so a larger text grows clear of it.
    RectTransform& label = UiKit::Place(scene, "ButtonEatLabel", rect.transform(), {0.5f, 0.5f},
                                        {30.0f, 0.0f}, {114.0f, 100.0f});
    UiKit::AddText(label.gameObject(), "Eat", 60.0f);
    built.eat = &UiKit::MakeButton(rect.gameObject());
    rect.gameObject().AddComponent<ButtonShortcut>().action = InputAction::Eat;
    // Centred 112 above the button's centre and 70 high, so it starts at 77, just clear of the
    // button's top edge at 75. It stays active and is hidden by its zero alpha alone.
    RectTransform& full = UiKit::Place(scene, "TextEatFull", canvas, kEatAnchor,
                                       kEatPosition + Vec2{0.0f, 112.0f}, {240.0f, 70.0f});
    built.eatFull = &UiKit::AddText(full.gameObject(), "Full", 52.0f, UiKit::kGold.WithAlpha(0.0f));
    built.eatFull->shadow = true;
    built.eatFull->raycastTarget = false;
}

void BuildExperience(Scene& scene, Transform& canvas, SurvivalHudBuilder::Hud& built) {
    RectTransform& level =
        UiKit::Place(scene, "TextLevel", canvas, kTopCentre, {0.0f, -190.0f}, {300.0f, 60.0f});
    const Color fill = Palette::Of(scene.app()).experienceFill;
    // A starting text, replaced through the returned pointer when the level is known.
    built.level = &UiKit::AddText(level.gameObject(), "Lv.1", 46.0f, fill);
    RectTransform& frame =
        UiKit::Place(scene, "ExperienceFrame", canvas, kTopCentre, {0.0f, -238.0f}, {340.0f, 30.0f});
    built.experienceBar = &AddBar(scene, frame, "ExperienceBar", fill);
    // AddBar returns only the fill, so the frame's Image is fetched from the object; this has to
    // come after the AddBar call.
    built.experienceBackground = frame.gameObject().GetComponent<Image>();
}

}  // namespace

// The given HUD must already have its canvas, which is dereferenced unchecked.
SurvivalHudBuilder::Hud SurvivalHudBuilder::Build(Scene& scene, const HudBuilder::Hud& hud) {
    Hud built;
    Transform& canvas = *hud.canvas;
    BuildWarning(scene, canvas, built);
    BuildHunger(scene, canvas, built);
    BuildExperience(scene, canvas, built);
    BuildEatButton(scene, canvas, built);
    return built;
}
