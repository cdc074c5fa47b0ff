// The result screen's reward lines: the booster mark chosen from the
// booster's and the event's parts, the gauge's text, and the number roll's
// range by digit count, on the manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "battle/presentation/result/IngameRewardWidget.h"
#include "battle/session/hud/HudWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

TEST(ResultRewardLine, TheBoosterMarkFollowsTheBoostAndTheBonus) {
    struct Case {
        std::int32_t boost;
        std::int32_t bonus;
        BoosterIconType kind;
    };
    for (const Case c : {Case{0, 0, BoosterIconType::NONE}, Case{-2, 0, BoosterIconType::NONE},
                         Case{0, 1, BoosterIconType::BONUS}, Case{3, 1, BoosterIconType::BOOSTER_BONUS},
                         Case{3, 0, BoosterIconType::BOOSTER}}) {
        SCOPED_TRACE(std::to_string(c.boost) + "/" + std::to_string(c.bonus));
        EXPECT_EQ(IngameRewardEntry::BoosterKind(c.boost, c.bonus), c.kind);
    }
}

TEST(ResultRewardLine, TheGaugeShowsItsValueAndShareWithOneDecimal) {
    EXPECT_EQ(IngameRewardEntry::GageText(65, 100), "65 (65.0%)");
    EXPECT_EQ(IngameRewardEntry::GageText(1, 3), "1 (33.3%)");
    EXPECT_EQ(IngameRewardEntry::GageText(0, 0), "0 (0.0%)") << "a maximum of 0 is an empty gauge";
}

TEST(ResultRewardLine, TheRollDrawsNumbersOfTheValuesLength) {
    struct Case {
        std::int64_t value;
        int digits;
        std::int64_t low;
        std::int64_t high;
    };
    const Case cases[] = {
        {0, 1, 0, 9},
        {9, 1, 0, 9},
        {10, 2, 10, 99},
        {345, 3, 100, 999},
        {-45, 2, 10, 99},
        {std::numeric_limits<std::int32_t>::max(), 10, 1000000000, 9999999999},
        {std::numeric_limits<std::int32_t>::min(), 10, 1000000000, 9999999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IngameRewardEntry::GetNumbLength(c.value), c.digits);
        const auto [low, high] = IngameRewardEntry::RollRange(c.digits);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
    }
}

class ResultRewardRoll : public ::testing::Test {
protected:
    void SetUp() override { dwtest::StartInEmptyScene(); }
    static std::string Value(IngameRewardEntry& line) {
        return dw::hud::ComponentAt<pf::ui::Label>(line.gameObject(), "Value")->Text();
    }
    dw::test::CapturedLog log;
};

TEST_F(ResultRewardRoll, ACountLineRollsWithinItsLengthThenShowsItsNumber) {
    pf::SceneObject* panel = pf::SceneObject::Create("Panel");
    for (const std::int32_t reward : {7, 345, 12345}) {
        SCOPED_TRACE(reward);
        IngameRewardEntry& line = *IngameRewardEntry::Build(*panel, "Line", 0);
        line.InitCount("Gold", reward, "", 0, 0, 0);
        EXPECT_EQ(Value(line), "") << "the number comes with the animation";
        line.StartRoutine(line.Show());
        const auto [low, high] = IngameRewardEntry::RollRange(IngameRewardEntry::GetNumbLength(reward));
        for (int frame = 0; frame < 5; ++frame) {
            const std::int64_t shown = std::stoll(Value(line));
            EXPECT_GE(shown, low);
            EXPECT_LE(shown, high);
            pf::Engine::Current()->Step(0.02f);
        }
        for (int frame = 0; frame < 20; ++frame) pf::Engine::Current()->Step(0.02f);
        EXPECT_EQ(Value(line), line.EndValue());
    }
    IngameRewardEntry& big = *IngameRewardEntry::Build(*panel, "Big", 0);
    big.InitCount("Gold", 12345, "", 0, 0, 0);
    EXPECT_EQ(big.EndValue(), "12,345");
}

} // namespace
