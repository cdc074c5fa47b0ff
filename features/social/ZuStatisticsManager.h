#pragma once
// The rankings and records screens' caches: the replies they keep and the
// time each request was last sent (the request throttle). The lobby's
// start-up drops both.
#include <map>
#include <string>

#include "core/app/ZuSingleton.h"
#include "platform/lib/DateTime.h"

class ZuStatisticsManager : public ZuSingleton<ZuStatisticsManager> {
public:
    // Forgets the cached replies (by request key).
    void ClearCaching() { cache_.clear(); }
    // Forgets when each request was last sent.
    void ClearRequestTimeTable() { requestTimes_.clear(); }

    std::map<std::string, std::string>& p_cache() { return cache_; }
    std::map<std::string, pf::DateTime>& p_requestTimes() { return requestTimes_; }

private:
    friend class ZuSingleton<ZuStatisticsManager>;
    ZuStatisticsManager() = default;

    std::map<std::string, std::string> cache_;
    std::map<std::string, pf::DateTime> requestTimes_;
};
