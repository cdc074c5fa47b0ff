#pragma once
// Which playlist indices of which scripts were ever executed, kept in the
// global state across runs of the game: it decides what the read-only skip
// may skip and counts the player's progress.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "story/engine/common/Pair.h"

namespace Kestrova {

PF_JSON_FIELDS(IntRange, startIndex, endIndex);

class PlayedScriptRegister {
public:
    struct PlayedScript {
        std::string ScriptName;
        // Inclusive playlist index ranges, in order of creation.
        std::vector<IntRange> PlayedIndexes;
    };

    void RegisterPlayedIndex(const std::string& scriptName, std::int32_t index);
    // Makes an empty entry for a script it has not seen (saved with it).
    bool IsIndexPlayed(const std::string& scriptName, std::int32_t index);
    std::int32_t CountPlayed() const;

    std::vector<PlayedScript> playedScripts;

private:
    PlayedScript& EntryOf(const std::string& scriptName);
};
PF_JSON_FIELDS(PlayedScriptRegister::PlayedScript, ScriptName, PlayedIndexes);
PF_JSON_FIELDS(PlayedScriptRegister, playedScripts);

} // namespace Kestrova
