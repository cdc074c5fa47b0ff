#include "platform/lib/EucKr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EucKr, ByteCountAndEncodingTable) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string bytes;
    };
    // Byte values from the KS X 1001 table (가 B0A1, 한 C7D1, 中 F1E9, ㄱ A4A1).
    const std::vector<Case> cases = {
        {"", 0, ""},
        {"abc 123", 7, "abc 123"},
        {"\uAC00", 2, "\xB0\xA1"},
        {"\uD55C\uAE00", 4, "\xC7\xD1\xB1\xDB"},
        {"\u4E2D", 2, "\xF1\xE9"},
        {"\u3131", 2, "\xA4\xA1"},
        {"\uB620", 1, "?"},                // 똠 is not among the 2350 syllables
        {"\u00E9", 1, "?"},
        {"\U0001F600", 1, "?"},            // one "?" for the whole pair
        {"a\U0001F600\uAC00", 4, "a?\xB0\xA1"},
        {std::string("a\0b", 3), 3, std::string("a\0b", 3)},
        {"x\xFFy", 3, "x?y"},              // invalid UTF-8 is one replacement
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::EucKrByteCount(c.text), c.count) << c.text;
        EXPECT_EQ(pf::EucKrEncode(c.text), c.bytes) << c.text;
    }
}

TEST(EucKr, DecodeAndRoundTrip) {
    EXPECT_EQ(pf::EucKrDecode("\xC7\xD1\xB1\xDB ok"), "\uD55C\uAE00 ok");
    EXPECT_EQ(pf::EucKrDecode("\xB0"), "\uFFFD");             // truncated pair
    EXPECT_EQ(pf::EucKrDecode("\xB0\x41"), "\uFFFDA");        // bad trail byte keeps the ASCII
    EXPECT_EQ(pf::EucKrDecode("\xFF\xFF"), "\uFFFD\uFFFD");
    EXPECT_EQ(pf::EucKrRoundTrip("\uD55C\uB620\U0001F600 a"), "\uD55C?? a");
}

TEST(EucKr, TruncateKeepsLongestFittingPrefix) {
    const std::string six = "\uAC00\uB098\uB2E4\uB77C\uB9C8\uBC14"; // 가나다라마바, 12 bytes
    struct Case {
        std::string text;
        std::size_t max;
        std::string out;
    };
    const std::vector<Case> cases = {
        {six, 10, "\uAC00\uB098\uB2E4\uB77C\uB9C8"},
        {six, 12, six},
        {six, 11, "\uAC00\uB098\uB2E4\uB77C\uB9C8"},   // a syllable is never split
        {six, 1, ""},
        {"ab\U0001F600cd", 3, "ab\U0001F600"},         // the emoji counts one "?"
        {"ab\U0001F600cd", 2, "ab"},                   // no half of it is left behind
        {"abc", 0, ""},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        const std::string got = pf::EucKrTruncate(c.text, c.max);
        EXPECT_EQ(got, c.out) << c.text << " / " << c.max;
        EXPECT_LE(pf::EucKrByteCount(got), c.max);
    }
}

} // namespace
