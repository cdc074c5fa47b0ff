#include <memory>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"

void RegisterRoomsAndRejoin() {
    // --- The rejoin reply applied to the running session ---
    auto& actions = dw::IngameActionHooks::Get();
    actions.ingameUpdate = [](std::shared_ptr<Duskwarden::Model::MyInfoData> reply) {
        if (Ingame* session = Ingame::inst()) session->Update(reply);
    };
    actions.gameContextSetGameStatus = [](int status) {
        Ingame* session = Ingame::inst();
        if (session && session->game) session->game->gameStatus = static_cast<GameContext::IngameStatus>(status);
    };

    // --- The failed-reply handler's rejoin (code 4108 at the title) ---
    dw::IngameRequestFailedHooks::Get().reJoinRoom = [](bool isChatRestricted) {
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->ReJoinRoom(true, isChatRestricted);
    };
}
