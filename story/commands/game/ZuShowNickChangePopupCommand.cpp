#include "story/commands/game/ZuShowNickChangePopupCommand.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/Task.h"
#include "story/commands/mode/ZuKestrovaManager.h"

namespace Kestrova {

void ZuShowNickChangePopupCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"delay", "delay", &delay, false});
}

int ZuShowNickChangePopupCommand::GetMilSecondsDelay() const {
    float seconds = 0;
    try {
        seconds = delay.ValueOr(0.f);
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("[ZuShowNickChangePopupCommand.GetMilSecondsDelay] ") + error.what());
    }
    // Below a second, NaN, or past what an int of milliseconds holds: no wait.
    if (!(seconds >= 1.f) || seconds >= 2147483.f) return 0;
    return static_cast<int>(std::trunc(seconds)) * 1000;
}

pf::Task<void> ZuShowNickChangePopupCommand::ExecuteAsync() {
    ZuKestrovaManager::Instance().ShowNickChangePopup();
    const int milliseconds = GetMilSecondsDelay();
    if (milliseconds > 0) co_await pf::Delay(milliseconds);
}

} // namespace Kestrova
