/*
 * Gives the registrations' hooks the running session's player, game and event hub, looked up
 * afresh on each call.
 */
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/state/Ingame.h"

namespace dw::session {

// The session keeps ownership: the pointer is only borrowed, and is null without a session or a
// player.
PlayerContext* Player() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

GameContext* Game() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

IngameEventManager* Hub() {
    Ingame* session = Ingame::inst();
    return session ? session->eventManager.get() : nullptr;
}

} // namespace dw::session
