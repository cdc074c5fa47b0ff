#include "battle/presentation/EndGameAnimation.h"

#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"

void EndGameAnimation::Play(pf::SceneObject* button) {
    button_ = pf::Ref<pf::SceneObject>(button);
    StopAllRoutines();
    StartRoutine(Course(), "EndGameAnimation");
}

pf::Routine EndGameAnimation::Course() {
    co_await pf::WaitForSeconds(ButtonTime);
    if (pf::SceneObject* button = button_.Get()) button->SetActive(true);
    co_await pf::WaitForSeconds(Length - ButtonTime);
    result();
}

void EndGameAnimation::tvoff() {
    StopAllRoutines();
    if (pf::SceneObject* button = button_.Get()) button->SetActive(false);
    if (GameOverEffect* defeat = GameOverEffect::inst(); defeat && defeat->IsOpened() && defeat->anim)
        defeat->anim->SetBool("End", true);
    if (GameWinEffect* victory = GameWinEffect::inst(); victory && victory->IsOpened() && victory->anim)
        victory->anim->SetBool("End", true);
    result();
}

void EndGameAnimation::result() {
    if (GameOverEffect* defeat = GameOverEffect::inst(); defeat && defeat->IsOpened()) defeat->OnClickEnd();
    if (GameWinEffect* victory = GameWinEffect::inst(); victory && victory->IsOpened()) victory->OnClickEnd();
}
