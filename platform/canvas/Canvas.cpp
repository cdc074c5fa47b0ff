/*
 * Runs the canvas update once per engine frame and fits screen-space canvases to the screen or to
 * a camera's view. Elements queue for a layout or graphic rebuild, and PerformUpdate then works in
 * a fixed order: scalers, canvas placement, checks for changed sizes and children, layouts,
 * graphics, cross-fades. Canvases and scalers join shared lists of raw pointers when enabled and
 * must leave them when disabled. The conversions at the end treat a null camera as an overlay,
 * where one world unit is one pixel, as the overlay placement sets it up.
 */
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace pf::canvas {

namespace {

// The element pointer is raw and may outlive its object, so Alive has to be asked before it is
// used. An entry made without an owner has an empty life and counts as not alive.
struct Entry {
    ICanvasElement* element = nullptr;
    std::weak_ptr<LifeRecord> life;
    int depth = 0;
    bool Alive() const {
        auto l = life.lock();
        return element && l && !l->destroyed && !l->dying;
    }
};

struct RegistryState {
    Engine* installedOn = nullptr;
    Engine::HookId hook = 0;
    std::vector<Entry> layoutQueue;
    std::vector<Entry> graphicQueue;
    // Registered while the graphic pass runs: waits for the next pass.
    std::vector<Entry> deferredGraphics;
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
    std::vector<Canvas*> canvases;
    std::vector<CanvasScaler*> scalers;
    Event<> willRender;
    bool resetHookAdded = false;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

// Clearing installedOn makes the next EnsureInstalled hook in again, even if a new engine sits at
// the old one's address. The resetHookAdded flag is kept, so this function is not registered
// twice.
void Forget() {
    RegistryState& s = State();
    s.installedOn = nullptr;
    s.hook = 0;
    s.layoutQueue.clear();
    s.graphicQueue.clear();
    s.deferredGraphics.clear();
    s.rebuildingLayout = s.rebuildingGraphics = false;
    s.canvases.clear();
    s.scalers.clear();
}

bool Contains(const std::vector<Entry>& list, ICanvasElement* e) {
    return std::any_of(list.begin(), list.end(), [&](const Entry& x) { return x.element == e; });
}

void Remove(std::vector<Entry>& list, ICanvasElement* e) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& x) { return x.element == e; }), list.end());
}

// Counts ancestors: 0 for a root object, 2 for a grandchild. An owner that is not a component also
// gives 0.
int ParentCount(const Object* owner) {
    const auto* c = dynamic_cast<const Component*>(owner);
    if (!c) return 0;
    int n = 0;
    for (SceneObject* o = c->gameObject()->Parent(); o; o = o->Parent()) ++n;
    return n;
}

// The depth is taken now, so moving the object to another parent later does not change its place
// in a pending layout pass.
Entry MakeEntry(ICanvasElement* element, const Object* owner) {
    Entry e;
    e.element = element;
    if (owner) e.life = owner->Life();
    e.depth = ParentCount(owner);
    return e;
}

} // namespace

// --- registry ---

void CanvasUpdateRegistry::EnsureInstalled() {
    RegistryState& s = State();
    if (!s.resetHookAdded) {
        s.resetHookAdded = true;
        Engine::AddStaticResetHook([] { Forget(); });
    }
    Engine* engine = Engine::Current();
    // Without an engine the caller still queues its element, and a later call installs the hook.
    if (!engine || s.installedOn == engine) return;
    s.installedOn = engine;
    s.hook = engine->AddPhaseHook(FramePhase::CanvasLayout, [] { CanvasUpdateRegistry::PerformUpdate(); });
}

// A repeated registration keeps the first entry and its place. During a layout pass the queue has
// already been emptied, so an element may register again and is then rebuilt in the next update.
void CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element, const Object* owner) {
    if (!element) return;
    EnsureInstalled();
    RegistryState& s = State();
    if (Contains(s.layoutQueue, element)) return;
    s.layoutQueue.push_back(MakeEntry(element, owner));
}

void CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element, const Object* owner) {
    if (!element) return;
    EnsureInstalled();
    RegistryState& s = State();
    // A graphic registered during the layout pass still goes to the main queue and is drawn up in
    // the same update; one registered during the graphic pass waits for the next.
    std::vector<Entry>& target = s.rebuildingGraphics ? s.deferredGraphics : s.graphicQueue;
    if (Contains(target, element)) return;
    target.push_back(MakeEntry(element, owner));
}

// A pass in progress works on its own vector, which this does not reach; there Alive alone
// decides.
void CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(ICanvasElement* element) {
    RegistryState& s = State();
    Remove(s.layoutQueue, element);
    Remove(s.graphicQueue, element);
    Remove(s.deferredGraphics, element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return State().rebuildingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return State().rebuildingGraphics; }

namespace {
// Rebuilds every live element for each phase from `first` to `last`, then
// tells each it is complete. A rebuild that throws is logged and the others
// go on; `busy` is set throughout and cleared however the run ends, so a
// failure cannot stop every later update.
void RunRebuilds(const std::vector<Entry>& queue, CanvasUpdate first, CanvasUpdate last, bool& busy,
                 void (ICanvasElement::*complete)()) {
    // The completion calls below sit outside the try, so a throw there leaves the function and it
    // is this destructor that clears the flag.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } guard(busy);
    // Phases form the outer loop, so one phase is over for the whole queue before the next begins.
    // Stepping through them as ints needs the CanvasUpdate values to be consecutive and in running
    // order. Alive is asked again in each phase, because a rebuild may destroy another element.
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase)
        for (const Entry& e : queue)
            if (e.Alive()) {
                try {
                    e.element->Rebuild(static_cast<CanvasUpdate>(phase));
                } catch (const std::exception& ex) {
                    LogException(ex);
                }
            }
    // An element whose rebuild threw is told as well, as long as it is alive.
    for (const Entry& e : queue)
        if (e.Alive()) (e.element->*complete)();
}
} // namespace

void CanvasUpdateRegistry::PerformUpdate() {
    RegistryState& s = State();
    if (s.rebuildingLayout || s.rebuildingGraphics) return; // re-entered from a rebuild

    // Raised before the queues are taken, so what a listener registers is rebuilt in this same
    // update.
    s.willRender.Raise();

    // Canvas placement and scale first: layouts read the sizes.
    for (CanvasScaler* scaler : std::vector<CanvasScaler*>(s.scalers)) scaler->Handle();
    // Both loops walk copies, since a handler that enables or disables a canvas or scaler changes
    // the lists. Scalers go first because the placement divides by the factor they set.
    for (Canvas* canvas : std::vector<Canvas*>(s.canvases)) canvas->UpdateOverlayPlacement();

    // Notice size and children changes (no transform callbacks exist), on
    // what is drawn: a hidden subtree is looked at again once it shows, and
    // what changed in it meanwhile is noticed then.
    std::vector<SceneObject*> roots;
    if (Engine* e = Engine::Current())
        for (Scene* sc : e->LoadedScenes())
            for (SceneObject* r : sc->GetRootGameObjects()) roots.push_back(r);
    for (SceneObject* root : roots)
        CanvasGroup::VisitShown(root, CanvasGroup::Hides::Drawing, [](SceneObject* o) {
            for (Graphic* g : o->GetComponents<Graphic>()) {
                RectTransform* rt = g->rectTransform();
                if (!rt || !g->IsActiveAndEnabled()) continue;
                Vector2 size = rt->GetRect().Size();
                // While the stored width is negative the size is just recorded, so the first look
                // at such a graphic reports no change. A changed size has to be noticed here,
                // ahead of the passes, for its rebuild to make this update.
                if (g->lastRectSize_.x >= 0.f && !(size == g->lastRectSize_)) g->OnRectTransformDimensionsChange();
                g->lastRectSize_ = size;
            }
            for (LayoutGroup* group : o->GetComponents<LayoutGroup>()) group->CheckForChanges();
        });

    // Layouts, parents first.
    {
        std::vector<Entry> layouts;
        // Swapping leaves an empty queue for registrations made during the pass, which would
        // otherwise invalidate the loop's iterators.
        layouts.swap(s.layoutQueue);
        // A child's layout needs the size its parent gives it. The stable sort keeps registration
        // order among equal depths.
        std::stable_sort(layouts.begin(), layouts.end(),
                         [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
        RunRebuilds(layouts, CanvasUpdate::Prelayout, CanvasUpdate::PostLayout, s.rebuildingLayout,
                    &ICanvasElement::LayoutComplete);
    }

    // Graphics.
    {
        std::vector<Entry> graphics;
        graphics.swap(s.graphicQueue);
        RunRebuilds(graphics, CanvasUpdate::PreRender, CanvasUpdate::LatePreRender, s.rebuildingGraphics,
                    &ICanvasElement::GraphicUpdateComplete);
    }
    // Moved over after the pass, so a graphic that registers itself on each rebuild runs once per
    // update and cannot loop within one.
    for (Entry& e : s.deferredGraphics)
        if (!Contains(s.graphicQueue, e.element)) s.graphicQueue.push_back(e);
    s.deferredGraphics.clear();

    Graphic::AdvanceCrossFades(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

// --- canvas ---

Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      renderMode_(other.renderMode_),
      worldCamera_(other.worldCamera_),
      sortingOrder_(other.sortingOrder_),
      sortingLayerName_(other.sortingLayerName_),
      overrideSorting_(other.overrideSorting_),
      planeDistance_(other.planeDistance_),
      scaleFactor_(other.scaleFactor_),
      referencePixelsPerUnit_(other.referencePixelsPerUnit_),
      pixelPerfect_(other.pixelPerfect_) {}

Camera* Canvas::worldCamera() const { return worldCamera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused too. The old factor stays, because
    // the placement code divides by it.
    if (!(factor > 0.f) || !std::isfinite(factor)) return;
    scaleFactor_ = factor;
}

// Looks at ancestors alone, and a disabled canvas among them does not count: a child under it is a
// root until it is enabled.
bool Canvas::isRootCanvas() const {
    for (SceneObject* o = gameObject()->Parent(); o; o = o->Parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->Enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    // The walk goes on to the top and overwrites its find, so the outermost enabled canvas wins;
    // with none above, this canvas is its own root.
    const Canvas* found = this;
    for (SceneObject* o = gameObject()->Parent(); o; o = o->Parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->Enabled()) found = c;
    return const_cast<Canvas*>(found);
}

// The nearest enabled canvas that overrides sorting or is a root decides. A child with order 5
// under a root with order 2 gives 2, or 5 once it overrides. The last line serves a disabled
// canvas with no enabled one above it.
int Canvas::EffectiveSortingOrder() const {
    for (SceneObject* o = gameObject(); o; o = o->Parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->Enabled() && (c->overrideSorting_ || c->isRootCanvas())) return c->sortingOrder_;
    return sortingOrder_;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    // Must agree with UpdateOverlayPlacement, which lays such a canvas out as an overlay; a camera
    // here would turn screen points into the wrong world points. A world-space canvas without a
    // camera falls through to the main one.
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_) return nullptr;
    if (Camera* c = root->worldCamera_.Get()) return c;
    return Camera::Main();
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::EnsureInstalled();
    CanvasUpdateRegistry::PerformUpdate();
}

// Dead entries stay queued until the next pass but do not count as pending.
bool Canvas::RebuildPending() {
    const RegistryState& s = State();
    auto alive = [](const std::vector<Entry>& list) {
        return std::any_of(list.begin(), list.end(), [](const Entry& e) { return e.Alive(); });
    };
    return alive(s.layoutQueue) || alive(s.graphicQueue) || alive(s.deferredGraphics);
}

Event<>& Canvas::WillRenderCanvases() { return State().willRender; }

std::vector<Canvas*> Canvas::EnabledCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : State().canvases)
        if (!c->IsDying()) out.push_back(c);
    return out;
}

void Canvas::OnEnable() {
    CanvasUpdateRegistry::EnsureInstalled();
    auto& list = State().canvases;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // Places the canvas right away, so its rect can be read before the next update.
    UpdateOverlayPlacement();
}

void Canvas::OnDisable() {
    auto& list = State().canvases;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::UpdateOverlayPlacement() {
    // A nested canvas keeps the rect its parent gives it, and a world-space one stays where it was
    // put.
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    // A screen-space camera canvas without a camera draws as an overlay.
    if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_) {
        PlaceBeforeCamera(*rt, *worldCamera_);
        return;
    }
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Size times scale covers the screen: at 1920x1080 with a factor of 2 the rect is 960x540
    // units, each drawn 2 pixels wide.
    rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
    rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    rt->SetLocalRotation(Quaternion::identity);
    // Centring on half the screen size puts the lower left corner at the world origin, which is
    // why screen and world points coincide when the camera is null.
    rt->SetPosition({w * 0.5f, h * 0.5f, 0.f});
}

// As the engine places a screen-space camera canvas: at its plane distance in
// front of the camera, turned as the camera is, and scaled so that its rect
// fills the camera's view, so a point of the canvas shows where the same
// point of an overlay canvas would (and a finger there hits it).
void Canvas::PlaceBeforeCamera(RectTransform& rt, const Camera& camera) {
    const Rect pixels = camera.PixelRect();
    if (!(pixels.width > 0.f) || !(pixels.height > 0.f)) return;
    const float distance = planeDistance_;
    // The orthographic size is half the view height, so 5 gives 10 units at whatever distance. In
    // perspective the height grows with distance: 60 degrees at distance 100 gives 2 * 100 *
    // tan(30°), about 115.5 units.
    const float viewHeight = camera.Orthographic()
                                 ? 2.f * camera.OrthographicSize()
                                 : 2.f * distance * std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float unitsPerPixel = viewHeight / pixels.height;
    // A plane distance or orthographic size of 0 ends here, and the canvas keeps its last
    // placement instead of collapsing to scale 0.
    if (!(unitsPerPixel > 0.f) || !std::isfinite(unitsPerPixel)) return;
    const Transform* eye = camera.transform();
    const Vector3 position = eye ? eye->Position() : Vector3::zero;
    const Quaternion rotation = eye ? eye->Rotation() : Quaternion::identity;
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({pixels.width / scaleFactor_, pixels.height / scaleFactor_});
    // The factor cancels against the division in the size: 1080 pixels at factor 2 are 540 units,
    // and 540 * 2 * unitsPerPixel is the full view height again.
    const float scale = scaleFactor_ * unitsPerPixel;
    rt.SetLocalScale({scale, scale, scale});
    rt.SetRotation(rotation);
    rt.SetPosition(position + rotation * (Vector3::forward * distance));
}

// --- scaler ---

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ConstantPhysicalSize: {
        float dpi = Screen::Dpi();
        // A density of 192 gives 2; an unknown one, reported as 0 or less, falls back to 1.
        return dpi > 0.f ? dpi / 96.f : 1.f;
    }
    case ScaleMode::ScaleWithScreenSize: {
        // The divisions and logarithms below need positive numbers; the negated form also catches
        // NaN.
        if (!(referenceResolution.x > 0.f) || !(referenceResolution.y > 0.f) || !(screen.x > 0.f) ||
            !(screen.y > 0.f))
            return 1.f;
        float wr = screen.x / referenceResolution.x, hr = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blend in log space so 0.5 between a 2x and a 0.5x ratio gives 1.
            float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
            float logW = std::log2(wr), logH = std::log2(hr);
            // A match of 0 follows the width and 1 the height. With a 1920x1080 reference on a
            // 3840x1080 screen the ratios are 2 and 1, and a match of 0.5 gives 2^0.5, about 1.41.
            return std::pow(2.f, logW + (logH - logW) * m);
        }
        // The smaller ratio keeps the canvas at least as large as the reference both ways: ratios
        // 2 and 1 give factor 1 and 3840x1080 units. Shrink takes 2 instead, giving 1920x540,
        // which does not exceed the reference.
        case ScreenMatchMode::Expand: return std::min(wr, hr);
        case ScreenMatchMode::Shrink: return std::max(wr, hr);
        }
        return 1.f;
    }
    }
    return 1.f;
}

// Runs on enable and in each update, so a resized screen is picked up without a callback. A factor
// that SetScaleFactor refuses leaves the previous one in force.
void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(ComputeScaleFactor(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::OnEnable() {
    CanvasUpdateRegistry::EnsureInstalled();
    auto& list = State().scalers;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // Sets the factor alone; the rect follows at the canvas's next placement.
    Handle();
}

// The canvas keeps the last factor it was given.
void CanvasScaler::OnDisable() {
    auto& list = State().scalers;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// --- conversions ---

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    // Cleared first, so a failure before the conversion leaves zero and not the caller's old
    // value.
    localPoint = Vector2();
    if (!rect) return false;
    Vector3 world;
    if (!camera) {
        // In an overlay the screen point already is a world point; the rect's own depth puts it
        // level with the pivot.
        world = Vector3(screenPoint.x, screenPoint.y, rect->Position().z);
    } else {
        Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.f));
        // The plane runs through the rect's position and turns with it, so a tilted canvas is hit
        // where the ray really crosses it. A ray that misses the plane yields no point.
        Plane plane(rect->Rotation() * Vector3::back, rect->Position());
        float enter = 0.f;
        if (!plane.Raycast(ray, enter)) return false;
        world = ray.GetPoint(enter);
    }
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    // Refuses a conversion that gave infinity or NaN, which a containment test could not use.
    return std::isfinite(localPoint.x) && std::isfinite(localPoint.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // Point and rect are both in local space here, so position, rotation and scale need no further
    // care.
    return rect->GetRect().Contains(local);
}

} // namespace pf::canvas
