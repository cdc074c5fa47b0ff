// The lobby scene's start-up against the development server on loopback: a
// signed-in player, the lobby scene loaded, its fourteen requests sent in
// one frame and answered by the server. Real sockets step in real time; the
// fade overlay's time-out watch reads the wall clock, which the test moves
// by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/CoreRegistration.h"
#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/TutorialDB.h"
#include "lobby/LobbyRegistration.h"
#include "lobby/shell/ZuLobbySceneObject.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "net/NetRegistration.h"
#include "net/api/BroadcastApi.h"
#include "net/api/CollectionApi.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ZovuzaPassApi.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/DevControl.h"
#include "tests/support/DevServer.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_Loading.h"
#include "tests/support/GlobalScreens.h"

namespace {

using dwtest::RecordingMessageBox;

// The lines the logger keeps, for the life of the object.
class LogLines {
public:
    // The view keeps the address of this object, so the object must stay where it was built for as
    // long as the view is set.
    LogLines() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines_.emplace_back(text); });
    }
    // Takes the view away again, so that a later log line is not written into a vector that no
    // longer exists.
    ~LogLines() { ZuFirebase::SetLineView({}); }
    const std::vector<std::string>& Texts() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

// Built with the same function as the lobby's own line, so a change of its format cannot make the
// tests miss it.
const std::string kComplete = ZuLobbySceneObject::RequestLogLine("Complete");
const std::string kResult = "[RequestDelegate] RESULT";

class LobbyStartUpTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterCore();
        RegisterNet();
        RegisterUi();
        RegisterLobby();
        dwtest::InstantiateGlobalsFromRegisteredTemplates();
        // An empty scene at index 0, the one the time-out leads back to.
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        GameDB::set_tutorial(std::make_shared<TutorialDB>());
        StandInNeighbours();
        SignInFreshUser();
        // Signing in sends requests of its own. Their lines are dropped, so that the counts begin
        // with the lobby.
        log.Clear();
    }
    // Delays and failures are settings held by the server, so they are taken back before the base
    // class shuts the session down.
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/lobby/hold", R"({"ms": 0})");
        dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": ""})");
        RestSessionTest::TearDown();
    }

    // The managers of the modules beside the lobby are not in this suite:
    // stand-ins send their requests, so all fourteen paths reach the server.
    void StandInNeighbours() {
        auto& shop = dwtest::Play<dw::LobbyShop, dwtest::ShopDouble>();
        auto& characters = dwtest::Play<dw::LobbyCharacters, dwtest::CharactersDouble>();
        auto& broadcasts = dwtest::Play<dw::LobbyBroadcasts, dwtest::BroadcastsDouble>();
        auto& events = dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>();
        shop.requestZovuzaPassProgress = [this](bool, std::function<void(bool)> done) {
            RequestDelegate::request<ZovuzaPassApi::ProgressListResult>(
                ZovuzaPassApi::ProgressAll(*dw::endpoint::OwnUserNum("test")),
                [this, done](std::optional<RequestDelegateError> e,
                             std::optional<ZovuzaPassApi::ProgressListResult> r) {
                    // A reply counts as received only if there is no error and a result is
                    // present. The outcome is noted and also passed on, so the lobby learns of a
                    // failure.
                    seasonPassReceived = !e && r;
                    done(!e && r);
                });
        };
        // Calls done on any reply, failed ones included, because its signature has no way to
        // report the outcome.
        characters.requestSkinCollection = [](std::function<void()> done) {
            dw::endpoint::Request<CollectionApi::UserCollectionResult>(CollectionApi::CollectionList(),
                                                                       [done](const auto&) { done(); });
        };
        broadcasts.loadMyBroadcastRoom = [](std::function<void()> done) {
            BroadcastApi::RequestStreamerLiveRoom([done](const auto&) { done(); });
        };
        broadcasts.requestBroadcastListAll = [](float, std::function<void()> done) {
            BroadcastApi::RequestAllLiveRoom([done](const auto&) { done(); });
        };
        events.setVotePhaseList = [this](const auto& list) { votePhases = list.size(); };
    }

    // Frames of 16 ms in real time (the wall clock stands) until the condition holds.
    bool RealSteps(const std::function<bool()>& done, double capSeconds = 10.0) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // Moves the wall clock on in frames of 0.1 s.
    void WallSeconds(double seconds) {
        // The small margin guards against rounding: ten additions of 0.1 come to slightly less
        // than 1.0, and without the margin an eleventh frame would run.
        for (double t = 0; t < seconds - 1e-6; t += 0.1) {
            // The clock moves before the frame, so that the frame already sees the new time.
            wall.Advance(pf::TimeSpan::FromSeconds(0.1));
            engine.Step(0.1f);
        }
    }

    // The scene loads within the step, and the requests go out in that frame; replies are handled
    // in the frames that follow.
    void LoadLobby() {
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
    }

    int Count(const std::string& prefix) const {
        const auto texts = log.Texts();
        // Searching backwards from position 0 can match only at the start of the line, so the
        // prefix appearing later in a text does not count.
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.rfind(prefix, 0) == 0;
        }));
    }
    // Asks the server instead of the log, so the list contains what really arrived, repeated
    // requests included.
    std::vector<std::string> Seen() {
        const pf::JsonValue seen = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/lobby/seen"));
        std::vector<std::string> paths;
        const pf::JsonValue list = seen.Get("seen");
        for (std::size_t i = 0; i < list.Size(); ++i) paths.push_back(list.At(i).Get("path").AsString());
        return paths;
    }
    std::string Own() const { return std::to_string(userNum); }

    LogLines log;
    // Stands still unless a test moves it, so a slow socket never counts towards the lobby's
    // time-outs.
    pf::ManualWallClock wall{pf::DateTime(2026, 3, 1, 9, 0, 0)};
    std::size_t votePhases = 0;
    // Empty until the reply has come, then true or false, so a failed request differs from one
    // that was never answered.
    std::optional<bool> seasonPassReceived;
};

TEST_F(LobbyStartUpTest, RepliesInAnyOrderCompleteOnceAfterTheLast) {
    // The server answers out of the order the tasks send, the lobby record
    // last of all.
    const std::string u = Own();
    // The delays are in milliseconds and turn the order around: the vote phase is held for 20, the
    // lobby record for 400. A completion that did not wait for the last reply would run too early
    // and be caught below.
    dwtest::DevControl(*server, "/_dev/lobby/hold",
            R"({"ms": 0, "delays": {"/lobby": 400, "/users/)" + u + R"(": 300, "/characters": 250,
                "/tutorial/list": 200, "/vote/phase": 20, "/dailyProduct/all/)" + u + R"(": 60,
                "/inven": 150, "/colletions/list": 100}})");
    LoadLobby();
    ASSERT_TRUE(RealSteps([&] { return Count(kResult) >= 14; })) << Count(kResult);
    RealSteps([] { return false; }, 0.3); // anything late would show now

    const auto texts = log.Texts();
    EXPECT_EQ(Count(kComplete), 1);
    // Counting the results that stand before the completion line shows the order: with one reply
    // still missing, the count would be 13.
    const auto complete = std::find(texts.begin(), texts.end(), kComplete);
    ASSERT_NE(complete, texts.end());
    const auto results = std::count_if(texts.begin(), complete, [&](const std::string& t) {
        return t.rfind(kResult, 0) == 0;
    });
    EXPECT_EQ(results, 14) << "the completion runs after the last reply";
    // Each task logged its name before it sent, all in the first frame.
    EXPECT_EQ(Count(ZuLobbySceneObject::RequestLogLine("")), 15);

    // The lobby record's reply is stored: the entered character, the user fields.
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    ASSERT_TRUE(player.p_enterCharacter);
    EXPECT_EQ(player.p_enterCharacter->characterNum, 11);
    EXPECT_EQ(player.p_user()->leaguePoint, 1450);
    ASSERT_TRUE(GameDB::tutorial()->lstUserTutorial());
    EXPECT_EQ(GameDB::tutorial()->lstUserTutorial()->size(), 2u);
    EXPECT_EQ(votePhases, 1u);

    // Exactly one arrival per path also rules out a request that was sent twice.
    const std::vector<std::string> seen = Seen();
    for (const std::string& path : std::vector<std::string>{"/lobby", "/users/" + u, "/characters/skins", "/characters", "/inven", "/users/" + u + "/potentialSkillList",
          "/zovuza/pass/progress/all/" + u, "/miniLeague/current", "/tutorial/list", "/colletions/list",
          "/broadcast/getInfo/" + u, "/broadcast/getAllRoom", "/vote/phase", "/dailyProduct/all/" + u})
        EXPECT_EQ(std::count(seen.begin(), seen.end(), path), 1) << path;
}

TEST_F(LobbyStartUpTest, AFailingLobbyRecordTimesOutToTheStartScene) {
    dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": "/lobby"})");
    LoadLobby();
    // The failed request logs its result like the others, so waiting for all fourteen works here
    // as well.
    ASSERT_TRUE(RealSteps([&] { return Count(kResult) >= 14; }));
    RealSteps([] { return false; }, 0.2);
    // The lobby record is required: without it the completion does not run, and the time-out watch
    // is what ends the wait.
    EXPECT_EQ(Count(kComplete), 0);
    EXPECT_FALSE(ZuPlayerInfo::Get().p_enterCharacter) << "nothing of the failed record is stored";

    ZuUIManager& ui = ZuUIManager::Instance();
    auto* loading = ui.p_loading<ZuUIG_Loading>();
    ASSERT_NE(loading, nullptr);
    // Registered before the clock is moved, so the time-out's message lands in this recording box.
    auto* box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<RecordingMessageBox>();
    ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
    const std::size_t boxesBefore = box->shown.size();

    // The steps add up to 2.9, 3.2, 9.8 and 10.2 seconds, which puts one check on each side of the
    // 3 s and the 10 s limits.
    WallSeconds(2.9);
    EXPECT_FALSE(loading->p_isLoading()) << "before 3 s";
    WallSeconds(0.3);
    EXPECT_TRUE(loading->p_isLoading()) << "at 3 s the loading overlay";
    WallSeconds(6.6);
    EXPECT_EQ(box->shown.size(), boxesBefore) << "no box before 10 s";
    WallSeconds(0.4);
    ASSERT_EQ(box->shown.size(), boxesBefore + 1) << "the box at 10 s";
    EXPECT_EQ(box->Last().title, "요청 시간 초과");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    // Showing the box does not leave the lobby; the scene changes only once it has been answered.
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->BuildIndex(), 1);

    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    // The result is not checked here, because the comparison below reports the scene actually
    // reached if the wait runs out.
    RealSteps([] { return pf::SceneManager::GetActiveScene()->BuildIndex() == 0; }, 2.0);
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->BuildIndex(), 0) << "the answer loads the start scene";
}

TEST_F(LobbyStartUpTest, AFailingTutorialListStillOpensTheLobbyAndKeepsTheListHeld) {
    // One entry with a number of its own. The server's normal list has two entries, so the size
    // alone tells which list is held afterwards.
    TutorialDB::Tutorial_List held;
    held.userTutorialList = std::vector<UserTutorial>{UserTutorial{userNum, 301, true}};
    GameDB::tutorial()->Set_UserTutorial(&held);
    dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": "/tutorial/list"})");
    LoadLobby();
    // Unlike the lobby record, the tutorial list may fail and the completion still runs.
    ASSERT_TRUE(RealSteps([&] { return Count(kComplete) == 1; }));
    ASSERT_TRUE(GameDB::tutorial()->lstUserTutorial());
    ASSERT_EQ(GameDB::tutorial()->lstUserTutorial()->size(), 1u) << "the failed reply's empty record stores nothing";
    EXPECT_EQ(GameDB::tutorial()->lstUserTutorial()->front().tutorialNum, 301);
}

TEST_F(LobbyStartUpTest, AFailingSeasonPassStillOpensTheLobby) {
    dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": "/zovuza/pass/progress/all/)" + Own() + R"("})");
    LoadLobby();
    ASSERT_TRUE(RealSteps([&] { return Count(kComplete) == 1; }));
    EXPECT_EQ(seasonPassReceived, std::optional<bool>(false)) << "the season pass's request failed";
    // The failure stays with the season pass; the lobby record of the same start-up is stored as
    // usual.
    EXPECT_TRUE(ZuPlayerInfo::Get().p_enterCharacter);
}

TEST_F(LobbyStartUpTest, AQueuedPlayerIsNotTakenBackToTheStartSceneOnceTheLobbyLoaded) {
    // The opening stops early while matching runs; the requests all came.
    LoadLobby();
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    ASSERT_TRUE(overlay && overlay->p_matchingUI());
    // Set right after the first frame, when the requests are out and the completion has not yet
    // run.
    overlay->p_matchingUI()->SetWaiting(true);
    ASSERT_TRUE(RealSteps([&] { return Count(kComplete) == 1; }));
    auto* box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<RecordingMessageBox>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
    // Goes past the 10 s at which a start-up that is still waiting would show its box, so an empty
    // list means that the watch has ended.
    WallSeconds(12.0);
    EXPECT_TRUE(box->shown.empty()) << "no time-out box";
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->BuildIndex(), 1);
}

} // namespace
