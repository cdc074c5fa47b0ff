#include "data/records/ModelRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>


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


} // namespace Duskwarden::Model
