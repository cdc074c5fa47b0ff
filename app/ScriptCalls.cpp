#include "app/InputScript.h"

#include <memory>

#include "battle/connection/facade/Ingame_Socket.h"
#include "battle/connection/matching/MatchingSocket.h"
#include "core/app/ZuNetworkManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"

namespace app {

namespace {

// Queues the signed-in player for a normal match through the matchmaking
// socket, as the game-ready screen's start button does: the player's number
// and league points, the battle options, the normal matching mode chosen.
std::string EnterNormalMatching() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) return "nobody is signed in";
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    const auto option = network.GetBattleOption();
    if (!option) return "no battle options";
    MatchingSocket* socket = network.CreateMatchingSocket();
    if (!socket) return "no matchmaking socket";
    socket->EnterNormalMatching(player->p_user()->userNum, player->p_user()->leaguePoint, *option,
                                static_cast<std::int32_t>(player->p_SelectedNormalMatching));
    return {};
}

// Moves to the area, as the island map's move does.
std::string StartMoveMap(int area) {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return "no battle socket";
    facade->StartMoveMap(area);
    return {};
}

} // namespace

ScriptCalls GameScriptCalls() { return ScriptCalls{EnterNormalMatching, StartMoveMap}; }

} // namespace app
