// The play-clock queue on the manual game clock: the clock follows each
// reply and the frame times, actions go out when the clock reaches them in
// arrival order and a frame's pace at most, what waits is capped, the kinds
// the model follows pass through it, and the first end action leads to the
// registered end panel 2 s later and stops everything.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/session/IngameProgress.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_Panel_Interface.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "features/spectator/core/SpectatorQueueManager.h"
#include "features/spectator/views/Observer_EndEffect.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;

// Sets the kind and the time, which is in milliseconds on the play clock; the other fields keep
// their defaults. The pace test fills in count itself to tell equal actions apart.
BattleActionSet QueueAction(BattleActionType kind, std::int64_t time) {
    BattleActionSet action;
    action.battleActionType = kind;
    action.time = time;
    return action;
}

// Fixture that stands between the queue and the hub: the hub's events are recorded in the vectors
// and the counter below, so a test enqueues a reply, steps frames and compares what came out. Time
// moves only through Frame, so no test waits on a real clock.
class SpectatorQueueManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterFeaturesSpectator();
        Spectator::Init();
        // The scene's views, the end panel among them, as the scene Observer
        // places them under the main camera; the bar takes the clock's
        // label at its first frame, which this test then takes over.
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        BuildSpectatorViews(*camera);
        Frame(0.f);
        SpectateEventManager& hub = Spectator::inst()->eventManager();
        hub.OnReceiveLog.Add(this, &SpectatorQueueManagerTest::Released);
        hub.OnUpdate.Add(this, &SpectatorQueueManagerTest::ModelUpdated);
        hub.OnUpdateServerTime.Add(this, &SpectatorQueueManagerTest::ServerTime);
        // This is a plain assignment to a single slot, unlike the Add calls above, so it replaces
        // the handler already there. It has to follow the first frame, or the bar would put its
        // own handler back over this one and clockTimes would stay empty.
        hub.OnUpdateTime = [this](pf::DateTime time) { clockTimes.push_back(time); };
        queue = std::make_unique<SpectatorQueueManager>();
    }
    // The queue goes first, while the Spectator whose hub it reports to still exists; the closing
    // frame then runs with both gone.
    void TearDown() override {
        queue.reset();
        Spectator::Destroy();
        Frame(0.f);
    }
    // A missing panel counts as not opened, so the check can also be made when no end panel
    // exists.
    bool EndOpened() const {
        const Observer_EndEffect* end = Observer_EndEffect::inst();
        return end && end->IsOpened();
    }
    // One frame of the manual game clock.
    void Frame(float seconds) { pf::Engine::Current()->Step(seconds); }

    // Writes an action as kind and time, such as FIELD_SOUND@1000, so one vector comparison checks
    // kind, time and order together.
    void Released(const BattleActionSet& action) {
        released.push_back(std::string(PfEnumTable(action.battleActionType).ToString(action.battleActionType)) +
                           "@" + std::to_string(action.time));
    }
    void ModelUpdated() { ++modelUpdates; }
    void ServerTime(double ms) { serverTimes.push_back(ms); }

    // Declared first and therefore destroyed last: members go in reverse order, so the engine held
    // here outlives the queue and the recorded events.
    dw::test::CapturedLog log; // holds the engine
    std::unique_ptr<SpectatorQueueManager> queue;
    std::vector<std::string> released;
    std::vector<double> serverTimes;
    std::vector<pf::DateTime> clockTimes;
    int modelUpdates = 0;
};

TEST_F(SpectatorQueueManagerTest, ActionsGoOutWhenTheClockReachesThemInArrivalOrder) {
    struct Row {
        const char* name;
        std::vector<BattleActionSet> actions;
        // Play time in milliseconds that the reply carries. The one frame of 0.25 s adds 250, so
        // 750 puts the clock at exactly 1000 when actions are checked.
        double replyPlayTime;
        std::vector<std::string> released;
        std::size_t left;
    };
    const auto sound = BattleActionType::FIELD_SOUND;
    const std::vector<Row> rows = {
        {"a time equal to the clock goes out", {QueueAction(sound, 1000)}, 750, {"FIELD_SOUND@1000"}, 0},
        {"a time one past the clock waits", {QueueAction(sound, 1001)}, 750, {}, 1},
        {"arrival order, not time order", {QueueAction(sound, 1000), QueueAction(sound, 900)}, 750,
         {"FIELD_SOUND@1000", "FIELD_SOUND@900"}, 0},
        {"the due ones around one that waits",
         {QueueAction(sound, 100), QueueAction(sound, 5000), QueueAction(BattleActionType::PLAYER_HIT, 200)}, 750,
         {"FIELD_SOUND@100", "PLAYER_HIT@200"}, 1},
        {"a reply behind its actions releases nothing", {QueueAction(sound, 400)}, -600, {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh queue for each row keeps leftovers out: the action at 1001 still waits when its
        // row ends and would make the next row count 1 left instead of 0.
        queue = std::make_unique<SpectatorQueueManager>();
        released.clear();
        // The arguments are the actions, whether the match has started, and the reply's play time.
        queue->Enqueue(row.actions, true, row.replyPlayTime);
        Frame(0.25f);
        // In the last row the clock runs from -600 to -350. A negative play time is kept as it is,
        // and the action at 400 is still ahead.
        EXPECT_DOUBLE_EQ(queue->p_totalPlayTime(), row.replyPlayTime + 250);
        EXPECT_EQ(released, row.released);
        EXPECT_EQ(queue->queuedCount(), row.left);
    }
}

TEST_F(SpectatorQueueManagerTest, TheKindsTheModelFollowsPassThroughItTheOthersGoStraightToTheHub) {
    // The number is how many OnUpdate events one action of that kind causes: 1 for the kinds that
    // pass through the model, 0 for those that go straight to the hub.
    const std::vector<std::pair<BattleActionType, int>> rows = {
        {BattleActionType::MONSTER_MOVE, 1}, {BattleActionType::SEARCH, 1},     {BattleActionType::SKILL_DEACTIVE, 1},
        {BattleActionType::PLAYER_HIT, 0},   {BattleActionType::GAME_START, 0}, {BattleActionType::FIELD_EFFECT, 0},
    };
    for (const auto& [kind, updates] : rows) {
        SCOPED_TRACE(PfEnumTable(kind).ToString(kind));
        released.clear();
        modelUpdates = 0;
        // Time 0 with the clock at 0 makes the action due on the next frame, so each row empties
        // the queue and the same queue can serve them all.
        queue->Enqueue({QueueAction(kind, 0)}, true, 0);
        Frame(0.125f);
        EXPECT_EQ(released.size(), 1u) << "every kind reaches the log";
        EXPECT_EQ(modelUpdates, updates);
    }
}

TEST_F(SpectatorQueueManagerTest, TheClockFollowsEachReplyAndStandsWhileAReplySaysNotStarted) {
    // The action at 2000 stays ahead of the clock through the first two parts of the test and
    // shows that a stopped clock does not lose what waits.
    queue->Enqueue({QueueAction(BattleActionType::FIELD_SOUND, 2000)}, true, 1000);
    Frame(0.25f);
    // 1000 from the reply plus 250 from the frame. Frame lengths such as 0.25 and 0.125 s are
    // exact in binary, so the doubles can be compared for equality.
    ASSERT_EQ(serverTimes, (std::vector<double>{1250}));
    ASSERT_EQ(clockTimes.size(), 1u);
    EXPECT_EQ(clockTimes[0], pf::DateTime::MinValue.AddMilliseconds(1250));

    // A reply that is not started stops the clock and keeps the queue.
    queue->Enqueue({}, false, 1250);
    Frame(0.25f);
    Frame(0.25f);
    // The two frames would have brought the clock to 1750 if it were running.
    EXPECT_DOUBLE_EQ(queue->p_totalPlayTime(), 1250);
    EXPECT_EQ(serverTimes.size(), 1u) << "no time events while the clock stands";
    EXPECT_EQ(clockTimes.size(), 1u);
    EXPECT_EQ(queue->queuedCount(), 1u);

    // The next reply sets the clock, here a little back, and it runs on.
    queue->Enqueue({}, true, 1875);
    // 1875 + 125 = 2000, exactly the time of the waiting action, so it goes out in this frame.
    Frame(0.125f);
    EXPECT_DOUBLE_EQ(queue->p_totalPlayTime(), 2000);
    EXPECT_EQ(released, (std::vector<std::string>{"FIELD_SOUND@2000"}));
    queue->Enqueue({}, true, 1500);
    Frame(0.125f);
    // 1500 + 125 = 1625, below the 2000 reached before: the reply's time replaces the local one
    // even when it is lower.
    EXPECT_DOUBLE_EQ(queue->p_totalPlayTime(), 1625) << "a reply behind the local clock moves it back";
}

TEST_F(SpectatorQueueManagerTest, TheEndStopsTheClockAndOpensTheEndPanelTwoSecondsLater) {
    queue->Enqueue({QueueAction(BattleActionType::GAME_END, 900), QueueAction(BattleActionType::FIELD_SOUND, 950)},
                   true, 750);
    // The clock goes from 750 to 1000 and passes both actions in one frame, so the sound behind
    // the end is still released in the frame that stops the clock.
    Frame(0.25f);
    EXPECT_EQ(released, (std::vector<std::string>{"FIELD_SOUND@950"})) << "the end reaches no view; the later one does";
    EXPECT_FALSE(queue->startProgress());
    // The wait for the panel counts frame time and not play time, which is why it goes on while
    // the clock stands.
    EXPECT_TRUE(queue->waitEndGame());
    // Seven frames make 1.75 s. The frame that reached the end does not count towards the wait, so
    // the eighth one after it completes the 2 s.
    for (int i = 0; i < 7; ++i) Frame(0.25f);
    EXPECT_FALSE(EndOpened()) << "1.75 s after the end";
    Frame(0.25f);
    EXPECT_TRUE(EndOpened()) << "2 s after the end";
    EXPECT_TRUE(queue->ended());

    // Nothing more: a reply after the end moves no clock and releases nothing.
    const std::size_t times = serverTimes.size();
    // The action at 0 would be due at once on a running queue, so the unchanged counts below show
    // that the reply has no effect after the end.
    queue->Enqueue({QueueAction(BattleActionType::FIELD_SOUND, 0)}, true, 5000);
    for (int i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_EQ(released.size(), 1u);
    EXPECT_EQ(serverTimes.size(), times);
}

TEST_F(SpectatorQueueManagerTest, ActionsInTheEndWaitStillGoOutAndARepeatedEndNeverRestartsTheWait) {
    queue->Enqueue({QueueAction(BattleActionType::GAME_END, 1000), QueueAction(BattleActionType::GAME_END, 1000)}, true,
                   750);
    // The repeat is already refused on the way in, within a single reply, so it takes no place in
    // the queue.
    EXPECT_EQ(queue->queuedCount(), 1u) << "one end of the match waits";
    Frame(0.25f);
    for (int i = 0; i < 4; ++i) Frame(0.25f); // 1 s of the wait
    // The poller goes on: a reply sets the clock going again.
    queue->Enqueue({QueueAction(BattleActionType::FIELD_SOUND, 1900), QueueAction(BattleActionType::GAME_END, 2000)},
                   true, 1750);
    // The clock goes from 1750 to 2000 and reaches both new times, the sound's and the repeated
    // end's; only the sound may come out.
    Frame(0.25f); // 1.25 s of the wait
    EXPECT_EQ(released, (std::vector<std::string>{"FIELD_SOUND@1900"}));
    EXPECT_TRUE(log.Has("a repeated GAME_END ignored"));
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_FALSE(EndOpened()) << "1.75 s after the first end";
    // Frames of the wait: 4 + 1 + 2 + 1 = 8, or 2 s. Had the second end restarted the wait at 1.25
    // s, the panel would still be closed here.
    Frame(0.25f);
    EXPECT_TRUE(EndOpened()) << "2 s after the first end, whatever came after it";
}

TEST_F(SpectatorQueueManagerTest, AFrameReleasesAtMostItsPaceInArrivalOrder) {
    constexpr std::size_t kPace = SpectatorQueueManager::RELEASE_PER_FRAME;
    struct Row {
        std::size_t due;
        std::vector<std::size_t> perFrame;
    };
    // One burst that just fits into a frame and one that is a single action too long. The closing
    // 0 shows that lastReleased describes the latest frame alone and that nothing goes out twice.
    for (const Row& row : {Row{kPace, {kPace, 0}}, Row{kPace + 1, {kPace, 1, 0}}}) {
        SCOPED_TRACE(row.due);
        queue = std::make_unique<SpectatorQueueManager>();
        std::vector<BattleActionSet> burst;
        std::vector<std::int32_t> arrival, order;
        for (std::size_t i = 0; i < row.due; ++i) {
            // Later arrivals earlier in time: the frame's order is still the arrival.
            burst.push_back(QueueAction(BattleActionType::FIELD_SOUND, 0));
            // The times in the burst are all 0, so count serves as a serial number and is what
            // lets the test see the order of release.
            burst.back().count = static_cast<std::int32_t>(i);
            arrival.push_back(burst.back().count);
        }
        pf::Event<const BattleActionSet&>& hub = Spectator::inst()->eventManager().OnReceiveLog;
        auto* sink = &order;
        // The hub takes an object and a member function, so this small type passes each serial
        // number on to the vector that sink points to.
        struct Counter {
            std::vector<std::int32_t>* into;
            void Add(const BattleActionSet& a) { into->push_back(a.count); }
        } counter{sink};
        hub.Add(&counter, &Counter::Add);
        queue->Enqueue(burst, true, 0);
        std::vector<std::size_t> perFrame;
        for (std::size_t frame = 0; frame < row.perFrame.size(); ++frame) {
            // Zero-length frames leave the clock at 0, where the whole burst is due. Only the pace
            // spreads it over several frames.
            Frame(0.f);
            perFrame.push_back(queue->lastReleased());
        }
        // The hub outlives this row but counter does not; without the removal the next row's
        // releases would call into a dead object.
        hub.Remove(&counter, &Counter::Add);
        EXPECT_EQ(perFrame, row.perFrame);
        EXPECT_EQ(order, arrival);
        EXPECT_EQ(queue->queuedCount(), 0u);
    }
}

TEST_F(SpectatorQueueManagerTest, WhatWaitsIsCappedButTheEndStillGetsIn) {
    constexpr std::size_t kCap = SpectatorQueueManager::MAX_QUEUED;
    // Ahead of the clock, so nothing is released while the cap is tried.
    const std::vector<BattleActionSet> full(kCap, QueueAction(BattleActionType::FIELD_SOUND, 50000));
    // The reply says not started, so the clock stands as well while the queue is filled.
    queue->Enqueue(full, false, 0);
    EXPECT_EQ(queue->queuedCount(), kCap);
    EXPECT_TRUE(queue->Full());
    EXPECT_FALSE(log.Has("dropped")) << "at the cap nothing is dropped";
    // Three different outcomes in one reply: the sound is dropped, the first end goes in above the
    // cap, and the second end is ignored as a repeat. The repeat is not counted as dropped, hence
    // 1 in the log.
    queue->Enqueue({QueueAction(BattleActionType::FIELD_SOUND, 50000), QueueAction(BattleActionType::GAME_END, 50000),
                    QueueAction(BattleActionType::GAME_END, 50000)},
                   false, 0);
    EXPECT_EQ(queue->queuedCount(), kCap + 1) << "one past the cap is dropped; the first end gets in";
    EXPECT_TRUE(log.Has("1 action(s) dropped"));
    EXPECT_TRUE(log.Has("a repeated GAME_END ignored"));
}

// A full queue of actions far ahead gives way to actions due now: the
// furthest go, what is due is released, and the end is never the one to go.
TEST_F(SpectatorQueueManagerTest, AFullQueueKeepsTheEarliestDue) {
    constexpr std::size_t kCap = SpectatorQueueManager::MAX_QUEUED;
    std::vector<BattleActionSet> far(kCap - 1, QueueAction(BattleActionType::FIELD_SOUND, 59000));
    // The end is the furthest action of all, so a rule that merely dropped the latest time would
    // remove it first.
    far.push_back(QueueAction(BattleActionType::GAME_END, 59500));
    queue->Enqueue(far, false, 0);
    ASSERT_EQ(queue->queuedCount(), kCap);
    const std::vector<BattleActionSet> due(10, QueueAction(BattleActionType::FIELD_SOUND, 0));
    queue->Enqueue(due, true, 0);
    // Ten came in and ten of those at 59000 went out, so the size stays at the cap.
    EXPECT_EQ(queue->queuedCount(), kCap);
    const std::vector<std::int64_t> times = queue->queuedTimes();
    EXPECT_EQ(std::count(times.begin(), times.end(), 0), 10);
    EXPECT_EQ(std::count(times.begin(), times.end(), 59500), 1) << "the end stays";
    EXPECT_TRUE(log.Has("10 action(s) dropped")) << ::testing::PrintToString(log.Texts());
    // One frame has to release all ten due actions, so this relies on RELEASE_PER_FRAME being at
    // least ten.
    Frame(0.25f);
    const std::vector<std::int64_t> after = queue->queuedTimes();
    EXPECT_EQ(std::count(after.begin(), after.end(), 0), 0) << "what was due is released";
}

TEST_F(SpectatorQueueManagerTest, AnActionFarPastItsReplysPlayTimeIsRefused) {
    // The limit is measured from the reply's play time of 1000 and is inclusive: an action exactly
    // MAX_AHEAD_MS ahead is kept, one a millisecond later is refused.
    const auto far = static_cast<std::int64_t>(1000 + SpectatorQueueManager::MAX_AHEAD_MS);
    queue->Enqueue(
        {QueueAction(BattleActionType::FIELD_SOUND, far), QueueAction(BattleActionType::FIELD_SOUND, far + 1)}, true,
        1000);
    EXPECT_EQ(queue->queuedTimes(), (std::vector<std::int64_t>{far}));
    EXPECT_TRUE(log.Has("1 action(s) more than"));
}

TEST_F(SpectatorQueueManagerTest, WithoutAnEndPanelTheEndIsLoggedAndTheClockStops) {
    Observer_EndEffect* end = Observer_EndEffect::inst();
    ASSERT_NE(end, nullptr);
    // The panel's registration and its object both go, so the queue finds no end panel when the
    // wait is over.
    IngamePanelManager::Instance().removePanel(end);
    pf::Destroy(end->gameObject());
    Frame(0.f);
    queue->Enqueue({QueueAction(BattleActionType::GAME_END, 0)}, true, 0);
    // The first frame reaches the end at time 0 and the other eight make up the 2 s wait, after
    // which the queue must count as ended even without a panel.
    for (int i = 0; i < 9; ++i) Frame(0.25f);
    EXPECT_TRUE(queue->ended());
    bool warned = false;
    // Any logged line that names the panel will do, so the message can be reworded without
    // breaking the test.
    for (const std::string& line : log.Texts()) warned = warned || line.find("Observer_EndEffect") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(SpectatorQueueManagerTest, AQueueGoneLeavesTheFrameDriver) {
    IngameProgress* ticker = IngameProgress::Current();
    ASSERT_NE(ticker, nullptr);
    // Other observers may be registered too, so the count is compared with the one taken while the
    // queue was alive, not with a fixed number.
    const std::size_t with = ticker->ObserverCount();
    queue.reset();
    EXPECT_EQ(ticker->ObserverCount(), with - 1);
    Frame(0.25f); // no step reaches the gone queue
}

} // namespace

namespace {

// The poller's reading of a reply's two stamps, which arrive as device-local
// times: a play time across a summer-time change and before the start.
class SpectatorLogReplyTest : public ::testing::Test {
protected:
    void SetUp() override { dwtest::StartInEmptyScene(); }
    void TearDown() override {
        // The local zone is set through a static call and would otherwise carry over into the
        // tests that follow.
        pf::TimeZone::SetLocal(nullptr);
        Spectator::Destroy();
        pf::Engine::Current()->Step(0.f);
    }
    dw::test::CapturedLog log; // holds the engine
};

TEST_F(SpectatorLogReplyTest, ThePlayTimeIsTheStampsDifferenceInUtcWhateverTheLocalZone) {
    // 2026-03-29 00:59 UTC, a minute before central Europe moves its clocks on.
    constexpr std::int64_t kBeforeChange = 1774745940000;
    struct Row {
        const char* name;
        std::int64_t start, cur;
        double playTime;
    };
    // The first row runs from 01:59 to 03:01 local time, two minutes in truth; subtracting
    // wall-clock times would give 62 minutes, or 3720000 ms. The second row expects a negative
    // play time, not one clamped to 0.
    const std::vector<Row> rows = {
        {"across the summer-time change", kBeforeChange, kBeforeChange + 120000, 120000},
        {"before the start", kBeforeChange + 5500, kBeforeChange, -5500},
        {"at the start", kBeforeChange, kBeforeChange, 0},
    };
    // Set before the replies are parsed, because that is where the stamps become local times.
    pf::TimeZone::SetLocal(pf::TimeZone::FromPosix("CET-1CEST,M3.5.0,M10.5.0/3"));
    SpectatorLogProcess* process = SpectatorLogProcess::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto reply = pf::FromJson<Duskwarden::Model::ObserverActionResult>(
            R"({"battleActionList":[],"moreData":false,"startDtm":)" + std::to_string(row.start) +
            R"(,"curDtm":)" + std::to_string(row.cur) + "}");
        process->OnObserverLog(reply);
        EXPECT_DOUBLE_EQ(process->playTime(), row.playTime);
        // The queue has to receive the same play time as the process computed, with the negative
        // value passed on unchanged.
        EXPECT_DOUBLE_EQ(process->queueManager().playTime(), row.playTime);
    }
}

} // namespace
