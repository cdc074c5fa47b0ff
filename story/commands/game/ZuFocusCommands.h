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
// The season-pass family: "@_focus A,b tint:... time:..." and
// "@_focusNone A,B tint:... time:..." as above, but "_focus" matches ids in
// any letter case and neither waits afterwards; "@_monologue true
// hideCharacters:A time:0.5 delay:1" as above, 0.5 s without a time and a
// negative one run as 0 (the line itself keeps it).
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

class ZovuzaFocusCommand : public Command {
public:
    // Seconds; 0 when the line has none.
    DecimalParameter time;
    StringParameter tint;

    pf::Task<void> ExecuteAsync() override { co_return; }
    pf::Task<void> UndoAsync() override { co_return; }

    // The "tint" colour; grey without one or when it cannot be read.
    pf::Color GetTintColor() const;
    float Time() const { return Read(time).value_or(0.0f); }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

    template <class T>
    std::optional<T> Read(const CommandParameter<T>& parameter) const {
        return EngineCommandValues::Read(*this, parameter);
    }
};

class ZovuzaFocus : public ZovuzaFocusCommand {
public:
    static constexpr const char* Alias = "_focus";

    StringListParameter actorId;

    const char* ClassName() const override { return "ZovuzaFocus"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZovuzaFocusNone : public ZovuzaFocusCommand {
public:
    static constexpr const char* Alias = "_focusNone";

    StringListParameter actorId;

    const char* ClassName() const override { return "ZovuzaFocusNone"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZovuzaMonologue : public Command {
public:
    static constexpr const char* Alias = "_monologue";
    static constexpr float DefaultTime = 0.5f;

    BooleanParameter isFocus;
    DecimalParameter time;
    StringListParameter hideCharacters;
    // Seconds; only the whole seconds are waited.
    DecimalParameter delay;

    const char* ClassName() const override { return "ZovuzaMonologue"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override { co_return; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

    template <class T>
    std::optional<T> Read(const CommandParameter<T>& parameter) const {
        return EngineCommandValues::Read(*this, parameter);
    }
};

} // namespace Kestrova
