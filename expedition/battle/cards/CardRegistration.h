#pragma once
// The cards' part of the battle's start-up: a battle controller's card maker
// is a ZuPvECardController (ZuPvEBattleEngines::cardControllerCreate).
void RegisterCardController();
