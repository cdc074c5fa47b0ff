// The records of the battle server's pushed notifications, each decoded from
// a param as the server sends it (keyed by the method name that selects the
// record), and the defaults a param without keys leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/model/BattleNotifications.h"
#include "tests/support/BattleSessionDouble.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;

// The check is a std::function over the raw param, so cases that decode into different record
// types fit in one vector. The record type is picked inside the check; the method name does not
// select it here.
struct Case {
    const char* method;
    const char* param;
    std::function<void(const char* param)> check;
};

// The trace names the method in each failure message of its case. An ASSERT that fails inside a
// check returns from that lambda only, so the loop goes on to the next case.
void CheckAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        c.check(c.param);
    }
}

// The outer records use full key names, while many nested records use three-letter keys, such as
// unn for userNickname. The checks pin down both spellings, so renaming a key on either side shows
// up here.
TEST(NotificationRecordsTest, SoloNotificationsDecode) {
    CheckAll({
        {"enemyMoved", R"({"enemyNickname":"Wolf","targetDisappearType":2})",
         [](const char* p) {
             // The enumeration travels as its number: 2 has to arrive as DEAD.
             const auto n = pf::FromJson<EnemyMovedNoti>(p);
             EXPECT_EQ(n.enemyNickname, "Wolf");
             EXPECT_EQ(n.targetDisappearType, EnemyMovedNoti::TargetDiappearType::DEAD);
         }},
        {"alarmEncounterEnemy", R"({"encounterType":2})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<EncounterEnemy>(p).encounterType, 2); }},
        {"win", R"({"userNick":"Last one"})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<GameEndNotice>(p).userNick, "Last one"); }},
        {"enemyDetection", R"({"enemyInformation":{"unn":"Wolf","lvl":5},"enemyInformations":[{"unn":"Owl"},{"unn":"Bear"}]})",
         [](const char* p) {
             // The single enemy and the list are separate fields: Wolf is in the optional, Owl and
             // Bear are at 0 and 1 of the list. The optional and the size are asserted first
             // because the lines after them dereference and index.
             const auto n = pf::FromJson<EnemyInformationNoti>(p);
             ASSERT_TRUE(n.enemyInformation.has_value());
             EXPECT_EQ(n.enemyInformation->userNickname, "Wolf");
             EXPECT_EQ(n.enemyInformation->level, 5);
             ASSERT_EQ(n.enemyInformations.size(), 2u);
             EXPECT_EQ(n.enemyInformations[1].userNickname, "Bear");
         }},
        {"enemyInfomationList", R"({"enemyInformations":[{"unn":"Owl","ded":true}]})",
         [](const char* p) {
             const auto n = pf::FromJson<EnemyInfoResult>(p);
             ASSERT_EQ(n.enemyInformations.size(), 1u);
             EXPECT_TRUE(n.enemyInformations[0].Dead);
         }},
        {"informationAll", R"({"enemyInfomationList":[{"unn":"Owl"},{"unn":"Fox"}]})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<InformationAllNoti>(p).enemyInfomationList.size(), 2u); }},
        {"fieldControlActivated", R"({"fieldType":11,"fieldStatusSet":{"ftp":3,"ski":1002,"tml":30.0,"cnm":"Fox"}})",
         [](const char* p) {
             // Two numbers describe the field here. The outer fieldType 11 stays a plain number,
             // while ftp 3 inside the set becomes the enumerator SMOKE_SCREEN; mixing them up
             // would fail one of the two checks.
             const auto n = pf::FromJson<FieldStatusNoti>(p);
             EXPECT_EQ(n.fieldType, 11);
             ASSERT_TRUE(n.fieldStatusSet.has_value());
             EXPECT_EQ(n.fieldStatusSet->EFieldType, ZuE_FieldStatus::SMOKE_SCREEN);
             EXPECT_EQ(n.fieldStatusSet->skillId, 1002);
             EXPECT_FLOAT_EQ(n.fieldStatusSet->duration, 30.f);
             EXPECT_EQ(n.fieldStatusSet->casterName, "Fox");
         }},
        {"monsterGen", R"({"genMonsterList":[{"hel":200.0,"mon":1,"dis":[{"itm":401101,"bqt":1}],"stt":1},{"mon":7}]})",
         [](const char* p) {
             // The second monster sends nothing but its mon number, which shows that an element of
             // a list may leave out keys and then has an empty drop list.
             const auto n = pf::FromJson<monsterGenNotice>(p);
             ASSERT_EQ(n.genMonsterList.size(), 2u);
             EXPECT_FLOAT_EQ(n.genMonsterList[0].health, 200.f);
             // The cast compares the decoded enumeration with the number that was sent, without
             // naming an enumerator.
             EXPECT_EQ(static_cast<int>(n.genMonsterList[0].monster), 1);
             ASSERT_EQ(n.genMonsterList[0].dropItems.size(), 1u);
             EXPECT_EQ(n.genMonsterList[0].dropItems[0].item, 401101);
             EXPECT_EQ(static_cast<int>(n.genMonsterList[1].monster), 7);
             EXPECT_TRUE(n.genMonsterList[1].dropItems.empty());
         }},
        {"specialtyActivated",
         R"({"item":10101,"enemyInformation":{"unn":"Wolf"},"enemyInformations":[],"skillStatus":{"ski":1001,"isa":true,"stc":2},
             "resultItem":{"itm":601101,"bqt":1},"resultItemAddCount":1})",
         [](const char* p) {
             // The item is an optional, and comparing it with a plain number is false when it is
             // empty, so no has_value check is needed before it. The param runs over two source
             // lines; the break falls between two members, where JSON allows white space.
             const auto n = pf::FromJson<SkillStatusNoti>(p);
             EXPECT_EQ(n.item, 10101);
             ASSERT_TRUE(n.enemyInformation.has_value());
             // The param sends an empty array here, which decodes to an empty list.
             EXPECT_TRUE(n.enemyInformations.empty());
             ASSERT_TRUE(n.skillStatus.has_value());
             EXPECT_TRUE(n.skillStatus->isActivated);
             EXPECT_EQ(n.skillStatus->stackCount, 2);
             ASSERT_TRUE(n.resultItem.has_value());
             EXPECT_EQ(n.resultItem->item, 601101);
             EXPECT_EQ(n.resultItemAddCount, 1);
         }},
        {"specialtyDeactivated", R"({"skillStatus":{"ski":1001},"skillId":1001})",
         [](const char* p) {
             const auto n = pf::FromJson<DeactivatedSkillResult>(p);
             // The id is sent twice, as ski inside skillStatus and as skillId beside it; this
             // reads the outer one.
             EXPECT_EQ(n.skillId, 1001);
             ASSERT_TRUE(n.skillStatus.has_value());
         }},
        {"skillDurationEnd", R"({"character":{"cft":2},"useSkillId":1001})",
         [](const char* p) {
             // The character arrives as a nested record with short keys, whereas useSkillId is an
             // enumeration sent as a number, hence the cast below.
             const auto n = pf::FromJson<SkillDurationEndNoti>(p);
             ASSERT_TRUE(n.character.has_value());
             EXPECT_EQ(n.character->currentFieldType, 2);
             EXPECT_EQ(static_cast<int>(n.useSkillId), 1001);
         }},
        {"forceChangeStance", R"({"stance":2})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<ChangeStanceNoti>(p).stance, CharacterStance::AVOID); }},
        {"trapBomb", R"({"fieldType":7,"damage":12.5,"trap":52004,"healthStatus":4})",
         [](const char* p) {
             // Only healthStatus is turned into an enumerator, 4 being SERIOUS; the field and the
             // trap stay plain numbers.
             const auto n = pf::FromJson<TrapBombNoti>(p);
             EXPECT_EQ(n.fieldType, 7);
             EXPECT_FLOAT_EQ(n.damage, 12.5f);
             EXPECT_EQ(n.trap, 52004);
             EXPECT_EQ(n.healthStatus, HealthStatus::SERIOUS);
         }},
        {"gunSound", R"({"fieldType":3})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<NoticeSound>(p).fieldType, 3); }},
        {"screamSound", R"({"fieldType":4})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<NoticeSound>(p).fieldType, 4); }},
        {"noisySound", R"({"fieldType":5})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<NoticeSound>(p).fieldType, 5); }},
        {"statUpdated", R"({"totalAttackPoint":31,"totalDefencePoint":12,"maxStamina":150,"maxHealth":210})",
         [](const char* p) {
             // The four values differ from one another, so two fields bound to each other's keys
             // would be noticed.
             const auto n = pf::FromJson<BuffStatNoti>(p);
             EXPECT_EQ(n.totalAttackPoint, 31);
             EXPECT_EQ(n.totalDefencePoint, 12);
             EXPECT_EQ(n.maxStamina, 150);
             EXPECT_EQ(n.maxHealth, 210);
         }},
        {"fishingSuccess", R"({"item":61003})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<FishingResult>(p).item, 61003); }},
        {"timeTrailExp", R"({"exp":37.5})",
         [](const char* p) { EXPECT_FLOAT_EQ(pf::FromJson<TimeTrailResult>(p).exp, 37.5f); }},
    });
}

// Same scheme as the solo cases. Several records here also offer accessors, such as revivePlayer,
// that are checked along with the decoded fields.
TEST(NotificationRecordsTest, TeamNotificationsDecode) {
    CheckAll({
        {"updateTeamSearchResult",
         R"({"searchResultType":3,"userNumber":71,"findItems":[{"itm":10101}],"optionString":"Wolf","optionInteger":2})",
         [](const char* p) {
             // Type 3 decodes to ENCOUNTER_ENEMY. The two option fields have different types, a
             // string and a number, and are both filled from the same param.
             const auto n = pf::FromJson<UpdateTeamSearchResultNoti>(p);
             EXPECT_EQ(n.searchResultType, BattleSearchResultType::ENCOUNTER_ENEMY);
             EXPECT_EQ(n.userNumber, 71);
             ASSERT_EQ(n.findItems.size(), 1u);
             EXPECT_EQ(n.optionString, "Wolf");
             EXPECT_EQ(n.optionInteger, 2);
         }},
        {"reviveTeamPlayer", R"({"enemyInformation":{"unn":"Mate","tnb":1},"teamNumber":1})",
         [](const char* p) {
             const auto n = pf::FromJson<ReviveTeamPlayerNoti>(p);
             // revivePlayer gives a pointer to the player sent as enemyInformation, and null when
             // none was sent, so it is asserted before it is dereferenced.
             ASSERT_NE(n.revivePlayer(), nullptr);
             EXPECT_EQ(n.revivePlayer()->userNickname, "Mate");
             EXPECT_EQ(n.teamNumber, 1);
         }},
        {"revive",
         R"({"me":{"cft":4},"helperNickName":"Mate","fieldType":4,"restrictedFieldTypes":[1,2],"willRestrictFieldTypes":[11],
             "remainRestrictionCounts":{"4":2,"21":1},"fieldRestrictRemainSec":75,"isNight":true,"restrictionFieldStep":2,
             "reviveTime":5.5,"skillEffects":[{"ski":1001,"stk":1,"gdf":3.0,"usd":true}]})",
         [](const char* p) {
             const auto n = pf::FromJson<ReviveNoti>(p);
             ASSERT_TRUE(n.me.has_value());
             EXPECT_EQ(n.helperNickName, "Mate");
             EXPECT_EQ(n.fieldType, 4);
             // The extra parentheses keep the macro from splitting its arguments at the comma in
             // {1, 2}, since the preprocessor does not group by braces.
             EXPECT_EQ(n.restrictedFieldTypes, (std::vector<std::int32_t>{1, 2}));
             EXPECT_EQ(n.willRestrictFieldTypes, (std::vector<std::int32_t>{11}));
             // JSON object keys are strings, so the decode has to turn "4" and "21" into the
             // integer keys of the map.
             EXPECT_EQ(n.remainRestrictionCounts, (std::map<std::int32_t, std::int32_t>{{4, 2}, {21, 1}}));
             EXPECT_EQ(n.fieldRestrictRemainSec, 75);
             EXPECT_TRUE(n.isNight);
             EXPECT_EQ(n.restrictionFieldStep, 2);
             EXPECT_FLOAT_EQ(n.reviveTime, 5.5f);
             ASSERT_EQ(n.skillEffects.size(), 1u);
             // The flag comes from the key usd, which does not resemble the field's name.
             EXPECT_TRUE(n.skillEffects[0].isDuration);
         }},
        {"infraredDetectPlaces", R"({"infraredDetectPlaces":[2,11]})",
         [](const char* p) {
             EXPECT_EQ(pf::FromJson<UpdateTeamInfraredDetectNoti>(p).infraredDetectPlaces,
                       (std::vector<std::int32_t>{2, 11}));
         }},
        {"damagedTeamPlayer",
         R"({"attackerNickName":"Wolf","attackTeamNumber":2,"damages":[4.5,3.0],"enemyInformation":{"unn":"Mate","hea":50.0}})",
         [](const char* p) {
             // The attacker is given by name and team number only. The player sent as
             // enemyInformation is the one who was hit, and damagedTeamPlayer returns that one.
             const auto n = pf::FromJson<DamagedTeamPlayerNoti>(p);
             EXPECT_EQ(n.attackerNickName, "Wolf");
             EXPECT_EQ(n.attackTeamNumber, 2);
             // Exact comparison of the floats works because 4.5 and 3.0 have exact binary forms.
             EXPECT_EQ(n.damages, (std::vector<float>{4.5f, 3.f}));
             ASSERT_NE(n.damagedTeamPlayer(), nullptr);
             EXPECT_FLOAT_EQ(n.damagedTeamPlayer()->health, 50.f);
         }},
        {"alertTeam",
         R"({"alertType":3,"nickName":"Mate","activeSkinType":10201,"fieldType":9,"option1":2,"option2":"x"})",
         [](const char* p) {
             // option1 is a number and option2 a string, so swapping their keys would not decode
             // to these values.
             const auto n = pf::FromJson<AlertTeamNoti>(p);
             EXPECT_EQ(n.alertType, 3);
             EXPECT_EQ(n.nickName, "Mate");
             EXPECT_EQ(n.activeSkinType, 10201);
             EXPECT_EQ(n.fieldType, 9);
             EXPECT_EQ(n.option1, 2);
             EXPECT_EQ(n.option2, "x");
         }},
        {"updateTeamInventory",
         R"({"teamInventory":{"tib":[{"unm":71,"fit":{"itm":10101,"bqt":1},"itd":10101},{"unm":72,"itd":0}]}})",
         [](const char* p) {
             const auto n = pf::FromJson<UpdateTeamInventoryResultNoti>(p);
             ASSERT_TRUE(n.teamInventory.has_value());
             ASSERT_EQ(n.teamInventory->items.size(), 2u);
             EXPECT_EQ(n.teamInventory->items[0].fieldItem->item, 10101);
             // The second slot belongs to user 72 but has item id 0 and no fit record, and counts
             // as empty. The first slot has both, so its fieldItem can be dereferenced above.
             EXPECT_TRUE(n.teamInventory->items[1].IsEmpty());
         }},
        {"updateTeamExp", R"({"fieldCharacter":{"cft":6,"ckc":2},"teamPlayers":[{"nickName":"Mate","hp":80}]})",
         [](const char* p) {
             // The two nested records follow different key styles: the character uses cft and ckc,
             // the team players use nickName and hp. The hp is sent as the integer 80 and still
             // has to fill a float.
             const auto n = pf::FromJson<UpdateTeamExpNoti>(p);
             ASSERT_TRUE(n.fieldCharacter.has_value());
             EXPECT_EQ(n.fieldCharacter->currentFieldType, 6);
             EXPECT_EQ(n.fieldCharacter->characterKillCount, 2);
             ASSERT_EQ(n.teamPlayers.size(), 1u);
             EXPECT_EQ(n.teamPlayers[0].nickName, "Mate");
             EXPECT_FLOAT_EQ(n.teamPlayers[0].hp, 80.f);
         }},
        {"updateTeamPlayer", R"({"teamPlayers":[{"nickName":"A"},{"nickName":"B"}]})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<UpdateTeamPlayerNoti>(p).teamPlayers.size(), 2u); }},
        {"changeTeamUser", R"({"characters":[{"cls":4,"cnm":5}]})",
         [](const char* p) {
             // Short keys have a meaning per record: cnm is a number in this character, but the
             // caster's name in the field status of fieldControlActivated.
             const auto n = pf::FromJson<ChangeTeamUserNoti>(p);
             ASSERT_EQ(n.characters.size(), 1u);
             EXPECT_EQ(n.characters[0].characterClass, 4);
         }},
        {"appearNewSlayer", R"({"newSlayerNickName":"Reaper"})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<AppearNewSlayerNoti>(p).newSlayerNickName, "Reaper"); }},
        {"disappearSlayers", R"({"disableSlayerNickName":"Reaper"})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<DisappearSlayerNoti>(p).disableSlayerNickName, "Reaper"); }},
        {"updateTeamReady", R"({"userNumber":4294967297,"isReady":true})",
         [](const char* p) {
             const auto n = pf::FromJson<UpdateTeamReadyNoti>(p);
             // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, so this fails if the user
             // number is ever narrowed.
             EXPECT_EQ(n.userNumber, 4294967297LL);
             EXPECT_TRUE(n.isReady);
         }},
        {"updateTeamEquipments",
         R"({"nickName":"Mate","equipments":{"itc":1,"eqp":{"8":{"itm":10101}}},"weaponType":3,"veteranGrade":9})",
         [](const char* p) {
             const auto n = pf::FromJson<UpdateTeamEquipmentsNoti>(p);
             EXPECT_EQ(n.nickName, "Mate");
             ASSERT_TRUE(n.equipments.has_value());
             // The equipment map is keyed by number although JSON sends "8". If the key were
             // missing, at would throw and fail the test, not add an empty entry as operator[]
             // does.
             EXPECT_EQ(n.equipments->equips.at(8).item, 10101);
             EXPECT_EQ(n.weaponType, 3);
             EXPECT_EQ(n.veteranGrade, VeteranGrade::B_PLUS);
         }},
        {"changedTeamCharacter",
         R"({"userNumber":72,"characterClass":6,"skinType":10602,"grade":2,"potentialSkillId":900,
             "isActiveLive2d":true,"perkList":[11,4]})",
         [](const char* p) {
             const auto n = pf::FromJson<ChangedTeamCharacterNoti>(p);
             EXPECT_EQ(n.userNumber, 72);
             EXPECT_EQ(n.characterClass, 6);
             EXPECT_EQ(n.skinType, 10602);
             EXPECT_EQ(n.grade, 2);
             EXPECT_EQ(n.potentialSkillId, 900);
             EXPECT_TRUE(n.isActiveLive2d);
             // The order of the list is kept: 11 stays before 4.
             EXPECT_EQ(n.perkList, (std::vector<std::int32_t>{11, 4}));
         }},
        {"winTeam", R"({"winTeamNumber":2,"scoreRed":3,"scoreBlue":5})",
         [](const char* p) {
             // Three different numbers show that the winner and the two scores are not taken from
             // each other's keys.
             const auto n = pf::FromJson<WinTeamNoti>(p);
             EXPECT_EQ(n.winTeamNumber, 2);
             EXPECT_EQ(n.scoreRed, 3);
             EXPECT_EQ(n.scoreBlue, 5);
         }},
        {"updateTeamScore", R"({"scoreRed":1,"scoreBlue":0})",
         [](const char* p) { EXPECT_EQ(pf::FromJson<UpdateTeamScoreNoti>(p).scoreRed, 1); }},
    });
}

// Three forms of absence are covered: a key that is missing, a key sent as null and an object sent
// without members. The first two leave the default; the last still creates the nested record.
TEST(NotificationRecordsTest, ParamWithoutKeysKeepsDefaults) {
    // A null string leaves the name empty and does not fail the decode.
    const auto moved = pf::FromJson<EnemyMovedNoti>(R"({"enemyNickname":null})");
    EXPECT_TRUE(moved.enemyNickname.empty());
    EXPECT_EQ(moved.targetDisappearType, EnemyMovedNoti::TargetDiappearType::NONE);

    const auto trap = pf::FromJson<TrapBombNoti>("{}");
    EXPECT_EQ(trap.trap, 0);
    EXPECT_EQ(trap.healthStatus, HealthStatus::NONE);

    // Null for a nested record leaves the optional without a value, unlike the empty object sent
    // as teamInventory below.
    const auto equipments = pf::FromJson<UpdateTeamEquipmentsNoti>(R"({"equipments":null})");
    EXPECT_FALSE(equipments.equipments.has_value());
    EXPECT_EQ(equipments.veteranGrade, VeteranGrade::NONE);

    const auto exp = pf::FromJson<UpdateTeamExpNoti>("{}");
    EXPECT_FALSE(exp.fieldCharacter.has_value());
    EXPECT_TRUE(exp.teamPlayers.empty());

    const auto box = pf::FromJson<UpdateTeamInventoryResultNoti>(R"({"teamInventory":{}})");
    // An empty object counts as sent: the optional holds a record, and only the list inside it is
    // empty.
    ASSERT_TRUE(box.teamInventory.has_value());
    EXPECT_TRUE(box.teamInventory->items.empty());

    const auto skill = pf::FromJson<SkillStatusNoti>("{}");
    // Without the key there is no item at all, which a caller can tell apart from an item numbered
    // 0.
    EXPECT_FALSE(skill.item.has_value());
    EXPECT_FALSE(skill.skillStatus.has_value());
    EXPECT_FALSE(skill.resultItem.has_value());

    const auto revived = pf::FromJson<ReviveTeamPlayerNoti>(R"({"enemyInformation":null})");
    // Null and a missing key both lead to a null pointer from the accessors, so callers have to
    // test it before use.
    EXPECT_EQ(revived.revivePlayer(), nullptr);
    EXPECT_EQ(pf::FromJson<DamagedTeamPlayerNoti>("{}").damagedTeamPlayer(), nullptr);
    EXPECT_EQ(pf::FromJson<SkillDurationEndNoti>("{}").useSkillId, Skill::NONE);
    EXPECT_EQ(pf::FromJson<UpdateTeamSearchResultNoti>("{}").searchResultType, BattleSearchResultType::NONE);
}

TEST(NotificationRecordsTest, AreaEffectNamesThePlayersAreaUnlessTheParamSays) {
    // The destructor clears the hooks on every way out, including the early return of a failed
    // ASSERT. Without it the area 7 set below would reach later tests that use the same hooks.
    struct ResetHooks {
        ~ResetHooks() { dwtest::BattleSession() = {}; }
    } reset;
    auto& hooks = dwtest::BattleSession();
    // No battle: no current area.
    EXPECT_EQ(pf::FromJson<FieldStatusNoti>(R"({"fieldStatusSet":{"ski":1002}})").fieldType, 0);

    // From here on the same param that gave area 0 above has to give 7, because the default is
    // asked for when the record is made.
    hooks.currentFieldType = [] { return 7; };
    const auto own = pf::FromJson<FieldStatusNoti>(R"({"fieldStatusSet":{"ski":1002}})");
    EXPECT_EQ(own.fieldType, 7);
    ASSERT_TRUE(own.fieldStatusSet.has_value());
    EXPECT_EQ(own.fieldStatusSet->skillId, 1002);
    // A sent area wins over the player's own: 3, although the hook says 7.
    EXPECT_EQ(pf::FromJson<FieldStatusNoti>(R"({"fieldType":3})").fieldType, 3);
    EXPECT_EQ(pf::FromJson<FieldStatusNoti>(R"({"fieldType":0})").fieldType, 0) << "a sent 0 is an area too";
    // Null counts as not sent, unlike 0, so the player's area 7 stays.
    EXPECT_EQ(pf::FromJson<FieldStatusNoti>(R"({"fieldType":null})").fieldType, 7);

    FieldStatusSet set;
    set.skillId = 1001;
    // Building the record from a status set, without any JSON, takes the area from the same hook.
    const FieldStatusNoti built(set);
    EXPECT_EQ(built.fieldType, 7);
    EXPECT_EQ(built.fieldStatusSet->skillId, 1001);
}

TEST(NotificationRecordsTest, RecordsNoNotificationSelectsKeepTheirFields) {
    // The values within each record differ, so a field filled from its neighbour's key would fail
    // here.
    const auto lose = pf::FromJson<TeamLoseNoti>(R"({"teamNumber":1,"aliveTeamCount":3})");
    EXPECT_EQ(lose.teamNumber, 1);
    EXPECT_EQ(lose.aliveTeamCount, 3);
    const auto progress = pf::FromJson<ReviveProgressNoti>(R"({"helperUserNumber":5,"deaderUserNumber":6,"progress":40})");
    EXPECT_EQ(progress.helperUserNumber, 5);
    EXPECT_EQ(progress.deaderUserNumber, 6);
    EXPECT_EQ(progress.progress, 40);
}

TEST(NotificationRecordsTest, EnumerationOutOfItsRangeFailsTheDecode) {
    // A number beyond 32 bits cannot be a health band: the decode fails, and
    // the battle connection then hands the handler no record.
    EXPECT_THROW(pf::FromJson<TrapBombNoti>(R"({"healthStatus":4294967296})"), pf::JsonException);
}

} // namespace
