#pragma once
// Text helpers every screen uses: character classes for names and chat, the
// display width (letters and digits 1, everything else 2), EUC-KR byte limits,
// number formats, colour tags, word wrapping and one shared string builder.
//
// Every length, index and character test counts UTF-16 units; invalid UTF-8
// reads as U+FFFD. A character outside the basic plane is two units, so it
// is two wide units (width 4) and fails every class check.
//
// Decided:
// - LimitByte drops whole characters: a surrogate pair goes as one (the EUC-KR
//   replacement of a lone half costs the same single byte, so dropping units
//   one at a time would end on the same text).
// - GetNumberToDecimalPlace takes a 32-bit float (a C# float), so the
//   "0.##" and "F" forms print the float's own digits.
// - The label position helper takes the label's local position and width
//   rather than a widget, so the core does not depend on the widget kit.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/TextUtil.h"

class StringUtil {
public:
    StringUtil() = delete;

    // The encodings the helpers measure in. EUC_KR is code page 51949.
    enum class Encoding { UTF8, Unicode, EUC_KR };

    // ---- character classes (one UTF-16 unit) ----
    static bool IsEnglish(char16_t c);
    static bool IsNumeric(char16_t c);
    static bool IsKorean(char16_t c, bool isAllowInitial);
    static bool IsJapanese(char16_t c);
    static bool IsChinese(char16_t c);
    static bool IsBasicLatin(char16_t c);
    static bool IsAvailableSpecialCharacters(char16_t c);
    static bool IsThai(std::string_view text);

    // ---- text checks ----
    // Names: every unit English, a Hangul syllable, Japanese, Chinese, a digit
    // or an allowed special character. Empty is valid.
    static bool IsValiddStr(std::string_view text);
    // Chat words: true when some unit is none of the allowed kinds, i.e. the
    // text is to be rejected.
    static bool IsValidSpeech(std::string_view text);
    static bool IsDoubleSpaceChar(std::string_view text);
    static bool IsStartSpaceChar(std::string_view text);
    static bool IsIncludedSpaceChar(std::string_view text);
    static bool IsIncludedLineFeed(std::string_view text);

    // ---- display width ----
    static int GetTextLength(std::string_view text);
    static bool IsOverSizeANSI(std::string_view text, int maxSize);
    static int GetANSILeftSize(std::string_view text, int maxSize);
    // (maxSize - width, width > maxSize)
    static std::pair<int, bool> GetOverSizeANSICount(std::string_view text, int maxSize);

    // ---- byte measures ----
    static int GetByteLength(std::string_view msg, Encoding encoding);
    static std::string GetLimitedByte(std::string_view msg, int byteLength, int sampleLength, Encoding encoding);
    static std::string LimitByte(std::string_view text, int maxByte, bool isOverByteToDot);
    static std::string GetByte(std::string_view text, int maxByte);
    static std::string GetStringToEncodingType(std::string_view msg, Encoding encoding);

    // ---- numbers and case ----
    static std::string GetNumberToDigit(std::int32_t number);
    static std::string GetNumberToDigit(std::int64_t number);
    static std::string GetNumberToDecimalPlace(float number, int placeCount, bool checkDecimal);
    static std::string ExtractNumb(std::string_view text);
    static std::string GetTitleCase(std::string_view text);
    static std::string GetForceTitleCase(std::string_view text);
    template <class E>
        requires pf::HasEnumTable<E>
    static std::string GetTitleCase(E value) {
        return GetTitleCase(PfEnumTable(value).ToString(value));
    }

    // ---- layout helpers ----
    // "[RRGGBB]text[-]"; alpha is dropped.
    static std::string Coloring(const pf::Color& color, std::string_view text);
    static std::string Coloring(pf::Color32 color, std::string_view text);
    static std::string GetAddedFirstNewLine(std::string_view text, int overLength);
    static std::string GetLastIndexString(std::string_view text);
    static pf::Vector2 GetAddPositionXByLastWorldPostionOfFrontUILabelInPivotCenter(
        const pf::Vector3& labelLocalPosition, float labelWidth, bool isFrontPos, float addPositionX);
    static std::string WordWrap(std::string_view text, int maxLineLength);
    static std::string GetWordWrapText(std::string_view text, int lineLength, char16_t splitChar,
                                       std::string_view addSplitText);
    static int GetTextLengthExcludeBBCode(std::string_view text);

    // ---- the shared builder (each returns its content after the step) ----
    static std::string p_stringBuilderText();
    static std::string SetText(std::string_view text);
    static std::string AppendText(std::string_view text);
    static std::string AppendText(const std::vector<std::string>& texts);
    static std::string SetTextFromGameText(std::string_view key);
    static std::string AppendTextFromGameText(std::string_view key);
    static std::string AppendTextFromGameText(const std::vector<std::string>& keys);
    static std::string AppendLine();
    static std::string ReplaceText(std::string_view oldText, std::string_view newText);
    static void ClearText();

    // The parts of the text last split by GetLastIndexString.
    static const std::vector<std::string>& arrTemp();

private:
    static std::string& Builder();
    static std::vector<std::string>& ArrTemp();
};
