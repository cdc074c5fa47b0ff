/*
 * Remembers the last request time per cache type, so callers can tell whether enough minutes have
 * passed to ask again; clearing a type makes it count as overdue.
 */
#include "data/player/ZuTimeCacheService.h"

#include "data/records/ZuEnum.h"
#include "platform/lib/TimeSpan.h"

void ZuTimeCacheService::SetRequestTime(ZuE_TimeCacheType type, const pf::DateTime& time) {
    _requestTimeTable.insert_or_assign(type, time);
}

void ZuTimeCacheService::SetRequestTimeNow(ZuE_TimeCacheType type) { SetRequestTime(type, pf::DateTime::Now()); }

bool ZuTimeCacheService::IsSpanOverMinutes(ZuE_TimeCacheType type, float minutes, const pf::DateTime& time) const {
    const auto it = _requestTimeTable.find(type);
    if (it == _requestTimeTable.end()) return true;
    // Strictly more: with a limit of 5, exactly 5 minutes is false and 5.5 is true.
    return (time - it->second).TotalMinutes() > minutes;
}

bool ZuTimeCacheService::IsSpanOverMinutes(ZuE_TimeCacheType type, float minutes) const {
    return IsSpanOverMinutes(type, minutes, pf::DateTime::Now());
}

void ZuTimeCacheService::Clear() { _requestTimeTable.clear(); }

void ZuTimeCacheService::Clear(ZuE_TimeCacheType type) { _requestTimeTable.erase(type); }

void ZuTimeCacheService::Clear(ZuE_TimeCacheType fromType, ZuE_TimeCacheType toType) {
    const auto from = static_cast<std::int32_t>(fromType);
    const auto to = static_cast<std::int32_t>(toType);
    // Both ends are included, and a range whose start lies above its end erases nothing.
    for (ZuE_TimeCacheType type : ZuEnum::GetValues<ZuE_TimeCacheType>()) {
        const auto value = static_cast<std::int32_t>(type);
        if (value >= from && value <= to) _requestTimeTable.erase(type);
    }
}
