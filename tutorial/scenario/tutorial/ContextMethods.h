#pragma once
// The scripted first battle's state control: methods of the group
// "Tutorial" that change the battle state (ingameContextControl), wait for
// a state, a panel or a switch (contextWait), drive the faked area countdown
// (fieldTimer), block the battle screen's touches (clickBlock) and accept
// the action-log element (actionLog). All of them block.
//
// They act on the running session (Ingame::inst()) the scenario's scene
// change made, whose contexts are the scripted ones, and on the battle HUD
// of the scene; no battle facade is behind them.
//
// Decided:
// - contextWait that cannot observe its value (an unknown kind, no wanted
//   value, no battle, a bad number, no item in hand, an unknown comparison)
//   logs the reason and writes "false" into its outcome switch, as a missed
//   deadline does: a line that waits on that switch gets a definite answer
//   instead of waiting for good.
// - A time limit of `ms` counts from the job's start whatever the clock
//   reads then (also at game time 0); without `ms` there is none.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace pf {
class SceneObject;
namespace ui {
class Panel;
}
} // namespace pf

namespace Scenario::ScenarioMethods::Tutorial {

// type: navigator (itemCode: the navigator's page of the item, its slot into
// the switch "index"), characterUpdate (offence, deffence: the totals
// shown), characterUpdateOffence / characterUpdateDefence (value: the bonus
// over the character's own), takeItem (itemCode, quantity), fieldRestricted
// / fieldWill (num: an area code or "cur" for the player's area). Any other
// type does nothing.
class IngameContextControl : public ScenarioMethod {
public:
    std::string GetID() const override { return "ingameContextControl"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
};

// Waits until the observed value of `type` compares to `value` as
// `condition` (equal / not) says, then writes "true" into the switch named
// by `switch` (not for the kind "switch", which only reads the switch `id`);
// with `ms` it gives up at the deadline and writes "false".
class ContextWait : public ScenarioMethod {
public:
    std::string GetID() const override { return "contextWait"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    bool Update(JobContext& context) override;

    std::optional<std::string> value;
    std::optional<std::string> value2;
    std::string type;
    std::string condition;
    float duration = 0;
    // Game-clock seconds; none without a time limit.
    std::optional<double> endTime;

private:
    // The observed value; none when the kind observes none (an unset switch,
    // for one). Throws when it cannot be observed.
    std::optional<std::string> Observe(JobContext& context);
    void Finish(JobContext& context, const char* outcome) const;
};

// Shows `timer` seconds on the battle screen's countdown and lets it tick;
// with type="stop" the display stays frozen at `timer`.
class FieldTimer : public ScenarioMethod {
public:
    std::string GetID() const override { return "fieldTimer"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
};

// enable="true" covers the battle screen with the touch block, stops the
// inventory ring's rotation and locks swipes; anything else frees them.
// The block is one shared screen "ClickBlock" under the interpreter, made
// when a ClickBlock is constructed and none exists, destroyed by Release.
class ClickBlock : public ScenarioMethod {
public:
    ClickBlock();
    std::string GetID() const override { return "clickBlock"; }
    bool IsBlockMethod() const override { return true; }
    void Start(JobContext& context) override;
    void Release() override;

    static pf::SceneObject* p_blockObject() { return blockObject.Get(); }
    static pf::ui::Panel* p_blockPanel() { return blockPanel.Get(); }
    // The template "ClickBlock": a full-screen panel whose collider catches
    // every touch while the panel shows.
    static void BuildTemplate(pf::SceneObject& root);

private:
    static void EnsureScreen();
    inline static pf::Ref<pf::SceneObject> blockObject;
    inline static pf::Ref<pf::ui::Panel> blockPanel;
};

// Kept for the scenario files that write it; it does nothing.
class ActionLog : public ScenarioMethod {
public:
    std::string GetID() const override { return "actionLog"; }
    bool IsBlockMethod() const override { return true; }
};

} // namespace Scenario::ScenarioMethods::Tutorial
