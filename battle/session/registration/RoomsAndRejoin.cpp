/*
 * Lets the facade's actions set the running game's status through one hook, which drops the value
 * while there is no session or the session holds no game.
 */
#include <memory>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"

void RegisterRoomsAndRejoin() {
    // --- The game status the facade's actions set ---
    auto& actions = dw::IngameActionHooks::Get();
    actions.gameContextSetGameStatus = [](int status) {
        Ingame* session = Ingame::inst();
        // The number is taken as an IngameStatus as it stands, so the caller's numbering must
        // match that enum.
        if (session && session->game) session->game->gameStatus = static_cast<GameContext::IngameStatus>(status);
    };
}
