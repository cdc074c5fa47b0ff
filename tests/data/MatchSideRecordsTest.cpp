// The match-side records decoded as the battle server sends them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/model/MatchSideRecords.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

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

namespace {

using namespace Duskwarden::Model;

// A "startGame" param as the game server sends it on entry, nested records
// under their short keys.
constexpr const char* kStartGame = R"({
  "averageLeague": 23, "userNum": 71, "userNick": "Fox",
  "allInformations": [{"unn": "Wolf", "lvl": 3}, {"unn": "Owl"}],
  "fieldCharacter": {"unn": "Fox", "cft": 2, "ckc": 1},
  "fieldType": 2, "fieldRestrictRemainSec": 5000000000,
  "restrictedFieldTypes": [11], "willRestrictFieldTypes": [1, 21],
  "remainRestrictionCounts": {"2": 3, "21": 1},
  "inGameSupplies": {"timeList": [{"beginSec": 120.0, "durationSec": 60.0}], "itemList": []},
  "skillEffects": [{"ski": 1001, "stk": 2, "stm": 3, "gdf": 4.5, "usd": true}],
  "fieldStatusSet": [{"ftp": 2, "ski": 1002, "tml": 10.0}],
  "monsterLocation": {"1": 11, "7": 21},
  "restrictionFieldStep": 2, "isNight": true, "mode": 41, "memoryItemSize": 6, "maxTeamReviveCount": 2,
  "observer": true, "observerRoom": true, "observerPlayers": [{"userNickname": "Wolf", "teamNumber": 2}],
  "teamNumber": 1, "teamInven": {"tib": [{"unm": 71, "itd": 0}]}, "scoreRed": 4, "scoreBlue": 6,
  "pzm": {"1": 500, "2": 200}, "tutorialNum": 3, "tutorialCleared": true, "tutorialStep": 5,
  "startInstant": true, "startAfterWaiting": 1767000000000,
  "isChatRestricted": true, "isObserverMode": false, "statusEffects": []
})";

TEST(MatchSideRecordsTest, StartGameStateDecodes) {
    const auto info = pf::FromJson<MyInfoData>(kStartGame);
    EXPECT_EQ(static_cast<int>(info.avgLeague), 23);
    EXPECT_EQ(info.userNum, 71);
    EXPECT_EQ(info.userNick, "Fox");
    ASSERT_EQ(info.allInformations.size(), 2u);
    EXPECT_EQ(info.allInformations[0].level, 3);
    ASSERT_TRUE(info.fieldCharacter.has_value());
    EXPECT_EQ(info.fieldCharacter->userNickname, "Fox");
    EXPECT_EQ(info.fieldCharacter->currentFieldType, 2);
    EXPECT_EQ(info.fieldType, 2);
    EXPECT_EQ(info.fieldRestrictRemainSec, 5000000000LL);
    EXPECT_EQ(info.restrictedFieldTypes, (std::vector<std::int32_t>{11}));
    EXPECT_EQ(info.willRestrictFieldTypes, (std::vector<std::int32_t>{1, 21}));
    EXPECT_EQ(info.remainRestrictionCounts, (std::map<std::int32_t, std::int32_t>{{2, 3}, {21, 1}}));
    ASSERT_TRUE(info.inGameSupplies.has_value());
    EXPECT_EQ(info.inGameSupplies->timeList.size(), 1u);
    // "skillEffects" fills the status effects; a "statusEffects" key is no field.
    ASSERT_EQ(info.statusEffects.size(), 1u);
    EXPECT_EQ(info.statusEffects[0].stack, 2);
    EXPECT_TRUE(info.statusEffects[0].isDuration);
    ASSERT_EQ(info.fieldStatusSet.size(), 1u);
    EXPECT_EQ(info.fieldStatusSet[0].skillId, 1002);
    EXPECT_EQ(info.monsterLocation.at(7), 21);
    EXPECT_EQ(info.restrictionFieldStep, 2);
    EXPECT_TRUE(info.isNight);
    EXPECT_EQ(info.mode, 41);
    EXPECT_EQ(info.memoryItemSize, 6);
    EXPECT_EQ(info.maxTeamReviveCount, 2);
    EXPECT_TRUE(info.isObserverMode) << "read from \"observer\", not from the member's name";
    EXPECT_TRUE(info.observerRoom);
    ASSERT_EQ(info.observerPlayers.size(), 1u);
    EXPECT_EQ(info.observerPlayers[0].json.Get("teamNumber").AsInt64(), 2);
    EXPECT_EQ(info.teamNumber, 1);
    ASSERT_TRUE(info.teamInventory.has_value());
    EXPECT_EQ(info.teamInventory->items.size(), 1u);
    EXPECT_EQ(info.scoreRed, 4);
    EXPECT_EQ(info.scoreBlue, 6);
    EXPECT_EQ(info.prizeMap, (std::map<std::int32_t, std::int32_t>{{1, 500}, {2, 200}}));
    EXPECT_EQ(info.tutorialNum, 3);
    EXPECT_TRUE(info.tutorialCleared);
    EXPECT_EQ(info.tutorialStep, 5);
    EXPECT_TRUE(info.startInstant);
    EXPECT_EQ(pf::ToJsonValue(info).Get("startAfterWaiting").AsInt64(), 1767000000000LL);
}

TEST(MatchSideRecordsTest, ChatFlagNeverTravels) {
    dw::test::CapturedLog log;
    auto info = pf::FromJson<MyInfoData>(kStartGame);
    EXPECT_FALSE(info.GetChatRestricted()) << "the server's key does not set it";

    info.SetChatRestricted(true);
    EXPECT_TRUE(info.GetChatRestricted());
    const pf::JsonValue written = pf::ToJsonValue(info);
    EXPECT_FALSE(written.Contains("isChatRestricted"));
    EXPECT_TRUE(written.Contains("observer"));
    EXPECT_TRUE(written.Contains("skillEffects"));
    EXPECT_TRUE(written.Contains("teamInven"));
    EXPECT_TRUE(written.Contains("pzm"));
    EXPECT_FALSE(pf::FromJson<MyInfoData>(written.Dump()).GetChatRestricted());

    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[MyInfoData.GetChatRestricted] this.isChatRestricted = False",
                               "[MyInfoData.SetChatRestricted] this.isChatRestricted = True",
                               "[MyInfoData.GetChatRestricted] this.isChatRestricted = True",
                               "[MyInfoData.GetChatRestricted] this.isChatRestricted = False",
                           }));
}

TEST(MatchSideRecordsTest, EmptyStateKeepsDefaults) {
    const auto info = pf::FromJson<MyInfoData>(R"({"fieldCharacter":null,"skillEffects":null,"pzm":null})");
    EXPECT_FALSE(info.fieldCharacter.has_value());
    EXPECT_FALSE(info.inGameSupplies.has_value());
    EXPECT_FALSE(info.teamInventory.has_value());
    EXPECT_TRUE(info.statusEffects.empty());
    EXPECT_TRUE(info.prizeMap.empty());
    EXPECT_EQ(info.avgLeague, League::NONE);
    EXPECT_FALSE(info.isObserverMode);
    EXPECT_EQ(info.mode, 0);
}

} // namespace
