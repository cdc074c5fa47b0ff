#pragma once
// Remembers when each kind of request was last sent, so that screens ask the
// server again for statistics, rankings and shop lists only after some
// minutes: a screen sends its request when IsSpanOverMinutes is true and
// calls SetRequestTimeNow on the reply. Times are the device's local clock.
#include <cstdint>
#include <map>

#include "core/app/ZuSingleton.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_TimeCacheType, std::int32_t, (NONE, 0), (STATISTICS_PLAY_COUNT, 1),
        (STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD, 2), (STATISTICS_CURRENT_SEASON_BATTLE_RECORD, 3),
        (STATISTICS_BATTLE_HISTORY, 4), (PVE_REFRESH_CALL, 5), (PVE_START_CALL, 6), (PVE_SHOP_PRODUCT_LIST_CALL, 7),
        (PVE_STATISTICS_RANKING_CALL, 8), (PVE_STATISTICS_EASY_RANKING_CALL, 9),
        (PVE_STATISTICS_NORMAL_RANKING_CALL, 10), (PVE_STATISTICS_HARD_RANKING_CALL, 11),
        (CHARACTER_SIGNATURE_CALL, 12));

class ZuTimeCacheService : public ZuSingleton<ZuTimeCacheService> {
public:
    static constexpr float DefaultMinutes = 5.0f;

    // Adds or replaces the type's time.
    void SetRequestTime(ZuE_TimeCacheType type, const pf::DateTime& time);
    void SetRequestTimeNow(ZuE_TimeCacheType type);

    // True when no time is stored for the type; otherwise whether the minutes
    // (with fractions) from the stored time to `time` exceed `minutes`, so a
    // stored time later than `time` gives false.
    bool IsSpanOverMinutes(ZuE_TimeCacheType type, float minutes, const pf::DateTime& time) const;
    bool IsSpanOverMinutes(ZuE_TimeCacheType type, float minutes = DefaultMinutes) const;

    void Clear();
    void Clear(ZuE_TimeCacheType type);
    // Removes every declared type from `fromType` to `toType`, both included.
    void Clear(ZuE_TimeCacheType fromType, ZuE_TimeCacheType toType);

private:
    friend class ZuSingleton<ZuTimeCacheService>;
    ZuTimeCacheService() = default;

    std::map<ZuE_TimeCacheType, pf::DateTime> _requestTimeTable;
};
