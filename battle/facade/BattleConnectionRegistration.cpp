#include "battle/facade/BattleConnectionRegistration.h"

#include <utility>

#include "battle/facade/BattleOptionBuilder.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/Ingame_Socket.h"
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
#include "battle/notifications/Socket_Notification.h"
#include "core/log/ZuLogger.h"
#include "core/app/CoreBattleSockets.h"
#include "net/api/NetBattleSocket.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The battle socket as the REST layer and the start scene reach it: the
// rejoin of a running battle, the ping of the region servers, the socket's end.
class BattleNetSocket : public dw::NetBattleSocket {
public:
    void StartRejoinRoom(pf::Component& socket, const std::string& battleHost, bool fromTitle,
                         bool isChatRestricted) override {
        if (auto* battle = dynamic_cast<Ingame_Socket*>(&socket))
            battle->StartRejoinRoom(battleHost, fromTitle, isChatRestricted);
    }
    void JoinMatchedRoom(pf::Component& socket, bool fromTitle, std::int64_t userNum, const std::string& roomKey,
                         const std::string& battleHost, const std::string& battleSeatKey) override {
        if (auto* battle = dynamic_cast<Ingame_Socket*>(&socket))
            battle->JoinMatchedRoom(fromTitle, userNum, roomKey, battleHost, battleSeatKey);
    }
    void PingAndRecord(const std::vector<Duskwarden::Model::PingServerData>& servers) override {
        OvikPingChecker::Instance()->PingAndRecord(servers);
    }
    void DestroyBattleSocket() override {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(0.0f);
    }
};

// The two sockets as the core's network manager, scene change and back key
// reach them.
class BattleCoreSockets : public dw::CoreBattleSockets {
public:
    pf::Component* LiveMatchingSocket() override { return MatchingSocket::Instance(); }
    pf::Component* AddMatchingSocket(pf::SceneObject& object) override { return object.AddComponent<MatchingSocket>(); }
    bool TeamMatchingStarted() const override {
        MatchingSocket* socket = MatchingSocket::Instance();
        return socket && socket->p_startTeamMatching();
    }
    pf::Component* BattleSocketOf(pf::SceneObject& object) override { return object.GetComponent<Ingame_Socket>(); }
    std::shared_ptr<Duskwarden::Model::BattleOptionParam> BattleOption() override {
        return BattleOptionBuilder::GetBattleOption();
    }
    void DestroyBattleSocket(float delay) override {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(delay);
    }
    bool BattleSocketReconnecting() const override {
        Ingame_Socket* socket = Ingame_Socket::instance();
        return socket && socket->isReconnecting();
    }
    // The dead reason does not travel: the game-exit request has no body.
    void ExitObserver(int /*deadReasonType*/, Callback onExited) override {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->ExitObserver(std::move(onExited));
    }
    void LeftRoom(bool isWaitRoom) override {
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->LeftRoom(isWaitRoom);
    }
};

} // namespace

void RegisterBattleConnection() {
    pf::TypeRegistry::Register<Ingame_Socket>("Ingame_Socket");
    pf::TypeRegistry::Register<MatchingSocket>("MatchingSocket");
    pf::TypeRegistry::Register<OvikPingChecker>("OvikPingChecker");
    // --- IngameClient: the battle socket client, beside the facade ---
    pf::TypeRegistry::Register<IngameClient>("IngameClient");
    dw::ExpectRole<dw::ConnectionBattleScreens>("dw::ConnectionBattleScreens");
    dw::ExpectRole<dw::ConnectionSpectatorScreens>("dw::ConnectionSpectatorScreens");
    dw::ExpectRole<dw::ConnectionTutorial>("dw::ConnectionTutorial");
    // --- ZuNetworkManager, ZuGameManager, BackKeyControl and ZuUIManager: the two sockets ---
    dw::SetRole<dw::CoreBattleSockets>(std::make_unique<BattleCoreSockets>());

    // --- ZuNetworkManager: the battle socket's template, one object carrying the socket ---
    pf::RegisterTemplate("Ingame_Socket", [](pf::SceneObject& root) {
        root.AddComponent<Ingame_Socket>();
        root.AddComponent<IngameClient>();
    });
    // The ranking of the play regions, the rejoin of a running battle and the socket's end, as the REST
    // layer and the start scene reach them.
    dw::SetRole<dw::NetBattleSocket>(std::make_unique<BattleNetSocket>());



    // --- Ingame_Socket: the facade core and the solo receiver ---
    pf::TypeRegistry::Register<Ingame_Socket_Notification>("Ingame_Socket_Notification");

    // --- What the notices and the room operations change above the battle: the lobby's waiting room and
    // matching strip, the tutorial's state ---
    dw::ExpectRole<dw::BattleWaitingRoom>("dw::BattleWaitingRoom");
    dw::ExpectRole<dw::BattleMatchingStrip>("dw::BattleMatchingStrip");
    dw::ExpectRole<dw::BattleTutorial>("dw::BattleTutorial");

    // --- Field skills, item choices and admin operations ---

    // --- Solo combat, skill and area notices ---

    // --- Team and observer receivers ---

    // --- Hacking and the pass code ---

    // --- Chat, alerts and other requests ---
}
