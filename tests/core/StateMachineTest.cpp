/*
 * Drives a string-keyed state machine through a small controller whose three states append every
 * enter, execute and exit call to one shared vector. The fixture sends log output to a second
 * vector, so tests can compare the order of callbacks and the exact messages separately. Its setup
 * fills the state table before a test body runs; most tests then call the machine directly, while
 * the first lets a scene component call Execute from the engine's frame step. Whole vectors are
 * compared in most places, so an extra callback or log line fails a test just as a missing one
 * does.
 */
#include "core/app/ZuStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::StateMachine::IState;
using Duskwarden::StateMachine::ZuStateMachine;

class Step : public IState {
public:
    // The log is held by reference, so the vector must outlive the states, which the machine's
    // table shares ownership of.
    Step(std::string key, std::vector<std::string>& log) : key_(std::move(key)), log_(log) {}
    std::string StateKey() const override { return key_; }
    void Enter() override { log_.push_back("enter " + key_); }
    void Execute() override { log_.push_back("execute " + key_); }
    void Exit() override { log_.push_back("exit " + key_); }

private:
    std::string key_;
    std::vector<std::string>& log_;
};

// A controller as the expedition's derive from the machine.
class Controller : public ZuStateMachine<Step> {
public:
    explicit Controller(std::vector<std::string>& log) : log_(log) {}
    void Initialize() override {
        // The base call has to come first: without a table, Add only logs "States is null." and
        // stores nothing.
        ZuStateMachine::Initialize();
        for (const char* key : {"Idle", "Move", "Attack"}) Add(std::make_shared<Step>(key, log_));
    }

private:
    std::vector<std::string>& log_;
};

// Runs the machine's Execute once a frame.
struct Driver : pf::ScriptBehaviour {
    Controller* machine = nullptr;
    void Update() override {
        if (machine) machine->Execute();
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Only Error lines get "E "; every other level is marked "L ", so the expected strings
            // cannot tell those levels apart.
            lines.emplace_back(std::string(level == dw::LogLevel::Error ? "E " : "L ") + std::string(text));
        });
        engine.Step(0.02f);
        machine.Initialize();
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    pf::Engine engine;
    std::vector<std::string> steps;
    std::vector<std::string> lines;
    // Declared after steps because it binds a reference to it; members are destroyed in reverse
    // order, so the vector also outlives the machine.
    Controller machine{steps};
};

TEST_F(StateMachineTest, ChangesRunExitThenEnterInOrderAndExecuteRunsEachFrame) {
    auto* driver = pf::SceneObject::Create("Battle")->AddComponent<Driver>();
    driver->machine = &machine;
    // This frame calls Execute with no current state, which must be harmless.
    engine.Step(0.02f);
    EXPECT_TRUE(steps.empty()) << "no current state yet";
    EXPECT_EQ(machine.CurrentStateKey(), "");

    EXPECT_TRUE(machine.ChangeState("Idle", false));
    engine.Step(0.02f);
    EXPECT_TRUE(machine.ChangeState("Move", false));
    engine.Step(0.02f);
    engine.Step(0.02f);
    // ChangeState runs its callbacks at once and each Step adds one execute, so Idle, current for
    // one frame, executes once and Move, current for two, twice.
    EXPECT_EQ(steps, (std::vector<std::string>{"enter Idle", "execute Idle", "exit Idle", "enter Move", "execute Move",
                                               "execute Move"}));
    EXPECT_TRUE(machine.IsState("Move"));
    EXPECT_FALSE(machine.IsState("Idle"));
    // The first change logs an exit with an empty key although no Exit callback ran; only steps
    // shows which callbacks happened.
    EXPECT_EQ(lines, (std::vector<std::string>{"L [ZuStateMachine] Exit []", "L [ZuStateMachine] Enter [Idle]",
                                               "L [ZuStateMachine] Exit [Idle]", "L [ZuStateMachine] Enter [Move]"}));
}

TEST_F(StateMachineTest, ChangeToTheCurrentStateRunsNothingUnlessForced) {
    machine.ChangeState("Idle", false);
    steps.clear();
    EXPECT_FALSE(machine.ChangeState("Idle", false));
    EXPECT_TRUE(steps.empty());

    EXPECT_TRUE(machine.ChangeState("Idle", true));
    EXPECT_EQ(steps, (std::vector<std::string>{"exit Idle", "enter Idle"}));
    EXPECT_EQ(machine.CurrentStateKey(), "Idle");
}

TEST_F(StateMachineTest, AnUnknownKeyLogsTheFindErrorAndLeavesTheCurrentState) {
    machine.ChangeState("Move", false);
    steps.clear();
    lines.clear();
    EXPECT_FALSE(machine.ChangeState("Jump", false));
    // Forcing skips the check for the current state, not the lookup. The two unknown keys log one
    // line each and the null pointer logs none, hence two lines below.
    EXPECT_FALSE(machine.ChangeState("Jump", true));
    EXPECT_FALSE(machine.ChangeState(std::shared_ptr<Step>(), true));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(machine.CurrentStateKey(), "Move");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "E [ZuStateMachine - Find] Failed to TryGetValue. stateKey[Jump]");
}

TEST_F(StateMachineTest, AddRefusesADuplicateKeyAndANullState) {
    lines.clear();
    machine.Add(std::make_shared<Step>("Idle", steps));
    machine.Add(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"E [ZuStateMachine - AddState] StateKey[Idle] is already contains.",
                                               "E [ZuStateMachine - AddState] state is null."}));
    EXPECT_EQ(machine.States->size(), 3u);
}

TEST_F(StateMachineTest, WithoutATableEveryTableOperationLogsAndRefuses) {
    // Initialize is deliberately not called, so States stays null. ChangeState by key looks the
    // state up through Find, which is why the Find message appears twice.
    Controller bare(steps);
    bare.Add(std::make_shared<Step>("Idle", steps));
    EXPECT_EQ(bare.Find("Idle"), nullptr);
    EXPECT_FALSE(bare.ChangeState("Idle", true));
    EXPECT_FALSE(bare.Remove("Idle"));
    EXPECT_EQ(lines, (std::vector<std::string>{"E [ZuStateMachine - AddState] States is null.",
                                               "E [ZuStateMachine - Find] States is null.",
                                               "E [ZuStateMachine - Find] States is null.",
                                               "E [ZuStateMachine - RemoveState] States is null."}));
    EXPECT_TRUE(steps.empty());
}

TEST_F(StateMachineTest, RemovingTheCurrentKeyExitsButKeepsTheStateInTheTable) {
    machine.ChangeState("Attack", false);
    steps.clear();
    // Removing the current key returns true, runs Exit and clears the current state, but the entry
    // stays, so the change below still finds it. A key that is not current is really erased, so
    // its second Remove returns false.
    EXPECT_TRUE(machine.Remove("Attack"));
    EXPECT_EQ(steps, (std::vector<std::string>{"exit Attack"}));
    EXPECT_EQ(machine.CurrentStateKey(), "");
    EXPECT_TRUE(machine.ChangeState("Attack", false));
    EXPECT_EQ(steps.back(), "enter Attack");

    // Another key leaves the table.
    EXPECT_TRUE(machine.Remove("Idle"));
    EXPECT_FALSE(machine.Remove("Idle"));
    EXPECT_EQ(machine.Find("Idle"), nullptr);
    EXPECT_EQ(machine.CurrentStateKey(), "Attack");
}

TEST_F(StateMachineTest, StopExitsAndClearsSoTheSameStateCanBeEnteredAgain) {
    machine.Stop(); // nothing current: nothing runs
    EXPECT_TRUE(steps.empty());
    machine.ChangeState("Move", false);
    machine.Stop();
    EXPECT_EQ(machine.CurrentState, nullptr);
    // With nothing current this adds no step. The unforced change that follows succeeds only
    // because Stop cleared the current state; otherwise Move would be refused as already current.
    machine.Execute();
    EXPECT_TRUE(machine.ChangeState("Move", false));
    EXPECT_EQ(steps, (std::vector<std::string>{"enter Move", "exit Move", "enter Move"}));
}

} // namespace
