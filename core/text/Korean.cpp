/*
 * Replaces particle markers by the form that fits the syllable before them. One table feeds both
 * the search pattern and the lookup map, so a marker added there works in both. ReplaceJosa is the
 * entry point and runs Replace on a single shared Josa.
 */
#include "core/text/Korean.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/lib/Utf16.h"

namespace {

struct Marker {
    const char* marker;
    const char16_t* josa1;
    const char16_t* josa2;
};

// In the order the expression tries them at each position.
constexpr Marker kMarkers[] = {
    {"(이)가", u"이", u"가"},     {"(와)과", u"과", u"와"},     {"(을)를", u"을", u"를"},
    {"(은)는", u"은", u"는"},     {"(아)야", u"아", u"야"},     {"(이)야", u"이야", u"야"},
    {"(이)여", u"이여", u"여"},   {"(으)로", u"으로", u"로"},   {"(이)라", u"이라", u"라"},
};

constexpr char16_t kSyllableFirst = 0xAC00;
constexpr char16_t kSyllableLast = 0xD7A3;
constexpr int kRieul = 8;

bool IsSyllable(char16_t c) { return c >= kSyllableFirst && c <= kSyllableLast; }
// Hangul syllables are laid out in runs of 28, one per final consonant, with 0 for none: 가 (AC00)
// gives 0 and 갈 (AC08) gives 8, which is kRieul.
int FinalIndex(char16_t c) { return (c - kSyllableFirst) % 28; }

std::string BuildPattern() {
    std::string pattern;
    for (const Marker& m : kMarkers) {
        if (!pattern.empty()) pattern += '|';
        for (const char* p = m.marker; *p; ++p) {
            // Unescaped parentheses would form a group, and "(이)가" would then match the plain text
            // "이가".
            if (*p == '(' || *p == ')') pattern += '\\';
            pattern += *p;
        }
    }
    return pattern;
}

} // namespace

Korean::Josa::Josa() : _josaRegex(BuildPattern()) {
    for (const Marker& m : kMarkers) _josaPatternPaird.emplace(m.marker, JosaPair{m.josa1, m.josa2});
}

bool Korean::Josa::HasJong(char16_t c) { return IsSyllable(c) && FinalIndex(c) > 0; }

bool Korean::Josa::HasJongExceptRieul(char16_t c) {
    if (!IsSyllable(c)) return false;
    int j = FinalIndex(c);
    return j != 0 && j != kRieul;
}

std::string Korean::Josa::Replace(std::string_view text) const {
    if (text.empty()) return {};
    std::vector<pf::RegexMatch> matches = _josaRegex.Matches(text);
    if (matches.empty()) return std::string(text);

    const std::u16string units = pf::Utf8ToUtf16(text);
    std::u16string out;
    out.reserve(units.size());
    std::size_t copied = 0;
    for (const pf::RegexMatch& m : matches) {
        // The pattern is built from the same markers as the map's keys, so the lookup finds an
        // entry for each match.
        const JosaPair& pair = _josaPatternPaird.find(m.value)->second;
        const std::u16string* form = &pair.josa1;
        if (m.index > 0) {
            std::size_t p = m.index - 1;
            char16_t c = units[p];
            // A loop, because several tags may close in a row, as in "name[-][-]".
            while (c == u']') {
                // Walk back over a tag that closes right before the marker.
                std::size_t open = std::u16string::npos;
                for (std::size_t k = p; k-- > 0;)
                    if (units[k] == u'[') {
                        open = k;
                        break;
                    }
                if (open == std::u16string::npos || open == 0) return std::string(text);
                p = open - 1;
                c = units[p];
            }
            if (!IsSyllable(c)) {
                form = &pair.josa2;
            } else {
                int j = FinalIndex(c);
                // For example 울 has final 8, so "서울(으)로" becomes "서울로".
                if (j == 0 || (m.value == "(으)로" && j == kRieul)) form = &pair.josa2;
            }
        }
        // Copies the text between the previous marker and this one; match positions count UTF-16
        // units, as units does.
        out.append(units, copied, m.index - copied);
        out += *form;
        copied = m.index + m.length;
    }
    out.append(units, copied, std::u16string::npos);
    return pf::Utf16ToUtf8(out);
}

const Korean::Josa& Korean::Instance() {
    static const Josa josa;
    return josa;
}

std::string Korean::ReplaceJosa(std::string_view text) {
    try {
        // Instance() is called inside the try, so a failure while building the pattern on first
        // use is caught as well.
        return Instance().Replace(text);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        return std::string(text);
    }
}
