/*
 * Exercises the pf::Random generator, the static pf::EngineRandom, random text and GUIDs, and
 * pf::StrongRandom. Range tests make many draws from seeded generators and check bounds and
 * coverage. Where an exact end of a range must be hit, Scripted supplies chosen raw values through
 * the NextUInt64 override. EngineRandom and StrongRandom keep a replaceable source shared by the
 * whole process, so a test that swaps one must take its replacement out again before it ends.
 */
#include "platform/lib/Exceptions.h"
#include "platform/lib/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Returns scripted raw values, so a test can reach the exact ends of a range.
class Scripted : public pf::Random {
public:
    // The list must not be empty, because NextUInt64 takes its index modulo the size.
    explicit Scripted(std::vector<std::uint64_t> values) : pf::Random(0), values_(std::move(values)) {}
    // The list starts again when it runs out. With a single value, a caller that rejects a draw
    // and tries again would get the same value forever, so scripted values must be ones that are
    // accepted.
    std::uint64_t NextUInt64() override { return values_[i_++ % values_.size()]; }

private:
    std::vector<std::uint64_t> values_;
    std::size_t i_ = 0;
};

constexpr int kDraws = 20000;

TEST(Random, SeededSequencesRepeatAndDiffer) {
    pf::Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.Next(1000));
        sb.push_back(b.Next(1000));
        sc.push_back(c.Next(1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    pf::Random u1, u2; // two unseeded generators made together must still differ
    EXPECT_NE(u1.NextUInt64(), u2.NextUInt64());
}

TEST(Random, IntegerRangesKeepTheirEnds) {
    struct Case {
        int a, b;
    };
    pf::Random rng(7);
    // The last case spans more than an int can hold, so the width of a range has to be worked out
    // in a wider type.
    for (const Case c : {Case{0, 1}, Case{0, 3}, Case{-5, 5}, Case{1001, 9998}, Case{INT_MIN, INT_MAX}}) {
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < kDraws; ++i) {
            const int v = rng.Next(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Only a narrow range can be expected to show both ends within the draws made. The
        // subtraction is widened because INT_MAX minus INT_MIN overflows an int.
        if (static_cast<long long>(c.b) - c.a <= 10) {
            EXPECT_EQ(lo, c.a);      // the lower end is reached
            EXPECT_EQ(hi, c.b - 1);  // and so is the last value below the upper
        }
        for (int i = 0; i < 2000; ++i) {
            const int v = rng.NextInclusive(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LE(v, c.b);
        }
    }
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(rng.NextInclusive(3, 1)); // either order
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // An empty range gives its lower bound and does not throw. Next does refuse reversed bounds,
    // which NextInclusive accepts.
    EXPECT_EQ(rng.Next(5, 5), 5);
    EXPECT_EQ(rng.Next(0), 0);
    EXPECT_THROW(rng.Next(-1), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(rng.Next(6, 5), pf::ArgumentOutOfRangeException);
}

// A gross bias (a modulo or an off-by-one) shows in 10 bins of 20000 draws.
TEST(Random, NextIsRoughlyUniform) {
    pf::Random rng(99);
    int bins[10] = {};
    for (int i = 0; i < kDraws; ++i) ++bins[rng.Next(10)];
    // Each bin expects 2000 hits with a standard deviation of about 42, so the limits lie more
    // than four deviations away. The fixed seed keeps the outcome the same on each run.
    for (int b : bins) {
        EXPECT_GT(b, 1800);
        EXPECT_LT(b, 2200);
    }
}

TEST(Random, FloatRangesAndTheirExactEnds) {
    pf::Random rng(3);
    for (int i = 0; i < kDraws; ++i) {
        const double d = rng.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const float f = rng.RangeInclusive(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
    }
    // A raw value small enough to map to step 0 without being rejected as biased.
    Scripted low({1ull << 20}), high({~0ull});
    EXPECT_EQ(low.NextFloatInclusive(), 0.0f);
    EXPECT_EQ(high.NextFloatInclusive(), 1.0f);
    EXPECT_EQ(high.RangeInclusive(0.1f, 0.7f), 0.7f); // the inclusive upper end is exact
    EXPECT_EQ(low.RangeInclusive(0.1f, 0.7f), 0.1f);
    // The bounds may be reversed; the highest raw value then maps to the second argument, which is
    // the lower number.
    EXPECT_EQ(high.RangeInclusive(5.0, -5.0), -5.0);
    // The same raw value gives exactly 1 from NextFloatInclusive, but NextDouble must stay below
    // 1.
    EXPECT_LT(high.NextDouble(), 1.0);
}

TEST(EngineRandom, RangesValueAndCircle) {
    pf::EngineRandom::InitState(11);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(pf::EngineRandom::Range(1, 4));
        const float v = pf::EngineRandom::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const auto [x, y] = pf::EngineRandom::InsideUnitCircle();
        ASSERT_LE(x * x + y * y, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(pf::EngineRandom::Range(7, 7), 7);
    seen.clear();
    // With reversed integers the first argument is still included and the second still left out,
    // so Range(4, 1) yields 4, 3 and 2.
    for (int i = 0; i < 2000; ++i) seen.insert(pf::EngineRandom::Range(4, 1)); // never the second argument
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // Counting down over the full int span must neither overflow nor reach INT_MIN, the excluded
    // second argument.
    for (int i = 0; i < 200; ++i) {
        const int v = pf::EngineRandom::Range(INT_MAX, INT_MIN);
        ASSERT_GT(v, INT_MIN);
    }

    pf::EngineRandom::InitState(5);
    const int first = pf::EngineRandom::Range(0, 1000000);
    pf::EngineRandom::InitState(5);
    EXPECT_EQ(pf::EngineRandom::Range(0, 1000000), first);

    // With all bits set, each call returns its top value. The float Range includes its upper end,
    // unlike the integer Range.
    pf::EngineRandom::SetGenerator(std::make_unique<Scripted>(std::vector<std::uint64_t>{~0ull}));
    EXPECT_EQ(pf::EngineRandom::Value(), 1.0f);
    EXPECT_EQ(pf::EngineRandom::Range(-3.0f, 3.0f), 3.0f);
    EXPECT_EQ(pf::EngineRandom::RangeInclusive(1, 6), 6);
    // Left in place, the script would fix the draws of later tests in the same process.
    pf::EngineRandom::SetGenerator(nullptr);
}

TEST(RandomText, KeysAndGuids) {
    pf::Random rng(1);
    const std::string key = pf::RandomText(rng, 12);
    EXPECT_EQ(key.size(), 12u);
    EXPECT_EQ(key.find_first_not_of(pf::kAlphanumeric62), std::string::npos);
    EXPECT_EQ(pf::kAlphanumeric62.size(), 62u);
    EXPECT_EQ(pf::RandomText(rng, 0), "");
    EXPECT_EQ(pf::RandomText(rng, 5, "x"), "xxxxx");
    EXPECT_THROW(pf::RandomText(rng, 1, ""), pf::ArgumentException);

    for (const std::string& g : {pf::NewGuidText(rng), pf::NewGuidText()}) {
        ASSERT_EQ(g.size(), 36u) << g;
        for (std::size_t i = 0; i < g.size(); ++i) {
            // The 32 hex digits are grouped 8-4-4-4-12, which puts the hyphens at these four
            // indexes.
            if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(g[i], '-') << g;
            else EXPECT_NE(std::string("0123456789abcdef").find(g[i]), std::string::npos) << g;
        }
        EXPECT_EQ(g[14], '4') << g;                                       // version 4
        EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g; // RFC 4122 variant
    }
    EXPECT_NE(pf::NewGuidText(), pf::NewGuidText());
}

TEST(StrongRandom, FillsAndCanBeScripted) {
    const auto a = pf::StrongRandom::Bytes(16), b = pf::StrongRandom::Bytes(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(pf::StrongRandom::Bytes(0).empty());
    pf::StrongRandom::SetSourceForTesting([](std::span<std::uint8_t> out) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(i);
    });
    EXPECT_EQ(pf::StrongRandom::Bytes(4), (std::vector<std::uint8_t>{0, 1, 2, 3}));
    // The scripted bytes run from 0 to 15 and appear in order except for two: byte 6 turns from 06
    // into 46 to carry the version, and byte 8 from 08 into 88 to carry the variant. It also shows
    // that the form without a generator draws from StrongRandom.
    EXPECT_EQ(pf::NewGuidText(), "00010203-0405-4607-8809-0a0b0c0d0e0f");
    // An empty function brings the real source back; with the counting one still set, the two
    // draws below would be equal.
    pf::StrongRandom::SetSourceForTesting({});
    EXPECT_NE(pf::StrongRandom::Bytes(16), pf::StrongRandom::Bytes(16));
}

} // namespace
