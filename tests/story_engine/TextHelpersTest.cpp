/*
 * Checks the text helpers one group at a time: joining and shortening paths, finding where a regex
 * match ends, parsing numbers, and hashing or encoding bytes. Inputs are literals and the expected
 * results are worked out by hand, so a failure points at the rule that changed. The data path and
 * the random source are shared by the whole process, so the tests that replace them put them back
 * before they end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/lib/Random.h"
#include "platform/lib/Regex.h"
#include "story/engine/common/CryptoUtils.h"
#include "story/engine/common/ParseUtils.h"
#include "story/engine/common/PathUtils.h"
#include "story/engine/common/RegexUtils.h"

namespace Kestrova {
namespace {

TEST(PathUtilsTest, CombineJoinsWithOneSlashAndARootedPartWins) {
    EXPECT_EQ(PathUtils::Combine("a", "b", "c.json"), "a/b/c.json");
    EXPECT_EQ(PathUtils::Combine("a/", "b"), "a/b");
    EXPECT_EQ(PathUtils::Combine("a", "", "b"), "a/b");
    EXPECT_EQ(PathUtils::Combine("", "b"), "b");
    // A rooted part throws away what came before it, but joining goes on after it: "a" is dropped
    // and "c" still lands under "/abs".
    EXPECT_EQ(PathUtils::Combine("a", "/abs", "c"), "/abs/c");
    EXPECT_EQ(PathUtils::Combine("KestrovaData\\Saves", "GameSave001.json"), "KestrovaData/Saves/GameSave001.json");
    EXPECT_EQ(PathUtils::Combine("a\\", "b"), "a/b") << "a trailing backslash is the separator";
    EXPECT_EQ(PathUtils::Combine("a", "\\root"), "/root");
    EXPECT_EQ(PathUtils::Combine("a", "../b"), "a/../b") << "nothing is resolved";
    EXPECT_EQ(PathUtils::Combine(std::string("x")), "x");
    EXPECT_EQ(PathUtils::Combine("", ""), "");
}

TEST(PathUtilsTest, AbsoluteToAssetPathStripsTheDataFolder) {
    // The checks below are EXPECT, not ASSERT, so the saved path is restored even when one of them
    // fails.
    const std::string saved = pf::Application::DataPath();
    pf::Application::SetDataPath("/game/Data");
    EXPECT_EQ(PathUtils::AbsoluteToAssetPath("/game/Data/Art/a.png"), "Assets/Art/a.png");
    EXPECT_EQ(PathUtils::AbsoluteToAssetPath("\\game\\Data\\b.txt"), "Assets/b.txt");
    pf::Application::SetDataPath(saved);
}

TEST(RegexUtilsTest, EndIndexIsTheLastUnitOfTheMatch) {
    const pf::Regex brackets("\\[.*?\\]");
    // The match "[cd]" starts at 2 and is 4 long, so its last unit is 2 + 4 - 1 = 5.
    EXPECT_EQ(RegexUtils::GetEndIndex(brackets.Match("ab[cd]e")), 5);
    // The Hangul syllable is one UTF-16 unit but three UTF-8 bytes. The match starts at 1 and ends
    // at 3; byte offsets would give 5.
    EXPECT_EQ(RegexUtils::GetEndIndex(brackets.Match("가[c]")), 3) << "indices in UTF-16 units";
    const pf::Regex empty("x*");
    EXPECT_EQ(RegexUtils::GetEndIndex(empty.Match("abc", 2)), 1) << "an empty match at i gives i - 1";
}

TEST(ParseUtilsTest, InvariantNumbersAcceptOnlyTheirOwnForms) {
    struct IntCase {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // The 32-bit limits parse and one past the upper limit gives no value instead of wrapping.
    // Outer white space is allowed, inner space is not.
    const std::vector<IntCase> ints = {
        {"42", 42},           {" -7 ", -7},          {"+3", 3},           {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt}, {"1,000", std::nullopt}, {"1.0", std::nullopt},
        {"", std::nullopt},   {"   ", std::nullopt}, {"0x10", std::nullopt}, {"- 1", std::nullopt},
    };
    for (const auto& c : ints) EXPECT_EQ(ParseUtils::AsInvariantInt(c.text), c.expected) << "'" << c.text << "'";

    struct FloatCase {
        const char* text;
        std::optional<float> expected;
    };
    // Each expected value has an exact binary form, so comparing floats with plain equality holds
    // here.
    const std::vector<FloatCase> floats = {
        {" -2.5e1 ", -25.f}, {"1.5", 1.5f},  {".5", 0.5f},           {"3", 3.f},
        {"1,5", std::nullopt}, {"1,000.5", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& c : floats) EXPECT_EQ(ParseUtils::AsInvariantFloat(c.text), c.expected) << "'" << c.text << "'";
    float out = 9.f;
    EXPECT_FALSE(ParseUtils::TryInvariantFloat("1,5", out));
    std::int32_t n = 0;
    EXPECT_TRUE(ParseUtils::TryInvariantInt("\t12\n", n));
    EXPECT_EQ(n, 12);
}

TEST(CryptoUtilsTest, PersistentHashIsSuperFastHashOverUtf16Units) {
    struct Case {
        const char* text;
        const char* hex;
    };
    const std::vector<Case> cases = {
        {"", "0"},
        {"a", "cafae02c"},   // one unit: only the tail step, a negative hash
        {"abc", "7aaf7d48"}, // one pair and a tail
    };
    for (const auto& c : cases) EXPECT_EQ(CryptoUtils::PersistentHexCode(c.text), c.hex) << "'" << c.text << "'";
    // The top bit of 0xcafae02c is set, so the signed code is negative while the hex form shows
    // the same bits without a sign.
    EXPECT_EQ(CryptoUtils::PersistentHashCode("a"), static_cast<std::int32_t>(0xcafae02cu));
    EXPECT_LT(CryptoUtils::PersistentHashCode("a"), 0);
    EXPECT_EQ(CryptoUtils::PersistentHashCode(""), 0);
    EXPECT_NE(CryptoUtils::PersistentHexCode("ab"), CryptoUtils::PersistentHexCode("ba"));
}

TEST(CryptoUtilsTest, ShaAndUrlSafeBase64) {
    const auto digest = CryptoUtils::Sha256("abc");
    ASSERT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest[0], 0xba);
    EXPECT_EQ(digest[31], 0xad);
    // The 24 bits split into 62, 63, 63, 62, which picks both characters that differ from ordinary
    // Base64 ("+//+").
    const std::vector<std::uint8_t> bytes = {0xfb, 0xff, 0xfe};
    EXPECT_EQ(CryptoUtils::Base64UriEncodeNoPadding(bytes), "-__-");
    const std::vector<std::uint8_t> one = {0xff};
    EXPECT_EQ(CryptoUtils::Base64UriEncodeNoPadding(one), "_w") << "no padding";

    pf::StrongRandom::SetSourceForTesting([](std::span<std::uint8_t> out) {
        for (auto& b : out) b = 0xff;
    });
    // Four 0xff bytes are 32 bits: five full groups of six give "_", and the last two bits, filled
    // up with zeros, give 48, which is "w".
    EXPECT_EQ(CryptoUtils::RandomDataBase64Uri(4), "_____w");
    pf::StrongRandom::SetSourceForTesting({});
    // 32 bytes are 256 bits, so 42 full groups and one partial group make 43 characters.
    EXPECT_EQ(CryptoUtils::RandomDataBase64Uri(32).size(), 43u);
}

} // namespace
} // namespace Kestrova
