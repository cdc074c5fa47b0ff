/*
 * Casts 3D rays by testing each registered collider in turn, with no spatial index. Colliders join
 * and leave one process-wide list through the detail functions; the list holds raw pointers, so a
 * collider has to be unregistered before it is freed. The Raycast overloads all end in RaycastAll,
 * which filters, tests and sorts, so asking for the nearest hit costs as much as asking for every
 * hit.
 */
#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace pf {

namespace {

struct World3D {
    bool queriesHitTriggers = true;
    std::vector<Collider*> colliders; // creation order
};

World3D& W3() {
    static World3D world;
    return world;
}

// The layer range is checked before the shift, because shifting a 32-bit value by a negative count
// or by 32 and more is undefined. Ignore and Collide override the global switch.
bool Wanted(const Collider& c, std::uint32_t mask, QueryTriggerInteraction triggers) {
    if (!c.IsSimulated()) return false;
    int layer = c.gameObject()->Layer();
    if (layer < 0 || layer >= 32 || ((mask >> layer) & 1u) == 0) return false;
    if (c.IsTrigger()) {
        if (triggers == QueryTriggerInteraction::Ignore) return false;
        if (triggers == QueryTriggerInteraction::UseGlobal && !W3().queriesHitTriggers) return false;
    }
    return true;
}

} // namespace

bool Physics::QueriesHitTriggers() { return W3().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { W3().queriesHitTriggers = hit; }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (std::isnan(maxDistance) || maxDistance < 0.f) return hits;
    for (Collider* c : W3().colliders) {
        if (!Wanted(*c, layerMask, triggers)) continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // Hits were gathered in creation order, so the sort must be stable to keep that order on equal
    // distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    auto all = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (all.empty()) {
        // Overwrites whatever the caller passed in, so a miss leaves no stale hit.
        hit = RaycastHit{};
        return false;
    }
    hit = all.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

namespace detail {
void RegisterCollider3D(Collider* collider) { W3().colliders.push_back(collider); }
void UnregisterCollider3D(Collider* collider) { std::erase(W3().colliders, collider); }
} // namespace detail

} // namespace pf
