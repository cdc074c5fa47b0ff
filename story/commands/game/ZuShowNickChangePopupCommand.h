#pragma once
// "@showNickChange": opens the story's nickname popup
// (ZuKestrovaManager::ShowNickChangePopup), which stops the script and plays
// it on once the name is created (or at once for a player who has one);
// then waits "delay" in whole seconds (0.5 waits nothing, 1.9 one second)
// before it completes. Not undone on rewind.
#include "story/engine/commands/Command.h"

namespace Kestrova {

class ZuShowNickChangePopupCommand : public Command {
public:
    static constexpr const char* Alias = "showNickChange";

    // Seconds waited at the end; only the whole seconds count.
    DecimalParameter delay;

    const char* ClassName() const override { return "ZuShowNickChangePopupCommand"; }
    pf::Task<void> ExecuteAsync() override;

    // The whole seconds of "delay" in milliseconds (0 for none or a negative).
    int GetMilSecondsDelay() const;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova
