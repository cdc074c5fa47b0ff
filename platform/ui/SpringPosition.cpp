/*
 * Drives a transform to its target over successive Updates and disables itself on arrival. Begin
 * sets up or reuses the component, and Finish handles the landing: disable, refresh the scroll
 * view, then notify.
 */
#include "platform/ui/SpringPosition.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringMath.h"

namespace pf::ui {

// onFinished is left out, so a clone starts without the source's callback.
SpringPosition::SpringPosition(const SpringPosition& other)
    : ScriptBehaviour(other),
      target(other.target),
      strength(other.strength),
      worldSpace(other.worldSpace),
      ignoreTimeScale(other.ignoreTimeScale),
      updateScrollView(other.updateScrollView) {}

std::unique_ptr<Component> SpringPosition::CloneComponent() const { return std::make_unique<SpringPosition>(*this); }

SpringPosition* SpringPosition::Begin(SceneObject* go, Vector3 pos, float strength) {
    if (!go) return nullptr;
    SpringPosition* sp = go->GetComponent<SpringPosition>();
    if (!sp) sp = go->AddComponent<SpringPosition>();
    sp->target = pos;
    sp->strength = strength;
    // Needed because a reused spring may have run in world space, where pos would be read wrongly.
    // ignoreTimeScale and updateScrollView keep their earlier values.
    sp->worldSpace = false;
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPosition::Stop(SceneObject* go) {
    if (!go) return;
    if (auto* sp = go->GetComponent<SpringPosition>()) sp->SetEnabled(false);
}

void SpringPosition::Start() { ScriptBehaviour::Start(); }

void SpringPosition::Update() {
    Transform* t = transform();
    // The position is read and written back in the same space, the one target is given in.
    Vector3 next = worldSpace ? t->Position() : t->LocalPosition();
    bool done = SpringMath::SpringStep(next, target, strength, ignoreTimeScale);
    if (worldSpace) t->SetPosition(next);
    else t->SetLocalPosition(next);
    if (done) Finish();
}

void SpringPosition::Finish() {
    // Disabling comes before the callback, so a spring restarted from inside it stays enabled.
    SetEnabled(false);
    if (updateScrollView)
        if (auto* sv = gameObject()->GetComponentInParent<ScrollView>()) sv->UpdateScrollbars(true);
    // Calls a copy, because a callback that uses Begin on this object clears onFinished while it
    // is still running.
    if (auto cb = onFinished) cb(*this);
}

} // namespace pf::ui
