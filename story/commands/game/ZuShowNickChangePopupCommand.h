#pragma once
// "@showNickChange": opens the story's nickname popup
// (ZuKestrovaManager::ShowNickChangePopup), which stops the script and plays
// it on once the name is created (or at once for a player who has one);
// then waits the actor commands' "delay" in whole seconds (0.5 waits
// nothing, 1.9 one second) before it completes. Not undone on rewind.
#include "story/commands/game/ZuActorCommand.h"

namespace Kestrova {

class ZuShowNickChangePopupCommand : public ZuActorCommand {
public:
    static constexpr const char* Alias = "showNickChange";

    const char* ClassName() const override { return "ZuShowNickChangePopupCommand"; }
    pf::Task<void> ExecuteAsync() override;
};

} // namespace Kestrova
