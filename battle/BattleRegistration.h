#pragma once
// The match's part of start-up: the socket's, the session's, the panels' and
// the presentation's component types and templates, the roles of lower
// modules that the match plays and the roles it expects of the modules above
// it. The application calls this once; a module test that needs only some
// parts calls those (battle/facade/BattleConnectionRegistration.h,
// battle/session/BattleSessionRegistration.h,
// battle/panels/BattlePanelsRegistration.h,
// battle/presentation/BattlePresentationRegistration.h).
void RegisterBattle();
