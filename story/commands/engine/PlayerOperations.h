#pragma once
// What the script commands ask of the script player and the variables, in
// one place: the player's waiting for input, its gosub return stack and its
// playing from a spot, and the custom variables with the global save.
#include <optional>
#include <string>

#include "platform/engine/Task.h"

namespace Kestrova {

// A place in a script the return command plays from.
struct ReturnSpot {
    std::string ScriptName;
    int LineIndex = 0;
    int InlineIndex = 0;
};

class PlayerOperations {
public:
    PlayerOperations() = delete;

    static void EnableWaitingForInput();
    // The played script's name and the played command's line index; none
    // when nothing plays.
    static std::optional<ReturnSpot> PlayedSpot();
    // False, and nothing pushed, when the stack holds
    // ScriptPlayer::MaxGosubDepth spots already.
    static bool PushGosubReturnSpot(const ReturnSpot& spot);
    // None when the stack is empty.
    static std::optional<ReturnSpot> PopGosubReturnSpot();
    // Stops the player for a script that cannot go on (logged before): the
    // story takes its failure path.
    static void FailPlayback();
    // Plays the script from the spot, or from the label when one is given:
    // the played script in place, another one loaded by name.
    static pf::Task<void> PlayFromAsync(const std::string& scriptName, int lineIndex, int inlineIndex,
                                        const std::string& label);

    static std::optional<std::string> GetVariableValue(const std::string& name);
    static void SetVariableValue(const std::string& name, const std::string& value);
    // Names beginning with a lower-case "g_" are global.
    static bool IsGlobalVariable(const std::string& name);
    static pf::Task<void> SaveGlobalStateAsync();
};

} // namespace Kestrova
