#include "battle/presentation/EndGameAnimation.h"

#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/GameWinEffect.h"
#include "platform/engine/Animator.h"

void EndGameAnimation::tvoff() {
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
