/*
 * Keeps a proxy for each registered collider, holding its copied settings, world shape and
 * carrying body, and answers queries and steps from those copies. Registration, movement and
 * written settings lead to Refit, which renews the shape and files it in the grid. Public queries
 * refresh first, then narrow the candidates by grid column and bounds before the exact Narrowphase
 * tests. Step links proxies to bodies, advances the bodies, refreshes again and passes touching
 * pairs to the trigger tracker. Proxy ids are reused, and a slot without a collider is free.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BodyIntegrator.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/Application.h"

namespace {

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Where the ray runs inside the box, as distances along it; none when it misses.
std::optional<std::pair<double, double>> ClipRay(const Vec3& origin, const Vec3& direction,
                                                 const Bounds& box) {
    // Starting from 0 drops the part behind the origin, so a ray that begins inside the box enters
    // at distance 0.
    double enter = 0.0;
    double leave = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        double near = (double(box.min[axis]) - origin[axis]) / direction[axis];
        double far = (double(box.max[axis]) - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return std::make_pair(enter, leave);
}

// Bit for bit, so a shape kept for the same turn and scale is exactly the one a fresh fit makes.
bool SameTurnAndScale(const Mat4& pose, const glm::mat3& fitted) {
    for (int axis = 0; axis < 3; ++axis) {
        // The loop stops before the fourth column, which holds the translation, so a pure move
        // still matches. Equal values with different bits, such as 0.0 and -0.0, only cost a fresh
        // fit.
        if (std::memcmp(&pose[axis], &fitted[axis], sizeof(fitted[axis])) != 0) return false;
    }
    return true;
}

}  // namespace

static_assert(Collider::kNoProxy == IndexTable::kMissing, "a missing object entry reads as no proxy");

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float deltaTime) {
    RefitChangedSettings();
    Refresh();
    // AdvanceBodies reads bodyProxies_ by a body's index in bodies_, so the lists must match
    // before it runs.
    RebuildBodyLinks();
    AdvanceBodies(deltaTime);
    // Contacts are looked for where the bodies have ended up, not where they began the step.
    Refresh();
    triggers_.Update(FindTouchingPairs());
}

void PhysicsWorld::SceneEnding() {
    triggers_.Clear();
}

// Registration ------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    if (collider.proxy_ != kNoProxy) return;
    ProxyId id;
    if (freeProxies_.empty()) {
        id = static_cast<ProxyId>(proxies_.size());
        proxies_.emplace_back();
    } else {
        id = freeProxies_.back();
        freeProxies_.pop_back();
    }
    collider.proxy_ = id;
    Proxy& proxy = proxies_[id];
    proxy = Proxy{};
    proxy.collider = &collider;
    proxy.settings = collider.CurrentSettings();
    proxy.isTrigger = proxy.settings.isTrigger;
    proxy.body = ResolveBody(collider);
    proxy.ancestry = AncestryOf(collider);
    // A collider without a body leaves the body lists as they are; cached contacts notice it by
    // the grid change that Refit makes when it files the proxy.
    if (proxy.body) BodyLinksChanged();
    Link(id);
    Refit(id);
    fresh_.push_back(id);
    ++liveProxies_;
}

void PhysicsWorld::Unregister(Collider& collider) {
    const ProxyId id = collider.proxy_;
    if (id == kNoProxy) return;
    collider.proxy_ = kNoProxy;
    if (proxies_[id].body) BodyLinksChanged();
    grid_.Remove(id);
    // Unlink reaches the object through the proxy's collider, so it has to run before the slot is
    // wiped.
    Unlink(id);
    proxies_[id] = Proxy{};
    freeProxies_.push_back(id);
    --liveProxies_;
    // Last, with the world consistent again: the end events may query it or switch colliders.
    triggers_.Remove(id);
}

void PhysicsWorld::SettingsWritten(Collider& collider) {
    // Several writes may queue the same id more than once; the repeats find the settings already
    // equal and do nothing.
    fresh_.push_back(collider.proxy_);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.registered_) return;
    body.registered_ = true;
    bodies_.push_back(&body);
    CountBodyOn(body.gameObject(), +1);
    // ResolveBody accepts only a registered body on a counted object, so the flag and the count
    // must be set before this.
    RelinkBodiesBelow(body.gameObject());
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body.registered_) return;
    body.registered_ = false;
    // The bodies after this one move down an index, so bodyProxies_ is out of step until
    // RebuildBodyLinks runs.
    std::erase(bodies_, &body);
    CountBodyOn(body.gameObject(), -1);
    RelinkBodiesBelow(body.gameObject());
}

void PhysicsWorld::RelinkBodiesBelow(GameObject& object) {
    for (Collider* collider : object.GetComponentsInChildren<Collider>(true)) {
        if (collider->proxy_ == kNoProxy) continue;
        // The collider may have a nearer body of its own, so it is resolved afresh instead of
        // being given the body that changed.
        proxies_[collider->proxy_].body = ResolveBody(*collider);
    }
    BodyLinksChanged();
}

void PhysicsWorld::BodyLinksChanged() {
    bodyLinksDirty_ = true;
    // The flag is cleared once the lists are rebuilt, while the version keeps counting, so a
    // cached contact search can tell that links have changed since it ran.
    ++bodyLinksVersion_;
}

void PhysicsWorld::CountBodyOn(const GameObject& object, int change) {
    const uint64_t key = ObjectKey(object);
    const uint32_t found = bodiesOnObject_.Find(key);
    const int count = (found == IndexTable::kMissing ? 0 : static_cast<int>(found)) + change;
    // Insert needs an absent key, so a count is changed by erasing and inserting: going from 1 to
    // 2 replaces the entry, and going from 1 to 0 leaves none. ResolveBody relies on a missing
    // entry meaning that the object has no registered body.
    if (found != IndexTable::kMissing) bodiesOnObject_.Erase(key);
    if (count > 0) bodiesOnObject_.Insert(key, static_cast<uint32_t>(count));
}

Rigidbody* PhysicsWorld::ResolveBody(const Collider& collider) const {
    for (const Transform* node = &collider.transform(); node; node = node->Parent()) {
        // One table lookup passes over objects without a registered body, so their components are
        // not searched.
        if (bodiesOnObject_.Find(ObjectKey(node->gameObject())) == IndexTable::kMissing) continue;
        for (const auto& component : node->gameObject().Components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            // The count does not say which component is registered, and the object may also hold a
            // body that is not.
            if (body && body->registered_) return body;
        }
    }
    return nullptr;
}

uint64_t PhysicsWorld::AncestryOf(const Collider& collider) {
    uint64_t hash = 0;
    for (const Transform* node = collider.transform().Parent(); node; node = node->Parent()) {
        // The multiplication makes the order of the parents matter as well as which they are. The
        // walk starts at the parent, so a collider on a root object has ancestry 0.
        hash = (hash ^ reinterpret_cast<uintptr_t>(node)) * 0x100000001B3ull;
    }
    return hash;
}

void PhysicsWorld::Link(ProxyId id) {
    const uint64_t key = ObjectKey(proxies_[id].collider->gameObject());
    const ProxyId first = firstProxyOf_.Find(key);
    if (first != kNoProxy) firstProxyOf_.Erase(key);
    // The new proxy goes to the front of its object's list. If the object had proxy 4 and 9 is
    // linked, the table now gives 9 and 9 leads to 4; for a first proxy the missing entry itself
    // ends the list.
    proxies_[id].nextOnObject = first;
    firstProxyOf_.Insert(key, id);
}

void PhysicsWorld::Unlink(ProxyId id) {
    const uint64_t key = ObjectKey(proxies_[id].collider->gameObject());
    const ProxyId first = firstProxyOf_.Find(key);
    if (first == id) {
        firstProxyOf_.Erase(key);
        // When the first proxy leaves, the next one takes over the table entry; when it was the
        // only one, the object keeps no entry.
        if (proxies_[id].nextOnObject != kNoProxy) firstProxyOf_.Insert(key, proxies_[id].nextOnObject);
        return;
    }
    for (ProxyId at = first; at != kNoProxy; at = proxies_[at].nextOnObject) {
        if (proxies_[at].nextOnObject == id) {
            proxies_[at].nextOnObject = proxies_[id].nextOnObject;
            return;
        }
    }
}

void PhysicsWorld::RebuildBodyLinks() {
    if (!bodyLinksDirty_) return;
    bodyLinksDirty_ = false;
    // A body that left is resolved again below, which may change what a proxy touches.
    ++bodyLinksVersion_;
    std::unordered_map<const Rigidbody*, size_t> indexOf;
    for (size_t i = 0; i < bodies_.size(); ++i) indexOf[bodies_[i]] = i;
    bodyProxies_.assign(bodies_.size(), {});
    bodiedProxies_.clear();
    for (ProxyId id = 0; id < proxies_.size(); ++id) {
        Proxy& proxy = proxies_[id];
        if (!proxy.collider || !proxy.body) continue;
        // The body pointer serves only as a key here. It may belong to a body that has left, so it
        // must not be read before it is found in the index.
        auto index = indexOf.find(proxy.body);
        if (index == indexOf.end()) {
            // Its body left while the collider stood elsewhere in the hierarchy; every registered
            // body is in the index.
            proxy.body = ResolveBody(*proxy.collider);
            if (!proxy.body) continue;
            index = indexOf.find(proxy.body);
        }
        bodiedProxies_.push_back(id);
        bodyProxies_[index->second].push_back(id);
    }
    // The caches go by position in bodiedProxies_, and a position may now belong to another proxy.
    // The version raised above keeps their old contents from being used.
    touchCaches_.resize(bodiedProxies_.size());
}

// Keeping shapes current ---------------------------------------------------------------------

void PhysicsWorld::Refresh() {
    for (GameObject* object : scene_.TakeMovedObjects()) {
        for (ProxyId id = firstProxyOf_.Find(ObjectKey(*object)); id != kNoProxy;
             id = proxies_[id].nextOnObject) {
            Proxy& proxy = proxies_[id];
            const uint64_t ancestry = AncestryOf(*proxy.collider);
            // The body is looked up again only when the chain of parents differs, so plain
            // movement costs a walk up the parents and no component search.
            if (ancestry != proxy.ancestry) {
                proxy.ancestry = ancestry;
                Rigidbody* body = ResolveBody(*proxy.collider);
                if (body != proxy.body) {
                    proxy.body = body;
                    BodyLinksChanged();
                }
            }
            Refit(id);
        }
    }
    // A setting can change without its object moving, so the queued proxies are read as well.
    RefitChangedSettings();
}

// Settings written right after AddComponent, outside a scene build, arrive after OnEnable; game
// code may write them at any time after.
void PhysicsWorld::RefitChangedSettings() {
    std::vector<ProxyId> fresh;
    // The queue is emptied before the loop, so an id queued meanwhile waits for the next call and
    // cannot disturb the walk.
    fresh.swap(fresh_);
    for (ProxyId id : fresh) {
        Proxy& proxy = proxies_[id];
        if (!proxy.collider) continue;  // switched off since
        const Collider::Settings settings = proxy.collider->CurrentSettings();
        if (settings == proxy.settings) continue;
        proxy.settings = settings;
        proxy.isTrigger = settings.isTrigger;
        proxy.fitted = false;
        // Refiling counts as a change to the proxy's columns even when its range stays, so
        // switching isTrigger alone still makes cached contacts there be searched again.
        Refit(id);
    }
}

void PhysicsWorld::Refit(ProxyId id) {
    Proxy& proxy = proxies_[id];
    const Mat4& toWorld = proxy.collider->transform().LocalToWorld();
    // A setting written since, and not yet read, makes a fresh fit too.
    const bool onlyMoved = proxy.fitted && SameTurnAndScale(toWorld, proxy.fittedTurnAndScale) &&
                           proxy.collider->CurrentSettings() == proxy.settings;
    // With the same turn, scale and settings only the centre can differ, so the axes and sizes of
    // the kept shape still hold.
    if (onlyMoved) {
        // Where every collider's WorldShape puts its centre.
        proxy.shape.center = Vec3(toWorld * glm::vec4(proxy.settings.center, 1.0f));
    } else {
        proxy.shape = proxy.collider->WorldShape();
        proxy.fittedTurnAndScale = glm::mat3(toWorld);
        proxy.fitted = true;
    }
    proxy.bounds = proxy.shape.WorldBounds();
    if (!proxy.bounds.IsFinite()) {
        // The grid takes finite bounds only. Out of it, the proxy fails IsPlaced and is passed
        // over by queries and contacts until a later Refit finds finite bounds.
        grid_.Remove(id);
        if (!proxy.warnedNotFinite) {
            // Reported once for each spell of bad values; the flag is cleared when the bounds are
            // finite again.
            proxy.warnedNotFinite = true;
            scene_.app().diagnostics().Report(
                "a collider's position, rotation or scale is not a number; "
                "it is left out of physics until that is mended",
                proxy.collider->gameObject().name);
        }
        return;
    }
    proxy.warnedNotFinite = false;
    grid_.Place(id, proxy.bounds);
    if (hasWorldBounds_) {
        // The bounds grow here and do not shrink when a collider moves away or leaves. Too large a
        // box only makes a ray walk further, while too small a one would lose hits.
        worldBounds_.Encapsulate(proxy.bounds);
    } else {
        worldBounds_ = proxy.bounds;
        hasWorldBounds_ = true;
    }
}

// Queries ------------------------------------------------------------------------------------

uint32_t PhysicsWorld::NextVisit() {
    if (++visit_ == 0) {
        // After the counter wraps, marks left by old queries could equal new ones and hide
        // proxies, so they are wiped and counting resumes at 1.
        for (Proxy& proxy : proxies_) proxy.visit = 0;
        visit_ = 1;
    }
    return visit_;
}

template <typename Visit>
void PhysicsWorld::ForEachNear(const BroadphaseGrid::ColumnRange& range, bool skipCrowded, Visit&& visit) {
    // A proxy is filed under each column it covers, and the mark makes it visited once per query.
    // A query started from within visit would overwrite the marks, so visit must not start one.
    const uint32_t mark = NextVisit();
    auto once = [&](ProxyId id) {
        Proxy& proxy = proxies_[id];
        if (proxy.visit == mark) return;
        proxy.visit = mark;
        visit(id, proxy);
    };
    // A query wider than the world has colliders is cheaper as a walk over all of them.
    if (range.Count() > static_cast<int64_t>(liveProxies_)) {
        for (ProxyId id = 0; id < proxies_.size(); ++id) {
            // The walk leaves out the free slots and the proxies that have no finite bounds.
            if (proxies_[id].collider && grid_.IsPlaced(id)) once(id);
        }
        return;
    }
    grid_.ForEachColumn(range, [&](const std::vector<ProxyId>& column) {
        // A proxy in a skipped column is still visited if it also stands in a less crowded column
        // of the range.
        if (skipCrowded && column.size() > kCrowdedColumn) return;
        for (ProxyId id : column) once(id);
    });
    // Large proxies are filed in no column, so they are visited separately, whatever the range.
    for (ProxyId id : grid_.Large()) once(id);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance) {
    const float length = glm::length(direction);
    // Written as a negated comparison, the distance test turns away NaN as well as negative
    // values. An infinite distance passes and is cut by the world bounds below.
    if (!IsFinite(origin) || !std::isfinite(length) || length < 1e-12f || !(maxDistance >= 0.0f))
        return std::nullopt;
    const Vec3 unit = direction / length;
    Refresh();
    if (!hasWorldBounds_) return std::nullopt;
    const auto clipped = ClipRay(origin, unit, worldBounds_.Expanded(1.0f));
    if (!clipped) return std::nullopt;
    const double start = clipped->first;
    const double end = std::min(clipped->second, double(maxDistance));
    if (start > end) return std::nullopt;

    std::optional<RaycastHit> best;
    // The reach shrinks to the best hit so far, so later shapes are tested only up to that
    // distance and further columns can be left unvisited.
    float reach = maxDistance;
    const uint32_t mark = NextVisit();
    auto test = [&](ProxyId id) {
        Proxy& proxy = proxies_[id];
        if (proxy.visit == mark) return;
        proxy.visit = mark;
        if (proxy.isTrigger || !proxy.collider) return;
        const auto hit = Narrowphase::Raycast(proxy.shape, origin, unit, reach);
        // A first hit exactly at maxDistance counts, but a later one must be strictly nearer, so
        // of equal hits the first found stays.
        if (!hit || (best && hit->distance >= reach)) return;
        reach = hit->distance;
        best = RaycastHit{proxy.collider, origin + unit * hit->distance, hit->normal, hit->distance};
    };
    for (ProxyId id : grid_.Large()) test(id);

    // An upper estimate of the columns crossed: a ray along (0.6, 0, 0.8) for 10 units gives 1.4 *
    // 10 + 2 = 16. With fewer colliders than that, testing each one is the shorter way.
    const double columnsCrossed = (std::abs(unit.x) + std::abs(unit.z)) * (end - start) + 2.0;
    if (columnsCrossed > static_cast<double>(liveProxies_)) {
        for (ProxyId id = 0; id < proxies_.size(); ++id) {
            if (proxies_[id].collider && grid_.IsPlaced(id)) test(id);
        }
        return best;
    }
    // Walk the columns under the ray in the order it crosses them, until one starts past the best hit.
    const Vec3 entry = origin + unit * static_cast<float>(start);
    int x = BroadphaseGrid::ColumnOf(entry.x);
    int z = BroadphaseGrid::ColumnOf(entry.z);
    const int stepX = unit.x > 0.0f ? 1 : (unit.x < 0.0f ? -1 : 0);
    const int stepZ = unit.z > 0.0f ? 1 : (unit.z < 0.0f ? -1 : 0);
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // A column reaches half a unit to either side of its whole number. In column 3, entering at x
    // = 3.2 with unit.x = 0.6, the next border is at 3.5, a further (3.5 - 3.2) / 0.6 = 0.5 along
    // the ray.
    double nextX = stepX == 0 ? kNever : start + (x + 0.5 * stepX - double(entry.x)) / unit.x;
    double nextZ = stepZ == 0 ? kNever : start + (z + 0.5 * stepZ - double(entry.z)) / unit.z;
    // The distance along the ray between two borders of the same axis: 1 / 0.6, about 1.67, for
    // unit.x = 0.6.
    const double acrossX = stepX == 0 ? kNever : 1.0 / std::abs(unit.x);
    const double acrossZ = stepZ == 0 ? kNever : 1.0 / std::abs(unit.z);
    // A hit may lie beyond the column in which its shape was found, so the walk goes on until a
    // column begins past the hit. Only then can no nearer one follow.
    for (double columnStart = start; columnStart <= end && columnStart <= reach;) {
        if (const std::vector<ProxyId>* column = grid_.Column(x, z)) {
            for (ProxyId id : *column) test(id);
        }
        if (nextX < nextZ) {
            x += stepX;
            columnStart = nextX;
            nextX += acrossX;
        } else {
            z += stepZ;
            // For a vertical ray both next borders are infinite, so the loop ends after its one
            // column.
            columnStart = nextZ;
            nextZ += acrossZ;
        }
    }
    return best;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                const Quat& orientation) {
    // The cast to a matrix expects a unit quaternion; any other length would scale the axes and so
    // the box.
    return Overlap(ColliderShape::Box(center, glm::mat3_cast(glm::normalize(orientation)), halfExtents));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius) {
    return Overlap(ColliderShape::Sphere(center, radius));
}

std::vector<Collider*> PhysicsWorld::Overlap(const ColliderShape& query) {
    std::vector<Collider*> found;
    // A query that is not finite, or too wide to measure, has no column range and finds nothing.
    if (!query.IsFinite()) return found;
    Refresh();
    found.reserve(32);
    const Bounds bounds = query.WorldBounds();
    const bool sphere = query.kind == ColliderShape::Kind::Sphere;
    const float radiusSquared = query.radius * query.radius;
    ForEachNear(BroadphaseGrid::RangeOf(bounds), false, [&](ProxyId, Proxy& proxy) {
        if (proxy.isTrigger && !queriesHitTriggers) return;
        // This cheap test drops proxies that share a column but stand at another height, since
        // columns reach through all heights.
        if (!bounds.Intersects(proxy.bounds)) return;
        // A sphere that does not reach the collider's bounds cannot reach the collider.
        if (sphere) {
            const Vec3 gap = proxy.bounds.ClosestPoint(query.center) - query.center;
            // Equality is left out too: a sphere that just reaches the bounds can at most touch
            // the collider.
            if (glm::dot(gap, gap) >= radiusSquared) return;
        }
        if (Narrowphase::Overlap(query, proxy.shape)) found.push_back(proxy.collider);
    });
    return found;
}

// Bodies -------------------------------------------------------------------------------------

std::vector<ColliderShape> PhysicsWorld::ShapesOf(const Rigidbody& body) {
    Refresh();
    // The index found in bodies_ is used in bodyProxies_, so the two must be brought into step
    // first.
    RebuildBodyLinks();
    std::vector<ColliderShape> shapes;
    const auto at = std::find(bodies_.begin(), bodies_.end(), &body);
    if (at == bodies_.end()) return shapes;
    for (ProxyId id : bodyProxies_[static_cast<size_t>(at - bodies_.begin())]) {
        // Triggers are included here, unlike in SolidShapesOf.
        if (grid_.IsPlaced(id)) shapes.push_back(proxies_[id].shape);
    }
    return shapes;
}

std::vector<ColliderShape> PhysicsWorld::SolidShapesOf(size_t bodyIndex) const {
    std::vector<ColliderShape> shapes;
    for (ProxyId id : bodyProxies_[bodyIndex]) {
        const Proxy& proxy = proxies_[id];
        if (!proxy.isTrigger && grid_.IsPlaced(id)) shapes.push_back(proxy.shape);
    }
    return shapes;
}

std::vector<ColliderShape> PhysicsWorld::SolidsAround(const Rigidbody& body, const Bounds& reach) {
    std::vector<ColliderShape> solids;
    ForEachNear(BroadphaseGrid::RangeOf(reach), true, [&](ProxyId, Proxy& proxy) {
        // The body's own colliders are left out, or it would collide with its own parts.
        if (proxy.isTrigger || proxy.body == &body || !reach.Intersects(proxy.bounds)) return;
        solids.push_back(proxy.shape);
    });
    return solids;
}

void PhysicsWorld::AdvanceBodies(float deltaTime) {
    for (size_t index = 0; index < bodies_.size(); ++index) {
        Rigidbody& body = *bodies_[index];
        if (body.isKinematic) continue;
        const std::vector<ColliderShape> shapes = SolidShapesOf(index);
        // Starting from the body's position gives a body without solid shapes a place to search
        // around too.
        Bounds reach{body.transform().Position(), body.transform().Position()};
        for (const ColliderShape& shape : shapes) reach.Encapsulate(shape.WorldBounds());
        // Widening by the contact reach brings in solids that the body does not touch yet but may
        // meet during this step.
        reach = reach.Expanded(BodyIntegrator::ContactReach(body, shapes, deltaTime));
        const std::vector<ColliderShape> solids = SolidsAround(body, reach);
        if (body.sleeping_) {
            const bool pushed = body.velocity != Vec3(0.0f) || body.angularVelocity != Vec3(0.0f);
            // A sleeping body is left alone only while both velocities are exactly zero and solids
            // still hold it up. Taking its support away or giving it a velocity wakes it.
            if (!pushed && BodyIntegrator::IsSupported(shapes, solids)) continue;
            body.WakeUp();
        }
        BodyIntegrator::Advance(body, shapes, solids, deltaTime);
    }
}

// Trigger contacts ---------------------------------------------------------------------------

std::vector<TriggerTracker::Pair> PhysicsWorld::FindTouchingPairs() {
    std::vector<TriggerTracker::Pair> touching;
    std::unordered_set<uint64_t> seen;
    for (size_t index = 0; index < bodiedProxies_.size(); ++index) {
        const ProxyId self = bodiedProxies_[index];
        if (!grid_.IsPlaced(self)) continue;
        const BroadphaseGrid::ColumnRange& range = grid_.RangeOfPlaced(self);
        TouchCache& cache = touchCaches_[index];
        const bool kept = cache.valid && cache.bodyLinks == bodyLinksVersion_ &&
                          range.Count() <= static_cast<int64_t>(liveProxies_) &&
                          grid_.UnchangedSince(cache.columns, cache.gridChanges);
        if (!kept) FindTouched(self, range, cache);
        for (const ProxyId other : cache.touched) {
            const ProxyId a = std::min(self, other);
            const ProxyId b = std::max(self, other);
            // When both proxies have bodies, the pair turns up from each side: 3 finds 8 and 8
            // finds 3. Ordering the ids gives both the same key, so the pair is listed once.
            if (!seen.insert(TriggerTracker::KeyOf(a, b)).second) continue;
            touching.push_back({a, b, proxies_[a].collider, proxies_[b].collider});
        }
    }
    return touching;
}

void PhysicsWorld::FindTouched(ProxyId self, const BroadphaseGrid::ColumnRange& range, TouchCache& cache) {
    const Proxy& mine = proxies_[self];
    cache.touched.clear();
    ForEachNear(range, true, [&](ProxyId other, Proxy& theirs) {
        // Parts of the same body do not report contacts with each other.
        if (other == self || theirs.body == mine.body) return;
        // Two solids make no trigger contact; one trigger of the two is enough.
        if (!mine.isTrigger && !theirs.isTrigger) return;
        if (!mine.bounds.Intersects(theirs.bounds) || !Narrowphase::Overlap(mine.shape, theirs.shape)) return;
        cache.touched.push_back(other);
    });
    // A large proxy is filed in no column of its range, so nothing tells when those change.
    cache.valid = !grid_.IsLarge(self);
    if (cache.valid) grid_.ColumnsOf(self, cache.columns);
    // These two counts are what FindTouchingPairs compares later: the grid count covers shapes
    // that moved, came or left, and the link version covers a neighbour that changed its body
    // without moving.
    cache.gridChanges = grid_.Changes();
    cache.bodyLinks = bodyLinksVersion_;
}
