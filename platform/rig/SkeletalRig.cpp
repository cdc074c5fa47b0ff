/*
 * Drives a skeletal character through sibling components that are looked up on every call, so an
 * animator or renderer added later is picked up. Grey and colour are remembered here and then
 * pushed to the materials, while named events go to the object first and to subscribers second.
 */
#include "platform/rig/SkeletalRig.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace pf::rig {

// EventRaised is left out of the copy and starts empty, so subscribers of the source are not told
// about the copy's events.
SkeletalRig::SkeletalRig(const SkeletalRig& other) : Behaviour(other), gray_(other.gray_), color_(other.color_) {}

SkeletalRig* SkeletalRig::CreateCharacter(Transform* parent) {
    SceneObject* o = SceneObject::Create(kObjectName);
    if (parent) o->transform()->SetParent(parent, false);
    o->AddComponent<Animator>();
    o->AddComponent<MeshFilter>();
    o->AddComponent<MeshRenderer>();
    return o->AddComponent<SkeletalRig>();
}

Animator* SkeletalRig::GetAnimator() const { return GetComponent<Animator>(); }
MeshRenderer* SkeletalRig::GetRenderer() const { return GetComponent<MeshRenderer>(); }

bool SkeletalRig::Play(std::string_view state, int layer) {
    Animator* a = GetAnimator();
    if (!a) {
        LogWarning("skeletal rig " + Name() + " has no animator to play " + std::string(state));
        return false;
    }
    a->Play(state, layer);
    return true;
}

bool SkeletalRig::SetTrigger(std::string_view trigger) {
    Animator* a = GetAnimator();
    if (!a) {
        LogWarning("skeletal rig " + Name() + " has no animator for trigger " + std::string(trigger));
        return false;
    }
    a->SetTrigger(trigger);
    return true;
}

void SkeletalRig::SetGrayScale(bool gray) {
    gray_ = gray;
    ApplyMaterials();
}

void SkeletalRig::SetColor(Color color) {
    color_ = color;
    ApplyMaterials();
}

void SkeletalRig::ApplyMaterials() {
    MeshRenderer* r = GetRenderer();
    // Without a renderer the look is only remembered; a later SetGrayScale() or SetColor() writes
    // both values, not just the changed one.
    if (!r) return;
    for (Material* m : r->GetMaterials()) {
        if (!m) continue;
        m->SetFloat(kGrayProperty, gray_ ? 1.f : 0.f);
        m->SetColor(kColorProperty, color_);
    }
}

void SkeletalRig::RaiseEvent(const std::string& name) {
    if (name.empty()) return;
    gameObject()->SendMessage(name);
    // A receiver of the message may destroy this rig, so subscribers are told only if it survived.
    if (!IsDestroyed()) EventRaised.Raise(name);
}

} // namespace pf::rig
