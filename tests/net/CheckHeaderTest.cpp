/*
 * Drives CheckHeader with hand-built header tables and reads the outcome in three places: the
 * server time kept by ZuTimer, the fixture's map of amounts, and the captured log lines. The
 * fixture supplies the session through lambdas over its own members, so a test changes a member
 * and the code under test sees it at once. A manual clock plays the device clock and moves when a
 * test advances it, which makes the five-second limit exact. Read is checked alone, CheckHeaders
 * as a whole, and one test splits that path between a worker thread and the main thread's queue.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuFirebase.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/CheckHeader.h"
#include "platform/engine/Task.h"
#include "platform/lib/Culture.h"
#include "platform/lib/MainThreadQueue.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"

using Tolvane::Http::HeaderTable;

namespace {

// GoogleTest builds a new fixture for each test, so the amounts and counters start fresh by
// themselves. ZuTimer, the force flag, the roles and the task queue are global, so SetUp and
// TearDown have to put them back by hand.
class CheckHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZuTimer::ResetForTests();
        // Without a text this stores the device clock's time, so a test starts with both clocks at
        // 12:00:00 and a stored time of age zero.
        ZuTimer::SetServerTime();
        dwtest::NetRoles().Session().isSignedIn = [this] { return signedIn; };
        // operator[] inserts a missing currency with 0, so an amount the map does not hold reads
        // as a zero balance, and the lookup leaves an entry behind.
        dwtest::NetRoles().Session().currencyAmount = [this](AssetType type) { return amounts[type]; };
        dwtest::NetRoles().Session().setCurrencyAmount = [this](AssetType type, std::int32_t v) { amounts[type] = v; };
        dwtest::NetRoles().Session().refreshUserData = [this] { ++refreshes; };
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // Cleared so that only the age of the stored time decides; a test that wants the forced
        // path sets the flag itself.
        CheckHeader::p_forceRefresh = false;
    }
    void TearDown() override {
        // The view's lambda holds this fixture, so a line logged after the test would be written
        // into a destroyed vector.
        ZuFirebase::SetLineView({});
        // No engine here to reset them.
        dw::CoreHooks::Get() = {};
        dwtest::NetRoles().Reset();
        ZuTimer::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        // A test's queue is a local variable of that test, so the global pointer to it must not
        // outlive the test.
        pf::SetTaskQueue(nullptr);
    }
    // Negative seconds turn the clock back, which the skew test uses between its cases.
    void Advance(double seconds) { clock.Advance(pf::TimeSpan::FromSeconds(seconds)); }

    pf::ManualWallClock clock{pf::DateTime(2024, 5, 1, 12, 0, 0, pf::DateTimeKind::Utc)};
    std::vector<std::string> lines;
    std::map<AssetType, std::int64_t> amounts{{AssetType::GOLD, 100}, {AssetType::GEM, 5}};
    bool signedIn = true;
    int refreshes = 0;
};

// Five seconds ahead of the manual clock's start, so a time taken from this header differs from
// the device's 12:00:00.
const char* kDate = "Wed, 01 May 2024 12:00:05 GMT";

TEST_F(CheckHeaderTest, DateHeaderIsTakenWhenForcedOrFiveSecondsOld) {
    // Each step offers a different "Date", so the server clock shows which
    // one it took.
    struct Step {
        double advance;
        bool forced;
        const char* date;
        bool expectTaken;
    };
    // The steps share one clock and one stored time. The advances add up: 4.999 s is too early,
    // 5.000 s stores 12:00:05, the forced step stores 12:00:07 while the device still reads
    // 12:00:05, and the last step is only 1 s away from that. Reordering the rows changes their
    // results.
    const Step steps[] = {
        {4.999, false, "Wed, 01 May 2024 12:00:04 GMT", false}, // not yet 5 s since the stored server time
        {0.001, false, "Wed, 01 May 2024 12:00:05 GMT", true},  // exactly 5 s
        {0.0, false, "Wed, 01 May 2024 12:00:06 GMT", false},   // just stored
        {0.0, true, "Wed, 01 May 2024 12:00:07 GMT", true},     // the forced refresh takes it at once
        {1.0, false, "Wed, 01 May 2024 12:00:08 GMT", false},   // and the flag was cleared
    };
    for (const Step& s : steps) {
        Advance(s.advance);
        CheckHeader::p_forceRefresh = s.forced;
        HeaderTable headers;
        headers.Set("Date", s.date);
        // GetUTC gives the stored time, which does not run on with the clock, so an exact match
        // with this value means nothing was stored.
        const pf::DateTime before = ZuTimer::GetUTC();
        CheckHeader::CheckServerTime(headers);
        const pf::DateTime offered = pf::DateTimeOffset::Parse(s.date, pf::Culture::EnUS()).UtcDateTime();
        EXPECT_EQ(ZuTimer::GetUTC(), s.expectTaken ? offered : before) << s.date;
        EXPECT_FALSE(CheckHeader::p_forceRefresh);
    }
}

TEST_F(CheckHeaderTest, MissingOrEmptyDateUsesTheDeviceClockAndKeepsTheFlag) {
    for (bool present : {false, true}) {
        HeaderTable headers;
        if (present) headers.Set("Date", "");
        CheckHeader::p_forceRefresh = true;
        // A time far from the device's, because SetUp left the two equal and the fallback would
        // then look the same as no change.
        ZuTimer::SetServerTime("Mon, 01 Jan 2024 00:00:00 GMT");
        lines.clear();
        CheckHeader::CheckServerTime(headers);
        EXPECT_EQ(ZuTimer::GetUTC(), pf::DateTime::UtcNow());
        EXPECT_TRUE(CheckHeader::p_forceRefresh) << "the next reply with a Date still counts";
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Date Header is Null or Empty. Set Local Utc Time");
    }
}

TEST_F(CheckHeaderTest, CurrencyHeadersSetAmountsAndRefreshOnce) {
    HeaderTable headers;
    headers.Set("Content-Type", "application/json");
    headers.Set("X-Yv-LABYRINTH_POINT", "7");
    headers.Set("X-Yv-GOLD", "250");
    headers.Set("X-Yv-GEM", "lots");   // not a number: logged and skipped
    headers.Set("X-Yv-NONE", "9");     // value 0 is never a currency
    headers.Set("Date", kDate);
    CheckHeader::CheckHeaders(headers);
    EXPECT_EQ(amounts[AssetType::GOLD], 250);
    EXPECT_EQ(amounts[AssetType::GEM], 5);
    EXPECT_EQ(amounts[AssetType::LABYRINTH_POINT], 7);
    // count() does not insert. Since the session lambdas insert on lookup, 0 also shows that NONE
    // was not even read.
    EXPECT_EQ(amounts.count(AssetType::NONE), 0u);
    // Two balances changed and one header was unreadable, yet the user data is refreshed once for
    // the whole reply.
    EXPECT_EQ(refreshes, 1);
    // Visited in the currencies' value order, whatever the headers' order.
    auto gold = std::find(lines.begin(), lines.end(), "[Currency] GOLD: [100] => [250]");
    auto labyrinth = std::find(lines.begin(), lines.end(), "[Currency] LABYRINTH_POINT: [0] => [7]");
    // Both lines must be found before their positions are compared, since end() would make the
    // order check meaningless.
    ASSERT_NE(gold, lines.end());
    ASSERT_NE(labyrinth, lines.end());
    EXPECT_LT(gold, labyrinth);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("X-Yv-GEM") != std::string::npos && l.find("lots") != std::string::npos;
    }));

    // Not signed in, or no currency header: nothing changes, no refresh.
    signedIn = false;
    // The amounts already equal these headers, so the unchanged refresh count is what shows that a
    // signed-out reply was ignored.
    CheckHeader::CheckHeaders(headers);
    signedIn = true;
    HeaderTable none;
    none.Set("Content-Type", "application/json");
    CheckHeader::CheckHeaders(none);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(CheckHeaderTest, OutOfRangeAmountIsSkipped) {
    HeaderTable headers;
    // One more than the largest 32-bit integer, 2147483647; it must be skipped and not wrap round
    // to a negative balance.
    headers.Set("X-Yv-GOLD", "2147483648");
    CheckHeader::CheckHeaders(headers);
    EXPECT_EQ(amounts[AssetType::GOLD], 100);
    EXPECT_EQ(refreshes, 0);
}

// A negative balance (the vote tickets' "-10") is refused with a line and
// the balance kept.
TEST_F(CheckHeaderTest, ANegativeAmountIsRefusedWithALine) {
    dw::test::CapturedLog log;
    // This lookup inserts the ticket with 0, so the later comparison is against a real entry.
    const std::int64_t held = amounts[AssetType::VOTE_TICKET];
    HeaderTable headers;
    headers.Set("X-Yv-VOTE_TICKET", "-10");
    CheckHeader::CheckHeaders(headers);
    EXPECT_EQ(amounts[AssetType::VOTE_TICKET], held);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(log.Has("X-Yv-VOTE_TICKET is not a balance (a 32-bit integer, 0 or more): [-10]"));
}

TEST_F(CheckHeaderTest, AmountTexts) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> amount;
    };
    // A readable amount is decimal digits with at most one sign in front, no spaces, and a value
    // from 0 to 2147483647. Leading zeros are fine, and "-0" passes because its value is 0, while
    // "-1" fails on its value and "+-7" on its form.
    const Case cases[] = {
        {"2147483647", 2147483647}, {"-2147483648", std::nullopt}, {"+7", 7}, {"-7", std::nullopt}, {"007", 7},
        {"0", 0}, {"-0", 0}, {"-1", std::nullopt}, {"-10", std::nullopt},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"+-7", std::nullopt}, {"--7", std::nullopt},
        {"+", std::nullopt}, {"", std::nullopt}, {" 7", std::nullopt}, {"7 ", std::nullopt}, {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Case& c : cases) {
        HeaderTable headers;
        headers.Set("X-Yv-GOLD", c.text);
        const CheckHeader::Reading reading = CheckHeader::Read(headers);
        if (c.amount) {
            ASSERT_EQ(reading.currencies.size(), 1u) << c.text;
            EXPECT_EQ(reading.currencies[0].second, *c.amount) << c.text;
        } else {
            EXPECT_TRUE(reading.currencies.empty()) << c.text;
            // An empty text is still a header that was sent, so it is reported as unreadable
            // rather than treated as absent.
            EXPECT_EQ(reading.unreadable.size(), 1u) << c.text;
        }
    }
}

TEST_F(CheckHeaderTest, TheServerTimeIsRefreshedWhicheverWayTheDeviceClockIsOff) {
    // The device clock reads 12:00:00 UTC; the server's is off by the skew.
    struct Case {
        const char* what;
        double skewSeconds; // server minus device
        double laterSeconds;
        bool refreshed;
    };
    // The rows fit a rule on the distance between the device clock and the stored time, in either
    // direction. With the device 3 s behind, the distance is 2 s after 1 s and exactly 5 s after 8
    // s, so only the latter refreshes.
    const Case cases[] = {
        {"in step, 3 s later", 0, 3, false},
        {"in step, 5 s later", 0, 5, true},
        {"device an hour ahead", -3600, 1, true},
        {"device an hour behind", 3600, 1, true}, // "device minus server" stays negative here
        {"device 3 s behind, 1 s later", 3, 1, false},
        {"device 3 s behind, 8 s later", 3, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZuTimer::ResetForTests();
        const pf::DateTime device = pf::DateTime::UtcNow();
        auto dateAt = [](const pf::DateTime& t) { return t.ToString("R", pf::Culture::EnUS()); };
        HeaderTable first;
        first.Set("Date", dateAt(device.AddSeconds(c.skewSeconds)));
        // Forced so that the first date is stored whatever its skew; the call clears the flag, and
        // the second call depends on the distance alone.
        CheckHeader::p_forceRefresh = true;
        CheckHeader::CheckServerTime(first);
        ASSERT_EQ(ZuTimer::GetUTC(), device.AddSeconds(c.skewSeconds));

        Advance(c.laterSeconds);
        const pf::DateTime second = device.AddSeconds(c.skewSeconds + c.laterSeconds);
        HeaderTable next;
        next.Set("Date", dateAt(second));
        CheckHeader::CheckServerTime(next);
        EXPECT_EQ(ZuTimer::GetUTC(), c.refreshed ? second : device.AddSeconds(c.skewSeconds));
        // Back to 12:00:00, so that the next case starts from the same device time.
        Advance(-c.laterSeconds);
    }
}

TEST_F(CheckHeaderTest, NotDueMeansNothingChangesEvenWithoutADate) {
    ZuTimer::SetServerTime(kDate); // 5 s ahead of the device: 1 s later it is not due
    const pf::DateTime stored = ZuTimer::GetUTC();
    Advance(1);
    lines.clear();
    CheckHeader::CheckServerTime(HeaderTable{});
    EXPECT_EQ(ZuTimer::GetUTC(), stored) << "no fallback to the device clock while the server time is fresh";
    EXPECT_TRUE(lines.empty());
}

TEST_F(CheckHeaderTest, BeforeLogInOnlyTheDateCounts) {
    signedIn = false;
    CheckHeader::p_forceRefresh = true;
    HeaderTable headers;
    headers.Set("X-Yv-GOLD", "999");
    headers.Set("Date", kDate);
    CheckHeader::CheckHeaders(headers);
    EXPECT_EQ(amounts[AssetType::GOLD], 100);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(ZuTimer::GetUTC(), pf::DateTimeOffset::Parse(kDate, pf::Culture::EnUS()).UtcDateTime());
}

TEST_F(CheckHeaderTest, HeaderNamesAreExactAndZeroIsABalance) {
    HeaderTable headers;
    headers.Set("X-Yv-GEM", "0");
    headers.Set("x-yv-GOLD", "1");  // another letter case: not ours
    headers.Set("X-Yv-Gold", "2");
    // The currency half alone, with no Date handling; only the exact GEM header matches, so one
    // amount changes.
    CheckHeader::CheckChangeCurrency(headers);
    EXPECT_EQ(amounts[AssetType::GEM], 0);
    EXPECT_EQ(amounts[AssetType::GOLD], 100);
    EXPECT_EQ(refreshes, 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Currency] GEM: [5] => [0]"), lines.end());
}

TEST_F(CheckHeaderTest, ReadOnAWorkerAppliedWhenTheMainThreadDrainsItsQueue) {
    pf::MainThreadQueue queue;
    pf::SetTaskQueue(&queue);
    CheckHeader::Install(); // this thread is the main thread
    CheckHeader::p_forceRefresh = true;
    const pf::DateTime before = ZuTimer::GetUTC();
    HeaderTable headers;
    headers.Set("X-Yv-GOLD", "250");
    headers.Set("Date", kDate);
    std::thread worker([&] { CheckHeader::CheckHeaders(headers); });
    // Joined before the checks, so the worker has finished reading and whatever it posted is
    // already in the queue.
    worker.join();
    EXPECT_EQ(amounts[AssetType::GOLD], 100) << "nothing is written from the worker";
    EXPECT_EQ(ZuTimer::GetUTC(), before);
    EXPECT_TRUE(CheckHeader::p_forceRefresh);
    // One task carries both the currencies and the date, so the main thread applies a reply as a
    // whole.
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(amounts[AssetType::GOLD], 250);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(ZuTimer::GetUTC(), pf::DateTimeOffset::Parse(kDate, pf::Culture::EnUS()).UtcDateTime());
    EXPECT_FALSE(CheckHeader::p_forceRefresh);

    // On the main thread itself the change is made at once.
    headers.Set("X-Yv-GOLD", "260");
    CheckHeader::CheckHeaders(headers);
    EXPECT_EQ(amounts[AssetType::GOLD], 260);
    EXPECT_EQ(queue.PendingCount(), 0u);

    // Off the main thread with no queue: dropped, never written from there.
    pf::SetTaskQueue(nullptr);
    headers.Set("X-Yv-GOLD", "270");
    std::thread lost([&] { CheckHeader::CheckHeaders(headers); });
    lost.join();
    EXPECT_EQ(amounts[AssetType::GOLD], 260);
}

} // namespace
