/*
 * Checks how a battle result turns into the league change shown on the result screen.
 * DecideLeagueChange takes the result, a flag for a player still in placement, the play mode and
 * the points a promotion needs; it writes its decision into the properties passed in and returns
 * the badge to draw. The first test runs a table of ranked results for a placed player, and the
 * second covers placement. Both hand in properties with leftover values, since the function must
 * overwrite what an earlier step left there.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/presentation/result/ResultLeagueChange.h"
#include "data/records/BattleRecords.h"

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::UpgradeLeagueInfo;

namespace {
// One row of the table: the inputs up to startUpgrade, then the expected outcome. A missing series
// and a series with no game played are different inputs, hence the optional.
struct SeriesCase {
    const char* name;
    League before;
    League after;
    std::optional<UpgradeLeagueInfo> series;
    bool startUpgrade;
    Result_TierState expected;
    bool rankUp;
    bool rankDown;
    std::int32_t promotionPoint;
};

// The total matters for a failed series, where it becomes the promotion point; the other rows show
// that it is otherwise ignored.
UpgradeLeagueInfo Series(std::int32_t playCount, bool success, std::int32_t total = 0) {
    UpgradeLeagueInfo info;
    info.playCount = playCount;
    info.isSuccessUpgrade = success;
    info.getTotalGainPoint = total;
    return info;
}

// Differs from the preset 7 and the series total 40, so the resulting promotion point tells which
// source it was taken from.
constexpr std::int32_t NeedPoint = 120;
} // namespace

TEST(ResultLeagueChange, DecidesFromLeaguesAndPromotionSeries) {
    // The state RANKUP and the flag isRankUp are separate: a plain rise such as 12 to 13 sets the
    // state alone, while a won series sets both. A fall sets both its state and its flag. Going
    // from 25 to 29 is also a rise, but entering the carnivorous leagues takes precedence. A
    // series without success fails at the third game; the second leaves the state NORMAL.
    const SeriesCase cases[] = {
        {"12 to 13 without a series", League::HORSE4, League::HORSE3, std::nullopt, false, Result_TierState::RANKUP,
         false, false, 7},
        {"25 to 29 enters the carnivorous leagues", League::ELEPHANT1, League::FOX2, std::nullopt, false,
         Result_TierState::ENTERASSIGN, false, false, 7},
        {"13 to 12", League::HORSE3, League::HORSE4, std::nullopt, false, Result_TierState::RANKDOWN, false, true, 7},
        {"same league", League::HORSE3, League::HORSE3, std::nullopt, false, Result_TierState::NORMAL, false, false, 7},
        {"series record with no game played starts it", League::HORSE1, League::HORSE1, Series(0, false), false,
         Result_TierState::PROMOTIONSTART, false, false, NeedPoint},
        {"server says a series starts", League::HORSE1, League::HORSE1, std::nullopt, true,
         Result_TierState::PROMOTIONSTART, false, false, NeedPoint},
        {"second game without success", League::HORSE1, League::HORSE1, Series(2, false, 40), false,
         Result_TierState::NORMAL, false, false, 7},
        {"third game without success fails", League::HORSE1, League::HORSE1, Series(3, false, 40), false,
         Result_TierState::PROMOTIONFAIL, false, false, 40},
        {"success in the first game", League::HORSE1, League::BUFFALO5, Series(1, true), false,
         Result_TierState::RANKUP, true, false, 7},
        {"negative play count", League::HORSE1, League::HORSE1, Series(-1, false, 40), false, Result_TierState::NORMAL,
         false, false, 7},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleResult result;
        result.beforeLeague = c.before;
        result.afterLeague = c.after;
        result.startUpgradeLeague = c.startUpgrade;
        result.upgradeLeagueInfo = c.series;
        ResultLeagueProperties props;
        props.isRankUp = true; // left from an earlier step: every branch here clears it first
        // A marker that survives unless a branch writes the point: a starting series replaces 7
        // with 120, a failed one with its total of 40.
        props.promotionPoint = 7;
        const ResultLeagueBadge badge = DecideLeagueChange(result, false,
                                                           PlayMode::RANK, NeedPoint, props);
        EXPECT_EQ(props.tierState, c.expected);
        EXPECT_EQ(props.isRankUp, c.rankUp);
        EXPECT_EQ(props.isRankDown, c.rankDown);
        // The start and fail flags must agree with the state in every row, so they are derived
        // from it and need no columns.
        EXPECT_EQ(props.isPromotionStart, c.expected == Result_TierState::PROMOTIONSTART);
        EXPECT_EQ(props.isPromotionFail, c.expected == Result_TierState::PROMOTIONFAIL);
        EXPECT_EQ(props.promotionPoint, c.promotionPoint);
        // The badge keeps the old league; the change effect shows the new one.
        EXPECT_EQ(badge.league, c.before);
        EXPECT_FALSE(badge.isAssigning);
    }
}

TEST(ResultLeagueChange, PlacementGamesShowTheUnplacedBadge) {
    BattleResult result;
    result.beforeLeague = League::FOX5;
    result.afterLeague = League::FOX3;

    ResultLeagueProperties assigning;
    // Presets a fall, so the NORMAL state and the cleared flag below prove that the placement
    // branch resets both.
    assigning.tierState = Result_TierState::RANKDOWN;
    assigning.isRankDown = true;
    // FOX5 to FOX3 would count as a rise, but the placement flag wins over comparing the leagues.
    const ResultLeagueBadge stillPlacing = DecideLeagueChange(result, true, PlayMode::RANK, NeedPoint,
                                                              assigning);
    EXPECT_EQ(assigning.tierState, Result_TierState::NORMAL);
    EXPECT_FALSE(assigning.isRankDown);
    EXPECT_EQ(stillPlacing.league, League::NONE);
    EXPECT_TRUE(stillPlacing.isAssigning);

    // The tenth placement game places the player, but only in the ranked mode.
    result.carnivBattleTenCount = 10;
    ResultLeagueProperties placed;
    // The flag now says that placement is over, and the count of 10 marks this game as the one
    // that ended it. It counts as a full rank up, yet the badge stays at NONE instead of the old
    // league FOX5.
    const ResultLeagueBadge tenth = DecideLeagueChange(result, false, PlayMode::RANK, NeedPoint, placed);
    EXPECT_EQ(placed.tierState, Result_TierState::RANKUP);
    EXPECT_TRUE(placed.isRankUp);
    EXPECT_EQ(tenth.league, League::NONE);
    EXPECT_FALSE(tenth.isAssigning);

    ResultLeagueProperties normalMode;
    // Reuses the same result with its count of 10, so the mode is the sole difference. The count
    // is ignored, and a plain rise leaves isRankUp false, as in the table above.
    DecideLeagueChange(result, false, PlayMode::NORMAL, NeedPoint, normalMode);
    EXPECT_EQ(normalMode.tierState, Result_TierState::RANKUP) << "FOX5 to FOX3 compares the leagues";
    EXPECT_FALSE(normalMode.isRankUp);
}
