#pragma once
// The battle facade on a fresh socket object (the "Ingame_Socket" template:
// facade and client), a signed-in player on the development server, and its
// battle peer. The slots the rooms and the rejoin reach above the battle
// connection are recorded as lines in `calls`, in the order they ran; the
// global message box and loading overlay are recording stand-ins that live
// across scene changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/HttpTransport.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/BattleRoomTest.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

class RoomsFixture : public BattleRoomTest {
protected:
    void SetUp() override {
        BattleRoomTest::SetUp();
        // The start scene's own overlays are the same stand-ins.
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuUIManager::Instance().set_p_s_loading(loading);
    }
    void FillSlots() override { RecordSlots(); }

    IngameClient* Client() const { return facade ? facade->ingameClientComp() : nullptr; }

    // The REST requests the server noted, in order.
    std::vector<json> RestRequests() const {
        return json::parse(pf::HttpGetSync(server->url("/_dev/requests")).body).get<std::vector<json>>();
    }
    bool Called(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    // A room reply of the battle peer: the members of content/battle/rooms/.
    static json RoomReply(const std::string& file) { return {{"rstFile", "battle/rooms/" + file}}; }

    std::vector<std::string> calls;

private:
    void RecordSlots() {
        auto& actions = dw::IngameActionHooks::Get();
        actions.gameWaitingSetBlockChat = [this](bool b) { calls.push_back("blockChat " + std::to_string(b)); };
        actions.gameWaitingSetObserver = [this](bool on, const std::string& nick, std::int64_t num) {
            calls.push_back("observer " + std::to_string(on) + " " + nick + " " + std::to_string(num));
        };
        actions.gameWaitingSetOwner = [this](bool on, const std::string& nick, std::int64_t num) {
            calls.push_back("owner " + std::to_string(on) + " " + nick + " " + std::to_string(num));
        };
        actions.gameWaitingSetDataUserList = [this](const Duskwarden::Model::BaseRoomResult& room, int team) {
            calls.push_back("users " + std::to_string(room.characters.size()) + " team " + std::to_string(team));
        };
        actions.gameWaitingSetRoomCode = [this](const std::string& key) { calls.push_back("roomCode " + key); };
        actions.gameWaitingEnableBtnsForMatchingStart = [this](bool on) {
            calls.push_back("startButtons " + std::to_string(on));
        };
        actions.tutorialManagerSetTutorialStep = [this](int step) {
            calls.push_back("tutorialStep " + std::to_string(step));
        };
        actions.scenarioLoaderClear = [this] { calls.push_back("scenarioClear"); };
        actions.spectatorUpdate = [this](std::shared_ptr<Duskwarden::Model::MyInfoData>, bool fromTitle) {
            calls.push_back("spectator " + std::to_string(fromTitle));
        };
        actions.ingameUpdate = [this](std::shared_ptr<Duskwarden::Model::MyInfoData> reply) {
            calls.push_back("update " + std::to_string(reply->fieldType) + " chat " +
                            std::to_string(reply->GetChatRestricted()));
        };
        actions.gameContextSetGameStatus = [this](int s) { calls.push_back("gameStatus " + std::to_string(s)); };
        actions.ingameSocketStartMoveMap = [this](int field) { calls.push_back("move " + std::to_string(field)); };
        actions.introEffectExists = [this] { return introExists; };
        actions.introEffectIsEnd = [] { return false; };
        actions.introEffectClear = [this](bool now) { calls.push_back("introClear " + std::to_string(now)); };
        actions.introEffectWaitOtherPlayers = [this] { calls.push_back("introWait"); };
        actions.ingameResultIsServerClose = [this] { return serverClose; };
        actions.castingGetRestStatus = [](bool) { return true; };
        actions.castingOnEventEndRest = [this] { calls.push_back("endRest"); };

        auto& socket = dw::IngameSocketHooks::Get();
        socket.setWaitRoomStatus = [this](int s) { calls.push_back("waitStatus " + std::to_string(s)); };
        socket.clearTutorialRunning = [this] { calls.push_back("tutorialOff"); };
        socket.matchingStripWaiting = [] { return true; };
        socket.matchingStripSuccess = [this] { calls.push_back("matchingSuccess"); };
        socket.setTutorial = [this](int code, bool cleared) {
            calls.push_back("tutorial " + std::to_string(code) + " " + std::to_string(cleared));
        };
        socket.initSession = [this](std::shared_ptr<Duskwarden::Model::MyInfoData> reply) {
            calls.push_back("init " + std::to_string(reply->fieldType) + " chat " +
                            std::to_string(reply->GetChatRestricted()));
        };
        socket.setSupplySchedule = [this](const Duskwarden::Model::SupplyInfo&) { calls.push_back("supplies"); };
        socket.hudSetWaitingTime = [this](const pf::DateTime&) { calls.push_back("hudWaiting"); };
        socket.hudStartItemChangeButton = [this](bool on) { calls.push_back("startItemButton " + std::to_string(on)); };
        socket.activeSearchCollider = [this](bool on) { calls.push_back("searchCollider " + std::to_string(on)); };
        socket.showDefeat = [this](const Duskwarden::Model::DeadReasonResult& reason, const std::string&) {
            calls.push_back("defeat " + std::to_string(static_cast<int>(reason.type)));
        };
        socket.searchReady = [this] { calls.push_back("restartUI"); };

        auto& failed = dw::IngameRequestFailedHooks::Get();
        failed.closeMainCollider = [this] { calls.push_back("closeCollider"); };
        failed.gameLose = [this] { calls.push_back("gameLose"); };

        auto& ingame = dwtest::BattleSession();
        ingame.sessionExists = [this] { return sessionExists; };
        ingame.currentFieldType = [this] { return currentField; };
        dwtest::CoreRoles().Server().checkRunningBattle = [this] { calls.push_back("checkRunningBattle"); };
        dw::CoreHooks::Get().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
    }

public:
    bool introExists = false;
    bool serverClose = false;
    bool sessionExists = false;
    int currentField = 0;
};

} // namespace dwtest
