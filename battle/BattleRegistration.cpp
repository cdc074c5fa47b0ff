/*
 * Runs the match's four registration steps in a fixed order, from the connection up to the
 * presentation.
 */
#include "battle/BattleRegistration.h"

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/session/BattleSessionRegistration.h"

void RegisterBattle() {
    RegisterBattleConnection();
    RegisterBattleSession();
    RegisterBattlePanels();
    RegisterBattlePresentation();
}
