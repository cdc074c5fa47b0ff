/*
 * Deactivates the animator's own scene object on entry, whatever the state info or layer.
 */
#include "battle/presentation/skills/SkillEffectIdle.h"

#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"

void SkillEffectIdle::OnStateEnter(pf::Animator& animator, const pf::AnimatorStateInfo& /*info*/, int /*layer*/) {
    animator.gameObject()->SetActive(false);
}
