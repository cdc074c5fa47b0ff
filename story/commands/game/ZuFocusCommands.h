#pragma once
// Which story characters stand in focus.
//
// - "@focus A,B tint:#404040 time:0.3 delay:1": A and B (visible picture
//   characters, ids as written, letter case counting) come forward in white;
//   every other visible character takes the tint (grey without one) and
//   loses focus, so it keeps that colour while later lines ask for others.
//   Without ids every visible picture character is focused and whitened.
// - "@focusNone A,B tint:... time:...": A and B (any letter case, hidden
//   ones too) take the tint, then lose focus. No trailing wait.
// - "@monologue true hideCharacters:A time:0.5 delay:1": the visible
//   characters and backgrounds turn grey (white with false), and the listed
//   characters hide (show with false). A negative time is stored as 0.
//
// A character out of focus ignores tint changes, its own ones included: the
// order "focus on, tint, focus off" is what lets the dimmed stay dimmed.
#include "story/commands/game/ZuActorCommand.h"

namespace Kestrova {

class ZuFocus : public ZuActorCommand {
public:
    static constexpr const char* Alias = "focus";

    StringListParameter actorId;

    const char* ClassName() const override { return "ZuFocus"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuFocusNone : public ZuActorCommand {
public:
    static constexpr const char* Alias = "focusNone";

    StringListParameter actorIds;

    const char* ClassName() const override { return "ZuFocusNone"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuMonologue : public ZuActorCommand {
public:
    static constexpr const char* Alias = "monologue";

    BooleanParameter isFocus;
    StringListParameter hideCharacters;

    const char* ClassName() const override { return "ZuMonologue"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova
