// The text-encoding check of downloaded bytes.
#include "startup/ZuResourceUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each char is converted to an unsigned byte, so \xC3 becomes 195 even where char is signed. A
// view made from a std::string keeps its length, so zero bytes inside the text survive.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The leading ones of the first byte give the length: C3 is 11000011, so one follower is due, and
// FC is 11111100, so five are. Lengths up to six pass, more than the four bytes of standard UTF-8,
// and a follower must lie from 80 to BF.
TEST(ZuResourceUtilTest, TheUtf8CheckFollowsTheLeadByteLengths) {
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {"empty", "", true},
        {"ASCII", "cdn=https://cdn.example\nauth=LIVE", true},
        {"two-byte character", "caf\xC3\xA9", true},
        {"three-byte character (Korean)", "\xED\x95\x9C", true},
        {"four-byte character", "\xF0\x9F\x98\x80", true},
        {"six-byte lead with its five followers", "\xFC\x80\x80\x80\x80\x80", true},
        {"seven leading ones", "\xFE\x80\x80\x80\x80\x80\x80", false},
        {"eight leading ones", "\xFF", false},
        {"a follower as a lead", "\x80", false},
        {"a follower below 80", "\xC3\x41", false},
        {"a follower above BF", "\xC3\xC0", false},
        {"cut inside a two-byte character", "caf\xC3", false},
        {"cut inside a four-byte character", "\xF0\x9F\x98", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZuResourceUtil::_IsUTF8Bytes(Bytes(c.bytes)), c.utf8) << c.what;
}

// The order matters: the mark EF BB BF is itself a valid three-byte character, so such text passes
// the first check, while FF and FE can never lead a character and fall through to the mark test.
TEST(ZuResourceUtilTest, TheEncodingComesFromTheUtf8CheckThenTheByteOrderMark) {
    using E = pf::TextEncoding;
    struct Case {
        const char* what;
        std::string bytes;
        E encoding;
    };
    // The UTF-16 strings need their explicit lengths, as a plain literal would end at the first
    // zero byte; 8 is the two mark bytes plus three characters of two bytes. In the Latin-1 case
    // E9 announces two followers, but "!" is 21 and below 80.
    const std::vector<Case> cases = {
        {"plain ASCII", "ver=1.0.0", E::Utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBFver", E::Utf8},
        {"UTF-16 little-endian with its mark", std::string("\xFF\xFE" "v\0e\0r\0", 8), E::Utf16LE},
        {"UTF-16 big-endian with its mark", std::string("\xFE\xFF\0v\0e", 6), E::Utf16BE},
        {"FE FF alone: too short for the test", "\xFE\xFF", ZuResourceUtil::DefaultEncoding},
        // Cut inside a character: not UTF-8 as a whole, no mark, the default;
        // no exception reaches the version step.
        {"UTF-8 text cut inside a character", "caf\xC3", ZuResourceUtil::DefaultEncoding},
        {"Latin-1 text", "caf\xE9!", ZuResourceUtil::DefaultEncoding},
    };
    for (const Case& c : cases) EXPECT_EQ(ZuResourceUtil::GetEncodingType(Bytes(c.bytes)), c.encoding) << c.what;
}

} // namespace
