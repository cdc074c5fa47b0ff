// The battle ticker: one call a frame to each handler with the scaled frame
// time, the plain and the checked ways of adding and removing, edits of the
// list during a frame, handlers whose object ends during a frame, and the
// ticker's life across scene loads until Destroy.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameProgress.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EmptyScene.h"

namespace {

// A countdown as the contexts keep one; every call is noted "name tick".
struct Timer {
    // The name tells timers apart in the shared log; the ticker itself compares the object's
    // address and the method.
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onTick; // runs inside Progress
    void Progress(float tick) {
        // Adding 0.5 rounds to whole milliseconds. A tick of 0.1 s gives 100.5 and is cut to 100,
        // while a float just under 0.1 would be cut to 99 without it.
        log->push_back(name + " " + std::to_string(static_cast<int>(tick * 1000 + 0.5f)));
        // Runs after the note, so a call is logged even when its callback edits the list or ends
        // another object.
        if (onTick) onTick();
    }
};

// Runs one engine and one ticker per test. Timers write into the fixture's log, and Frame steps
// the engine once and hands back what was noted.
class IngameProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        progress = IngameProgress::Instance();
    }
    // The scale is global state, so a test that slows time must not slow the next one.
    void TearDown() override { pf::Time::SetTimeScale(1.f); }

    // The timer keeps a pointer to this fixture's log. Handlers are bound to the address of the
    // caller's variable, so a timer must stay in place while it is on the list.
    Timer MakeTimer(std::string name) { return Timer{std::move(name), &log, {}}; }
    std::vector<std::string> Frame(float dt = 0.1f) {
        engine.Step(dt);
        // Returns the notes and leaves the log empty, so each result holds a single frame.
        return std::exchange(log, {});
    }

    pf::Engine engine;
    // Not owned: the pointer holds until IngameProgress::Destroy and across scene loads.
    IngameProgress* progress = nullptr;
    std::vector<std::string> log;
};

using Calls = std::vector<std::string>;

TEST_F(IngameProgressTest, EachFrameCallsTheHandlersInOrderWithTheScaledFrameTime) {
    Timer a = MakeTimer("a"), b = MakeTimer("b");
    EXPECT_TRUE(Frame().empty()) << "an empty list";
    // b goes in before a to show that the order of adding decides, not the name.
    progress->UpdateObservers.Add(&b, &Timer::Progress);
    progress->UpdateObservers.Add(&a, &Timer::Progress);
    EXPECT_EQ(Frame(0.2f), (Calls{"b 200", "a 200"}));
    pf::Time::SetTimeScale(0.5f);
    // 0.2 s at scale 0.5 is 0.1 s, noted as 100.
    EXPECT_EQ(Frame(0.2f), (Calls{"b 100", "a 100"})) << "game time, scaled";
}

TEST_F(IngameProgressTest, PlainAndCheckedAddsAndRemovalsKeepTheirOwnCounts) {
    Timer a = MakeTimer("a"), other = MakeTimer("other");
    // The list itself adds without looking for an equal entry; p_updateObservers gives access to
    // the same list with a check for one.
    IngameProgress::Observers& list = progress->UpdateObservers;
    using Op = std::function<void()>;
    const Op add = [&] { list.Add(&a, &Timer::Progress); };
    const Op remove = [&] { list.Remove(&a, &Timer::Progress); };
    const Op checkedAdd = [&] { progress->p_updateObservers().Add(&a, &Timer::Progress); };
    const Op checkedRemove = [&] { progress->p_updateObservers().Remove(&a, &Timer::Progress); };
    // Same method but another object, so it must match nothing and leave the binding of a alone.
    const Op removeOther = [&] { list.Remove(&other, &Timer::Progress); };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        std::size_t ticks;
    };
    // Each case runs its steps on an emptied list and gives the calls expected in one frame. For
    // add, add, checkedRemove the list goes from 1 to 2 and back to 1, so the timer ticks once.
    const std::vector<Case> cases = {
        {"added twice ticks twice", {add, add}, 2},
        {"one removal of two leaves one", {add, add, remove}, 1},
        {"two removals leave none", {add, add, remove, remove}, 0},
        {"checked twice ticks once", {checkedAdd, checkedAdd}, 1},
        {"checked after a plain add adds nothing", {add, checkedAdd}, 1},
        {"the checked removal takes one", {add, add, checkedRemove}, 1},
        {"another object's binding is not equal", {add, removeOther}, 1},
        {"removing an absent handler does nothing", {remove, checkedRemove, add}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        for (const Op& op : c.ops) op();
        EXPECT_EQ(Frame().size(), c.ticks);
        // The count must agree with the ticks: a handler listed twice counts as two.
        EXPECT_EQ(progress->ObserverCount(), c.ticks);
    }
}

TEST_F(IngameProgressTest, AFrameGoesOverTheListAsItStoodWhenItBegan) {
    Timer editor = MakeTimer("editor"), removed = MakeTimer("removed"), added = MakeTimer("added");
    IngameProgress::Observers& list = progress->UpdateObservers;
    bool edited = false;
    editor.onTick = [&] {
        // Makes the edit happen once. Without it the second frame would add the same handler again
        // and a later frame would call it twice.
        if (std::exchange(edited, true)) return;
        list.Remove(&removed, &Timer::Progress);
        list.Add(&added, &Timer::Progress);
    };
    list.Add(&editor, &Timer::Progress);
    list.Add(&removed, &Timer::Progress);

    // The frame works from the list [editor, removed] as it stood at the start; the edits made by
    // editor show in the next frame as [editor, added].
    EXPECT_EQ(Frame(), (Calls{"editor 100", "removed 100"}))
        << "one removed by an earlier handler still ticks; one added waits";
    EXPECT_EQ(Frame(), (Calls{"editor 100", "added 100"}));
}

TEST_F(IngameProgressTest, ATimerThatEndsItselfDuringATickIsNotCalledAgain) {
    // The contexts' way: count down and leave the ticker at 0.
    Timer timer = MakeTimer("timer");
    float duration = 0.15f;
    timer.onTick = [&] {
        // From 0.15 the first tick leaves 0.05 and the timer stays; the second leaves -0.05 and it
        // removes itself, so the third frame is empty.
        duration -= 0.1f;
        if (duration <= 0) progress->UpdateObservers.Remove(&timer, &Timer::Progress);
    };
    progress->UpdateObservers.Add(&timer, &Timer::Progress);
    EXPECT_EQ(Frame(), (Calls{"timer 100"}));
    EXPECT_EQ(Frame(), (Calls{"timer 100"}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(IngameProgressTest, AnObjectThatEndsDuringAFrameIsSkippedFromThatMomentOn) {
    Timer killer = MakeTimer("killer"), victim = MakeTimer("victim"), survivor = MakeTimer("survivor");
    // Only the lifetime of the pointer counts, not the int it holds. The ticker must not keep the
    // object alive, or the reset below would have no effect.
    auto victimLife = std::make_shared<int>(0);
    auto survivorLife = std::make_shared<int>(0);
    // The victim's destruction lets its life go, the removal comes after.
    killer.onTick = [&] { victimLife.reset(); };
    progress->UpdateObservers.Add(&killer, &Timer::Progress);
    progress->AddObserver(victimLife, &victim, &Timer::Progress);
    progress->AddObserver(survivorLife, &survivor, &Timer::Progress);
    EXPECT_EQ(Frame(), (Calls{"killer 100", "survivor 100"}));
    // Three were added and two remain: the binding whose life ended has been dropped without a
    // Remove call.
    EXPECT_EQ(progress->ObserverCount(), 2u);

    progress->UpdateObservers.Remove(&survivor, &Timer::Progress);
    EXPECT_EQ(Frame(), (Calls{"killer 100"})) << "a life-held binding is removed as any other";
}

TEST_F(IngameProgressTest, TheTickerOutlivesSceneLoadsAndEndsWithDestroy) {
    Timer a = MakeTimer("a");
    progress->UpdateObservers.Add(&a, &Timer::Progress);
    pf::SceneManager::LoadScene(0);
    EXPECT_EQ(Frame(), (Calls{"a 100"})) << "still ticking in the next scene";
    // The same ticker, not a new one made after the load.
    ASSERT_EQ(IngameProgress::Current(), progress);

    IngameProgress::Destroy();
    Frame();
    // Current only looks and gives null, whereas Instance makes a new ticker when there is none.
    EXPECT_EQ(IngameProgress::Current(), nullptr);
    IngameProgress* next = IngameProgress::Instance();
    ASSERT_NE(next, nullptr);
    // The handler of a belonged to the destroyed ticker and is not carried over.
    EXPECT_EQ(next->ObserverCount(), 0u);
    EXPECT_TRUE(Frame().empty()) << "a new ticker starts empty";
    IngameProgress::Destroy(); // none left after Destroy either
}

} // namespace
