/*
 * Converts between UTC and local ticks for fixed offsets, the C library's zone and zones parsed
 * from POSIX TZ text. Each kind of zone answers what offset and DST state hold at a UTC instant,
 * and the shared TimeZone methods build the harder local-to-UTC direction from those answers
 * alone, by trying candidate offsets and checking that they map back. Ticks are clamped to the
 * DateTime range before a lookup near its ends. The device zone sits in one slot behind one mutex;
 * an empty slot means the system zone, which is built once on first use.
 */
#include "platform/lib/TimeZone.h"

#include <cstdlib>
#include <ctime>
#include <mutex>

#include "platform/lib/Ascii.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

constexpr int64_t Day = TimeSpan::TicksPerDay;

int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks); }

// Saturates instead of overflowing, since signed overflow is undefined. Overflow needs both
// operands to have the same sign, so the sign of b alone tells which end was passed.
int64_t ClampedAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, because it indexes the table directly.
int MonthLength(int y, int m) {
    static constexpr int len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Leap(y) ? 29 : len[m - 1];
}

// Days from 0001-01-01 to y-m-d (proleptic Gregorian), without range checks
// so rule arithmetic can step just outside the DateTime range.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Counts the whole years before y, with one leap day for each 4th year, less the centuries,
    // plus each 400th year. Year 1 gives 0 days, so 0001-02-01 comes out as 31.
    int64_t py = y - 1;
    int64_t days = py * 365 + py / 4 - py / 100 + py / 400;
    for (int i = 1; i < m; ++i) days += MonthLength(static_cast<int>(y), i);
    return days + d - 1;
}

// The clamp comes first because the unchecked factory is handed the ticks as they are.
int YearOfTicks(int64_t ticks) { return DateTime::FromTicksUnchecked(Clamp(ticks), DateTimeKind::Unspecified).Year(); }

// A zone whose offset is the same at every instant, so the tick arguments are ignored. With equal
// offsets on both sides of any time, the base class finds no ambiguous or invalid times here.
class FixedZone final : public TimeZone {
public:
    FixedZone(TimeSpan offset, std::string id) : offset_(offset), id_(std::move(id)) {}
    std::string Id() const override { return id_; }
    TimeSpan BaseUtcOffset() const override { return offset_; }
    TimeSpan GetUtcOffsetAtUtc(int64_t) const override { return offset_; }
    bool IsDaylightSavingTimeAtUtc(int64_t) const override { return false; }
    bool SupportsDaylightSavingTime() const override { return false; }

private:
    TimeSpan offset_;
    std::string id_;
};

// A zone that asks localtime_r for each instant. The id, base offset and DST flag are taken once
// in the constructor; the offset and DST state at an instant are looked up on every call.
class SystemZone final : public TimeZone {
public:
    SystemZone() {
        const char* tz = std::getenv("TZ");
        // The id is only a label: an unset or empty TZ gives "Local", and the offsets come from
        // the C library either way.
        id_ = tz && *tz ? tz : "Local";
        // The standard offset is the one of whichever half of the year is
        // not in DST; both halves are probed for zones south of the equator.
        int64_t jan = DateTime(2025, 1, 15).Ticks(), jul = DateTime(2025, 7, 15).Ticks();
        // If January is in DST, as in a southern zone, July supplies the standard offset;
        // otherwise January does.
        base_ = IsDaylightSavingTimeAtUtc(jan) ? GetUtcOffsetAtUtc(jul) : GetUtcOffsetAtUtc(jan);
        supportsDst_ = IsDaylightSavingTimeAtUtc(jan) || IsDaylightSavingTimeAtUtc(jul);
    }
    std::string Id() const override { return id_; }
    TimeSpan BaseUtcOffset() const override { return base_; }
    TimeSpan GetUtcOffsetAtUtc(int64_t utcTicks) const override {
        std::tm tm{};
        // When the C library cannot break the time down, the base offset stands in, and the DST
        // query below answers false.
        if (!Local(utcTicks, tm)) return base_;
        // tm_gmtoff is in seconds east of UTC, the same sign as local minus UTC, so it needs only
        // scaling.
        return TimeSpan(static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond);
    }
    bool IsDaylightSavingTimeAtUtc(int64_t utcTicks) const override {
        std::tm tm{};
        // A negative tm_isdst means the library does not know, and it counts as standard time.
        return Local(utcTicks, tm) && tm.tm_isdst > 0;
    }
    bool SupportsDaylightSavingTime() const override { return supportsDst_; }

private:
    static bool Local(int64_t utcTicks, std::tm& out) {
        int64_t rel = utcTicks - DateTime::UnixEpochTicks;
        int64_t secs = rel / TimeSpan::TicksPerSecond;
        // Division truncates toward zero, so a time before 1970 with a fraction of a second must
        // be moved down by one. One tick before the epoch gives 0 from the division and becomes
        // second -1.
        if (rel % TimeSpan::TicksPerSecond < 0) --secs;
        std::time_t t = static_cast<std::time_t>(secs);
        return localtime_r(&t, &out) != nullptr;
    }

    std::string id_;
    TimeSpan base_;
    bool supportsDst_ = false;
};

// One DST boundary of a POSIX rule: a date form and a local time of day.
struct RuleDate {
    enum Form { MonthWeekDay, JulianNoLeap, ZeroBasedDay } form = MonthWeekDay;
    int month = 0, week = 0, weekday = 0, day = 0;
    // Seconds after local midnight, 02:00 unless the rule says otherwise. The value may be
    // negative or exceed a day, which moves the boundary to a neighbouring date.
    int64_t seconds = 2 * 3600;

    // Local ticks of the boundary in `year` (may fall outside the DateTime range).
    int64_t LocalTicks(int year) const {
        int64_t days;
        switch (form) {
        case JulianNoLeap: {
            int n = day; // 1..365, Feb 29 never counted
            // Day 60 is always March 1 in this form. In a leap year February 29 comes before it,
            // so days from 60 on are shifted by one.
            days = DaysFromCivil(year, 1, 1) + n - 1 + (Leap(year) && n >= 60 ? 1 : 0);
            break;
        }
        case ZeroBasedDay:
            // Here February 29 is counted and day 0 is January 1, so day 365 of a common year
            // lands on January 1 of the next.
            days = DaysFromCivil(year, 1, 1) + day;
            break;
        default: {
            int64_t first = DaysFromCivil(year, month, 1);
            int firstWeekday = static_cast<int>((first + 1) % 7); // 0001-01-01 was a Monday
            // Finds the first such weekday of the month, then adds whole weeks. Week 5 means the
            // last one, so the loop steps back from dates past the month's end. For M10.5.0 in
            // 2025, October 1 is a Wednesday (3): 1 + 4 + 28 = 33, which drops to October 26.
            int dom = 1 + (weekday - firstWeekday + 7) % 7 + (week - 1) * 7;
            while (dom > MonthLength(year, month)) dom -= 7;
            days = first + dom - 1;
            break;
        }
        }
        return days * Day + seconds * TimeSpan::TicksPerSecond;
    }
};

// A standard offset and, when hasDst is set, a DST offset with two yearly boundaries. The parser
// fills the public fields and then hands the zone out as a pointer to const.
class PosixZone final : public TimeZone {
public:
    std::string text, stdName, dstName;
    TimeSpan stdOffset, dstOffset;
    bool hasDst = false;
    RuleDate start, end;

    std::string Id() const override { return text; }
    std::string StandardName() const override { return stdName; }
    std::string DaylightName() const override { return hasDst ? dstName : stdName; }
    TimeSpan BaseUtcOffset() const override { return stdOffset; }
    bool SupportsDaylightSavingTime() const override { return hasDst; }
    TimeSpan GetUtcOffsetAtUtc(int64_t utcTicks) const override {
        return IsDaylightSavingTimeAtUtc(utcTicks) ? dstOffset : stdOffset;
    }
    bool IsDaylightSavingTimeAtUtc(int64_t utcTicks) const override {
        if (!hasDst) return false;
        // The rules are yearly in local time, so the year is taken from the local standard clock;
        // near New Year it can differ from the UTC year.
        int year = YearOfTicks(ClampedAdd(utcTicks, stdOffset.Ticks()));
        // Each boundary is written in the clock time in force just before it: standard time for
        // the start of DST, DST time for its end. With CET-1CEST, a start at 02:00 is 01:00 UTC
        // and an end at 03:00 is also 01:00 UTC.
        int64_t startUtc = start.LocalTicks(year) - stdOffset.Ticks();
        int64_t endUtc = end.LocalTicks(year) - dstOffset.Ticks();
        if (startUtc < endUtc) return utcTicks >= startUtc && utcTicks < endUtc;
        // DST runs over New Year when the start falls later in the year than the end, as in
        // southern zones. Standard time is then the stretch from end to start, and everything
        // outside it is DST.
        return !(utcTicks >= endUtc && utcTicks < startUtc);
    }
};

// A one-pass recursive descent parser over the TZ text. The cursor only moves forward, so an
// instance parses once, and it holds a view, so the text must outlive it. The finished zone keeps
// its own copy of the text.
class PosixParser {
public:
    explicit PosixParser(std::string_view s) : s_(s) {}

    std::shared_ptr<const TimeZone> Parse() {
        auto zone = std::make_shared<PosixZone>();
        zone->text = std::string(s_);
        zone->stdName = Name();
        // POSIX counts offsets west of Greenwich as positive, the reverse of local minus UTC,
        // hence the negation: "CET-1" reads as -3600 seconds and becomes +1 hour.
        zone->stdOffset = TimeSpan(-Offset(24) * TimeSpan::TicksPerSecond);
        if (AtEnd()) return zone;
        zone->hasDst = true;
        zone->dstName = Name();
        // Without an offset of its own, DST is one hour ahead of standard time. Text other than a
        // comma after the name must be an explicit offset, which replaces this.
        zone->dstOffset = zone->stdOffset + TimeSpan(TimeSpan::TicksPerHour);
        if (!AtEnd() && Peek() != ',') zone->dstOffset = TimeSpan(-Offset(24) * TimeSpan::TicksPerSecond);
        if (AtEnd()) {
            // No rule: the C library's default, the US one.
            zone->start = RuleDate{RuleDate::MonthWeekDay, 3, 2, 0, 0, 2 * 3600};
            zone->end = RuleDate{RuleDate::MonthWeekDay, 11, 1, 0, 0, 2 * 3600};
            return zone;
        }
        Expect(',');
        zone->start = Rule();
        Expect(',');
        zone->end = Rule();
        // Trailing text is an error, so a partly understood rule never becomes a zone.
        if (!AtEnd()) Fail();
        return zone;
    }

private:
    [[noreturn]] void Fail() const {
        throw ArgumentException("The time zone text '" + std::string(s_) + "' is not a valid POSIX TZ rule.");
    }
    bool AtEnd() const { return i_ >= s_.size(); }
    // Returns NUL at the end, which matches no expected character, so callers can look ahead
    // without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : s_[i_]; }
    void Expect(char c) {
        if (Peek() != c) Fail();
        ++i_;
    }

    std::string Name() {
        std::string name;
        // The bracketed form allows characters other than letters, as in "<+03>-3". The brackets
        // are not kept, and the three-character minimum applies to what is inside them.
        if (Peek() == '<') {
            ++i_;
            while (!AtEnd() && Peek() != '>') name += s_[i_++];
            Expect('>');
        } else {
            while (ascii::IsLetter(Peek())) name += s_[i_++];
        }
        if (name.size() < 3) Fail();
        return name;
    }

    // Reads at most maxDigits digits and leaves later ones for the next step, which then rejects
    // them if it expects something else. The small digit limits keep the value well inside int.
    int Number(int maxDigits, int maxValue) {
        if (!ascii::IsDigit(Peek())) Fail();
        int v = 0, n = 0;
        while (ascii::IsDigit(Peek()) && n < maxDigits) {
            v = v * 10 + (s_[i_++] - '0');
            ++n;
        }
        if (v > maxValue) Fail();
        return v;
    }

    // [+-]hh[:mm[:ss]] in seconds.
    int64_t Offset(int maxHours) {
        int sign = 1;
        // The sign is kept apart from the hours so that it applies to the whole sum: "-0:30" gives
        // -1800, although its hour part is zero.
        if (Peek() == '+' || Peek() == '-') sign = s_[i_++] == '-' ? -1 : 1;
        int64_t secs = int64_t{Number(3, maxHours)} * 3600;
        if (Peek() == ':') {
            ++i_;
            secs += Number(2, 59) * 60;
            if (Peek() == ':') {
                ++i_;
                secs += Number(2, 59);
            }
        }
        return sign * secs;
    }

    RuleDate Rule() {
        RuleDate r;
        if (Peek() == 'M') {
            ++i_;
            r.form = RuleDate::MonthWeekDay;
            r.month = Number(2, 12);
            Expect('.');
            r.week = Number(1, 5);
            Expect('.');
            r.weekday = Number(1, 6);
            // Number checks only the upper bound, so a zero month or week is caught here; weekday
            // 0 is valid and means Sunday.
            if (r.month < 1 || r.week < 1) Fail();
        } else if (Peek() == 'J') {
            ++i_;
            r.form = RuleDate::JulianNoLeap;
            r.day = Number(3, 365);
            if (r.day < 1) Fail();
        } else {
            r.form = RuleDate::ZeroBasedDay;
            r.day = Number(3, 365);
        }
        if (Peek() == '/') {
            ++i_;
            r.seconds = Offset(167); // the common extension allows -167..167 hours
        }
        return r;
    }

    std::string_view s_;
    size_t i_ = 0;
};

// A function-local static is built on first use, so zones can be used during the start-up of other
// static objects.
std::mutex& LocalMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const TimeZone>& LocalSlot() {
    static std::shared_ptr<const TimeZone> zone;
    return zone;
}

} // namespace

TimeSpan TimeZone::GetUtcOffsetForLocal(int64_t localTicks) const {
    // The offsets a day either side bracket at most one change; a candidate
    // is right when the instant it gives maps back to it.
    TimeSpan before = GetUtcOffsetAtUtc(Clamp(localTicks - Day));
    TimeSpan after = GetUtcOffsetAtUtc(Clamp(ClampedAdd(localTicks, Day)));
    auto fits = [&](TimeSpan o) { return GetUtcOffsetAtUtc(Clamp(localTicks - o.Ticks())) == o; };
    // Equal offsets a day apart normally mean no change nearby. If the offset still does not map
    // back, the one in force at the resulting instant is used.
    if (before == after) return fits(before) ? before : GetUtcOffsetAtUtc(Clamp(localTicks - before.Ticks()));
    bool beforeFits = fits(before), afterFits = fits(after);
    if (beforeFits != afterFits) return beforeFits ? before : after;
    // Overlap or gap: the standard offset.
    bool beforeDst = IsDaylightSavingTimeAtUtc(Clamp(localTicks - Day));
    bool afterDst = IsDaylightSavingTimeAtUtc(Clamp(ClampedAdd(localTicks, Day)));
    // For 02:30 in a UTC+1 spring gap, neither +1 nor +2 maps back; the day before is standard
    // time, so +1 is chosen. In the autumn overlap both map back, and the day after supplies +1.
    if (beforeDst != afterDst) return beforeDst ? after : before;
    // When DST does not tell the two sides apart, as when a zone changes its standard offset, the
    // smaller offset is taken.
    return before < after ? before : after;
}

bool TimeZone::IsAmbiguousTime(int64_t localTicks) const {
    TimeSpan before = GetUtcOffsetAtUtc(Clamp(localTicks - Day));
    TimeSpan after = GetUtcOffsetAtUtc(Clamp(ClampedAdd(localTicks, Day)));
    if (before == after) return false;
    auto fits = [&](TimeSpan o) { return GetUtcOffsetAtUtc(Clamp(localTicks - o.Ticks())) == o; };
    // Both offsets map back only when the clock was set back and showed this time twice.
    return fits(before) && fits(after);
}

bool TimeZone::IsInvalidTime(int64_t localTicks) const {
    TimeSpan before = GetUtcOffsetAtUtc(Clamp(localTicks - Day));
    TimeSpan after = GetUtcOffsetAtUtc(Clamp(ClampedAdd(localTicks, Day)));
    if (before == after) return false;
    auto fits = [&](TimeSpan o) { return GetUtcOffsetAtUtc(Clamp(localTicks - o.Ticks())) == o; };
    // Neither offset maps back only when the clock jumped forward over this time.
    return !fits(before) && !fits(after);
}

TimeSpan TimeZone::GetUtcOffset(const DateTime& value) const {
    return value.Kind() == DateTimeKind::Utc ? GetUtcOffsetAtUtc(value.Ticks()) : GetUtcOffsetForLocal(value.Ticks());
}

bool TimeZone::IsDaylightSavingTime(const DateTime& value) const {
    if (value.Kind() == DateTimeKind::Utc) return IsDaylightSavingTimeAtUtc(value.Ticks());
    // An ambiguous or invalid clock time reads as standard time.
    if (IsAmbiguousTime(value.Ticks()) || IsInvalidTime(value.Ticks())) return false;
    return IsDaylightSavingTimeAtUtc(Clamp(value.Ticks() - GetUtcOffsetForLocal(value.Ticks()).Ticks()));
}

int64_t TimeZone::UtcToLocalTicks(int64_t utcTicks) const {
    return Clamp(ClampedAdd(utcTicks, GetUtcOffsetAtUtc(utcTicks).Ticks()));
}

int64_t TimeZone::LocalToUtcTicks(int64_t localTicks) const {
    return Clamp(ClampedAdd(localTicks, -GetUtcOffsetForLocal(localTicks).Ticks()));
}

std::shared_ptr<const TimeZone> TimeZone::Utc() {
    static const auto zone = std::make_shared<FixedZone>(TimeSpan(0), "UTC");
    return zone;
}

std::shared_ptr<const TimeZone> TimeZone::Kst() {
    static const auto zone = std::make_shared<FixedZone>(TimeSpan(9 * TimeSpan::TicksPerHour), "KST");
    return zone;
}

std::shared_ptr<const TimeZone> TimeZone::FixedOffset(TimeSpan offset, std::string id) {
    // The limits are inclusive, so exactly 14 hours either way is accepted.
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0 || offset > TimeSpan(14 * TimeSpan::TicksPerHour) ||
        offset < TimeSpan(-14 * TimeSpan::TicksPerHour))
        throw ArgumentOutOfRangeException("The UTC offset of a time zone must be whole minutes within 14 hours.");
    return std::make_shared<FixedZone>(offset, std::move(id));
}

std::shared_ptr<const TimeZone> TimeZone::System() {
    static const auto zone = [] {
        // tzset loads the TZ setting first, because localtime_r is not required to do so itself.
        tzset();
        return std::make_shared<SystemZone>();
    }();
    return zone;
}

std::shared_ptr<const TimeZone> TimeZone::FromPosix(std::string_view tz) { return PosixParser(tz).Parse(); }

std::shared_ptr<const TimeZone> TimeZone::Local() {
    {
        // The lock covers only the slot, and the pointer is copied while it is held, so the
        // returned zone stays alive if another thread replaces it. System() runs after the lock is
        // released.
        std::lock_guard lock(LocalMutex());
        if (LocalSlot()) return LocalSlot();
    }
    return System();
}

void TimeZone::SetLocal(std::shared_ptr<const TimeZone> zone) {
    std::lock_guard lock(LocalMutex());
    LocalSlot() = std::move(zone);
}

ScopedLocalTimeZone::ScopedLocalTimeZone(std::shared_ptr<const TimeZone> zone) {
    std::lock_guard lock(LocalMutex());
    // Saves the slot itself, not Local(), so an empty slot is restored as empty. Nested scopes
    // must end in reverse order, or an earlier zone is put back over a later one.
    previous_ = LocalSlot();
    LocalSlot() = std::move(zone);
}

ScopedLocalTimeZone::~ScopedLocalTimeZone() {
    std::lock_guard lock(LocalMutex());
    LocalSlot() = std::move(previous_);
}

} // namespace pf
