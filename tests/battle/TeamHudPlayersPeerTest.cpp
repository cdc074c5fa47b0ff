// The team players view against the battle peer (content/battle/scenarios/
// team-hud-players.json), in the built battle scene: the own health change
// sends "updateTeamStatus", and the server's team notices that follow
// (a mate's record, the score, a mate's call, a mate's revive start) reach
// the entries, the HUD's score and the countdowns; a tap on a mate sends the
// move to his area for the server to answer. Outside the team modes
// the same notices change nothing, send nothing and the view's slots only
// log.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/TeamAlert.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamReviveView.h"
#include "battle/panels/TeamViews.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuFirebase.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/battle/TeamHudFixture.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TeamAlertType;
using Duskwarden::Model::TeamPlayer;

TeamPlayer TeamHudPlayersPeerMate(const std::string& name, float hp) { return dwtest::TeamMate(name, hp, 5); }

class TeamHudPlayersPeer : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
        dwtest::RegisterTeamHudScene(/*emptySceneFirst=*/false);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        dwtest::AnswerPingsAtOnce();
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        pf::SetLogEcho(true);
    }
    // The battle scene of a match in `mode` with the mates Ash and Fox, and
    // the facade connected to the peer (playing `scenario`, by default the
    // team notices) with the mode's notice receiver.
    void Start(PlayMode mode, const nlohmann::json& scenario = nullptr) {
        team = &dwtest::StartTeamMatch(mode);
        team->teamNumber = 2; // blue
        team->teamPlayers.Set("Ash", TeamHudPlayersPeerMate("Ash", 50));
        team->teamPlayers.Set("Fox", TeamHudPlayersPeerMate("Fox", 60));
        pf::SceneManager::LoadScene(dwtest::kTeamHudScene);
        engine.Step(0.016f);

        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
        if (scenario.is_null())
            peer.LoadSample("team-hud-players");
        else
            peer.Load(scenario);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }, 5.0));
        facade->Notification(mode, false);
    }
    TeamPlayerViewEntry* Entry(int i) {
        PanelAllTeamPlayers* view = PanelAllTeamPlayers::inst();
        return view && view->GetView() ? view->GetView()->ViewEntries()[i].Get() : nullptr;
    }
    std::string HudText(const std::string& path) {
        pf::Transform* at = Ingame_Basic::inst()->transform()->Find(path);
        return at ? at->gameObject()->GetComponent<pf::ui::Label>()->Text() : std::string("(none)");
    }
    // Real time passing with nothing to wait for: the peer's frames arrive meanwhile.
    void StepRealFor(double seconds) { dwtest::StepUntilReal(engine, [] { return false; }, seconds); }
    static bool Calls(const PanelTeamAlert* lane, TeamAlertType type) {
        for (const auto& banner : lane->alertEntries)
            if (banner->gameObject()->ActiveSelf() && banner->alertLog.alertType == type) return true;
        return false;
    }

    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    TeamGameContext* team = nullptr;
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
    std::vector<std::string> lines;
};

TEST_F(TeamHudPlayersPeer, TheServersTeamNoticesReachTheEntriesTheScoreAndTheCountdowns) {
    Start(PlayMode::TEAM);
    ASSERT_NE(Entry(1), nullptr);
    ASSERT_EQ(Entry(1)->UserNickName(), "Fox");
    Ingame::inst()->eventManager->OnUpdateCharacterHealth.Raise(-5.f, 95.f, 100.f);
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return Entry(0)->ReviveView()->IsRunning(); }, 5.0))
        << "the last notice, Ash's revive start, arrives";
    EXPECT_EQ(peer.RequestMethods(), std::vector<std::string>{"updateTeamStatus"});

    EXPECT_FLOAT_EQ(Entry(1)->HealthRatio(), 0.2f);
    EXPECT_TRUE(Entry(1)->IsFlickering());
    EXPECT_EQ(Entry(1)->transform()->Find("Level")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "Lv.6");
    EXPECT_EQ(HudText("TeamScore/myTeamScore"), "9");
    EXPECT_EQ(HudText("TeamScore/otherTeamScore"), "4");
    EXPECT_TRUE(Calls(Entry(1)->Alert(), TeamAlertType::Enemy));
    EXPECT_FALSE(Calls(Entry(0)->Alert(), TeamAlertType::ReviveStart)) << "a revive start is no banner";
    EXPECT_FALSE(Entry(1)->ReviveView()->IsRunning());
}

// A tap on a mate asks the server for the move while the player stands
// idle, whatever the island map would allow: an area closed to the map's taps
// is sent too, and the server's refusal keeps the player where he is.
TEST_F(TeamHudPlayersPeer, ATapOnAMateSendsTheMoveToHisAreaOnlyWhileIdleAndOutOfTheCamp) {
    Start(PlayMode::TEAM, {{"methods", {{"shiftField", {{"cod", 4024}}}}}});
    ASSERT_NE(Entry(0), nullptr);
    constexpr int kClosedArea = 9;
    team->fieldInformation.SetFieldInfo(kClosedArea, Duskwarden::Model::FieldStatus::Ban, 1);
    ASSERT_TRUE(team->IsSameFieldStatus(kClosedArea, Duskwarden::Model::FieldStatus::Ban));
    PlayerContext& me = *Ingame::inst()->player;
    const struct {
        GameContext::IngameStatus status;
        int area;
        bool sent;
    } cases[] = {
        {GameContext::IngameStatus::Searching, 7, false},
        {GameContext::IngameStatus::Battle, 7, false},
        {GameContext::IngameStatus::FieldCasting, 7, false},
        {GameContext::IngameStatus::Idle, 23, false}, // the camp where dead mates wait
        {GameContext::IngameStatus::Idle, 0, false},
        {GameContext::IngameStatus::Idle, kClosedArea, true},
        {GameContext::IngameStatus::Idle, 7, true},
    };
    std::vector<int> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.status) << " area " << c.area);
        team->gameStatus = c.status;
        Entry(0)->UpdateStatus(50.f, 100.f, 3, c.area, 1, 0, nullptr);
        Entry(0)->transform()->Find("Touch")->gameObject()->GetComponent<pf::ui::EventTrigger>()->OnClick();
        if (!c.sent) continue;
        expected.push_back(c.area);
        // The refusal has come back once the facade is no longer moving.
        ASSERT_TRUE(peer.WaitForRequests(expected.size()));
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return !facade->GetMovingMap(); }, 5.0));
        EXPECT_EQ(me.currentFieldType, 4);
    }
    // Requests arrive in order: had a guarded tap sent one, it would stand before the last.
    std::vector<int> sent;
    for (const nlohmann::json& request : peer.Requests()) {
        EXPECT_EQ(request["mtd"], "shiftField");
        sent.push_back(request["prm"]["typeCode"].get<int>());
    }
    EXPECT_EQ(sent, expected);
}

TEST_F(TeamHudPlayersPeer, InASoloMatchTeamNoticesChangeNothingAndTheSlotsOnlyLog) {
    Start(PlayMode::NORMAL);
    EXPECT_EQ(Entry(0), nullptr) << "no team view outside the team modes";
    for (const char* notice :
         {R"({"mtd": "updateTeamPlayer", "prm": {"teamPlayers": [{"nickName": "Fox", "hp": 5, "totalHp": 100}]}})",
          R"({"mtd": "updateTeamScore", "prm": {"scoreRed": 1, "scoreBlue": 2}})",
          R"({"mtd": "alertTeam", "prm": {"alertType": 30, "option1": 0, "option2": "3", "nickName": "Fox"}})"})
        ASSERT_TRUE(peer.Push(nlohmann::json::parse(notice)));
    StepRealFor(0.5);
    EXPECT_FLOAT_EQ(team->GetTeamPlayer("Fox")->hp, 60.f) << "the solo receiver takes no team notice";

    // The receiver's, the facade's and the HUD's calls, should one come in a solo match.
    EXPECT_EQ(PanelAllTeamPlayers::Built("ShowLog"), nullptr);
    EXPECT_EQ(PanelAllTeamPlayers::Built("ShowMyLog"), nullptr);
    EXPECT_EQ(PanelAllTeamPlayers::Built("UpdateTeamSameField"), nullptr);
    int dropped = 0;
    for (const std::string& line : lines) dropped += line.find("no team players view in this match") != std::string::npos;
    EXPECT_EQ(dropped, 3);
    Ingame::inst()->eventManager->OnUpdateCharacterHealth.Raise(-5.f, 95.f, 100.f);
    StepRealFor(0.3);
    EXPECT_TRUE(peer.RequestMethods().empty()) << "nothing is sent";
}

} // namespace
