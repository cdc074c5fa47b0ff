// The match-side records decoded as the battle server sends them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/model/MatchSideRecords.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "platform/lib/Json.h"
#include "tests/data/BattleRecordsFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// The record keeps chatType as the plain number sent, so the test casts it to compare: 4 is the
// team chat.
TEST(MatchSideRecordsTest, ChatLineDecodes) {
    const auto chat = pf::FromJson<ChatModel>(
        R"({"message":"run!","userNick":"Fox","chatType":4,"chatSubType":2,"sentAt":12})");
    EXPECT_EQ(chat.message, "run!");
    EXPECT_EQ(chat.userNick, "Fox");
    EXPECT_EQ(static_cast<ChatType>(chat.chatType), ChatType::TEAM);
    EXPECT_EQ(chat.chatSubType, 2);

    // A null message and an absent chatType both leave the member at its default, an empty string
    // and 0.
    const auto empty = pf::FromJson<ChatModel>(R"({"message":null})");
    EXPECT_TRUE(empty.message.empty());
    EXPECT_EQ(empty.chatType, 0);
}

// The two lists are read from "runm" and "bunm". The input also carries the member's own name,
// "redUserNum", with 99 in it, which must not reach the list.
TEST(MatchSideRecordsTest, TeamFormationTravelsUnderShortKeys) {
    const auto formation =
        pf::FromJson<TeamFormationInfo>(R"({"runm":[4294967297,12],"bunm":[13],"redUserNum":[99]})");
    // 4294967297 is 2^32 + 1. Held in 32 bits it would turn into 1, so the user numbers have to
    // stay 64-bit all the way.
    EXPECT_EQ(formation.redUserNum, (std::vector<std::int64_t>{4294967297LL, 12}));
    EXPECT_EQ(formation.blueUserNum, (std::vector<std::int64_t>{13}));
    // Writing uses the same short keys, with red first. The ignored "redUserNum" does not come
    // back.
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
  "observer": true, "observerRoom": true, "observerPlayers": [{"unn": "Wolf", "tnm": 2}, {"unn": "Owl"}],
  "teamNumber": 1, "teamInven": {"tib": [{"unm": 71, "itd": 0}]}, "scoreRed": 4, "scoreBlue": 6,
  "pzm": {"1": 500, "2": 200}, "tutorialNum": 3, "tutorialCleared": true, "tutorialStep": 5,
  "startInstant": true, "startAfterWaiting": 1767000000000,
  "isChatRestricted": true, "isObserverMode": false, "statusEffects": []
})";

TEST(MatchSideRecordsTest, StartGameStateDecodes) {
    const auto info = pf::FromJson<MyInfoData>(kStartGame);
    // The key is "averageLeague" while the member is avgLeague, an enum, hence the cast to compare
    // it with the number sent.
    EXPECT_EQ(static_cast<int>(info.avgLeague), 23);
    EXPECT_EQ(info.userNum, 71);
    EXPECT_EQ(info.userNick, "Fox");
    // The size is asserted, not just expected, since the next line would index past the end of a
    // shorter list.
    ASSERT_EQ(info.allInformations.size(), 2u);
    EXPECT_EQ(info.allInformations[0].level, 3);
    ASSERT_TRUE(info.fieldCharacter.has_value());
    EXPECT_EQ(info.fieldCharacter->userNickname, "Fox");
    EXPECT_EQ(info.fieldCharacter->currentFieldType, 2);
    EXPECT_EQ(info.fieldType, 2);
    // Five billion seconds is above the 32-bit limit of 2147483647, so this only matches if the
    // member and the reader are 64-bit.
    EXPECT_EQ(info.fieldRestrictRemainSec, 5000000000LL);
    EXPECT_EQ(info.restrictedFieldTypes, (std::vector<std::int32_t>{11}));
    EXPECT_EQ(info.willRestrictFieldTypes, (std::vector<std::int32_t>{1, 21}));
    // JSON object keys are strings; "2" and "21" are turned into the integer keys of the map.
    EXPECT_EQ(info.remainRestrictionCounts, (std::map<std::int32_t, std::int32_t>{{2, 3}, {21, 1}}));
    ASSERT_TRUE(info.inGameSupplies.has_value());
    EXPECT_EQ(info.inGameSupplies->timeList.size(), 1u);
    // "skillEffects" fills the status effects; a "statusEffects" key is no field.
    ASSERT_EQ(info.statusEffects.size(), 1u);
    EXPECT_EQ(info.statusEffects[0].stack, 2);
    EXPECT_TRUE(info.statusEffects[0].isDuration);
    ASSERT_EQ(info.fieldStatusSet.size(), 1u);
    EXPECT_EQ(info.fieldStatusSet[0].skillId, 1002);
    // at() throws if key 7 is missing, so a lost entry fails the test and does not read as a
    // default 0.
    EXPECT_EQ(info.monsterLocation.at(7), 21);
    EXPECT_EQ(info.restrictionFieldStep, 2);
    EXPECT_TRUE(info.isNight);
    EXPECT_EQ(info.mode, 41);
    EXPECT_EQ(info.memoryItemSize, 6);
    EXPECT_EQ(info.maxTeamReviveCount, 2);
    EXPECT_TRUE(info.isObserverMode) << "read from \"observer\", not from the member's name";
    EXPECT_TRUE(info.observerRoom);
    ASSERT_EQ(info.observerPlayers.size(), 2u);
    EXPECT_EQ(info.observerPlayers[0].userNickname, "Wolf");
    EXPECT_EQ(info.observerPlayers[0].teamNumber, 2);
    EXPECT_EQ(info.observerPlayers[1].userNickname, "Owl");
    EXPECT_EQ(info.teamNumber, 1);
    // The bag is optional in the record: "teamInven" creates it, and its "tib" list becomes the
    // items.
    ASSERT_TRUE(info.teamInventory.has_value());
    EXPECT_EQ(info.teamInventory->items.size(), 1u);
    EXPECT_EQ(info.scoreRed, 4);
    EXPECT_EQ(info.scoreBlue, 6);
    EXPECT_EQ(info.prizeMap, (std::map<std::int32_t, std::int32_t>{{1, 500}, {2, 200}}));
    EXPECT_EQ(info.tutorialNum, 3);
    EXPECT_TRUE(info.tutorialCleared);
    EXPECT_EQ(info.tutorialStep, 5);
    EXPECT_TRUE(info.startInstant);
    // Checked in the written JSON and not on the member, which covers both directions: the
    // millisecond value is read, kept in 64 bits and written again under the same key.
    EXPECT_EQ(pf::ToJsonValue(info).Get("startAfterWaiting").AsInt64(), 1767000000000LL);
}

// The chat restriction is held by this client alone. It is neither read from JSON nor written to
// it, and it changes only through its setter. The log has to exist before the first accessor call,
// because each call writes one line that is compared at the end.
TEST(MatchSideRecordsTest, ChatFlagNeverTravels) {
    dw::test::CapturedLog log;
    auto info = pf::FromJson<MyInfoData>(kStartGame);
    EXPECT_FALSE(info.GetChatRestricted()) << "the server's key does not set it";

    // Set to true first, so that the missing key below cannot be explained by a default value
    // being left out.
    info.SetChatRestricted(true);
    EXPECT_TRUE(info.GetChatRestricted());
    // The other keys checked here are the ones sent on the wire, not the member names:
    // isObserverMode goes out as "observer", prizeMap as "pzm".
    const pf::JsonValue written = pf::ToJsonValue(info);
    EXPECT_FALSE(written.Contains("isChatRestricted"));
    EXPECT_TRUE(written.Contains("observer"));
    EXPECT_TRUE(written.Contains("skillEffects"));
    EXPECT_TRUE(written.Contains("teamInven"));
    EXPECT_TRUE(written.Contains("pzm"));
    // After a round trip the flag is back at false, though it was true on the record that was
    // written. This getter call produces the fourth log line.
    EXPECT_FALSE(pf::FromJson<MyInfoData>(written.Dump()).GetChatRestricted());

    // One line per accessor call, in call order: get, set, get, get. A further call to either
    // accessor in this test would need its own line here.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[MyInfoData.GetChatRestricted] this.isChatRestricted = False",
                               "[MyInfoData.SetChatRestricted] this.isChatRestricted = True",
                               "[MyInfoData.GetChatRestricted] this.isChatRestricted = True",
                               "[MyInfoData.GetChatRestricted] this.isChatRestricted = False",
                           }));
}

TEST(MatchSideRecordsTest, EmptyStateKeepsDefaults) {
    // Mixes keys sent as null with keys not sent at all; both must leave the defaults, and a null
    // must not be refused.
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

namespace {

using namespace Duskwarden::Model;

// One player of "observerPlayers" with every key the battle server sends.
constexpr const char* kObservedPlayer = R"({
  "unm": 9007199254740993, "unn": "Wolf", "cls": 4, "ast": 10402, "tnm": 2, "l2d": true,
  "cha": {"tmh": 120.0, "hea": 80.5, "lvl": 6},
  "ivn": {"cpc": 8, "fos": [{"fin": "f-2", "itm": 301201, "bqt": 2}]},
  "eqp": {"itc": 1, "eqp": {"8": {"fin": "f-1", "itm": 101101, "bqt": 1}}},
  "wdt": [1, 4], "cto": 31.5, "ctd": 12.25, "chs": 2, "cft": 17, "cht": 3,
  "sbl": [{"ski": 3001, "stc": 1}, {"ski": 6004, "isa": true}],
  "wvg": [{"wtp": 1, "bfy": 120.0, "afy": 5.0, "mrk": 2}],
  "ded": true, "ckc": 3, "mkc": 9, "asc": 2, "ddc": 1, "isl": true,
  "aep": [{"bst": 1, "val": 4.5}], "ant": "ann-2", "ltt": "lan-1", "cvt": "voice-3",
  "pkl": [11, 21, 31], "rtc": 17,
  "weaponType": 3, "veteranGrade": 5, "skillContexts": [], "wounds": [2]
})";

// Decodes a player with every short key present, then writes it and reads it again. The input also
// contains long names such as "weaponType" and "wounds" with values that differ from the expected
// ones, so reading one of them by mistake would show.
TEST(ObservedPlayerTest, AFullRecordDecodesUnderItsShortKeys) {
    const auto p = pf::FromJson<PlayerInformation>(kObservedPlayer);
    // 9007199254740993 is 2^53 + 1, the first integer a double cannot hold. Passing through a
    // double would give ...992.
    EXPECT_EQ(p.userNum, 9007199254740993LL);
    EXPECT_EQ(p.userNickname, "Wolf");
    EXPECT_EQ(p.characterClass, 4);
    EXPECT_EQ(p.skinType, 10402);
    EXPECT_EQ(p.teamNumber, 2);
    EXPECT_TRUE(p.activeLive2D);
    ASSERT_TRUE(p.characterAbility.has_value());
    EXPECT_EQ(p.characterAbility->level, 6);
    EXPECT_FLOAT_EQ(p.characterAbility->health, 80.5f);
    // The inventory is optional, so it is asserted before it is dereferenced; its "fos" list
    // becomes FieldItems.
    ASSERT_TRUE(p.inventory.has_value());
    EXPECT_EQ(p.inventory->capacity, 8);
    ASSERT_EQ(p.inventory->FieldItems.size(), 1u);
    EXPECT_EQ(p.inventory->FieldItems[0].quantity, 2);
    ASSERT_TRUE(p.equipments.has_value());
    // "eqp" appears twice in the input: the outer one is the equipment record, the inner one a map
    // from slot number to item. The item under "8" is the one found as the weapon.
    ASSERT_NE(p.equipments->GetEquipItem(ItemType::WEAPON), nullptr);
    EXPECT_EQ(p.equipments->GetEquipItem(ItemType::WEAPON)->item, 101101);
    // The numbers 1 and 4 in "wdt" arrive as enum values, in the order sent.
    EXPECT_EQ(p.woundTypes, (std::vector<WoundType>{WoundType::HEAD, WoundType::LEG}));
    EXPECT_FLOAT_EQ(p.CharacterOffence, 31.5f);
    EXPECT_FLOAT_EQ(p.CharacterDefence, 12.25f);
    EXPECT_EQ(p.characterStance, CharacterStance::AVOID);
    EXPECT_EQ(p.currentFieldType, 17);
    EXPECT_EQ(p.characterHealthStatus, HealthStatus::SLIGHT);
    ASSERT_EQ(p.skillStatusList.size(), 2u);
    EXPECT_EQ(p.skillStatusList[1].skillId, 6004);
    EXPECT_TRUE(p.skillStatusList[1].isActivated);
    // This list is itself optional, because no list and an empty list mean different things. Both
    // the optional and the size are checked before the first entry is read.
    ASSERT_TRUE(p.weaponVeteranGrades.has_value());
    ASSERT_EQ(p.weaponVeteranGrades->size(), 1u);
    EXPECT_EQ((*p.weaponVeteranGrades)[0].masteryRank, 2);
    EXPECT_TRUE(p.isDead);
    EXPECT_EQ(p.characterKillCount, 3);
    EXPECT_EQ(p.monsterKillCount, 9);
    EXPECT_EQ(p.assistKillCount, 2);
    EXPECT_EQ(p.deadCount, 1);
    EXPECT_TRUE(p.isSlayer);
    ASSERT_EQ(p.properties.size(), 1u);
    EXPECT_FLOAT_EQ(p.properties[0].value, 4.5f);
    EXPECT_EQ(p.announceSubtype, "ann-2");
    EXPECT_EQ(p.lanternSubtype, "lan-1");
    EXPECT_EQ(p.voiceName, "voice-3");
    EXPECT_EQ(p.perkIdList, (std::vector<std::int32_t>{11, 21, 31}));
    EXPECT_EQ(p.researcherTitleCode, 17);

    // The weapon type and grade are the observer's own: the keys of their
    // names set nothing, and they are not written back.
    EXPECT_EQ(p.weaponType, ZuE_WEAPON_TYPE::NONE);
    EXPECT_EQ(p.veteranGrade, VeteranGrade::NONE);
    // Both members get values other than their defaults on a copy, so their absence from the
    // output shows that they are never written, and not that defaults are dropped.
    PlayerInformation own = p;
    own.weaponType = ZuE_WEAPON_TYPE::GUN;
    own.veteranGrade = VeteranGrade::C;
    const pf::JsonValue written = pf::ToJsonValue(own);
    EXPECT_FALSE(written.Contains("weaponType"));
    EXPECT_FALSE(written.Contains("veteranGrade"));
    EXPECT_EQ(written.Get("unm").AsInt64(), 9007199254740993LL) << "above 2^53 stays exact";
    // Compares the written texts of the two records, not the records: the copy's weapon type and
    // grade are lost on the way and would differ.
    const auto again = pf::FromJson<PlayerInformation>(written.Dump());
    EXPECT_EQ(pf::ToJsonValue(again).Dump(), written.Dump());
}

// Null is accepted for every kind of member listed here and keeps its default, while a value of
// the wrong JSON kind throws. The reader converts nothing.
TEST(ObservedPlayerTest, NullsKeepTheDefaultsAndAWrongKindIsRefused) {
    const auto p = pf::FromJson<PlayerInformation>(R"({"unn": null, "cha": null, "ivn": null, "eqp": null,
        "wdt": null, "sbl": null, "wvg": null, "pkl": null, "aep": null, "ded": null, "ckc": null, "chs": null})");
    EXPECT_TRUE(p.userNickname.empty());
    EXPECT_FALSE(p.characterAbility.has_value());
    EXPECT_FALSE(p.inventory.has_value());
    EXPECT_FALSE(p.equipments.has_value());
    EXPECT_TRUE(p.woundTypes.empty());
    EXPECT_TRUE(p.skillStatusList.empty());
    EXPECT_FALSE(p.weaponVeteranGrades.has_value()) << "a null list is told apart from an empty one";
    // An empty list still creates the optional, unlike the null above it. The grade lookup depends
    // on the difference when it warns about a missing list.
    EXPECT_TRUE(pf::FromJson<PlayerInformation>(R"({"wvg": []})").weaponVeteranGrades.has_value());
    EXPECT_TRUE(p.perkIdList.empty());
    EXPECT_TRUE(p.properties.empty());
    EXPECT_FALSE(p.isDead);
    EXPECT_EQ(p.characterKillCount, 0);
    EXPECT_EQ(p.characterStance, CharacterStance::NONE);

    // One input for each refused mix-up: a number for a string, a quoted number, 1 for a bool, a
    // quoted number inside a nested record, an object for a list, and a fraction for an integer.
    for (const char* wrong : {R"({"unn": 5})", R"({"unm": "71"})", R"({"ded": 1})", R"({"cha": {"lvl": "6"}})",
                              R"({"pkl": {"0": 11}})", R"({"tnm": 1.5})"}) {
        // Adds the current input to the message of a failed check, as the loop runs the same line
        // for all of them.
        SCOPED_TRACE(wrong);
        EXPECT_THROW(pf::FromJson<PlayerInformation>(wrong), pf::JsonSerializationException);
    }
}

// The player row's three lookups, against the fixture's skill rows (3001 a
// combat skill, 6004 a potential skill) and small perk and mastery tables.
class ObservedPlayerLookupsTest : public dw::test::BattleRecordsFixture {
protected:
    // Puts two perks and two mastery ranks on top of what the base fixture sets up. There is no
    // perk 99 and no rank 77, and the tests below need those gaps for their misses.
    void SetUp() override {
        BattleRecordsFixture::SetUp();
        GameDB::set_perk(std::make_shared<PerkDB>(pf::FromJson<PerkDB::Model>(
            R"({"perkData":[{"rid":11,"pcg":1,"plv":1},{"rid":21,"pcg":1,"plv":100}]})")));
        GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(R"({"battleData":{"mts":[
            {"mid":1,"wpt":1,"grd":1,"fex":0,"tfex":0},{"mid":2,"wpt":1,"grd":3,"fex":100,"tfex":80}]}})")));
    }
};

// The main perk is the first in the list as sent, whatever its id. If that one has no row the
// answer is null, and the second perk is not tried: [99,11] gives nothing although 11 has a row.
TEST_F(ObservedPlayerLookupsTest, TheFirstPerkIsTheMainOne) {
    EXPECT_EQ(pf::FromJson<PlayerInformation>(R"({"pkl":[21,11]})").GetPerkData()->id, 21);
    EXPECT_EQ(pf::FromJson<PlayerInformation>(R"({"pkl":[]})").GetPerkData(), nullptr);
    EXPECT_EQ(pf::FromJson<PlayerInformation>(R"({"pkl":[99,11]})").GetPerkData(), nullptr) << "no row for 99";
    // Drops all the held tables, so it has to come after the checks that need the perk rows.
    GameDB::Clear();
    EXPECT_EQ(pf::FromJson<PlayerInformation>(R"({"pkl":[11]})").GetPerkData(), nullptr) << "no perk table";
}

// The lookup takes two steps. It finds the entry of the player's weapon type in the player's own
// list, then reads the grade from the battle table's row for that entry's rank. For the first
// case: BLADE matches "wtp" 1, its rank is 2, and row 2 has grade 3, which is E_PLUS.
TEST_F(ObservedPlayerLookupsTest, TheGradeIsThatOfTheRankRowOfItsOwnWeaponType) {
    struct Case {
        const char* grades;
        ZuE_WEAPON_TYPE type;
        VeteranGrade grade;
        const char* warning; // the record's own warning; empty: none
    };
    // The four cases are a hit that is second in the list, a rank without a row, a weapon type
    // without an entry, and no list at all. Only the last two are warned about by the record
    // itself.
    const Case cases[] = {
        {R"([{"wtp":4,"mrk":1},{"wtp":1,"mrk":2}])", ZuE_WEAPON_TYPE::BLADE, VeteranGrade::E_PLUS, ""},
        {R"([{"wtp":1,"mrk":77}])", ZuE_WEAPON_TYPE::BLADE, VeteranGrade::NONE, ""},
        {R"([{"wtp":1,"mrk":2}])", ZuE_WEAPON_TYPE::GUN, VeteranGrade::NONE,
         "[CharacterAbility] GetVeteranGradeOfEquipedWeapon : FamiliarityStatus is null : type =GUN"},
        {"null", ZuE_WEAPON_TYPE::BLADE, VeteranGrade::NONE,
         "[CharacterAbility] GetVeteranGradeOfEquipedWeapon : weaponVeteranGrades is null : type =BLADE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grades);
        // Drops the lines of the previous case, which would otherwise be counted again.
        log.Clear();
        auto p = pf::FromJson<PlayerInformation>(std::string(R"({"wvg":)") + c.grades + "}");
        p.weaponType = c.type;
        p.veteranGrade = VeteranGrade::A; // the held grade is not what the lookup reads
        EXPECT_EQ(p.GetVeteranGradeByWeaponType(), c.grade);
        std::vector<std::string> warnings; // the rank table's own warnings left aside
        for (const std::string& line : log.Texts())
            if (line.find("GetVeteranGradeOfEquipedWeapon") != std::string::npos) warnings.push_back(line);
        // Tests the first character of the expected text: an empty string stands for no warning,
        // and then the filtered list must be empty.
        if (*c.warning)
            EXPECT_EQ(warnings, (std::vector<std::string>{c.warning}));
        else
            EXPECT_TRUE(warnings.empty());
    }
}

// Walks the status list in order and takes the first skill that is a potential one: 3001 is passed
// over as a combat skill and 6004 answers. A skill without a row is passed over too. With nothing
// left, the default icon is returned, so the caller gets a name in each of these cases.
TEST_F(ObservedPlayerLookupsTest, ThePotentialIconIsThatOfTheFirstPotentialSkillOrTheDefault) {
    EXPECT_EQ(pf::FromJson<PlayerInformation>(R"({"sbl":[{"ski":3001},{"ski":6004}]})").GetPotentialSprite(),
              "SkillIcon_604");
    EXPECT_EQ(pf::FromJson<PlayerInformation>(R"({"sbl":[{"ski":3001},{"ski":4242}]})").GetPotentialSprite(),
              "SkillIcon_6001")
        << "a combat skill and a skill without a row";
    // A null list takes the same path as one without a potential skill.
    EXPECT_EQ(pf::FromJson<PlayerInformation>(R"({"sbl":null})").GetPotentialSprite(), "SkillIcon_6001");
}

} // namespace
