/*
 * Fills the facade's hooks for the main HUD's health effect and no-move check, and the one that
 * closes the popups on a death. The HUD hooks look the HUD up when called; without one they do
 * nothing, or answer 0 for the effect's progress. The popup hook works through the panel manager:
 * it first finds the revive gauge by name, then passes it on as the panel to spare.
 */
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

// The revive gauge's panel name: a death closes every popup but it.
constexpr const char* ReviveGagePanel = "PanelReviveGage";

} // namespace

void RegisterTeamAndObserver() {
    auto& hooks = dw::IngameSocketHooks::Get();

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
        // Stays null when no panel has the gauge's name; the close below is then called with no
        // panel to spare.
        Ingame_Panel_Interface* gauge = nullptr;
        // The second lambda stores the match in the local variable, so this relies on findPanel
        // calling it before returning.
        panels.findPanel([](Ingame_Panel_Interface* panel) { return panel->Name() == ReviveGagePanel; },
                         [&gauge](Ingame_Panel_Interface* panel) { gauge = panel; });
        panels.closeAllPopupPanel(gauge);
    };
}
