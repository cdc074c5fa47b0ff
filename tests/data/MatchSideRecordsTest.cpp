// The match-side records decoded as the battle server sends them.
#include <gtest/gtest.h>

#include <vector>

#include "data/model/MatchSideRecords.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;

TEST(MatchSideRecordsTest, ChatLineDecodes) {
    const auto chat = pf::FromJson<ChatModel>(
        R"({"message":"run!","userNick":"Fox","chatType":4,"chatSubType":2,"sentAt":12})");
    EXPECT_EQ(chat.message, "run!");
    EXPECT_EQ(chat.userNick, "Fox");
    EXPECT_EQ(static_cast<ChatType>(chat.chatType), ChatType::TEAM);
    EXPECT_EQ(chat.chatSubType, 2);

    const auto empty = pf::FromJson<ChatModel>(R"({"message":null})");
    EXPECT_TRUE(empty.message.empty());
    EXPECT_EQ(empty.chatType, 0);
}

TEST(MatchSideRecordsTest, TeamFormationTravelsUnderShortKeys) {
    const auto formation =
        pf::FromJson<TeamFormationInfo>(R"({"runm":[4294967297,12],"bunm":[13],"redUserNum":[99]})");
    EXPECT_EQ(formation.redUserNum, (std::vector<std::int64_t>{4294967297LL, 12}));
    EXPECT_EQ(formation.blueUserNum, (std::vector<std::int64_t>{13}));
    EXPECT_EQ(pf::ToJson(formation), R"({"runm":[4294967297,12],"bunm":[13]})");
}

} // namespace
