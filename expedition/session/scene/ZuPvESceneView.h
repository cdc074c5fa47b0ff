#pragma once
// What the headless view shows of an expedition visit, after the scene
// root's type name: the run's search state, the selected district, the user
// team, the bag and the teams on the track. A headless run (and the tests
// that read its output) sees the search there, as a player sees it on the
// search screen.
//
//     search=Ready2Action field=201 district=3 team=[0:1:300] bag=[32004x2]
//     enemies=[30001@12.5,30001@20.0]        (one line)
//
// and during a battle " turn=3" after the team: the battle's turn, counting both sides' turns.
//
// Decided:
// - A unit is slot:class:HP, in slot order; HP as the unit holds it.
// - An item is code x count, in bag order; empty slots are left out.
// - A team on the track is its group code @ its position with one decimal:
//   the position is a draw, and one decimal keeps the line the same after a
//   save and restore that keep it to a float.
// - Without a run the line is "no run"; a part the run does not hold yet
//   shows "-" (no search state, no district selected, no team).
#include <string>

namespace Duskwarden::PvE {

class ZuPvEGameManager;

std::string DescribeExpeditionRun(const ZuPvEGameManager* run);

} // namespace Duskwarden::PvE
