/*
 * Opens the nickname popup first, then lets the base actor command wait out the line's delay.
 */
#include "story/commands/game/ZuShowNickChangePopupCommand.h"

#include "platform/engine/Task.h"
#include "story/commands/mode/ZuKestrovaManager.h"

namespace Kestrova {

pf::Task<void> ZuShowNickChangePopupCommand::ExecuteAsync() {
    ZuKestrovaManager::Instance().ShowNickChangePopup();
    co_await ZuActorCommand::ExecuteAsync();
}

} // namespace Kestrova
