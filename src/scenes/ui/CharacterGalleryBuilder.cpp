/*
 * Lays out the character gallery and wires it to its CharacterGallery component. Build makes the
 * panel, then one card per roster entry, whose status text and outline go into gallery.cards in
 * roster order, the same number a press passes to Pick. Figures are drawn from the parts of each
 * character's look, flattened into rectangles and circles: DrawFigure sorts the parts by depth and
 * DrawFace projects each one twice. Texts created empty here are left for the gallery to fill.
 */
#include "scenes/ui/CharacterGalleryBuilder.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "frontend/CharacterGallery.h"
#include "frontend/CharacterRoster.h"
#include "frontend/ChosenFigure.h"
#include "frontend/SettingMenu.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/templates/CharacterLooks.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kCardSize{300.0f, 360.0f};
constexpr float kOutlineWidth = 10.0f;
constexpr int kColumns = 3;
constexpr float kColumnStep = 330.0f;
constexpr float kFirstRowY = 400.0f;
constexpr float kRowStep = 390.0f;
// The figure on a card: reference pixels per unit, and where its feet stand.
constexpr float kFigureScale = 150.0f;
constexpr Vec2 kFeet{0.0f, -70.0f};
// Seen a little from above and from its right: each unit of depth shifts a part up and aside,
// so every box shows a sliver of its top and side in the darker shade.
constexpr Vec2 kDepthShift{0.35f, 0.25f};
constexpr float kShade = 0.62f;

Image& Flat(Scene& scene, Transform& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
            std::string_view sprite) {
    RectTransform& rect = UiKit::Place(scene, name, parent, kCentre, at, size);
    Image& image = UiKit::AddImage(rect.gameObject(), color, sprite);
    // Pictures on a card let the press through to the card's own button.
    image.raycastTarget = false;
    return image;
}

// One face of a part, as the card sees it at the given depth: a cone as three narrowing tiers.
void DrawFace(Scene& scene, Transform& card, const CharacterLook::Part& part, float z, Color color) {
    // The figure faces the viewer, so its x is mirrored on the card. Greater z is nearer and moves
    // a face down and left; y counts up from the feet.
    const Vec2 at =
        kFeet + Vec2{-part.offset.x, part.offset.y} * kFigureScale + kDepthShift * (-z * kFigureScale);
    const Vec2 size = Vec2{part.size.x, part.size.y} * kFigureScale;
    if (part.mesh == MeshKind::Cone) {
        for (int tier = 0; tier < 3; ++tier) {
            const float height = size.y / 3.0f;
            // Tiers stack upwards from the bottom edge. For a cone 90 high each is 30 high,
            // centred 30 below the middle, on it and 30 above, with widths of 1, 2/3 and 1/3 of
            // the base.
            const Vec2 tierAt{at.x, at.y - size.y * 0.5f + height * (static_cast<float>(tier) + 0.5f)};
            Flat(scene, card, "Tier", tierAt, {size.x * (1.0f - static_cast<float>(tier) / 3.0f), height},
                 color, Image::kSolid);
        }
        return;
    }
    Flat(scene, card, "Part", at, size, color,
         part.mesh == MeshKind::Sphere ? Image::kCircle : Image::kSolid);
}

// Far parts first, so the near ones cover them; each part's back face (shaded) under its front.
void DrawFigure(Scene& scene, Transform& card, const CharacterLook& look) {
    // A copy, because the look is const and the parts are about to be reordered.
    std::vector<CharacterLook::Part> parts = look.body;
    parts.insert(parts.end(), look.openEyes.begin(), look.openEyes.end());
    const auto front = [](const CharacterLook::Part& part) { return part.offset.z + part.size.z * 0.5f; };
    // The sort must be stable: eyes are appended after the body, so where an eye's front lies
    // level with a body part's, the eye is still drawn on top.
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const auto& a, const auto& b) { return front(a) < front(b); });
    for (const CharacterLook::Part& part : parts) {
        // Only the colour is darkened; alpha stays, so a see-through part has an equally
        // see-through back.
        const Color shade{part.color.r * kShade, part.color.g * kShade, part.color.b * kShade, part.color.a};
        DrawFace(scene, card, part, part.offset.z - part.size.z * 0.5f, shade);
        DrawFace(scene, card, part, front(part), part.color);
    }
}

Text& CardText(Scene& scene, Transform& card, const std::string& name, float y, const std::string& content,
               float size, Color color) {
    RectTransform& rect = UiKit::Place(scene, name, card, kCentre, {0.0f, y}, {kCardSize.x, size * 1.2f});
    Text& text = UiKit::AddText(rect.gameObject(), content, size, color);
    text.raycastTarget = false;
    return text;
}

CharacterGallery::Card BuildCard(Scene& scene, Transform& panel, CharacterGallery& gallery, int index,
                                 Vec2 at) {
    const Character& character = CharacterRoster::All()[static_cast<size_t>(index)];
    const std::string name = std::string(CharacterGalleryBuilder::kCardPrefix) + character.id;
    // The outline is a sibling made before the card, not its child, because a child would draw
    // over the card's face. At 320 by 380 it shows as a rim of 10 around the 300 by 360 card.
    Image& outline = Flat(scene, panel, name + "Outline", at, kCardSize + Vec2(kOutlineWidth * 2.0f),
                          UiKit::kGold, Image::kRounded);
    outline.cornerRadius = 30.0f;
    RectTransform& rect = UiKit::Place(scene, name, panel, kCentre, at, kCardSize);
    const CharacterLook& look = CharacterLooks::Of(character.id);
    UiKit::AddImage(rect.gameObject(), look.card, Image::kRounded);
    // The index bound here is the roster index, so it must keep matching the card's place in
    // gallery.cards.
    UiKit::MakeButton(rect.gameObject()).Bind(gallery, &CharacterGallery::Pick, index);
    Transform& card = rect.transform();
    Flat(scene, card, "Ground", {kFeet.x + 12.0f, kFeet.y + 6.0f}, {220.0f, 36.0f},
         Color::Black().WithAlpha(0.25f), Image::kCircle);
    DrawFigure(scene, card, look);
    CardText(scene, card, name + "Name", -106.0f, character.name, 48.0f, Color::White());
    Text& status = CardText(scene, card, name + "Status", -150.0f, "", 42.0f, UiKit::kGold);
    return {&status, &outline};
}

Text& Line(Scene& scene, Transform& panel, const std::string& name, float y, float size, Color color) {
    // Twice the 1.2 line height CardText allows, which leaves room for a message that wraps onto a
    // second line.
    RectTransform& rect = UiKit::Place(scene, name, panel, kCentre, {0.0f, y}, {980.0f, size * 2.4f});
    return UiKit::AddText(rect.gameObject(), "", size, color);
}

}  // namespace

PanelGroup& CharacterGalleryBuilder::Build(Scene& scene, Transform& canvas, SettingMenu& menu,
                                           PanelGroup& backTo, ChosenFigure* figure) {
    RectTransform& rect = RectTransform::Create(scene, kPanel, &canvas);
    rect.StretchToParent();
    PanelGroup& panel = rect.gameObject().AddComponent<PanelGroup>();
    rect.gameObject().AddComponent<FocusGroup>();
    CharacterGallery& gallery = rect.gameObject().AddComponent<CharacterGallery>();
    // May be null when the caller has no figure to pass.
    gallery.figure = figure;
    Transform& root = rect.transform();
    RectTransform& box =
        UiKit::Place(scene, "CharactersBox", root, kCentre, {0.0f, -10.0f}, {1040.0f, 1700.0f});
    UiKit::AddImage(box.gameObject(), UiKit::kInk, Image::kRounded);
    RectTransform& title =
        UiKit::Place(scene, "TextCharacters", root, kCentre, {0.0f, 760.0f}, {900.0f, 130.0f});
    UiKit::AddText(title.gameObject(), "Characters", 96.0f, UiKit::kGold);
    gallery.wallet = &Line(scene, root, kWallet, 650.0f, 60.0f, UiKit::kGold);

    const int count = static_cast<int>(CharacterRoster::All().size());
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // A short last row is centred by its own count. With five characters the first row stands
        // at x -330, 0 and 330, and the second holds two at -165 and 165, with y 10.
        const int inRow = std::min(kColumns, count - row * kColumns);
        const float x =
            (static_cast<float>(i % kColumns) - static_cast<float>(inRow - 1) * 0.5f) * kColumnStep;
        // Rows step down by 390 from y 400. Three fit above the message; a fourth would land at
        // -770, on the Back button at -780.
        gallery.cards.push_back(
            BuildCard(scene, root, gallery, i, {x, kFirstRowY - kRowStep * static_cast<float>(row)}));
    }
    gallery.message = &Line(scene, root, kMessage, -620.0f, 46.0f, Color::White());

    Button& back = UiKit::AddButton(scene, kBackButton, root, {0.0f, -780.0f}, {620.0f, 140.0f}, "Back",
                                    UiKit::kGold, UiKit::kInk, 72.0f);
    // The button keeps the address of backTo, so that panel has to live as long as this one.
    back.Bind(menu, &SettingMenu::OpenNewPanel, &backTo);
    // The panel starts closed: it takes no input and its object is switched off until the menu
    // opens it.
    panel.interactable = false;
    panel.blocksRaycasts = false;
    rect.gameObject().SetActive(false);
    return panel;
}
