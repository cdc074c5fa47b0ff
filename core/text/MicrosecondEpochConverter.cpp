/*
 * Both directions work relative to the UTC epoch: Read adds the milliseconds and turns the result
 * local, Write subtracts epoch ticks and divides.
 */
#include "core/text/MicrosecondEpochConverter.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

const pf::DateTime MicrosecondEpochConverter::_epoch = pf::DateTime::UnixEpoch;

void MicrosecondEpochConverter::Read(pf::JsonReader& reader, pf::DateTime& value) {
    if (reader.Type() != pf::JsonType::Number || !reader.NumberIsInteger())
        reader.Fail("A date must be an integer number of milliseconds since 1970");
    // The full 64-bit range is let through here; AddMilliseconds decides what still is a date, and
    // its exception becomes a reader failure below.
    const std::int64_t ms =
        reader.ReadInt64(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), "Int64");
    try {
        value = _epoch.AddMilliseconds(static_cast<double>(ms)).ToLocalTime();
    } catch (const pf::Exception&) {
        reader.Fail(std::to_string(ms) + " milliseconds since 1970 are outside the range of dates");
    }
}

void MicrosecondEpochConverter::Write(pf::JsonWriter& writer, const pf::DateTime& value) {
    const std::int64_t ticks = value.ToUniversalTime().Ticks() - _epoch.Ticks();
    const double ms = static_cast<double>(ticks) / static_cast<double>(pf::DateTime::TicksPerMillisecond);
    // Whole counts go out as integers, the only form Read accepts; a nonzero remainder, also a
    // negative one before 1970, selects the fractional form.
    if (ticks % pf::DateTime::TicksPerMillisecond == 0) writer.Int(ticks / pf::DateTime::TicksPerMillisecond);
    else writer.Double(ms);
}
