#include "story/commands/engine/PlayerOperations.h"

#include "platform/lib/Exceptions.h"
#include "story/engine/Engine.h"
#include "story/engine/state/StateManager.h"

namespace Kestrova {

namespace {

// The script player and the variables service do not offer these
// operations yet: a command that needs one fails, and the player's routine
// logs the failure, rather than going on as if it had run.
[[noreturn]] void Unavailable(const char* operation) {
    throw pf::NotSupportedException(std::string("The script player does not offer `") + operation + "` yet.");
}

} // namespace

void PlayerOperations::EnableWaitingForInput() { Unavailable("EnableWaitingForInput"); }

std::optional<ReturnSpot> PlayerOperations::PlayedSpot() { Unavailable("PlayedScript"); }

void PlayerOperations::PushGosubReturnSpot(const ReturnSpot&) { Unavailable("LastGosubReturnSpots"); }

std::optional<ReturnSpot> PlayerOperations::PopGosubReturnSpot() { Unavailable("LastGosubReturnSpots"); }

pf::Task<void> PlayerOperations::PlayFromAsync(const std::string&, int, int, const std::string&) {
    Unavailable("Play");
}

std::optional<std::string> PlayerOperations::GetVariableValue(const std::string&) {
    Unavailable("GetVariableValue");
}

void PlayerOperations::SetVariableValue(const std::string&, const std::string&) { Unavailable("SetVariableValue"); }

bool PlayerOperations::IsGlobalVariable(const std::string& name) { return name.starts_with("g_"); }

pf::Task<void> PlayerOperations::SaveGlobalStateAsync() {
    if (auto* state = Engine::GetService<StateManager>()) co_await state->SaveGlobalStateAsync();
}

} // namespace Kestrova
