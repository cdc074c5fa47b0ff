#pragma once
// The cards' part of the battle's start-up: a battle controller's card maker
// is a ZuPvECardController (ZuPvEBattleEngines::cardControllerCreate); the
// card screen's animation types (ZuCardActionController, the merge).
void RegisterCardController();
