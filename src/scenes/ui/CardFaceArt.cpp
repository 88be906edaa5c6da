/*
 * Builds the pictures on the cards by stacking flat UI shapes, later ones over earlier ones.
 * AddFaces makes a stretched child for each name in CardFace::kFaces, has DrawingOf choose the
 * function that fills it, and leaves the CardFace component to show one at a time. AddBack draws
 * the cover the same way. Positions are measured from the centre of the card, so a drawing needs
 * no knowledge of where its card lies.
 */
#include "scenes/ui/CardFaceArt.h"

#include <string>

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UiKit.h"
#include "story/CardFace.h"

namespace {

constexpr Color kBerry = Color::FromBytes(126, 38, 92);
// White at a little over half opacity, so the colour beneath tints the highlight; the heart
// borrows it as well.
constexpr Color kBerryShine = Color::FromBytes(255, 255, 255, 150);
constexpr Color kLeaf = Color::FromBytes(70, 150, 60);
constexpr Color kBone = Color::FromBytes(236, 230, 212);
constexpr Color kWood = Color::FromBytes(128, 84, 46);
constexpr Color kGlass = Color::FromBytes(180, 222, 240, 140);
constexpr Color kSand = Color::FromBytes(226, 182, 96);
constexpr Color kFlameOuter = Color::FromBytes(236, 98, 34);
constexpr Color kFlameInner = Color::FromBytes(255, 214, 72);
constexpr Color kBackFace = Color::FromBytes(44, 56, 104);
constexpr Color kBackInset = Color::FromBytes(30, 38, 74);

// One shape of a face, in reference pixels from the face's centre.
void Shape(Scene& scene, Transform& parent, Vec2 at, Vec2 size, Color color, std::string_view sprite,
           float cornerRadius = 24.0f) {
    RectTransform& rect = UiKit::Place(scene, "Shape", parent, {0.5f, 0.5f}, at, size);
    Image& image = UiKit::AddImage(rect.gameObject(), color, sprite);
    image.cornerRadius = cornerRadius;
    // The art must not catch presses meant for whatever lies under it.
    image.raycastTarget = false;
}

Transform& FaceRoot(Scene& scene, Transform& faces, std::string_view name) {
    RectTransform& rect = RectTransform::Create(scene, std::string(name), &faces);
    rect.StretchToParent();
    // The root fills its parent, so the centre that shapes are anchored to is the centre of the
    // whole face.
    return rect.transform();
}

void Coin(Scene& scene, Transform& face) {
    Shape(scene, face, {0.0f, 0.0f}, {140.0f, 140.0f}, Color::White(), Image::kCoin);
}

void Berry(Scene& scene, Transform& face) {
    // Drawn first so that the top berry, which reaches up to y 66, covers the lower edge of the
    // leaf. A radius of 13 is half the leaf's height, which rounds its ends fully.
    Shape(scene, face, {0.0f, 70.0f}, {70.0f, 26.0f}, kLeaf, Image::kRounded, 13.0f);
    for (Vec2 at : {Vec2{-34.0f, -20.0f}, Vec2{34.0f, -20.0f}, Vec2{0.0f, 30.0f}}) {
        Shape(scene, face, at, {72.0f, 72.0f}, kBerry, Image::kCircle);
        // Each highlight sits up and to the left of its own berry, and is drawn before the next
        // berry, which may overlap it.
        Shape(scene, face, at + Vec2{-14.0f, 14.0f}, {18.0f, 18.0f}, kBerryShine, Image::kCircle);
    }
}

void Heart(Scene& scene, Transform& face) {
    Shape(scene, face, {0.0f, 0.0f}, {150.0f, 138.0f}, UiKit::kHeart, Image::kHeart);
    Shape(scene, face, {-34.0f, 26.0f}, {26.0f, 26.0f}, kBerryShine, Image::kCircle);
}

void Skull(Scene& scene, Transform& face) {
    Shape(scene, face, {0.0f, 18.0f}, {136.0f, 124.0f}, kBone, Image::kCircle);
    // The jaw overlaps the round cranium in the same colour, so the two read as one outline; the
    // dark shapes have to come after both.
    Shape(scene, face, {0.0f, -46.0f}, {84.0f, 56.0f}, kBone, Image::kRounded, 14.0f);
    for (float x : {-30.0f, 30.0f})
        Shape(scene, face, {x, 16.0f}, {36.0f, 40.0f}, UiKit::kInk, Image::kCircle);
    Shape(scene, face, {0.0f, -14.0f}, {14.0f, 20.0f}, UiKit::kInk, Image::kRounded, 7.0f);
    // Three dark gaps split the 84 wide jaw into four teeth of nearly equal width, 16 or 17 each.
    // They span y -71 to -41, inside the jaw's -74 to -18.
    for (float x : {-22.0f, 0.0f, 22.0f})
        Shape(scene, face, {x, -56.0f}, {6.0f, 30.0f}, UiKit::kInk, Image::kSolid);
}

void Hourglass(Scene& scene, Transform& face) {
    // The bulbs are 76 high and centred at 38 and -38, so they meet exactly at y 0, where the
    // stream of sand passes through.
    Shape(scene, face, {0.0f, 38.0f}, {86.0f, 76.0f}, kGlass, Image::kCircle);
    Shape(scene, face, {0.0f, -38.0f}, {86.0f, 76.0f}, kGlass, Image::kCircle);
    Shape(scene, face, {0.0f, 24.0f}, {40.0f, 24.0f}, kSand, Image::kCircle);
    Shape(scene, face, {0.0f, -4.0f}, {6.0f, 44.0f}, kSand, Image::kSolid);
    Shape(scene, face, {0.0f, -56.0f}, {64.0f, 32.0f}, kSand, Image::kCircle);
    for (float x : {-54.0f, 54.0f}) Shape(scene, face, {x, 0.0f}, {10.0f, 160.0f}, kWood, Image::kSolid);
    // The caps come after the posts and hide their ends: a post stops at y 80, while a cap covers
    // 73 to 91.
    for (float y : {-82.0f, 82.0f})
        Shape(scene, face, {0.0f, y}, {130.0f, 18.0f}, kWood, Image::kRounded, 9.0f);
}

void Flame(Scene& scene, Transform& face) {
    // A pill, since the radius is half the width. It merges with the circle below into one flame,
    // and the same pair is repeated smaller and brighter on top.
    Shape(scene, face, {0.0f, 24.0f}, {70.0f, 130.0f}, kFlameOuter, Image::kRounded, 35.0f);
    Shape(scene, face, {0.0f, -28.0f}, {120.0f, 110.0f}, kFlameOuter, Image::kCircle);
    Shape(scene, face, {0.0f, -6.0f}, {40.0f, 80.0f}, kFlameInner, Image::kRounded, 20.0f);
    Shape(scene, face, {0.0f, -36.0f}, {66.0f, 62.0f}, kFlameInner, Image::kCircle);
}

using FaceDrawing = void (*)(Scene&, Transform&);

FaceDrawing DrawingOf(std::string_view face) {
    if (face == CardFace::kCoin) return Coin;
    if (face == CardFace::kBerry) return Berry;
    if (face == CardFace::kHeart) return Heart;
    if (face == CardFace::kSkull) return Skull;
    if (face == CardFace::kHourglass) return Hourglass;
    // The fallback for every name not matched above, so a face added to CardFace::kFaces without a
    // branch here is drawn as a flame.
    return Flame;
}

}  // namespace

void CardFaceArt::AddFaces(Scene& scene, Transform& parent) {
    RectTransform& faces = RectTransform::Create(scene, "Face", &parent);
    faces.StretchToParent();
    for (std::string_view name : CardFace::kFaces)
        DrawingOf(name)(scene, FaceRoot(scene, faces.transform(), name));
    // Show comes last, once every face child exists. Taking front() means kFaces must never be
    // empty.
    faces.gameObject().AddComponent<CardFace>().Show(CardFace::kFaces.front());
}

void CardFaceArt::AddBack(Scene& scene, Transform& card) {
    // Call this after the card's other children are made: the back covers them only by being the
    // last one.
    RectTransform& back = RectTransform::Create(scene, "CardBack", &card);
    back.StretchToParent();
    UiKit::AddImage(back.gameObject(), kBackFace, Image::kRounded).raycastTarget = false;
    Transform& art = back.transform();
    Shape(scene, art, {0.0f, 0.0f}, {kCardWidth - 36.0f, kCardHeight - 36.0f}, kBackInset, Image::kRounded,
          16.0f);
    // Gold, inset colour and gold again make a ring 20 wide, (96 - 56) / 2, around a dot.
    Shape(scene, art, {0.0f, 0.0f}, {96.0f, 96.0f}, UiKit::kGold, Image::kCircle);
    Shape(scene, art, {0.0f, 0.0f}, {56.0f, 56.0f}, kBackInset, Image::kCircle);
    Shape(scene, art, {0.0f, 0.0f}, {22.0f, 22.0f}, UiKit::kGold, Image::kCircle);
    for (float y : {-110.0f, 110.0f})
        Shape(scene, art, {0.0f, y}, {120.0f, 8.0f}, UiKit::kGold, Image::kRounded, 4.0f);
}
