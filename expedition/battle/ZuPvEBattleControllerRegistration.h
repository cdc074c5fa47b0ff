#pragma once
// The battle controller's part of start-up: the session's slots that make
// the run's battle machine and start or restore its battles, and the least
// form of the computer teams' machine.
namespace Duskwarden::PvE {
void RegisterBattleController();
}
