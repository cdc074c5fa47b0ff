#include "app/InputScript.h"

#include "battle/connection/facade/Ingame_Socket.h"

namespace app {

namespace {

// Moves to the area, as the island map's move does.
std::string StartMoveMap(int area) {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return "no battle socket";
    facade->StartMoveMap(area);
    return {};
}

} // namespace

ScriptCalls GameScriptCalls() { return ScriptCalls{StartMoveMap}; }

} // namespace app
