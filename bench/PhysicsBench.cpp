/*
 * Times the engine's physics on a generated layout: a downward ray, a sphere overlap, and a step
 * with moving triggers. With FOGSTEP_HAS_BULLET defined, the same layout also goes into Bullet's
 * collision world, both queries are timed there too, and the engine's query benchmarks report the
 * ratio. Layout and query points come from fixed seeds, so both engines get the same questions.
 * Each world is a function-local static built on first use and shared by its benchmarks, so
 * whatever one of them moves stays moved for the next.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/system/Application.h"

#ifdef FOGSTEP_HAS_BULLET
#include <btBulletCollisionCommon.h>
#endif

// The strip of a long run: 1,000 rows of 4 unit tiles, 1,000 colliders on the tiles (grass,
// features, pickups, fire; 20 of them triggers next to the player that move every frame), and
// 5,000 pooled copies standing at the parking place, 2,000 of them triggers that move every
// frame (arrows and flames still running there), half of those with a kinematic body.
namespace {

constexpr int kRows = 1000;
constexpr int kRowWidth = 4;
constexpr int kStripExtras = 1000;
constexpr int kParked = 5000;
constexpr int kParkedMovers = 2000;
constexpr int kNearMovers = 20;
constexpr int kQueries = 4096;
constexpr float kFixedStep = 0.02f;
// The parked copies all stand on this one point, so they overlap one another, while the strip's
// queries stay far away from them.
const Vec3 kParking{-10000.0f, -10000.0f, -10000.0f};
const Vec3 kPlayerCell{1.0f, 1.0f, 500.0f};

// One collider of the world, as both engines build it.
struct Placed {
    Vec3 position;
    Vec3 size;  // a sphere when size.y is 0: its radius is size.x
    bool trigger;
    // Read by OurWorld alone, like kinematicBody; the Bullet world stays static.
    bool moves;
    bool kinematicBody;
};

// Returns the same 10,000 entries on each call, as the generator is seeded afresh: 4,000 tiles,
// 1,000 extras, 5,000 parked copies. The random draws form one sequence, so adding or dropping a
// draw shifts the extras that come after it.
std::vector<Placed> WorldLayout() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Placed> layout;
    for (int z = 0; z < kRows; ++z) {
        for (int x = 0; x < kRowWidth; ++x)
            layout.push_back({Vec3(x, 0, z), Vec3(1.0f), false, false, false});
    }
    for (int i = 0; i < kStripExtras; ++i) {
        const bool near = i < kNearMovers;
        // The near ones fill 4 columns by 5 rows around the player, x 0 to 3 and z 498 to 502. For
        // i = 6 the offset is (1, 0, -1), which gives cell (2, 1, 499). The others land in a
        // random row.
        const Vec3 cell = near ? kPlayerCell + Vec3(float(i % 4) - 1.0f, 0.0f, float(i / 4) - 2.0f)
                               : Vec3(float(i % kRowWidth), 1.0f, float(random() % kRows));
        const bool sphere = unit(random) < 0.3f;
        // About three in ten are spheres of radius 0.4, marked by the zero y; the rest are cubes
        // with edges from 0.6 to 0.9.
        const Vec3 size = sphere ? Vec3(0.4f, 0.0f, 0.0f) : Vec3(0.6f + 0.3f * unit(random));
        layout.push_back({cell, size, near || unit(random) < 0.5f, near, false});
    }
    for (int i = 0; i < kParked; ++i) {
        const bool mover = i < kParkedMovers;
        const bool sphere = i % 5 == 0;
        // Movers are all triggers, and the even ones get a body: 1,000 of 2,000. Of the 3,000 that
        // stand still, the even ones are triggers.
        layout.push_back({kParking, sphere ? Vec3(0.5f, 0.0f, 0.0f) : Vec3(1.0f), mover || i % 2 == 0, mover,
                          mover && i % 2 == 0});
    }
    return layout;
}

// Every cell drawn lies on the strip and so has a solid ground tile under its ray.
std::vector<Vec3> ProbeCells() {
    std::mt19937 random(11);
    std::vector<Vec3> cells;
    for (int i = 0; i < kQueries; ++i) cells.push_back(Vec3(random() % kRowWidth, 0, random() % kRows));
    return cells;
}

// Rows run from 4 to 995, so a sphere of radius 4 never reaches past the first or last row: 995 +
// 4 = 999.
std::vector<Vec3> PlayerSpots() {
    std::mt19937 random(13);
    std::vector<Vec3> spots;
    for (int i = 0; i < kQueries; ++i)
        spots.push_back(Vec3(random() % kRowWidth, 1, 4 + random() % (kRows - 8)));
    return spots;
}

// Our engine with the layout loaded into a scene.
class OurWorld {
public:
    OurWorld() {
        Application::Options options;
        options.dataDirectory = (std::filesystem::temp_directory_path() / "fogstep-bench").string();
        app_ = std::make_unique<Application>(options);
        // The builder captures this, so the object must keep its address; the static in Ours()
        // sees to that. Load the scene only once, since Build appends to the mover lists without
        // clearing them.
        app_->RegisterScene(0, "PhysicsBench", [this](Scene& scene) { Build(scene); });
        app_->LoadScene(0);
    }

    PhysicsWorld& physics() { return app_->activeScene()->physics(); }

    // What the game does between two steps: the moving triggers move.
    void MoveTheMovers() {
        ++frame_;
        // Offsets are taken from the home position, so movers never drift: 0.05 at frame 1, 0.35
        // at frame 7, back to 0 at frame 8. Two frames in a row never share an offset, so each
        // step finds the movers in a new place.
        const float sway = 0.05f * float(frame_ % 8);
        for (size_t i = 0; i < movers_.size(); ++i) {
            movers_[i]->SetPosition(moverHomes_[i] + Vec3(0.0f, 0.0f, sway));
        }
    }

private:
    void Build(Scene& scene) {
        for (const Placed& placed : WorldLayout()) {
            GameObject& object = scene.CreateObject("Collider");
            // Only the tiles lie at height 0, and the layout writes that value exactly, so
            // comparing floats for equality works here and for the sphere mark below.
            object.tag = placed.position.y == 0.0f ? Tags::kGround : "Untagged";
            object.transform().SetPosition(placed.position);
            Collider* collider = nullptr;
            if (placed.size.y == 0.0f) {
                SphereCollider& sphere = object.AddComponent<SphereCollider>();
                sphere.radius = placed.size.x;
                collider = &sphere;
            } else {
                BoxCollider& box = object.AddComponent<BoxCollider>();
                box.size = placed.size;
                collider = &box;
            }
            collider->isTrigger = placed.trigger;
            if (placed.kinematicBody) object.AddComponent<Rigidbody>().isKinematic = true;
            if (placed.moves) {
                movers_.push_back(&object.transform());
                moverHomes_.push_back(placed.position);
            }
        }
        // The player is extra to the shared layout and has no counterpart in the Bullet world.
        GameObject& player = scene.CreateObject("Player");
        player.tag = Tags::kPlayer;
        player.transform().SetPosition(kPlayerCell);
        player.AddComponent<BoxCollider>().size = Vec3(0.8f);
        player.AddComponent<Rigidbody>().isKinematic = true;
    }

    std::unique_ptr<Application> app_;
    // Points into the scene that app_ owns. Entry i here belongs to entry i of moverHomes_, so the
    // two must grow together.
    std::vector<Transform*> movers_;
    std::vector<Vec3> moverHomes_;
    long long frame_ = 0;
};

OurWorld& Ours() {
    static OurWorld world;
    return world;
}

// Casts from 10 above the cell to 10 below it, the same segment as BulletWorld::Probe.
bool ProbeOurs(const Vec3& cell) {
    return Ours().physics().Raycast(cell + Vec3(0, 10, 0), Vec3(0, -1, 0), 20.0f).has_value();
}

// The radius must match that of query_ in BulletWorld, or the ratio compares different work.
size_t OverlapOurs(const Vec3& spot) {
    return Ours().physics().OverlapSphere(spot, 4.0f).size();
}

#ifdef FOGSTEP_HAS_BULLET
// The same static world in Bullet's collision world, triggers marked as having no contact response.
class BulletWorld {
public:
    BulletWorld()
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_), query_(4.0f) {
        for (const Placed& placed : WorldLayout()) {
            std::unique_ptr<btCollisionShape> shape;
            if (placed.size.y == 0.0f) {
                shape = std::make_unique<btSphereShape>(placed.size.x);
            } else {
                // Bullet takes half extents, so a tile of size 1 becomes 0.5 on each axis.
                shape = std::make_unique<btBoxShape>(btVector3(placed.size.x, placed.size.y, placed.size.z) *
                                                     0.5f);
            }
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->getWorldTransform().setOrigin(
                btVector3(placed.position.x, placed.position.y, placed.position.z));
            if (placed.trigger) object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // The world keeps only raw pointers; shapes_ and objects_ own what they point to.
            // Moving a unique_ptr into its vector leaves the pointee where it is.
            world_.addCollisionObject(object.get());
            shapes_.push_back(std::move(shape));
            objects_.push_back(std::move(object));
        }
        // The query sphere is never added to the world, so it cannot turn up in the ray probes.
        sphere_.setCollisionShape(&query_);
        world_.updateAabbs();
    }

    // Bullet drops a leaving object's pairs by scanning its whole pair cache, so removing the
    // strip's objects one by one with their neighbours' pairs still cached takes minutes. Dropped
    // pair by pair first, each at its own hashed place, the teardown takes milliseconds.
    ~BulletWorld() {
        btOverlappingPairCache& pairs = *broadphase_.getOverlappingPairCache();
        btBroadphasePairArray& cached = pairs.getOverlappingPairArray();
        while (cached.size() > 0) {
            // Taking the last pair means no other has to move into its place. Each removal shrinks
            // the array, which ends the loop.
            const btBroadphasePair& last = cached[cached.size() - 1];
            pairs.removeOverlappingPair(last.m_pProxy0, last.m_pProxy1, &dispatcher_);
        }
        // The objects must leave first: objects_ is destroyed before world_, whose destructor
        // still goes through the objects it holds.
        for (auto& object : objects_) world_.removeCollisionObject(object.get());
    }

    bool Probe(const Vec3& cell) {
        const btVector3 from(cell.x, cell.y + 10.0f, cell.z);
        const btVector3 to(cell.x, cell.y - 10.0f, cell.z);
        SolidRayCallback callback(from, to);
        world_.rayTest(from, to, callback);
        return callback.hasHit();
    }

    size_t Overlap(const Vec3& spot) {
        // One sphere is moved from spot to spot, so calls to Overlap must not run at the same
        // time.
        sphere_.getWorldTransform().setOrigin(btVector3(spot.x, spot.y, spot.z));
        CountingCallback callback;
        world_.contactTest(&sphere_, callback);
        return callback.count;
    }

private:
    // The ground probe passes through triggers.
    struct SolidRayCallback : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        // Turns triggers away before the exact ray test, so a trigger above a tile cannot become
        // the closest hit. The base class still applies its group and mask filter.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
            return ClosestRayResultCallback::needsCollision(proxy);
        }
    };
    struct CountingCallback : btCollisionWorld::ContactResultCallback {
        size_t count = 0;
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Runs once per contact point, and with no trigger filter, so triggers count as well.
            ++count;
            return 0;
        }
    };

    // Members are built in this order and torn down in reverse: the dispatcher needs the
    // configuration, the world needs all three above it, and the shapes must outlive the objects
    // that use them.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    btSphereShape query_;
    btCollisionObject sphere_;
};

BulletWorld& Bullet() {
    static BulletWorld world;
    return world;
}

// Average nanoseconds per call over the query set, repeated; for the ratio counters.
template <typename Query>
double NanosPerQuery(const std::vector<Vec3>& points, Query&& query) {
    // Ten rounds over 4,096 points make 40,960 calls to average over. The point list must not be
    // empty, as its size is a divisor.
    constexpr int kRounds = 10;
    size_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        for (const Vec3& point : points) sink += static_cast<size_t>(query(point));
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Uses the summed results, so the compiler cannot drop the queries.
    benchmark::DoNotOptimize(sink);
    return std::chrono::duration<double, std::nano>(elapsed).count() / (double(kRounds) * points.size());
}

// A ratio below 1 means the engine is faster than Bullet: 50 ns against 200 ns gives 0.25.
void AddRatio(benchmark::State& state, double ours, double bullet) {
    state.counters["ours_ns"] = ours;
    state.counters["bullet_ns"] = bullet;
    state.counters["ours_over_bullet"] = ours / bullet;
}
#endif

// (a) The ground probe at random cells of the strip.
void BM_Physics_GroundProbe(benchmark::State& state) {
    const std::vector<Vec3> cells = ProbeCells();
    size_t next = 0;
    size_t hits = 0;
    for (auto _ : state) {
        hits += ProbeOurs(cells[next]);
        next = (next + 1) % cells.size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = double(Ours().physics().ColliderCount());
#ifdef FOGSTEP_HAS_BULLET
    // Measured by its own clock after the loop, so these extra queries do not count towards the
    // benchmark's time.
    AddRatio(state, NanosPerQuery(cells, ProbeOurs),
             NanosPerQuery(cells, [](const Vec3& cell) { return Bullet().Probe(cell); }));
#endif
}
BENCHMARK(BM_Physics_GroundProbe)->Unit(benchmark::kNanosecond);

// (b) A sphere of radius 4 around the player, at places along the strip.
void BM_Physics_OverlapSphereNearPlayer(benchmark::State& state) {
    const std::vector<Vec3> spots = PlayerSpots();
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state) {
        found += OverlapOurs(spots[next]);
        next = (next + 1) % spots.size();
    }
    benchmark::DoNotOptimize(found);
#ifdef FOGSTEP_HAS_BULLET
    AddRatio(state, NanosPerQuery(spots, OverlapOurs),
             NanosPerQuery(spots, [](const Vec3& spot) { return Bullet().Overlap(spot); }));
#endif
}
BENCHMARK(BM_Physics_OverlapSphereNearPlayer)->Unit(benchmark::kNanosecond);

// (c) One physics step after the parked and near triggers have moved.
void BM_Physics_StepWithMovingParkedTriggers(benchmark::State& state) {
    OurWorld& world = Ours();
    for (auto _ : state) {
        // Moving the triggers is left out of the timing; only the step that has to take in their
        // new positions is measured.
        state.PauseTiming();
        world.MoveTheMovers();
        state.ResumeTiming();
        world.physics().Step(kFixedStep);
    }
    state.counters["touching_pairs"] = double(world.physics().TouchingPairCount());
}
BENCHMARK(BM_Physics_StepWithMovingParkedTriggers)->Unit(benchmark::kMicrosecond);

#ifdef FOGSTEP_HAS_BULLET
// Draws the same cells as BM_Physics_GroundProbe, so the two results compare directly.
void BM_Physics_Bullet_GroundProbe(benchmark::State& state) {
    const std::vector<Vec3> cells = ProbeCells();
    size_t next = 0;
    size_t hits = 0;
    for (auto _ : state) {
        hits += Bullet().Probe(cells[next]);
        next = (next + 1) % cells.size();
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Physics_Bullet_GroundProbe)->Unit(benchmark::kNanosecond);

// The Bullet side of BM_Physics_OverlapSphereNearPlayer, over the same spots.
void BM_Physics_Bullet_OverlapSphereNearPlayer(benchmark::State& state) {
    const std::vector<Vec3> spots = PlayerSpots();
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state) {
        found += Bullet().Overlap(spots[next]);
        next = (next + 1) % spots.size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_Physics_Bullet_OverlapSphereNearPlayer)->Unit(benchmark::kNanosecond);
#endif

}  // namespace
