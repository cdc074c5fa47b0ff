// The observer feed against a hostile battle peer, through the scene's real
// views: replies far ahead with more always waiting, one reply of a huge
// burst due now, a GAME_END in every reply, a broken envelope mid-page and
// actions before the match start. What waits stays capped and memory with
// it, a frame releases at most its pace, each refusal says so in a line, and
// the spectating goes on or ends cleanly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "core/app/GameSceneTypes.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "features/spectator/core/SpectatorQueueManager.h"
#include "features/spectator/views/Observer_EndEffect.h"
#include "features/spectator/views/SpectateLogPanel.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/features_spectator/ObserverSocketStage.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using nlohmann::json;

constexpr const char* kBoundsMatchFile = "battle/observer/recordedMatch.json";
// What a capped feed may add to the resident set at its peak: the sanitizers'
// quarantine of freed memory (256 MiB) and a working set. Forty replies of
// 20,000 actions kept whole would hold several times that.
constexpr std::size_t kBoundsMemoryLimit = std::size_t{384} << 20;

// The recorded match's play times but for its end, which reaches no view.
std::vector<std::int64_t> BoundsNarratedTimes() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/" + kBoundsMatchFile);
    const json match = json::parse(in);
    std::vector<std::int64_t> times;
    for (const json& action : match["actions"])
        if (action["at"] != 2) times.push_back(action["tm"]);
    return times;
}

// A rejoined observer (polls from the first frame, every 0.25 s) in the scene
// Observer with the views the scene places, on one peer per suite.
class ObserverFeedBoundsTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        client = spectator_socket_test::StartObserverSocketStage(engine);
        RegisterFeaturesSpectator();
    }
    void TearDown() override {
        if (Spectator::inst())
            Spectator::inst()->eventManager().OnReceiveLog.Remove(this, &ObserverFeedBoundsTest::Released);
        Spectator::Destroy();
        SpectatorLogProcess::Destroy();
        engine.Step(0.f);
    }

    // Loads the feed, connects and opens the views; the bar starts the poller.
    void Watch(const json& feed) {
        json match = {{"matchFile", kBoundsMatchFile}, {"startInMs", -100000}, {"stepMs", 0}};
        match.update(feed);
        peer.Load({{"observerMatch", match}});
        bool called = false;
        client->Connect(peer.Address(), [&] { called = true; });
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return called; }));
        ASSERT_EQ(client->State(), IngameClientStates::Connected);
        Duskwarden::Model::MyInfoData record;
        record.isObserverMode = true;
        Spectator::Update(record, true);
        Spectator::inst()->eventManager().OnReceiveLog.Add(this, &ObserverFeedBoundsTest::Released);
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        BuildSpectatorViews(*camera);
        engine.Step(0.f);
        ASSERT_NE(SpectatorLogProcess::Current(), nullptr);
    }
    SpectatorLogProcess& Poller() const { return *SpectatorLogProcess::Current(); }
    SpectatorQueueManager& Queue() const { return Poller().queueManager(); }
    // Frames until the condition holds; each frame's release is checked
    // against the pace on the way.
    bool FramesUntil(const std::function<bool()>& done, double capSeconds = 30.0) {
        return dwtest::StepUntilReal(
            engine,
            [&] {
                mostReleased = std::max(mostReleased, Queue().lastReleased());
                return done();
            },
            capSeconds);
    }
    void Released(const Duskwarden::Model::BattleActionSet& action) { released.push_back(action.time); }

    dw::test::CapturedLog log; // holds the engine
    pf::Engine& engine = *pf::Engine::Current();
    dwtest::BattlePeer peer{*server};
    IngameClient* client = nullptr;
    std::vector<std::int64_t> released;
    std::size_t mostReleased = 0;
};

TEST_F(ObserverFeedBoundsTest, RepliesFarAheadWithMoreAlwaysWaitingStayCapped) {
    struct Row {
        const char* name;
        std::int64_t aheadMs;
        std::size_t waiting;
        const char* line;
    };
    const std::int64_t past = static_cast<std::int64_t>(SpectatorQueueManager::MAX_AHEAD_MS);
    const std::vector<Row> rows = {
        {"within the horizon: the cap holds", past / 2, SpectatorQueueManager::MAX_QUEUED, "action(s) dropped"},
        {"an hour ahead: refused", 3600000, 0, "action(s) more than"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(dwtest::ResetPeakResident() || true);
        const std::size_t before = dwtest::ResidentBytes();
        // Each reply just past its own cap; ten of them, the queue full from the first.
        Watch({{"flood", {{"count", 5000}, {"aheadMs", row.aheadMs}, {"moreData", true}}}});
        ASSERT_TRUE(FramesUntil([&] { return Poller().replies() >= 10; }, 100.0));
        EXPECT_EQ(Queue().queuedCount(), row.waiting);
        EXPECT_TRUE(log.Has(row.line));
        EXPECT_TRUE(log.Has("past the first 4096 dropped")) << "each reply kept its first actions only";
        EXPECT_EQ(released, BoundsNarratedTimes()) << "the match itself went on";
        const std::size_t peak = dwtest::PeakResidentBytes();
        if (before > 0 && peak > before) {
            EXPECT_LT(peak - before, kBoundsMemoryLimit);
        }
        TearDown();
        SetUp();
        released.clear();
        log.Clear();
    }
}

TEST_F(ObserverFeedBoundsTest, ABurstDueNowGoesOutAtThePaceAndTheLiveLogKeepsItsCap) {
    // The match's start, whose every release writes a line in the live log.
    Watch({{"flood", {{"count", 140000}, {"kind", 1}, {"replies", 1}}}});
    // The recorded match's end, in the second reply, stops the release with
    // what still waits.
    ASSERT_TRUE(FramesUntil([&] { return Queue().ended(); }, 60.0))
        << Poller().replies() << " replies, " << Queue().queuedCount() << " waiting";
    EXPECT_LE(Queue().queuedCount(), SpectatorQueueManager::MAX_QUEUED);
    EXPECT_EQ(mostReleased, SpectatorQueueManager::RELEASE_PER_FRAME) << "no frame released more than its pace";
    EXPECT_TRUE(log.Has("135924 action(s) past the first 4096 dropped")) << "the page of 20 and the burst";
    SpectatorDefaultPanel* view = SpectatorDefaultPanel::inst();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->logPanel.Get(), nullptr);
    EXPECT_EQ(view->logPanel->logs.size(), SpectateLogPanel::MAX_LOG_LINES);
}

TEST_F(ObserverFeedBoundsTest, AGameEndInEveryReplyStillEndsTheSpectating) {
    Watch({{"repeatEnd", true}});
    ASSERT_TRUE(FramesUntil([] {
        const Observer_EndEffect* end = Observer_EndEffect::inst();
        return end && end->IsOpened();
    }));
    EXPECT_TRUE(Queue().ended());
    EXPECT_TRUE(log.Has("a repeated GAME_END ignored"));
}

TEST_F(ObserverFeedBoundsTest, ABrokenEnvelopeKeepsItsPageAndSaysWhatWasDropped) {
    struct Row {
        const char* key;
        json value;
        const char* line;
    };
    const std::vector<Row> rows = {
        {"moreData", "yes", "moreData dropped"},
        {"curDtm", "soon", "a reply without its stamps"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        Watch({{"pageSize", 8}, {"envelopeFault", {{"reply", 1}, {"key", row.key}, {"value", row.value}}}});
        const std::vector<std::int64_t> narrated = BoundsNarratedTimes();
        ASSERT_TRUE(FramesUntil([&] { return released.size() >= narrated.size(); }));
        EXPECT_EQ(released, narrated) << "every page shown, the broken one among them";
        EXPECT_TRUE(log.Has(row.line));
        TearDown();
        SetUp();
        released.clear();
        log.Clear();
    }
}

TEST_F(ObserverFeedBoundsTest, ActionsBeforeTheStartAreRefusedWithALineAndTheMatchGoesOn) {
    Watch({{"flood", {{"count", 2}, {"tm", -8000}, {"replies", 1}}}});
    const std::vector<std::int64_t> narrated = BoundsNarratedTimes();
    ASSERT_TRUE(FramesUntil([&] { return released.size() >= narrated.size(); }));
    EXPECT_EQ(released, narrated);
    EXPECT_TRUE(log.Has("a negative time -8000 ms cannot be"));
    SpectatorDefaultPanel* view = SpectatorDefaultPanel::inst();
    ASSERT_NE(view, nullptr);
    for (const auto& line : view->logPanel->logs) EXPECT_EQ(line.TimeLabel().find('-'), std::string::npos);
}

} // namespace
