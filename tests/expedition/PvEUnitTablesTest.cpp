// The unit and level tables: lookups by class and grade, the playable list,
// weapon kinds with their fallback, the monster pictures, and the level walk
// with its edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::Model::MapType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuE_UNIT_CLASS;

// Parses the JSON into the table's model and builds the table from it, without touching the shared
// GameDB.
ExpeditionUnitDB UnitTable(const char* json) { return ExpeditionUnitDB(pf::FromJson<ExpeditionUnitDB::Model>(json)); }

// Row order is part of the data: the tests compare against row indexes, and class 1 has its grade
// 203 row before its grade 201 row. Class 10007 lacks a grade 201 row, and class 9 has an empty
// weapon list. Rows inserted in the middle would shift the expected indexes.
constexpr const char* kUnits = R"({
  "expeditionUnit": [
    {"uc": 2, "ug": 201, "pab": true, "stn": 1.5, "mr": [305, 101], "bst": 0},
    {"uc": 2, "ug": 202, "pab": false},
    {"uc": 10001, "ug": 201},
    {"uc": 1, "ug": 203, "pab": false},
    {"uc": 1, "ug": 201, "pab": true},
    {"uc": 20001, "ug": 201},
    {"uc": 30003, "ug": 201},
    {"uc": 10007, "ug": 202},
    {"uc": 3, "ug": 201, "pab": true}
  ],
  "unitClass": [
    {"cod": 2, "wtpl": [1, 6]},
    {"cod": 30003, "wtpl": [6]},
    {"cod": 9, "wtpl": []}
  ]
})";

TEST(PvEUnitTable, ReadsEveryShortKeyOfARow) {
    const ExpeditionUnitDB table = UnitTable(R"({"expeditionUnit":[{"uc":7,"ug":204,"ext":2,"cdl":[71,72],
        "ht":310.5,"st":120,"of":31,"df":12,"iht":11,"ist":4,"iof":1.5,"idf":0.5,"mr":[719],"kxp":25,"stn":1.25,
        "stf":0.75,"nl":3,"pab":true,"bst":4001}],"unitClass":[{"cod":7,"ccs":7,"mcs":0,"wtpl":[2,5]}]})");
    // JENNY stands for class 7 and GRADE_EPIC for grade 204, so the enum form reaches the row that
    // the JSON writes with numbers.
    const ExpeditionUnitData* row = table.Find(ZuE_UNIT_CLASS::JENNY, ZuE_UNIT_GRADE::GRADE_EPIC);
    // Fatal, since the checks below read through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->expeditionType, 2);
    EXPECT_EQ(row->cardIdList, (std::vector<std::int32_t>{71, 72}));
    EXPECT_FLOAT_EQ(row->health, 310.5f);
    EXPECT_FLOAT_EQ(row->incrOffence, 1.5f);
    EXPECT_EQ(row->mastery, std::vector<std::int32_t>{719});
    EXPECT_EQ(row->killExp, 25);
    EXPECT_FLOAT_EQ(row->searchTimeNormal, 1.25f);
    EXPECT_EQ(row->noiseLevel, 3);
    EXPECT_EQ(row->bossSkinType, 4001);
    ASSERT_NE(table.FindClass(7), nullptr);
    EXPECT_EQ(table.FindClass(7)->weaponTypes, (std::vector<std::int32_t>{2, 5}));
}

TEST(PvEUnitTable, FindsTheFirstRowOfAClassAndGradeInEveryForm) {
    const ExpeditionUnitDB table = UnitTable(kUnits);
    // Results are compared by address with the table's own rows: Find hands out pointers into the
    // table, not copies, so they are valid only as long as the table is.
    const auto& rows = table.p_expeditionUnit();
    EXPECT_EQ(table.Find(1, 201), &rows[4]);
    EXPECT_EQ(table.Find(ZuE_UNIT_CLASS::ZIVIDU, ZuE_UNIT_GRADE::GRADE_COMMON), &rows[4]);
    // A predicate on the class alone stops at index 3, the grade 203 row, whereas asking for grade
    // 201 above gives index 4.
    EXPECT_EQ(table.Find([](const ExpeditionUnitData& u) { return u.unitClass == 1; }), &rows[3]);
    EXPECT_EQ(table.Find(1, 202), nullptr);
    EXPECT_EQ(table.FindClass(30003), &table.p_expeditionUnitClass()[1]);
    EXPECT_EQ(table.FindClass(1), nullptr);
    EXPECT_EQ(ExpeditionUnitDB().FindClass(2), nullptr) << "no class list";
}

// Rows without the pab key count as not playable, so 10001, 20001 and 30003 stay out of the list.
TEST(PvEUnitTable, PlayableClassesFollowTheFirstRowOfEachClass) {
    // Class 2's first row is playable (its second is not), class 1's first
    // is not (its second is): first appearance decides, in that order.
    EXPECT_EQ(UnitTable(kUnits).p_playableCharacterList(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(ExpeditionUnitDB().p_playableCharacterList().empty());
}

// Groups 11 to 17 name a weapon kind directly, and 10 and 18, just outside that range, give BLADE.
// Group 1 goes by the class instead and takes the weapon from its class row: 30003 lists 6, which
// is STAB.
TEST(PvEUnitTable, WeaponKindsByGroupClassAndBoss) {
    dw::test::CapturedLog log;
    const ExpeditionUnitDB table = UnitTable(kUnits);
    const struct {
        std::int32_t group;
        std::int32_t unitClass;
        ZuE_WEAPON_TYPE weapon;
    } cases[] = {
        {11, 2, ZuE_WEAPON_TYPE::PUNCH}, {12, 2, ZuE_WEAPON_TYPE::BLUNT}, {13, 2, ZuE_WEAPON_TYPE::BLADE},
        {14, 2, ZuE_WEAPON_TYPE::STAB},  {15, 1, ZuE_WEAPON_TYPE::THROW}, {16, 2, ZuE_WEAPON_TYPE::GUN},
        {17, 2, ZuE_WEAPON_TYPE::BOW},   {10, 2, ZuE_WEAPON_TYPE::BLADE}, {18, 2, ZuE_WEAPON_TYPE::BLADE},
        {1, 30003, ZuE_WEAPON_TYPE::STAB},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.GetUnitWeaponType(c.group, c.unitClass), c.weapon) << c.group << "/" << c.unitClass;
    // Group 15 was asked with class 1, which has no class row, and still logged nothing. This has
    // to be checked before the misses below add their errors.
    EXPECT_TRUE(log.Errors().empty()) << "an ally group needs no class row";

    // Without a usable class row the answer falls back to PUNCH and an error is logged.
    EXPECT_EQ(table.GetUnitWeaponType(1, 1), ZuE_WEAPON_TYPE::PUNCH);
    EXPECT_EQ(table.GetUnitWeaponType(1, 9), ZuE_WEAPON_TYPE::PUNCH) << "an empty weapon list is no class row";
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"ExpeditionUnitClass[1] is null.", "ExpeditionUnitClass[9] is null."}));

    // Emptied so that the last check sees just the errors of the boss lookups.
    log.Clear();
    // A class outside the boss range gives NONE quietly, even class 2, which has a weapon list. A
    // boss class without a row, 30001, is treated as missing data instead: PUNCH and an error.
    EXPECT_EQ(table.GetBossWeaponType(30000), ZuE_WEAPON_TYPE::NONE);
    EXPECT_EQ(table.GetBossWeaponType(2), ZuE_WEAPON_TYPE::NONE);
    EXPECT_EQ(table.GetBossWeaponType(30003), ZuE_WEAPON_TYPE::STAB);
    EXPECT_EQ(table.GetBossWeaponType(30001), ZuE_WEAPON_TYPE::PUNCH);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"ExpeditionUnitClass[30001] is null."});
}

TEST(PvEUnitTable, MonsterPicturesAreNamedByClassAndNeedACommonRow) {
    dw::test::CapturedLog log;
    std::vector<std::string> asked;
    // Records the requested names in call order in place of loading pictures.
    dwtest::CoreRoles().Resources().loadTexture = [&](const std::string& name, bool) -> pf::Texture* {
        asked.push_back(name);
        return nullptr; // the test only watches the names
    };
    const ExpeditionUnitDB table = UnitTable(kUnits);
    // The name uses the code of the unit's kind, padded to three digits: 10001 becomes 001 and
    // 30003 becomes 003, while a dummy keeps its full number, 20001.
    table.GetMonsterTexture(10001);
    table.GetMonsterTexture(20001);
    table.GetMonsterProfileTexture(30003);
    table.GetMonsterTexture(2);
    EXPECT_EQ(asked, (std::vector<std::string>{"MobFull_001", "MobFull_20001", "MobProfile_003", "MobFull_002"}));

    asked.clear();
    // The recorder returns null for any name, so a null result alone would not show that the
    // lookup stopped early. The empty list checked below does.
    EXPECT_EQ(table.GetMonsterTexture(10007), nullptr) << "BEAR has no grade-201 row";
    EXPECT_EQ(table.GetMonsterProfileTexture(10005), nullptr);
    EXPECT_TRUE(asked.empty());
}

// Rows 1, 2 and 4 belong to EXPEDITION (mtp 3), rows 0 and 3 to TARSEL (mtp 1). The tests below
// refer to them by these indexes.
LevelExpTableDB Levels() {
    // Expedition levels 1..3 (0-99, 100-199, 200-399) between rows of
    // another map, so the walk must skip them.
    return LevelExpTableDB(pf::FromJson<LevelExpTableDB::Model>(R"({"tableList":[
        {"lv":1,"mtp":1,"sxp":0,"usl":9,"hnx":true},
        {"lv":1,"mtp":3,"sxp":0,"nnl":100,"usl":99,"hnx":true},
        {"lv":2,"mtp":3,"sxp":100,"nnl":100,"usl":199,"hnx":true},
        {"lv":2,"mtp":1,"sxp":10,"usl":10000,"hnx":true},
        {"lv":3,"mtp":3,"sxp":200,"nnl":200,"usl":399,"hnx":false}]})"));
}

TEST(PvELevelTable, GetLevelWalksTheRowsOfTheMapType) {
    const LevelExpTableDB table = Levels();
    const struct {
        // 99.5 lies between the end of level 1 at 99 and the start of level 2 at 100 and still
        // counts as level 1. Values below the first row give level 1, and values past the last row
        // stay at level 3.
        float exp;
        std::int32_t level;
    } cases[] = {{-5, 1}, {0, 1}, {99, 1}, {99.5f, 1}, {100, 2}, {199, 2}, {200, 3}, {399, 3}, {5000, 3}};
    for (const auto& c : cases) EXPECT_EQ(table.GetLevel(MapType::EXPEDITION, c.exp), c.level) << c.exp;
    // 500 is past TARSEL's first row, which ends at 9, and inside its second, 10 to 10000, so the
    // level is 2. The same 500 would be level 3 on EXPEDITION.
    EXPECT_EQ(table.GetLevel(MapType::TARSEL, 500), 2);
    EXPECT_EQ(table.GetLevel(MapType::SEOUL, 500), 1) << "no row of the map";
    EXPECT_EQ(LevelExpTableDB().GetLevel(MapType::EXPEDITION, 500), 1) << "no rows";
}

TEST(PvELevelTable, FindFallsBackToTheLastRowOfTheMapType) {
    const LevelExpTableDB table = Levels();
    const auto& rows = table.p_tableList();
    EXPECT_EQ(table.Find(MapType::EXPEDITION, 2), &rows[2]);
    // The second argument is a level, not experience: there is no level 150, so the last row of
    // the map type is returned. Levels 0 and -1 end there too, and null is left for a map type
    // without rows.
    EXPECT_EQ(table.Find(MapType::EXPEDITION, 150), &rows[4]);
    EXPECT_EQ(table.Find(MapType::EXPEDITION, 0), &rows[4]);
    EXPECT_EQ(table.Find(MapType::EXPEDITION, -1), &rows[4]);
    EXPECT_EQ(table.Find(MapType::TARSEL, 7), &rows[3]);
    EXPECT_EQ(table.Find(MapType::SEOUL, 1), nullptr);
    EXPECT_EQ(LevelExpTableDB().Find(MapType::EXPEDITION, 1), nullptr);
}

TEST(PvELevelTable, ProgressInsideALevel) {
    const LevelExpTableDB table = Levels();
    const LevelExpTableData& row = table.p_tableList()[2]; // 100..199
    EXPECT_FLOAT_EQ(row.GetNeed2NextLv(), 100);
    // Experience inside the level is cut to a whole number and never negative: 150.9 gives 50, and
    // 40 gives 0. It is not capped at the top, so 250 gives 150, but the share is: 150 of 100
    // becomes 1.
    const struct {
        float exp;
        std::int32_t inside;
        float percent;
    } cases[] = {{150, 50, 0.5f}, {150.9f, 50, 0.5f}, {100, 0, 0}, {40, 0, 0}, {199, 99, 0.99f}, {250, 150, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(row.GetRealStartExp(c.exp), c.inside) << c.exp;
        EXPECT_FLOAT_EQ(row.GetExpPercent(c.exp), c.percent) << c.exp;
    }
    LevelExpTableData backwards = row;
    // With the end at 99 and the start at 100 the level has no length, and the share is 0 instead
    // of the result of a division by nothing. The copy keeps its other fields, so this change
    // alone turns 0.5 into 0.
    backwards.untilSameLv = backwards.startExp - 1; // no room in the level
    EXPECT_EQ(backwards.GetExpPercent(150), 0.0f);
}

} // namespace
