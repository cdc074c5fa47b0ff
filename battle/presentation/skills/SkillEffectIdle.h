#pragma once
// Attached by effect templates to the animator state that ends an effect:
// entering it hides the animated object, so a played part disappears once
// its "end" animation is through.
#include "platform/engine/AnimatorController.h"

class SkillEffectIdle : public pf::StateMachineBehaviour {
public:
    void OnStateEnter(pf::Animator& animator, const pf::AnimatorStateInfo& info, int layer) override;
};
