#pragma once
// What the defeat and the victory screen do alike: reading the match's
// state, stopping what still runs in the battle, and showing the local
// player and his team mates.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/session/state/GameContext.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"

namespace Duskwarden::Model {
struct WinTeamNoti;
} // namespace Duskwarden::Model
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

class TeamGameContext;

namespace endscreen {
bool InTeamMode();
// The mode of the running match; NONE without one.
Duskwarden::Model::PlayMode CurrentMode();
// The team match's context; none outside a team match.
const TeamGameContext* TeamContext();
GameContext::IngameStatus GameStatus();
bool TutorialRunning();
void SetText(pf::ui::Label* label, std::string text);
// The local player's portrait and class code ("???" without a class row).
void ShowOwnCharacter(pf::ui::TextureWidget* pic, pf::ui::Label* code);
// Ends a fight still on screen.
void ForceEndFight();
// The battle's end-close widgets, the supply schedule and the skill-effect
// sounds; the scenario interpreter too when asked.
void StopBattleRunning(bool releaseScenario);
// One slot per team mate other than the local player, in the team's order;
// slots past the mates are hidden. Without a team nothing is shown.
void ShowTeamMates(const std::vector<pf::Ref<pf::ui::TextureWidget>>& slots);
// The local team's score in the notice: red's when the player is red.
std::int32_t OwnTeamScore(const Duskwarden::Model::WinTeamNoti& notice);
} // namespace endscreen
