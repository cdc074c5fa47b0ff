#include "platform/ui/CenterOnChild.h"

#include <cmath>
#include <limits>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UiCamera.h"

namespace pf::ui {

CenterOnChild::CenterOnChild(const CenterOnChild& other)
    : ScriptBehaviour(other),
      springStrength(other.springStrength),
      nextPageThreshold(other.nextPageThreshold),
      onFinished(other.onFinished),
      onCenter(other.onCenter) {}

std::unique_ptr<Component> CenterOnChild::CloneComponent() const { return std::make_unique<CenterOnChild>(*this); }

bool CenterOnChild::FindScrollView() {
    if (scroll_) return true;
    ScrollView* sv = gameObject()->GetComponentInParent<ScrollView>(true);
    if (!sv) return false;
    scroll_ = Ref<ScrollView>(sv);
    sv->centerOnChild = Ref<CenterOnChild>(this);
    if (!hooked_) {
        hooked_ = true;
        auto previous = sv->onDragFinished;
        sv->onDragFinished = [previous, self = Ref<CenterOnChild>(this)] {
            if (previous) previous();
            if (auto* c = self.Get()) c->OnDragFinished();
        };
    }
    return true;
}

void CenterOnChild::OnEnable() {
    ScriptBehaviour::OnEnable();
    if (ScrollView* sv = scroll_.Get()) {
        sv->centerOnChild = Ref<CenterOnChild>(this);
        Recenter();
    }
}

void CenterOnChild::Start() {
    ScriptBehaviour::Start();
    Recenter();
}

void CenterOnChild::OnDisable() {
    if (ScrollView* sv = scroll_.Get(); sv && sv->centerOnChild.Get() == this) sv->centerOnChild = nullptr;
    ScriptBehaviour::OnDisable();
}

void CenterOnChild::OnDragFinished() {
    if (IsActiveAndEnabled()) Recenter();
}

namespace {
Vector3 PanelCenter(Panel& panel) {
    Vector3 c[4];
    panel.GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
}
} // namespace

void CenterOnChild::Recenter() {
    if (!FindScrollView()) {
        SetEnabled(false);
        return;
    }
    ScrollView* sv = scroll_.Get();
    Panel* panel = sv->GetPanel();
    if (!panel) return;
    Transform* me = transform();
    if (me->ChildCount() == 0) return;

    Vector3 panelCenter = PanelCenter(*panel);
    // Aim where the fling would have carried the content.
    Vector3 picking = panelCenter - sv->currentMomentum() * (sv->momentumAmount * 0.1f);
    sv->SetCurrentMomentum(Vector3{});

    float best = std::numeric_limits<float>::max();
    Transform* closest = nullptr;
    int index = -1;
    std::vector<Transform*> active;
    for (int i = 0; i < me->ChildCount(); ++i) {
        Transform* t = me->GetChild(i);
        if (!t->gameObject()->ActiveInHierarchy()) continue;
        float d = (t->Position() - picking).SqrMagnitude();
        if (d < best) {
            best = d;
            closest = t;
            index = static_cast<int>(active.size());
        }
        active.push_back(t);
    }

    PointerState* touch = UiCamera::CurrentTouch();
    if (nextPageThreshold > 0.f && touch && closest && centered_ && centered_.Get() == closest->gameObject()) {
        Vector3 total = me->Rotation() * Vector3{touch->totalDelta.x, touch->totalDelta.y, 0.f};
        float delta;
        switch (sv->movement) {
            case ScrollView::Movement::Horizontal: delta = total.x; break;
            case ScrollView::Movement::Vertical: delta = total.y; break;
            default: delta = total.Magnitude(); break;
        }
        // A swipe past the threshold turns the page even when the current
        // child is still the nearest.
        if (delta > nextPageThreshold && index > 0) closest = active[size_t(index - 1)];
        else if (delta < -nextPageThreshold && index + 1 < static_cast<int>(active.size()))
            closest = active[size_t(index + 1)];
    }
    CenterOn(closest, true);
}

void CenterOnChild::CenterOn(Transform* target) { CenterOn(target, false); }

void CenterOnChild::CenterOn(Transform* target, bool) {
    FindScrollView();
    ScrollView* sv = scroll_.Get();
    Panel* panel = sv ? sv->GetPanel() : nullptr;
    if (target && panel) {
        Transform* pt = panel->transform();
        centered_ = Ref<SceneObject>(target->gameObject());
        Vector3 cp = pt->InverseTransformPoint(target->Position());
        Vector3 cc = pt->InverseTransformPoint(PanelCenter(*panel));
        Vector3 offset = cp - cc;
        if (!sv->CanMoveHorizontally()) offset.x = 0.f;
        if (!sv->CanMoveVertically()) offset.y = 0.f;
        offset.z = 0.f;
        SpringPanel* sp = SpringPanel::Begin(panel->gameObject(), pt->LocalPosition() - offset, springStrength);
        sp->onFinished = onFinished;
    } else {
        centered_.Reset();
    }
    if (onCenter) onCenter(centered_.Get());
}

} // namespace pf::ui
