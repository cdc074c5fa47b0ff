#pragma once
// Date and time-span text in .NET's DateTime and TimeSpan formats.
//
// Custom date tokens: d dd ddd dddd, M MM MMM MMMM, y yy yyy…, h hh H HH,
// m mm s ss, f…fffffff F…FFFFFFF, t tt, z zz zzz, K, g, ':' and '/' (the
// culture's separators), '…' "…" literals, \x escapes, %x single tokens.
// Other characters are literal. One-letter formats are the standard ones
// (d D f F g G m M o O r R s t T u U y Y); an unknown letter, an
// unterminated quote or a trailing backslash is a FormatException.
//
// Zone tokens on a DateTime: z/zz/zzz print +00:00 for Utc kind and the
// device offset otherwise; K prints "Z", the device offset, or nothing for
// Unspecified. "r" and "u" print the clock as it is (no conversion) for a
// DateTime and the UTC clock for a DateTimeOffset.
//
// The free-form parser (DateTime::Parse, DateTimeOffset::Parse) reads ISO
// 8601, RFC 1123 and the common culture shapes: numeric dates in the
// culture's day/month/year order or year first, month names, day names
// (checked against the date), h:mm[:ss[.f]] with AM/PM, GMT/UTC/Z and
// ±hh[:mm] offsets. A time without a date takes today's local date.
#include <optional>
#include <string>
#include <string_view>

#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"

namespace pf {

class Culture;

class DateFormat {
public:
    static std::string Format(const DateTime& value, std::string_view format, const Culture& culture);
    static std::string Format(const DateTimeOffset& value, std::string_view format, const Culture& culture);
    // "c" (also "t", "T", empty), "g", "G" or a custom format; in custom
    // formats every literal must be quoted or escaped, as the runtime wants.
    static std::string Format(TimeSpan value, std::string_view format, const Culture& culture);

    // What a text says before kinds are applied.
    struct Parsed {
        DateTime clock;                // the clock as written, Unspecified kind
        std::optional<TimeSpan> offset; // when the text carries a zone
        bool utcDesignator = false;     // "Z" or "GMT"
    };
    // Each throws FormatException naming the text on a mismatch.
    static Parsed ParseExact(std::string_view text, std::string_view format, const Culture& culture,
                             DateTimeStyles styles);
    static Parsed Parse(std::string_view text, const Culture& culture, DateTimeStyles styles);
    static std::optional<Parsed> TryParseIso8601(std::string_view text);

    // Applies the runtime's kind rules: an offset converts to Local (or Utc
    // with AdjustToUniversal, or with RoundtripKind and "Z"); no offset stays
    // Unspecified unless AssumeLocal/AssumeUniversal say otherwise.
    static DateTime ToDateTime(const Parsed& parsed, DateTimeStyles styles);
    // No offset in the text: the device offset at that clock time, or zero
    // with AssumeUniversal.
    static DateTimeOffset ToDateTimeOffset(const Parsed& parsed, DateTimeStyles styles);

    // "[ws][-]{ d | [d.]hh:mm[:ss[.f…]] | d:hh:mm:ss[.f…] }[ws]"; FormatException
    // on bad text, OverflowException when a part is out of range.
    static TimeSpan ParseTimeSpan(std::string_view text, const Culture& culture);
    static TimeSpan ParseTimeSpanExact(std::string_view text, std::string_view format, const Culture& culture);
};

} // namespace pf
