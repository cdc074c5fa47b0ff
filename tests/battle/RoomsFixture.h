#pragma once
// The battle facade on a fresh socket object (the "Ingame_Socket" template:
// facade and client), a signed-in player on the development server, and its
// battle peer. The lobby's waiting room and the tutorial (role doubles) and
// the slots the rooms and the rejoin reach above the battle connection are
// recorded as lines in `calls`, in the order they ran; a test that needs the
// running session, the intro or the result screen makes the real one. The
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
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/state/GameContext.h"
#include "battle/panels/ZuSupplyService.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/support/BattleSessionDouble.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/HttpTransport.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/GlobalScreens.h"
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
        // The battle scene holds the main HUD and the defeat screen.
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame",
                                        [](pf::Scene&) { BuildBattleHud(); });
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        BattleRoomTest::TearDown();
    }
    void FillSlots() override { RecordSlots(); }

    IngameClient* Client() const { return facade ? facade->ingameClientComp() : nullptr; }

    // The REST requests the server noted, in order.
    std::vector<json> RestRequests() const {
        return json::parse(pf::HttpGetSync(server->url("/_dev/requests")).body).get<std::vector<json>>();
    }
    bool Called(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    // The main HUD and the defeat screen in the scene loaded now.
    static void BuildBattleHud() {
        Ingame_Basic::BuildTemplate(*pf::SceneObject::Create("Ingame_Basic"));
        dwtest::BuildDefeatScreen();
    }
    // Whether the HUD's object of that name shows; false without a HUD.
    static bool HudShows(const std::string& name) {
        Ingame_Basic* hud = Ingame_Basic::inst();
        if (!hud) return false;
        for (pf::Transform* part : hud->gameObject()->GetComponentsInChildren<pf::Transform>(true))
            if (part->gameObject()->Name() == name) return part->gameObject()->ActiveSelf();
        return false;
    }
    // Whether the supplies took a schedule.
    static bool SuppliesScheduled() {
        const ZuSupplyService* supplies = ZuSupplyService::Instance();
        return supplies && supplies->GetDebugSupplyInfo();
    }

    // A room reply of the battle peer: the members of content/battle/rooms/.
    static json RoomReply(const std::string& file) { return {{"rstFile", "battle/rooms/" + file}}; }

    // A running session in `field` (its game status Searching, no play mode
    // yet), which the IngameHooks report as well.
    Ingame& StartSession(int field) {
        Ingame* session = Ingame::InitScenario();
        session->player->currentFieldType = field;
        session->game->gameStatus = GameContext::IngameStatus::Searching;
        session->game->mode = 0;
        sessionExists = true;
        currentField = field;
        return *session;
    }
    // The battle intro, idle (it found no socket when it started).
    IntroEffect& MakeIntro() {
        IntroEffect* intro = pf::SceneObject::Create("IntroEffect")->AddComponent<IntroEffect>();
        engine.Step(0.016f);
        return *intro;
    }

    std::vector<std::string> calls;

private:
    void RecordSlots() {
        auto& actions = dw::IngameActionHooks::Get();
        actions.scenarioLoaderClear = [this] { calls.push_back("scenarioClear"); };
        actions.spectatorUpdate = [this](std::shared_ptr<Duskwarden::Model::MyInfoData>, bool fromTitle) {
            calls.push_back("spectator " + std::to_string(fromTitle));
        };

        room.setStatus = [this](dw::BattleWaitingRoom::State s) {
            calls.push_back("waitStatus " + std::to_string(static_cast<int>(s)));
        };
        room.setBlockChat = [this](bool on) { calls.push_back("blockChat " + std::to_string(on)); };
        room.setObserver = [this](bool on, const std::string& nick, std::int64_t num) {
            calls.push_back("observer " + std::to_string(on) + " " + nick + " " + std::to_string(num));
        };
        room.setOwner = [this](bool on, const std::string& nick, std::int64_t num) {
            calls.push_back("owner " + std::to_string(on) + " " + nick + " " + std::to_string(num));
        };
        room.setUserList = [this](const Duskwarden::Model::BaseRoomResult& r, int team) {
            calls.push_back("users " + std::to_string(r.characters.size()) + " team " + std::to_string(team));
        };
        room.setRoomCode = [this](const std::string& key) { calls.push_back("roomCode " + key); };
        room.enableMatchingStart = [this](bool on) { calls.push_back("startButtons " + std::to_string(on)); };
        dw::SetRole<dw::BattleWaitingRoom>(&room);
        tutorial.setTutorialStep = [this](int step) { calls.push_back("tutorialStep " + std::to_string(step)); };
        tutorial.clearRunning = [this] { calls.push_back("tutorialOff"); };
        tutorial.set = [this](int code, bool cleared) {
            calls.push_back("tutorial " + std::to_string(code) + " " + std::to_string(cleared));
        };
        dw::SetRole<dw::BattleTutorial>(&tutorial);
        strip.waiting = [] { return true; };
        strip.matchFound = [this] { calls.push_back("matchingSuccess"); };
        dw::SetRole<dw::BattleMatchingStrip>(&strip);

        auto& ingame = dwtest::BattleSession();
        ingame.sessionExists = [this] { return sessionExists; };
        ingame.currentFieldType = [this] { return currentField; };
        dwtest::CoreRoles().Server().checkRunningBattle = [this] { calls.push_back("checkRunningBattle"); };
        dwtest::LoadTemplateAssetsFromRegistry();
    }

public:
    dwtest::WaitingRoomDouble room;
    dwtest::MatchingStripDouble strip;
    dwtest::TutorialDouble tutorial;
    bool sessionExists = false;
    int currentField = 0;
};

} // namespace dwtest
