#pragma once
// The expedition rankings' caches: the cached rankings, the cached score
// computations and when each ranking was last asked for (the request
// throttle). The lobby's start-up drops them.
#include <map>
#include <string>

#include "core/app/ZuSingleton.h"
#include "platform/lib/DateTime.h"

class ZuPvEStatisticsManager : public ZuSingleton<ZuPvEStatisticsManager> {
public:
    void ClearCaching() { rankingCache_.clear(); }
    void ClearCalculateCaching() { calculateCache_.clear(); }
    void ClearRequestTimeTable() { requestTimes_.clear(); }

    std::map<std::string, std::string>& p_rankingCache() { return rankingCache_; }
    std::map<std::string, double>& p_calculateCache() { return calculateCache_; }
    std::map<std::string, pf::DateTime>& p_requestTimes() { return requestTimes_; }

private:
    friend class ZuSingleton<ZuPvEStatisticsManager>;
    ZuPvEStatisticsManager() = default;

    std::map<std::string, std::string> rankingCache_;
    std::map<std::string, double> calculateCache_;
    std::map<std::string, pf::DateTime> requestTimes_;
};
