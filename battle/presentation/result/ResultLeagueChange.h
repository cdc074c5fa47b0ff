#pragma once
// The league change a finished match brings: the result summary compares the
// league before and after the match and the promotion series record, and the
// result screen then plays the matching effect from these properties.
//
// Decided:
// - A result without a promotion record ("uli" absent) is no series that
//   has just started (a record with no games played): the first only
//   compares the leagues, the second starts the series.
#include <cstdint>

#include "core/config/ModelEnums.h"
#include "data/records/LeagueRecords.h"

namespace Duskwarden::Model {
struct BattleResult;
} // namespace Duskwarden::Model

// The league change the result screen presents.
enum class Result_TierState : std::int32_t {
    NORMAL = 0,
    RANKUP = 1,
    RANKDOWN = 2,
    PROMOTIONSTART = 3,
    PROMOTIONFAIL = 4,
    ENTERASSIGN = 5,
};

// The result screen's league properties, as the summary writes them. A step
// that does not name a flag leaves it as it was.
struct ResultLeagueProperties {
    Result_TierState tierState = Result_TierState::NORMAL;
    bool isRankUp = false;
    bool isRankDown = false;
    bool isPromotionStart = false;
    bool isPromotionFail = false;
    std::int32_t promotionPoint = 0;
};

// The badge the summary shows once the change is decided.
struct ResultLeagueBadge {
    Duskwarden::Model::League league = Duskwarden::Model::League::NONE;
    bool isAssigning = false;
};

// Decides the change of `result` for a player who is (or is not) still in
// his placement games, writes it into `props` and answers the badge to show.
// `nextPromotionNeedPoint` is the points the league after the result's
// previous one asks for a promotion (0 when that league has no row).
ResultLeagueBadge DecideLeagueChange(const Duskwarden::Model::BattleResult& result, bool isAssigning,
                                     Duskwarden::Model::PlayMode mode, std::int32_t nextPromotionNeedPoint,
                                     ResultLeagueProperties& props);
