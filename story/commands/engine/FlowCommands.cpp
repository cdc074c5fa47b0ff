#include "story/commands/engine/FlowCommands.h"

#include "core/log/ZuLogger.h"
#include "story/engine/Engine.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

pf::Task<void> WaitForInput::ExecuteAsync() {
    PlayerOperations::EnableWaitingForInput();
    co_return;
}

ScriptTarget ScriptTarget::Parse(const std::string& text) {
    const std::string trimmed = StringUtils::TrimFull(text);
    const auto dot = trimmed.find('.');
    if (dot == std::string::npos) return {trimmed, ""};
    return {trimmed.substr(0, dot), trimmed.substr(dot + 1)};
}

void Gosub::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Path", "", &Path, true});
}

pf::Task<void> Gosub::ExecuteAsync() {
    const ScriptTarget target = ScriptTarget::Parse(Path.ValueOr(""));
    const std::optional<ReturnSpot> played = PlayerOperations::PlayedSpot();
    const std::string playedName = played ? played->ScriptName : std::string();
    PlayerOperations::PushGosubReturnSpot(ReturnSpot{playedName, played ? played->LineIndex + 1 : 0, 0});
    pushed_ = true;
    const std::string scriptName = target.ScriptName.empty() ? playedName : target.ScriptName;
    if (scriptName.empty()) {
        ZuLogger::LogError("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) +
                           ": gosub names no script and none is played.");
        co_return;
    }
    co_await PlayerOperations::PlayFromAsync(scriptName, 0, 0, target.Label);
}

pf::Task<void> Gosub::UndoAsync() {
    if (pushed_) {
        pushed_ = false;
        (void)PlayerOperations::PopGosubReturnSpot();
    }
    co_return;
}

pf::Task<void> Return::ExecuteAsync() {
    ScriptPlayer* player = Engine::GetService<ScriptPlayer>();
    if (!player) co_return;
    std::vector<PlaybackSpot>& spots = player->LastGosubReturnSpots;
    if (spots.empty() || StringUtils::IsNullEmptyOrWhiteSpace(spots.back().ScriptName)) {
        ZuLogger::LogWarning("Failed to return to the last gosub: state data is missing or invalid.");
        co_return;
    }
    const PlaybackSpot spot = spots.back();
    spots.pop_back();
    popped_ = ReturnSpot{spot.ScriptName, spot.LineIndex, spot.InlineIndex};
    if (player->PlayedScript && StringUtils::EqualsFastIgnoreCase(player->PlayedScript->Name(), spot.ScriptName)) {
        player->Play(player->PlayedScript, spot.LineIndex, 0);
        co_return;
    }
    // No state reset on the way back: gosub entered the other script without
    // one, and the caller finds its scene as it left it.
    co_await player->PreloadAndPlayAsync(spot.ScriptName, spot.LineIndex, 0);
}

pf::Task<void> Return::UndoAsync() {
    if (popped_) {
        PlayerOperations::PushGosubReturnSpot(*popped_);
        popped_.reset();
    }
    co_return;
}

} // namespace Kestrova
