#include "data/records/ModelRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/text/LocalizationDB.h"
// --- UserRadarInfo ---
#include "data/records/RecordTables.h"
#include "data/records/VeteranGrade.h"
#include "platform/lib/MathUtil.h"
// ---

namespace Duskwarden::Model {

namespace {

// The integer under the key of a record kept whole; none when the record is
// no object or the value is absent, null, no integer or outside 64 bits.
std::optional<std::int64_t> RawInt64(const pf::JsonValue& json, std::string_view key) {
    const pf::JsonValue value = json.IsObject() ? json.Get(key) : pf::JsonValue();
    if (!value.IsInteger()) return std::nullopt;
    try {
        return value.AsInt64();
    } catch (const pf::JsonException&) {
        return std::nullopt; // an unsigned number past the 64-bit range
    }
}

std::int32_t RawInt32(const pf::JsonValue& json, std::string_view key) {
    const std::optional<std::int64_t> value = RawInt64(json, key);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return 0;
    return static_cast<std::int32_t>(*value);
}

bool RawBool(const pf::JsonValue& json, std::string_view key) {
    const pf::JsonValue value = json.IsObject() ? json.Get(key) : pf::JsonValue();
    return value.Type() == pf::JsonType::Bool && value.AsBool();
}

// An epoch-milliseconds date, held in local time as every decoded date is;
// the zero date when absent or outside the range of dates.
pf::DateTime RawEpochDate(const pf::JsonValue& json, std::string_view key) {
    const std::optional<std::int64_t> ms = RawInt64(json, key);
    if (!ms) return pf::DateTime::MinValue;
    try {
        return pf::DateTime::FromUnixTimeMilliseconds(*ms).ToLocalTime();
    } catch (const pf::Exception&) {
        return pf::DateTime::MinValue;
    }
}

} // namespace

std::int32_t AttendanceEventRecord::eventId() const { return RawInt32(json, "eid"); }
bool AttendanceEventRecord::isActivatedNow() const { return RawBool(json, "atv"); }
bool AttendanceEventRecord::rewarded() const { return RawBool(json, "rwd"); }
pf::DateTime AttendanceEventRecord::expireDtm() const { return RawEpochDate(json, "ed"); }

pf::DateTime FriendInformation::addDtm() const { return RawEpochDate(json, "adtm"); }
pf::DateTime RequestInformation::addDtm() const { return RawEpochDate(json, "adtm"); }

// --- UserRadarInfo ---

std::int32_t UserRadarInfo::GetValue(ChartCategory category) const {
    switch (category) {
        case ChartCategory::Level: return pf::TruncateToInt(avgLevel);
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
    if (avgMastery <= 0) return "F";
    const auto& grade = dw::RecordTables::Get().masteryGrade;
    return VeteranGradeExtension::GetName(grade ? grade(ZuE_WEAPON_TYPE::PUNCH, avgMastery) : VeteranGrade::NONE);
}

std::string UserRadarInfo::_GetMasteryRank() {
    if (getMasteryRank == "NONE") {
        getMasteryRank = "F";
        return getMasteryRank;
    }
    return VeteranGradeExtension::ShowName(getMasteryRank);
}
// ---

} // namespace Duskwarden::Model
