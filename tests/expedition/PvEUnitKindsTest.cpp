// Unit kinds by class range, boss skins through the unit table, grade names
// and colours, and the mastery kinds' names, icons, weapon kinds and default
// weapons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "data/model/ZuPvEUtility.h"
#include "data/tables/GameDB.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::Model::ZuPvEUtility;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuE_UNIT_CLASS;
using Duskwarden::PvE::ZuPvE_MasteryTypeExtension;
using Duskwarden::PvE::ZuPvE_UnitGradeExtension;
using Kinds = ZuPvE_MasteryTypeExtension;

// Checks both ends of the ranges: characters up to 10000, wild animals 10001 to 10007, named
// monsters 10008 to 20000, dummies 20001 to 30000, and bosses from 30001. Wild animals and bosses
// get a code counted from their range's start, so 10007 gives 7 and 30043 gives 43, while the
// other kinds keep the class number as their code.
TEST(PvEUnitKinds, EachClassRangeHasItsKindAndCode) {
    using TryGet = bool (*)(std::int32_t, std::int32_t&);
    const struct {
        std::int32_t unitClass;
        ZuE_UNIT_TYPE type;
        TryGet tryGet; // the test that holds for the class
        std::int32_t code;
    } cases[] = {
        {1, ZuE_UNIT_TYPE::CHARACTER_TYPE, &Kinds::TryGetCharacter, 1},
        {47, ZuE_UNIT_TYPE::CHARACTER_TYPE, &Kinds::TryGetCharacter, 47},
        {10000, ZuE_UNIT_TYPE::CHARACTER_TYPE, &Kinds::TryGetCharacter, 10000},
        {10001, ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, &Kinds::TryGetWildMonster, 1},
        {10007, ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE, &Kinds::TryGetWildMonster, 7},
        {10008, ZuE_UNIT_TYPE::NAMED_TYPE, &Kinds::TryGetNamedMonster, 10008},
        {10009, ZuE_UNIT_TYPE::NAMED_TYPE, &Kinds::TryGetNamedMonster, 10009},
        {20000, ZuE_UNIT_TYPE::NAMED_TYPE, &Kinds::TryGetNamedMonster, 20000},
        {20001, ZuE_UNIT_TYPE::DUMMY_TYPE, &Kinds::TryGetDummyMonster, 20001},
        {30000, ZuE_UNIT_TYPE::DUMMY_TYPE, &Kinds::TryGetDummyMonster, 30000},
        {30001, ZuE_UNIT_TYPE::BOSS_TYPE, &Kinds::TryGetBossMonster, 1},
        {30043, ZuE_UNIT_TYPE::BOSS_TYPE, &Kinds::TryGetBossMonster, 43},
    };
    // All five tests run on each class, so a range that overlapped its neighbour would show up as
    // a second test that holds.
    const TryGet all[] = {&Kinds::TryGetCharacter, &Kinds::TryGetWildMonster, &Kinds::TryGetNamedMonster,
                          &Kinds::TryGetDummyMonster, &Kinds::TryGetBossMonster};
    for (const auto& c : cases) {
        EXPECT_EQ(Kinds::GetUnitType(c.unitClass), c.type) << c.unitClass;
        for (TryGet tryGet : all) {
            // Starts at -1, a value no case expects, so the check below proves that a test that
            // fails still writes 0.
            std::int32_t code = -1;
            const bool holds = tryGet(c.unitClass, code);
            // Compares function addresses: the test has to hold exactly when it is the one named
            // in the case.
            EXPECT_EQ(holds, tryGet == c.tryGet) << c.unitClass;
            EXPECT_EQ(code, holds ? c.code : 0) << c.unitClass;
        }
    }
    // The last class of a range must not fall into the next range, nor the first class into the
    // one before.
    EXPECT_TRUE(Kinds::IsWildMonster(10007) && !Kinds::IsNamedMonster(10007));
    EXPECT_TRUE(Kinds::IsBossMonster(30001) && !Kinds::IsDummyMonster(30001));
    EXPECT_TRUE(Kinds::IsCharacter(10000) && !Kinds::IsWildMonster(10000));
}

// The skin lookup has two forms. GetBossSkinCode reads the row of the exact class and grade and
// gives 0 when there is none, while TryGetBossSkinCode starts from a class alone and can move on
// to its boss.
TEST(PvEUnitKinds, BossSkinsComeFromTheClassOrItsBoss) {
    dw::test::CapturedLog log;
    // Has to run before the table is set below, since it checks the answer without one.
    EXPECT_EQ(Kinds::GetBossSkinCode(1, 201), 0) << "no table";
    GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(R"({
        "expeditionUnit":[{"uc":1,"ug":201,"bst":0},{"uc":30001,"ug":201,"bst":1002},{"uc":30001,"ug":203,"bst":9},
                          {"uc":3,"ug":201,"bst":77},{"uc":7,"ug":201},{"uc":30007,"ug":202,"bst":5}]})")));
    // The grade can be given as enumerator or number: GRADE_RARE reaches the row with ug 203.
    // Grade 204 has no row for this boss, so the next lookup gives 0.
    EXPECT_EQ(Kinds::GetBossSkinCode(30001, ZuE_UNIT_GRADE::GRADE_RARE), 9);
    EXPECT_EQ(Kinds::GetBossSkinCode(30001, 204), 0);
    // The boss of a class is the class plus 30000. Class 1 has skin 0 in its own row, so the
    // lookup goes on to 30001 and finds 1002 at grade 201. Class 7 has no skin key, and its boss
    // 30007 has a row at grade 202 alone, so nothing is found.
    const struct {
        std::int32_t unitClass;
        bool found;
        std::int32_t skin;
    } cases[] = {
        {1, true, 1002},   // its own row has none: the boss made from it
        {3, true, 77},     // its own
        {7, false, 0},     // the boss has a skin, but not at grade 201
        {30001, true, 1002},
        {12, false, 0},    // 30012 is no class
    };
    for (const auto& c : cases) {
        // Seeded with -1 so that a failed lookup is seen to reset the output to 0.
        std::int32_t skin = -1;
        EXPECT_EQ(Kinds::TryGetBossSkinCode(c.unitClass, skin), c.found) << c.unitClass;
        EXPECT_EQ(skin, c.skin) << c.unitClass;
    }
}

TEST(PvEUnitKinds, GradeNamesAndColours) {
    dw::test::CapturedLog log;
    const auto white = pf::Color{1, 1, 1, 1};
    const struct {
        ZuE_UNIT_GRADE grade;
        const char* name; // the key itself: the test has no texts loaded
        pf::Color32 colour;
    } cases[] = {
        {ZuE_UNIT_GRADE::GRADE_COMMON, "일반", {0xFF, 0xFF, 0xFF, 0xFF}},
        {ZuE_UNIT_GRADE::GRADE_UNCOMMON, "고급", {0x9E, 0xFF, 0x87, 0xFF}},
        {ZuE_UNIT_GRADE::GRADE_RARE, "희귀", {0x87, 0xDC, 0xFF, 0xFF}},
        {ZuE_UNIT_GRADE::GRADE_EPIC, "영웅", {0xE7, 0x87, 0xFF, 0xFF}},
        {ZuE_UNIT_GRADE::GRADE_LEGEND, "전설", {0xFF, 0xDF, 0x87, 0xFF}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZuPvE_UnitGradeExtension::GetName(c.grade), c.name);
        // The expected bytes go through the same Color32 conversion, which is why an exact
        // comparison of the float channels can work.
        EXPECT_EQ(ZuPvE_UnitGradeExtension::GetColor(c.grade), pf::Color::FromColor32(c.colour)) << c.name;
    }
    // Grades outside the five named ones get an empty name and white. White is also the colour of
    // GRADE_COMMON, so the colour alone does not tell a common unit from one without a named
    // grade.
    EXPECT_EQ(ZuPvE_UnitGradeExtension::GetName(ZuE_UNIT_GRADE::STAR_3), "");
    EXPECT_EQ(ZuPvE_UnitGradeExtension::GetName(ZuE_UNIT_GRADE::NONE), "");
    EXPECT_EQ(ZuPvE_UnitGradeExtension::GetColor(ZuE_UNIT_GRADE::STAR_3), white);
    EXPECT_EQ(ZuPvE_UnitGradeExtension::GetColor(ZuE_UNIT_GRADE::NONE), white);
}

// Name, icon, weapon kind and default item are four separate mappings of one kind, so a new kind
// needs an entry in each. NONE and the unlisted value 8 get empty texts and no weapon kind, yet
// their default item is 11000, the same as for PUNCH.
TEST(PvEUnitKinds, MasteryKindNamesIconsWeaponsAndDefaultWeapons) {
    dw::test::CapturedLog log;
    const struct {
        ZuE_MASTERY_TYPE kind;
        const char* name;
        const char* icon;
        ZuE_WEAPON_TYPE weapon;
        std::int32_t item;
    } cases[] = {
        {ZuE_MASTERY_TYPE::PUNCH, "권법", "Icon_Punch", ZuE_WEAPON_TYPE::PUNCH, 11000},
        {ZuE_MASTERY_TYPE::BLUNT, "둔기", "Icon_Blunt", ZuE_WEAPON_TYPE::BLUNT, 12000},
        {ZuE_MASTERY_TYPE::BLADE, "베기", "Icon_Blade", ZuE_WEAPON_TYPE::BLADE, 13000},
        {ZuE_MASTERY_TYPE::STAB, "찌르기", "Icon_Stab", ZuE_WEAPON_TYPE::STAB, 14000},
        {ZuE_MASTERY_TYPE::THROW, "던지기", "Icon_Throw", ZuE_WEAPON_TYPE::THROW, 16000},
        {ZuE_MASTERY_TYPE::BOW, "활", "Icon_Bow", ZuE_WEAPON_TYPE::BOW, 17000},
        {ZuE_MASTERY_TYPE::GUN, "총", "Icon_Gun", ZuE_WEAPON_TYPE::GUN, 18000},
        {ZuE_MASTERY_TYPE::NONE, "", "", ZuE_WEAPON_TYPE::NONE, 11000},
        {static_cast<ZuE_MASTERY_TYPE>(8), "", "", ZuE_WEAPON_TYPE::NONE, 11000},
    };
    for (const auto& c : cases) {
        // The number is used in failure messages, where the unnamed kinds would have no text to
        // show.
        const auto n = static_cast<int>(c.kind);
        EXPECT_EQ(Kinds::GetName(c.kind), c.name) << n;
        EXPECT_EQ(Kinds::GetIconName(c.kind), c.icon) << n;
        EXPECT_EQ(Kinds::GetWeaponType(c.kind), c.weapon) << n;
        EXPECT_EQ(ZuPvEUtility::GetDefaultWeaponItemCode(c.kind), c.item) << n;
    }
    // A mastery code carries its kind in the hundreds: 305 gives 3, BLADE, and 719 gives 7, GUN.
    EXPECT_EQ(Kinds::GetMasteryType(305), ZuE_MASTERY_TYPE::BLADE);
    EXPECT_EQ(Kinds::GetMasteryType(719), ZuE_MASTERY_TYPE::GUN);
}

} // namespace

namespace {

// The kind gives an item code, the code finds the row in the item table, and the row's values fill
// a new field item. Without a table or a row the result is empty, not an item with default values.
TEST(PvEUnitKinds, ADefaultWeaponIsANewItemOfItsRow) {
    dw::test::CapturedLog log;
    // Comes before the table is set, because it checks the lookup without one.
    EXPECT_EQ(ZuPvEUtility::GetDefaultWeaponCode(ZuE_MASTERY_TYPE::BLADE), std::nullopt) << "no item table";
    ItemDB::Model items;
    ItemData blade;
    // Must equal the default item code of BLADE, or the lookup below finds no row.
    blade.code = 13000;
    blade.initialBundleQty = 1;
    blade.loadingCapacity = 6; // not a projectile weapon: stays unloaded
    // The two stats end up in different fields of the made item: ITEM_AP in offence, ITEM_DP in
    // defence.
    blade.properties = {ItemBaseStat(Duskwarden::Model::ItemBaseAbility::ITEM_AP, 20),
                        ItemBaseStat(Duskwarden::Model::ItemBaseAbility::ITEM_DP, 3)};
    ItemData bow;
    bow.code = 17000;
    bow.initialBundleQty = 1;
    bow.weaponType = ZuE_WEAPON_TYPE::BOW;
    bow.loadableType = Duskwarden::Model::LoadableType::ARROW;
    // A bow starts fully loaded, so this capacity is the loading quantity expected below.
    bow.loadingCapacity = 5;
    items.items = {blade, bow};
    GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));

    const std::optional<FieldItem> made = ZuPvEUtility::GetDefaultWeaponCode(ZuE_MASTERY_TYPE::BLADE);
    // Fatal on purpose of the lines below, which read through the optional.
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->item, 13000);
    // The item's own code is the row code, a dash and 12 more characters: 6 + 12 = 18.
    EXPECT_EQ(made->fieldItemCode.size(), 18u);
    EXPECT_EQ(made->fieldItemCode.rfind("13000-", 0), 0u);
    EXPECT_EQ(made->quantity, 1);
    EXPECT_FLOAT_EQ(made->offence, 20);
    EXPECT_FLOAT_EQ(made->defence, 3);
    EXPECT_EQ(made->loadingQuantity, 0);
    EXPECT_EQ(ZuPvEUtility::GetDefaultWeaponCode(ZuE_MASTERY_TYPE::BOW)->loadingQuantity, 5);
    EXPECT_EQ(ZuPvEUtility::GetDefaultWeaponCode(ZuE_MASTERY_TYPE::GUN), std::nullopt) << "no 18000 row";
    EXPECT_EQ(ZuPvEUtility::GetDefaultWeaponCode(ZuE_MASTERY_TYPE::NONE), std::nullopt) << "fists, 11000: no row";
}

} // namespace
