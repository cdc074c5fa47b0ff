/*
 * Answers 2D ray and overlap queries and runs the trigger pass, all over one process-wide World of
 * registered colliders, bodies and current contacts. Queries filter through Candidates, test the
 * shapes, then sort by distance or pick the lowest depth. Simulate moves the bodies first, then
 * TriggerPass compares fresh overlaps with the stored contacts to derive exits, enters and stays.
 * Disabling a collider ends its pairs outside the pass, in ColliderDisabled2D. Handlers run game
 * code in the midst of this, so contacts are updated before the calls go out and colliders are
 * held through Ref meanwhile.
 */
#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <typeinfo>
#include <unordered_map>
#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace pf {

namespace {

struct Settings {
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    bool callbacksOnDisable = true;
    Vector2 gravity{0.f, -9.81f};
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// Raw pointers are enough here because both ColliderDisabled2D and UnregisterCollider2D drop every
// contact that names the collider.
struct Contact {
    Collider2D* first;  // created earlier
    Collider2D* second;
};

struct World {
    Settings settings;
    std::vector<Collider2D*> colliders; // creation order
    std::vector<Rigidbody2D*> bodies;   // creation order
    // Keyed by the two creation serials, earlier collider first, so a pair has one key and walking
    // the map yields the pair order the calls are sent in.
    std::map<PairKey, Contact> contacts;
    std::weak_ptr<int> hookToken;
};

World& W() {
    static World world;
    return world;
}

// The range test comes first because an out-of-range shift is undefined. With DefaultRaycastLayers
// bit 2 is clear, so a collider on layer 2 is left out.
bool InMask(const Collider2D& c, std::uint32_t mask) {
    int layer = c.Layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

bool InDepth(const Collider2D& c, float minDepth, float maxDepth) {
    float z = c.Depth();
    return z >= minDepth && z <= maxDepth;
}

// Colliders a query may see, in creation order.
std::vector<Collider2D*> Candidates(std::uint32_t mask, float minDepth, float maxDepth) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : W().colliders) {
        if (!c->IsSimulated() || !InMask(*c, mask) || !InDepth(*c, minDepth, maxDepth)) continue;
        // The trigger setting thus governs overlaps and ray intersections as well as casts.
        // TriggerPass does not come through here and is unaffected by it.
        if (c->IsTrigger() && !W().settings.queriesHitTriggers) continue;
        out.push_back(c);
    }
    return out;
}

// Tests one shape and fills hit only on success. dir is expected to be normalized or zero, so that
// t is a true distance along the ray.
bool CastOne(Collider2D* c, const detail::Shape2D& shape, Vector2 origin, Vector2 dir, float distance,
             RaycastHit2D& hit) {
    if (shape.Contains(origin)) {
        if (!W().settings.queriesStartInColliders) return false;
        hit.collider = c;
        hit.point = origin;
        hit.normal = -dir;
        hit.distance = 0.f;
        hit.fraction = 0.f;
        return true;
    }
    // Must follow the containment test: a zero direction may still pick a shape under the origin,
    // but has no path along which to enter one.
    if (dir.SqrMagnitude() == 0.f) return false;
    float t;
    Vector2 n;
    if (!shape.RayEntry(origin, dir, distance, t, n)) return false;
    hit.collider = c;
    hit.point = origin + dir * t;
    hit.normal = n;
    hit.distance = t;
    // The inner test avoids 0 / 0 for a zero range. A hit at 3 in a range of 12 gives 0.25.
    hit.fraction = std::isinf(distance) ? 0.f : (distance > 0.f ? t / distance : 0.f);
    return true;
}

void SortByDistance(std::vector<RaycastHit2D>& hits) {
    // Candidates arrive in creation order, so a stable sort keeps it on ties.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit2D> CastAll(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask,
                                  float minDepth, float maxDepth) {
    // A negative or NaN range becomes 0 instead of ending the query, so shapes containing the
    // origin can still be hit. The 3D RaycastAll returns nothing in that case.
    if (std::isnan(distance) || distance < 0.f) distance = 0.f;
    Vector2 dir = direction.Normalized();
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : Candidates(mask, minDepth, maxDepth)) {
        RaycastHit2D hit;
        if (CastOne(c, c->WorldShape(), origin, dir, distance, hit)) hits.push_back(hit);
    }
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit2D> RayIntersectionAll(const Ray& ray, float distance, std::uint32_t mask) {
    if (std::isnan(distance) || distance < 0.f) distance = 0.f;
    Vector3 o = ray.Origin(), d = ray.Direction();
    Vector2 dir2 = Vector2(d.x, d.y).Normalized();
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : Candidates(mask, -Physics2D::Infinity, Physics2D::Infinity)) {
        detail::Shape2D shape = c->WorldShape();
        float z = c->Depth();
        RaycastHit2D hit;
        // Also guards the division below: without a z component the ray never crosses a depth
        // plane.
        if (d.z == 0.f) {
            if (o.z != z) continue;
            if (CastOne(c, shape, Vector2(o.x, o.y), dir2, distance, hit)) hits.push_back(hit);
            continue;
        }
        // Solves o.z + d.z * t = z. With o.z = -10, d.z = 0.5 and a collider at depth 0, t = 10 /
        // 0.5 = 20. A negative t lies behind the origin. A crossing at t = 0 counts whatever
        // QueriesStartInColliders says, as that setting is read only in CastOne.
        float t = (z - o.z) / d.z;
        if (t < 0.f || t > distance) continue;
        Vector3 p = o + d * t;
        if (!shape.Contains(Vector2(p.x, p.y))) continue;
        hit.collider = c;
        hit.point = Vector2(p.x, p.y);
        hit.normal = -dir2;
        hit.distance = t;
        hit.fraction = std::isinf(distance) ? 0.f : (distance > 0.f ? t / distance : 0.f);
        hits.push_back(hit);
    }
    SortByDistance(hits);
    return hits;
}

std::vector<Collider2D*> OverlapShapeAll(const detail::Shape2D& probe, std::uint32_t mask, float minDepth,
                                         float maxDepth) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(mask, minDepth, maxDepth))
        if (c->WorldShape().Overlaps(probe)) out.push_back(c);
    return out;
}

// The strict comparison keeps the first of equal depths, so the tie rule depends on the list being
// in creation order. An empty list gives null.
Collider2D* LowestDepth(const std::vector<Collider2D*>& all) {
    Collider2D* best = nullptr;
    for (Collider2D* c : all)
        if (!best || c->Depth() < best->Depth()) best = c;
    return best;
}

// A shape of a single vertex; OverlapCircleAll turns it into a circle by setting its radius.
detail::Shape2D PointProbe(Vector2 p) {
    detail::Shape2D s;
    s.paths.push_back({p});
    return s;
}

// Rotates the half-size corners about the origin, then moves them to the centre. A size of (4, 2)
// at angle 0 around (0, 0) gives (-2, -1), (2, -1), (2, 1), (-2, 1).
detail::Shape2D BoxProbe(Vector2 centre, Vector2 size, float angle) {
    Quaternion q = Quaternion::Euler(0.f, 0.f, angle);
    Vector2 h = size * 0.5f;
    auto corner = [&](float x, float y) {
        Vector3 r = q * Vector3(x, y, 0.f);
        return centre + Vector2(r.x, r.y);
    };
    detail::Shape2D s;
    s.paths.push_back({corner(-h.x, -h.y), corner(h.x, -h.y), corner(h.x, h.y), corner(-h.x, h.y)});
    return s;
}

// --- triggers ---

enum class TriggerCall { Enter, Stay, Exit };

// Most components on a collider's object (its transform, sprites, animator)
// handle no trigger, and every staying pair is told each frame: whether a
// dynamic type handles triggers is asked once per type, not once per call.
bool HandlesTriggers(const Component& c) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    // One call both looks up and inserts; fresh says that the stored false is only a placeholder
    // and the cast has still to be made. Being thread_local, the map needs no lock.
    auto [it, fresh] = known.try_emplace(&typeid(c), false);
    if (fresh) it->second = dynamic_cast<const TriggerHandler2D*>(&c) != nullptr;
    return it->second;
}

// Handlers may destroy either collider, so both travel as handles.
void Tell(TriggerCall call, const Ref<Collider2D>& self, const Ref<Collider2D>& otherRef) {
    // The dying test is what silences the destroyed object's own side, while the mirrored call
    // with the roles swapped still reaches the other one.
    if (!self || !otherRef || !self->gameObject() || self->gameObject()->IsDying()) return;
    Collider2D* other = otherRef.Get();
    // Receivers are collected before any handler runs, since a handler may add or remove
    // components and upset a loop over Components().
    std::vector<Ref<Component>> receivers;
    for (const auto& c : self->gameObject()->Components())
        if (c && HandlesTriggers(*c)) receivers.emplace_back(c.get());
    for (const auto& ref : receivers) {
        // Tested again for each receiver, because an earlier handler may have destroyed this
        // component or the other collider. The raw pointer in other may be passed on only while
        // otherRef still holds.
        if (!ref || ref->IsDying() || !otherRef) continue;
        auto* handler = dynamic_cast<TriggerHandler2D*>(ref.Get());
        if (!handler) continue;
        try {
            switch (call) {
            case TriggerCall::Enter: handler->OnTriggerEnter2D(other); break;
            case TriggerCall::Stay: handler->OnTriggerStay2D(other); break;
            case TriggerCall::Exit: handler->OnTriggerExit2D(other); break;
            }
        } catch (...) {
            LogException(std::current_exception());
        }
    }
}

// Two solid colliders are turned away first, so contacts tracks trigger overlaps and no solid
// collisions.
bool Pairs(Collider2D* a, Collider2D* b, Rigidbody2D* ba, Rigidbody2D* bb) {
    if (!a->IsTrigger() && !b->IsTrigger()) return false;
    if (!ba && !bb) return false;
    if (ba && ba == bb) return false;
    return true;
}

// Takes a snapshot of all shapes, compares the overlaps with the stored contacts, and only then
// calls handlers. What a handler moves is therefore noticed in the next pass, while a pair it ends
// is dropped from the calls still to come.
void TriggerPass() {
    World& w = W();
    // Body, shape and bounds are worked out once per collider, since the pair loop reads them
    // again and again: 100 live colliders make 100 * 99 / 2 = 4950 pairs.
    struct Live {
        Collider2D* collider;
        Rigidbody2D* body;
        detail::Shape2D shape;
        Vector2 min, max;
    };
    std::vector<Live> live;
    for (Collider2D* c : w.colliders) {
        Rigidbody2D* body = nullptr;
        if (!c->IsSimulated(body)) continue;
        Live l{c, body, c->WorldShape(), {}, {}};
        l.shape.Extent(l.min, l.max);
        live.push_back(std::move(l));
    }
    std::map<PairKey, Contact> now;
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const Live& a = live[i];
            const Live& b = live[j];
            if (!Pairs(a.collider, b.collider, a.body, b.body)) continue;
            // A cheap bounds test ahead of the exact one. Boxes that merely touch pass it, leaving
            // the decision to Overlaps.
            if (a.min.x > b.max.x || b.min.x > a.max.x || a.min.y > b.max.y || b.min.y > a.max.y) continue;
            if (!a.shape.Overlaps(b.shape)) continue;
            // j runs above i and live follows creation order, so the earlier collider comes first
            // in both key and contact. A swapped key would not match the stored one and would look
            // like an exit plus a new enter.
            now.emplace(PairKey{a.collider->CreationSerial(), b.collider->CreationSerial()},
                        Contact{a.collider, b.collider});
        }

    struct Event {
        TriggerCall call;
        PairKey key;
        Ref<Collider2D> first, second;
    };
    std::vector<Event> exits, enters, stays;
    for (auto it = w.contacts.begin(); it != w.contacts.end();) {
        const Contact& c = it->second;
        // While either collider is being destroyed the contact stays in the map and sends nothing
        // from here. Erasing it would leave ColliderDisabled2D no pair to report.
        bool frozen = c.first->IsDying() || c.second->IsDying();
        if (now.count(it->first)) {
            if (!frozen) stays.push_back({TriggerCall::Stay, it->first, c.first, c.second});
            ++it;
        } else if (frozen) {
            ++it; // its exit comes with the destruction
        } else {
            exits.push_back({TriggerCall::Exit, it->first, c.first, c.second});
            it = w.contacts.erase(it);
        }
    }
    for (const auto& [key, c] : now)
        if (!w.contacts.count(key)) {
            // Stays were collected before this loop adds the new pairs, which is why a starting
            // pair gets no stay in the same pass. Adding them before any handler runs lets
            // stillThere see a pair that a handler ends.
            enters.push_back({TriggerCall::Enter, key, c.first, c.second});
            w.contacts.emplace(key, c);
        }

    // These pairs have already left contacts, so the stillThere test used for the other groups
    // would suppress every exit.
    for (const Event& e : exits) {
        Tell(TriggerCall::Exit, e.first, e.second);
        Tell(TriggerCall::Exit, e.second, e.first);
    }
    // A handler may end a pair (disable, destroy) before its turn comes.
    auto stillThere = [&](const Event& e) { return w.contacts.count(e.key) != 0; };
    for (const Event& e : enters) {
        if (stillThere(e)) Tell(TriggerCall::Enter, e.first, e.second);
        // Asked again between the two sides: if the first handler disabled a collider,
        // ColliderDisabled2D has already removed the pair and sent any exits, and an enter now
        // would arrive after them.
        if (stillThere(e)) Tell(TriggerCall::Enter, e.second, e.first);
    }
    for (const Event& e : stays) {
        if (stillThere(e)) Tell(TriggerCall::Stay, e.first, e.second);
        if (stillThere(e)) Tell(TriggerCall::Stay, e.second, e.first);
    }
}

} // namespace

// --- hits ---

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

// A miss leaves collider empty, so the answer is null and callers have to test it.
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

// --- settings ---

bool Physics2D::QueriesHitTriggers() { return W().settings.queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { W().settings.queriesHitTriggers = hit; }
bool Physics2D::QueriesStartInColliders() { return W().settings.queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool hit) { W().settings.queriesStartInColliders = hit; }
bool Physics2D::CallbacksOnDisable() { return W().settings.callbacksOnDisable; }
void Physics2D::SetCallbacksOnDisable(bool send) { W().settings.callbacksOnDisable = send; }
Vector2 Physics2D::Gravity() { return W().settings.gravity; }
void Physics2D::SetGravity(Vector2 gravity) { W().settings.gravity = gravity; }
// Only the settings are reset; registered colliders, bodies, contacts and the installed hook
// remain.
void Physics2D::ResetSettings() { W().settings = Settings{}; }

// --- queries ---

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                                float minDepth, float maxDepth) {
    auto all = CastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
    // The list is sorted, so its front is the nearest hit. The default hit returned for an empty
    // list tests false.
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask, float minDepth, float maxDepth) {
    return CastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, std::uint32_t layerMask) {
    // Passing the length as the range makes fraction the position along the segment: from (0, 0)
    // to (6, 8) the range is 10, and a hit at distance 5 has fraction 0.5. Equal end points become
    // a zero-direction cast that picks what lies under the point.
    return Raycast(start, end - start, (end - start).Magnitude(), layerMask);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, std::uint32_t layerMask) {
    auto all = RayIntersectionAll(ray, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, std::uint32_t layerMask) {
    return RayIntersectionAll(ray, distance, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask, float minDepth,
                                                    float maxDepth) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(layerMask, minDepth, maxDepth))
        if (c->OverlapPoint(point)) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask, float minDepth, float maxDepth) {
    return LowestDepth(OverlapPointAll(point, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, std::uint32_t layerMask,
                                                     float minDepth, float maxDepth) {
    detail::Shape2D probe = PointProbe(point);
    // A negative or NaN radius fails the comparison and becomes 0, which reduces the query to a
    // point test.
    probe.radius = radius > 0.f ? radius : 0.f;
    return OverlapShapeAll(probe, layerMask, minDepth, maxDepth);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask, float minDepth,
                                     float maxDepth) {
    return LowestDepth(OverlapCircleAll(point, radius, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::uint32_t layerMask,
                                                  float minDepth, float maxDepth) {
    return OverlapShapeAll(BoxProbe(point, size, angle), layerMask, minDepth, maxDepth);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, std::uint32_t layerMask, float minDepth,
                                  float maxDepth) {
    return LowestDepth(OverlapBoxAll(point, size, angle, layerMask, minDepth, maxDepth));
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 a, Vector2 b, std::uint32_t layerMask, float minDepth,
                                                   float maxDepth) {
    // Lets a and b be any two opposite corners. (4, 1) and (0, 3) give min (0, 1) and max (4, 3),
    // hence centre (2, 2) and size (4, 2).
    Vector2 min = Vector2::Min(a, b), max = Vector2::Max(a, b);
    return OverlapShapeAll(BoxProbe((min + max) * 0.5f, max - min, 0.f), layerMask, minDepth, maxDepth);
}

Collider2D* Physics2D::OverlapArea(Vector2 a, Vector2 b, std::uint32_t layerMask, float minDepth, float maxDepth) {
    return LowestDepth(OverlapAreaAll(a, b, layerMask, minDepth, maxDepth));
}

// --- stepping ---

void Physics2D::Simulate(float deltaSeconds) {
    // Bodies made by a mover's own step wait for the next one.
    std::vector<Ref<Rigidbody2D>> bodies(W().bodies.begin(), W().bodies.end());
    // Walks a copy made of handles, because a step may register or unregister bodies and so change
    // the world's list. A body destroyed by an earlier step is skipped.
    for (const auto& b : bodies)
        if (b) b->StepMotion(deltaSeconds);
    // Runs after all bodies have moved, so overlaps are judged at the new positions.
    TriggerPass();
}

// Includes pairs held back for a collider being destroyed, whose exits are still to come.
std::size_t Physics2D::ContactCount() { return W().contacts.size(); }

// --- bookkeeping ---

namespace detail {

// Appending is what makes list order stand for creation order, on which query ties and contact
// keys rely. The world does not own the collider.
void RegisterCollider2D(Collider2D* collider) { W().colliders.push_back(collider); }

void UnregisterCollider2D(Collider2D* collider) {
    World& w = W();
    std::erase(w.colliders, collider);
    // A collider freed without its disable call (no engine) leaves quietly.
    std::erase_if(w.contacts, [&](const auto& kv) {
        return kv.second.first == collider || kv.second.second == collider;
    });
}

void ColliderDisabled2D(Collider2D* collider) {
    World& w = W();
    // All pairs are taken out of the map before anyone is told. An exit handler may disable
    // another collider and re-enter this function, which would disturb a loop still walking
    // contacts; handles are kept because it may also destroy one.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ended;
    for (auto it = w.contacts.begin(); it != w.contacts.end();) {
        if (it->second.first == collider || it->second.second == collider) {
            ended.emplace_back(it->second.first, it->second.second);
            it = w.contacts.erase(it);
        } else {
            ++it;
        }
    }
    // The setting silences only the calls; the pairs are gone by now either way.
    if (!w.settings.callbacksOnDisable) return;
    for (const auto& [first, second] : ended) {
        Tell(TriggerCall::Exit, first, second);
        Tell(TriggerCall::Exit, second, first);
    }
}

void RegisterRigidbody2D(Rigidbody2D* body) { W().bodies.push_back(body); }

void UnregisterRigidbody2D(Rigidbody2D* body) { std::erase(W().bodies, body); }

// Can be called repeatedly: it does nothing without a current engine or while an earlier hook is
// still alive.
void EnsurePhysics2DHook() {
    Engine* engine = Engine::Current();
    if (!engine || !W().hookToken.expired()) return;
    // The token dies with the hook, so a later engine gets its own.
    auto token = std::make_shared<int>(0);
    W().hookToken = token;
    // The captured token is the only strong reference left once this function returns. Without the
    // capture the weak pointer would expire at once, and each later call would add another hook
    // that steps the world again.
    engine->AddPhaseHook(FramePhase::FixedStep, [token] { Physics2D::Simulate(Time::FixedDeltaTime()); });
}

} // namespace detail

} // namespace pf
