/*
 * Forwards battle controller registration to the AI controller's hooks, doing nothing else.
 */
#include "expedition/battle/ZuPvEBattleControllerRegistration.h"

#include "expedition/battle/ai/ZuAIController.h"

namespace Duskwarden::PvE {

void RegisterBattleController() { RegisterAIControllerHooks(); }

} // namespace Duskwarden::PvE
