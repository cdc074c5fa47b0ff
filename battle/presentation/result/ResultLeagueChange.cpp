/*
 * Turns a match result into one tier state, with the matching flags and the badge to show first.
 * The checks run in order of precedence: a player still in placement, the game that ends
 * placement, a promotion series, and last the plain comparison of leagues.
 */
#include "battle/presentation/result/ResultLeagueChange.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "data/records/BattleRecords.h"
#include "data/records/LeagueRecords.h"

using Duskwarden::Model::League;

namespace {
// The tenth placement game of the carnivorous leagues places the player.
constexpr std::int32_t PlacementGames = 10;
} // namespace

ResultLeagueBadge DecideLeagueChange(const Duskwarden::Model::BattleResult& result, bool isAssigning,
                                     Duskwarden::Model::PlayMode mode, std::int32_t nextPromotionNeedPoint,
                                     ResultLeagueProperties& props) {
    // During placement the change is always NORMAL. The promotion flags are not written on this
    // path.
    if (isAssigning) {
        props.isRankDown = false;
        props.isRankUp = false;
        props.tierState = Result_TierState::NORMAL;
        return {League::NONE, true};
    }
    props.tierState = Result_TierState::NORMAL;
    // Only a ranked game counts, and this returns before the leagues are compared.
    if (result.carnivBattleTenCount == PlacementGames && mode == Duskwarden::Model::PlayMode::RANK) {
        props.isRankUp = true;
        props.isRankDown = false;
        props.tierState = Result_TierState::RANKUP;
        return {League::NONE, false};
    }
    props.isRankUp = false;
    props.isRankDown = false;
    props.isPromotionStart = false;
    props.isPromotionFail = false;

    const auto& series = result.upgradeLeagueInfo;
    // A series with no games played counts as just started, even if startUpgradeLeague is not set.
    if (result.startUpgradeLeague || (series && series->playCount == 0)) {
        props.tierState = Result_TierState::PROMOTIONSTART;
        props.isPromotionStart = true;
        props.promotionPoint = nextPromotionNeedPoint;
    } else if (!series) {
        // The comparison relies on the enum listing the leagues from lowest to highest. Equal
        // leagues leave the state NORMAL.
        if (result.beforeLeague < result.afterLeague) {
            // Leaving ELEPHANT1 for FOX2 enters the carnivorous leagues and
            // their placement games rather than a plain rank-up.
            const bool entersCarnivorous = result.beforeLeague == League::ELEPHANT1 &&
                                           result.afterLeague == League::FOX2;
            props.tierState = entersCarnivorous ? Result_TierState::ENTERASSIGN : Result_TierState::RANKUP;
        } else if (result.afterLeague < result.beforeLeague) {
            props.isRankDown = true;
            props.isRankUp = false;
            props.tierState = Result_TierState::RANKDOWN;
        }
    } else if (series->playCount >= 1) {
        ZuLogger::Log("[IngameRewardLeft] promotion game " + std::to_string(series->playCount));
        if (series->isSuccessUpgrade) {
            props.isRankUp = true;
            // Success counts after any game of the series. Failure needs three: at playCount 2
            // without success the state stays NORMAL, at 3 it becomes PROMOTIONFAIL.
            props.tierState = Result_TierState::RANKUP;
        } else if (series->playCount >= 3) {
            props.isPromotionFail = true;
            props.tierState = Result_TierState::PROMOTIONFAIL;
            props.promotionPoint = series->getTotalGainPoint;
        }
    }
    // The badge is the league before the match, even when a change was found; isAssigning is false
    // here, since true returned at the top.
    return {result.beforeLeague, isAssigning};
}
