/*
 * Turns a UTF-8 text into a yes-or-no answer or a masked copy by matching it against the
 * banned-word list. Each public check first gets the list through swearWordData(), which builds it
 * when none is set, then hands its words to GetDetectedSwearWords. That method searches a
 * lower-cased UTF-16 copy and returns index ranges, which ReplaceSwearWord applies to a fresh
 * conversion of the original text. Both steps must therefore count in the same units. The
 * anonymous helpers do the matching, and the member table piScratch_ is refilled for every word
 * searched.
 */
#include "core/text/SwearWordManager.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

namespace {

// The failure table of a non-empty word: for each position, the length of
// the longest proper prefix of the word that is also a suffix of the part
// up to that position.
void BuildPi(std::u16string_view word, std::vector<std::int32_t>& pi) {
    // An empty word leaves an empty table and skips the loop. For "abab" the table becomes 0, 0,
    // 1, 2: at the last unit the prefix "ab" is also the ending.
    pi.assign(word.size(), 0);
    std::size_t k = 0;
    for (std::size_t q = 1; q < word.size(); ++q) {
        while (k > 0 && word[q] != word[k]) k = static_cast<std::size_t>(pi[k - 1]);
        if (word[q] == word[k]) pi[q] = static_cast<std::int32_t>(++k);
    }
}

// Knuth-Morris-Pratt: calls onStart with the start of every occurrence,
// overlapping ones included, in increasing order.
template <class OnStart>
void Search(std::u16string_view text, std::u16string_view word, std::vector<std::int32_t>& pi, OnStart&& onStart) {
    const std::size_t m = word.size();
    // This test must stay ahead of the loop, which reads word[0] and pi[m - 1] and so needs at
    // least one unit.
    if (m == 0 || text.size() < m) return;
    BuildPi(word, pi);
    std::size_t j = 0;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (j == 0) {
            // Nothing matched yet: skip straight to the next unit that can
            // begin the word (the same starts as stepping unit by unit).
            p = text.find(word[0], p);
            if (p == std::u16string_view::npos) return;
        }
        while (j > 0 && text[p] != word[j]) j = static_cast<std::size_t>(pi[j - 1]);
        if (text[p] == word[j]) {
            if (j + 1 == m) {
                onStart(p + 1 - m);
                // Falling back to the longest prefix that is also an ending, instead of to 0, is
                // what finds overlaps. With "abab" in "ababab", the hit at 0 leaves j at 2, and
                // two more units complete the hit at 2.
                j = static_cast<std::size_t>(pi[m - 1]);
            } else {
                ++j;
            }
        }
    }
}

} // namespace

void SwearWordManager::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

SwearWordData* SwearWordManager::swearWordData() {
    // A failed load or build leaves the reference empty, so the next check tries again. Exceptions
    // are logged here and do not reach the callers, which test the returned pointer instead.
    if (!_swearWordData) {
        try {
            if (const pf::Template* source = pf::Resources::Load<pf::Template>(SwearWordData::path)) {
                if (pf::SceneObject* list = pf::BuildTemplate(source, gameObject()))
                    _swearWordData = pf::Ref<SwearWordData>(list->GetComponent<SwearWordData>());
            }
        } catch (const std::exception& error) {
            ZuLogger::LogException(error);
        }
    }
    return _swearWordData.Get();
}

// A list set before the first check keeps the template from being loaded, since swearWordData()
// builds one only while its reference is empty.
void SwearWordManager::SetSwearWordData(SwearWordData* data) { _swearWordData = pf::Ref<SwearWordData>(data); }

bool SwearWordManager::IsSwearWordNickName(std::string_view text) { return HasSwearWord(text); }

bool SwearWordManager::IsSwearWordChat(std::string_view text) { return HasSwearWord(text); }

std::string SwearWordManager::CheckAndReplaceNcikName(std::string_view text) {
    return Masked(text, "[SwearWordManager.CheckAndReplaceNcikName] nickNameData is null");
}

std::string SwearWordManager::CheckAndReplaceChat(std::string_view text) {
    return Masked(text, "[SwearWordManager.CheckAndReplaceNcikName] nickNameData is null");
}

// Without a list the answer is false after an error line. Unlike Masked, this path reads the words
// without looking at count.
bool SwearWordManager::HasSwearWord(std::string_view text) {
    SwearWordData* data = swearWordData();
    if (!data) {
        ZuLogger::LogError("[SwearWordManager.IsSwearWodNickName] nickNameData is null");
        return false;
    }
    return !GetDetectedSwearWords(text, data->swearWords).empty();
}

std::string SwearWordManager::Masked(std::string_view text, std::string_view errorLine) {
    SwearWordData* data = swearWordData();
    // The pointer test comes first because count is read through it. In either case the caller
    // gets its text back unchanged, with errorLine in the log.
    if (!data || data->count < 1) {
        ZuLogger::LogError(errorLine);
        return std::string(text);
    }
    return ReplaceSwearWord(GetDetectedSwearWords(text, data->swearWords), text, replaceChar);
}

std::vector<SwearWordManager::detectedSwearWord>
SwearWordManager::GetDetectedSwearWords(std::string_view text, const std::vector<std::u16string>& words) {
    if (text.empty()) {
        ZuLogger::Debug("[SwearWordManager] text is null");
        return {};
    }
    std::vector<detectedSwearWord> hits;
    try {
        // The ranges found in this copy are later used on the original text, so lower-casing must
        // not change the number of units.
        const std::u16string lower = pf::ToLowerInvariant(pf::Utf8ToUtf16(text));
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::u16string& word = words[i];
            // Skipped entries still advance i, so dbIndex stays the word's real position in the
            // list.
            if (word.empty()) {
                ZuLogger::Debug("[SwearWordManager] data is null / index = {0}", i);
                continue;
            }
            Search(lower, word, piScratch_, [&](std::size_t start) {
                // A three-unit word found at 4 is stored as 4 to 6. The minus one cannot wrap, as
                // empty words were skipped above.
                hits.push_back({word, static_cast<std::int32_t>(start),
                                static_cast<std::int32_t>(start + word.size() - 1), static_cast<std::int32_t>(i)});
            });
        }
    } catch (const std::exception& error) {
        ZuLogger::LogError("[SwearWordManager.GetDetectedSwearWords] error = {0}", error.what());
        // Words searched before the failure may already have added hits; dropping them makes a
        // failure give no result rather than a partial one.
        hits.clear();
    }
    if (!hits.empty()) {
        ZuLogger::Debug("[SwearWordManager] detected swear word!!");
        // The placeholders go by argument number, not by their place in the text: {3} is the end
        // index, passed last. Reordering the arguments would mix up the values.
        for (const detectedSwearWord& hit : hits)
            ZuLogger::Debug("[SwearWordManager] startingIndex = {0}, endIndex = {3}, swearWord = {1}, dbIndex = {2}",
                            hit.startIndex, pf::Utf16ToUtf8(hit.swearWord), hit.dbIndex, hit.endIndex);
    }
    ZuLogger::Debug("[SwearWordManager] completed");
    return hits;
}

std::vector<std::int32_t> SwearWordManager::GetSwearWordStartingIndexes(std::u16string_view text,
                                                                        std::u16string_view word) {
    std::vector<std::int32_t> starts;
    std::vector<std::int32_t> pi;
    Search(text, word, pi, [&](std::size_t start) { starts.push_back(static_cast<std::int32_t>(start)); });
    return starts;
}

std::vector<std::int32_t> SwearWordManager::GetPi(std::u16string_view word) {
    std::vector<std::int32_t> pi;
    BuildPi(word, pi);
    return pi;
}

std::string SwearWordManager::ReplaceSwearWord(const std::vector<detectedSwearWord>& hits, std::string_view text,
                                               char16_t mask) {
    if (hits.empty()) return std::string(text);
    try {
        std::u16string units = pf::Utf8ToUtf16(text);
        const auto length = static_cast<std::int64_t>(units.size());
        for (const detectedSwearWord& hit : hits) {
            // The bounds are signed and clamped, so an empty text gives last = -1 and the loop
            // does not run. In a text of 5 units, a hit from 3 to 9 masks only units 3 and 4.
            const std::int64_t first = std::max<std::int64_t>(hit.startIndex, 0);
            const std::int64_t last = std::min<std::int64_t>(hit.endIndex, length - 1);
            // Writing one unit twice does no harm, so overlapping hits need no merging: "xAAa"
            // with the word "aa" has hits 1 to 2 and 2 to 3 and becomes "x***".
            for (std::int64_t i = first; i <= last; ++i) units[static_cast<std::size_t>(i)] = mask;
        }
        return pf::Utf16ToUtf8(units);
    } catch (const std::exception& error) {
        ZuLogger::LogError("[SwearWordManager.ReplaceSwearWord] error = {0}", error.what());
        return std::string(text);
    }
}

bool SwearWordManager::IsIncludedSwearingIndex(const std::vector<detectedSwearWord>& hits, char16_t /*character*/,
                                               std::int32_t index) {
    return std::any_of(hits.begin(), hits.end(),
                       [index](const detectedSwearWord& h) { return h.IsIncludedIndex(index); });
}
