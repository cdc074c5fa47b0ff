// The observer log's reply as the spectator receives it: a bad action in the
// list is logged and dropped while its neighbours and the reply stand.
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

std::string FeedReply(const std::string& middle) {
    return R"({"moreData":true,"startDtm":1700000000000,"curDtm":1700000005000,"battleActionList":[)"
           R"({"at":12,"tm":100,"f":4,"a":{"unm":70012}},)" +
           middle + R"(,{"at":"SEARCH","tm":300,"po":"2"}]})";
}

std::vector<std::int64_t> FeedTimes(const ObserverActionResult& reply) {
    std::vector<std::int64_t> out;
    for (const auto& a : reply.battleActionList) out.push_back(a.time);
    return out;
}

TEST(ObserverFeedDecodeTest, ABadActionIsLoggedAndDroppedAndTheRestStands) {
    struct Case {
        const char* what;
        const char* action;
        bool dropped;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dw::test::CapturedLog log;
        ObserverActionResult reply;
        ASSERT_NO_THROW(reply = pf::FromJson<ObserverActionResult>(FeedReply(c.action)));
        EXPECT_TRUE(reply.moreData);
        EXPECT_EQ(reply.curDtm - reply.startDtm, pf::TimeSpan::FromSeconds(5));
        if (c.dropped) {
            EXPECT_EQ(FeedTimes(reply), (std::vector<std::int64_t>{100, 300}));
            ASSERT_EQ(log.Texts().size(), 1u);
            EXPECT_NE(log.Texts()[0].find("battleActionList[1]"), std::string::npos) << log.Texts()[0];
        } else {
            EXPECT_EQ(FeedTimes(reply), (std::vector<std::int64_t>{100, 200, 300}));
            EXPECT_TRUE(log.Texts().empty());
        }
        ASSERT_FALSE(reply.battleActionList.empty());
        EXPECT_EQ(reply.battleActionList.front().battleActionType, BattleActionType::SHIFT_FIELD);
        EXPECT_EQ(reply.battleActionList.back().battleActionType, BattleActionType::SEARCH);
    }
}

TEST(ObserverFeedDecodeTest, TheListItselfMayBeMissingButNotOfAnotherKind) {
    dw::test::CapturedLog log;
    for (const char* text : {R"({"moreData":true,"curDtm":5})", R"({"moreData":true,"battleActionList":null})",
                             R"({"moreData":true,"battleActionList":[]})"}) {
        SCOPED_TRACE(text);
        const auto reply = pf::FromJson<ObserverActionResult>(text);
        EXPECT_TRUE(reply.battleActionList.empty());
        EXPECT_TRUE(reply.moreData);
    }
    EXPECT_THROW(pf::FromJson<ObserverActionResult>(R"({"battleActionList":{"at":1}})"), pf::JsonException);
    EXPECT_THROW(pf::FromJson<ObserverActionResult>(R"({"battleActionList":[{"at":1},)"), pf::JsonException)
        << "a text cut short fails the reply";
}

} // namespace
