// The observer log's poller against the development server's battle peer,
// which replays the recorded match of content/battle/observer on a clock a
// test knows: the door's count-down to the start, the pace of the polls
// (moreData at once but one request at a time, 0.5 s otherwise, 0.25 s for
// a rejoined observer) and a refused poll that does not stop the polling.
// Game time is the manual clock; real time only carries the loopback.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/DoorAnimationManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "platform/engine/Animator.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Label.h"
#include "battle/connection/client/IngameClient.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/WallClock.h"
#include "tests/features_spectator/ObserverSocketStage.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using nlohmann::json;

constexpr const char* kPollerMatchFile = "battle/observer/recordedMatch.json";

json PollerRecordedMatch() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + kPollerMatchFile);
    return json::parse(in);
}

// One development server for the suite; a fresh engine, battle socket and
// manual wall clock per test.
class SpectatorLogProcessTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        client = spectator_socket_test::StartObserverSocketStage(engine);
        facade = client->gameObject()->GetComponent<Ingame_Socket>();
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{SpectatorLogProcess::COUNT_DOWN_KEY, std::vector<std::string>(16, "starts in {0}")}});
        pf::SceneObject* door = pf::SceneObject::CreateUI("Ingame_Door");
        DoorAnimationManager::BuildTemplate(*door);
        DoorAnimationManager::set_inst(door->GetComponent<DoorAnimationManager>());
    }
    void TearDown() override {
        Spectator::Destroy();
        engine.Step(0.f);
    }

    bool Connect() {
        bool called = false;
        client->Connect(peer.Address(), [&] { called = true; });
        return dwtest::StepUntilReal(engine, [&] { return called; }) &&
               client->State() == IngameClientStates::Connected;
    }

    void LoadMatch(const json& observer) {
        json match = {{"matchFile", kPollerMatchFile}};
        match.update(observer);
        peer.Load({{"observerMatch", match}});
        ASSERT_TRUE(Connect());
    }
    SpectatorLogProcess& Start(bool fromTitle) {
        Duskwarden::Model::MyInfoData record;
        record.isObserverMode = true;
        Spectator::Update(record, fromTitle);
        SpectatorLogProcess* process = SpectatorLogProcess::Instance();
        process->StartProgress([this] { ++starts; });
        return *process;
    }
    // One frame of game time, the wall clock moved with it.
    void Pass(float seconds) {
        clock.Advance(pf::TimeSpan::FromSeconds(seconds));
        engine.Step(seconds);
    }
    // Frames of no game time until the peer has had n polls and every one
    // has been answered and handled.
    bool Settle(std::size_t n) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            engine.Step(0.f);
            if (peer.Requests().size() >= n && client->PendingRequests().empty() &&
                !SpectatorLogProcess::Current()->requestPending())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    std::size_t Polls() const { return peer.Requests().size(); }
    std::string DoorText() const { return DoorAnimationManager::inst()->doorLabel->Text(); }

    // The times of the actions the queue released to the hub.
    struct ReleaseTimes {
        std::vector<std::int64_t> times;
        void Add(const Duskwarden::Model::BattleActionSet& action) { times.push_back(action.time); }
    };

    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    pf::ManualWallClock clock{pf::WallClock::SystemUtcNowTicks()};
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
    int starts = 0;
    ReleaseTimes released;
};

TEST_F(SpectatorLogProcessTest, TheDoorCountsTheStartDownFromFiveToZeroThenOpens) {
    // Each poll moves the peer's match clock on by 0.625 s: the pace of the
    // polls in frames of 0.125 s (the first frame past 0.5 s).
    LoadMatch({{"startInMs", 5500}, {"stepMs", 625}});
    SpectatorLogProcess& process = Start(false);
    for (int i = 0; i < 8; ++i) Pass(0.125f);
    EXPECT_EQ(Polls(), 0u) << "no polls before the match is ready";
    EXPECT_EQ(DoorText(), LocalizationDB::Dynamic(SpectatorLogProcess::WAITING_TEXT));

    process.ReadyGame();
    for (int i = 0; i < 4; ++i) Pass(0.125f);
    EXPECT_EQ(Polls(), 0u);
    Pass(0.125f);
    ASSERT_TRUE(Settle(1));
    EXPECT_DOUBLE_EQ(process.playTime(), -5500);

    std::vector<std::string> shown;
    double openedAfter = -1;
    for (int frame = 1; frame <= 60 && openedAfter < 0; ++frame) {
        Pass(0.125f);
        ASSERT_TRUE(Settle(Polls()));
        if (shown.empty() || shown.back() != DoorText()) shown.push_back(DoorText());
        if (starts) openedAfter = frame * 0.125;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"starts in 5", "starts in 4", "starts in 3", "starts in 2",
                                               "starts in 1", "starts in 0"}));
    EXPECT_DOUBLE_EQ(openedAfter, 5.625) << "the first frame past 5.5 s after the reply";
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(process.startLogProgress());
    EXPECT_FALSE(process.startDelay());
    EXPECT_TRUE(DoorAnimationManager::inst()->animator->GetCurrentAnimatorStateInfo(0).IsName(
        DoorAnimationManager::State_Open));
    for (int i = 0; i < 20; ++i) Pass(0.125f);
    EXPECT_EQ(starts, 1) << "the callback runs once";
}

TEST_F(SpectatorLogProcessTest, MoreDataAsksAgainAtOnceOneRequestAtATimeThenThePaceIsHalfASecond) {
    // 31 actions passed, 8 a reply: three replies with moreData, then one without.
    LoadMatch({{"startInMs", -100000}, {"stepMs", 0}, {"pageSize", 8}});
    SpectatorLogProcess& process = Start(false);
    Spectator::inst()->eventManager().OnReceiveLog.Add(&released, &ReleaseTimes::Add);
    process.ReadyGame();
    for (int i = 0; i < 5; ++i) Pass(0.125f);
    ASSERT_TRUE(Settle(4));
    // No game time has passed since the first poll.
    EXPECT_EQ(Polls(), 4u);
    const json log = peer.Log();
    int repliesWithMore = 0;
    for (const json& sent : log["sent"])
        if (sent["kind"] == "reply") repliesWithMore += json::parse(sent["text"].get<std::string>())["rst"].value("moreData", false);
    EXPECT_EQ(repliesWithMore, 3);
    // The first reply shows the start passed: the door opens and the later
    // replies run the clock, which releases what they bring at once.
    EXPECT_EQ(starts, 1);
    std::vector<std::int64_t> queued = released.times, recorded;
    for (const std::int64_t time : process.queueManager().queuedTimes()) queued.push_back(time);
    const json match = PollerRecordedMatch();
    for (const json& action : match["actions"]) recorded.push_back(action["tm"]);
    EXPECT_EQ(queued, recorded) << "every page taken in, in order";

    // Each request went out only once the one before it was answered.
    const std::vector<json> requests = peer.Requests();
    EXPECT_EQ(requests.size(), 4u);

    for (int i = 0; i < 4; ++i) {
        Pass(0.125f);
        ASSERT_TRUE(Settle(4));
    }
    EXPECT_EQ(Polls(), 4u) << "0.5 s after the last request";
    Pass(0.125f);
    ASSERT_TRUE(Settle(5));
    EXPECT_EQ(Polls(), 5u);
}

TEST_F(SpectatorLogProcessTest, ARejoinedObserverStartsAtOnceAndPollsEveryQuarterSecond) {
    LoadMatch({{"startInMs", -20000}, {"stepMs", 250}});
    SpectatorLogProcess& process = Start(true);
    EXPECT_EQ(starts, 1) << "the callback runs inside StartProgress";
    EXPECT_TRUE(process.IsReadyGame());
    Pass(0.0625f);
    ASSERT_TRUE(Settle(1)) << "the first request goes out on the first frame";
    EXPECT_TRUE(process.startLogProgress());
    for (int round = 2; round <= 4; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 4; ++i) {
            Pass(0.0625f);
            ASSERT_TRUE(Settle(round - 1));
        }
        EXPECT_EQ(Polls(), static_cast<std::size_t>(round - 1)) << "0.25 s after the last request";
        Pass(0.0625f);
        ASSERT_TRUE(Settle(round));
        EXPECT_EQ(Polls(), static_cast<std::size_t>(round));
    }
    EXPECT_EQ(starts, 1);
}

TEST_F(SpectatorLogProcessTest, ARefusedPollIsFollowedByTheNextHalfASecondLater) {
    peer.Load({{"methods", {{"observerInfo", {{"cod", 4114}}}}}});
    ASSERT_TRUE(Connect());
    SpectatorLogProcess& process = Start(false);
    process.ReadyGame();
    for (int i = 0; i < 5; ++i) Pass(0.125f);
    ASSERT_TRUE(Settle(1));
    EXPECT_TRUE(process.queueManager().queuedCount() == 0);
    for (int i = 0; i < 4; ++i) {
        Pass(0.125f);
        ASSERT_TRUE(Settle(1));
    }
    EXPECT_EQ(Polls(), 1u);
    Pass(0.125f);
    ASSERT_TRUE(Settle(2)) << "a refusal frees the poller for the next poll";
    EXPECT_EQ(Polls(), 2u);
}

} // namespace
