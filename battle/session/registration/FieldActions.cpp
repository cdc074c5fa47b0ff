// What the facade's moves, searches and rests, and the reply helpers every
// player action shares, reach of the session; and the search sequence's
// component and the slots that lead to it.
#include <memory>
#include <utility>

#include "battle/facade/IngameSocketHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/hud/IngameHudHooks.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "data/model/ActionResultEnums.h"
#include "platform/engine/TypeRegistry.h"

void RegisterFieldActions() {
    // --- The main HUD: the prison camp's check it sends ---
    dw::IngameHudHooks::Get().ingameSocketSendCheckNoMove = [](std::function<void(int remainCount)> callback) {
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->SendCheckNoMove(std::move(callback));
    };

    // --- SearchManager: the search sequence ---
    pf::TypeRegistry::Register<SearchManager>("SearchManager");
    dw::IngameSocketHooks::Get().searchReady = [] {
        if (SearchManager* search = SearchManager::Instance()) search->Ready();
    };
}
