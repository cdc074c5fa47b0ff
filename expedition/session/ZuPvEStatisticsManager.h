#pragma once
// The expedition rankings' caches: the cached rankings, the cached score
// computations and when each ranking was last asked for (the request
// throttle). The lobby's start-up drops them.
#include <cstdint>
#include <map>
#include <string>

#include "core/app/ZuSingleton.h"
#include "core/config/ModelEnums.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/OrderedMap.h"

class ZuPvEStatisticsManager : public ZuSingleton<ZuPvEStatisticsManager> {
public:
    void ClearCaching() { rankingCache_.clear(); }
    void ClearCalculateCaching() {
        calculateCache_.clear();
        killCountDic.clear();
        killPointDic.clear();
    }
    void ClearRequestTimeTable() { requestTimes_.clear(); }

    std::map<std::string, std::string>& p_rankingCache() { return rankingCache_; }
    std::map<std::string, double>& p_calculateCache() { return calculateCache_; }
    std::map<std::string, pf::DateTime>& p_requestTimes() { return requestTimes_; }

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

private:
    friend class ZuSingleton<ZuPvEStatisticsManager>;
    ZuPvEStatisticsManager() = default;

    std::map<std::string, std::string> rankingCache_;
    std::map<std::string, double> calculateCache_;
    std::map<std::string, pf::DateTime> requestTimes_;
};
