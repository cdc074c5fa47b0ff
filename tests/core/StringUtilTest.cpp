/*
 * Pins the results of the text helpers with literal inputs: character checks, display width,
 * EUC-KR byte limits, number formatting, colour tags, wrapping and a shared string builder. Most
 * tests are independent calls, several of them driven by tables. The builder, localization and
 * nickname tests touch static state instead, so the order of their calls matters and they restore
 * that state at the end. Widths, character counts and byte counts are different measures here, and
 * a limit in one cannot be read as a limit in another.
 */
#include "core/text/StringUtil.h"
#include "core/text/StringExtension.h"

#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

TEST(StringUtilTest, NameAndChatChecks) {
    struct Case {
        const char* text;
        bool validName;
        bool rejectedSpeech;
    };
    // The two result columns have opposite senses: validName is true for an accepted name, while
    // rejectedSpeech is true when chat text is refused. The empty text passes both checks.
    const Case cases[] = {
        {"", true, false},
        {"용사Hero99", true, false},
        {"ㄱ", false, false},          // a lone jamo: not a name, fine in chat
        {"a\tb", false, true},         // a tab is neither
        {"안녕 hi!", true, false},
        {"name😀", false, true},       // an emoji is outside every class
        {"ひらがなカタカナ漢字", true, false},
        {"a,b", false, false},         // "," is basic Latin but not an allowed name character
        {"~!@#$%^&*()_+|<>?/{} ", true, false},
        {"ภาษา", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtil::IsValiddStr(c.text), c.validName);
        EXPECT_EQ(StringUtil::IsValidSpeech(c.text), c.rejectedSpeech);
    }
    EXPECT_TRUE(StringUtil::IsThai("abc ภ"));
    EXPECT_FALSE(StringUtil::IsThai("abc"));
    // The flag decides whether a lone jamo counts as Korean.
    EXPECT_TRUE(StringUtil::IsKorean(u'ㄱ', true));
    EXPECT_FALSE(StringUtil::IsKorean(u'ㄱ', false));
}

TEST(StringUtilTest, SpaceChecks) {
    EXPECT_TRUE(StringUtil::IsDoubleSpaceChar("a  b"));
    // This text has no two adjacent spaces but ends in one, and that counts too; two separate
    // inner spaces, as in the next case, do not.
    EXPECT_TRUE(StringUtil::IsDoubleSpaceChar("a b "));
    EXPECT_FALSE(StringUtil::IsDoubleSpaceChar("a b c"));
    EXPECT_FALSE(StringUtil::IsDoubleSpaceChar(""));
    EXPECT_TRUE(StringUtil::IsStartSpaceChar(" a"));
    EXPECT_FALSE(StringUtil::IsStartSpaceChar(""));
    EXPECT_TRUE(StringUtil::IsIncludedLineFeed("a\nb"));
}

TEST(StringUtilTest, DisplayWidth) {
    struct Case {
        const char* text;
        int width;
    };
    // Letters and digits count 1, while Hangul, the space, "!" and full-width letters count 2: "a
    // b" is 1 + 2 + 1 = 4. The emoji counts 4, as two UTF-16 units of 2 would.
    const Case cases[] = {{"ab12", 4}, {"용사", 4}, {"a b", 4}, {"", 0}, {"a!", 3}, {"😀", 4}, {"ａ", 2}};
    for (const Case& c : cases) EXPECT_EQ(StringUtil::GetTextLength(c.text), c.width) << c.text;
    // Eight syllables of width 2 make exactly 16, which still fits; the added "a" makes 17, so the
    // remaining size is 16 - 17 = -1.
    EXPECT_FALSE(StringUtil::IsOverSizeANSI("용사용사용사용사", 16));
    EXPECT_TRUE(StringUtil::IsOverSizeANSI("용사용사용사용사a", 16));
    EXPECT_EQ(StringUtil::GetANSILeftSize("용사용사용사용사a", 16), -1);
    EXPECT_EQ(StringUtil::GetOverSizeANSICount("ab", 16), std::make_pair(14, false));
}

TEST(StringUtilTest, EucKrByteLimits) {
    using E = StringUtil::Encoding;
    // Each syllable takes 2 bytes in EUC-KR, so the six need 12 and five fit in 10. The dots in
    // the next case are added after the cut and are not counted against the limit.
    EXPECT_EQ(StringUtil::LimitByte("가나다라마바", 10, false), "가나다라마");
    EXPECT_EQ(StringUtil::LimitByte("가나다라마바", 10, true), "가나다라마...");
    EXPECT_EQ(StringUtil::LimitByte("가나다라마", 10, true), "가나다라마");
    EXPECT_EQ(StringUtil::LimitByte("ab😀", 3, true), "ab😀"); // the emoji is one "?"
    EXPECT_EQ(StringUtil::LimitByte("ab😀", 2, false), "ab");
    EXPECT_EQ(StringUtil::GetByte("가a", 16), "3/16 byte");
    EXPECT_EQ(StringUtil::GetByteLength("가a", E::EUC_KR), 3);
    EXPECT_EQ(StringUtil::GetByteLength("가a", E::UTF8), 4);
    EXPECT_EQ(StringUtil::GetByteLength("", E::EUC_KR), 0);
    // The text needs 6 bytes and the limit is 4, so it is cut to one character plus dots. The
    // 4-byte text in the next case fits and stays whole.
    EXPECT_EQ(StringUtil::GetLimitedByte("가나다", 4, 1, E::EUC_KR), "가...");
    EXPECT_EQ(StringUtil::GetLimitedByte("가나", 4, 1, E::EUC_KR), "가나");
    EXPECT_EQ(StringUtil::GetStringToEncodingType("가😀", E::EUC_KR), "가?");
}

TEST(StringUtilTest, NumbersAndCase) {
    EXPECT_EQ(StringUtil::GetNumberToDigit(0), "0");
    EXPECT_EQ(StringUtil::GetNumberToDigit(1234567), "1,234,567");
    // The value lies outside the 32-bit range, so this also covers the 64-bit path.
    EXPECT_EQ(StringUtil::GetNumberToDigit(std::int64_t{-9876543210}), "-9,876,543,210");
    // With the last argument true, trailing zeros and a bare decimal point are dropped; with
    // false, 1.5 keeps both places as "1.50".
    EXPECT_EQ(StringUtil::GetNumberToDecimalPlace(0.0f, 2, true), "0");
    EXPECT_EQ(StringUtil::GetNumberToDecimalPlace(1.5f, 2, true), "1.5");
    EXPECT_EQ(StringUtil::GetNumberToDecimalPlace(1.257f, 2, true), "1.26");
    EXPECT_EQ(StringUtil::GetNumberToDecimalPlace(1.5f, 2, false), "1.50");
    // The full-width digit is skipped; only ASCII digits are kept here.
    EXPECT_EQ(StringUtil::ExtractNumb("A1-b2 ３4"), "124");
    // An all-capitals word keeps its capitals here, whereas the forced variant below lowers the
    // rest of each word and also starts a new word after an underscore.
    EXPECT_EQ(StringUtil::GetTitleCase("hello BOSS world"), "Hello BOSS World");
    EXPECT_EQ(StringUtil::GetForceTitleCase("PROCESS_SHOW"), "Process_Show");
}

TEST(StringUtilTest, TagsAndSplitting) {
    // The tag has no alpha: 0.5 leaves no trace in it. Each channel is padded to two digits, so
    // 0x01 in the next case becomes "01".
    EXPECT_EQ(StringUtil::Coloring(pf::Color{1, 0, 0, 0.5f}, "hit"), "[FF0000]hit[-]");
    EXPECT_EQ(StringUtil::Coloring(pf::Color32{0x0A, 0xBC, 0x01, 0xFF}, "x"), "[0ABC01]x[-]");
    EXPECT_EQ(StringUtil::GetLastIndexString("a_b_c"), "c");
    // This holds the pieces split by the previous GetLastIndexString call, so it must be checked
    // before the next one.
    EXPECT_EQ(StringUtil::arrTemp(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(StringUtil::GetLastIndexString("abc"), "abc");
    EXPECT_EQ(StringUtil::GetLastIndexString("abc_"), "");
    // Counts characters rather than display width: two syllables and two letters give 4, where the
    // width would be 6.
    EXPECT_EQ(StringUtil::GetTextLengthExcludeBBCode("[FF0000]빨강[-]ab"), 4);

    EXPECT_EQ(StringUtil::GetAddedFirstNewLine("", 3), "");
    EXPECT_EQ(StringUtil::GetAddedFirstNewLine("ab\ncd ef", 3), "ab\ncd ef");
    EXPECT_EQ(StringUtil::GetAddedFirstNewLine("ab cd", 5), "ab cd");
    // Eight characters exceed 5, so the first space becomes a line break and later ones stay. Text
    // that fits, already has a line break or has only a leading space is returned unchanged.
    EXPECT_EQ(StringUtil::GetAddedFirstNewLine("ab cd ef", 5), "ab\ncd ef");
    EXPECT_EQ(StringUtil::GetAddedFirstNewLine(" abcdef", 3), " abcdef");

    pf::Vector2 front =
        StringUtil::GetAddPositionXByLastWorldPostionOfFrontUILabelInPivotCenter({10, 5, 0}, 40, true, 2);
    pf::Vector2 back =
        StringUtil::GetAddPositionXByLastWorldPostionOfFrontUILabelInPivotCenter({10, 5, 0}, 40, false, 2);
    // In front: 10 - 40 / 2 - 2 = -12. Behind: 10 + 40 / 2 + 2 = 32. The y coordinate passes
    // through.
    EXPECT_FLOAT_EQ(front.x, -12);
    EXPECT_FLOAT_EQ(back.x, 32);
    EXPECT_FLOAT_EQ(back.y, 5);
}

TEST(StringUtilTest, WordWrap) {
    struct Case {
        const char* text;
        int width;
        const char* want;
    };
    const Case cases[] = {
        {"abcdefghij", 4, "abcd\nefgh\nij"},           // hard cuts
        {"hello world foo", 6, "hello\nworld\nfoo"},    // breaks after the space, trimmed
        {"one, two", 5, "one,\ntwo"},
        {"short", 10, "short"},
        {"", 5, ""},
        {"가나다 라마", 3, "가나다\n라마"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::WordWrap(c.text, c.width), c.want) << c.text;
    EXPECT_THROW(StringUtil::WordWrap("abc", 0), pf::ArgumentOutOfRangeException);
}

TEST(StringUtilTest, WordWrapWithTags) {
    // The separator stays at the end of a broken line; the added text is dropped there.
    EXPECT_EQ(StringUtil::GetWordWrapText("aa,bb,cc", 5, u',', " "), "aa, bb,\ncc");
    // Colour tags do not count towards the width, so this stays on one line although the raw text
    // is far longer than 5.
    EXPECT_EQ(StringUtil::GetWordWrapText("[FF0000]aa[-],bb", 5, u',', ""), "[FF0000]aa[-],bb");
    EXPECT_EQ(StringUtil::GetWordWrapText("abcdef", 3, u',', ""), ",\nabcdef");
}

TEST(StringUtilTest, SharedBuilder) {
    LocalizationDB::ResetForTests();
    LocalizationDB::localData.Set("Key", "Value");
    // The calls below build on one static buffer and each returns its whole content, so they
    // cannot be reordered.
    StringUtil::ClearText();
    EXPECT_EQ(StringUtil::SetText("a"), "a");
    EXPECT_EQ(StringUtil::AppendText(std::vector<std::string>{"b", "c"}), "abc");
    EXPECT_EQ(StringUtil::AppendLine(), "abc\n");
    EXPECT_EQ(StringUtil::AppendTextFromGameText("Key"), "abc\nValue");
    // Replaces across the whole buffer, so the "a" inside the looked-up "Value" changes as well.
    EXPECT_EQ(StringUtil::ReplaceText("a", "A"), "Abc\nVAlue");
    // A missing key yields the key itself, and the Set form discards what the buffer held.
    EXPECT_EQ(StringUtil::SetTextFromGameText("Missing"), "Missing");
    EXPECT_THROW(StringUtil::ReplaceText("", "x"), pf::ArgumentException);
    StringUtil::ClearText();
    EXPECT_EQ(StringUtil::p_stringBuilderText(), "");
    LocalizationDB::ResetForTests();
}

TEST(StringUtilTest, IsMinePrefersTheBattleSession) {
    // No role supplies a name yet, so nothing matches.
    EXPECT_FALSE(StringExtension::IsMine("me"));
    dwtest::CoreRoles().Player().signedInPlayer = [] { return std::optional(dw::SignedInPlayer{1, "Lobby"}); };
    EXPECT_TRUE(StringExtension::IsMine("Lobby"));
    EXPECT_FALSE(StringExtension::IsMine("lobby"));
    dwtest::CoreRoles().Session().battleNickname = [] { return std::optional<std::string>("Fighter"); };
    EXPECT_TRUE(StringExtension::IsMine("Fighter"));
    // A battle nickname hides the lobby name completely; it is not a second accepted name. Only
    // when the session returns no value, as below, does the comparison fall back to the signed-in
    // player.
    EXPECT_FALSE(StringExtension::IsMine("Lobby"));
    dwtest::CoreRoles().Session().battleNickname = [] { return std::optional<std::string>(); };
    EXPECT_TRUE(StringExtension::IsMine("Lobby"));
    dwtest::CoreRoles().Reset();
}

} // namespace
