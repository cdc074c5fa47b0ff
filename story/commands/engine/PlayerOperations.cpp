/*
 * Gives the script commands one static entry to the running script player, the custom variables
 * and the global save. The player calls look their service up through Running on each call, so
 * nothing is cached here and a missing service becomes an exception. The gosub stack itself lives
 * in the player; push and pop only convert between ReturnSpot and the player's PlaybackSpot.
 * PlayFromAsync then resumes playback from such a spot or from a label.
 */
#include "story/commands/engine/PlayerOperations.h"

#include "platform/lib/Exceptions.h"
#include "story/engine/Engine.h"
#include "story/engine/commands/Command.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"

namespace Kestrova {

namespace {

// A command that needs a service the engine does not run fails, and the
// player's routine logs the failure, rather than going on as if it had run.
template <class T>
T& Running(const char* operation) {
    if (T* service = Engine::GetService<T>()) return *service;
    throw pf::InvalidOperationException(std::string("`") + operation + "` needs a running story engine.");
}

} // namespace

void PlayerOperations::EnableWaitingForInput() { Running<ScriptPlayer>("EnableWaitingForInput").EnableWaitingForInput(); }

std::optional<ReturnSpot> PlayerOperations::PlayedSpot() {
    const ScriptPlayer& player = Running<ScriptPlayer>("PlayedScript");
    // Both the script and the command must be there. The spot is that of the played command
    // itself, so playing from it unchanged would begin with the same command again.
    const Command* played = player.PlayedCommand();
    if (!player.PlayedScript || !played) return std::nullopt;
    return ReturnSpot{player.PlayedScript->Name(), played->LineIndex, played->InlineIndex};
}

bool PlayerOperations::PushGosubReturnSpot(const ReturnSpot& spot) {
    std::vector<PlaybackSpot>& spots = Running<ScriptPlayer>("LastGosubReturnSpots").LastGosubReturnSpots;
    // The bound keeps a script that calls itself without returning from growing the stack without
    // end. With MaxGosubDepth - 1 spots held one more fits; with MaxGosubDepth the push is
    // refused.
    if (spots.size() >= ScriptPlayer::MaxGosubDepth) return false;
    spots.push_back(PlaybackSpot{spot.ScriptName, spot.LineIndex, spot.InlineIndex});
    return true;
}

void PlayerOperations::FailPlayback() { Running<ScriptPlayer>("FailPlayback").FailPlayback(); }

std::optional<ReturnSpot> PlayerOperations::PopGosubReturnSpot() {
    std::vector<PlaybackSpot>& spots = Running<ScriptPlayer>("LastGosubReturnSpots").LastGosubReturnSpots;
    if (spots.empty()) return std::nullopt;
    // Copied, not referenced: pop_back destroys the element.
    const PlaybackSpot top = spots.back();
    spots.pop_back();
    return ReturnSpot{top.ScriptName, top.LineIndex, top.InlineIndex};
}

pf::Task<void> PlayerOperations::PlayFromAsync(const std::string& scriptName, int lineIndex, int inlineIndex,
                                               const std::string& label) {
    ScriptPlayer& player = Running<ScriptPlayer>("Play");
    // The script already playing is reused without a load, and there a label wins over the line
    // and inline index.
    if (player.PlayedScript && player.PlayedScript->Name() == scriptName) {
        if (label.empty()) {
            player.Play(player.PlayedScript, lineIndex, inlineIndex);
        } else {
            player.Play(player.PlayedScript, label);
        }
        co_return;
    }
    co_await player.PreloadAndPlayAsync(scriptName, lineIndex, inlineIndex, label);
}

std::optional<std::string> PlayerOperations::GetVariableValue(const std::string& name) {
    return Running<CustomVariableManager>("GetVariableValue").GetVariableValue(name);
}

void PlayerOperations::SetVariableValue(const std::string& name, const std::string& value) {
    Running<CustomVariableManager>("SetVariableValue").SetVariableValue(name, value);
}

bool PlayerOperations::IsGlobalVariable(const std::string& name) { return CustomVariableManager::IsGlobalVariable(name); }

pf::Task<void> PlayerOperations::SaveGlobalStateAsync() {
    // Unlike the calls above, saving without a state manager quietly does nothing.
    if (auto* state = Engine::GetService<StateManager>()) co_await state->SaveGlobalStateAsync();
}

} // namespace Kestrova
