#pragma once
// The battle controller's part of start-up: the least form of the computer
// teams' machine.
namespace Duskwarden::PvE {
void RegisterBattleController();
}
