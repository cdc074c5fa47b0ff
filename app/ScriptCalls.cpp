#include "app/InputScript.h"

#include "battle/connection/facade/Ingame_Socket.h"

namespace app {

namespace {

// Queues the signed-in player for a normal match through the matchmaking
// socket, as the game-ready screen's start button does.
std::string EnterNormalMatching() {
    // The matchmaking socket's queue entry is not in this build yet.
    return "the matchmaking socket cannot queue in this build";
}

// Moves to the area, as the island map's move does.
std::string StartMoveMap(int area) {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return "no battle socket";
    // The facade's area move is not in this build yet.
    (void)area;
    return "the battle socket cannot move in this build";
}

} // namespace

ScriptCalls GameScriptCalls() { return ScriptCalls{EnterNormalMatching, StartMoveMap}; }

} // namespace app
