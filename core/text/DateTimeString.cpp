/*
 * Words an elapsed time in its largest whole unit.
 */
#include "core/text/DateTimeString.h"

#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"

std::string DateTimeString::GetElapsedTime(const pf::DateTime& createTime) {
    const pf::TimeSpan elapsed = ZuTimer::GetElapsedTime(createTime);
    // Larger units are tested first, so 90 minutes fails the day test and gives the hour text with
    // 1.
    if (elapsed.TotalDays() >= 1) return LocalizationDB::StringFormat("SB_CM_064", elapsed.Days());
    if (elapsed.TotalHours() >= 1) return LocalizationDB::StringFormat("SB_CM_063", elapsed.Hours());
    if (elapsed.TotalMinutes() >= 1) return LocalizationDB::StringFormat("SB_CM_062", elapsed.Minutes());
    return LocalizationDB::Dynamic("SB_CM_061");
}
