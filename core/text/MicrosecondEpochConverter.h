#pragma once
// A per-field JSON converter between date-times and milliseconds since
// 1970-01-01 00:00:00 UTC (the unit is the millisecond, whatever the name):
//
//   PF_JSON_FIELDS(Mail, id, PF_JSON_WITH(createTime, "createTime", MicrosecondEpochConverter));
//
// Writing: the date-time in UTC (local and unspecified values read as device
// local time) minus the epoch, in milliseconds with the fraction kept, as a
// bare JSON number. Reading: an integer number of milliseconds after the
// epoch, given in the device's local time (Local kind); a std::optional
// member reads null as none.
//
// Decided:
// - The number is written in JSON's own form (decimal point, no grouping),
//   never the device culture's, which could make it a string of two numbers.
// - A token that is not an integer number fails the decode naming its path,
//   as does a count of milliseconds outside the range of dates.
#include "platform/lib/DateTime.h"

namespace pf {
class JsonReader;
class JsonWriter;
} // namespace pf

struct MicrosecondEpochConverter {
    static const pf::DateTime _epoch;

    static void Read(pf::JsonReader& reader, pf::DateTime& value);
    static void Write(pf::JsonWriter& writer, const pf::DateTime& value);
};
