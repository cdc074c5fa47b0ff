// The observer log's reply as the spectator receives it: a bad action in the
// list, or one that cannot be, is logged and dropped while its neighbours and
// the reply stand; a bad envelope field is logged and left empty, and the
// page's actions stand; a list past its cap keeps its first actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/model/SpectatorRecords.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::ObserverActionResult;

// Pastes middle in as raw JSON between two sound actions, so it lands at index 1 and must be
// exactly one JSON value; an empty string would leave two commas in a row and spoil the whole
// text. The neighbours carry times 100 and 300, and the first gives its kind as a number, the last
// as a name.
std::string FeedReply(const std::string& middle) {
    return R"({"moreData":true,"startDtm":1700000000000,"curDtm":1700000005000,"battleActionList":[)"
           R"({"at":12,"tm":100,"f":4,"a":{"unm":70012}},)" +
           middle + R"(,{"at":"SEARCH","tm":300,"po":"2"}]})";
}

// Reduces a reply to its action times in list order, so one comparison shows both which actions
// were kept and that their order held.
std::vector<std::int64_t> FeedTimes(const ObserverActionResult& reply) {
    std::vector<std::int64_t> out;
    for (const auto& a : reply.battleActionList) out.push_back(a.time);
    return out;
}

TEST(ObserverFeedDecodeTest, ABadActionIsLoggedAndDroppedAndTheRestStands) {
    struct Case {
        const char* what;
        const char* action;
        // Also picks the expected times, {100, 300} when true and {100, 200, 300} when false, so a
        // row that is kept must carry tm 200.
        bool dropped;
    };
    // An unknown number and an unknown name part ways here: at 999 is kept, TELEPORT is dropped.
    // For the count, 0 is kept, -1 is dropped, and 4294967296 is 2^32, one more than even an
    // unsigned 32-bit value holds.
    const Case cases[] = {
        {"a well-formed action", R"({"at":22,"tm":200,"t":[{"unm":5},{"mc":6}],"d":3.5})", false},
        {"a kind given by name in any case", R"({"at":"shift_field","tm":200})", false},
        {"a kind whose number is unknown", R"({"at":999,"tm":200})", false},
        {"null", "null", true},
        {"a number where an action stands", "7", true},
        {"a kind that names nothing", R"({"at":"TELEPORT","tm":200})", true},
        {"a time given as text", R"({"at":11,"tm":"200"})", true},
        {"a fractional time", R"({"at":11,"tm":200.5})", true},
        {"a count past 32 bits", R"({"at":11,"tm":200,"cn":4294967296})", true},
        {"targets that are no list", R"({"at":22,"tm":200,"t":{"unm":5}})", true},
        {"a parameter that is a number, not text", R"({"at":11,"tm":200,"po":3})", true},
        {"an area map keyed by no number", R"({"at":36,"tm":200,"mf":{"x":3}})", true},
        {"a count of 0", R"({"at":1,"tm":200,"cn":0})", false},
        {"a time before the start", R"({"at":11,"tm":-1})", true},
        {"a negative count", R"({"at":11,"tm":200,"cn":-1})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row and before the decode, so the number of texts checked below
        // belongs to this row alone.
        dw::test::CapturedLog log;
        ObserverActionResult reply;
        ASSERT_NO_THROW(reply = pf::FromJson<ObserverActionResult>(FeedReply(c.action)));
        EXPECT_TRUE(reply.moreData);
        // 1700000005000 - 1700000000000 is 5000 ms; dropping an action must not cost the reply its
        // stamps.
        EXPECT_EQ(reply.curDtm - reply.startDtm, pf::TimeSpan::FromSeconds(5));
        if (c.dropped) {
            EXPECT_EQ(FeedTimes(reply), (std::vector<std::int64_t>{100, 300}));
            // Fatal because the next line indexes the first text. Exactly one text also means the
            // two sound neighbours logged nothing.
            ASSERT_EQ(log.Texts().size(), 1u);
            EXPECT_NE(log.Texts()[0].find("battleActionList[1]"), std::string::npos) << log.Texts()[0];
        } else {
            EXPECT_EQ(FeedTimes(reply), (std::vector<std::int64_t>{100, 200, 300}));
            EXPECT_TRUE(log.Texts().empty());
        }
        // front() and back() are undefined on an empty vector, and a failed EXPECT on the times
        // above does not stop the test.
        ASSERT_FALSE(reply.battleActionList.empty());
        EXPECT_EQ(reply.battleActionList.front().battleActionType, BattleActionType::SHIFT_FIELD);
        EXPECT_EQ(reply.battleActionList.back().battleActionType, BattleActionType::SEARCH);
    }
}

TEST(ObserverFeedDecodeTest, ABadEnvelopeFieldIsLoggedAndThePageStands) {
    struct Case {
        const char* what;
        // Pasted between the opening brace and a comma, so it needs at least one field and no
        // comma at its end.
        const char* envelope; // the fields before the list
        bool moreData;
        bool stamps;
        const char* logged; // "" for none
    };
    // A null flag and absent stamps are quietly taken as not given, while a value of the wrong
    // kind is logged. One bad stamp is enough to make HasStamps() false even if the other is
    // sound. Zero still counts as a stamp, so absence cannot be told by comparing with 0; -1 does
    // not count.
    const Case cases[] = {
        {"a sound envelope", R"("moreData":true,"startDtm":1700000000000,"curDtm":1700000005000)", true, true, ""},
        {"the flag as text", R"("moreData":"yes","startDtm":1700000000000,"curDtm":1700000005000)", false, true,
         "moreData"},
        {"the flag null", R"("moreData":null,"startDtm":1700000000000,"curDtm":1700000005000)", false, true, ""},
        {"a stamp as text", R"("moreData":true,"startDtm":1700000000000,"curDtm":"soon")", true, false, "curDtm"},
        {"a fractional stamp", R"("moreData":true,"startDtm":1700000000000.5,"curDtm":1700000005000)", true, false,
         "startDtm"},
        {"a stamp at 1970", R"("moreData":true,"startDtm":0,"curDtm":1700000005000)", true, true, ""},
        {"a stamp before 1970", R"("moreData":true,"startDtm":-1,"curDtm":1700000005000)", true, false, "startDtm"},
        {"a stamp past 64 bits", R"("moreData":true,"startDtm":1700000000000,"curDtm":99999999999999999999)", true,
         false, "curDtm"},
        {"no stamps", R"("moreData":true)", true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dw::test::CapturedLog log;
        ObserverActionResult reply;
        ASSERT_NO_THROW(
            reply = pf::FromJson<ObserverActionResult>(
                std::string("{") + c.envelope + R"(,"battleActionList":[{"at":12,"tm":100},{"at":11,"tm":300}]})"));
        EXPECT_EQ(FeedTimes(reply), (std::vector<std::int64_t>{100, 300})) << "the page stands";
        EXPECT_EQ(reply.moreData, c.moreData);
        EXPECT_EQ(reply.HasStamps(), c.stamps);
        // Wrapped in a std::string to test the contents, since comparing the bare pointer with ""
        // would compare addresses.
        if (std::string(c.logged).empty()) {
            EXPECT_TRUE(log.Texts().empty());
        } else {
            ASSERT_EQ(log.Texts().size(), 1u);
            EXPECT_NE(log.Texts()[0].find(c.logged), std::string::npos) << log.Texts()[0];
        }
    }
}

TEST(ObserverFeedDecodeTest, TheListMayBeMissingAndOfAnotherKindReadsAsEmpty) {
    struct Case {
        const char* text;
        bool logged;
    };
    // A missing, null or empty list is a normal reply with no actions; an object or a text in its
    // place is logged. The flag is true in each row, to show that the rest of the reply survives
    // either way.
    const Case cases[] = {
        {R"({"moreData":true,"curDtm":5})", false},
        {R"({"moreData":true,"battleActionList":null})", false},
        {R"({"moreData":true,"battleActionList":[]})", false},
        {R"({"moreData":true,"battleActionList":{"at":1}})", true},
        {R"({"moreData":true,"battleActionList":"many"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dw::test::CapturedLog log;
        const auto reply = pf::FromJson<ObserverActionResult>(c.text);
        EXPECT_TRUE(reply.battleActionList.empty());
        EXPECT_TRUE(reply.moreData);
        EXPECT_EQ(log.Texts().size(), c.logged ? 1u : 0u);
    }
    // The text ends after a comma inside the list, so it is not JSON at all; dropping single
    // actions only works on a text that parses.
    EXPECT_THROW(pf::FromJson<ObserverActionResult>(R"({"battleActionList":[{"at":1},)"), pf::JsonException)
        << "a text cut short fails the reply";
}

TEST(ObserverFeedDecodeTest, AListPastItsCapKeepsItsFirstActionsAndSaysHowManyWentBeyond) {
    constexpr std::size_t kCap = Duskwarden::Model::ObserverActionListCodec::MAX_ACTIONS;
    // The last size that fits and the first that does not.
    for (const std::size_t count : {kCap, kCap + 1}) {
        SCOPED_TRACE(count);
        std::string list;
        // Each action's time is its own index, so the last time kept tells which end was cut: kCap
        // - 1 if the tail went, kCap if the head did.
        for (std::size_t i = 0; i < count; ++i)
            list += (i ? "," : "") + std::string(R"({"at":131,"tm":)") + std::to_string(i) + "}";
        dw::test::CapturedLog log;
        const auto reply = pf::FromJson<ObserverActionResult>(R"({"battleActionList":[)" + list + "]}");
        ASSERT_EQ(reply.battleActionList.size(), kCap);
        EXPECT_EQ(reply.battleActionList.back().time, static_cast<std::int64_t>(kCap - 1));
        if (count == kCap) {
            EXPECT_TRUE(log.Texts().empty());
        } else {
            // One text covers the whole overflow, and with kCap + 1 actions it must report 1.
            ASSERT_EQ(log.Texts().size(), 1u);
            EXPECT_NE(log.Texts()[0].find("1 action(s) past the first"), std::string::npos) << log.Texts()[0];
        }
    }
}

} // namespace
