#include "story/commands/engine/PrintText.h"

#include "core/log/ZuLogger.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/engine/PlayerOperations.h"
#include "story/engine/Engine.h"

namespace Kestrova {

void PrintText::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Text", "", &Text, true});
    out.push_back({"ActorId", "actor", &ActorId, false});
    out.push_back({"ResetPrinter", "reset", &ResetPrinter, false});
    out.push_back({"WaitForInput", "waitInput", &WaitForInput, false});
}

pf::Task<void> PrintText::ExecuteAsync() {
    // Read before the first wait: braced values see the variables as they are now.
    const std::string text = Text.ValueOr("");
    const std::string actor = ActorId.ValueOr("");
    const bool reset = ResetPrinter.ValueOr(true);
    const bool wait = WaitForInput.ValueOr(true);
    if (auto* printers = Engine::GetService<TextPrinterManager>()) {
        co_await printers->PrintTextAsync(text, actor, reset);
    } else {
        ZuLogger::LogError("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) +
                           ": no text printer to print on.");
    }
    if (wait) PlayerOperations::EnableWaitingForInput();
}

} // namespace Kestrova
