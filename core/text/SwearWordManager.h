#pragma once
// Finds banned words in a nickname, a chat line or a room title and masks
// them: a plain substring search (no word boundaries), case-insensitive on
// the input side, Knuth-Morris-Pratt over UTF-16 units; every unit of every
// occurrence becomes one mask unit, so the text keeps its length. The
// nickname checks ask IsSwearWordNickName, the chat paths pass each line
// through CheckAndReplaceChat, and the settings word check, the share
// message and the room-title checks ask IsSwearWordChat.
//
// A manager component created on first use that survives scene changes. The
// list is the application's template "PluginObject/SwearWordData",
// instantiated on the first check and kept for the rest of the run.
//
// Hits are ordered by list index, then start index; overlapping occurrences
// of one word are all found ("aaa" holds "aa" at 0 and 1), and the masking
// covers the union of every hit's range.
//
// Decided:
// - Lower-casing is the invariant simple case mapping (pf::ToLowerInvariant),
//   one unit for one unit, the same on every device: a Turkish-culture device
//   would otherwise turn "I" into a dotless i and miss the list's words.
// - The instantiated list is parented under the manager's own object, so it
//   survives scene changes with it instead of being reloaded after each.
// - Each check rebuilds every word's failure table, as the list may change
//   between calls; only the table's storage is reused.
// - An empty word given to GetSwearWordStartingIndexes or GetPi gives no
//   starts and an empty table (the check skips empty entries before that).
// - Hit ranges outside the text cover nothing, so masking with foreign hits
//   never reads past the text.
// - The lines with placeholders go to the formatted logger forms, which keep
//   nothing; the plain lines ("text is null", "detected swear word!!",
//   "completed", the missing-list errors) are kept.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "core/text/SwearWordData.h"

class SwearWordManager : public SingletonComponent<SwearWordManager> {
public:
    // One occurrence of a banned word in the input, in UTF-16 units.
    struct detectedSwearWord {
        std::u16string swearWord;
        std::int32_t startIndex = 0;
        std::int32_t endIndex = 0; // inclusive: startIndex + length - 1
        std::int32_t dbIndex = 0;  // index of the word in the list
        bool IsIncludedIndex(std::int32_t i) const { return startIndex <= i && i <= endIndex; }
    };

    // The mask unit, set when the component is created.
    char16_t replaceChar = u'*';

    // The list, instantiated from its template on first use; none when the
    // template is missing.
    SwearWordData* swearWordData();
    // Replaces the list.
    void SetSwearWordData(SwearWordData* data);

    bool IsSwearWordNickName(std::string_view text);
    bool IsSwearWordChat(std::string_view text);
    std::string CheckAndReplaceNcikName(std::string_view text);
    std::string CheckAndReplaceChat(std::string_view text);

    // Empty for an empty input and after a failure.
    std::vector<detectedSwearWord> GetDetectedSwearWords(std::string_view text,
                                                         const std::vector<std::u16string>& words);
    static std::vector<std::int32_t> GetSwearWordStartingIndexes(std::u16string_view text, std::u16string_view word);
    static std::vector<std::int32_t> GetPi(std::u16string_view word);
    std::string ReplaceSwearWord(const std::vector<detectedSwearWord>& hits, std::string_view text, char16_t mask);
    // The character is not used.
    static bool IsIncludedSwearingIndex(const std::vector<detectedSwearWord>& hits, char16_t character,
                                        std::int32_t index);
    // Does nothing: the list loads on first use.
    void LoadSwearWords() {}

protected:
    void OnCreateSingleton() override;

private:
    bool HasSwearWord(std::string_view text);
    std::string Masked(std::string_view text, std::string_view errorLine);

    pf::Ref<SwearWordData> _swearWordData;
    std::vector<std::int32_t> piScratch_;
};
