/*
 * Turns a script's command lines into a flat list of command objects, looks commands up in it, and
 * has their resources loaded or released by index range. Construction fixes the order that
 * playlist indices count in, while the line lookups compare each command's own LineIndex and
 * InlineIndex. Holding and releasing share one range check and pass over commands that are not
 * IPreloadable.
 */
#include "story/engine/script/ScriptPlaylist.h"

#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"
#include "story/engine/script/Script.h"

namespace Kestrova {

ScriptPlaylist::ScriptPlaylist(const Script& script) : scriptName_(script.Name()) {
    for (const auto& line : script.CollectAllCommandLines()) {
        if (auto command = Command::FromScriptLine(*line, false)) commands_.push_back(std::move(command));
    }
}

ScriptPlaylist::ScriptPlaylist(std::string scriptName, std::vector<std::shared_ptr<Command>> commands)
    : scriptName_(std::move(scriptName)), commands_(std::move(commands)) {}

int ScriptPlaylist::IndexOf(const Command* command) const {
    for (int i = 0; i < Count(); ++i) {
        if (commands_[static_cast<std::size_t>(i)].get() == command) return i;
    }
    return -1;
}

Command* ScriptPlaylist::GetCommandByIndex(int index) const {
    return IsIndexValid(index) ? commands_[static_cast<std::size_t>(index)].get() : nullptr;
}

Command* ScriptPlaylist::GetCommandByLine(int lineIndex, int inlineIndex) const {
    for (const auto& command : commands_) {
        if (command->LineIndex == lineIndex && command->InlineIndex == inlineIndex) return command.get();
    }
    return nullptr;
}

Command* ScriptPlaylist::GetFirstCommandAfterLine(int lineIndex, int inlineIndex) const {
    for (const auto& command : commands_) {
        if (command->LineIndex >= lineIndex && command->InlineIndex >= inlineIndex) return command.get();
    }
    return nullptr;
}

bool ScriptPlaylist::CheckRange(int startIndex, int endIndex, const char* action) const {
    if (IsIndexValid(startIndex) && IsIndexValid(endIndex) && endIndex >= startIndex) return true;
    ZuLogger::LogError(pf::Format("Failed to {0} `{1}` script resources: [{2}, {3}] is not a valid range.", action,
                                  scriptName_, startIndex, endIndex));
    return false;
}

// On an empty list the end index is -1; the overload returns on emptiness before the range check,
// so nothing is logged.
pf::Task<void> ScriptPlaylist::HoldResourcesAsync() { return HoldResourcesAsync(0, Count() - 1); }

// Both ends are inclusive, hence the + 1 on the copied range's end; startIndex equal to endIndex
// holds one command.
pf::Task<void> ScriptPlaylist::HoldResourcesAsync(int startIndex, int endIndex) {
    if (commands_.empty() || !CheckRange(startIndex, endIndex, "preload")) co_return;
    // Copies: the list may be rebuilt while the loads run.
    std::vector<std::shared_ptr<Command>> range(commands_.begin() + startIndex, commands_.begin() + endIndex + 1);
    // The tasks are collected first and awaited together, so one load does not wait for the one
    // before it.
    std::vector<pf::Task<void>> holds;
    for (const auto& command : range) {
        if (auto* preloadable = dynamic_cast<IPreloadable*>(command.get())) holds.push_back(preloadable->HoldResourcesAsync());
    }
    if (!holds.empty()) co_await pf::WhenAll(std::move(holds));
}

void ScriptPlaylist::ReleaseResources() { ReleaseResources(0, Count() - 1); }

void ScriptPlaylist::ReleaseResources(int startIndex, int endIndex) {
    if (commands_.empty() || !CheckRange(startIndex, endIndex, "unload")) return;
    for (int i = startIndex; i <= endIndex; ++i) {
        if (auto* preloadable = dynamic_cast<IPreloadable*>(commands_[static_cast<std::size_t>(i)].get()))
            preloadable->ReleaseResources();
    }
}

} // namespace Kestrova
