// The entry window of a battle mode: decoded from the beta-mode entry reply
// and asked at its bounds, with the device clock moved by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/records/BattleTime.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::BattleTime;

constexpr std::int64_t kStartMs = 1767225600000; // 2026-01-01 00:00 UTC
// 7,200,000 ms is two hours, so the window runs from 00:00 to 02:00 UTC, which is 09:00 to 11:00
// in the Korean zone the fixture sets.
constexpr std::int64_t kExpireMs = kStartMs + 7200000;

class BattleTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationDB::localData.Set("입장이 불가능합니다.", "Entry is closed.");
        LocalizationDB::localData.Set("입장 가능한 시간이 아니에요.", "Not within the entry hours.");
    }
    // The texts sit in a static table shared by the whole test program, so entries left behind
    // would reach later tests.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    // The flag goes into csm, while both bounds stay fixed, so a test varies the mode's state and
    // the clock independently.
    static BattleTime Reply(bool enterable) {
        return pf::FromJson<BattleTime>(R"({"stm":)" + std::to_string(kStartMs) + R"(,"etm":)" +
                                        std::to_string(kExpireMs) + R"(,"csm":)" + (enterable ? "true" : "false") +
                                        R"(,"other":1})");
    }

    dw::test::CapturedLog log;
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()}; // local time differs from UTC
};

TEST_F(BattleTimeTest, BothBoundsOfTheWindowAreInside) {
    const BattleTime window = Reply(true);
    // The decoder turns epoch milliseconds into local time. With the zone at UTC+9, a start left
    // in UTC would be nine hours off and fail here.
    EXPECT_EQ(window.startTime, pf::DateTime::FromUnixTimeMilliseconds(kStartMs).ToLocalTime());
    const struct {
        std::int64_t atMs;
        bool enterable;
    } table[] = {
        {kStartMs - 1, false}, {kStartMs, true}, {kExpireMs, true}, {kExpireMs + 1, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.atMs);
        // The clock is set in UTC and lives for one row, so each row gets its own current time.
        const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(row.atMs));
        // A leftover text shows that a successful check clears the description rather than leaving
        // it alone.
        std::string desc = "stale";
        EXPECT_EQ(window.IsEnterableTime(desc), row.enterable);
        EXPECT_EQ(desc, row.enterable ? "" : "Not within the entry hours.");
    }
}

TEST_F(BattleTimeTest, AClosedModeSaysSoInsideTheWindowAndTheHoursOutsideIt) {
    const BattleTime closed = Reply(false);
    // Both calls share this string, so the second must replace the first one's message.
    std::string desc;
    {
        // The inner block ends this clock before the next one is set up.
        const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kStartMs + 60000));
        EXPECT_FALSE(closed.IsEnterableTime(desc));
        EXPECT_EQ(desc, "Entry is closed.");
    }
    // One minute past the end the mode is still closed, yet the hours message wins: the time is
    // judged before the flag.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kExpireMs + 60000));
    EXPECT_FALSE(closed.IsEnterableTime(desc));
    EXPECT_EQ(desc, "Not within the entry hours.");
}

TEST_F(BattleTimeTest, AnEmptyReplyIsClosed) {
    const BattleTime empty = pf::FromJson<BattleTime>(R"({"stm":null,"csm":null})");
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kStartMs));
    std::string desc;
    EXPECT_FALSE(empty.IsEnterableTime(desc));
    EXPECT_EQ(desc, "Not within the entry hours."); // the zero dates hold no window
}

} // namespace
