// The attendance event table: its rows with their day rewards decoded in the
// short keys, the lookup by event id, and the rows left out for undefined
// values or rewards that name no goods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/AttendanceEventDB.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// The table is built inside the test bodies, after the fixture's log exists, so lines logged while
// rows are being decoded are captured too.
class AttendanceEventTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log;
    // If local time were UTC, the expiration check would pass even without the conversion to local
    // time.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()}; // local time differs from UTC
};

TEST_F(AttendanceEventTest, RowsDecodeWithTheirDayRewards) {
    // Row one carries a key the model doesn't know, row two repeats id 3, and row three has
    // nothing but its id. The day keys are JSON strings that become the integers 1 and 10.
    const AttendanceEventDB table(pf::FromJson<AttendanceEventDB::Model>(R"({"attendanceEvent":[
        {"eid":3,"exp":7,"rwd":{"1":{"c":"1-GEM","a":30},"10":{"c":"1-GOLD","a":5}},"get":2,
         "evex":1893456000000,"mxs":10,"extra":1},
        {"eid":3,"exp":1,"get":1},
        {"eid":5}]})"));
    ASSERT_EQ(table.attendanceEvent.size(), 3u);
    const AttendanceEvent* first = table.Find(3);
    // Comparing addresses shows that Find returns a pointer into the table's own rows. The
    // duplicate stays in the list, hence the size of 3, but can't be reached by id.
    ASSERT_EQ(first, &table.attendanceEvent[0]) << "the first row of an id wins";
    EXPECT_EQ(first->daysToExpiration, 7);
    EXPECT_EQ(first->gameEventType, GameEventType::PURCHASE_BONUS);
    EXPECT_EQ(first->eventExpiration, pf::DateTime::FromUnixTimeMilliseconds(1893456000000).ToLocalTime());
    EXPECT_EQ(first->maxSize, 10);
    ASSERT_EQ(first->rewards.size(), 2u);
    EXPECT_EQ(first->rewards.at(1).goodsType(), GoodsType::ASSET);
    EXPECT_EQ(first->rewards.at(10).amount, 5);

    const AttendanceEvent* bare = table.Find(5);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->rewards.empty());
    EXPECT_EQ(bare->gameEventType, GameEventType::NONE);
    // An id without a row gives null, as does a table built from nothing, and neither lookup logs
    // an error.
    EXPECT_EQ(table.Find(4), nullptr);
    EXPECT_EQ(AttendanceEventDB().Find(3), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(AttendanceEventTest, ABadRowIsLeftOutWithOneLineAndTheRestStays) {
    // One bad day drops the whole row: eid 100 has a valid day 1 but goes because of day 2. The
    // goods code needs a number before the dash, while the part after it may be digits, so "2-3"
    // is kept.
    const AttendanceEventDB table(pf::FromJson<AttendanceEventDB::Model>(R"({"attendanceEvent":[
        {"eid":1,"rwd":{"1":{"c":"1-GOLD","a":100}},"get":1},
        {"eid":6,"get":1},
        {"eid":2,"get":7},
        {"eid":100,"rwd":{"1":{"c":"1-GOLD","a":1},"2":{"c":"77-THING","a":1}},"get":1},
        {"eid":101,"rwd":{"3":{"c":"GOLD","a":1}},"get":1},
        {"eid":5,"rwd":{"1":{"c":"x-GOLD","a":1}},"get":1},
        {"eid":4,"rwd":{"1":{"c":"2-3","a":1}},"get":1}]})"));
    std::vector<int> kept;
    for (const AttendanceEvent& row : table.attendanceEvent) kept.push_back(row.eventId);
    EXPECT_EQ(kept, (std::vector<int>{1, 4}));
    // The lines come in row order, one for each row left out.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[AttendanceEventDB] row eid 6 skipped: undefined event id",
                                "[AttendanceEventDB] row eid 2 skipped: undefined event kind",
                                "[AttendanceEventDB] row eid 100 skipped: day 2 rewards goods \"77-THING\" of no goods type",
                                "[AttendanceEventDB] row eid 101 skipped: day 3 rewards goods \"GOLD\" of no goods type",
                                "[AttendanceEventDB] row eid 5 skipped: day 1 rewards a malformed goods code \"x-GOLD\"",
                            }));
    EXPECT_EQ(table.Find(100), nullptr);
}

TEST_F(AttendanceEventTest, TheSampleTableLoadsWhole) {
    const AttendanceEventDB table(pf::FromJson<AttendanceEventDB::Model>(SampleTable("attendanceEvent")));
    // The expected count is taken from the raw JSON, so a sample row the table refused would show
    // up as a difference in size.
    EXPECT_EQ(table.attendanceEvent.size(),
              pf::JsonValue::Parse(SampleTable("attendanceEvent")).Get("attendanceEvent").Size());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

} // namespace
