/*
 * Checks the scene's PhysicsWorld: raycasts, overlap queries, trigger events, falling and blasted
 * bodies, and the grid behind the queries. Small helpers build boxes, spheres and floors;
 * ContactLog components write trigger events to a shared journal that is compared with an exact
 * list. Queries must see a changed pose or setting at once, while contacts and body motion advance
 * only in fixed steps, so tests call Step before checking those. Since a fixed step is longer than
 * one frame, two frames are needed to be sure of getting one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestApp.h"

namespace {

// Where unused pool copies are left, far from anything a test looks at.
const Vec3 kParked{-10000.0f, -10000.0f, -10000.0f};
const Vec3 kDown{0.0f, -1.0f, 0.0f};
// Frames at 60 per second that hold at least one fixed step of 0.02 s.
constexpr int kFramesForAStep = 2;

// The size and trigger flag are written after the component is added. Outside a scene build the
// collider may already be in the world by then, so such late writes must still reach it.
BoxCollider& AddBox(Scene& scene, const std::string& name, const Vec3& position,
                    const Vec3& size = Vec3(1.0f), const std::string& tag = "Untagged",
                    bool trigger = false) {
    GameObject& object = scene.CreateObject(name);
    object.tag = tag;
    object.transform().SetPosition(position);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

SphereCollider& AddSphere(Scene& scene, const std::string& name, const Vec3& position, float radius,
                          bool trigger = false) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return sphere;
}

// A strip of ground tiles: unit boxes at whole x and z, tops at y = 0.5.
void AddFloor(Scene& scene, int minX, int maxX, int minZ, int maxZ) {
    for (int x = minX; x <= maxX; ++x) {
        // Each tile runs from y = -0.5 to 0.5 and shares its side faces with its neighbours, so
        // the floor has no gaps.
        for (int z = minZ; z <= maxZ; ++z) AddBox(scene, "Tile", Vec3(x, 0, z), Vec3(1.0f), Tags::kGround);
    }
}

// Sorts the names so a check doesn't depend on the order a query returns. Repeats are kept, so a
// collider returned twice makes the comparison fail.
std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* collider : colliders) names.push_back(collider->gameObject().name);
    std::sort(names.begin(), names.end());
    return names;
}

// Writes every trigger event its object receives as "+other" or "-other".
class ContactLog : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void OnTriggerEnter(Collider& other) override { Note("+" + other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { Note("-" + other.gameObject().name); }

private:
    // There is no null check, so the journal must be set before the first event; Listen does this.
    void Note(const std::string& what) { journal->push_back(label + what); }
};

using Journal = std::vector<std::string>;

ContactLog& Listen(GameObject& object, Journal& journal) {
    ContactLog& log = object.AddComponent<ContactLog>();
    log.journal = &journal;
    // The name is copied now, so it becomes the front part of each entry: a log on Player that
    // meets Fire writes "Player+Fire".
    log.label = object.name;
    return log;
}

// Contacts are reported only when a body takes part. A kinematic one is enough for that, and
// neither gravity nor a blast moves it.
Rigidbody& AddKinematicBody(GameObject& object) {
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.isKinematic = true;
    return body;
}

// Raycasts -----------------------------------------------------------------------------------

TEST(PhysicsRaycast, GroundProbeSeesTheFirstSolidThroughTriggers) {
    TestApp t;
    t.Load([](Scene& scene) {
        // Each x tests one thing: triggers above the ground at 0, an enemy at 1, a tall solid at
        // 2, bare ground at 3.
        AddFloor(scene, 0, 3, 0, 0);
        AddBox(scene, "Fire", Vec3(0, 1, 0), Vec3(1.0f), Tags::kFire, true);
        AddSphere(scene, "Pickup", Vec3(0, 2, 0), 0.4f, true);
        AddBox(scene, "Goblin", Vec3(1, 1, 0), Vec3(0.8f), Tags::kEnemy);
        AddBox(scene, "Rock", Vec3(2, 1, 0), Vec3(1.0f, 2.0f, 1.0f));
    });
    struct Case {
        float x;
        const char* tag;  // null: no hit
        float surface;
    };
    // A surface is the centre height plus half the size: 1 + 0.4 = 1.4 for the goblin and 1 + 1 =
    // 2 for the rock. The last tile ends at x = 3.5, so 3.49 still hits and 4 misses.
    const Case cases[] = {{0, Tags::kGround, 0.5f}, {1, Tags::kEnemy, 1.4f}, {2, "Untagged", 2.0f},
                          {3, Tags::kGround, 0.5f}, {4, nullptr, 0.0f},      {3.49f, Tags::kGround, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const Vec3 origin{c.x, 10.0f, 0.0f};
        const auto hit = t.scene().physics().Raycast(origin, kDown, 20.0f);
        ASSERT_EQ(hit.has_value(), c.tag != nullptr);
        // A miss leaves the optional empty, so there is no hit to read from.
        if (!hit) continue;
        EXPECT_EQ(hit->tag(), c.tag);
        EXPECT_NEAR(hit->point.y, c.surface, 1e-5f);
        // The ray starts at y = 10 and goes straight down, so the distance is just the drop to the
        // surface.
        EXPECT_NEAR(hit->distance, 10.0f - c.surface, 1e-5f);
        EXPECT_NEAR(hit->point.x, c.x, 1e-5f);
        EXPECT_EQ(hit->normal, Vec3(0, 1, 0));
    }
}

TEST(PhysicsRaycast, StopsAtMaxDistanceIgnoresItsStartAndWalksAcrossColumns) {
    TestApp t;
    t.Load([](Scene& scene) {
        AddBox(scene, "Wall", Vec3(0, 0, 6), Vec3(3.0f, 3.0f, 1.0f));
        AddBox(scene, "Near", Vec3(0, 0, 0), Vec3(1.0f));
        AddSphere(scene, "Ball", Vec3(5, 0, 5), 0.5f);
    });
    PhysicsWorld& physics = t.scene().physics();
    // From inside "Near" the ray leaves it unseen and meets the wall's near face.
    auto hit = physics.Raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name, "Wall");
    // The wall is centred at z = 6 and 1 thick, so its near face is at 5.5. The limit of 5.4 below
    // falls just short of it.
    EXPECT_NEAR(hit->distance, 5.5f, 1e-5f);
    EXPECT_EQ(hit->normal, Vec3(0, 0, -1));
    EXPECT_FALSE(physics.Raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), 5.4f));
    // A slanted ray crossing many columns, with no distance limit.
    hit = physics.Raycast(Vec3(-3, 0, -3), Vec3(1, 0, 1));
    ASSERT_TRUE(hit);
    // The ray runs along the diagonal towards the box at the origin; its direction (1, 0, 1) is
    // not of unit length.
    EXPECT_EQ(hit->gameObject().name, "Near");
    hit = physics.Raycast(Vec3(5, 0, -20), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name, "Ball");
    // The ball's centre is at z = 5 and its radius is 0.5, so the ray meets it at 4.5.
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-4f);
    // A direction of zero length leads nowhere, and an origin that is not a number has no place in
    // the grid; both must end as a plain miss.
    EXPECT_FALSE(physics.Raycast(Vec3(0, 0, 0), Vec3(0.0f), 10.0f));
    EXPECT_FALSE(physics.Raycast(Vec3(std::nanf(""), 0, 0), Vec3(0, 0, 1), 10.0f));
}

// Overlap queries ----------------------------------------------------------------------------

TEST(PhysicsOverlap, OrientedBoxesTouchOnlyWhenTheyReallyMeet) {
    TestApp t;
    BoxCollider* cube = nullptr;
    t.Load([&](Scene& scene) { cube = &AddBox(scene, "Cube", Vec3(0.0f)); });
    PhysicsWorld& physics = t.scene().physics();
    // Turned 45 degrees about y, a unit cube reaches 0.707 along x instead of 0.5. Two cubes 1.1
    // apart then overlap, as 0.5 + 0.707 = 1.207.
    const Quat quarterTurn = Transform::EulerToQuat(Vec3(0, 45, 0));
    const Quat tilted = Transform::EulerToQuat(Vec3(45, 45, 0));
    struct Case {
        const char* what;
        Vec3 center;
        Quat orientation;
        bool cubeTurned;
        bool touches;
    };
    // The cases sit close to the limits. With both cubes turned alike, the offset (0.78, 0, 0.78)
    // is 1.103 long along a shared face normal, just over the 1.0 at which the faces meet. An
    // offset of exactly 1.0 is only a touch and does not count, while 0.99 does.
    const Case cases[] = {
        {"apart", Vec3(1.1f, 0, 0), kIdentityRotation, false, false},
        {"query turned reaches in with its edge", Vec3(1.1f, 0, 0), quarterTurn, false, true},
        {"cube turned reaches out with its edge", Vec3(1.1f, 0, 0), kIdentityRotation, true, true},
        {"both turned alike, faces apart", Vec3(0.78f, 0, 0.78f), quarterTurn, true, false},
        {"face to face only", Vec3(1.0f, 0, 0), kIdentityRotation, false, false},
        {"overlapping a little", Vec3(0.99f, 0, 0), kIdentityRotation, false, true},
        {"tilted, only an edge-to-edge axis parts them", Vec3(1.1f, 1.1f, 0), tilted, false, false},
        {"tilted, deeper", Vec3(0.9f, 0.9f, 0), tilted, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set in every case, because the cases share one cube and would otherwise inherit the last
        // rotation. No step follows, so the query itself must notice the turn.
        cube->transform().SetRotation(c.cubeTurned ? quarterTurn : kIdentityRotation);
        const auto found = physics.OverlapBox(c.center, Vec3(0.5f), c.orientation);
        EXPECT_EQ(found.size(), c.touches ? 1u : 0u);
    }
}

TEST(PhysicsOverlap, SphereFindsWhatItReachesAndTriggersFollowTheGlobalSetting) {
    TestApp t;
    t.Load([](Scene& scene) {
        AddBox(scene, "Player", Vec3(0, 1, 0), Vec3(1.0f), Tags::kPlayer);
        AddBox(scene, "Neighbour", Vec3(1, 1, 0), Vec3(1.0f));
        AddSphere(scene, "Orb", Vec3(0, 1, 1.4f), 0.9f);
        AddBox(scene, "Flame", Vec3(0, 1, -1), Vec3(1.0f), Tags::kFire, true);
        AddBox(scene, "Far", Vec3(3, 1, 3), Vec3(1.0f));
    });
    PhysicsWorld& physics = t.scene().physics();
    // A spike's reach: its own cell, not the cells next to it, whose faces it only touches.
    EXPECT_EQ(NamesOf(physics.OverlapSphere(Vec3(0, 1, 0), 0.5f)), (std::vector<std::string>{"Player"}));
    // Neighbour, Flame and Orb each begin 0.5 from the centre, for example 1.4 - 0.9 = 0.5 for the
    // orb, so the extra 0.01 of radius brings in all three at once.
    EXPECT_EQ(NamesOf(physics.OverlapSphere(Vec3(0, 1, 0), 0.51f)),
              (std::vector<std::string>{"Flame", "Neighbour", "Orb", "Player"}));
    // Far's nearest edge is at x = 2.5 and z = 2.5, about 3.54 away and so inside 4.
    EXPECT_EQ(NamesOf(physics.OverlapSphere(Vec3(0, 1, 0), 4.0f)),
              (std::vector<std::string>{"Far", "Flame", "Neighbour", "Orb", "Player"}));
    // Applies to the world's queries as a whole, so Flame, the only trigger here, drops out.
    physics.queriesHitTriggers = false;
    EXPECT_EQ(NamesOf(physics.OverlapSphere(Vec3(0, 1, 0), 0.51f)),
              (std::vector<std::string>{"Neighbour", "Orb", "Player"}));
    EXPECT_TRUE(physics.OverlapSphere(Vec3(0, 1, 0), std::nanf("")).empty());
}

TEST(PhysicsOverlap, FollowsMovedParentsScaledObjectsAndLateSettings) {
    TestApp t;
    t.Load([](Scene&) {});
    Scene& scene = t.scene();
    PhysicsWorld& physics = scene.physics();
    GameObject& holder = scene.CreateObject("Holder");
    BoxCollider& box = AddBox(scene, "Held", Vec3(0.0f));
    box.transform().SetParent(&holder.transform(), false);
    // Set after AddComponent, outside a scene build: seen by the next query all the same.
    box.size = Vec3(2.0f);
    // The probe at 0.9 lies inside the new half size of 1.0, but out of reach of the old 0.5.
    EXPECT_EQ(physics.OverlapSphere(Vec3(0.9f, 0, 0), 0.05f).size(), 1u);

    // Only the parent moves. The box's own transform is never written, so the world has to learn
    // of the change through the hierarchy, and without a step in between.
    holder.transform().SetPosition(Vec3(10, 0, 0));
    EXPECT_TRUE(physics.OverlapSphere(Vec3(0.9f, 0, 0), 0.05f).empty());
    EXPECT_EQ(physics.OverlapSphere(Vec3(10.9f, 0, 0), 0.05f).size(), 1u);
    holder.transform().SetLocalScale(Vec3(3.0f, 1.0f, 1.0f));
    // Scaling the parent by 3 stretches the half size from 1 to 3, so the box now ends at x = 13.
    EXPECT_EQ(physics.OverlapSphere(Vec3(12.9f, 0, 0), 0.05f).size(), 1u);

    // Switching off the parent object and disabling the collider itself are separate ways out of
    // the queries, and each must be undone by its own opposite.
    holder.SetActive(false);
    EXPECT_TRUE(physics.OverlapSphere(Vec3(10.0f, 0, 0), 1.0f).empty());
    holder.SetActive(true);
    box.SetEnabled(false);
    EXPECT_TRUE(physics.OverlapSphere(Vec3(10.0f, 0, 0), 1.0f).empty());
    box.SetEnabled(true);
    EXPECT_EQ(physics.OverlapSphere(Vec3(10.0f, 0, 0), 1.0f).size(), 1u);

    // A pose that is not a number leaves the collider out, with one diagnostic.
    t.ExpectDiagnostic(
        "PhysicsWorld::Refit on Held: a collider's position, rotation or scale is not a number");
    holder.transform().SetPosition(Vec3(std::nanf(""), 0, 0));
    EXPECT_TRUE(physics.OverlapSphere(Vec3(10.0f, 0, 0), 1.0f).empty());
    t.Step(2);
    // Still one entry after the query and two more frames, so a bad pose that lasts does not flood
    // the log.
    EXPECT_EQ(t.app().diagnostics().Entries().size(), 1u);
    // Leaving out the collider is not final: once the pose is a number again, queries find it.
    holder.transform().SetPosition(Vec3(0.0f));
    EXPECT_EQ(physics.OverlapSphere(Vec3(0.0f), 1.0f).size(), 1u);
}

// Compares for exact equality, not nearness. The kept shape must hold the same numbers as a fresh
// one, so rounding that builds up from move to move fails here. The step text tells which change
// broke it.
void ExpectSameShape(const ColliderShape& kept, const ColliderShape& fresh, const std::string& step) {
    EXPECT_EQ(kept.center, fresh.center) << step;
    EXPECT_EQ(kept.axes, fresh.axes) << step;
    EXPECT_EQ(kept.halfExtents, fresh.halfExtents) << step;
    EXPECT_EQ(kept.radius, fresh.radius) << step;
}

// The world keeps each collider's shape from pose to pose; after any mix of moves, turns, scales
// and written sizes it is exactly the shape the collider would make afresh.
TEST(PhysicsOverlap, AKeptShapeIsTheFreshShapeAfterEveryChangeOfPose) {
    TestApp t;
    t.Load([](Scene&) {});
    Scene& scene = t.scene();
    GameObject& holder = scene.CreateObject("Holder");
    BoxCollider& box = AddBox(scene, "Box", Vec3(0.3f, 0.0f, 0.0f), Vec3(0.6f, 1.0f, 2.0f));
    SphereCollider& sphere = AddSphere(scene, "Ball", Vec3(0.0f, 2.0f, 0.0f), 0.4f);
    Collider* colliders[] = {&box, &sphere};
    for (Collider* collider : colliders) {
        collider->transform().SetParent(&holder.transform(), false);
        // ShapesOf is asked by body, so each collider gets a body of its own and should yield
        // exactly one shape.
        AddKinematicBody(collider->gameObject());
    }
    // With its centre off the object's origin, the box shifts its centre as well as its axes when
    // it is turned or scaled.
    box.center = Vec3(0.0f, 0.5f, 0.0f);

    struct Change {
        const char* step;
        std::function<void()> make;
    };
    // The changes build on each other, each starting from the pose the last one left. Plain moves
    // alternate with turns, scales and new sizes, so updating only the position where more has
    // changed would show as a difference.
    const Change changes[] = {
        {"moved",
         [&] {
             holder.transform().SetPosition({3.0f, 0.0f, 1.5f});
         }},
        {"moved again",
         [&] {
             box.transform().SetLocalPosition({0.7f, 0.1f, -0.2f});
         }},
        {"turned",
         [&] {
             holder.transform().SetLocalEulerAngles({0.0f, 37.0f, 0.0f});
         }},
        {"moved while turned",
         [&] {
             holder.transform().SetPosition({-2.0f, 1.0f, 4.0f});
         }},
        {"scaled",
         [&] {
             box.transform().SetLocalScale({2.0f, 1.0f, 0.5f});
         }},
        {"sized and moved",
         [&] {
             box.size = Vec3(1.5f);
             box.center = Vec3(0.25f);
             sphere.radius = 0.9f;
             holder.transform().SetPosition({5.0f, 0.0f, 0.0f});
         }},
        {"turned back and moved",
         [&] {
             holder.transform().SetLocalEulerAngles(Vec3(0.0f));
             holder.transform().SetPosition({6.0f, 0.0f, 0.0f});
         }},
    };
    for (const Change& change : changes) {
        change.make();
        // ShapesOf returns what the world keeps, so a fixed step has to pass before the
        // comparison.
        t.Step(kFramesForAStep);
        for (Collider* collider : colliders) {
            const Rigidbody& body = *collider->gameObject().GetComponent<Rigidbody>();
            const std::vector<ColliderShape> kept = scene.physics().ShapesOf(body);
            // An assert, because reading kept[0] from an empty list would be undefined.
            ASSERT_EQ(kept.size(), 1u) << change.step;
            ExpectSameShape(kept[0], collider->WorldShape(),
                            std::string(change.step) + ", " + collider->gameObject().name);
        }
    }
}

// Trigger contacts ---------------------------------------------------------------------------

struct ContactScene {
    Journal journal;
    GameObject* player = nullptr;
    BoxCollider* fire = nullptr;
};

// A player with a kinematic body and a fire trigger in the same cell.
void BuildContactScene(TestApp& t, ContactScene& s, bool playerHasBody = true) {
    t.Load([&](Scene& scene) {
        // The player, 0.8 wide, sits wholly inside the 1.0 wide fire, so the two overlap from the
        // start.
        s.player = &AddBox(scene, "Player", Vec3(0, 1, 0), Vec3(0.8f), Tags::kPlayer).gameObject();
        // This is the only body in the scene; without it, neither side of the pair has one.
        if (playerHasBody) AddKinematicBody(*s.player);
        Listen(*s.player, s.journal);
        s.fire = &AddBox(scene, "Fire", Vec3(0, 1, 0), Vec3(1.0f), Tags::kFire, true);
        Listen(s.fire->gameObject(), s.journal);
    });
}

TEST(PhysicsTriggers, BeginOnceWhileTouchingAndEndWhenMovedAway) {
    TestApp t;
    ContactScene s;
    BuildContactScene(t, s);
    // Five frames hold more than one fixed step, yet each side hears of the beginning only once.
    t.Step(5);
    EXPECT_EQ(s.journal, (Journal{"Player+Fire", "Fire+Player"}));
    s.player->transform().SetPosition(Vec3(1, 1, 0));  // the next cell: only a touch of faces
    t.Step(2);
    EXPECT_EQ(s.journal, (Journal{"Player+Fire", "Fire+Player", "Player-Fire", "Fire-Player"}));
}

// Settings are read again only after one is written, so every kind of write must reach the world.
TEST(PhysicsTriggers, SettingsWrittenDuringPlayReachContactsAndQueries) {
    TestApp t;
    ContactScene s;
    BuildContactScene(t, s);
    PhysicsWorld& physics = t.scene().physics();
    t.Step(5);
    // Moves only the collider's own offset. The object stays where it is, so watching transforms
    // alone would miss this.
    s.fire->center = Vec3(0.0f, 0.0f, 3.0f);
    t.Step(kFramesForAStep);
    EXPECT_EQ(s.journal, (Journal{"Player+Fire", "Fire+Player", "Player-Fire", "Fire-Player"}));
    EXPECT_EQ(NamesOf(physics.OverlapSphere(Vec3(0, 1, 3), 0.1f)), (std::vector<std::string>{"Fire"}));

    // A trigger made solid stops the ground probe; one grown while switched off is read when it
    // is switched on again.
    EXPECT_FALSE(physics.Raycast(Vec3(0, 5, 3), kDown));
    s.fire->isTrigger = false;
    // With no step since the write, the ray must already treat the fire as solid.
    EXPECT_EQ(physics.Raycast(Vec3(0, 5, 3), kDown)->collider, s.fire);
    s.fire->SetEnabled(false);
    // The collider is centred at y = 1, so a height of 5 puts its top at 1 + 2.5 = 3.5, where the
    // ray below lands.
    s.fire->size = Vec3(5.0f);
    s.fire->SetEnabled(true);
    EXPECT_EQ(physics.Raycast(Vec3(0, 5, 3), kDown)->point.y, 3.5f);

    SphereCollider& coin = AddSphere(t.scene(), "Coin", Vec3(20, 1, 0), 0.3f, true);
    // Lets the world take in the coin with its first radius, so that the write below has to
    // replace a value already in use.
    t.Step(kFramesForAStep);
    coin.radius = 2.0f;
    // With radius 2 the coin reaches x = 22 and so covers the probe at 21.9; with 0.3 it ended at
    // 20.3.
    EXPECT_EQ(NamesOf(physics.OverlapSphere(Vec3(21.9f, 1, 0), 0.05f)), (std::vector<std::string>{"Coin"}));
}

TEST(PhysicsTriggers, NoEventsWithoutABody) {
    TestApp t;
    ContactScene s;
    BuildContactScene(t, s, false);
    t.Step(5);
    // The boxes overlap as before, but two colliders without a body make no contact.
    EXPECT_TRUE(s.journal.empty());
}

TEST(PhysicsTriggers, BodyOnAParentHearsItsChildrensContacts) {
    TestApp t;
    Journal journal;
    GameObject* root = nullptr;
    t.Load([&](Scene& scene) {
        root = &scene.CreateObject("Root");
        // The body is on the root, which has no collider. The hitbox below has a collider but no
        // body, so it acts as part of the root's body.
        AddKinematicBody(*root);
        Listen(*root, journal);
        BoxCollider& hitbox = AddBox(scene, "Hitbox", Vec3(0, 1, 0), Vec3(0.8f));
        hitbox.transform().SetParent(&root->transform());
        Listen(hitbox.gameObject(), journal);
        AddSphere(scene, "Coin", Vec3(0, 1, 0), 0.3f, true);
    });
    t.Step(kFramesForAStep);
    // The object with the collider hears first, then the one with the body. The coin has no log,
    // so its side adds nothing.
    EXPECT_EQ(journal, (Journal{"Hitbox+Coin", "Root+Coin"}));
}

TEST(PhysicsTriggers, AColliderSwitchedOffOrDestroyedEndsItsContactsAtOnce) {
    struct Case {
        const char* what;
        void (*end)(ContactScene&);
        // With 0 the events must already have been sent inside the call that ended the contact.
        // Destruction waits for the end of the frame, so that case allows 1.
        int framesAfter;
        Journal heard;  // a side that is switched off or destroyed hears nothing
    };
    const Case cases[] = {
        {"fire collider disabled",
         [](ContactScene& s) { s.fire->SetEnabled(false); },
         0,
         {"Player-Fire", "Fire-Player"}},
        {"fire object switched off",
         [](ContactScene& s) { s.fire->gameObject().SetActive(false); },
         0,
         {"Player-Fire"}},
        {"fire destroyed",
         [](ContactScene& s) { s.fire->scene().Destroy(s.fire->gameObject()); },
         1,
         {"Player-Fire"}},
        {"player switched off", [](ContactScene& s) { s.player->SetActive(false); }, 0, {"Fire-Player"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        ContactScene s;
        BuildContactScene(t, s);
        t.Step(kFramesForAStep);
        // Drops the events of the contact beginning, so only those of its end are compared.
        s.journal.clear();
        c.end(s);
        t.Step(c.framesAfter);
        EXPECT_EQ(s.journal, c.heard);
        // Further frames must not send the end again or start a new contact.
        t.Step(3);
        EXPECT_EQ(s.journal, c.heard);
    }
}

// Picks itself up on contact, as a berry bush does: the collider switches off inside the callback.
class SelfCollecting : public Component {
public:
    void OnTriggerEnter(Collider&) override { gameObject().SetActive(false); }
};

// Destroys whatever touches it and moves away.
class Crusher : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        scene().Destroy(other.gameObject());
        // The move happens while the world is still sending the events of this step, and the other
        // object is already marked for destruction.
        transform().SetPosition(Vec3(50, 0, 0));
    }
};

TEST(PhysicsTriggers, CallbacksMaySwitchOffDestroyAndMoveColliders) {
    TestApp t;
    Journal journal;
    GameObject* player = nullptr;
    t.Load([&](Scene& scene) {
        player = &AddBox(scene, "Player", Vec3(0, 1, 0), Vec3(0.8f), Tags::kPlayer).gameObject();
        AddKinematicBody(*player);
        Listen(*player, journal);
        // Bush and coin both overlap the player. The bush switches itself off during the sending,
        // and the coin's event must still arrive after that.
        AddSphere(scene, "Bush", Vec3(0, 1, 0), 0.4f, true).gameObject().AddComponent<SelfCollecting>();
        AddSphere(scene, "Coin", Vec3(0, 1, 0), 0.2f, true);
        BoxCollider& crusher = AddBox(scene, "Crusher", Vec3(5, 1, 0), Vec3(1.0f), "Untagged", true);
        crusher.gameObject().AddComponent<Crusher>();
        // The crusher has no body, so the crate needs one for the two to make a contact.
        AddKinematicBody(AddBox(scene, "Crate", Vec3(5, 1, 0), Vec3(0.5f)).gameObject());
    });
    t.Step(kFramesForAStep);
    // The bush heard of the player and left; the player hears the bush arrive and leave.
    EXPECT_EQ(journal, (Journal{"Player+Bush", "Player+Coin", "Player-Bush"}));
    // The crusher marked the crate during the fixed step, and the end of that frame removed it.
    EXPECT_EQ(t.scene().Find("Crate"), nullptr);
    t.Step(3);
    EXPECT_EQ(journal.size(), 3u);
    // Only the player and the coin still touch: the bush is off and the crate is gone.
    EXPECT_EQ(t.scene().physics().TouchingPairCount(), 1u);
}

// A body that stands still keeps what it touched from step to step, so every change around it
// must still reach it: a trigger moved in, out or within its cell, a setting written, a collider
// made or removed beside it, and a body taken over.
TEST(PhysicsTriggers, ABodyStandingStillHearsEveryChangeAroundIt) {
    // The parts of the scene a case may change; each case builds its own, so no change carries
    // over.
    struct Place {
        BoxCollider* fire = nullptr;
        BoxCollider* stone = nullptr;
        GameObject* crate = nullptr;
    };
    struct Case {
        const char* what;
        Vec3 fireAt;
        void (*change)(Place&);
        Journal heard;
    };
    const Vec3 inCell{0, 1, 0};
    // Same x and z as the crate, only higher. The fire spans y = 3.5 to 4.5 and clears the crate's
    // top at 1.4, though both are in the same column. Grown to a height of 7, it reaches down to 4
    // - 3.5 = 0.5 and so into the crate.
    const Vec3 aboveCell{0, 4, 0};
    const Vec3 nextCell{1, 1, 0};
    // Each case changes something around the crate while the crate's own transform stays
    // untouched. Contacts kept from an earlier step must be given up for any of these changes, or
    // the expected event never comes.
    const Case cases[] = {
        {"a trigger moved in",
         nextCell,
         [](Place& p) { p.fire->transform().SetPosition(Vec3(0, 1, 0)); },
         {"Crate+Fire"}},
        {"a trigger moved out",
         inCell,
         [](Place& p) { p.fire->transform().SetPosition(Vec3(3, 1, 0)); },
         {"Crate-Fire"}},
        {"a trigger moved within the cell",
         inCell,
         [](Place& p) { p.fire->transform().SetPosition(Vec3(0, 4, 0)); },
         {"Crate-Fire"}},
        {"a trigger grown to reach it",
         aboveCell,
         [](Place& p) { p.fire->size = Vec3(1.0f, 7.0f, 1.0f); },
         {"Crate+Fire"}},
        {"a solid beside it made a trigger",
         nextCell,
         [](Place& p) { p.stone->isTrigger = true; },
         {"Crate+Stone"}},
        {"a trigger made beside it",
         nextCell,
         [](Place& p) { AddBox(p.crate->scene(), "Spark", Vec3(0, 1, 0), Vec3(0.5f), "Untagged", true); },
         {"Crate+Spark"}},
        {"a collider beside it removed",
         inCell,
         [](Place& p) { p.stone->scene().Destroy(p.stone->gameObject()); },
         {}},
        {"a trigger taken into its body",
         inCell,
         [](Place& p) { p.fire->transform().SetParent(&p.crate->transform(), true); },
         // Both sides of the contact that ended reach the crate; the fire, now the crate's, meets the stone.
         {"Crate-Fire", "Crate-Crate", "Crate+Stone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        Journal journal;
        Place p;
        t.Load([&](Scene& scene) {
            p.crate = &AddBox(scene, "Crate", Vec3(0, 1, 0), Vec3(0.8f)).gameObject();
            AddKinematicBody(*p.crate);
            Listen(*p.crate, journal);
            // The stone already overlaps the crate, but both are solid, so no event is sent.
            // Making the stone a trigger then starts a contact without anything having moved.
            p.stone = &AddBox(scene, "Stone", Vec3(0, 1, 0.3f), Vec3(0.3f));
            // Neither fire nor stone has a log, so the expected lists hold only what the crate
            // hears.
            p.fire = &AddBox(scene, "Fire", c.fireAt, Vec3(1.0f), Tags::kFire, true);
        });
        // Gives the crate time to stand still with its contacts settled before the change.
        t.Step(3);
        journal.clear();
        c.change(p);
        t.Step(3);
        EXPECT_EQ(journal, c.heard);
        // Nothing more while nothing changes.
        t.Step(3);
        EXPECT_EQ(journal, c.heard);
    }
}

// Dynamic bodies -----------------------------------------------------------------------------

struct FigureScene {
    Rigidbody* body = nullptr;
};

// A standing figure, 0.5 x 1 x 0.5, on a floor of tiles.
void BuildFigureScene(TestApp& t, FigureScene& s, const Vec3& start) {
    t.Load([&](Scene& scene) {
        // The tile tops are at 0.5 and the figure is 1 high, so it stands with its centre at y =
        // 1.
        AddFloor(scene, -4, 4, -4, 4);
        GameObject& figure = AddBox(scene, "Figure", start, Vec3(0.5f, 1.0f, 0.5f)).gameObject();
        s.body = &figure.AddComponent<Rigidbody>();
    });
}

// Reads the bounds in world space, so the result also holds when the figure lies on its side.
float LowestPoint(const Rigidbody& body) {
    return body.gameObject().GetComponent<BoxCollider>()->bounds().min.y;
}

TEST(PhysicsBody, FallsOntoTheTilesAndStaysThere) {
    TestApp t;
    FigureScene s;
    BuildFigureScene(t, s, Vec3(0.5f, 3.0f, 0.5f));  // over the corner where four tiles meet
    t.StepSeconds(2.0);
    EXPECT_TRUE(s.body->IsSleeping());
    EXPECT_NEAR(LowestPoint(*s.body), 0.5f, 0.02f);
    // Compared for exact equality three seconds later: a sleeping body must not creep at all.
    const Vec3 rested = s.body->transform().Position();
    t.StepSeconds(3.0);
    EXPECT_EQ(s.body->transform().Position(), rested);
    EXPECT_NEAR(s.body->transform().Up().y, 1.0f, 1e-3f);

    // The tiles under it go back to the pool: it wakes and falls.
    for (Collider* tile : t.scene().physics().OverlapSphere(Vec3(0.5f, 0.5f, 0.5f), 0.3f)) {
        // The sphere around the corner also finds the figure standing on it, so only the colliders
        // tagged as ground are moved away.
        if (tile->CompareTag(Tags::kGround)) tile->transform().SetPosition(kParked);
    }
    t.StepSeconds(1.0);
    EXPECT_FALSE(s.body->IsSleeping());
    // The tiles end at y = -0.5, so a centre below -1 means the figure fell through the opened
    // floor.
    EXPECT_LT(s.body->transform().Position().y, -1.0f);
}

TEST(PhysicsBody, ExplosionBlowsTheFigureOverOntoTheFloorWhereItComesToRest) {
    TestApp t;
    FigureScene s;
    BuildFigureScene(t, s, Vec3(0.0f, 1.0f, 0.0f));
    t.Step();
    // The blast starts below the figure and to its right, so it pushes the body up and towards
    // negative x, as the checks below expect.
    s.body->AddExplosionForce(600.0f, Vec3(0.3f, -1.0f, 0.0f), 10.0f);
    t.Step(3);
    EXPECT_GT(s.body->transform().Position().y, 1.0f);
    t.StepSeconds(6.0);
    EXPECT_TRUE(s.body->IsSleeping());
    // Lying down now, on the tiles rather than in them.
    EXPECT_LT(std::abs(s.body->transform().Up().y), 0.2f);
    // The same height as for a standing figure, because this measures the lowest point and not the
    // centre.
    EXPECT_NEAR(LowestPoint(*s.body), 0.5f, 0.02f);
    EXPECT_LT(s.body->transform().Position().x, -0.2f);
}

TEST(PhysicsBody, ExplosionBeyondItsRadiusAndKinematicBodiesDoNotMove) {
    TestApp t;
    FigureScene s;
    BuildFigureScene(t, s, Vec3(0.0f, 1.0f, 0.0f));
    // Lets the figure settle first, so that the position can be compared exactly afterwards.
    t.StepSeconds(1.0);
    const Vec3 before = s.body->transform().Position();
    // The blast is 20 away along z with a radius of 10, so the figure is well outside it.
    s.body->AddExplosionForce(600.0f, Vec3(0.0f, -1.0f, 20.0f), 10.0f);
    t.Step(10);
    EXPECT_EQ(s.body->transform().Position(), before);
    s.body->isKinematic = true;
    // The same blast that knocks the figure over in the test above, now on a kinematic body.
    s.body->AddExplosionForce(600.0f, Vec3(0.3f, -1.0f, 0.0f), 10.0f);
    t.Step(10);
    EXPECT_EQ(s.body->transform().Position(), before);
}

// The broadphase ---------------------------------------------------------------------------------

TEST(PhysicsGrid, QueriesStayExactWhileCollidersMoveAboutAndAcrossChunks) {
    TestApp t;
    std::vector<Collider*> colliders;
    t.Load([&](Scene& scene) {
        for (int i = 0; i < 150; ++i) {
            // Mostly small, some spanning several columns, a few wider than the grid files.
            const float size = i % 25 == 0 ? 12.0f : (i % 5 == 0 ? 2.5f : 0.7f);
            // Over the 150 colliders, 6 are 12 wide, 24 are 2.5 wide and 120 are 0.7 wide; every
            // third one is a ball. They all start at the origin and spread out in the first round.
            if (i % 3 == 0) {
                colliders.push_back(&AddSphere(scene, "Ball", Vec3(0.0f), size * 0.5f));
            } else {
                colliders.push_back(&AddBox(scene, "Box", Vec3(0.0f), Vec3(size, 1.0f, size)));
            }
        }
    });
    PhysicsWorld& physics = t.scene().physics();
    // A fixed seed repeats the same sequence on every run, so a failing round can be reproduced.
    std::mt19937 random(5);
    auto coordinate = [&](float span) { return std::uniform_real_distribution<float>(-span, span)(random); };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Jumps far and near, so columns and whole chunks empty out and fill again.
        const float span = round % 2 == 0 ? 40.0f : 6.0f;
        for (Collider* collider : colliders) {
            // About a third stay where they are each round, so that entries left alone are checked
            // next to moved ones.
            if (random() % 3 == 0) continue;
            collider->transform().SetPosition(Vec3(coordinate(span), 0.0f, coordinate(span)));
        }
        t.Step(kFramesForAStep);
        for (int query = 0; query < 20; ++query) {
            const ColliderShape probe =
                ColliderShape::Sphere(Vec3(coordinate(span), 0.0f, coordinate(span)), 1.5f);
            std::vector<Collider*> expected;
            for (Collider* collider : colliders) {
                // Builds the expected answer without the grid, by testing the probe against a
                // fresh shape of every collider. A difference then points to the grid's choice of
                // candidates or to a shape it kept too long.
                if (Narrowphase::Overlap(probe, collider->WorldShape())) expected.push_back(collider);
            }
            std::vector<Collider*> found = physics.OverlapSphere(probe.center, probe.radius);
            // Both lists are sorted by address, because only the set of colliders matters, not the
            // order in which they were found.
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, expected);
        }
    }
}

// The pool's parking place ---------------------------------------------------------------------

TEST(PhysicsParked, ThousandsOfParkedCopiesLeaveTheStripAlone) {
    TestApp t;
    Journal journal;
    GameObject* player = nullptr;
    std::vector<GameObject*> parked;
    t.Load([&](Scene& scene) {
        AddFloor(scene, 0, 3, 0, 9);
        player = &AddBox(scene, "Player", Vec3(1, 1, 2), Vec3(0.8f), Tags::kPlayer).gameObject();
        AddKinematicBody(*player);
        Listen(*player, journal);
        // The fire begins at z = 2.5 and the player ends at 2.4, so they don't touch until the
        // player is moved.
        AddBox(scene, "Fire", Vec3(1, 1, 3), Vec3(1.0f), Tags::kFire, true);
        // The copies lie exactly on top of each other; half are triggers and a third have bodies.
        // Compared pair by pair that would be 3000 * 2999 / 2 = 4,498,500 overlaps, and each copy
        // has a log that would show an event.
        for (int i = 0; i < 3000; ++i) {
            BoxCollider& copy = AddBox(scene, "Parked", kParked, Vec3(1.0f), Tags::kGround, i % 2 == 0);
            if (i % 3 == 0) AddKinematicBody(copy.gameObject());
            Listen(copy.gameObject(), journal);
            parked.push_back(&copy.gameObject());
        }
    });
    PhysicsWorld& physics = t.scene().physics();
    t.Step(3);
    // Despite the overlapping triggers and bodies, no parked copy may hear of another.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(physics.TouchingPairCount(), 0u);
    EXPECT_EQ(physics.Raycast(Vec3(2, 10, 5), kDown, 20.0f)->tag(), Tags::kGround);
    // The floor lies 0.5 below the sphere's centre, beyond its radius of 0.45, so no tile is
    // found.
    EXPECT_EQ(NamesOf(physics.OverlapSphere(Vec3(1, 1, 2.5f), 0.45f)),
              (std::vector<std::string>{"Fire", "Player"}));
    // Still there for a query at the parking place itself.
    EXPECT_EQ(physics.OverlapSphere(kParked, 0.1f).size(), 3000u);

    // Copies taken from the pool onto the strip take part again; the rest stay parked.
    for (int i = 0; i < 10; ++i) parked[i]->transform().SetPosition(Vec3(i % 4, 1, 20 + i));
    // The other nine copies on the strip differ by 1 in z from one to the next, so they meet at
    // most at their borders, which is no contact. Only the moves made from here on cause events.
    player->transform().SetPosition(Vec3(1, 1, 3));
    parked[0]->transform().SetPosition(
        Vec3(1, 1, 3));  // a trigger copy with a body, onto the player and fire
    t.Step(2);
    // The fire has no log, so its side stays silent. The player meets two triggers, and the parked
    // copy, a trigger with a body, hears of the player and the fire.
    EXPECT_EQ(journal, (Journal{"Player+Fire", "Player+Parked", "Parked+Player", "Parked+Fire"}));
}

}  // namespace
