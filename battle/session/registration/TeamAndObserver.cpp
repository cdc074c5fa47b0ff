#include <string>
#include <vector>

#include "battle/facade/IngameSocketHooks.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_Panel_Interface.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"

using namespace Duskwarden::Model;

namespace {

using dw::session::Player;
using dw::session::Game;

// The session's team contexts, or none outside a team session.
TeamGameContext* TeamGame() {
    Ingame* session = Ingame::inst();
    return session && session->game ? dynamic_cast<TeamGameContext*>(session->game.get()) : nullptr;
}
TeamPlayerContext* TeamPlayerCtx() {
    Ingame* session = Ingame::inst();
    return session && session->player ? dynamic_cast<TeamPlayerContext*>(session->player.get()) : nullptr;
}
// The revive gauge's panel name: a death closes every popup but it.
constexpr const char* ReviveGagePanel = "PanelReviveGage";

} // namespace

void RegisterTeamAndObserver() {
    auto& hooks = dw::IngameSocketHooks::Get();

    // --- The team contexts ---
    hooks.teamContextExists = [] { return TeamGame() != nullptr; };
    hooks.teamGameContextUpdateMe = [](const FieldCharacter& me) {
        if (TeamGameContext* game = TeamGame()) game->UpdateMe(me);
    };
    hooks.teamGameContextSetWinTeamNumber = [](int winTeamNumber) {
        TeamGameContext* game = TeamGame();
        if (!game) return 0;
        game->SetWinTeamNumber(winTeamNumber);
        return static_cast<int>(game->endResult);
    };
    hooks.teamGameContextUpdateTeamScore = [](int red, int blue) {
        if (TeamGameContext* game = TeamGame()) game->UpdateTeamScore(red, blue);
    };
    hooks.teamGameContextGetTeamNumber = [](const std::string& nickname) {
        TeamGameContext* game = TeamGame();
        return game ? game->GetTeamNumber(nickname) : 0;
    };
    hooks.teamGameContextEnemySlayerUpdated = [](const std::string& nickname, bool isSlayer, const std::string& text) {
        if (TeamGameContext* game = TeamGame()) game->EnemySlayerUpdated(nickname, isSlayer, text);
    };
    hooks.teamPlayerSetDead = [](bool dead) {
        if (TeamPlayerContext* player = TeamPlayerCtx()) player->SetDead(dead);
    };

    // --- The main HUD ---
    hooks.hudHealthEffectProgress = [] {
        Ingame_Basic* hud = Ingame_Basic::inst();
        return hud ? hud->GetHealthEffectProgress() : 0.0f;
    };
    hooks.hudStopCheckMove = [] {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->StopCheckMove();
    };
    hooks.hudStartCheckNoMove = [](int fieldType, int deadCount) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->StartCheckNoMove(fieldType, deadCount);
    };

    // --- The panels and the battle UI manager ---
    hooks.panelManagerCloseAllPopupPanelExceptReviveGage = [] {
        IngamePanelManager& panels = IngamePanelManager::Instance();
        Ingame_Panel_Interface* gauge = nullptr;
        panels.findPanel([](Ingame_Panel_Interface* panel) { return panel->Name() == ReviveGagePanel; },
                         [&gauge](Ingame_Panel_Interface* panel) { gauge = panel; });
        panels.closeAllPopupPanel(gauge);
    };
}
