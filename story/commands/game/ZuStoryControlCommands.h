#pragma once
// The game's commands that report a story step and switch the story screen:
//   "@eventLog PrologueTalkStart"   an analytics event, by its type's name as
//       written, title-cased or upper-cased (dw::StoryAnalytics)
//   "@activeAuto isActive:false"    the script player's auto-play on or off
//   "@activeSkipButton false"       the story screen's skip button shown or hidden
// Each completes at once and is not undone.
#include <vector>

#include "story/engine/commands/Command.h"

namespace Kestrova {

class ZuLogCommand : public Command {
public:
    static constexpr const char* Alias = "eventLog";
    StringParameter trackEvent;

    const char* ClassName() const override { return "ZuLogCommand"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuActiveAutoCommand : public Command {
public:
    static constexpr const char* Alias = "activeAuto";
    BooleanParameter isActive;

    const char* ClassName() const override { return "ZuActiveAutoCommand"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuActiveSkipButtonCommand : public Command {
public:
    static constexpr const char* Alias = "activeSkipButton";
    BooleanParameter isActive;

    const char* ClassName() const override { return "ZuActiveSkipButtonCommand"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova
