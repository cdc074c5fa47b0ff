/*
 * Plays the family mark. PlayAnimation starts the animator state named after the enumerator, that
 * state's clip fires an event at time 0, and the event calls the placement method of the same
 * family, which moves and scales "Drawables". The chain is held together by names: the
 * enumerators, the states and events made in MarkController, and the methods registered for this
 * type must agree.
 */
#include "lobby/research/ResearchMark.h"

#include <string>

#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"

void ResearchMark::Awake() { Bind(); }

// The mark may be asked to play while its parent is still hidden, before it woke.
void ResearchMark::Bind() {
    // Each reference is looked up only while it is empty, so Bind can run before every use, and a
    // lookup that found nothing is tried again on the next call.
    if (!drawpos)
        if (pf::Transform* child = transform()->Find("Drawables")) drawpos = pf::Ref<pf::Transform>(child);
    if (!animator) animator = pf::Ref<pf::Animator>(gameObject()->GetComponent<pf::Animator>());
}

void ResearchMark::PlayAnimation(AnimationName name) {
    Bind();
    // The enumerator's text is the state name, so AnimationName::red plays the state "red".
    if (animator) animator->Play(PfEnumTable(name).ToString(name));
}

ResearchMark::AnimationName ResearchMark::ForFamily(int familyNumber) {
    // The range check comes before the cast, so no number outside the enum gets through: 3 gives
    // red, while 0, 6 or a negative number gives stay.
    return familyNumber >= 1 && familyNumber <= 5 ? static_cast<AnimationName>(familyNumber) : AnimationName::stay;
}

void ResearchMark::Place(float x, float y, float scale) {
    Bind();
    // Without the "Drawables" child the animation still plays and only the placement is skipped.
    if (!drawpos) return;
    drawpos->SetLocalPosition(pf::Vector3(x, y, 1.f));
    drawpos->SetLocalScale(pf::Vector3(scale, scale, 1.f));
}

void ResearchMark::redpos() { Place(-1.2f, 1.7f, 279.f); }
void ResearchMark::bluepos() { Place(1.1f, 9.6f, 275.f); }
void ResearchMark::purplepos() { Place(0.7f, 9.2f, 265.f); }
void ResearchMark::greenpos() { Place(1.2f, -1.8f, 255.f); }
void ResearchMark::pinkpos() { Place(1.2f, -1.8f, 255.f); }

namespace {

// "stay" holds still; each family state loops and places the drawing first.
pf::AnimatorController* MarkController() {
    // One controller serves all marks: the first call builds it, and the static reference hands
    // the same one to later calls.
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create("researchmark");
    auto& layer = controller->Layer(0);
    // This clip has no event, so returning to "stay" leaves the drawing where the last family put
    // it.
    layer.AddState("stay", pf::AnimationClip::Create("researchmark_stay", 1.f, true)).defaultState = true;
    const char* families[] = {"green", "blue", "red", "purple", "pink"};
    for (const char* family : families) {
        auto* clip = pf::AnimationClip::Create(std::string("researchmark_") + family, 1.f, true);
        // Set at time 0, so the drawing is placed as the clip starts; "green" gives the event
        // "greenpos".
        clip->AddEvent(pf::AnimationEvent::At(0.f, std::string(family) + "pos"));
        layer.AddState(family, clip);
    }
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

} // namespace

void ResearchMark::BuildTemplate(pf::SceneObject& root) {
    // Bind finds the child by this exact name. The child and the animator are made before
    // ResearchMark is added, so both are there whenever its Awake runs.
    pf::CreateChild(root, "Drawables");
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(MarkController());
    root.AddComponent<ResearchMark>();
}
