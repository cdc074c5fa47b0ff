/*
 * Turns mouse and touch input into events on the scene objects under the pointer. Each frame one
 * enabled camera, the one EventCamera picks, reads the input for all of them; TopHit finds the
 * object under each pointer, ProcessPress and ProcessRelease move that pointer's PointerState
 * through press, drag, click and drop, and Send delivers each event to the object's components.
 * Pointers, selection, hover and the camera list live in one state shared by every UiCamera and
 * reached through S(). Hit tests run on a cached tree of colliders that is checked against the
 * scene as it is walked.
 */
#include "platform/ui/UiCamera.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <exception>
#include <map>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

namespace {

// The last click of one pointer id. The start time lies far in the past, so a first click does not
// count as the second of a pair.
struct LastClick {
    float time = -1000.f;
    Ref<SceneObject> target;
};

// currentTouch points into mouse or touches. std::map keeps references to its other elements valid
// on insert and erase, so a PointerState reference survives other touches that come or go while
// its events run.
struct CameraState {
    std::vector<UiCamera*> cameras;  // in enable order
    PointerState mouse[3];
    std::map<int, PointerState> touches;
    std::map<int, LastClick> lastClicks;
    UiCamera* current = nullptr;
    PointerState* currentTouch = nullptr;
    int currentTouchId = -100;
    Vector2 lastEventPosition{};
    Vector3 lastWorldPosition{};
    Ref<SceneObject> hovered;
    Ref<SceneObject> selected;
    Ref<SceneObject> underReleased;
    bool mouseSeen = false;
};

CameraState& S() {
    static CameraState s;
    return s;
}

bool Alive(SceneObject* go) { return go && !go->IsDying(); }

const char* EventMethodName(UiEventKind kind) {
    switch (kind) {
    case UiEventKind::Hover: return "OnHover";
    case UiEventKind::Press: return "OnPress";
    case UiEventKind::Click: return "OnClick";
    case UiEventKind::DoubleClick: return "OnDoubleClick";
    case UiEventKind::Select: return "OnSelect";
    case UiEventKind::DragStart: return "OnDragStart";
    case UiEventKind::Drag: return "OnDrag";
    case UiEventKind::DragOver: return "OnDragOver";
    case UiEventKind::DragOut: return "OnDragOut";
    case UiEventKind::DragEnd: return "OnDragEnd";
    case UiEventKind::Drop: return "OnDrop";
    case UiEventKind::Scroll: return "OnScroll";
    case UiEventKind::Tooltip: return "OnTooltip";
    }
    return "";
}

// One shape for every kind of event; a kind reads at most one field: flag for hover, press, select
// and tooltip, value for scroll, vec for drag, other for drag over, drag out and drop. flag has to
// stay first because Payload{true} fills the first member.
struct Payload {
    bool flag = false;
    float value = 0.f;
    Vector2 vec{};
    SceneObject* other = nullptr;
};

void Deliver(UiEvents& e, UiEventKind kind, const Payload& p) {
    switch (kind) {
    case UiEventKind::Hover: e.OnHover(p.flag); break;
    case UiEventKind::Press: e.OnPress(p.flag); break;
    case UiEventKind::Click: e.OnClick(); break;
    case UiEventKind::DoubleClick: e.OnDoubleClick(); break;
    case UiEventKind::Select: e.OnSelect(p.flag); break;
    case UiEventKind::DragStart: e.OnDragStart(); break;
    case UiEventKind::Drag: e.OnDrag(p.vec); break;
    case UiEventKind::DragOver: e.OnDragOver(p.other); break;
    case UiEventKind::DragOut: e.OnDragOut(p.other); break;
    case UiEventKind::DragEnd: e.OnDragEnd(); break;
    case UiEventKind::Drop: e.OnDrop(p.other); break;
    case UiEventKind::Scroll: e.OnScroll(p.value); break;
    case UiEventKind::Tooltip: e.OnTooltip(p.flag); break;
    }
}

// What a component called by method name receives: bools as 0/1 ints (the
// method tables have no bool), the drag delta is not representable and is
// left out.
MessageArg NamedArg(UiEventKind kind, const Payload& p) {
    switch (kind) {
    case UiEventKind::Hover:
    case UiEventKind::Press:
    case UiEventKind::Select:
    case UiEventKind::Tooltip: return MessageArg(p.flag ? 1 : 0);
    case UiEventKind::Scroll: return MessageArg(p.value);
    case UiEventKind::DragOver:
    case UiEventKind::DragOut:
    case UiEventKind::Drop: return MessageArg(static_cast<Object*>(p.other));
    default: return MessageArg{};
    }
}

// A component that implements UiEvents gets the typed call; any other is called by method name if
// it has that method, so no component receives an event twice. A std::exception is caught for each
// component, so one failing handler does not keep the event from the rest. An object that is null,
// dying or inactive gets nothing, and the generic hook is skipped with it.
void Send(SceneObject* go, UiEventKind kind, const Payload& p, Vector2 generic) {
    if (!Alive(go) || !go->ActiveInHierarchy()) return;
    // Receivers may add, remove or destroy components (or the object): walk
    // a snapshot of handles and skip what died meanwhile.
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(go->Components().size());
    for (const auto& c : go->Components()) snapshot.emplace_back(c.get());
    const char* method = EventMethodName(kind);
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        if (!c || c->IsDying() || !Alive(go)) continue;
        try {
            if (auto* e = dynamic_cast<UiEvents*>(c)) {
                Deliver(*e, kind, p);
            } else if (FindNamedMethod(*c, method)) {
                CallNamedMethod(*c, method, NamedArg(kind, p));
            }
        } catch (const std::exception& ex) {
            LogException(ex);
        }
    }
    if (UiCamera::onGenericEvent) {
        try {
            UiCamera::onGenericEvent(go, kind, generic);
        } catch (const std::exception& ex) {
            LogException(ex);
        }
    }
}

// Mouse buttons 0, 1 and 2 carry the ids -1, -2 and -3, so -1 - id gives the index into mouse; -3
// gives 2.
bool IsMouseId(int id) { return id <= -1 && id >= -3; }

float DragThreshold(const UiCamera& cam, int id) {
    return IsMouseId(id) ? cam.mouseDragThreshold : cam.touchDragThreshold;
}
float ClickThreshold(const UiCamera& cam, int id) {
    return IsMouseId(id) ? cam.mouseClickThreshold : cam.touchClickThreshold;
}

int ObjectRaycastDepth(SceneObject* go) { return Tools::CalculateRaycastDepth(go); }

// Seen: the widget on the object (or the nearest rect above) is not fully
// transparent, and the point lies inside every clipping panel above it.
bool HitCounts(SceneObject* go, Vector3 worldPoint) {
    // A widget on the object decides by itself; the rects above are asked only without one. An
    // object with neither skips the alpha test.
    if (auto* w = go->GetComponent<Widget>()) {
        if (w->FinalAlpha() < 0.001f) return false;
    } else if (auto* rect = go->GetComponentInParent<RectBase>()) {
        if (rect->FinalAlpha() < 0.001f) return false;
    }
    // Climbs from panel to panel, starting each search at the parent so that it does not find the
    // same panel again. A panel without clipping filters nothing, but the walk goes on, as one
    // further up may clip.
    for (Panel* panel = Panel::Find(go->transform()); panel;) {
        if (panel->HasClipping() && !panel->IsVisible(worldPoint)) return false;
        Transform* parent = panel->transform()->parent();
        panel = parent ? Panel::Find(parent) : nullptr;
    }
    return true;
}

// The colliders of the loaded scenes as a flat pre-order copy of the tree,
// so a hit test maps the ray into each object's space once (from its
// parent's) instead of composing every collider's world matrix from the
// root, and tests boxes in their own space. The copy is checked against the
// scene before each use (roots, and each object's child and component list
// versions) and rebuilt when anything in it changed; placements are read
// fresh every time, so results match a full ray cast.
struct TreeNode {
    // Raw pointers are safe while the copy checks out: the roots are held by
    // handle, and an object (or component) can only leave the tree through
    // its parent's child list (or its own component list), whose version
    // is compared before anything below it is read.
    SceneObject* object = nullptr;
    Transform* transform = nullptr;  // lives as long as the object
    // Index of the parent node, -1 for a root. Pre-order puts it below the node's own index, so
    // the parent's ray is already worked out when a child needs it.
    int parent = -1;
    // For a root with two childless children the three ends are 3, 2 and 3; moving the index to
    // end steps over the subtree.
    int end = 0;  // one past the last node of the subtree
    std::uint64_t childrenVersion = 0;
    std::uint64_t componentsVersion = 0;
    int firstCollider = 0;
    int colliderCount = 0;
};

// The direction is not normalised after scaling, which keeps distances along the ray in world
// units.
struct LocalRay {
    Vector3 origin;
    Vector3 direction;
};

struct TreeCollider {
    Collider* collider;
    BoxCollider* box;  // the same collider when it is a box, else null
};

struct ColliderTree {
    Engine* engine = nullptr;
    std::vector<Ref<SceneObject>> roots;
    std::vector<TreeNode> nodes;
    std::vector<TreeCollider> colliders;
    std::vector<LocalRay> rays;  // per node, reused between hit tests
    std::vector<SceneObject*> rootScratch;

    void CurrentRoots(Engine* e) {
        rootScratch.clear();
        if (!e) return;
        for (Scene* scene : e->LoadedScenes())
            for (SceneObject* root : scene->GetRootGameObjects()) rootScratch.push_back(root);
    }

    // Compares the roots by identity and order. It says nothing about what lies below them;
    // TryCollect checks that node by node.
    bool RootsValid(Engine* e) {
        if (e != engine) return false;
        CurrentRoots(e);
        if (rootScratch.size() != roots.size()) return false;
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i].Get() != rootScratch[i]) return false;
        return true;
    }

    static bool NodeValid(const TreeNode& n) {
        return n.object->ChildrenVersion() == n.childrenVersion && n.object->ComponentsVersion() == n.componentsVersion;
    }

    void Add(SceneObject* o, int parent) {
        int index = static_cast<int>(nodes.size());
        TreeNode n;
        n.object = o;
        n.transform = o->transform();
        n.parent = parent;
        n.childrenVersion = o->ChildrenVersion();
        n.componentsVersion = o->ComponentsVersion();
        n.firstCollider = static_cast<int>(colliders.size());
        // Colliders are listed whatever their layer, trigger flag or simulation state; Wanted
        // tests those at each query, so changing them needs no rebuild.
        for (const auto& c : o->Components())
            if (auto* col = dynamic_cast<Collider*>(c.get()))
                colliders.push_back({col, dynamic_cast<BoxCollider*>(col)});
        n.colliderCount = static_cast<int>(colliders.size()) - n.firstCollider;
        // Pushed before the children, which fixes the pre-order. The end is filled in through the
        // index, because the recursion may move the vector's elements.
        nodes.push_back(n);
        for (int i = 0; i < o->ChildCount(); ++i) Add(o->GetChild(i), index);
        nodes[static_cast<std::size_t>(index)].end = static_cast<int>(nodes.size());
    }

    void Rebuild(Engine* e) {
        engine = e;
        roots.clear();
        nodes.clear();
        colliders.clear();
        CurrentRoots(e);
        for (SceneObject* root : rootScratch) {
            roots.emplace_back(root);
            Add(root, -1);
        }
        rays.resize(nodes.size());
    }
};

ColliderTree& Tree() {
    static ColliderTree tree;
    return tree;
}

// The ray in `t`'s local space, from the ray in its parent's space: the
// inverse of the local placement (zero scale maps to zero, as the engine's
// inverse does).
LocalRay IntoLocal(const LocalRay& r, const Transform& t) {
    // Undoes position, then rotation, then scale. A point at x 10 under a position of 4 and a
    // scale of 2 lands at 3. The direction takes no position, and steps that would change nothing
    // are skipped.
    Vector3 o = r.origin - t.LocalPosition();
    Vector3 d = r.direction;
    Quaternion q = t.LocalRotation();
    if (q.x != 0.f || q.y != 0.f || q.z != 0.f || q.w != 1.f) {
        Quaternion inv = Quaternion::Inverse(q);
        o = inv * o;
        d = inv * d;
    }
    Vector3 s = t.LocalScale();
    if (s.x != 1.f || s.y != 1.f || s.z != 1.f) {
        auto inv = [](float v) { return v == 0.f ? 0.f : 1.f / v; };
        Vector3 k(inv(s.x), inv(s.y), inv(s.z));
        o = Vector3::Scale(k, o);
        d = Vector3::Scale(k, d);
    }
    return {o, d};
}

// Entry distance of a local ray into a box (the world distance, the map
// being affine and the world direction a unit vector), or a negative value
// for no hit. A ray starting inside the box does not hit it.
float BoxEntry(const LocalRay& r, Vector3 center, Vector3 size, float maxDistance) {
    // Each axis gives the span of t in which the ray lies between two faces; tNear is the latest
    // entry and tFar the earliest exit. For a box of size 2 at the origin, a ray from z -5 with
    // direction z 1 has a span of 4 to 6, and the result is 4.
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    bool entered = false;
    const float cs[3] = {center.x, center.y, center.z}, ss[3] = {size.x, size.y, size.z};
    const float os[3] = {r.origin.x, r.origin.y, r.origin.z}, ds[3] = {r.direction.x, r.direction.y, r.direction.z};
    for (int i = 0; i < 3; ++i) {
        float h = std::fabs(ss[i] * 0.5f);
        float lo = cs[i] - h, hi = cs[i] + h;
        float o = os[i], d = ds[i];
        // A ray parallel to these faces, also the case on an axis of zero scale, would divide by
        // zero. It misses when outside the slab, else the axis sets no limit.
        if (d == 0.f) {
            if (o < lo || o > hi) return -1.f;
            continue;
        }
        float t1 = (lo - o) / d, t2 = (hi - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            entered = true;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return -1.f;
    }
    // entered stays false when the direction is zero on every axis. A negative tNear means that
    // the box surrounds the origin or lies behind it.
    if (!entered || tNear < 0.f || tNear > maxDistance) return -1.f;
    return tNear;
}

struct RayHit {
    Collider* collider;
    Vector3 point;
    float distance;
};

bool Wanted(const Collider& c, std::uint32_t mask) {
    int layer = c.gameObject()->Layer();
    // The range test comes before the shift, which is undefined for counts outside 0 to 31.
    if (layer < 0 || layer >= 32 || ((mask >> layer) & 1u) == 0) return false;
    if (c.IsTrigger() && !Physics::QueriesHitTriggers()) return false;
    return c.IsSimulated();
}

// One pass over the copy: checks each node before reading below it, maps
// the ray and tests the boxes. False when the copy no longer matches.
bool TryCollect(ColliderTree& tree, const Ray& ray, float maxDistance, std::uint32_t mask, std::vector<RayHit>& out) {
    const LocalRay world{ray.Origin(), ray.Direction()};
    const std::size_t count = tree.nodes.size();
    // The walk is bound by memory latency (objects, transforms and colliders
    // lie apart on the heap): fetch a few nodes ahead.
    constexpr std::size_t kAhead = 8;
    auto prefetch = [&](std::size_t j) {
        if (j >= count) return;
        const TreeNode& ahead = tree.nodes[j];
        auto lines = [](const void* p, int n) {
            for (int l = 0; l < n; ++l) __builtin_prefetch(static_cast<const char*>(p) + 64 * l);
        };
        lines(ahead.object, 3);
        lines(ahead.transform, 2);
        if (ahead.colliderCount > 0) lines(tree.colliders[static_cast<std::size_t>(ahead.firstCollider)].collider, 2);
    };
    // Warms up the first nodes; the main loop then stays kAhead nodes in front of itself.
    // __builtin_prefetch does not fault on an invalid address, so pointers may be handed to it
    // before NodeValid has checked their node.
    for (std::size_t j = 0; j < kAhead; ++j) prefetch(j);
    for (std::size_t i = 0; i < count;) {
        prefetch(i + kAhead);
        const TreeNode& n = tree.nodes[i];
        // Versions first: only a node that still matches may have its colliders read. Returning
        // early can leave hits in out, which the caller has to drop.
        if (!ColliderTree::NodeValid(n)) return false;
        SceneObject* o = n.object;
        if (!o->ActiveInHierarchy()) {
            // Nothing below is simulated, but the subtree's lists must
            // still match the copy before it may be skipped unread.
            for (std::size_t j = i + 1; j < static_cast<std::size_t>(n.end); ++j)
                if (!ColliderTree::NodeValid(tree.nodes[j])) return false;
            i = static_cast<std::size_t>(n.end);
            continue;
        }
        const LocalRay& from = n.parent < 0 ? world : tree.rays[static_cast<std::size_t>(n.parent)];
        LocalRay& local = tree.rays[i];
        local = IntoLocal(from, *n.transform);
        for (int k = 0; k < n.colliderCount; ++k) {
            const TreeCollider& tc = tree.colliders[static_cast<std::size_t>(n.firstCollider + k)];
            if (tc.box) {
                float t = BoxEntry(local, tc.box->Center(), tc.box->Size(), maxDistance);
                if (t < 0.f || !Wanted(*tc.box, mask)) continue;
                out.push_back({tc.box, ray.GetPoint(t), t});
            } else if (Wanted(*tc.collider, mask)) {
                RaycastHit h;
                if (tc.collider->Raycast(ray, h, maxDistance)) out.push_back({tc.collider, h.point, h.distance});
            }
        }
        ++i;
    }
    return true;
}

// Every collider the ray hits within `maxDistance`, as Physics::RaycastAll
// finds them (order left to the caller).
void CollectRayHits(const Ray& ray, float maxDistance, std::uint32_t mask, std::vector<RayHit>& out) {
    out.clear();
    // A NaN or negative range and a ray without direction hit nothing.
    if (std::isnan(maxDistance) || maxDistance < 0.f || ray.Direction().SqrMagnitude() == 0.f) return;
    ColliderTree& tree = Tree();
    Engine* e = Engine::Current();
    if (tree.RootsValid(e) && TryCollect(tree, ray, maxDistance, mask, out)) return;
    // Drops the hits of a pass that stopped half way, which would otherwise be listed twice.
    out.clear();
    tree.Rebuild(e);
    TryCollect(tree, ray, maxDistance, mask, out);
}

struct Hit {
    SceneObject* go;
    Vector3 point;
    int depth;
    float distance;
    std::uint64_t serial;
};

std::vector<UiCamera*> CamerasByDepth() {
    std::vector<UiCamera*> out;
    for (UiCamera* c : S().cameras)
        if (c->IsActiveAndEnabled() && c->CachedCamera()) out.push_back(c);
    // Stable, so cameras of equal depth stay in enable order.
    std::stable_sort(out.begin(), out.end(), [](UiCamera* a, UiCamera* b) {
        return a->CachedCamera()->Depth() > b->CachedCamera()->Depth();
    });
    return out;
}

// Every counted hit of one camera, best first.
std::vector<Hit> CameraHits(UiCamera& uc, Vector2 screenPos) {
    std::vector<Hit> hits;
    Camera* cam = uc.CachedCamera();
    if (!cam || !cam->PixelRect().Contains(screenPos)) return hits;
    Ray ray = cam->ScreenPointToRay(Vector3(screenPos.x, screenPos.y, 0.f));
    // A range of 0 or less falls back to the depth between the clip planes.
    float dist = uc.rangeDistance > 0.f ? uc.rangeDistance : cam->FarClipPlane() - cam->NearClipPlane();
    std::uint32_t mask = cam->CullingMask() & uc.eventReceiverMask;
    static thread_local std::vector<RayHit> rayHits;
    CollectRayHits(ray, dist, mask, rayHits);
    for (const RayHit& h : rayHits) {
        Collider* col = h.collider;
        SceneObject* go = col->gameObject();
        if (!Alive(go) || !HitCounts(go, h.point)) continue;
        hits.push_back({go, h.point, ObjectRaycastDepth(go), h.distance, col->CreationSerial()});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Widget depth outranks distance: depth 5 at distance 9 comes before depth 3 at distance
        // 1. With both equal, the higher creation serial comes first.
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.serial > b.serial;
    });
    return hits;
}

// The top hit over every camera, highest camera first, leaving out the
// objects at or under `passOver` (when given); sets the last world position
// when something was hit.
SceneObject* TopHit(Vector2 screenPos, const SceneObject* passOver = nullptr) {
    const Transform* over = passOver ? passOver->transform() : nullptr;
    for (UiCamera* uc : CamerasByDepth()) {
        for (const Hit& hit : CameraHits(*uc, screenPos)) {
            // The loop goes on to the next hit, so what lies behind the passed-over object is
            // found.
            if (over && hit.go->transform()->IsChildOf(over)) continue;
            S().lastWorldPosition = hit.point;
            return hit.go;
        }
    }
    return nullptr;
}

void SetHovered(SceneObject* go) {
    auto& s = S();
    SceneObject* old = s.hovered.Get();
    if (old == go) return;
    // Stored before either event is sent, so a handler asking HoveredObject sees the new object. A
    // hovered object that has been destroyed gives null above and gets no hover-off event.
    s.hovered = Ref<SceneObject>(go);
    if (old) Send(old, UiEventKind::Hover, Payload{false}, {0.f, 0.f});
    if (go) Send(go, UiEventKind::Hover, Payload{true}, {1.f, 0.f});
}

// Sets the "current" statics for the duration of one pointer's events.
struct CameraScope {
    UiCamera* prevCam;
    PointerState* prevTouch;
    int prevId;
    CameraScope(UiCamera* cam, PointerState* touch, int id)
        : prevCam(S().current), prevTouch(S().currentTouch), prevId(S().currentTouchId) {
        S().current = cam;
        S().currentTouch = touch;
        S().currentTouchId = id;
        if (touch) S().lastEventPosition = touch->pos;
    }
    ~CameraScope() {
        S().current = prevCam;
        S().currentTouch = prevTouch;
        S().currentTouchId = prevId;
    }
};

} // namespace

std::function<void(SceneObject*, UiEventKind, Vector2)> UiCamera::onGenericEvent;

bool PointerState::IsOverUI() const { return current.Get() != nullptr; }

Camera* UiCamera::CachedCamera() const { return GetComponent<Camera>(); }

UiCamera* UiCamera::Current() { return S().current; }
Camera* UiCamera::CurrentCamera() { return S().current ? S().current->CachedCamera() : nullptr; }
PointerState* UiCamera::CurrentTouch() { return S().currentTouch; }
int UiCamera::CurrentTouchId() { return S().currentTouchId; }
Vector2 UiCamera::LastEventPosition() { return S().lastEventPosition; }
Vector3 UiCamera::LastWorldPosition() { return S().lastWorldPosition; }
SceneObject* UiCamera::HoveredObject() { return S().hovered.Get(); }
bool UiCamera::IsHighlighted(SceneObject* go) { return go && S().hovered.Get() == go; }
SceneObject* UiCamera::SelectedObject() { return S().selected.Get(); }

void UiCamera::SetSelectedObject(SceneObject* go) {
    auto& s = S();
    SceneObject* old = s.selected.Get();
    if (old == go) return;
    // Changed before the events go out, so handlers see the new selection. Null clears it, and
    // selecting the same object again sends nothing.
    s.selected = Ref<SceneObject>(go);
    if (old) Send(old, UiEventKind::Select, Payload{false}, {0.f, 0.f});
    // A deselect handler may have chosen another object.
    if (go && s.selected.Get() == go) Send(go, UiEventKind::Select, Payload{true}, {1.f, 0.f});
}

SceneObject* UiCamera::ObjectUnderReleasedPointer() { return S().underReleased.Get(); }

bool UiCamera::IsOverUI() {
    auto& s = S();
    // While a pointer's events run, the answer is about that pointer alone. Otherwise mouse slot 0
    // speaks for the mouse, since ProcessMouse gives all three slots the same hit.
    if (s.currentTouch) return s.currentTouch->IsOverUI();
    for (auto& [id, t] : s.touches)
        if (t.IsOverUI()) return true;
    return s.mouse[0].IsOverUI();
}

// A pointer counts only while it holds an object; a button pressed over empty space does not.
bool UiCamera::IsPressed() {
    auto& s = S();
    for (auto& m : s.mouse)
        if (m.pressed.Get()) return true;
    for (auto& [id, t] : s.touches)
        if (t.pressed.Get()) return true;
    return false;
}

int UiCamera::CountInputSources() {
    auto& s = S();
    int n = 0;
    for (auto& m : s.mouse)
        if (m.pressed.Get()) ++n;
    for (auto& [id, t] : s.touches)
        if (t.pressed.Get()) ++n;
    return n;
}

bool UiCamera::IsDragging() {
    auto& s = S();
    if (s.currentTouch) return s.currentTouch->dragStarted;
    for (auto& m : s.mouse)
        if (m.dragStarted) return true;
    for (auto& [id, t] : s.touches)
        if (t.dragStarted) return true;
    return false;
}

// A mouse id always gives a slot, even an idle one; an unknown touch gives null and is not
// created. The pointer to a touch holds until RemoveTouch or ResetAll drops it.
const PointerState* UiCamera::GetTouch(int id) {
    auto& s = S();
    if (IsMouseId(id)) return &s.mouse[-1 - id];
    auto it = s.touches.find(id);
    return it == s.touches.end() ? nullptr : &it->second;
}

void UiCamera::RemoveTouch(int id) {
    auto& s = S();
    if (IsMouseId(id)) return;
    auto it = s.touches.find(id);
    if (it == s.touches.end()) return;
    if (s.currentTouch == &it->second) s.currentTouch = nullptr;
    s.touches.erase(it);
}

UiCamera* UiCamera::FindCameraForLayer(int layer) {
    // Also keeps the shift below within 32 bits. The first match in enable order wins, whatever
    // the camera depths.
    if (layer < 0 || layer > 31) return nullptr;
    for (UiCamera* c : S().cameras) {
        Camera* cam = c->CachedCamera();
        if (c->IsActiveAndEnabled() && cam && (cam->CullingMask() & (1u << layer))) return c;
    }
    return nullptr;
}

const std::vector<UiCamera*>& UiCamera::List() { return S().cameras; }

SceneObject* UiCamera::Raycast(Vector2 screenPos) { return TopHit(screenPos); }

// Hits are grouped by camera, highest first, so camera depth outranks widget depth. An object with
// several colliders hit appears once for each.
std::vector<SceneObject*> UiCamera::RaycastAll(Vector2 screenPos) {
    std::vector<SceneObject*> out;
    for (UiCamera* uc : CamerasByDepth())
        for (const Hit& h : CameraHits(*uc, screenPos)) out.push_back(h.go);
    return out;
}

void UiCamera::Notify(SceneObject* go, UiEventKind kind) { Send(go, kind, Payload{}, {0.f, 0.f}); }

// The vector repeats the value for onGenericEvent: true becomes (1, 0), false (0, 0). NotifyFloat
// and NotifyVector do likewise, while NotifyObject passes zero and leaves the other object out.
void UiCamera::NotifyBool(SceneObject* go, UiEventKind kind, bool state) {
    Payload p;
    p.flag = state;
    Send(go, kind, p, {state ? 1.f : 0.f, 0.f});
}

void UiCamera::NotifyVector(SceneObject* go, UiEventKind kind, Vector2 delta) {
    Payload p;
    p.vec = delta;
    Send(go, kind, p, delta);
}

void UiCamera::NotifyFloat(SceneObject* go, UiEventKind kind, float value) {
    Payload p;
    p.value = value;
    Send(go, kind, p, {value, 0.f});
}

void UiCamera::NotifyObject(SceneObject* go, UiEventKind kind, SceneObject* other) {
    Payload p;
    p.other = other;
    Send(go, kind, p, {0.f, 0.f});
}

// --- synthetic input ---

namespace {
// The first active camera in enable order handles the input. Its own depth plays no part, as
// TopHit searches every active camera.
UiCamera* EventCamera() {
    for (UiCamera* c : S().cameras)
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

PointerState& PointerFor(int id) {
    auto& s = S();
    if (IsMouseId(id)) return s.mouse[-1 - id];
    return s.touches[id];
}
} // namespace

void UiCamera::SimulatePress(Vector2 screenPos, int touchId, const SceneObject* passOver) {
    UiCamera* cam = EventCamera();
    if (!cam) return;
    PointerState& t = PointerFor(touchId);
    // A pointer that is not down starts with a zero delta; pressing again without a release
    // measures from the old position.
    t.lastPos = t.pressStarted ? t.pos : screenPos;
    t.pos = screenPos;
    t.delta = t.pos - t.lastPos;
    t.last = t.current;
    t.current = Ref<SceneObject>(TopHit(screenPos, passOver));
    cam->ProcessPress(t, touchId, true, false);
}

void UiCamera::SimulateRelease(Vector2 screenPos, int touchId, const SceneObject* passOver) {
    UiCamera* cam = EventCamera();
    if (!cam) return;
    PointerState& t = PointerFor(touchId);
    t.lastPos = t.pos;
    t.pos = screenPos;
    t.delta = t.pos - t.lastPos;
    t.last = t.current;
    t.current = Ref<SceneObject>(TopHit(screenPos, passOver));
    // The move since the last position is counted in ProcessRelease: a press at (100, 100)
    // released at (100, 130) adds 30 towards the click threshold. With no held step in between, no
    // drag starts.
    cam->ProcessPress(t, touchId, false, true);
    if (!IsMouseId(touchId)) RemoveTouch(touchId);
}

void UiCamera::SimulateTap(Vector2 screenPos, int touchId) {
    SimulatePress(screenPos, touchId);
    SimulateRelease(screenPos, touchId);
}

// Forgets the state silently: no release, hover or select events go out. The list of cameras
// stays.
void UiCamera::ResetAll() {
    auto& s = S();
    for (auto& m : s.mouse) m = PointerState{};
    s.touches.clear();
    s.lastClicks.clear();
    s.current = nullptr;
    s.currentTouch = nullptr;
    s.currentTouchId = -100;
    s.lastEventPosition = {};
    s.lastWorldPosition = {};
    s.hovered = {};
    s.selected = {};
    s.underReleased = {};
    s.mouseSeen = false;
}

// --- lifecycle ---

void UiCamera::Awake() {}

void UiCamera::OnEnable() {
    auto& list = S().cameras;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void UiCamera::OnDisable() { std::erase(S().cameras, this); }

void UiCamera::OnDestroy() {
    std::erase(S().cameras, this);
    if (S().current == this) S().current = nullptr;
}

void UiCamera::Update() {
    if (EventCamera() != this) return;
    // Any touch takes the frame; the mouse is read only in frames without one, or when useTouch is
    // off.
    bool touched = useTouch && Input::TouchCount() > 0;
    if (touched)
        ProcessTouches();
    else if (useMouse)
        ProcessMouse();
}

void UiCamera::LateUpdate() {}

void UiCamera::ProcessMouse() {
    auto& s = S();
    Vector3 mp = Input::MousePosition();
    Vector2 pos(mp.x, mp.y);
    if (!s.mouseSeen) {
        for (auto& m : s.mouse) m.pos = m.lastPos = pos;
        s.mouseSeen = true;
    }
    SceneObject* hit = TopHit(pos);
    bool anyHeld = false;
    for (int b = 0; b < 3; ++b) {
        PointerState& m = s.mouse[b];
        m.lastPos = m.pos;
        m.pos = pos;
        m.delta = m.pos - m.lastPos;
        m.last = m.current;
        m.current = Ref<SceneObject>(hit);
        bool down = Input::GetMouseButtonDown(b);
        bool up = Input::GetMouseButtonUp(b);
        bool held = Input::GetMouseButton(b);
        if (held || down) anyHeld = true;
        // An object still pressed with the button neither held nor going down counts as released,
        // which catches an up event that was not seen. Down and up in one frame pass both flags,
        // and ProcessPress then does press and release in one call.
        if (down || up || held || m.pressed.Get()) ProcessPress(m, -1 - b, down, up || (!held && !down));
    }
    if (!anyHeld) {
        CameraScope scope(this, &s.mouse[0], -1);
        SetHovered(hit);
    }
    float scroll = Input::MouseScrollDelta().y;
    if (scroll != 0.f && hit) {
        CameraScope scope(this, &s.mouse[0], -1);
        NotifyFloat(hit, UiEventKind::Scroll, scroll);
    }
}

void UiCamera::ProcessTouches() {
    auto& s = S();
    // Copy: handlers may change the engine's touch list.
    std::vector<Touch> touches = Input::Touches();
    int first = touches.empty() ? 0 : touches.front().fingerId;
    for (const Touch& touch : touches) {
        int id = touch.fingerId;
        if (!allowMultiTouch && id != first) continue;
        bool pressed = touch.phase == TouchPhase::Began;
        bool unpressed = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        PointerState& t = s.touches[id];
        if (pressed) {
            // Finger ids can come back, so a new touch starts from a blank state with a zero
            // delta.
            t = PointerState{};
            t.lastPos = touch.position;
        } else {
            t.lastPos = t.pos;
        }
        t.pos = touch.position;
        t.delta = t.pos - t.lastPos;
        t.tapCount = touch.tapCount;
        t.last = t.current;
        t.current = Ref<SceneObject>(TopHit(t.pos));
        ProcessPress(t, id, pressed, unpressed);
        // Comes last, because t refers to the map element erased here.
        if (unpressed) RemoveTouch(id);
    }
}

// A call takes one of three paths: a new press, a step of a held press, or a release, the last
// also directly after a new press when both flags are set.
void UiCamera::ProcessPress(PointerState& touch, int id, bool pressed, bool unpressed) {
    CameraScope scope(this, &touch, id);
    float now = Time::UnscaledTime();
    if (pressed) {
        // A press that was not released ends first, so its object still gets its release event.
        if (SceneObject* old = touch.pressed.Get()) NotifyBool(old, UiEventKind::Press, false);
        touch.pressStarted = true;
        touch.pressed = touch.current;
        touch.dragged = touch.current;
        touch.pressedCam = Ref<Camera>(CachedCamera());
        touch.pressTime = now;
        touch.clickNotification = ClickNotification::BasedOnDelta;
        touch.totalDelta = {0.f, 0.f};
        touch.dragStarted = false;
        SceneObject* target = touch.pressed.Get();
        if (target) {
            NotifyBool(target, UiEventKind::Press, true);
        }
        // The press handler may have changed what is pressed (or destroyed it).
        SetSelectedObject(touch.pressed.Get() ? touch.pressed.Get() : nullptr);
    } else if (touch.pressed.Get() && !unpressed) {
        // Adds up to the net displacement, not the path length: 30 right and 30 back gives 0. A
        // click once cancelled below stays cancelled, though.
        touch.totalDelta = touch.totalDelta + touch.delta;
        float mag = touch.totalDelta.Magnitude();
        if (!stickyPress && !touch.dragStarted && touch.current.Get() != touch.pressed.Get()) {
            SceneObject* old = touch.pressed.Get();
            // Emptied before the event. With nothing pressed or dragged, later steps and the
            // release send no further events for this press.
            touch.pressed = {};
            touch.dragged = {};
            NotifyBool(old, UiEventKind::Press, false);
            return;
        }
        bool justStarted = false;
        if (!touch.dragStarted && mag > DragThreshold(*this, id)) {
            touch.dragStarted = true;
            justStarted = true;
            // The first drag event carries the whole movement since the press, so the part below
            // the threshold is not lost: steps of 3 and 3 against a threshold of 5 send 6.
            touch.delta = touch.totalDelta;
            NotifyBool(touch.dragged.Get(), UiEventKind::DragStart, true);
            if (touch.current.Get()) NotifyObject(touch.current.Get(), UiEventKind::DragOver, touch.dragged.Get());
        } else if (touch.dragStarted && touch.last.Get() != touch.current.Get()) {
            if (touch.last.Get()) NotifyObject(touch.last.Get(), UiEventKind::DragOut, touch.dragged.Get());
            if (touch.current.Get()) NotifyObject(touch.current.Get(), UiEventKind::DragOver, touch.dragged.Get());
        }
        if (touch.dragStarted && (justStarted || touch.delta.x != 0.f || touch.delta.y != 0.f))
            NotifyVector(touch.dragged.Get(), UiEventKind::Drag, touch.delta);
        // Separate from the drag threshold: depending on the two values a press can lose its click
        // without dragging, or drag and still click.
        if (touch.clickNotification == ClickNotification::BasedOnDelta && mag > ClickThreshold(*this, id))
            touch.clickNotification = ClickNotification::None;
    }
    if (unpressed) ProcessRelease(touch, id, IsMouseId(id));
}

void UiCamera::ProcessRelease(PointerState& touch, int id, bool isMouse) {
    auto& s = S();
    CameraScope scope(this, &touch, id);
    touch.pressStarted = false;
    // Kept after the release for ObjectUnderReleasedPointer, until the next release or ResetAll.
    s.underReleased = touch.current;
    // Movement since the last step still counts against the click.
    if (touch.pressed.Get()) {
        // ProcessPress skips its held step on release, so this delta has not been added yet.
        touch.totalDelta = touch.totalDelta + touch.delta;
        if (touch.clickNotification == ClickNotification::BasedOnDelta &&
            touch.totalDelta.Magnitude() > ClickThreshold(*this, id))
            touch.clickNotification = ClickNotification::None;
    }
    // Handles copied before any handler runs: Get gives null for an object a handler has
    // destroyed, and changes to touch do not redirect the remaining events.
    Ref<SceneObject> pressed = touch.pressed;
    Ref<SceneObject> dragged = touch.dragged;
    Ref<SceneObject> current = touch.current;
    if (pressed.Get() || dragged.Get()) {
        // Order for the receivers: drag out, drag end, press off, then either click or drop.
        if (touch.dragStarted) {
            if (current.Get()) NotifyObject(current.Get(), UiEventKind::DragOut, dragged.Get());
            NotifyBool(dragged.Get(), UiEventKind::DragEnd, false);
        }
        NotifyBool(pressed.Get(), UiEventKind::Press, false);
        if (isMouse && current.Get() && current.Get() == pressed.Get()) SetHovered(current.Get());
        if (pressed.Get() && touch.clickNotification != ClickNotification::None && pressed.Get() == current.Get()) {
            float now = Time::UnscaledTime();
            LastClick& lc = s.lastClicks[id];
            // With doubleClickTime at 0.3, clicks at 10.0, 10.2 and 10.4 on one object give a
            // double on the second. Resetting the time to -1000 then makes the third a single
            // click, not another double.
            bool isDouble = lc.target.Get() == pressed.Get() && now - lc.time < doubleClickTime;
            lc.time = isDouble ? -1000.f : now;
            lc.target = pressed;
            touch.clickTime = now;
            NotifyBool(pressed.Get(), UiEventKind::Click, true);
            if (isDouble) NotifyBool(pressed.Get(), UiEventKind::DoubleClick, true);
        } else if (touch.dragStarted && current.Get() && current.Get() != dragged.Get()) {
            // Reached only when no click was sent; the dragged object is not dropped on itself.
            NotifyObject(current.Get(), UiEventKind::Drop, dragged.Get());
        }
    }
    // Cleared after the events, so handlers could still read them through CurrentTouch.
    touch.pressed = {};
    touch.dragged = {};
    touch.dragStarted = false;
    touch.totalDelta = {0.f, 0.f};
}

} // namespace pf::ui
