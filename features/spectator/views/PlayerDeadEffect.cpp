/*
 * Times the death animation and, at its end, lets a visible mark with a dead player settle its
 * frame before hiding.
 */
#include "features/spectator/views/PlayerDeadEffect.h"

#include "features/spectator/views/Spectator_Minimap.h"
#include "platform/engine/Time.h"

void PlayerDeadEffect::Update() {
    played_ += pf::Time::DeltaTime();
    // The margin absorbs float rounding in the summed frame times, which could delay the end by a
    // frame.
    if (played_ + 1e-6f >= LENGTH_SECONDS) EndEffect();
}

void PlayerDeadEffect::EndEffect() {
    PlayerMapMark* owner = playerIcon.Get();
    if (owner && owner->ExistDeadCharacter() && owner->gameObject()->ActiveInHierarchy()) owner->EndEffect();
    Show(false);
}
