/*
 * Registers the main HUD as a panel type with the handlers bound by name, the template that builds
 * it, and a describer that sums up a live HUD's state as text.
 */
#include "battle/session/registration/SessionRegistrationParts.h"

#include <string>

#include "battle/session/hud/Ingame_Basic.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/TemplateBuilder.h"

void RegisterHudPanel() {
    RegisterIngamePanel<Ingame_Basic>("Ingame_Basic")
        .Method("OnClickAliveList", &Ingame_Basic::OnClickAliveList)
        .Method("OnClickChat", &Ingame_Basic::OnClickChat)
        .Method("OnClickTeamPlayers", &Ingame_Basic::OnClickTeamPlayers)
        .Method("OnClickNavigator", &Ingame_Basic::OnClickNavigator)
        .Method("OnClickGiveUp", &Ingame_Basic::OnClickGiveUp)
        .Method("OnPopupGiveup", &Ingame_Basic::OnPopupGiveup)
        .Method("ReadyGame", &Ingame_Basic::ReadyGame);
    pf::RegisterTemplate("UI/Ingame_Basic", &Ingame_Basic::BuildTemplate, pf::TemplateRoot::UI);
    pf::HeadlessView::RegisterDescriber<Ingame_Basic>([](const Ingame_Basic& hud) {
        // The text begins with the open state and gains one part for each flag that holds: an open
        // HUD with both flags set reads "open, game started, prison-camp check".
        std::string state = hud.IsOpened() ? "open" : "closed";
        if (hud.p_wasStartGame()) state += ", game started";
        if (hud.p_isCheckingNoMove()) state += ", prison-camp check";
        return state;
    });
}
