/*
 * Keeps the executed playlist indices of each script as inclusive ranges, recording an index only
 * when no range holds it yet, so that CountPlayed can simply add up range lengths.
 */
#include "story/engine/script/PlayedScriptRegister.h"

namespace Kestrova {

// The reference points into playedScripts, so adding another script can leave it dangling.
PlayedScriptRegister::PlayedScript& PlayedScriptRegister::EntryOf(const std::string& scriptName) {
    for (auto& entry : playedScripts) {
        if (entry.ScriptName == scriptName) return entry;
    }
    playedScripts.push_back(PlayedScript{scriptName, {}});
    return playedScripts.back();
}

void PlayedScriptRegister::RegisterPlayedIndex(const std::string& scriptName, std::int32_t index) {
    if (IsIndexPlayed(scriptName, index)) return;
    auto& ranges = EntryOf(scriptName).PlayedIndexes;
    // Grows the first range it touches; ranges that come to meet stay apart.
    for (auto& range : ranges) {
        // With ranges 1-2 and 4-5, index 3 makes the first one 1-3 and leaves 4-5 alone.
        if (range.startIndex == index + 1) {
            range.startIndex = index;
            return;
        }
        if (range.endIndex == index - 1) {
            range.endIndex = index;
            return;
        }
    }
    ranges.emplace_back(index, index);
}

bool PlayedScriptRegister::IsIndexPlayed(const std::string& scriptName, std::int32_t index) {
    for (const auto& range : EntryOf(scriptName).PlayedIndexes) {
        if (range.Contains(index)) return true;
    }
    return false;
}

std::int32_t PlayedScriptRegister::CountPlayed() const {
    std::int64_t count = 0;
    for (const auto& entry : playedScripts) {
        // Both ends count, so 3-6 adds 4; 64 bits keep the subtraction from overflowing.
        for (const auto& range : entry.PlayedIndexes) count += static_cast<std::int64_t>(range.endIndex) - range.startIndex + 1;
    }
    return static_cast<std::int32_t>(count);
}

} // namespace Kestrova
