#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "core/Types.h"
#include "platform/physics/BroadphaseGrid.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/IndexTable.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerTracker.h"

class GameObject;
class Rigidbody;
class Scene;

// Colliders, queries, bodies and trigger contacts of one scene.
//
// Colliders are filed under the unit grid columns they cover (see BroadphaseGrid), so every query
// looks only near where it is asked. Shapes that merely touch (neighbouring tiles, a player next
// to a fire) do not overlap: they must meet by more than Narrowphase::kTouchTolerance.
//
// Trigger contacts are sought from the colliders that carry a body only, and not inside crowded
// columns (more than kCrowdedColumn colliders, such as the pool's parking place, where thousands of
// idle copies stand on one spot): copies parked there touch nothing, and cost nothing per step.
class PhysicsWorld {
public:
    static constexpr size_t kCrowdedColumn = 256;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Whether overlap queries see trigger colliders. Raycasts never do.
    bool queriesHitTriggers = true;

    // One fixed step: dynamic bodies move, then trigger begin and end events are delivered.
    void Step(float deltaTime);

    // The first solid collider along the ray within maxDistance; triggers are passed through, and so
    // is a collider the ray starts inside. A zero direction hits nothing.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity());
    // Every collider overlapping the box (half its size along each of its axes) or the sphere.
    std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                      const Quat& orientation = kIdentityRotation);
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius);

    // Colliders and bodies call these as they are switched on and off.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // A switched-on collider's setting was written: its settings are read again before the next
    // query or step.
    void SettingsWritten(Collider& collider);

    // The scene is being torn down: contacts are dropped without end events, since the objects
    // that would hear them are going too.
    void SceneEnding();

    // The world shapes of the colliders a body carries.
    std::vector<ColliderShape> ShapesOf(const Rigidbody& body);
    size_t ColliderCount() const { return liveProxies_; }
    size_t TouchingPairCount() const { return triggers_.Count(); }

private:
    using ProxyId = uint32_t;
    static constexpr ProxyId kNoProxy = Collider::kNoProxy;

    // One switched-on collider as the world keeps it; what queries read comes first.
    struct Proxy {
        uint32_t visit = 0;
        bool isTrigger = false;
        bool warnedNotFinite = false;
        // The shape was made afresh from the present settings, in a pose that turned and scaled
        // as fittedTurnAndScale: a collider that has only moved since (a tile rising, a platform
        // sliding) keeps its axes and size and needs a new centre only.
        bool fitted = false;
        Bounds bounds;
        ColliderShape shape;
        glm::mat3 fittedTurnAndScale{1.0f};
        Collider* collider = nullptr;  // null for a free slot
        Rigidbody* body = nullptr;
        Collider::Settings settings;
        // Tells when the collider's chain of parents changes, and with it possibly its body.
        uint64_t ancestry = 0;
        ProxyId nextOnObject = kNoProxy;
    };

    // Brings the world up to date with moved objects and freshly switched-on colliders.
    void Refresh();
    void RefitChangedSettings();
    void Refit(ProxyId id);
    void Link(ProxyId id);
    void Unlink(ProxyId id);
    Rigidbody* ResolveBody(const Collider& collider) const;
    static uint64_t AncestryOf(const Collider& collider);
    static uint64_t ObjectKey(const GameObject& object) { return reinterpret_cast<uintptr_t>(&object); }
    void RelinkBodiesBelow(GameObject& object);
    // A collider's body may have changed: the body lists are rebuilt before the next step.
    void BodyLinksChanged();
    void CountBodyOn(const GameObject& object, int change);
    void RebuildBodyLinks();

    void AdvanceBodies(float deltaTime);
    std::vector<ColliderShape> SolidShapesOf(size_t bodyIndex) const;
    std::vector<ColliderShape> SolidsAround(const Rigidbody& body, const Bounds& reach);
    std::vector<TriggerTracker::Pair> FindTouchingPairs();
    struct TouchCache;
    void FindTouched(ProxyId self, const BroadphaseGrid::ColumnRange& range, TouchCache& cache);

    uint32_t NextVisit();
    // Calls visit once for each proxy filed in the columns (and each large one).
    template <typename Visit>
    void ForEachNear(const BroadphaseGrid::ColumnRange& range, bool skipCrowded, Visit&& visit);
    std::vector<Collider*> Overlap(const ColliderShape& query);

    Scene& scene_;
    std::vector<Proxy> proxies_;
    std::vector<ProxyId> freeProxies_;
    // Colliders switched on or with a setting written since their settings were last read.
    std::vector<ProxyId> fresh_;
    size_t liveProxies_ = 0;
    // The first proxy of each object with colliders; the rest are chained through nextOnObject.
    IndexTable firstProxyOf_;
    BroadphaseGrid grid_;
    Bounds worldBounds_;
    bool hasWorldBounds_ = false;
    uint32_t visit_ = 0;

    std::vector<Rigidbody*> bodies_;
    // How many registered bodies each object carries: a collider looks for its body only on
    // the objects above it that have one, not through every component on the way.
    IndexTable bodiesOnObject_;
    // For each body (same order), the proxies of its colliders; and every proxy that has a body.
    std::vector<std::vector<ProxyId>> bodyProxies_;
    std::vector<ProxyId> bodiedProxies_;
    bool bodyLinksDirty_ = false;
    // Grows whenever a collider's body may have changed.
    uint64_t bodyLinksVersion_ = 0;

    // What a bodied proxy touched at the last step (same order as bodiedProxies_), kept while
    // nothing was filed, removed or moved in its columns and no body changed: most bodies stand
    // still among colliders that stand still, and their contacts are the same as before.
    struct TouchCache {
        bool valid = false;
        uint64_t gridChanges = 0;
        uint64_t bodyLinks = 0;
        std::vector<uint32_t> columns;
        std::vector<ProxyId> touched;
    };
    std::vector<TouchCache> touchCaches_;

    TriggerTracker triggers_;
};
