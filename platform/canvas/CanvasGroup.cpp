/*
 * Combines group settings up the ancestor chain for alpha, interaction and raycast queries, and
 * walks subtrees without entering hidden ones. Upward queries stop at an object holding an active
 * group that ignores its parents. Downward walks cannot see such a group ahead of time, so they
 * consult an engine-wide count and stop skipping on account of groups while it is above zero.
 * Interactability changes are pushed to the selectables below, whereas alpha and raycast blocking
 * are read when asked for.
 */
#include "platform/canvas/CanvasGroup.h"

#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/EngineState.h"
#include "platform/canvas/Selectable.h"

namespace pf::canvas {

namespace {
// Enabled groups with ignoreParentGroups set.
int& IgnoringGroups() { return EngineState<int, struct IgnoringGroupsTag>(); }
} // namespace

// countedIgnoring_ stays false here: a copy that took over true would be subtracted on destruction
// without ever having been added.
CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Behaviour(other),
      alpha_(other.alpha_),
      interactable_(other.interactable_),
      blocksRaycasts_(other.blocksRaycasts_),
      ignoreParentGroups_(other.ignoreParentGroups_) {}

CanvasGroup::~CanvasGroup() { CountIgnoring(false); }

// The flag records whether this group is in the shared count, so OnDisable followed by the
// destructor subtracts it once.
void CanvasGroup::CountIgnoring(bool counted) {
    if (counted == countedIgnoring_) return;
    countedIgnoring_ = counted;
    int& count = IgnoringGroups();
    count += counted ? 1 : -1;
    // A group that outlived an engine's static reset was forgotten by it.
    if (count < 0) count = 0;
}

void CanvasGroup::SetAlpha(float alpha) {
    if (std::isnan(alpha)) return;
    alpha_ = alpha < 0.f ? 0.f : (alpha > 1.f ? 1.f : alpha);
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    NotifySubtree();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    // An inactive group must not count; OnEnable adds it later.
    CountIgnoring(value && IsActiveAndEnabled());
    NotifySubtree();
}

void CanvasGroup::OnEnable() {
    CountIgnoring(ignoreParentGroups_);
    NotifySubtree();
}
void CanvasGroup::OnDisable() {
    CountIgnoring(false);
    NotifySubtree();
}

void CanvasGroup::NotifySubtree() {
    if (!gameObject()) return;
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>()) s->OnCanvasGroupChanged();
}

namespace {
// Walks the groups acting on `object`; `visit` returns false to stop.
template <class F>
void WalkGroups(const SceneObject* object, F&& visit) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!visit(*g)) return;
            // The loop still goes on to the other groups on this object, since ignoring parents
            // cuts off ancestors only.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float a = 1.f;
    // Groups at 0.5 on the object and 0.4 on its parent give 0.2; with no group the result stays
    // 1.
    WalkGroups(object, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.interactable()) ok = false;
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycast(const SceneObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) ok = false;
        return ok;
    });
    return ok;
}

bool CanvasGroup::HidesSubtree(const SceneObject* object, Hides hides) {
    bool hidden = false;
    bool canvas = false, enabledCanvas = false;
    for (const auto& c : object->Components()) {
        if (c->IsDying()) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
            if (!g->Enabled()) continue;
            if (hides == Hides::Drawing ? !(g->alpha_ > 0.f) : !g->blocksRaycasts_) hidden = true;
        } else if (auto* k = dynamic_cast<const Canvas*>(c.get())) {
            canvas = true;
            if (k->Enabled()) enabledCanvas = true;
        }
    }
    // A disabled canvas hides its subtree even while some group ignores its parents, so this comes
    // before the count is looked at.
    if (canvas && !enabledCanvas) return true;
    return hidden && IgnoringGroups() == 0;
}

bool CanvasGroup::HiddenFromAbove(const SceneObject* object, Hides hides) {
    for (const SceneObject* o = object->Parent(); o; o = o->Parent())
        if (HidesSubtree(o, hides)) return true;
    return false;
}

void CanvasGroup::VisitShown(SceneObject* root, Hides hides, const std::function<void(SceneObject*)>& visit) {
    // Iterative pre-order, so deep trees cannot exhaust the stack.
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o->IsDying() || !o->ActiveInHierarchy() || HidesSubtree(o, hides)) continue;
        visit(o);
        // Pushed in reverse so the first child is popped next: with children A and B, all of A's
        // subtree precedes B. Reading them after the visit lets the walk see children that it
        // added.
        for (int i = o->ChildCount() - 1; i >= 0; --i) stack.push_back(o->GetChild(i));
    }
}

} // namespace pf::canvas
