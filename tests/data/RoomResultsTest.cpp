// The room records decoded from the battle server's replies and the two room
// notifications, and the conversions of the open-room screen's settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/model/RoomResults.h"
#include "data/records/ModelSmallEnums.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;
using Ext = ReadyRoomTypeExtension;

// A "joinMatchedRoom" reply as the battle server sends it: two members, maps
// keyed by user numbers beyond 32 bits, and a key the record does not know.
constexpr const char* kJoinMatched = R"({
  "characters": [{"cls": 3, "cnm": 71, "ctt": 0}, {"cls": 5, "cnm": 72}],
  "userPerkListMap": {"4294967297": [12, 7, 3], "1002": []},
  "userTitleListMap": {"4294967297": 40},
  "userMatchingCardListMap": {"1002": 9},
  "battleMode": 40,
  "myTeamNumber": 2,
  "roomSeed": "ignored"
})";

TEST(RoomResultsTest, JoinMatchedRoomReplyFillsMembersMapsAndMode) {
    const auto result = pf::FromJson<JoinMatchedRoomResult>(kJoinMatched);
    // An ASSERT, because the lines below index both members and must not run on a shorter list.
    ASSERT_EQ(result.characters.size(), 2u);
    EXPECT_EQ(result.characters[0].characterClass, 3);
    EXPECT_EQ(result.characters[1].characterNum, 72);
    // 4294967297 is 2^32 + 1. A key cut to 32 bits would become 1, and at() would then throw.
    EXPECT_EQ(result.userPerkListMap.at(4294967297LL), (std::vector<std::int32_t>{12, 7, 3}));
    // A user with no perks keeps an entry with an empty list; at() would throw if the entry had
    // been left out.
    EXPECT_TRUE(result.userPerkListMap.at(1002).empty());
    EXPECT_EQ(result.userTitleListMap.at(4294967297LL), 40);
    EXPECT_EQ(result.userMatchingCardListMap.at(1002), 9);
    // The reply carries the mode as a number, and GetBattleMode turns that 40 into PlayMode::TEAM.
    // The plain number stays readable in battleMode.
    EXPECT_EQ(result.GetBattleMode(), PlayMode::TEAM);
    EXPECT_EQ(result.myTeamNumber, 2);
}

TEST(RoomResultsTest, RoomRepliesCarryKeyAndObserver) {
    // One reply is decoded into four record types, so the keys they share must have the same names
    // in all of them. The observer's number is beyond 32 bits and has to arrive uncut.
    const char* reply = R"({"characters":[{"cls":1}],"roomKey":"R-8841","observerNickName":"watcher",
                           "observerUserNum":9000000001})";
    const auto created = pf::FromJson<CreatePrivateRoomResult>(reply);
    EXPECT_EQ(created.roomKey, "R-8841");
    EXPECT_EQ(created.observerNickName, "watcher");
    EXPECT_EQ(created.observerUserNum, 9000000001LL);
    EXPECT_EQ(created.characters.size(), 1u);

    const auto open = pf::FromJson<CreateReadyRoomResult>(reply);
    EXPECT_EQ(open.roomKey, "R-8841");
    const auto joined = pf::FromJson<JoinReadyRoomResult>(reply);
    EXPECT_EQ(joined.observerUserNum, 9000000001LL);

    const auto changed = pf::FromJson<ChangeTeamResult>(reply);
    EXPECT_EQ(changed.observerNickName, "watcher");
    EXPECT_EQ(changed.characters.size(), 1u);
}

TEST(RoomResultsTest, MissingAndNullKeysKeepDefaults) {
    // A null leaves the field at its default just as an absent key does, so callers see an empty
    // list or text and need no separate check for null.
    const auto joined = pf::FromJson<JoinPrivateRoomResult>(R"({"characters":null,"observerNickName":null})");
    EXPECT_TRUE(joined.characters.empty());
    EXPECT_TRUE(joined.observerNickName.empty());
    EXPECT_EQ(joined.observerUserNum, 0);
    EXPECT_TRUE(joined.userPerkListMap.empty());

    const auto matched = pf::FromJson<JoinMatchedRoomResult>("{}");
    EXPECT_EQ(matched.battleMode, 0);
    EXPECT_EQ(matched.myTeamNumber, 0);

    const auto left = pf::FromJson<ChangeCharacter>("{}");
    // The character is optional, so a notification without a member can be told apart from one
    // whose member has default values.
    EXPECT_FALSE(left.character.has_value());
    EXPECT_TRUE(left.perkIdList.empty());
}

TEST(RoomResultsTest, UserJoinNotificationNamesTheMember) {
    const auto joined = pf::FromJson<ChangeCharacter>(
        R"({"character":{"cls":8,"cnm":5},"perkIdList":[3,1],"titleCode":14,"matchingCardCode":2})");
    // This must stop the test when no character was decoded, because the next line reads through
    // the optional.
    ASSERT_TRUE(joined.character.has_value());
    EXPECT_EQ(joined.character->characterClass, 8);
    // The perks keep the order they were sent in: 3 before 1, unsorted.
    EXPECT_EQ(joined.perkIdList, (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(joined.titleCode, 14);
    EXPECT_EQ(joined.matchingCardCode, 2);

    EXPECT_TRUE(pf::FromJson<ChangeEnterCharacter>(R"({"isChanged":true})").isChanged);
    // isObserver and observer are separate keys, and the flag does not stand in for the record, so
    // both are checked.
    const auto room = pf::FromJson<JoinRoomResult>(R"({"isObserver":true,"observer":{"cls":2},"roomKey":"K"})");
    EXPECT_TRUE(room.isObserver);
    ASSERT_TRUE(room.observer.has_value());
    EXPECT_EQ(room.observer->characterClass, 2);
}

TEST(RoomResultsTest, MapKeyThatIsNoNumberFailsTheDecode) {
    // JSON keys are text and have to be parsed into user numbers. One that cannot be parsed fails
    // the whole reply; the entry is not skipped quietly.
    EXPECT_THROW(pf::FromJson<BaseRoomResult>(R"({"userTitleListMap":{"abc":1}})"), pf::JsonException);
}

TEST(RoomResultsTest, PlayModeConversions) {
    struct Case {
        PlayMode mode;
        std::int32_t code;
    };
    // Only the private team mode is a team room; the public team mode is not.
    for (const Case& c : {Case{PlayMode::TEAM_PRIVATE, 1}, Case{PlayMode::TEAM, 0}, Case{PlayMode::HIDDEN, 0},
                          Case{PlayMode::NONE, 0}})
        EXPECT_EQ(Ext::ConvertPlayMode(c.mode), c.code) << static_cast<int>(c.mode);

    // The argument's type picks the direction: a PlayMode gives a code, an integer gives a
    // PlayMode. The way back loses detail: TEAM becomes 0, and 0 becomes HIDDEN.
    EXPECT_EQ(Ext::ConvertPlayMode(std::int32_t{1}), PlayMode::TEAM_PRIVATE);
    EXPECT_EQ(Ext::ConvertPlayMode(std::int32_t{0}), PlayMode::HIDDEN);
    // Codes other than 1 are not refused but read as HIDDEN, even 41, which is no room code at
    // all.
    EXPECT_EQ(Ext::ConvertPlayMode(std::int32_t{2}), PlayMode::HIDDEN);
    EXPECT_EQ(Ext::ConvertPlayMode(std::int32_t{41}), PlayMode::HIDDEN);
}

TEST(RoomResultsTest, ObserverConversions) {
    EXPECT_EQ(Ext::ConvertObserver(true), 1);
    EXPECT_EQ(Ext::ConvertObserver(false), 0);
    // Here too the type picks the direction. The code has to equal 1: C++'s own conversion to bool
    // would make 2 and -1 true, while these checks want false.
    EXPECT_TRUE(Ext::ConvertObserver(std::int32_t{1}));
    EXPECT_FALSE(Ext::ConvertObserver(std::int32_t{0}));
    EXPECT_FALSE(Ext::ConvertObserver(std::int32_t{2}));
    EXPECT_FALSE(Ext::ConvertObserver(std::int32_t{-1}));
}

TEST(RoomResultsTest, TypeCodeMatchesNamesInExactCaseOnly) {
    // The name is matched against the enumeration given as template argument, and a miss returns
    // EMPTY_CODE without throwing.
    EXPECT_EQ(Ext::ConvertTypeCode<RoomMode>("Team"), 1);
    EXPECT_EQ(Ext::ConvertTypeCode<RoomMode>("Classic"), 0);
    EXPECT_EQ(Ext::ConvertTypeCode<RoomMode>("team"), Ext::EMPTY_CODE);
    EXPECT_EQ(Ext::ConvertTypeCode<RoomMode>("1"), Ext::EMPTY_CODE); // a number is no name
    EXPECT_EQ(Ext::ConvertTypeCode<RoomMode>(""), Ext::EMPTY_CODE);
    EXPECT_EQ(Ext::ConvertTypeCode<Reward>("Gem"), 1);
    // The number depends on the enumeration: "Private" is 3 in RoomSettingType but stands at
    // position 1 in the list of OpenType.
    EXPECT_EQ(Ext::ConvertTypeCode<RoomSettingType>("Private"), 3);
}

TEST(RoomResultsTest, TypeWordNamesDeclaredValuesOnly) {
    // The reverse of ConvertTypeCode: 1 gives "Observer". A number without a declared name, such
    // as 2 for OpenType or -1, gives the word "Empty".
    EXPECT_EQ(Ext::ConvertTypeWord<ObserverType>(1), "Observer");
    EXPECT_EQ(Ext::ConvertTypeWord<OpenType>(0), "Public");
    EXPECT_EQ(Ext::ConvertTypeWord<OpenType>(2), "Empty");
    EXPECT_EQ(Ext::ConvertTypeWord<RoomMode>(-1), "Empty");
}

TEST(RoomResultsTest, RoomModListPutsTheNameOfValueIAtPositionI) {
    // Position and value agree, so an index into the list can serve as the code: "Team" stands at
    // 1, which is also what ConvertTypeCode returns for it.
    EXPECT_EQ(Ext::GetRoomModList<ObserverType>(), (std::vector<std::string>{"None", "Observer"}));
    EXPECT_EQ(Ext::GetRoomModList<RoomMode>(), (std::vector<std::string>{"Classic", "Team"}));
    EXPECT_EQ(Ext::GetRoomModList<Reward>(), (std::vector<std::string>{"None", "Gem"}));
    EXPECT_EQ(Ext::GetRoomModList<OpenType>(), (std::vector<std::string>{"Public", "Private"}));
}

TEST(RoomResultsTest, ModeNameLooksUpItsKey) {
    dw::test::CapturedLog log;
    LocalizationDB::localData.Set("TeamModeKey", "Team battle");
    LocalizationDB::localData.Set("ClassicModeKey", "Classic battle");
    EXPECT_EQ(Ext::GetName(RoomMode::Team), "Team battle");
    EXPECT_EQ(Ext::GetName(RoomMode::Classic), "Classic battle");
    // No error so far means that both keys were found. It also leaves the error list empty, so the
    // full comparison below sees just the one failed lookup.
    EXPECT_TRUE(log.Errors().empty());

    // Another value looks up the empty key: nothing shown, the missing key logged.
    EXPECT_EQ(Ext::GetName(static_cast<RoomMode>(5)), "");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[LocalizationDB] "}));
    // The entries set above are static and no fixture removes them, so the test resets the table
    // before it ends.
    LocalizationDB::ResetForTests();
}

} // namespace
