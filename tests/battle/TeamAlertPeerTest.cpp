// Team alerts against the development server's battle peer
// (content/battle/scenarios/team-alerts-lanes.json): a drag on the selector
// sends "alertTeam", the accepted reply fills the player's own lane, a
// mate's relayed calls fill the mate's lane, and a refused call shows
// nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/TeamAlert.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamViews.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/ChatSceneFixture.h"
#include "tests/battle/TeamHudFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TeamAlertType;
using Duskwarden::Model::TeamPlayerLog;
using nlohmann::json;

// Drives a hand-assembled alert selector with simulated touches while a real IngameClient talks to
// the battle peer. Results are read in two places: the requests the peer recorded and the banners
// active in the lanes. SetUp depends on its order: the team context goes into the session before
// the team players view is built, both lanes are taken from that view, and the connection comes
// last. Replies arrive in real time, so the tests wait for a condition through StepUntil instead
// of counting frames.
class TeamAlertPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        session = dwtest::StartChatScene(engine, 0.016f, true);
        ASSERT_NE(session, nullptr);
        RegisterUi();
        auto team = std::make_unique<TeamGameContext>(*session->eventManager);
        team->mode = static_cast<int>(PlayMode::TEAM);
        team->teamNumber = 1;
        // The mate whose relayed calls the team players view puts in his lane.
        team->teamPlayers.Set("[FF0000]Moss", dwtest::TeamMate("[FF0000]Moss", 60.f, 4));
        session->game = std::move(team);
        // The move on the previous line left `team` empty, so the player's pointer has to be read
        // back from session->game, which now owns the context.
        session->player->game = session->game.get();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        dwtest::AnswerPingsAtOnce();

        pf::SceneObject* cameraObject = pf::SceneObject::Create("Camera");
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        cameraObject->SetTag("MainCamera");
        // Drag uses this camera to turn world offsets into touch positions. With an orthographic
        // projection, the distance on screen doesn't depend on how far the plane is from the
        // camera.
        camera = cameraObject->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.f);

        // The team players view, whose own lane takes the player's calls.
        PanelAllTeamPlayers::BuildTemplate(*pf::SceneObject::Create("PanelAllTeamPlayers"));
        engine.Step(0.016f);
        // The view is looked up after a frame has passed, and each step towards it is asserted,
        // because the lane pointers taken below are used by every test.
        ASSERT_NE(PanelAllTeamPlayers::Built("SetUp"), nullptr);
        myLane = PanelAllTeamPlayers::inst()->MyTeamAlert();
        ASSERT_NE(PanelAllTeamPlayers::inst()->GetView(), nullptr);
        const auto& mates = PanelAllTeamPlayers::inst()->GetView()->ViewEntries();
        ASSERT_FALSE(mates.empty());
        // The mate's lane is taken by index, so this check ties entry 0 to Moss. The nickname is
        // compared with its colour markup, exactly as the context holds it.
        ASSERT_EQ(mates[0]->UserNickName(), "[FF0000]Moss");
        mateLane = mates[0]->Alert();

        pf::SceneObject* view = pf::SceneObject::Create("Team");
        selector = view->AddComponent<TeamAlertSelector>();
        selector->toggle = pf::Ref<pf::Transform>(pf::CreateChild(*view, "Toggle")->transform());
        pf::SceneObject* wheel = pf::CreateChild(*view, "TeamMessage");
        wheel->SetActive(false);
        selector->teamMassgae = pf::Ref<pf::SceneObject>(wheel);
        selector->alert = pf::Ref<PanelSelectTeamAlert>(wheel->AddComponent<PanelSelectTeamAlert>());
        // The wheel gets just two calls. The tests expect an upward drag to pick Monster, sent as
        // 2, and a leftward drag to send 1.
        for (TeamAlertType type : {TeamAlertType::Enemy, TeamAlertType::Monster}) {
            auto* entry = pf::CreateChild(*wheel, "Entry")->AddComponent<SelectTeamAlertEntry>();
            entry->alertType = type;
            selector->alertEntryList.emplace_back(entry);
        }

        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
        peer.LoadSample("team-alerts-lanes");
        bool called = false;
        // Connecting completes through the callback, so the engine has to keep stepping until it
        // has run; after 5 real seconds without it, SetUp fails.
        client->Connect(peer.Address(), [&] { called = true; });
        ASSERT_TRUE(StepUntil([&] { return called; }));
        // Selects the team mode's notice handling, through which the mate's relayed calls reach
        // his lane.
        facade->Notification(PlayMode::TEAM, false);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, so the session may not exist yet.
        // The mode status and the log echo are shared by the whole process and would otherwise
        // carry over into the next test.
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        pf::SetLogEcho(true);
    }
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5.0) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // Keeps the order in which the peer recorded the requests, so an index into the result tells
    // which call came first. A request without "mtd" falls back to the default and is not matched,
    // where a plain lookup would throw.
    std::vector<json> Sent(const std::string& method) const {
        std::vector<json> found;
        for (const json& request : peer.Requests())
            if (request.value("mtd", "") == method) found.push_back(request);
        return found;
    }
    // A lane keeps its entries in the list while their banners are hidden, so the active flag
    // decides what counts as shown. The result follows the order of alertEntries.
    static std::vector<TeamAlertType> Shown(const PanelTeamAlert& lane) {
        std::vector<TeamAlertType> out;
        for (const auto& entry : lane.alertEntries) {
            if (entry->gameObject()->ActiveSelf()) out.push_back(entry->alertLog.alertType);
        }
        return out;
    }
    // Press the toggle, drag to (x, y) world units from it, release.
    void Drag(float x, float y) {
        const pf::Vector3 from = camera->WorldToScreenPoint({0.f, 0.f, 0.f});
        const pf::Vector3 to = camera->WorldToScreenPoint({x, y, 0.f});
        pf::Input::Driver().TouchBegin(0, {from.x, from.y});
        engine.Step(0.016f);
        // The selector's handlers are called directly, after a frame in which the touch is already
        // down.
        selector->OnClickDownToggle();
        pf::Input::Driver().TouchMove(0, {to.x, to.y});
        // The moved touch gets two frames before the release, so the selector can follow the drag
        // before it has to choose.
        engine.Step(0.016f);
        engine.Step(0.016f);
        // The release is handled while the touch is still down; TouchEnd follows it, so the last
        // drag position is still current at the moment of choice.
        selector->OnClickUpToggle();
        pf::Input::Driver().TouchEnd(0);
        engine.Step(0.016f);
        engine.Step(0.016f);
    }

    // Declared before the peer and therefore destroyed after it, as members go in reverse order.
    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    Ingame* session = nullptr;
    pf::Camera* camera = nullptr;
    PanelTeamAlert* myLane = nullptr;
    PanelTeamAlert* mateLane = nullptr;
    TeamAlertSelector* selector = nullptr;
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
};

TEST_F(TeamAlertPeerTest, ADragUpCallsTheWildAnimalAndTheMatesRelayedCallsFillTheirLane) {
    Drag(0.f, 1.f);
    ASSERT_TRUE(StepUntil([&] { return !Shown(*myLane).empty(); }));
    const std::vector<json> sent = Sent("alertTeam");
    ASSERT_EQ(sent.size(), 1u);
    // Compares the whole parameter object, so an additional or missing field fails as well as a
    // wrong value.
    EXPECT_EQ(sent[0]["prm"], (json{{"alertType", 2}, {"option1", 0}, {"option2", ""}}));
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
    EXPECT_EQ(Shown(*myLane), std::vector<TeamAlertType>{TeamAlertType::Monster});
    EXPECT_EQ(myLane->alertEntries[0]->desc->Text(), "여기 야생동물이 있어!");

    // The mate's call, then the mate's kill, which clears the sliding call:
    // the team receiver hands both to the team players view, which puts them
    // in Moss's lane.
    ASSERT_TRUE(StepUntil([&] { return Shown(*mateLane) == std::vector<TeamAlertType>{TeamAlertType::Kill_Player}; }));
    // The wait above accepted a list of exactly one call, so this loop checks a single banner: the
    // kill, with the mate's details filled in.
    for (const auto& banner : mateLane->alertEntries) {
        if (!banner->gameObject()->ActiveSelf()) continue;
        EXPECT_EQ(banner->alertLog.nickName, "[FF0000]Moss");
        EXPECT_EQ(banner->alertLog.actvieSkinType, 3);
        EXPECT_EQ(banner->alertLog.fieldType, 4);
    }
}

TEST_F(TeamAlertPeerTest, ARefusedCallAndADragWithinTheDeadZoneShowNothing) {
    Drag(0.f, 1.f);
    ASSERT_TRUE(StepUntil([&] { return !Shown(*myLane).empty(); }));
    // Empties the lane of the accepted first call, so that any banner found at the end must come
    // from the later drags.
    myLane->Clear();
    Drag(0.05f, 0.f);
    Drag(-1.f, 0.f);
    // Three drags but two requests: 0.05 units stays within the dead zone, while one unit to the
    // left leaves it.
    ASSERT_TRUE(StepUntil([&] { return Sent("alertTeam").size() == 2; }));
    EXPECT_EQ(Sent("alertTeam")[1]["prm"]["alertType"], 1) << "the dead-zone drag sent nothing";
    // Twenty steps of 0.016 s give a banner 0.32 s of engine time to appear before the lane is
    // checked.
    for (int i = 0; i < 20; ++i) engine.Step(0.016f);
    EXPECT_TRUE(Shown(*myLane).empty()) << "the refused call left no banner";
}

} // namespace
