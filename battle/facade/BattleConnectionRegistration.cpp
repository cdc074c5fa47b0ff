#include "battle/facade/BattleConnectionRegistration.h"

#include <utility>

#include "battle/facade/BattleOptionBuilder.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "core/app/Roles.h"
#include "data/records/BattleRecords.h"
#include "battle/matching/MatchingSocket.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/ConnectionBattleScreens.h"
#include "battle/connection/client/ConnectionSpectatorScreens.h"
#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "battle/notifications/Socket_Notification.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "net/Hooks.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterBattleConnection() {
    pf::TypeRegistry::Register<Ingame_Socket>("Ingame_Socket");
    pf::TypeRegistry::Register<MatchingSocket>("MatchingSocket");
    pf::TypeRegistry::Register<OvikPingChecker>("OvikPingChecker");
    // What the lobby's waiting room and the tutorial are to the facade's room
    // and rejoin actions.
    dw::ExpectRole<dw::BattleWaitingRoom>("dw::BattleWaitingRoom");
    dw::ExpectRole<dw::BattleTutorial>("dw::BattleTutorial");
    // --- IngameClient: the battle socket client, beside the facade ---
    pf::TypeRegistry::Register<IngameClient>("IngameClient");
    dw::ExpectRole<dw::ConnectionBattleScreens>("dw::ConnectionBattleScreens");
    dw::ExpectRole<dw::ConnectionSpectatorScreens>("dw::ConnectionSpectatorScreens");
    dw::ExpectRole<dw::ConnectionTutorial>("dw::ConnectionTutorial");
    dw::CoreHooks::Get().destroyBattleSocket = [](float delay) {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(delay);
    };

    // --- BackKeyControl ---
    dw::CoreHooks& core = dw::CoreHooks::Get();
    core.battleSocketReconnecting = [] {
        Ingame_Socket* socket = Ingame_Socket::instance();
        return socket && socket->isReconnecting();
    };
    // The dead reason does not travel: the game-exit request has no body.
    core.exitObserver = [](int /*deadReasonType*/, Callback onExited) {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->ExitObserver(std::move(onExited));
    };
    core.leftRoom = [](bool isWaitRoom) {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->LeftRoom(isWaitRoom);
    };

    // --- ZuNetworkManager: the two sockets and the battle options ---
    // The battle socket's template: one object carrying the socket.
    pf::RegisterTemplate("Ingame_Socket", [](pf::SceneObject& root) {
        root.AddComponent<Ingame_Socket>();
        root.AddComponent<IngameClient>();
    });
    core.liveMatchingSocket = []() -> pf::Component* { return MatchingSocket::Instance(); };
    core.addMatchingSocket = [](pf::SceneObject& object) -> pf::Component* {
        return object.AddComponent<MatchingSocket>();
    };
    core.battleSocketOf = [](pf::SceneObject& object) -> pf::Component* {
        return object.GetComponent<Ingame_Socket>();
    };
    core.battleOption = [] { return BattleOptionBuilder::GetBattleOption(); };
    // The ranking of the play regions, handed the "/pingServerList" reply.
    dw::NetHooks::Get().pingAndRecord = [](const std::vector<Duskwarden::Model::PingServerData>& servers) {
        OvikPingChecker::Instance()->PingAndRecord(servers);
    };

    // --- ApiErrorHandler and ZuUIS_StartSceneUI: the rejoin of a running battle ---
    dw::NetHooks& net = dw::NetHooks::Get();
    auto rejoin = [](bool fromTitle) {
        return [fromTitle](pf::Component& socket, const std::string& host, bool isChatRestricted) {
            if (auto* battle = dynamic_cast<Ingame_Socket*>(&socket))
                battle->StartRejoinRoom(host, fromTitle, isChatRestricted);
        };
    };
    auto join = [](bool fromTitle) {
        return [fromTitle](pf::Component& socket, std::int64_t userNum, const std::string& roomKey,
                           const std::string& host, const std::string& seatKey) {
            if (auto* battle = dynamic_cast<Ingame_Socket*>(&socket))
                battle->JoinMatchedRoom(fromTitle, userNum, roomKey, host, seatKey);
        };
    };
    net.startRejoinRoom = rejoin(false);
    net.joinMatchedRoom = join(false);
    net.startRejoinRoomFromTitle = rejoin(true);
    net.joinMatchedRoomFromTitle = join(true);

    // --- ZuUIManager: the team-room guard ---
    core.teamMatchingStarted = [] {
        MatchingSocket* socket = MatchingSocket::Instance();
        return socket && socket->p_startTeamMatching();
    };



    // --- Ingame_Socket: the facade core and the solo receiver ---
    pf::TypeRegistry::Register<Ingame_Socket_Notification>("Ingame_Socket_Notification");
    dw::IngameRequestFailedHooks::Get().getGameResult = [](std::function<void()> onResult) {
        Ingame_Socket* socket = Ingame_Socket::instance();
        if (!socket) return;
        socket->GetGameResult([onResult = std::move(onResult)](std::shared_ptr<Duskwarden::Model::BattleResult>) {
            if (onResult) onResult();
        });
    };

    // --- What the notices and the room operations change above the battle: the lobby's waiting room and
    // matching strip, the tutorial's state ---
    dw::ExpectRole<dw::BattleWaitingRoom>("dw::BattleWaitingRoom");
    dw::ExpectRole<dw::BattleMatchingStrip>("dw::BattleMatchingStrip");
    dw::ExpectRole<dw::BattleTutorial>("dw::BattleTutorial");

    // --- Field skills, item choices and admin operations (skills) ---

    // --- Solo combat, skill and area notices (notices) ---

    // --- Team and observer receivers (team) ---

    // --- Hacking and the pass code (hacking) ---

    // --- Chat, alerts and other requests (chat) ---
}
