/*
 * Checks DelegateQueueControl, which holds delayed calls and runs them one after another. addEntry
 * stores a registered method with its target, or a plain action; EnqueByTimeTable starts a run
 * that counts down each delay in turn until the queue is empty. Frame and fixed step have the same
 * length here, so a call's time can be stated as an exact frame number. Banner methods record into
 * the fixture through two global pointers, which are valid only between SetUp and TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "ui/popup/DelegateQueueControl.h"

namespace {

// Frames of exactly one fixed step each, so every frame has one fixed pass.
constexpr float kStep = 0.02f;

// One recorded call: the method's name, the frame it ran in and the arguments it got.
struct Call {
    std::string what;
    int frame = 0;
    DelegateQueueControl::Params params;
};

// Global because the queue calls Banner methods with their arguments alone, which leaves no way to
// pass the fixture in. TearDown sets both to null.
std::vector<Call>* gCalls = nullptr;
int* gFrame = nullptr;

// Covers the kinds of step the queue has to handle: a method with parameters, one without, and one
// that throws.
class Banner : public pf::ScriptBehaviour {
public:
    void Show(const DelegateQueueControl::Params& p) { gCalls->push_back({"Show", *gFrame, p}); }
    void Hide() { gCalls->push_back({"Hide", *gFrame, {}}); }
    void Fail(const DelegateQueueControl::Params&) { throw std::runtime_error("bad step"); }
};

class DelegateQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        // With the fixed step equal to the frame step, a delay of 0.5 s is 25 frames.
        pf::Time::SetFixedDeltaTime(kStep);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        gCalls = &calls;
        gFrame = &frame;
        // Methods are found by these names; addEntry refuses a name that was not registered, as
        // the test with "Open" shows.
        DelegateQueueControl::RegisterMethod<Banner>("Show", &Banner::Show);
        DelegateQueueControl::RegisterMethod<Banner>("Hide", &Banner::Hide);
        DelegateQueueControl::RegisterMethod<Banner>("Fail", &Banner::Fail);
        host = pf::SceneObject::Create("Host");
        queue = host->AddComponent<DelegateQueueControl>();
        banner = pf::SceneObject::Create("Banner")->AddComponent<Banner>();
        // One frame for the new components to start up. The counter then goes back to 0, so frame
        // numbers count from the start of the test body.
        Frames(1);
        frame = 0;
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        gCalls = nullptr;
        gFrame = nullptr;
        pf::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the step, so a call made during the first step is recorded as frame 1.
            ++frame;
            engine.Step(kStep);
        }
    }
    // Steps until `count` calls were made (at most `limit` frames).
    void RunUntil(std::size_t count, int limit = 400) {
        while (calls.size() < count && limit-- > 0) Frames(1);
    }
    // The frames of the calls in the order they ran, from which a test takes the gaps between
    // entries.
    std::vector<int> FramesOf() const {
        std::vector<int> out;
        for (const Call& c : calls) out.push_back(c.frame);
        return out;
    }

    pf::Engine engine;
    std::vector<std::string> lines;
    std::vector<Call> calls;
    int frame = 0;
    pf::SceneObject* host = nullptr;
    DelegateQueueControl* queue = nullptr;
    Banner* banner = nullptr;
};

TEST_F(DelegateQueueTest, AnActionRunsOnTheFrameItsDelayIsReachedAfterTheRunsFirstFrameAndNotEarlier) {
    // The run waits one frame, then counts the delay down: a delay of n
    // frames runs on frame n + 1, and not on frame n.
    struct Case {
        float delay;
        int frame;
    };
    // With steps of 0.02 s, 0.1 s is 5 frames and runs on frame 6, and 2 s is 100 frames and runs
    // on frame 101. A negative delay behaves like 0.
    for (const Case c : {Case{0.f, 1}, Case{-1.f, 1}, Case{kStep, 2}, Case{0.1f, 6}, Case{0.5f, 26}, Case{2.f, 101}}) {
        SCOPED_TRACE(c.delay);
        calls.clear();
        frame = 0;
        ASSERT_TRUE(queue->addEntry(banner, c.delay, {7}, "Show"));
        queue->EnqueByTimeTable();
        EXPECT_FALSE(queue->IsEndExcute());
        // For a due frame of 1 this steps nothing, and so checks that EnqueByTimeTable does not
        // make the call itself.
        Frames(c.frame - 1);
        EXPECT_TRUE(calls.empty()) << "not one frame early";
        Frames(1);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].frame, c.frame);
        EXPECT_EQ(calls[0].params, (DelegateQueueControl::Params{7}));
        EXPECT_TRUE(queue->IsEndExcute()) << "idle after the last entry";
        EXPECT_FALSE(queue->IsRemainQueue());
        Frames(3);
    }
}

TEST_F(DelegateQueueTest, EntriesRunInOrderEachDelayCountedFromThePreviousOne) {
    queue->addEntry(banner, 0.f, {1}, "Show");
    // Parameters of different types travel in one list and must arrive with type and order intact.
    queue->addEntry(banner, 0.5f, {std::string("two"), 2.5f}, "Show");
    queue->addEntry(banner, 2.f, {}, "Hide");
    queue->EnqueByTimeTable();
    // The calls are due on frames 1, 27 and 128, well within the default limit of 400.
    RunUntil(3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].what, "Show");
    EXPECT_EQ(calls[1].params, (DelegateQueueControl::Params{std::string("two"), 2.5f}));
    EXPECT_EQ(calls[2].what, "Hide");
    const std::vector<int> at = FramesOf();
    // Each run waits its first frame, then the delay: 25 and 100 fixed steps.
    EXPECT_EQ(at[0], 1);
    EXPECT_EQ(at[1] - at[0], 26);
    EXPECT_EQ(at[2] - at[1], 101);
    EXPECT_TRUE(queue->IsEndExcute());
}

TEST_F(DelegateQueueTest, EnqueueWhileRunningStartsNoSecondRunAndTheRunReachesTheNewEntries) {
    queue->addEntry(banner, 0.1f, {1}, "Show");
    queue->EnqueByTimeTable();
    Frames(2);
    queue->addEntry(banner, 0.1f, {2}, "Show");
    queue->EnqueByTimeTable(); // a run is in progress: nothing
    RunUntil(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].frame, 6);
    // The second entry is due on frame 12, six after the first. A separate run started on frame 2
    // would have reached it around frame 8.
    EXPECT_EQ(calls[1].frame - calls[0].frame, 6) << "one run, not two";
    // More than enough frames for a stray second run to show itself by a repeated call.
    Frames(20);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DelegateQueueTest, SkipDelayTimeRunsTheWaitingEntryAtTheNextTickAndOtherwiseChangesNothing) {
    queue->SkipDelayTime(); // nothing counts
    EXPECT_FLOAT_EQ(queue->CurrentDelayTime(), 0.f);
    queue->addEntry(banner, 2.f, {}, "Hide");
    queue->EnqueByTimeTable();
    // The first frame is only waited out, so roughly 0.18 s of the 2 s are gone and well over one
    // second remains.
    Frames(10);
    EXPECT_GT(queue->CurrentDelayTime(), 1.f);
    queue->SkipDelayTime();
    // Below zero means the delay is used up, so the entry runs on frame 11 instead of frame 101.
    EXPECT_FLOAT_EQ(queue->CurrentDelayTime(), -1.f);
    Frames(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].frame, 11);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "***[DelegateQueueControl] SkipDelayTime"), lines.end());
}

TEST_F(DelegateQueueTest, ATargetDestroyedBeforeItsTimeIsDroppedAndTheNextEntryStillRuns) {
    auto* other = pf::SceneObject::Create("Other")->AddComponent<Banner>();
    int actions = 0;
    queue->addEntry(other, 0.1f, {1}, "Show");
    // A target given with an action only ties its lifetime to that object: once the object is
    // gone, the action is dropped.
    queue->addEntry(0.1f, [&] { ++actions; }, other); // an action bound to the same target
    queue->addEntry(banner, 0.1f, {2}, "Show");
    queue->addEntry(0.1f, [&] { ++actions; });
    queue->EnqueByTimeTable();
    Frames(2);
    // Destroyed on frame 2, before the first entry falls due on frame 6, so both entries bound to
    // it meet a dead target.
    pf::Destroy(other->gameObject());
    RunUntil(1);
    // The last action has its own 0.1 s delay after the banner's call, so the run needs these
    // further frames.
    Frames(20);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params, (DelegateQueueControl::Params{2}));
    EXPECT_EQ(actions, 1) << "only the action without a target";
    EXPECT_TRUE(queue->IsEndExcute());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("target gone") != std::string::npos; }),
              2);
}

TEST_F(DelegateQueueTest, AnUnknownMethodOrNoTargetIsRefusedAndAThrowingStepDoesNotStopTheRun) {
    // A refused entry returns false, logs one line and leaves the queue empty, so nothing is left
    // to fail later.
    EXPECT_FALSE(queue->addEntry(banner, 0.f, {}, "Open"));
    EXPECT_FALSE(queue->addEntry<Banner>(nullptr, 0.f, {}, "Show"));
    EXPECT_FALSE(queue->IsRemainQueue());
    EXPECT_EQ(lines.size(), 2u);

    queue->addEntry(banner, 0.f, {}, "Fail");
    queue->addEntry(banner, 0.f, {}, "Hide");
    queue->EnqueByTimeTable();
    // The throwing step and the one after it need a frame each; the rest is margin.
    Frames(5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "Hide");
    EXPECT_TRUE(queue->IsEndExcute());
}

TEST_F(DelegateQueueTest, AnInactiveControlStaysRunningUntilItsOwnerResetsIt) {
    host->SetActive(false);
    queue->addEntry(banner, 0.f, {}, "Hide");
    // The control counts as running from this call on, although an inactive object makes no
    // progress.
    queue->EnqueByTimeTable();
    EXPECT_FALSE(queue->IsEndExcute());
    host->SetActive(true);
    queue->EnqueByTimeTable(); // still counted as running
    Frames(5);
    EXPECT_TRUE(calls.empty());
    // The owner ends it and starts over.
    queue->set_IsEndExcute(true);
    queue->ClearQueue();
    queue->addEntry(banner, 0.f, {}, "Hide");
    queue->EnqueByTimeTable();
    Frames(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DelegateQueueTest, ADeactivatedRunEndsAndClearQueueDropsThePendingEntries) {
    queue->addEntry(banner, 0.1f, {}, "Hide");
    queue->addEntry(banner, 0.1f, {}, "Hide");
    queue->EnqueByTimeTable();
    Frames(2);
    // Happens on frame 2, four frames before the first entry is due, so neither call may appear
    // even after the object is active again.
    host->SetActive(false);
    queue->ClearQueue();
    host->SetActive(true);
    Frames(20);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(queue->IsRemainQueue());
}

TEST_F(DelegateQueueTest, TheLastEntryQueueingMoreWorkLeavesExactlyOneRun) {
    struct Case {
        bool callsEnqueue;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.callsEnqueue);
        calls.clear();
        int ran = 0;
        // The new entry is added while the queue's last one is still executing, just before the
        // run would end. Whether or not the action also asks for a run, the entry must be neither
        // lost nor run twice.
        queue->addEntry(0.f, [&, c] {
            ++ran;
            queue->addEntry(banner, 0.1f, {}, "Hide");
            if (c.callsEnqueue) queue->EnqueByTimeTable();
        });
        queue->EnqueByTimeTable();
        // The action runs on frame 1 and the added entry about six frames later; the remaining
        // frames would expose a second run.
        Frames(30);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(calls.size(), 1u) << "the new entry runs once";
        EXPECT_TRUE(queue->IsEndExcute());
        EXPECT_FALSE(queue->IsRemainQueue());
    }
}

} // namespace
