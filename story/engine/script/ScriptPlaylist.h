#pragma once
// The command objects of one script in execution order: every command line,
// explicit and inlined, built through the command type table. A line whose
// command has no type is left out (and logged with its line), so playlist
// indices and script positions do not line up.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

class Script;

class ScriptPlaylist {
public:
    explicit ScriptPlaylist(const Script& script);
    ScriptPlaylist(std::string scriptName, std::vector<std::shared_ptr<Command>> commands);

    const std::string& ScriptName() const { return scriptName_; }
    const std::vector<std::shared_ptr<Command>>& Commands() const { return commands_; }
    int Count() const { return static_cast<int>(commands_.size()); }
    bool IsIndexValid(int index) const { return index >= 0 && index < Count(); }
    // The playlist index of the command, -1 when it is not in the list.
    int IndexOf(const Command* command) const;

    // None outside 0 <= index < Count.
    Command* GetCommandByIndex(int index) const;
    // The first command at exactly that line and inline index, or none.
    Command* GetCommandByLine(int lineIndex, int inlineIndex) const;
    // The first command whose line index >= lineIndex and whose inline index
    // >= inlineIndex (both tests on their own), or none.
    Command* GetFirstCommandAfterLine(int lineIndex, int inlineIndex) const;

    // The preloadable commands of the index range hold their resources,
    // loading together; an invalid range of a non-empty list is logged.
    pf::Task<void> HoldResourcesAsync();
    pf::Task<void> HoldResourcesAsync(int startIndex, int endIndex);
    void ReleaseResources();
    void ReleaseResources(int startIndex, int endIndex);

private:
    bool CheckRange(int startIndex, int endIndex, const char* action) const;

    std::string scriptName_;
    std::vector<std::shared_ptr<Command>> commands_;
};

} // namespace Kestrova
