/*
 * Builds the figures of the playable characters out of coloured boxes, balls and cones, and finds
 * one by its id. A builder per character fills a CharacterLook with body parts, an open and a shut
 * pair of eyes and a card colour, and those after the Wanderer also set a burst. Looks() runs the
 * builders once into a constant map, and CharacterLooks::Of hands out references into it. Offsets
 * are part centres measured from a point on the ground between the feet, with y up and the face
 * toward +z.
 */
#include "scenes/templates/CharacterLooks.h"

#include <map>
#include <string>

namespace {

using Part = CharacterLook::Part;
constexpr MeshKind kBox = MeshKind::Cube;
constexpr MeshKind kBall = MeshKind::Sphere;
constexpr MeshKind kCone = MeshKind::Cone;
constexpr Color kEye = Color::FromBytes(28, 24, 30);

// Two of a part, mirrored across the figure's middle.
void AddPair(std::vector<Part>& parts, const Part& right) {
    // The part is copied whole and only x changes sign, so colour, size and glow match on both
    // sides. The argument must not be an element of the same vector: push_back may move the
    // storage before the part is read again for the copy.
    parts.push_back(right);
    Part left = right;
    left.offset.x = -right.offset.x;
    parts.push_back(left);
}

// Eyes open (tall) or shut (thin lines) on a face whose front lies at z.
std::vector<Part> Eyes(float x, float y, float z, bool open, Color color = kEye, float emission = 0.0f) {
    std::vector<Part> eyes;
    const Vec3 size = open ? Vec3{0.07f, 0.10f, 0.01f} : Vec3{0.10f, 0.025f, 0.01f};
    // A shut eye ignores the colour and emission passed in and falls back to plain kEye without
    // glow, so a glowing character goes dark when its eyes close.
    AddPair(eyes, {kBox, open ? color : kEye, {x, open ? y : y - 0.01f, z}, size, open ? emission : 0.0f});
    return eyes;
}

// The traveller everybody starts as: round-shouldered body, big head, a red scarf and a sprout.
CharacterLook Wanderer() {
    constexpr Color kCoat = Color::FromBytes(236, 148, 62);
    constexpr Color kSkin = Color::FromBytes(250, 214, 170);
    constexpr Color kScarf = Color::FromBytes(204, 52, 56);
    constexpr Color kCheek = Color::FromBytes(240, 140, 140);
    constexpr Color kBoot = Color::FromBytes(92, 60, 40);
    constexpr Color kSprout = Color::FromBytes(96, 184, 76);
    CharacterLook look;
    // The boots are 0.12 high and centred at 0.06, which puts the soles at y 0. The cheeks lie at
    // z 0.201 because the head is 0.40 deep and its front is at 0.20: the extra 0.001 and their
    // own thickness keep them from flickering against the face. The same trick places flat details
    // on the other figures, so moving or resizing a head or body means moving what lies on it.
    look.body = {
        {kBox, kBoot, {-0.12f, 0.06f, 0.03f}, {0.15f, 0.12f, 0.22f}},
        {kBox, kBoot, {0.12f, 0.06f, 0.03f}, {0.15f, 0.12f, 0.22f}},
        {kBox, kCoat, {0.0f, 0.34f, 0.0f}, {0.46f, 0.42f, 0.40f}},
        {kBox, kScarf, {0.0f, 0.56f, 0.0f}, {0.50f, 0.08f, 0.44f}},
        {kBox, kScarf, {0.14f, 0.46f, -0.23f}, {0.10f, 0.20f, 0.04f}},
        {kBox, kSkin, {0.0f, 0.80f, 0.0f}, {0.44f, 0.40f, 0.40f}},
        {kBox, kCheek, {-0.15f, 0.73f, 0.201f}, {0.07f, 0.04f, 0.01f}},
        {kBox, kCheek, {0.15f, 0.73f, 0.201f}, {0.07f, 0.04f, 0.01f}},
        {kBox, kSprout, {0.0f, 1.06f, 0.0f}, {0.05f, 0.12f, 0.05f}},
        {kBall, kSprout, {0.07f, 1.12f, 0.0f}, {0.14f, 0.05f, 0.09f}},
    };
    // These follow the sizes that Eyes() gives, written out by hand; a change to the eye shape
    // there does not reach this figure.
    look.openEyes = {
        {kBox, kEye, {-0.10f, 0.83f, 0.201f}, {0.07f, 0.10f, 0.01f}},
        {kBox, kEye, {0.10f, 0.83f, 0.201f}, {0.07f, 0.10f, 0.01f}},
    };
    look.shutEyes = {
        {kBox, kEye, {-0.10f, 0.82f, 0.201f}, {0.10f, 0.025f, 0.01f}},
        {kBox, kEye, {0.10f, 0.82f, 0.201f}, {0.10f, 0.025f, 0.01f}},
    };
    look.card = Color::FromBytes(92, 64, 48);
    return look;
}

// Pointed ears, a white muzzle and a bushy tail with a white tip.
CharacterLook Fox() {
    constexpr Color kFur = Color::FromBytes(232, 118, 40);
    constexpr Color kWhite = Color::FromBytes(250, 244, 232);
    constexpr Color kDark = Color::FromBytes(54, 36, 30);
    CharacterLook look;
    AddPair(look.body, {kBox, kDark, {0.12f, 0.05f, 0.03f}, {0.14f, 0.10f, 0.20f}});
    look.body.push_back({kBox, kFur, {0.0f, 0.32f, 0.0f}, {0.44f, 0.40f, 0.40f}});
    look.body.push_back({kBox, kWhite, {0.0f, 0.30f, 0.201f}, {0.24f, 0.28f, 0.01f}});
    // The tail starts inside the body and its tip inside the tail, so no gap shows: the tail runs
    // from z -0.17 to -0.47 past a back at -0.20, and the tip from -0.46 to -0.56.
    look.body.push_back({kBox, kFur, {0.0f, 0.30f, -0.32f}, {0.18f, 0.18f, 0.30f}});
    look.body.push_back({kBox, kWhite, {0.0f, 0.34f, -0.51f}, {0.16f, 0.16f, 0.10f}});
    look.body.push_back({kBox, kFur, {0.0f, 0.76f, 0.02f}, {0.48f, 0.38f, 0.40f}});
    look.body.push_back({kBox, kWhite, {0.0f, 0.68f, 0.25f}, {0.24f, 0.14f, 0.12f}});
    // The muzzle ends at z 0.31, and the nose covers 0.305 to 0.325, half sunk and half standing
    // out.
    look.body.push_back({kBox, kDark, {0.0f, 0.73f, 0.315f}, {0.08f, 0.05f, 0.02f}});
    AddPair(look.body, {kCone, kFur, {0.15f, 1.04f, 0.0f}, {0.16f, 0.20f, 0.10f}});
    AddPair(look.body, {kCone, kDark, {0.15f, 1.11f, 0.0f}, {0.07f, 0.07f, 0.05f}});
    // Both sets take the same position, so swapping one for the other does not shift the face. The
    // head is centred at z 0.02 and 0.40 deep, which puts its front at 0.22 and the eyes just
    // before it.
    look.openEyes = Eyes(0.11f, 0.82f, 0.221f, true);
    look.shutEyes = Eyes(0.11f, 0.82f, 0.221f, false);
    // The end colour has zero alpha, so the bits fade out instead of vanishing at full strength.
    // The last number is how many are thrown.
    look.burst = {ParticleLook::Puff, kFur, kWhite.WithAlpha(0.0f), 18};
    look.card = Color::FromBytes(120, 60, 36);
    return look;
}

// Squat and wide, with eyes that bulge on top of its head.
CharacterLook Frog() {
    constexpr Color kSkin = Color::FromBytes(98, 182, 74);
    constexpr Color kBelly = Color::FromBytes(206, 228, 128);
    constexpr Color kDark = Color::FromBytes(48, 108, 44);
    constexpr Color kEyeWhite = Color::FromBytes(248, 248, 236);
    constexpr Color kCheek = Color::FromBytes(240, 150, 140);
    CharacterLook look;
    AddPair(look.body, {kBox, kDark, {0.17f, 0.03f, 0.06f}, {0.20f, 0.06f, 0.26f}});
    look.body.push_back({kBox, kSkin, {0.0f, 0.26f, 0.0f}, {0.56f, 0.40f, 0.46f}});
    look.body.push_back({kBox, kBelly, {0.0f, 0.22f, 0.231f}, {0.36f, 0.26f, 0.01f}});
    look.body.push_back({kBox, kSkin, {0.0f, 0.56f, 0.02f}, {0.60f, 0.24f, 0.46f}});
    look.body.push_back({kBox, kDark, {0.0f, 0.50f, 0.251f}, {0.40f, 0.03f, 0.01f}});
    AddPair(look.body, {kBox, kCheek, {0.22f, 0.55f, 0.251f}, {0.07f, 0.04f, 0.01f}});
    // The eyeballs reach down to y 0.63 while the head ends at 0.68, so they sit sunk 0.05 into
    // it.
    AddPair(look.body, {kBall, kEyeWhite, {0.17f, 0.72f, 0.08f}, {0.18f, 0.18f, 0.18f}});
    // The pupils go on the eyeballs and not on the face: a ball centred at z 0.08 with a radius of
    // 0.09 ends at 0.17, and 0.172 is just in front of that.
    look.openEyes = Eyes(0.17f, 0.73f, 0.172f, true);
    look.shutEyes = Eyes(0.17f, 0.73f, 0.172f, false);
    look.burst = {ParticleLook::Puff, kSkin, kBelly.WithAlpha(0.0f), 18};
    look.card = Color::FromBytes(40, 96, 56);
    return look;
}

// Black back, white front, an orange beak and flat orange feet.
CharacterLook Penguin() {
    constexpr Color kBlack = Color::FromBytes(36, 40, 52);
    constexpr Color kWhite = Color::FromBytes(244, 246, 250);
    constexpr Color kOrange = Color::FromBytes(250, 150, 40);
    CharacterLook look;
    AddPair(look.body, {kBox, kOrange, {0.10f, 0.03f, 0.08f}, {0.14f, 0.06f, 0.22f}});
    look.body.push_back({kBox, kBlack, {0.0f, 0.40f, 0.0f}, {0.46f, 0.64f, 0.42f}});
    look.body.push_back({kBox, kWhite, {0.0f, 0.37f, 0.211f}, {0.32f, 0.50f, 0.01f}});
    AddPair(look.body, {kBox, kBlack, {0.26f, 0.44f, 0.0f}, {0.06f, 0.40f, 0.22f}});
    look.body.push_back({kBox, kBlack, {0.0f, 0.87f, 0.0f}, {0.40f, 0.30f, 0.38f}});
    look.body.push_back({kBox, kWhite, {0.0f, 0.85f, 0.191f}, {0.28f, 0.20f, 0.01f}});
    look.body.push_back({kBox, kOrange, {0.0f, 0.80f, 0.25f}, {0.10f, 0.06f, 0.12f}});
    // The eyes lie over the white face patch, whose own front is at z 0.196, so they need 0.197 to
    // show where the patch itself needed 0.191.
    look.openEyes = Eyes(0.08f, 0.89f, 0.197f, true);
    look.shutEyes = Eyes(0.08f, 0.89f, 0.197f, false);
    look.burst = {ParticleLook::Puff, kWhite, kBlack.WithAlpha(0.0f), 20};
    look.card = Color::FromBytes(52, 84, 124);
    return look;
}

// Plate armour, a visored helmet with a red plume, and a tabard.
CharacterLook Knight() {
    constexpr Color kSteel = Color::FromBytes(172, 180, 192);
    constexpr Color kDarkSteel = Color::FromBytes(88, 94, 108);
    constexpr Color kRed = Color::FromBytes(200, 42, 52);
    constexpr Color kGold = Color::FromBytes(232, 190, 80);
    constexpr Color kGlint = Color::FromBytes(200, 230, 255);
    CharacterLook look;
    AddPair(look.body, {kBox, kDarkSteel, {0.12f, 0.06f, 0.03f}, {0.15f, 0.12f, 0.22f}});
    look.body.push_back({kBox, kSteel, {0.0f, 0.34f, 0.0f}, {0.48f, 0.44f, 0.42f}});
    look.body.push_back({kBox, kRed, {0.0f, 0.34f, 0.211f}, {0.24f, 0.34f, 0.01f}});
    // The belt is 0.02 wider and deeper than the breastplate, which brings its front to z 0.22,
    // ahead of the tabard's 0.216, so it crosses over the cloth.
    look.body.push_back({kBox, kGold, {0.0f, 0.20f, 0.0f}, {0.50f, 0.05f, 0.44f}});
    AddPair(look.body, {kBox, kSteel, {0.28f, 0.54f, 0.0f}, {0.14f, 0.08f, 0.36f}});
    look.body.push_back({kBox, kSteel, {0.0f, 0.80f, 0.0f}, {0.44f, 0.42f, 0.42f}});
    look.body.push_back({kBox, kDarkSteel, {0.0f, 0.84f, 0.211f}, {0.32f, 0.06f, 0.01f}});
    // This gold mount fills the gap between the helmet's top at y 1.01 and the plume's underside
    // at 1.03.
    look.body.push_back({kBox, kGold, {0.0f, 1.03f, 0.0f}, {0.06f, 0.05f, 0.06f}});
    look.body.push_back({kBox, kRed, {0.0f, 1.10f, -0.04f}, {0.08f, 0.14f, 0.32f}});
    // Eyes() would make these 0.10 tall, too much for a visor slit of 0.06, so the glints are
    // sized by hand at 0.03.
    AddPair(look.openEyes, {kBox, kGlint, {0.08f, 0.84f, 0.213f}, {0.05f, 0.03f, 0.01f}, 0.8f});
    // One steel plate of the slit's exact width and height, slightly in front of it, covers the
    // slit and reads as a closed visor.
    look.shutEyes = {{kBox, kSteel, {0.0f, 0.84f, 0.213f}, {0.32f, 0.06f, 0.01f}}};
    look.burst = {ParticleLook::Spark, Color::FromBytes(255, 244, 210), kSteel.WithAlpha(0.0f), 24};
    look.card = Color::FromBytes(80, 40, 52);
    return look;
}

// A boxy head on a neck, bolts for ears, glowing eyes and an antenna with a light on top.
CharacterLook Robot() {
    constexpr Color kShell = Color::FromBytes(70, 168, 178);
    constexpr Color kHead = Color::FromBytes(150, 208, 214);
    constexpr Color kDark = Color::FromBytes(40, 50, 62);
    constexpr Color kGlow = Color::FromBytes(120, 255, 200);
    constexpr Color kLamp = Color::FromBytes(255, 92, 80);
    CharacterLook look;
    AddPair(look.body, {kBox, kDark, {0.12f, 0.05f, 0.02f}, {0.16f, 0.10f, 0.22f}});
    look.body.push_back({kBox, kShell, {0.0f, 0.34f, 0.0f}, {0.46f, 0.42f, 0.40f}});
    look.body.push_back({kBox, kDark, {0.0f, 0.36f, 0.201f}, {0.26f, 0.16f, 0.01f}});
    // The two chest lights differ in colour, so they are added one by one and not through AddPair.
    look.body.push_back({kBox, kLamp, {-0.06f, 0.38f, 0.203f}, {0.05f, 0.05f, 0.01f}, 1.0f});
    look.body.push_back({kBox, kGlow, {0.05f, 0.38f, 0.203f}, {0.05f, 0.05f, 0.01f}, 1.0f});
    look.body.push_back({kBox, kDark, {0.0f, 0.58f, 0.0f}, {0.16f, 0.06f, 0.16f}});
    look.body.push_back({kBox, kHead, {0.0f, 0.80f, 0.0f}, {0.48f, 0.36f, 0.40f}});
    AddPair(look.body, {kBox, kDark, {0.26f, 0.80f, 0.0f}, {0.05f, 0.14f, 0.14f}});
    look.body.push_back({kBox, kDark, {0.0f, 0.72f, 0.201f}, {0.20f, 0.03f, 0.01f}});
    look.body.push_back({kBox, kDark, {0.0f, 1.05f, 0.0f}, {0.03f, 0.16f, 0.03f}});
    look.body.push_back({kBall, kLamp, {0.0f, 1.15f, 0.0f}, {0.10f, 0.10f, 0.10f}, 1.0f});
    // The glow is passed for the open eyes alone; the shut pair takes the defaults.
    look.openEyes = Eyes(0.11f, 0.84f, 0.201f, true, kGlow, 1.0f);
    look.shutEyes = Eyes(0.11f, 0.84f, 0.201f, false);
    look.burst = {ParticleLook::Spark, kGlow, kShell.WithAlpha(0.0f), 26};
    look.card = Color::FromBytes(36, 84, 96);
    return look;
}

// A long robe with stars, a white beard and a tall pointed hat.
CharacterLook Wizard() {
    constexpr Color kRobe = Color::FromBytes(112, 72, 172);
    constexpr Color kHat = Color::FromBytes(84, 52, 142);
    constexpr Color kBeard = Color::FromBytes(240, 240, 236);
    constexpr Color kSkin = Color::FromBytes(250, 214, 170);
    constexpr Color kStar = Color::FromBytes(255, 214, 90);
    constexpr Color kBoot = Color::FromBytes(92, 60, 40);
    CharacterLook look;
    AddPair(look.body, {kBox, kBoot, {0.11f, 0.05f, 0.05f}, {0.14f, 0.10f, 0.20f}});
    look.body.push_back({kBox, kRobe, {0.0f, 0.32f, 0.0f}, {0.50f, 0.54f, 0.44f}});
    look.body.push_back({kBox, kStar, {0.14f, 0.22f, 0.221f}, {0.06f, 0.06f, 0.01f}, 0.4f});
    look.body.push_back({kBox, kStar, {-0.12f, 0.36f, 0.221f}, {0.05f, 0.05f, 0.01f}, 0.4f});
    look.body.push_back({kBox, kSkin, {0.0f, 0.76f, 0.0f}, {0.40f, 0.34f, 0.38f}});
    // The beard hangs across both head and robe, so it is thick enough to pass the robe's front at
    // z 0.22: it ends at 0.235.
    look.body.push_back({kBox, kBeard, {0.0f, 0.58f, 0.205f}, {0.32f, 0.30f, 0.06f}});
    look.body.push_back({kBox, kBeard, {0.0f, 0.69f, 0.195f}, {0.22f, 0.05f, 0.02f}});
    look.body.push_back({kBox, kHat, {0.0f, 0.95f, 0.0f}, {0.58f, 0.05f, 0.54f}});
    // The hat band is 0.02 wider and deeper than the foot of the cone, so it shows as a ring
    // between brim and cone.
    look.body.push_back({kBox, kStar, {0.0f, 0.99f, 0.0f}, {0.40f, 0.04f, 0.38f}});
    look.body.push_back({kCone, kHat, {0.0f, 1.24f, 0.0f}, {0.38f, 0.52f, 0.36f}});
    look.openEyes = Eyes(0.09f, 0.81f, 0.191f, true);
    look.shutEyes = Eyes(0.09f, 0.81f, 0.191f, false);
    look.burst = {ParticleLook::Spark, kStar, kRobe.WithAlpha(0.0f), 28};
    look.card = Color::FromBytes(62, 44, 104);
    return look;
}

const std::map<std::string, CharacterLook, std::less<>>& Looks() {
    // Built on the first call and kept until the program ends. The map is constant and its entries
    // do not move, so references into it can be held for long, as the templates do. The
    // std::less<> comparison lets find() take a string_view without making a string.
    static const std::map<std::string, CharacterLook, std::less<>> looks = {
        {"Wanderer", Wanderer()}, {"Fox", Fox()},     {"Frog", Frog()},     {"Penguin", Penguin()},
        {"Knight", Knight()},     {"Robot", Robot()}, {"Wizard", Wizard()},
    };
    return looks;
}

}  // namespace

const CharacterLook& CharacterLooks::Of(std::string_view id) {
    const auto found = Looks().find(id);
    // Ids must match exactly, so "fox" gets the Wanderer's look. That entry must stay in the map,
    // since at() throws when its key is missing.
    return found != Looks().end() ? found->second : Looks().at("Wanderer");
}
