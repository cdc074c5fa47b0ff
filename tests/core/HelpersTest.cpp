/*
 * Pins down the exact results of small shared helpers: list shuffling and map insertion, truncated
 * percentages, elapsed-time texts and JSON dates. Whatever would make a result vary is replaced,
 * by a scripted generator for shuffles and by a held clock and fixed zone for times. Script hands
 * the generator to LinqExtension, the shuffles draw from it, and Used tells how many draws they
 * took. Generator and texts are shared by the whole process, so the fixture clears them after each
 * test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/app/ZuTimer.h"
#include "core/log/ZuFirebase.h"
#include "core/text/DateTimeString.h"
#include "core/text/LinqExtension.h"
#include "core/text/LocalizationDB.h"
#include "core/text/MathExtension.h"
#include "core/text/MicrosecondEpochConverter.h"
#include "platform/lib/Decimal.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"

namespace helperstest {

struct Mail {
    int id = 0;
    pf::DateTime createTime;
    std::optional<pf::DateTime> expireTime;
};
// Both times pass through the converter and appear in JSON as milliseconds since 1970. An
// expireTime without a value is written as null, and null reads back as no value.
PF_JSON_FIELDS(Mail, id, PF_JSON_WITH(createTime, "createTime", MicrosecondEpochConverter),
               PF_JSON_WITH(expireTime, "expireTime", MicrosecondEpochConverter));

} // namespace helperstest

namespace {

using helperstest::Mail;
using pf::DateTime;
using pf::DateTimeKind;
using pf::TimeSpan;

// Next(n) gives the scripted k for each (k, n); any other n fails the test.
class ScriptedRandom : public pf::Random {
public:
    explicit ScriptedRandom(std::vector<std::pair<int, int>> draws) : Random(1), draws_(std::move(draws)) {}
    // Turns k of n into 2^64 * (2k + 1) / (2n), so that scaling by n / 2^64 and rounding down
    // gives k again. For k = 2 and n = 3 that is 5/6 of the range, which scales to 2.5 and so to
    // 2. The middle of the share leaves room for rounding in the division, and the shift by 64
    // needs the 128-bit type.
    std::uint64_t NextUInt64() override {
        if (next_ >= draws_.size()) {
            // This records a failure without stopping the test, so a value must still be returned
            // for the shuffle to finish.
            ADD_FAILURE() << "an unscripted draw";
            return 0;
        }
        const auto [k, n] = draws_[next_++];
        // The middle of k's share of the 64-bit range.
        return static_cast<std::uint64_t>(((static_cast<unsigned __int128>(2 * k + 1)) << 64) / (2 * n));
    }
    std::size_t Used() const { return next_; }

private:
    std::vector<std::pair<int, int>> draws_;
    std::size_t next_ = 0;
};

class HelpersTest : public ::testing::Test {
protected:
    void TearDown() override {
        LinqExtension::SetRandom(nullptr);
        LocalizationDB::ResetForTests();
        ZuFirebase::SetLineView({});
    }
    // Ownership passes to LinqExtension and the reference is taken before the move. It is valid
    // only until the generator is replaced, so a reference from an earlier Script call must not be
    // used after a later one.
    ScriptedRandom& Script(std::vector<std::pair<int, int>> draws) {
        auto random = std::make_unique<ScriptedRandom>(std::move(draws));
        ScriptedRandom& ref = *random;
        LinqExtension::SetRandom(std::move(random));
        return ref;
    }
};

// ---- LinqExtension ------------------------------------------------------------------

TEST_F(HelpersTest, ShuffleDrawsFromTheEndAndSwaps) {
    // n = 4: k = 0, swap 0 and 3; n = 3: k = 2, swap 2 with itself; n = 2: k = 0, swap 0 and 1.
    ScriptedRandom& random = Script({{0, 4}, {2, 3}, {0, 2}});
    std::vector<char> list{'a', 'b', 'c', 'd'};
    std::vector<char>& same = LinqExtension::Shuffle(list);
    EXPECT_EQ(&same, &list);
    // The steps are abcd, then dbca after swapping 0 and 3, unchanged for 2 with itself, then bdca
    // after swapping 0 and 1. Four items take three draws, as the last one left has nowhere to go.
    EXPECT_EQ(list, (std::vector<char>{'b', 'd', 'c', 'a'}));
    EXPECT_EQ(random.Used(), 3u);

    // The filtered form keeps the shuffled order.
    Script({{3, 4}, {0, 3}, {1, 2}}); // {a,b,c,d} -> {a,b,c,d} -> {c,b,a,d} -> {c,b,a,d}
    std::vector<char> letters{'a', 'b', 'c', 'd'};
    // The filter applies to the returned vector alone: the source is shuffled in place and still
    // holds all four letters.
    EXPECT_EQ(LinqExtension::Shuffle(letters, [](char c) { return c != 'b'; }), (std::vector<char>{'c', 'a', 'd'}));
    EXPECT_EQ(letters, (std::vector<char>{'c', 'b', 'a', 'd'}));
}

TEST_F(HelpersTest, ShuffleOfNoneOrOneItemDrawsNothing) {
    ScriptedRandom& random = Script({});
    std::vector<int> none;
    std::vector<int> one{7};
    EXPECT_TRUE(LinqExtension::Shuffle(none).empty());
    EXPECT_EQ(LinqExtension::Shuffle(one), (std::vector<int>{7}));
    EXPECT_EQ(random.Used(), 0u);
}

TEST_F(HelpersTest, ForEachVisitsInOrderAndSkipsAMissingAction) {
    std::vector<int> items{3, 1, 2};
    std::vector<int> seen;
    std::vector<int>& same = LinqExtension::ForEach(items, [&](int i) { seen.push_back(i); });
    EXPECT_EQ(&same, &items);
    EXPECT_EQ(seen, items);
    // Calling an empty std::function would throw and calling a null function pointer is undefined,
    // so ForEach has to test for both before the first item.
    std::function<void(int)> none;
    LinqExtension::ForEach(items, none);
    void (*noFunction)(int) = nullptr;
    LinqExtension::ForEach(items, noFunction);
}

TEST_F(HelpersTest, InsertOrUpdateHelpers) {
    std::unordered_map<std::string, int> plain;
    LinqExtension::AutoAdd(plain, "a", 1);
    LinqExtension::AutoAdd(plain, "a", 2); // replaced
    EXPECT_EQ(plain, (std::unordered_map<std::string, int>{{"a", 2}}));

    pf::OrderedMap<int, std::vector<std::string>> lists;
    // With a list as the mapped type the same call appends, where a plain value is replaced.
    LinqExtension::AutoAdd(lists, 1, "x");
    LinqExtension::AutoAdd(lists, 1, "y"); // appended
    LinqExtension::AutoAdd(lists, 2, "z");
    EXPECT_EQ(lists.At(1), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(lists.At(2), (std::vector<std::string>{"z"}));

    std::unordered_map<int, std::unordered_map<int, std::string>> nested;
    LinqExtension::AutoAdd(nested, 1, 10, "first");
    LinqExtension::AutoAdd(nested, 1, 10, "second"); // replaced in the inner map
    LinqExtension::AutoAdd(nested, 1, 11, "other");
    EXPECT_EQ(nested[1], (std::unordered_map<int, std::string>{{10, "second"}, {11, "other"}}));

    std::unordered_map<int, long long> sums;
    LinqExtension::AutoAccumulateAdd(sums, 5, 10);
    LinqExtension::AutoAccumulateAdd(sums, 5, -3);
    // Key 5 goes 10, 7, 8. Key 6 is absent and counts from zero, so its first increase gives 1.
    LinqExtension::AutoIncreaseAdd(sums, 5);
    LinqExtension::AutoIncreaseAdd(sums, 6);
    EXPECT_EQ(sums, (std::unordered_map<int, long long>{{5, 8}, {6, 1}}));

    std::unordered_map<int, std::unordered_map<int, int>> nestedSums;
    LinqExtension::AutoAccumulateAdd(nestedSums, 1, 2, 5);
    LinqExtension::AutoAccumulateAdd(nestedSums, 1, 2, 5);
    LinqExtension::AutoAccumulateAdd(nestedSums, 1, 3, 1);
    EXPECT_EQ(nestedSums[1], (std::unordered_map<int, int>{{2, 10}, {3, 1}}));

    // Three under the same key are filed under 1, 2 and 3.
    std::unordered_map<std::string, std::map<int, std::string>> numbered;
    // Numbering starts at 1 and runs separately for each outer key, which is why "other" begins at
    // 1 again.
    for (const char* v : {"p", "q", "r"}) LinqExtension::AutoCountingAdd(numbered, "k", v);
    LinqExtension::AutoCountingAdd(numbered, "other", "s");
    EXPECT_EQ(numbered["k"], (std::map<int, std::string>{{1, "p"}, {2, "q"}, {3, "r"}}));
    EXPECT_EQ(numbered["other"], (std::map<int, std::string>{{1, "s"}}));
}

TEST_F(HelpersTest, SyncGrowsTheViewsAndSyncForEachBindsOrClears) {
    std::vector<int> views{0};
    int made = 0;
    // One view exists for three items, so the factory runs twice and returns 1 and 2, which follow
    // the 0 already there.
    LinqExtension::Sync(views, std::vector<std::string>{"a", "b", "c"}, [&] { return ++made; });
    EXPECT_EQ(views, (std::vector<int>{0, 1, 2}));
    LinqExtension::Sync(views, std::vector<std::string>{"a"}, [&] { return ++made; });
    EXPECT_EQ(views.size(), 3u) << "never removes";

    struct Case {
        std::size_t data, views;
        int bound, cleared;
    };
    // Binding stops at the shorter of the two lists and the views left over are cleared. Two items
    // and five views give 2 bound and 3 cleared; with five items and two views the last three
    // items are passed over.
    const Case cases[] = {{2, 5, 2, 3}, {5, 2, 2, 0}, {0, 3, 0, 3}, {3, 3, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.data) + " data, " + std::to_string(c.views) + " views");
        std::vector<int> data(c.data, 1);
        std::vector<std::string> slots(c.views);
        int bound = 0, cleared = 0;
        LinqExtension::SyncForEach(
            data, slots, [&](int&, std::string& view) { view = "bound" + std::to_string(bound++); },
            [&](std::string& view) {
                view = "cleared";
                ++cleared;
            });
        EXPECT_EQ(bound, c.bound);
        EXPECT_EQ(cleared, c.cleared);
        if (c.views > c.data) {
            EXPECT_EQ(slots[c.data], "cleared");
        }
    }
    // Missing actions are not called.
    std::vector<int> data{1};
    std::vector<std::string> slots(2);
    // One item and two slots bring up both a bind and a clear, so each empty action is really
    // reached.
    LinqExtension::SyncForEach(data, slots, {}, {});
}

// ---- MathExtension ---------------------------------------------------------------------

TEST_F(HelpersTest, DecimalPercentTruncates) {
    struct Case {
        const char* value;
        int decimalPoint;
        const char* percent;
    };
    // The figures follow from value * 10^d cut to a whole number and then divided. For 0.5678, d =
    // 3 gives 567 / 10 = 56.7, while d = 2 gives 56 / 100 = 0.56, a fraction and not a percentage.
    // 1.5 would come to 150 and is held at 100.
    const Case cases[] = {
        {"0.5678", 3, "56.7"},
        {"0.99999", 3, "99.9"},
        {"1", 3, "100"},
        {"1.5", 3, "100"},
        {"0.0004", 3, "0"},
        {"-0.5678", 3, "-56.7"},    // toward zero
        {"0.5678", 2, "0.56"},      // below 3 the divisor stays 100
        {"0.5678", 1, "0.05"},
        {"0.5678", 0, "0.56"},      // out of 1..10: 2
        {"0.5678", 11, "0.56"},
        {"0.56789", 4, "56.78"},    // from 4 up: 10^(d - 2)
        {"0.123456789", 10, "12.34567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " d=" + std::to_string(c.decimalPoint));
        EXPECT_EQ(MathExtension::ToDecimalPercent(pf::Decimal::Parse(c.value), c.decimalPoint),
                  pf::Decimal::Parse(c.percent));
    }
}

TEST_F(HelpersTest, FloatPercentMultipliesInSinglePrecision) {
    EXPECT_FLOAT_EQ(MathExtension::ToPercent(0.5678f, 3), 56.7f);
    EXPECT_EQ(MathExtension::ToPercent(1.0f, 3), 100.0f);
    // A digit count outside 1 to 10 is treated as 2, so both sides are the same calculation and
    // can be compared exactly.
    EXPECT_EQ(MathExtension::ToPercent(0.5678f, 0), MathExtension::ToPercent(0.5678f, 2));
    EXPECT_EQ(MathExtension::ToPercent(0.5678f, 11), MathExtension::ToPercent(0.5678f, 2));
    EXPECT_FLOAT_EQ(MathExtension::ToPercent(0.56789f, 4), 56.78f);
    // 0.29f x 100 is 28.99999917 in double but rounds to 29 in single precision.
    EXPECT_EQ(MathExtension::ToPercent(0.29f, 2), 0.29f);
}

// ---- DateTimeString ----------------------------------------------------------------------

TEST_F(HelpersTest, ElapsedTimeTexts) {
    pf::ScopedLocalTimeZone zone(pf::TimeZone::Kst());
    // The clock stands still, so the moment stored in now stays the current time for every case
    // and the results are exact. In this zone it is 19:00 local time.
    pf::ManualWallClock clock(DateTime(2026, 12, 27, 10, 0, 0, DateTimeKind::Utc));
    LocalizationDB::localData.Set("SB_CM_064", "{0}일 전");
    LocalizationDB::localData.Set("SB_CM_063", "{0}시간 전");
    LocalizationDB::localData.Set("SB_CM_062", "{0}분 전");
    LocalizationDB::localData.Set("SB_CM_061", "방금 전");
    const DateTime now = DateTime::Now();
    struct Case {
        TimeSpan ago;
        const char* text;
    };
    // The largest whole unit is used and rounded down: 90 minutes is 1 hour, and 86399 seconds,
    // one short of a day, is 23 hours. Under a minute, or in the future, the text has no number.
    const Case cases[] = {
        {TimeSpan::FromMinutes(90), "1시간 전"},
        {TimeSpan::FromHours(25), "1일 전"},
        {TimeSpan::FromDays(1), "1일 전"},
        {TimeSpan::FromSeconds(86399), "23시간 전"},
        {TimeSpan::FromHours(1), "1시간 전"},
        {TimeSpan::FromSeconds(3599), "59분 전"},
        {TimeSpan::FromSeconds(60), "1분 전"},
        {TimeSpan::FromSeconds(30), "방금 전"},
        {TimeSpan::FromSeconds(-3600), "방금 전"}, // a moment in the future
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTimeString::GetElapsedTime(now - c.ago), c.text);
    }
    EXPECT_EQ(ZuTimer::GetElapsedTime(now - TimeSpan::FromMinutes(5)), TimeSpan::FromMinutes(5));
}

// ---- MicrosecondEpochConverter -------------------------------------------------------------

TEST_F(HelpersTest, EpochMillisecondsBothWays) {
    pf::ScopedLocalTimeZone zone(pf::TimeZone::Kst());
    Mail mail;
    mail.createTime = DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc);
    EXPECT_EQ(pf::ToJson(mail), R"({"id":0,"createTime":1000,"expireTime":null})");
    // A local time is taken as the device's; fractions of a millisecond are kept.
    mail.createTime = DateTime(1970, 1, 1, 9, 0, 1, DateTimeKind::Local);
    // A tick is 100 nanoseconds, so 15,000 ticks are 1.5 milliseconds. The local 09:00:01 above is
    // 00:00:01 UTC, nine hours earlier, and gives 1000 again.
    mail.expireTime = DateTime::UnixEpoch.AddTicks(15'000);
    EXPECT_EQ(pf::ToJson(mail), R"({"id":0,"createTime":1000,"expireTime":1.5})");

    Mail read = pf::FromJson<Mail>(R"({"createTime":1000,"expireTime":null})");
    EXPECT_EQ(read.createTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.createTime, DateTime(1970, 1, 1, 9, 0, 1));
    EXPECT_EQ(read.createTime.ToUniversalTime(), DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc));
    EXPECT_FALSE(read.expireTime);
    // Negative numbers count back from 1970, so -1000 is the last second of 1969.
    read = pf::FromJson<Mail>(R"({"createTime":-1000,"expireTime":1798372800000})");
    EXPECT_EQ(read.createTime.ToUniversalTime(), DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc));
    ASSERT_TRUE(read.expireTime);
    EXPECT_EQ(read.expireTime->ToUniversalTime(), DateTime(2026, 12, 27, 12, 0, 0, DateTimeKind::Utc));

    // Reading accepts whole numbers only, so a fraction and a quoted number are refused. The other
    // two are out of range: 9e18 milliseconds would overflow a 64-bit tick count, and
    // 300000000000000 lies far beyond the year 9999.
    for (const char* bad : {R"({"createTime":1.5})", R"({"createTime":"1000"})", R"({"createTime":9e18})",
                            R"({"createTime":300000000000000})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(pf::FromJson<Mail>(bad), pf::JsonException);
    }
}

} // namespace
