#include "platform/canvas/CanvasGroup.h"

#include <cmath>

#include "platform/canvas/Selectable.h"

namespace pf::canvas {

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
    NotifySubtree();
}

void CanvasGroup::OnEnable() { NotifySubtree(); }
void CanvasGroup::OnDisable() { NotifySubtree(); }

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
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float a = 1.f;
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

} // namespace pf::canvas
