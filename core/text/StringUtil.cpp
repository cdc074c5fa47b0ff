/*
 * Classifies, measures, cuts and lays out text, mostly by decoding UTF-8 to UTF-16 and testing one
 * unit at a time. The name and chat checks combine the character classes, the size checks rest on
 * GetTextLength, and GetWordWrapText uses the count that skips tags. Two pieces of state outlive a
 * call: a builder string edited by the Set, Append, Replace and Clear steps, and the part list
 * refilled by GetLastIndexString. Builder steps depend on their order: a new text begins with a
 * Set step or ClearText, otherwise it grows on what the previous user left.
 */
#include "core/text/StringUtil.h"

#include <array>
#include <string_view>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/lib/EucKr.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/Regex.h"
#include "platform/lib/Utf16.h"

namespace {

// The space is in the set, but '-', '.', ',' and the square brackets are not, so a name accepted
// by IsValiddStr cannot hold a tag like those Coloring writes.
constexpr std::array<char16_t, 21> kSpecialCharacters{u'~', u'!', u'@', u'#', u'$', u'%', u'^',
                                                      u'&', u'*', u'(', u')', u'_', u'+', u'|',
                                                      u'<', u'>', u'?', u'/', u'{', u'}', u' '};

bool InRange(char16_t c, char16_t lo, char16_t hi) { return c >= lo && c <= hi; }

std::string UnitText(char16_t c) { return pf::Utf16ToUtf8(std::u16string_view(&c, 1)); }

std::u16string Units(std::string_view text) { return pf::Utf8ToUtf16(text); }

} // namespace

// ---- character classes ------------------------------------------------------

bool StringUtil::IsEnglish(char16_t c) {
    bool ok = InRange(c, u'A', u'Z') || InRange(c, u'a', u'z');
    if (ok) ZuLogger::Debug("IsEnglish char = {0}", c);
    return ok;
}

bool StringUtil::IsNumeric(char16_t c) {
    bool ok = InRange(c, u'0', u'9');
    if (ok) ZuLogger::Debug("IsNumeric char = {0}", c);
    return ok;
}

// Whole syllables run from U+AC00 to U+D7A3. isAllowInitial adds the ranges of single letters, so
// a lone U+314B passes in chat, which uses true, and fails in names, which use false.
bool StringUtil::IsKorean(char16_t c, bool isAllowInitial) {
    bool ok = InRange(c, 0xAC00, 0xD7A3) ||
              (isAllowInitial && (InRange(c, 0x1100, 0x11FF) || InRange(c, 0x3131, 0x318E)));
    if (ok) ZuLogger::Debug("IsKorean char = {0}", c);
    return ok;
}

bool StringUtil::IsJapanese(char16_t c) {
    bool ok = InRange(c, 0x3040, 0x309F) || InRange(c, 0x30A0, 0x30FF) || c == 0x3005 || InRange(c, 0x4E00, 0x9FBF);
    if (ok) ZuLogger::Debug("IsJapanese char = {0}", c);
    return ok;
}

bool StringUtil::IsChinese(char16_t c) {
    bool ok = InRange(c, 0x3400, 0x4DB5) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0x2E80, 0x2EFF) ||
              InRange(c, 0xF900, 0xFA6A);
    if (ok) ZuLogger::Debug("IsChinese char = {0}", c);
    return ok;
}

// The range begins at the space, so control units such as a tab or a line feed match no class, and
// IsValidSpeech returns true for a text that holds one.
bool StringUtil::IsBasicLatin(char16_t c) {
    bool ok = InRange(c, 0x20, 0x7F);
    if (ok) ZuLogger::Debug("IsBasicLatin char = {0}", c);
    return ok;
}

bool StringUtil::IsAvailableSpecialCharacters(char16_t c) {
    for (char16_t s : kSpecialCharacters)
        if (s == c) {
            ZuLogger::Debug("IsAvailableSpecialCharacters char = {0}", c);
            return true;
        }
    return false;
}

bool StringUtil::IsThai(std::string_view text) {
    for (char16_t c : Units(text))
        if (InRange(c, 0x0E01, 0x0E5B)) return true;
    return false;
}

// ---- text checks --------------------------------------------------------------

bool StringUtil::IsValiddStr(std::string_view text) {
    for (char16_t c : Units(text)) {
        bool ok = IsEnglish(c) || IsKorean(c, false) || IsJapanese(c) || IsChinese(c) || IsNumeric(c) ||
                  IsAvailableSpecialCharacters(c);
        if (!ok) {
            ZuLogger::Debug("[StringUtil.IsVaildStr] not valid = {0}", c);
            return false;
        }
        ZuLogger::Debug("[StringUtil.IsVaildStr] valid = {0}", c);
    }
    return true;
}

bool StringUtil::IsValidSpeech(std::string_view text) {
    for (char16_t c : Units(text)) {
        // Wider than the name check: single Korean letters pass, and IsBasicLatin admits '-', '.'
        // and the brackets. Empty text has no failing unit and returns false, meaning acceptable.
        bool ok = IsEnglish(c) || IsKorean(c, true) || IsJapanese(c) || IsChinese(c) || IsNumeric(c) ||
                  IsBasicLatin(c);
        if (!ok) {
            ZuLogger::Debug("[StringUtil.IsValidSpeech] not valid = {0}", c);
            return true;
        }
        ZuLogger::Debug("[StringUtil.IsValidSpeech] valid = {0}", c);
    }
    return false;
}

// One space at the end is enough: "ab " and " " give true, while "a b" gives false.
bool StringUtil::IsDoubleSpaceChar(std::string_view text) {
    if (text.empty()) return false;
    // Spaces are single bytes in UTF-8, so the byte view answers for the units.
    return text.find("  ") != std::string_view::npos || text.back() == ' ';
}

bool StringUtil::IsStartSpaceChar(std::string_view text) { return !text.empty() && text.front() == ' '; }

bool StringUtil::IsIncludedSpaceChar(std::string_view text) { return text.find(' ') != std::string_view::npos; }

bool StringUtil::IsIncludedLineFeed(std::string_view text) { return text.find('\n') != std::string_view::npos; }

// ---- display width ------------------------------------------------------------

int StringUtil::GetTextLength(std::string_view text) {
    int width = 0;
    for (char16_t c : Units(text)) {
        // Going through IsEnglish and IsNumeric would write a debug line for each match. A space
        // is wide too: "AB 가" gives 1 + 1 + 2 + 2 = 6.
        bool narrow = InRange(c, u'A', u'Z') || InRange(c, u'a', u'z') || InRange(c, u'0', u'9');
        width += narrow ? 1 : 2;
    }
    return width;
}

bool StringUtil::IsOverSizeANSI(std::string_view text, int maxSize) { return GetTextLength(text) > maxSize; }

int StringUtil::GetANSILeftSize(std::string_view text, int maxSize) { return maxSize - GetTextLength(text); }

std::pair<int, bool> StringUtil::GetOverSizeANSICount(std::string_view text, int maxSize) {
    int width = GetTextLength(text);
    return {maxSize - width, width > maxSize};
}

// ---- byte measures --------------------------------------------------------------

namespace {

std::size_t ByteCount(std::string_view text, StringUtil::Encoding encoding) {
    switch (encoding) {
    case StringUtil::Encoding::EUC_KR: return pf::EucKrByteCount(text);
    case StringUtil::Encoding::Unicode: return 2 * pf::Utf16Length(text);
    case StringUtil::Encoding::UTF8: break;
    }
    // Reached for UTF8 and for a value outside the enumeration. Broken input is measured after its
    // repair, so the result can differ from the size of the bytes passed in.
    return pf::SanitizeUtf8(text).size();
}

} // namespace

int StringUtil::GetByteLength(std::string_view msg, Encoding encoding) {
    if (msg.empty()) {
        ZuLogger::LogError("[StringUtil.GetByteLength] string is null");
        return 0;
    }
    return static_cast<int>(ByteCount(msg, encoding));
}

std::string StringUtil::GetLimitedByte(std::string_view msg, int byteLength, int sampleLength, Encoding encoding) {
    if (static_cast<long long>(ByteCount(msg, encoding)) <= byteLength) return std::string(msg);
    std::size_t length = pf::Utf16Length(msg);
    // byteLength only decides whether to shorten; sampleLength says how many units stay. A
    // negative one must be caught before the cast, which would make it huge and keep the whole
    // text.
    std::size_t take = sampleLength < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(sampleLength), length);
    return pf::Utf16Substring(msg, 0, take) + "...";
}

// The dots come on top of maxByte. With a limit of 4, "가나다" takes 6 bytes and is cut to "가나",
// which is 4 bytes, or 7 with the dots.
std::string StringUtil::LimitByte(std::string_view text, int maxByte, bool isOverByteToDot) {
    std::size_t budget = maxByte < 0 ? 0 : static_cast<std::size_t>(maxByte);
    if (pf::EucKrByteCount(text) <= budget) return std::string(text);
    std::string cut = pf::EucKrTruncate(text, budget);
    if (isOverByteToDot) cut += "...";
    return cut;
}

std::string StringUtil::GetByte(std::string_view text, int maxByte) {
    return pf::Format("{0}/{1} byte", static_cast<long long>(pf::EucKrByteCount(text)), maxByte);
}

std::string StringUtil::GetStringToEncodingType(std::string_view msg, Encoding encoding) {
    if (encoding == Encoding::EUC_KR) return pf::EucKrRoundTrip(msg);
    // UTF-8 and UTF-16 hold every character: only broken input changes.
    return pf::SanitizeUtf8(msg);
}

// ---- numbers and case --------------------------------------------------------------

std::string StringUtil::GetNumberToDigit(std::int32_t number) {
    // The "#" placeholder prints nothing for zero, so zero needs its own text. Other values are
    // grouped: 1234567 becomes "1,234,567".
    return number == 0 ? std::string("0") : pf::FormatValue(number, "#,###");
}

std::string StringUtil::GetNumberToDigit(std::int64_t number) {
    return number == 0 ? std::string("0") : pf::FormatValue(number, "#,###");
}

// Zero is "0" whatever placeCount says. checkDecimal ignores placeCount and drops trailing zeros:
// 1.5 gives "1.5", while placeCount 2 without checkDecimal gives "1.50".
std::string StringUtil::GetNumberToDecimalPlace(float number, int placeCount, bool checkDecimal) {
    if (number == 0.0f) return "0";
    if (checkDecimal) return pf::FormatValue(number, "0.##");
    return pf::FormatValue(number, "F" + std::to_string(placeCount));
}

// Joins the digits that are left, so separate numbers merge and signs and decimal points vanish:
// "Lv.12/30" gives "1230". The pattern is built once, on the first call.
std::string StringUtil::ExtractNumb(std::string_view text) {
    static const pf::Regex nonDigit("\\D");
    return nonDigit.Replace(text, "");
}

std::string StringUtil::GetTitleCase(std::string_view text) { return pf::ToTitleCase(text); }

std::string StringUtil::GetForceTitleCase(std::string_view text) {
    return pf::ToTitleCase(pf::ToLowerInvariant(text));
}

// ---- layout helpers -----------------------------------------------------------------

std::string StringUtil::Coloring(const pf::Color& color, std::string_view text) {
    return Coloring(color.ToColor32(), text);
}

// X2 pads each channel to two hex digits, which keeps the tag at a fixed length: (255, 128, 0)
// opens with "[FF8000]".
std::string StringUtil::Coloring(pf::Color32 color, std::string_view text) {
    return pf::Format("[{1:X2}{2:X2}{3:X2}]{0}[-]", text, static_cast<int>(color.r), static_cast<int>(color.g),
                      static_cast<int>(color.b));
}

std::string StringUtil::GetAddedFirstNewLine(std::string_view text, int overLength) {
    if (text.empty()) {
        ZuLogger::LogWarning("[StringUtil.GetNewLineString] text is empty");
        return {};
    }
    if (IsIncludedLineFeed(text)) {
        ZuLogger::Log("[StringUtil.GetNewLineString] already text contains newLine");
        return std::string(text);
    }
    if (static_cast<long long>(pf::Utf16Length(text)) <= overLength) return std::string(text);
    // Only the first space becomes a break, and a text that starts with one stays unchanged. With
    // overLength 10, "Red Dragon King" has 15 units and breaks after "Red".
    std::size_t space = text.find(' ');
    if (space == std::string_view::npos || space == 0) return std::string(text);
    std::string out(text);
    out[space] = '\n';
    return out;
}

// The parts stay in the shared list until the next call, and arrTemp exposes them by reference.
// "a_b_c" leaves three parts and returns "c"; a trailing '_' returns an empty string.
std::string StringUtil::GetLastIndexString(std::string_view text) {
    std::vector<std::string>& parts = ArrTemp();
    // The list is cleared before text is read, so text must not be a view into the parts of an
    // earlier call.
    parts.clear();
    std::size_t start = 0;
    while (true) {
        std::size_t cut = text.find('_', start);
        parts.emplace_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return parts.back();
}

pf::Vector2 StringUtil::GetAddPositionXByLastWorldPostionOfFrontUILabelInPivotCenter(
    const pf::Vector3& labelLocalPosition, float labelWidth, bool isFrontPos, float addPositionX) {
    // The position is the label's centre, so half the width leads to an edge. With x 100, width 40
    // and addPositionX 5, the front gives 75 and the other side 125.
    float half = labelWidth / 2.0f;
    float x = isFrontPos ? labelLocalPosition.x - half - addPositionX : labelLocalPosition.x + half + addPositionX;
    return pf::Vector2{x, labelLocalPosition.y};
}

// Cuts each line after the last break character in reach, then trims it. "hello world" at width 5
// finds the space at index 5 and cuts at 6, giving "hello"; the next round finds no later break,
// cuts at 11 and gives "world".
std::string StringUtil::WordWrap(std::string_view text, int maxLineLength) {
    // A width below one would never move past the first unit.
    if (maxLineLength < 1)
        throw pf::ArgumentOutOfRangeException("[StringUtil.WordWrap] maxLineLength must be at least 1, was " +
                                              std::to_string(maxLineLength));
    static constexpr std::u16string_view kTrim = u" \r\n\t";
    static constexpr std::u16string_view kBreak = u" ,.?!:;-\n\r\t";
    const std::u16string units = Units(text);
    const std::size_t length = units.size();
    const std::size_t width = static_cast<std::size_t>(maxLineLength);
    std::u16string out;
    bool first = true;
    std::size_t pos = 0;
    while (pos < length) {
        std::size_t end = pos + width;
        std::size_t cut = 0;
        bool found = false;
        if (end <= length) {
            // The search includes index end, one past the width, so a space right after a full
            // line serves as its break. The minimum keeps the index inside the text when end
            // equals length.
            std::size_t from = std::min(length - 1, end);
            std::size_t at = units.find_last_of(kBreak, from);
            if (at != std::u16string::npos) {
                cut = at + 1;
                found = true;
            }
        } else {
            cut = length;
            found = true;
        }
        // The backward search runs to the start of the text and can return a break that an earlier
        // line already used. Cutting there would make no progress; the hard cut lies at least one
        // unit past pos, which guarantees that the loop ends.
        if (!found || cut <= pos) cut = std::min(end, length);
        std::u16string_view line(units.data() + pos, cut - pos);
        std::size_t a = line.find_first_not_of(kTrim);
        if (a == std::u16string_view::npos) {
            line = {};
        } else {
            std::size_t b = line.find_last_not_of(kTrim);
            line = line.substr(a, b - a + 1);
        }
        if (!first) out += u'\n';
        out += line;
        first = false;
        pos = cut;
    }
    return pf::Utf16ToUtf8(out);
}

// A closed line keeps its separator before the line feed, and addSplitText goes only between parts
// that share a line. With lineLength 5 and a space as splitChar, "aa bb cc" collects "aa bb"; "cc"
// would make 2 + 5 = 7, so it starts the next line.
std::string StringUtil::GetWordWrapText(std::string_view text, int lineLength, char16_t splitChar,
                                        std::string_view addSplitText) {
    const std::u16string units = Units(text);
    const std::string split = UnitText(splitChar);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t cut = units.find(splitChar, start);
        std::size_t n = cut == std::u16string::npos ? std::u16string::npos : cut - start;
        // After a trailing separator start equals the text size, which substr accepts. The last
        // part is then empty, and joining it puts the separator back.
        parts.push_back(pf::Utf16ToUtf8(std::u16string_view(units).substr(start, n)));
        if (cut == std::u16string::npos) break;
        start = cut + 1;
    }
    std::string output;
    std::string current;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (lineLength < GetTextLengthExcludeBBCode(part) + GetTextLengthExcludeBBCode(current)) {
            output += current;
            output += split;
            output += '\n';
            current.clear();
        } else if (i != 0) {
            current += split;
            if (!addSplitText.empty()) current += addSplitText;
        }
        current += part;
    }
    output += current;
    return output;
}

int StringUtil::GetTextLengthExcludeBBCode(std::string_view text) {
    int count = 0;
    bool inside = false;
    // Either bracket flips the state and is not counted itself: "[FF0000]Hi[-]" gives 2. This
    // counts units, not widths, so a Hangul syllable is 1 here and 2 in GetTextLength.
    for (char16_t c : Units(text)) {
        if (c == u'[' || c == u']') {
            inside = !inside;
            continue;
        }
        if (!inside) ++count;
    }
    return count;
}

// ---- the shared builder ------------------------------------------------------------

std::string& StringUtil::Builder() {
    // Created on the first call and kept until the program ends. Nothing here locks it, so one
    // text must be finished before another caller starts its own.
    static std::string builder;
    return builder;
}

std::vector<std::string>& StringUtil::ArrTemp() {
    static std::vector<std::string> parts;
    return parts;
}

const std::vector<std::string>& StringUtil::arrTemp() { return ArrTemp(); }

std::string StringUtil::p_stringBuilderText() { return Builder(); }

std::string StringUtil::SetText(std::string_view text) {
    Builder().assign(text);
    return Builder();
}

std::string StringUtil::AppendText(std::string_view text) {
    Builder().append(text);
    return Builder();
}

std::string StringUtil::AppendText(const std::vector<std::string>& texts) {
    for (const auto& t : texts) Builder().append(t);
    return Builder();
}

std::string StringUtil::SetTextFromGameText(std::string_view key) {
    Builder().assign(LocalizationDB::Dynamic(key));
    return Builder();
}

std::string StringUtil::AppendTextFromGameText(std::string_view key) {
    Builder().append(LocalizationDB::Dynamic(key));
    return Builder();
}

std::string StringUtil::AppendTextFromGameText(const std::vector<std::string>& keys) {
    for (const auto& k : keys) Builder().append(LocalizationDB::Dynamic(k));
    return Builder();
}

std::string StringUtil::AppendLine() {
    Builder().push_back('\n');
    return Builder();
}

std::string StringUtil::ReplaceText(std::string_view oldText, std::string_view newText) {
    std::string& b = Builder();
    // An empty pattern would match everywhere: .NET's StringBuilder.Replace refuses it too.
    if (oldText.empty()) throw pf::ArgumentException("[StringUtil.ReplaceText] oldText is empty");
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = b.find(oldText, start);
        if (at == std::string::npos) break;
        out.append(b, start, at - start);
        out.append(newText);
        // The search resumes behind the match in the old content and does not see inserted text,
        // so replacing "a" with "aa" in "aba" ends as "aabaa".
        start = at + oldText.size();
    }
    out.append(b, start, std::string::npos);
    b = std::move(out);
    return b;
}

void StringUtil::ClearText() { Builder().clear(); }
