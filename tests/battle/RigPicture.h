#pragma once
// A character picture drawn by a layered rig, as a skin renderer holds one
// once its rig skin is set: the rig kit's model and an animator with the
// float "healthStatus", a state per clip the screens play and, for each
// trigger, a state of its name that the trigger leads to from any state.
// The rig's object stands on its own, so it outlives the screen whose
// renderer plays it.
#include <string>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/rig/RigModel.h"

namespace dwtest {

inline pf::Animator* PutRigPicture(SkinRenderer& renderer, const std::vector<std::string>& clips,
                                   const std::vector<std::string>& triggers) {
    auto* controller = pf::AnimatorController::Create("RigPicture");
    controller->AddParameter(SkinRenderer::kHealthStatus, pf::AnimatorControllerParameterType::Float);
    auto& base = controller->Layer(0);
    base.AddState("Idle").defaultState = true;
    for (const std::string& clip : clips) base.AddState(clip);
    for (const std::string& trigger : triggers) {
        controller->AddParameter(trigger, pf::AnimatorControllerParameterType::Trigger);
        base.AddState(trigger);
        base.AddAnyStateTransition(trigger).When(pf::AnimatorConditionMode::If, trigger);
    }
    pf::SceneObject* rig = pf::SceneObject::Create("AnimationCharacter");
    rig->AddComponent<pf::rig::RigModel>();
    auto* animator = rig->AddComponent<pf::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    renderer.renderType = SkinRenderType::LIVE2D;
    renderer.animator = pf::Ref<pf::Animator>(animator);
    return animator;
}

// The state the rig's animator settles in once what was asked of it has
// played in (its cross-fades and transitions done).
inline std::string RigPictureState(pf::Animator& animator, const std::vector<std::string>& names) {
    for (int i = 0; i < 3; ++i) animator.Update(1.f);
    const pf::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    for (const std::string& name : names)
        if (info.IsName(name)) return name;
    return info.IsName("Idle") ? "Idle" : "?";
}

} // namespace dwtest
