/*
 * Keeps the one live battle socket component and remembers the last request to join a room.
 * Joining records the request in joinRequest_ and opens no connection here; leaving schedules the
 * object's destruction and returns to the lobby. A new socket's Awake replaces the registered
 * instance, so the old one's OnDestroy must not clear it.
 */
#include "battle/connection/Ingame_Socket.h"

#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"

void Ingame_Socket::Awake() { instance_ = pf::Ref<Ingame_Socket>(this); }

void Ingame_Socket::OnDestroy() {
    // Address and life must both match: an older socket destroyed after a newer one woke leaves
    // the newer registered.
    if (instance_.Raw() == this && instance_.LifeOf() == Life()) instance_.Reset();
}

void Ingame_Socket::DestroySocket(float delay) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.DestroySocket]-------Socket({0}) Destroy-------time({1}) ",
                             gameObject()->Name(), delay));
    pf::Destroy(gameObject(), delay);
}

bool Ingame_Socket::isReconnecting() const { return false; }

void Ingame_Socket::ExitObserver(Callback /*callback*/) {
    // Nothing to send the request on: it fails as a send without a client
    // would.
    ZuLogger::LogError("[Ingame_Socket.ExitObserver] ExitGame failed: no battle client");
}

void Ingame_Socket::LeftRoom(bool /*isWaitRoom*/) {
    DestroySocket(1);
    ZuGameManager& game = ZuGameManager::Instance();
    // The scene is not loaded again when the lobby is already there.
    if (!game.IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) game.ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
}

void Ingame_Socket::StartRejoinRoom(const std::string& host, bool isfromTitle, bool isChatRestricted) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.StartRejoinRoom] host = {0}, isfromTitle = {1}", host, isfromTitle));
    JoinRequest request;
    request.rejoin = true;
    request.fromTitle = isfromTitle;
    request.host = host;
    request.isChatRestricted = isChatRestricted;
    // Replaces the whole earlier request, so no room or seat key of a matched join stays behind.
    joinRequest_ = request;
}

void Ingame_Socket::JoinMatchedRoom(bool fromTitle, std::int64_t userNum, const std::string& roomKey,
                                    const std::string& host, const std::string& battleSeatKey) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.JoinMatchedRoom] host = {0}, fromTitle = {1}", host, fromTitle));
    JoinRequest request;
    request.fromTitle = fromTitle;
    request.host = host;
    request.userNum = userNum;
    request.roomKey = roomKey;
    request.battleSeatKey = battleSeatKey;
    joinRequest_ = request;
}
