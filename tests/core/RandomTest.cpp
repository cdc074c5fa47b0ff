/*
 * Checks the keys RandomGenerator makes: their length, their alphabet, the line each logs and the
 * character a drawn index stands for. The generator draws from the shared pf::EngineRandom, so a
 * test steers it with a fixed seed or by installing ScriptedDraws.
 */
#include "core/log/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/Random.h"
#include "tests/support/EmptyScene.h"

namespace {

// Draws the scripted indexes from [0, n) in turn.
class ScriptedDraws : public pf::Random {
public:
    explicit ScriptedDraws(std::vector<int> picks, int n) : Random(1), picks_(std::move(picks)), n_(n) {}
    std::uint64_t NextUInt64() override {
        // The picks start over when they run out. With k = 0 and n = 62 the result is 2^64 / 124,
        // halfway into the first of 62 equal shares, so scaling it down to [0, 62) gives 0 again.
        // The 128-bit type is needed because the shift by 64 would overflow the result type.
        const int k = picks_[next_++ % picks_.size()];
        // The middle of k's share of the 64-bit range.
        return static_cast<std::uint64_t>((static_cast<unsigned __int128>(2 * k + 1) << 64) / (2 * n_));
    }

private:
    std::vector<int> picks_;
    int n_;
    std::size_t next_ = 0;
};

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // The generator is shared by the whole process, so the scripted one is taken out here.
        pf::EngineRandom::SetGenerator(nullptr);
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    pf::Engine engine;
    std::vector<std::string> lines;
};

TEST_F(RandomTest, KeysHaveTheAskedLengthFromTheirAlphabet) {
    pf::EngineRandom::InitState(20261228);
    const std::string key = RandomGenerator::MakeRandomKey(8);
    ASSERT_EQ(key.size(), 8u);
    for (char c : key) EXPECT_NE(RandomGenerator::letterAndNumber.find(c), std::string_view::npos) << c;
    const std::string digits = RandomGenerator::MakeRandomNumberKey(12);
    ASSERT_EQ(digits.size(), 12u);
    for (char c : digits) EXPECT_TRUE(c >= '0' && c <= '9') << c;
    EXPECT_EQ(lines, (std::vector<std::string>{"[MakeRandomCode] :: " + key, "[MakeRandomNumberCode] :: " + digits}));
}

TEST_F(RandomTest, DrawnIndexesPickLettersThenDigitsThenLowerCase) {
    // The alphabet has 26 + 10 + 26 = 62 characters, and the picks are the first and last index of
    // each group: 0 and 25, 26 and 35, 36 and 61.
    pf::EngineRandom::SetGenerator(std::make_unique<ScriptedDraws>(std::vector<int>{0, 25, 26, 35, 36, 61}, 62));
    EXPECT_EQ(RandomGenerator::MakeRandomKey(6), "AZ09az");
}

TEST_F(RandomTest, ZeroOrNegativeLengthGivesTheEmptyText) {
    EXPECT_EQ(RandomGenerator::MakeRandomKey(0), "");
    EXPECT_EQ(RandomGenerator::MakeRandomKey(-5), "");
    EXPECT_EQ(RandomGenerator::MakeRandomNumberKey(-1), "");
}

} // namespace
