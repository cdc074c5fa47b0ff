#pragma once
// The expedition's kill score and the ranking screens' source: the ranking
// lists (asked afresh each time), a player's details (fetched once per
// category and nickname, then answered from memory) and the end of the
// ranking week. The lobby's start-up drops the caches.
//
// Decided:
// - The week's end is one instant, Monday 00:00 Korea Standard Time, held
//   as a device-local time as the total ranking's reply gives it; the
//   computed fallback is turned into the device zone too, and whether it
//   has passed is decided on the instants (UTC), so the device's zone moves
//   neither the answer nor the moment it is renewed.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "core/config/ModelEnums.h"
#include "expedition/session/api/LabyrinthRecords.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/OrderedMap.h"

// ALL is the total ranking over every difficulty.
PF_ENUM(ZuE_RANK_CATEGORY, std::int32_t, (ALL, 0), (EASY, 1), (NORMAL, 2), (HARD, 3));

// A ranking list and the signed-in player's own line, as the ranking screen
// shows them.
struct LabyrinthRankingContext {
    std::vector<LabyrinthRankInfoSimple> rankingList;
    LabyrinthRankInfoSimple myRankInfo;

    // An empty list and the player's unranked line.
    LabyrinthRankingContext() = default;
    LabyrinthRankingContext(std::vector<LabyrinthRankInfoSimple> list, LabyrinthRankInfoSimple mine)
        : rankingList(std::move(list)), myRankInfo(std::move(mine)) {}
    // The reply's list (none reads as empty) and a copy of its own line, or
    // the player's unranked line when it has none.
    explicit LabyrinthRankingContext(const LabyrinthRankResult& result);

    std::pair<std::vector<LabyrinthRankInfoSimple>, LabyrinthRankInfoSimple> Deconstruct() const {
        return {rankingList, myRankInfo};
    }
};

// A player's ranking details.
struct LabyrinthRankDetailContext {
    LabyrinthRankInfo rankInfo;
    explicit LabyrinthRankDetailContext(const LabyrinthRankInfo& info) : rankInfo(info.Clone()) {}
};

class ZuPvEStatisticsManager : public ZuSingleton<ZuPvEStatisticsManager> {
public:
    using RankingCallback = std::function<void(const LabyrinthRankingContext&)>;
    // None when the server's reply held no details.
    using DetailCallback = std::function<void(const std::optional<LabyrinthRankDetailContext>&)>;
    // The details request of one category: the body and the reply's handler.
    using RankDetailDelegate =
        std::function<void(const LabyrinthRankDetailParam&, std::function<void(const LabyrinthRankDetailResult&)>)>;

    // Forgets the fetched details and the week's end, then the request time
    // table.
    void ClearCaching();
    void ClearCalculateCaching() {
        killCountDic.clear();
        killPointDic.clear();
    }
    // Forgets when the rankings were last asked for (the screens' throttle).
    void ClearRequestTimeTable();

    // ---- kill score ----
    // The run's kill score from the run manager's kill map (0 without a
    // run): per unit type its points x kills x the grade's factor, over the
    // grades from GRADE_COMMON up; star grades never count. The counts and
    // points stay in killCountDic and killPointDic.
    std::int32_t CalculateKillScore();
    std::int32_t CalculateKillScore(const Duskwarden::Model::ZuPvEKillCounts& kills);
    // Points of a unit type and factor of a grade; 0 for the others.
    static float MonsterGradePoint(ZuE_UNIT_TYPE type);
    static float MonsterGradePointRatio(ZuE_UNIT_GRADE grade);

    pf::OrderedMap<ZuE_UNIT_TYPE, pf::OrderedMap<ZuE_UNIT_GRADE, std::int32_t>> killCountDic;
    pf::OrderedMap<ZuE_UNIT_TYPE, pf::OrderedMap<ZuE_UNIT_GRADE, float>> killPointDic;
    // ---- end of kill score ----

    // ---- rankings ----
    // A category's list, a new request each call. ALL: the total ranking,
    // whose reply also gives the week's end; without a reply the callback
    // gets an empty list with the player's own line. Another category: a
    // failed request calls nothing back.
    void RequestLabyrinthRankingInfo(ZuE_RANK_CATEGORY category, RankingCallback callback);
    // A player's details: from memory when this category and nickname were
    // fetched before, else one request; a failed request calls nothing back.
    void RequestLabyrinthRankingDetailInfo(const std::string& nickName, ZuE_RANK_CATEGORY category,
                                           DetailCallback callback);
    // The end of the ranking week (device-local time): the stored one while
    // it has not passed, else the next Monday 00:00 Korea Standard Time after
    // the current Korean day (from a Monday, the Monday a week later).
    pf::DateTime GetWeekExpiredTime();

    std::map<ZuE_RANK_CATEGORY, std::map<std::string, LabyrinthRankDetailContext>> rankDetailContextDic;
    // DateTime's smallest value: unset.
    pf::DateTime weekExpiredTime;
    // ---- end of rankings ----

private:
    friend class ZuSingleton<ZuPvEStatisticsManager>;
    ZuPvEStatisticsManager() = default;
};
