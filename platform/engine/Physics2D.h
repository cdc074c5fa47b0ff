#pragma once
// 2D hit tests and the trigger pass.
//
// Queries look at the colliders that are live now (Collider2D.h) and
// follow the settings below. Layer masks are 32-bit: bit n is layer n.
// - Raycast gives the nearest hit (ties: the earlier-created collider);
//   RaycastAll every hit sorted by distance (ties in creation order). A
//   zero direction hits only colliders containing the origin, so a
//   zero-direction cast picks what lies under a point.
// - A ray starting inside a collider hits it at distance 0 with the normal
//   opposite to the direction, when QueriesStartInColliders (default true);
//   otherwise that collider is skipped.
// - fraction is distance / maxDistance, and 0 for an unlimited cast.
// - GetRayIntersection casts a 3D ray (a screen ray) at each collider's
//   depth plane: the hit point is where the ray crosses the plane z = the
//   collider's depth, distance is along the 3D ray, the normal is the
//   reverse of the ray's xy direction. A ray parallel to the planes
//   falls back to a 2D cast for colliders at the ray's own depth.
// - OverlapPointAll (and the other "All" overlaps) list colliders in
//   creation order. The single forms (OverlapPoint ...) answer the one with
//   the lowest depth, the earlier-created on a tie.
// - minDepth/maxDepth bound the colliders' depth (inclusive).
//
// Triggers, in every fixed pass (after FixedUpdate):
// - A pair is considered when at least one collider is a trigger and at
//   least one has an attached Rigidbody2D; two colliders of one body never
//   pair.
// - Per pass, in this order: exits of pairs that stopped overlapping, then
//   enters of new pairs, then stays of pairs that overlapped before; each
//   group in pair order (by creation of the earlier, then the later
//   collider). Per pair the earlier-created collider's object is told
//   first. The pass that starts a pair sends only the enter.
// - Disabling a collider, deactivating its object or destroying it ends
//   its pairs at once with exit calls (CallbacksOnDisable, default true):
//   the other side is always told; the
//   collider's own object unless that object is being destroyed. A collider
//   marked for destruction takes no new pairs and sends no stays; its
//   exits come when the destruction runs.
// - A handler that throws is logged; the other calls go on.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector.h"

namespace pf {

class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.f;
    float fraction = 0.f;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
public:
    Physics2D() = delete;

    static constexpr std::uint32_t IgnoreRaycastLayer = 1u << 2;
    static constexpr std::uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool hit);
    static bool CallbacksOnDisable();
    static void SetCallbacksOnDisable(bool send);
    // Stored for game code; bodies here feel no gravity.
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // Back to the defaults above.
    static void ResetSettings();

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                std::uint32_t layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                float maxDepth = Infinity);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                std::uint32_t layerMask = DefaultRaycastLayers,
                                                float minDepth = -Infinity, float maxDepth = Infinity);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, std::uint32_t layerMask = DefaultRaycastLayers);

    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity,
                                           std::uint32_t layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Infinity,
                                                           std::uint32_t layerMask = DefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = DefaultRaycastLayers,
                                    float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::uint32_t layerMask = DefaultRaycastLayers,
                                                    float minDepth = -Infinity, float maxDepth = Infinity);
    static Collider2D* OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask = DefaultRaycastLayers,
                                     float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     std::uint32_t layerMask = DefaultRaycastLayers,
                                                     float minDepth = -Infinity, float maxDepth = Infinity);
    // A box of `size` centred on `point`, turned `angle` degrees about z.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                  std::uint32_t layerMask = DefaultRaycastLayers, float minDepth = -Infinity,
                                  float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  std::uint32_t layerMask = DefaultRaycastLayers,
                                                  float minDepth = -Infinity, float maxDepth = Infinity);
    // The axis-aligned box with corners a and b.
    static Collider2D* OverlapArea(Vector2 pointA, Vector2 pointB, std::uint32_t layerMask = DefaultRaycastLayers,
                                   float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapAreaAll(Vector2 pointA, Vector2 pointB,
                                                   std::uint32_t layerMask = DefaultRaycastLayers,
                                                   float minDepth = -Infinity, float maxDepth = Infinity);

    // One fixed step: body motion, then the trigger pass. The engine runs it
    // in every fixed pass once a collider or body exists; tests may call it.
    static void Simulate(float deltaSeconds);
    // Pairs currently overlapping (for tests and the headless view).
    static std::size_t ContactCount();
};

namespace detail {
// Collider and body bookkeeping, called by Collider2D and Rigidbody2D.
void RegisterCollider2D(Collider2D* collider);
void UnregisterCollider2D(Collider2D* collider);
void ColliderDisabled2D(Collider2D* collider);
void RegisterRigidbody2D(Rigidbody2D* body);
void UnregisterRigidbody2D(Rigidbody2D* body);
// Installs the fixed-pass hook in the current engine, once per engine.
void EnsurePhysics2DHook();
} // namespace detail

} // namespace pf
