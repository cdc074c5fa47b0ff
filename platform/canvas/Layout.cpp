/*
 * Runs layout over a RectTransform subtree, at once or queued for the next canvas pass.
 * MarkLayoutForRebuild climbs to the outermost rect still driven by a group and registers a
 * RootEntry for it; the entry's Rebuild calls ForceRebuildLayoutImmediate, which measures and
 * places the horizontal axis and then the vertical one. While that runs, activeLayoutPass points
 * at a component cache that the tree walks and the LayoutUtility getters share. One static map
 * owns the root entries, so an entry is unregistered from the canvas registry before it is erased.
 */
#include "platform/canvas/Layout.h"

#include <algorithm>
#include <memory>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include "platform/canvas/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"

namespace pf::canvas {

namespace {

bool IsEnabledComponent(const Component* c) {
    if (c->IsDying()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->IsActiveAndEnabled();
    return true;
}

template <class T>
std::vector<T*> Enabled(const SceneObject* object) {
    std::vector<T*> out;
    for (const auto& c : object->Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && IsEnabledComponent(c.get())) out.push_back(t);
    return out;
}

// A rebuild reads each object's layout components many times (a size per
// property and axis, its group and its controllers on both axes); nothing
// adds, removes, enables or disables a component while it runs, so the
// rebuild finds them once per object and keeps them until it ends.
struct LayoutPassComponents {
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutGroup*> groups;
    std::vector<ILayoutController*> controllers;
};
using LayoutPass = std::unordered_map<const SceneObject*, LayoutPassComponents>;
// Set while a ForceRebuildLayoutImmediate is on the stack and null otherwise, when lookups scan
// the components afresh. It is a plain global, so rebuilds and size queries must share one thread.
LayoutPass* activeLayoutPass = nullptr;

// Fills the entry on the first visit to an object. Callers walk the returned lists while their
// callbacks add entries for other objects, as a group does when it measures its children;
// unordered_map keeps element addresses through a rehash, so the reference holds.
const LayoutPassComponents& PassComponentsOf(const SceneObject* object) {
    auto [it, added] = activeLayoutPass->try_emplace(object);
    if (added) {
        it->second.elements = Enabled<ILayoutElement>(object);
        it->second.groups = Enabled<ILayoutGroup>(object);
        it->second.controllers = Enabled<ILayoutController>(object);
    }
    return it->second;
}

template <class T>
const std::vector<T*>& PassList(const LayoutPassComponents& components) {
    if constexpr (std::is_same_v<T, ILayoutElement>) return components.elements;
    else if constexpr (std::is_same_v<T, ILayoutGroup>) return components.groups;
    else return components.controllers;
}

// Calls `fn` with each enabled component of kind T on the object.
template <class T, class Fn>
void ForEachEnabled(const SceneObject* object, Fn&& fn) {
    if (activeLayoutPass) {
        for (T* t : PassList<T>(PassComponentsOf(object))) fn(t);
        return;
    }
    for (T* t : Enabled<T>(object)) fn(t);
}

template <class T>
bool HasEnabled(const SceneObject* object) {
    if (activeLayoutPass) return !PassList<T>(PassComponentsOf(object)).empty();
    return !Enabled<T>(object).empty();
}

// Negative values are skipped before priorities are compared, so an unset value cannot hide one of
// lower priority. With a group at priority 0 giving 120 and a LayoutElement at 1 giving 80 the
// result is 80; if the LayoutElement holds -1 it is 120. At equal priority the larger value wins,
// whatever the component order.
template <class Get>
float LayoutProperty(const RectTransform* rect, Get get, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    ForEachEnabled<ILayoutElement>(rect->gameObject(), [&](ILayoutElement* e) {
        float v = get(*e);
        if (v < 0.f) return;
        int p = e->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    });
    return value;
}

bool HasGroup(const SceneObject* object) { return HasEnabled<ILayoutGroup>(object); }
bool HasController(const SceneObject* object) { return HasEnabled<ILayoutController>(object); }

void CalculateInput(RectTransform* rect, int axis) {
    if (!rect) return;
    SceneObject* o = rect->gameObject();
    if (!o->ActiveInHierarchy()) return;
    // Children first: a group's sizes come from its children's.
    if (HasGroup(o))
        for (int i = 0; i < o->ChildCount(); ++i)
            CalculateInput(dynamic_cast<RectTransform*>(o->GetChild(i)->transform()), axis);
    ForEachEnabled<ILayoutElement>(o, [axis](ILayoutElement* e) {
        if (axis == 0) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
    });
}

// Stops at an object without enabled controllers. The list is copied because it is reordered below
// and the cached one is const. With self controllers moved to the front, a fitter resizes the rect
// before a group on the same object reads it to place children.
void Control(RectTransform* rect, int axis) {
    if (!rect) return;
    SceneObject* o = rect->gameObject();
    if (!o->ActiveInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    ForEachEnabled<ILayoutController>(o, [&controllers](ILayoutController* c) { controllers.push_back(c); });
    if (controllers.empty()) return;
    // Own size first, then the children it places.
    std::stable_partition(controllers.begin(), controllers.end(), [](ILayoutController* c) {
        return dynamic_cast<ILayoutSelfController*>(c) != nullptr;
    });
    for (ILayoutController* c : controllers) {
        if (axis == 0) c->SetLayoutHorizontal();
        else c->SetLayoutVertical();
    }
    for (int i = 0; i < o->ChildCount(); ++i) Control(dynamic_cast<RectTransform*>(o->GetChild(i)->transform()), axis);
}

// Holds the rect by Ref, so a root destroyed between the mark and the canvas pass makes Rebuild do
// nothing.
struct RootEntry : ICanvasElement {
    Ref<RectTransform> rect;
    void Rebuild(CanvasUpdate executing) override {
        if (executing == CanvasUpdate::Layout)
            if (RectTransform* r = rect.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    }
};

struct Roots {
    std::unordered_map<int, std::unique_ptr<RootEntry>> byId;
    // The size at which the next mark sweeps out the roots that are gone.
    std::size_t sweepAt = 64;
    bool hooked = false;
};

// Adds the reset hook on the first call. The hook itself calls RootMap, and hooked stays set after
// a reset, so the hook is not added twice.
Roots& RootMap() {
    static Roots roots;
    if (!roots.hooked) {
        roots.hooked = true;
        Engine::AddStaticResetHook([] {
            for (auto& [id, e] : RootMap().byId) CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(e.get());
            RootMap().byId.clear();
            RootMap().sweepAt = 64;
        });
    }
    return roots;
}

// A sweep each time the map doubles: every root object of a long list (each
// entry of a backlog) is a root here, and a sweep at every mark made each
// mark cost as much as the list.
void PruneDeadRoots() {
    Roots& roots = RootMap();
    if (roots.byId.size() < roots.sweepAt) return;
    auto& map = roots.byId;
    for (auto it = map.begin(); it != map.end();) {
        if (!it->second->rect) {
            CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(it->second.get());
            it = map.erase(it);
        } else {
            ++it;
        }
    }
    // With 100 survivors the next sweep waits for 200 entries; with 10 it waits for the floor of
    // 64.
    roots.sweepAt = std::max<std::size_t>(64, map.size() * 2);
}

} // namespace

// --- utility ---

float LayoutUtility::GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
float LayoutUtility::GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
float LayoutUtility::GetFlexibleWidth(const RectTransform* r) { return GetFlexibleSize(r, 0); }
float LayoutUtility::GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
float LayoutUtility::GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
float LayoutUtility::GetFlexibleHeight(const RectTransform* r) { return GetFlexibleSize(r, 1); }

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](ILayoutElement& e) { return e.minWidth(); }, 0.f)
                     : LayoutProperty(rect, [](ILayoutElement& e) { return e.minHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? LayoutProperty(rect, [](ILayoutElement& e) { return e.preferredWidth(); }, 0.f)
                           : LayoutProperty(rect, [](ILayoutElement& e) { return e.preferredHeight(); }, 0.f);
    // A preferred size below the minimum is raised to it: 30 against a minimum of 50 gives 50.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](ILayoutElement& e) { return e.flexibleWidth(); }, 0.f)
                     : LayoutProperty(rect, [](ILayoutElement& e) { return e.flexibleHeight(); }, 0.f);
}

// --- layout element ---

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    Dirty();
}

void LayoutElement::Dirty() {
    if (!IsActiveAndEnabled()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutElement::OnEnable() { Dirty(); }

// Marks without the check in Dirty, so the request does not depend on the active state of a
// component being switched off.
void LayoutElement::OnDisable() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// --- rebuilder ---

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || rect->IsDying()) return;
    // The outermost rebuild keeps the components it finds (a nested one shares them).
    LayoutPass pass;
    // Restores the previous pointer on scope exit, also when an exception unwinds. In a nested
    // call previous is already set, so the local pass stays unused and the outer cache remains
    // active.
    struct PassScope {
        LayoutPass* previous;
        explicit PassScope(LayoutPass* own) : previous(activeLayoutPass) {
            if (!previous) activeLayoutPass = own;
        }
        ~PassScope() { activeLayoutPass = previous; }
    } scope(&pass);
    // The order matters: a group's horizontal input step also collects the child list that the
    // three later steps work from.
    CalculateInput(rect, 0);
    Control(rect, 0);
    CalculateInput(rect, 1);
    Control(rect, 1);
}

// Climbs while the direct parent has a RectTransform and an enabled group. For a label in a row
// inside a column, both groups, the root is the column's rect; a plain object between row and
// column would end the climb at the row.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || rect->IsDying()) return;
    RectTransform* root = rect;
    for (SceneObject* p = rect->gameObject()->Parent(); p; p = p->Parent()) {
        auto* prt = dynamic_cast<RectTransform*>(p->transform());
        if (!prt || !HasGroup(p)) break;
        root = prt;
    }
    if (!HasController(root->gameObject())) return;
    PruneDeadRoots();
    // An entry outlives its rebuild and is reused by later marks of the same root, until a sweep
    // or a static reset drops it.
    auto& entry = RootMap().byId[root->InstanceId()];
    if (!entry) {
        entry = std::make_unique<RootEntry>();
        entry->rect = root;
    }
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(entry.get(), root);
}

} // namespace pf::canvas
