// The production time the panel shows for a time and a bonus share, and how
// single bonus goods count toward the shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "features/codex/rooms/ZuUIL_SDRoom_BonusSums.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionUI.h"
#include "tests/features_codex/SDRoomProductionFixture.h"

namespace production_test {
namespace {

using Duskwarden::Model::Goods;

// The share of a list of time bonuses, summed one by one in single precision
// as the panel sums its avatars' goods.
float ShareOf(const std::vector<std::string>& subTypes) {
    // An empty list gives a share of 0, so the cases without an avatar expect a full bar.
    std::vector<Goods> goods;
    for (const std::string& subType : subTypes) goods.emplace_back(GoodsType::BOOSTER, subType, 1);
    return ZuUIL_SDRoom_BonusSums::TimeShareOf(goods);
}

TEST(SDRoomProductionTimeTest, TheTimeLeftTheTimeSavedAndTheBar) {
    // The bar is the part of the time still to wait, 1 minus the share, not the part saved.
    struct Case {
        const char* what;
        int needTimeSec;
        std::vector<std::string> bonuses;
        const char* progressTime;
        const char* reductionTime;
        float progress;
    };
    // An hour at 5 % leaves 3420 s, shown as 57m, and saves 180 s, shown as 3m. The time left
    // drops its seconds while the time saved rounds up, so the two need not add up to the whole:
    // 61 s at 5 % shows 0h 0m left and 1m saved. Hours do not wrap into days, as 90000 s gives
    // 25h. With 0 s needed the bar still follows the share alone, 0.9 for 10 %.
    const Case cases[] = {
        {"one 5 % avatar on an hour", 3600, {"DECREASE_TIME_005"}, "0h 57m", "3m", 0.95f},
        {"two 10 % and one 5 % on two hours", 7200,
         {"DECREASE_TIME_010", "DECREASE_TIME_010", "DECREASE_TIME_005"}, "1h 30m", "30m", 0.75f},
        {"four 10 % avatars", 3600, std::vector<std::string>(4, "DECREASE_TIME_010"), "0h 36m", "24m", 0.6f},
        {"no avatar: whole minutes, the seconds dropped", 3599, {}, "0h 59m", "0m", 1.f},
        {"a day and an hour keeps its hours", 90000, {}, "25h 0m", "0m", 1.f},
        {"saved seconds round up to a minute", 61, {"DECREASE_TIME_005"}, "0h 0m", "1m", 0.95f},
        {"the time left rounds up to a second", 3661, {"DECREASE_TIME_005"}, "0h 57m", "4m", 0.95f},
        {"nothing to wait for", 0, {"DECREASE_TIME_010"}, "0h 0m", "0m", 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto shown = ZuUIL_SDRoom_ProductionUI::Compute(c.needTimeSec, ShareOf(c.bonuses));
        EXPECT_EQ(shown.progressTime, c.progressTime);
        EXPECT_EQ(shown.reductionTime, c.reductionTime);
        // The share is a sum of floats, and four times 0.10 need not give exactly 0.4, hence the
        // small tolerance.
        EXPECT_NEAR(shown.progress, c.progress, 1e-6f);
    }
}

TEST(SDRoomProductionTimeTest, MoreThanTheWholeTimeSavedLeavesNoTime) {
    // A share of 1.2 saves 720 s of 600. The saved time is shown uncapped as 12m, while the time
    // left and the bar stop at 0.
    const auto shown = ZuUIL_SDRoom_ProductionUI::Compute(600, 1.2f);
    EXPECT_EQ(shown.progressTime, "0h 0m");
    EXPECT_EQ(shown.reductionTime, "12m");
    EXPECT_FLOAT_EQ(shown.progress, 0.f);
}

// Keeps the log because a returned 0 has two meanings: a name that is known but adds nothing is
// silent, an unknown one leaves a line.
class SDRoomBonusGoodsTest : public EngineTest {
protected:
    dw::test::LogLines log;
};

TEST_F(SDRoomBonusGoodsTest, EachBonusNameCountsItsShareAndOtherNamesAreLoggedNotCounted) {
    struct Case {
        const char* subType;
        float time;    // share of production time
        bool timeLogged;
        float booster; // share of an in-match row
        bool boosterLogged;
    };
    // Names match as a whole: GOLD counts 1, GOLD_10 counts 0.1, and GOLDEN counts 0 and is logged
    // by both functions. A name one function counts can be unknown to the other, as
    // DECREASE_TIME_005 is to the booster share. RANKPOINT is known to the booster share but adds
    // 0, so only the time share logs it.
    const Case cases[] = {
        {"DECREASE_TIME_005", 0.05f, false, 0.f, true}, {"DECREASE_TIME_010", 0.10f, false, 0.f, true},
        {"INCREASE_COUNT_01", 0.f, false, 0.f, true},   {"NONE", 0.f, false, 0.f, false},
        {"GOLD", 0.f, true, 1.f, false},                {"VORNPOINT", 0.f, true, 1.f, false},
        {"CHARACTER_EXP", 0.f, true, 1.f, false},       {"GOLD_10", 0.f, true, 0.1f, false},
        {"VORNPOINT_10", 0.f, true, 0.1f, false},       {"CHARACTER_EXP_20", 0.f, true, 0.2f, false},
        {"RANKPOINT", 0.f, true, 0.f, false},           {"LABYRINTH", 0.f, true, 0.f, false},
        {"GOLDEN", 0.f, true, 0.f, true},               {"", 0.f, true, 0.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subType);
        const Goods goods(GoodsType::BOOSTER, c.subType, 1);
        // Both functions log the same text for a name, so the log is emptied before either call;
        // otherwise a line from the first would pass for one from the second.
        log.Clear();
        EXPECT_FLOAT_EQ(ZuUIL_SDRoom_BonusSums::ProductionTimeShare(goods), c.time);
        EXPECT_EQ(log.Has("Goods.subType[" + std::string(c.subType) + "]"), c.timeLogged);
        log.Clear();
        EXPECT_FLOAT_EQ(ZuUIL_SDRoom_BonusSums::BoosterShare(goods), c.booster);
        EXPECT_EQ(log.Has("Goods.subType[" + std::string(c.subType) + "]"), c.boosterLogged);
    }
}

} // namespace
} // namespace production_test
