#pragma once
// The scenario methods that reach the rest of the game: `skip` (the skip
// button and the wait for a confirmed skip), `keyControl` (the back key off
// and on), `introControl` (the intro's title card and the battle's opening),
// `gameResult` (the scripted battle's victory or defeat) and
// `trackingEvent` (analytics milestones). They belong to the stock group.
//
// Decided:
// - An `introControl` type it does not know is logged and ends at once:
//   nothing could ever finish it, and the scenario behind it would stall.
// - `introControl` without a title card beside the interpreter is logged;
//   "wait" then has nothing to wait for and ends at once.
// - `keyControl` without a back key in the scene is logged and changes
//   nothing.
#include <string>

#include "platform/engine/Object.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace Scenario {

class IntroUI;

namespace ScenarioMethods {

class Skip : public ScenarioMethod {
public:
    std::string GetID() const override { return "skip"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;
    void Release() override;

    std::string type;
};

class KeyControl : public ScenarioMethod {
public:
    std::string GetID() const override { return "keyControl"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
};

class IntroControl : public ScenarioMethod {
public:
    IntroControl();
    std::string GetID() const override { return "introControl"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;

    pf::Ref<IntroUI> intro;
    std::string type;
};

class GameResult : public ScenarioMethod {
public:
    std::string GetID() const override { return "gameResult"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
};

class EventTracker : public ScenarioMethod {
public:
    std::string GetID() const override { return "trackingEvent"; }
    bool IsBlockMethod() const override { return false; }
    void Start(JobContext& context) override;
};

} // namespace ScenarioMethods
} // namespace Scenario
