/*
 * Builds the food, coin and rest objects that stand on tiles, plus the puff of particles some of
 * them use. Each public function returns a builder, and the objects come into being when that
 * builder runs with a scene. A builder makes a root with a TileObject, adds box and cylinder
 * shapes through the helpers above, then attaches the trigger and the component that acts on it.
 * The bush and the ketupat share one component and tag, and differ in their colliders and
 * settings.
 */
#include "scenes/templates/SurvivalTemplates.h"

#include "core/Color.h"
#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/templates/TemplateRegistry.h"
#include "survival/BerryBush.h"
#include "survival/GoldCoin.h"
#include "survival/SleepPoint.h"
#include "world/TileObject.h"

namespace {

constexpr Color kLeaf = Color::FromBytes(58, 138, 62);
constexpr Color kLeafDark = Color::FromBytes(38, 104, 46);
constexpr Color kLeafLight = Color::FromBytes(96, 170, 74);
constexpr Color kBerry = Color::FromBytes(214, 38, 70);
constexpr Color kStem = Color::FromBytes(104, 72, 44);
constexpr Color kWeave = Color::FromBytes(196, 200, 98);
constexpr Color kWeaveDark = Color::FromBytes(142, 156, 60);
constexpr Color kGold = Color::FromBytes(255, 200, 56);
constexpr Color kGoldDeep = Color::FromBytes(222, 158, 32);
constexpr Color kStone = Color::FromBytes(128, 130, 138);
constexpr Color kStoneDark = Color::FromBytes(96, 98, 106);
constexpr Color kMat = Color::FromBytes(62, 96, 168);
constexpr Color kBlanket = Color::FromBytes(196, 70, 62);
constexpr Color kPillow = Color::FromBytes(240, 236, 222);
constexpr Color kWood = Color::FromBytes(120, 84, 52);
constexpr Color kLanternGlow = Color::FromBytes(255, 214, 120);

// Berry centres lie on or near the faces of the leaf boxes, so the 0.14 cubes are half sunk. The
// main box is 0.72 wide, which puts its sides at 0.36, and a berry there sticks out 0.07; the spot
// at height 0.78 sits on the side of the light top box instead. Move these whenever the leaves
// change size, or berries will sink in or float.
constexpr Vec3 kBerrySpots[] = {{0.36f, 0.34f, 0.12f},  {-0.2f, 0.5f, 0.36f}, {0.1f, 0.62f, -0.36f},
                                {-0.36f, 0.26f, -0.1f}, {0.2f, 0.78f, 0.2f},  {-0.12f, 0.2f, -0.37f}};

// What stands on a tile: the pickup's object carries the trigger (and, for a bush, the solid
// box the strike meets) over the whole of its cell but its edges.
BoxCollider& AddBox(GameObject& object, bool isTrigger, const Vec3& center, const Vec3& size) {
    // Adds a new collider on every call, so one object can carry both a solid box and a trigger.
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.isTrigger = isTrigger;
    box.center = center;
    box.size = size;
    return box;
}

// The berry that rises above a harvested bush; hidden until then.
MeshRenderer& AddFoodIcon(Scene& scene, GameObject& bush) {
    // A separate child object lets the icon move without moving the bush.
    GameObject& icon = scene.CreateObject("FoodIcon", &bush.transform());
    icon.transform().SetLocalPosition({0.0f, 1.15f, 0.0f});
    // Hidden by zero alpha, not by being disabled, so raising the alpha is enough to show it. The
    // renderer is returned so that the bush component can keep a pointer to it.
    MeshRenderer& berry =
        MeshRenderer::Add(icon, MeshKind::Sphere, kBerry.WithAlpha(0.0f), Vec3(0.0f), Vec3(0.32f), false);
    berry.emission = 0.6f;
    return berry;
}

void AddBushLeaves(GameObject& bush) {
    MeshRenderer::Add(bush, MeshKind::Cube, kStem, {0.0f, 0.06f, 0.0f}, {0.18f, 0.12f, 0.18f});
    MeshRenderer::Add(bush, MeshKind::Cube, kLeaf, {0.0f, 0.38f, 0.0f}, {0.72f, 0.52f, 0.72f});
    MeshRenderer::Add(bush, MeshKind::Cube, kLeafDark, {0.14f, 0.28f, -0.12f}, {0.56f, 0.4f, 0.56f});
    MeshRenderer::Add(bush, MeshKind::Cube, kLeafLight, {-0.06f, 0.7f, 0.04f}, {0.5f, 0.26f, 0.5f});
    for (const Vec3& spot : kBerrySpots)
        MeshRenderer::Add(bush, MeshKind::Cube, kBerry, spot, Vec3(0.14f), false);
}

void AddParcel(Scene& scene, GameObject& ketupat) {
    // A diamond of woven leaves: a box turned on its corner, with darker strands across it.
    GameObject& parcel = scene.CreateObject("Parcel", &ketupat.transform());
    parcel.transform().SetLocalPosition({0.0f, 0.36f, 0.0f});
    // Turned on its corner, the 0.4 square is about 0.57 tall, so centred at 0.36 its lowest
    // corner hangs roughly 0.08 above the tile.
    parcel.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    MeshRenderer::Add(parcel, MeshKind::Cube, kWeave, Vec3(0.0f), {0.4f, 0.4f, 0.3f});
    for (float offset : {-0.1f, 0.1f}) {
        // The strands are 0.01 larger than the box in height and depth, so they stand 0.005 proud
        // of its faces; equal sizes would put both surfaces in the same plane and make them
        // flicker.
        MeshRenderer::Add(parcel, MeshKind::Cube, kWeaveDark, {offset, 0.0f, 0.0f}, {0.04f, 0.41f, 0.31f},
                          false);
        MeshRenderer::Add(parcel, MeshKind::Cube, kWeaveDark, {0.0f, offset, 0.0f}, {0.41f, 0.04f, 0.31f},
                          false);
    }
    // The tail of the last strand, sticking up out of the weave.
    MeshRenderer::Add(ketupat, MeshKind::Cube, kWeaveDark, {0.05f, 0.72f, 0.0f}, {0.04f, 0.16f, 0.04f},
                      false);
}

void AddCoin(Scene& scene, GameObject& holder) {
    GameObject& coin = scene.CreateObject("GoldCoin", &holder.transform());
    // The disc is 0.5 across, so its lower edge is at 0.62 - 0.25 = 0.37, just clear of the cup's
    // rim at 0.36. Raise the coin if the holder grows.
    coin.transform().SetLocalPosition({0.0f, 0.62f, 0.0f});
    coin.AddComponent<GoldCoin>();
    // The trigger sits on the coin, not on the holder, and spans heights 0.32 to 0.92.
    AddBox(coin, true, Vec3(0.0f), Vec3(0.6f));
    // The disc stands on its edge; the coin spins about the up axis of its own object.
    GameObject& face = scene.CreateObject("CoinFace", &coin.transform());
    face.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    MeshRenderer::Add(face, MeshKind::Cylinder, kGold, Vec3(0.0f), {0.5f, 0.08f, 0.5f}).emission = 0.3f;
    // Narrower but 0.02 thicker than the gold disc, so it shows as a darker centre standing out
    // 0.01 on both faces.
    MeshRenderer::Add(face, MeshKind::Cylinder, kGoldDeep, Vec3(0.0f), {0.32f, 0.1f, 0.32f}).emission = 0.2f;
}

}  // namespace

void SurvivalTemplates::Register(TemplateRegistry& registry) {
    registry.Add(kBerryBush, BerryBush());
    registry.Add(kKetupat, Ketupat());
    registry.Add(kCoinHolder, CoinHolder());
    registry.Add(kRestPoint, RestPoint());
    registry.Add(kPuff, Puff());
}

Template SurvivalTemplates::BerryBush() {
    return [](Scene& scene) -> GameObject& {
        GameObject& bush = scene.CreateObject("BerryBush");
        bush.tag = Tags::kBush;
        bush.AddComponent<TileObject>();
        AddBushLeaves(bush);
        // Both boxes span heights 0 to 0.8 and leave 0.1 free on each side of a unit cell, so they
        // stay clear of the neighbouring cells. Keep the two the same size when changing either.
        AddBox(bush, false, {0.0f, 0.4f, 0.0f}, Vec3(0.8f));
        AddBox(bush, true, {0.0f, 0.4f, 0.0f}, Vec3(0.8f));
        ::BerryBush& food = bush.AddComponent<::BerryBush>();
        // This stores a template, not an object: no particles exist until the component makes a
        // copy. The food amount is not set here, so the bush keeps the component's default.
        food.puff = Puff();
        food.foodIcon = &AddFoodIcon(scene, bush);
        return bush;
    };
}

Template SurvivalTemplates::Ketupat() {
    return [](Scene& scene) -> GameObject& {
        GameObject& ketupat = scene.CreateObject("Ketupat");
        // Carries the bush's tag and component, so code that finds one by tag must be ready for
        // the other; the two flags below tell them apart.
        ketupat.tag = Tags::kBush;
        ketupat.AddComponent<TileObject>();
        AddParcel(scene, ketupat);
        // With no solid box beside this trigger, nothing here blocks the player from entering the
        // cell.
        AddBox(ketupat, true, {0.0f, 0.4f, 0.0f}, Vec3(0.7f));
        ::BerryBush& food = ketupat.AddComponent<::BerryBush>();
        food.availableFood = kKetupatFood;
        food.isInstantPickup = true;
        food.isKetupat = true;
        // No foodIcon is assigned for a ketupat, so code using that pointer cannot count on one
        // being there.
        food.puff = Puff();
        return ketupat;
    };
}

Template SurvivalTemplates::CoinHolder() {
    return [](Scene& scene) -> GameObject& {
        GameObject& holder = scene.CreateObject("CoinHolder");
        holder.AddComponent<TileObject>();
        // A squat stone post with a cup on top that the coin hovers over.
        MeshRenderer::Add(holder, MeshKind::Cylinder, kStoneDark, {0.0f, 0.05f, 0.0f}, {0.5f, 0.1f, 0.5f});
        // The post spans 0.09 to 0.31, sinking 0.01 into the base below and the cup above so that
        // no seam shows.
        MeshRenderer::Add(holder, MeshKind::Cylinder, kStone, {0.0f, 0.2f, 0.0f}, {0.22f, 0.22f, 0.22f});
        MeshRenderer::Add(holder, MeshKind::Cylinder, kStoneDark, {0.0f, 0.33f, 0.0f}, {0.36f, 0.06f, 0.36f});
        AddCoin(scene, holder);
        return holder;
    };
}

Template SurvivalTemplates::RestPoint() {
    return [](Scene& scene) -> GameObject& {
        GameObject& rest = scene.CreateObject("RestPoint");
        rest.AddComponent<TileObject>();
        MeshRenderer::Add(rest, MeshKind::Cube, kMat, {0.0f, 0.04f, 0.05f}, {0.62f, 0.08f, 0.86f});
        // Slightly wider than the mat, 0.64 against 0.62, and sunk 0.02 into it, so it drapes over
        // both edges without sharing a face with them.
        MeshRenderer::Add(rest, MeshKind::Cube, kBlanket, {0.0f, 0.1f, 0.2f}, {0.64f, 0.08f, 0.5f});
        MeshRenderer::Add(rest, MeshKind::Cube, kPillow, {0.0f, 0.13f, -0.26f}, {0.46f, 0.12f, 0.2f});
        MeshRenderer::Add(rest, MeshKind::Cube, kWood, {0.4f, 0.35f, -0.36f}, {0.06f, 0.7f, 0.06f});
        MeshRenderer::Add(rest, MeshKind::Cube, kWood, {0.4f, 0.72f, -0.36f}, {0.18f, 0.04f, 0.18f});
        // The lamp surrounds the upper part of the post, from 0.555 to 0.685, and ends just under
        // the cap at 0.70.
        MeshRenderer::Add(rest, MeshKind::Cube, kLanternGlow, {0.4f, 0.62f, -0.36f}, Vec3(0.13f), false)
            .emission = 1.0f;
        AddBox(rest, true, {0.0f, 0.4f, 0.0f}, Vec3(0.8f));
        rest.AddComponent<SleepPoint>().puff = Puff();
        return rest;
    };
}

// Each call returns a separate template with the same settings. The bush, the ketupat and the rest
// point all take theirs from here, so a change shows in all of them as well as under the
// registered name.
Template SurvivalTemplates::Puff() {
    return [](Scene& scene) -> GameObject& {
        GameObject& puff = scene.CreateObject("Puff");
        ParticleEmitter& cloud = puff.AddComponent<ParticleEmitter>();
        cloud.look = ParticleLook::Puff;
        cloud.burstCount = 14;
        cloud.lifetime = 0.6f;
        cloud.speed = 1.6f;
        cloud.spread = 0.8f;
        cloud.emitBox = {0.5f, 0.3f, 0.5f};
        // Negative gravity makes the cloud rise while drag slows its first push; it more than
        // doubles in size as its alpha falls to zero.
        cloud.gravity = -0.6f;
        cloud.drag = 2.5f;
        cloud.startColor = Color::FromBytes(236, 232, 214, 230);
        cloud.endColor = Color::FromBytes(200, 214, 170, 0);
        cloud.startSize = 0.28f;
        cloud.endSize = 0.7f;
        return puff;
    };
}
