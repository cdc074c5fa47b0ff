// Weighted choice: the bare-weight forms answer indices into the ascending
// order (and sort the caller's list), the entry forms keep list order; the
// no-repeat draws end when every candidate that can come up has come up.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "expedition/session/units/ZuChoose.h"
#include "platform/lib/Random.h"
#include "tests/support/CapturedLog.h"

namespace {

constexpr const char* kNoResult = "확률이 이상하네? 여기까지 오면 안 됨";
constexpr float kWeightedChoiceStep = 1.0f / (1u << 24); // the generator's real draws come in these steps

// Hands the engine's generator the raw bits that make each real draw the
// given value (a multiple of kWeightedChoiceStep in [0, 1]), in turn, over and
// over. A choice that keeps drawing far past its script (a no-repeat draw that
// never finds a new index) throws, so its test fails instead of hanging.
class ScriptedDraws : public pf::Random {
public:
    explicit ScriptedDraws(std::vector<float> draws) : pf::Random(0), draws_(std::move(draws)) {}
    std::uint64_t NextUInt64() override {
        if (i_ >= kMaxRounds * draws_.size())
            throw std::runtime_error("the choice went on drawing after " + std::to_string(i_) + " draws");
        constexpr unsigned __int128 kBound = (1u << 24) + 1;
        const auto k = static_cast<unsigned __int128>(std::llround(draws_[i_++ % draws_.size()] / kWeightedChoiceStep));
        // The least raw value whose scaled high part is k, lifted clear of
        // the generator's rejection zone.
        return static_cast<std::uint64_t>((k << 64) / kBound + (1u << 20));
    }

private:
    static constexpr std::size_t kMaxRounds = 100;
    std::vector<float> draws_;
    std::size_t i_ = 0;
};

class WeightedChoice : public ::testing::Test {
protected:
    void Draws(std::vector<float> draws) { pf::EngineRandom::SetGenerator(std::make_unique<ScriptedDraws>(draws)); }
    void TearDown() override { pf::EngineRandom::SetGenerator(nullptr); }
    dw::test::CapturedLog log;
};

TEST_F(WeightedChoice, TheScriptedDrawsAreExact) {
    Draws({0, 0.25f, 0.5f + kWeightedChoiceStep, 1});
    EXPECT_EQ(pf::EngineRandom::Value(), 0.0f);
    EXPECT_EQ(pf::EngineRandom::Value(), 0.25f);
    EXPECT_EQ(pf::EngineRandom::Value(), 0.5f + kWeightedChoiceStep);
    EXPECT_EQ(pf::EngineRandom::Value(), 1.0f);
}

TEST_F(WeightedChoice, AListIsSortedInPlaceAndIndexedInThatOrder) {
    // {3, 1} sorts to {1, 3}: index 0 (the weight 1) takes the draws up to
    // 0.25, a tie included.
    const struct {
        float draw;
        int index;
    } cases[] = {{0, 0}, {0.25f, 0}, {0.25f + kWeightedChoiceStep, 1}, {1, 1}};
    for (const auto& c : cases) {
        Draws({c.draw});
        std::vector<float> list{3, 1};
        EXPECT_EQ(ZuChoose::Choose(list), c.index) << c.draw;
        EXPECT_EQ(list, (std::vector<float>{1, 3}));
    }
    Draws({0.9f});
    const std::vector<float> array{3, 1};
    EXPECT_EQ(ZuChoose::Choose(std::span<const float>(array)), 1);
    EXPECT_EQ(array, (std::vector<float>{3, 1})) << "an array keeps its order";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(WeightedChoice, ParallelCandidatesGetTheChanceOfTheSortedPosition) {
    // Whichever way a caller writes 0.6 and 0.4, index 0 answers the draws up
    // to 0.4: a caller taking candidates[index] gets its first candidate with
    // the chance 0.4.
    for (std::initializer_list<float> written : {std::initializer_list<float>{0.6f, 0.4f}, {0.4f, 0.6f}}) {
        Draws({0.4f - kWeightedChoiceStep});
        EXPECT_EQ(ZuChoose::Choose(written), 0);
        Draws({0.4f + 4 * kWeightedChoiceStep});
        EXPECT_EQ(ZuChoose::Choose(written), 1);
    }
    pf::EngineRandom::SetGenerator(std::make_unique<pf::Random>(20261229));
    int first = 0;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) first += ZuChoose::Choose({3.0f, 1.0f}) == 0;
    EXPECT_NEAR(first / double(kDraws), 0.25, 0.02);
}

TEST_F(WeightedChoice, ADrawOfZeroTakesTheSmallestWeightEvenAtZero) {
    Draws({0});
    EXPECT_EQ(ZuChoose::Choose({2.0f, 0.0f, 2.0f}), 0);
    Draws({kWeightedChoiceStep});
    EXPECT_EQ(ZuChoose::Choose({2.0f, 0.0f, 2.0f}), 1);
}

TEST_F(WeightedChoice, AWalkWithoutResultLogsAndAnswersZero) {
    Draws({1});
    std::vector<float> empty;
    EXPECT_EQ(ZuChoose::Choose(empty), 0);
    std::vector<float> list{1, 1};
    EXPECT_EQ(ZuChoose::Choose(list, 5), 0) << "a total above the sum";
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{kNoResult, kNoResult}));
}

TEST_F(WeightedChoice, AChanceComesTrueAboveItsDraw) {
    const struct {
        float prob;
        float draw;
        bool result;
    } cases[] = {
        {0.5f, 0, false},   {0.5f, 0.5f, false}, {0.5f, 0.5f + kWeightedChoiceStep, true}, {0.5f, 1, true},
        {0.25f, 0, true},   {0.25f, 0.25f, true}, {0.25f, 0.25f + kWeightedChoiceStep, false},
        {0.75f, 0.25f, false}, {0.75f, 0.25f + kWeightedChoiceStep, true},
        {1.2f, 0, true},    {1.2f, 1, true},     {-0.2f, 0, false},          {-0.2f, 1, false},
    };
    for (const auto& c : cases) {
        Draws({c.draw});
        EXPECT_EQ(ZuChoose::Choose(c.prob), c.result) << c.prob << " at " << c.draw;
    }
}

TEST_F(WeightedChoice, SeveralIndicesWithAndWithoutRepeats) {
    Draws({0.9f, 0.05f, 0.9f});
    std::vector<float> list{5, 1, 4}; // sorts to {1, 4, 5}: index 0 up to 0.1, 1 up to 0.5
    EXPECT_EQ(ZuChoose::ChooseMultiple(list, 3, true), (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(list, (std::vector<float>{1, 4, 5}));

    Draws({0.9f, 0.9f, 0.05f, 0.5f});
    list = {1, 4, 5};
    EXPECT_EQ(ZuChoose::ChooseMultiple(list, 3, false), (std::vector<int>{2, 0, 1})) << "a repeat is drawn again";

    std::vector<float> two{1, 1};
    EXPECT_EQ(ZuChoose::ChooseMultiple(two, 3, false), std::nullopt);
    EXPECT_EQ(ZuChoose::ChooseMultiple(two, 0, false), std::vector<int>{});
}

TEST_F(WeightedChoice, ANoRepeatDrawEndsWhenNothingNewCanComeUp) {
    // Only the positive weights can come up (and index 0 when none is), so
    // asking for more gives what there is instead of drawing for ever.
    const struct {
        std::vector<float> weights;
        int count;
        std::vector<int> result;
    } cases[] = {
        {{0, 0, 5}, 2, {2}},
        {{0, 3, 0, 1}, 3, {3, 2}}, // sorted {0, 0, 1, 3}; draws 0.9 then 0.1
        {{0, 0}, 2, {0}},
    };
    for (auto c : cases) {
        Draws({0.9f, 0.1f});
        EXPECT_EQ(ZuChoose::ChooseMultiple(c.weights, c.count, false), c.result) << c.count;
    }
}

TEST_F(WeightedChoice, EntriesAreWalkedInTheirOwnOrder) {
    const std::vector<ZuChoose::ZuChoosObject> entries{{0, std::string("a")}, {2, std::string("b")},
                                                       {2, std::string("c"), 7}};
    const struct {
        float draw;
        int index;
    } cases[] = {{0, 0}, {kWeightedChoiceStep, 1}, {0.5f, 1}, {0.5f + kWeightedChoiceStep, 2}, {1, 2}};
    for (const auto& c : cases) {
        Draws({c.draw});
        EXPECT_EQ(ZuChoose::Choose(entries), &entries[c.index]) << c.draw;
    }
    EXPECT_EQ(std::any_cast<int>(entries[2].data2), 7);
    EXPECT_FALSE(entries[0].data2.has_value());

    const std::vector<ZuChoose::ZuChoosObject> unsorted{{3, 1}, {1, 2}};
    Draws({0.75f});
    EXPECT_EQ(ZuChoose::Choose(unsorted), &unsorted[0]) << "not sorted";
    const std::vector<ZuChoose::ZuChoosObject> zeros{{0, 1}, {0, 2}};
    Draws({1});
    EXPECT_EQ(ZuChoose::Choose(zeros), &zeros[0]);

    EXPECT_EQ(ZuChoose::Choose(std::vector<ZuChoose::ZuChoosObject>{}), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << "an empty list is no error";
}

TEST_F(WeightedChoice, SeveralEntries) {
    const std::vector<ZuChoose::ZuChoosObject> entries{{1, 1}, {1, 2}, {0, 3}};
    using Picks = std::vector<const ZuChoose::ZuChoosObject*>;
    Draws({0.9f, 0.9f, 0.1f});
    EXPECT_EQ(ZuChoose::ChooseMultiple(entries, 3, true), (Picks{&entries[1], &entries[1], &entries[0]}));
    Draws({0.9f, 0.9f, 0.1f});
    EXPECT_EQ(ZuChoose::ChooseMultiple(entries, 2, false), (Picks{&entries[1], &entries[0]}));
    Draws({0.9f, 0.1f});
    EXPECT_EQ(ZuChoose::ChooseMultiple(entries, 3, false), (Picks{&entries[1], &entries[0]}))
        << "the weight-0 entry cannot come up";
    EXPECT_EQ(ZuChoose::ChooseMultiple(entries, 4, false), std::nullopt);
    EXPECT_EQ(ZuChoose::ChooseMultiple(entries, 4, true)->size(), 4u);
}

// On the engine's own generator, seeded: each candidate comes up about as
// often as its share of the weights, and the same seed gives the same picks.
TEST_F(WeightedChoice, SeededDrawsFollowTheWeightsAndRepeatWithTheSeed) {
    constexpr int kDraws = 20000;
    const std::vector<ZuChoose::ZuChoosObject> entries{{0.2f, 0}, {0.5f, 1}, {0.3f, 2}, {0, 3}};
    const auto run = [&](std::uint64_t seed) {
        pf::EngineRandom::InitState(seed);
        std::vector<int> picks;
        for (int i = 0; i < kDraws; ++i) picks.push_back(std::any_cast<int>(ZuChoose::Choose(entries)->data));
        return picks;
    };
    const std::vector<int> picks = run(20261229);
    std::vector<int> counts(entries.size(), 0);
    for (int pick : picks) ++counts[static_cast<std::size_t>(pick)];
    const double expected[] = {0.2, 0.5, 0.3, 0};
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_NEAR(static_cast<double>(counts[i]) / kDraws, expected[i], 0.015) << "entry " << i;
    EXPECT_EQ(run(20261229), picks);
    EXPECT_NE(run(7), picks);

    // The bare-weight form answers positions in ascending order: {3, 1}
    // gives index 0 (the weight 1) a quarter of the time.
    pf::EngineRandom::InitState(99);
    int first = 0;
    int chances = 0;
    for (int i = 0; i < kDraws; ++i) {
        std::vector<float> weights{3, 1};
        if (ZuChoose::Choose(weights) == 0) ++first;
        if (ZuChoose::Choose(0.3f)) ++chances;
    }
    EXPECT_NEAR(static_cast<double>(first) / kDraws, 0.25, 0.015);
    EXPECT_NEAR(static_cast<double>(chances) / kDraws, 0.3, 0.015);
    EXPECT_TRUE(log.Errors().empty());
}

} // namespace
