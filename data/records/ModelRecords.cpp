/*
 * Turns a player's averaged match statistics into radar axis values and a mastery grade text. The
 * grade comes by two routes: one looks avgMastery up through the dw::RecordGameTables role, the
 * other only reshapes the grade name already stored in the record.
 */
#include "data/records/ModelRecords.h"

#include <cstdint>
#include <string>

// --- UserRadarInfo ---
#include "core/app/Roles.h"
#include "data/records/RecordGameTables.h"
#include "data/records/VeteranGrade.h"
#include "platform/lib/MathUtil.h"
// ---

namespace Duskwarden::Model {

// --- UserRadarInfo ---

std::int32_t UserRadarInfo::GetValue(ChartCategory category) const {
    switch (category) {
        case ChartCategory::Level: return pf::TruncateToInt(avgLevel);
        // An average of 72.9 is cut to 72 and gives 17; 40.2 gives -15, as nothing clamps the axis
        // at 0.
        case ChartCategory::Mastery:
            // Wraps as .NET's unchecked int subtraction for a cut of NaN
            // (int.MinValue) instead of overflowing.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(pf::TruncateToInt(avgMastery)) - 55u);
        case ChartCategory::AliveTime: return pf::TruncateToInt(avgPlaySec);
        case ChartCategory::Damage: return pf::TruncateToInt(avgPlayerDamage);
        case ChartCategory::KillMob: return pf::TruncateToInt(avgMobKillCount);
        default: return 0;
    }
}

std::string UserRadarInfo::GetMasteryRank() const {
    // NaN is not caught here, because the comparison is false for it, so it goes on to the table
    // lookup.
    if (avgMastery <= 0) return "F";
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return VeteranGradeExtension::GetName(tables ? tables->MasteryGrade(ZuE_WEAPON_TYPE::PUNCH, avgMastery)
                                                 : VeteranGrade::NONE);
}

// Not const: the "F" replaces the stored name, so later readers of the field see it too.
std::string UserRadarInfo::_GetMasteryRank() {
    if (getMasteryRank == "NONE") {
        getMasteryRank = "F";
        return getMasteryRank;
    }
    return VeteranGradeExtension::ShowName(getMasteryRank);
}
// ---

} // namespace Duskwarden::Model
