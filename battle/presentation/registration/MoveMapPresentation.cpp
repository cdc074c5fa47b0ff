/*
 * Fills two hooks of the battle panels, one for the monologue line of a move and one for the
 * change of background. The target objects are looked up at each call, so the hooks can be set
 * before those objects exist.
 */
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/panels/Ingame_Monologue.h"

namespace {
// How long the move's line stays fully shown.
constexpr float kMoveMonologueSeconds = 1.f;
} // namespace

void RegisterMoveMapPresentation() {
    auto& panels = dw::BattlePanelsHooks::Get();
    panels.effectManagerShowMonologueMoveMap = [](int area) {
        // The line depends on the effect layer being there, although the monologue shows it.
        if (!EffectManager::inst()) return;
        if (Ingame_Monologue* mono = Ingame_Monologue::Instance()) mono->ShowMonologue_MoveMap(area, kMoveMonologueSeconds);
    };
    panels.backGroundMapEffectChangeBackGround = [](int area) {
        if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->ChangeBackGround(area, false);
    };
}
