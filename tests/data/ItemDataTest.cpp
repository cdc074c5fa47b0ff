// The item row on the sample table: its decoding, its recipe per map, the
// full material tree and the items it makes (a material of two recipes
// among them), the navigator rows, the checks against held field items, the
// classification and value rules at their limits, and the stat texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/SceneManager.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;
using W = ZuE_WEAPON_TYPE;

// Turns row pointers into plain codes so that a failed comparison prints readable numbers. Order
// and duplicates are kept, and a null pointer becomes -1, so a hole in the list fails the
// comparison instead of being dereferenced.
std::vector<int> ItemDataCodes(const std::vector<const ItemData*>& rows) {
    std::vector<int> codes;
    for (const ItemData* row : rows) codes.push_back(row ? row->code : -1);
    return codes;
}

// Builds held items with nothing but the item code set; the other fields keep their defaults. A
// code of 0 gives an empty slot, and the order given is the order held.
std::vector<FieldItem> Holding(std::initializer_list<int> codes) {
    std::vector<FieldItem> items;
    for (int code : codes) {
        FieldItem item;
        item.item = code;
        items.push_back(item);
    }
    return items;
}

// Gives each test its own sample item table in GameDB. The item, text and scene tables are global,
// so what a test puts there would reach the next one unless SetUp replaces it or TearDown clears
// it.
class ItemDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Decoded anew for each test, which also replaces the table that an earlier test may have
        // left in GameDB.
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item"))));
        // A borrowed pointer, read after the table is set. A test that sets another item table
        // should not use db or Row afterwards, since the shared pointer handed over above is what
        // keeps these rows alive.
        db = GameDB::item();
    }
    // Clears the texts and the registered scenes. The field type table is not touched here, so a
    // test that sets one has to take it away itself.
    void TearDown() override {
        LocalizationDB::ResetForTests();
        pf::SceneManager::ClearBuildList();
    }
    // The reference points into the table, so it is good only as long as db is. Code 0 may be
    // asked for as well: the colour test expects white for it.
    const ItemData& Row(int code) { return db->FindFast(code); }

    // A member is built before SetUp runs, so this also captures what loading the sample table
    // logs. A test that looks for one message should clear it first.
    dw::test::CapturedLog log;
    const ItemDB* db = nullptr;
};

TEST_F(ItemDataTest, ARowDecodesFromItsShortKeysAndKeepsDefaultsForTheRest) {
    // Nearly each key gets a value other than the default, so a key bound to the wrong field shows
    // up. The key "unknown" belongs to no field and must not make the decoding fail.
    const auto row = pf::FromJson<ItemData>(R"({"cod":32014,"mtl":[1,2],"itp":7,"isu":1,"nam":"Wine","rqt":2,
        "wpt":0,"lcc":0,"igd":2,"bof":1.5,"def":3,"hcb":4,"scb":40,"ski":5005,"mio":3,"ibq":2,"lat":0,"sfc":1,
        "dbl":7,"itv":9,"prop":[{"bst":4102,"val":40}],"cil":[32015],"ag":0.5,"cooldown":3,"unknown":[1]})");
    EXPECT_EQ(row.code, 32014);
    EXPECT_EQ(row.mapTypeList, (std::vector<MapType>{MapType::TARSEL, MapType::SEOUL}));
    EXPECT_EQ(row.itemType(), ItemType::STAMINA_FOOD);
    EXPECT_EQ(row.itemSubType(), ItemSubType::STAMINA_FOOD_ALCHOL);
    EXPECT_EQ(row.name, "Wine");
    EXPECT_EQ(row.randomQuantity, 2);
    EXPECT_EQ(row.itemGrade, ItemGrade::UNCOMMON);
    EXPECT_FLOAT_EQ(row.baseOffence, 1.5f);
    EXPECT_EQ(row.defence, 3);
    EXPECT_EQ(row.healthContribution, 4);
    EXPECT_EQ(row.staminaContribution, 40);
    EXPECT_EQ(row.skillId, 5005);
    EXPECT_EQ(row.maxInventorOverlapQty, 3);
    EXPECT_EQ(row.initialBundleQty, 2);
    // The category has no direct check; "sfc":1 is seen through the question that depends on it.
    EXPECT_TRUE(row.IsAlcoholItem()) << "the private category travels";
    EXPECT_EQ(row.durability, 7);
    EXPECT_EQ(row.valueScore, 9);
    ASSERT_EQ(row.properties.size(), 1u);
    EXPECT_EQ(row.properties[0].baseAbility, ItemBaseAbility::ITEM_SPRCVRY);
    EXPECT_EQ(row.childItemList, std::vector<int>{32015});
    EXPECT_FLOAT_EQ(row.apGrowing, 0.5f);
    // The JSON above does carry "cooldown":3. The field must still read 0, so a key with the same
    // name as the field is not enough to fill it.
    EXPECT_EQ(row.cooldown, 0.f) << "not filled from the table";

    // An explicit null must act like an absent key: the weapon type is NONE, the list is empty and
    // the name is an empty string, with no error.
    const auto bare = pf::FromJson<ItemData>(R"({"cod":5,"prop":null,"nam":null,"wpt":null})");
    EXPECT_EQ(bare.weaponType, W::NONE);
    EXPECT_TRUE(bare.properties.empty());
    EXPECT_EQ(bare.name, "");
    EXPECT_FALSE(bare.IsAlcoholItem());
    // Each map has its entry even in a row without recipes. Reading with at() matters, because it
    // would throw on a missing entry where operator[] would quietly add one.
    for (MapType map : {MapType::TARSEL, MapType::SEOUL, MapType::EXPEDITION}) {
        EXPECT_EQ(bare.augendItem.at(map), 0);
        EXPECT_FALSE(bare.isHighRankItem.at(map));
    }
    EXPECT_EQ(bare.augendItem.count(MapType::ALL), 0u) << "only the three maps have entries";
}

// The plain codes, the two flags and the row pointers are separate ways to ask for the same
// recipe, so each case checks that they agree.
TEST_F(ItemDataTest, RecipesPerMap) {
    struct Case {
        int code;
        MapType map;
        // The two material codes in recipe order; 0 means that the item has no recipe on that map.
        int first, second;
    };
    // 101201 has the same recipe on two maps, while 103201 and 24018 each have theirs on only one.
    // ALL and NONE are not maps with entries of their own and must answer 0, also for an item with
    // recipes elsewhere.
    const Case cases[] = {
        {101201, MapType::TARSEL, 101101, 601101},
        {101201, MapType::SEOUL, 101101, 601101},
        {101201, MapType::EXPEDITION, 0, 0},
        {103201, MapType::TARSEL, 101201, 62001},
        {103201, MapType::SEOUL, 0, 0}, // a recipe of the island only
        {24018, MapType::TARSEL, 0, 0},
        {24018, MapType::SEOUL, 24001, 61001},
        {42001, MapType::EXPEDITION, 61002, 52001},
        {101101, MapType::TARSEL, 0, 0},
        {101201, MapType::ALL, 0, 0},
        {101201, MapType::NONE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " on " + std::to_string(static_cast<int>(c.map)));
        const ItemData& row = Row(c.code);
        EXPECT_EQ(row.GetMaterial1(c.map), c.first);
        EXPECT_EQ(row.GetMaterial2(c.map), c.second);
        EXPECT_EQ(row.IsHighRankItem(c.map), c.first != 0);
        EXPECT_EQ(row.IsExsitMaterial(c.map), c.first != 0);
        // A null row counts as 0 here. A material code without a row in the table would therefore
        // give 0 against a non-zero code and fail.
        EXPECT_EQ(row.GetMaterialData1(c.map) ? row.GetMaterialData1(c.map)->code : 0, c.first);
        EXPECT_EQ(row.GetMaterialData2(c.map) ? row.GetMaterialData2(c.map)->code : 0, c.second);
    }
    // The static form takes the row as an argument and accepts null, which counts as having no
    // recipe.
    EXPECT_FALSE(ItemData::IsExsitMaterial(nullptr, MapType::TARSEL));
}

TEST_F(ItemDataTest, MaterialTreesAndTheItemsEachMakes) {
    struct Case {
        int code;
        MapType map;
        // Level by level: both direct materials, then the materials of the first, then those of
        // the second. For 103202 that is 103201 and 61001, then 101201 and 62001, then 101101,
        // 601101, 61002, 601101. The last code is there twice because two branches need it;
        // duplicates are not merged.
        std::vector<int> tree;  // GetTotalMaterials
        // Direct products only, whatever the map, since the call takes none. 61001 lists 24018
        // although that item has no recipe on TARSEL, and 101201 lists 103201 but not 103202,
        // which is one step further up.
        std::vector<int> makes; // GetSynthesizableItems
    };
    // The map applies to the whole tree. 103202 is empty on SEOUL because its own recipe is
    // missing there, so nothing below it is visited.
    const Case cases[] = {
        {103202, MapType::TARSEL, {103201, 61001, 101201, 62001, 101101, 601101, 61002, 601101}, {}},
        {103202, MapType::SEOUL, {}, {}},
        {103201, MapType::TARSEL, {101201, 62001, 101101, 601101, 61002, 601101}, {103202}},
        {103301, MapType::SEOUL, {14000, 101201, 101101, 601101}, {}},
        {101201, MapType::TARSEL, {101101, 601101}, {103201, 103301}}, // a material of two recipes
        {62001, MapType::TARSEL, {61002, 601101}, {103201, 22045}},
        {601101, MapType::TARSEL, {}, {101201, 62001}}, // of two recipes too
        {61001, MapType::TARSEL, {}, {103202, 24018, 41001}},
        {61002, MapType::TARSEL, {}, {62001, 42001}},
        {22045, MapType::TARSEL, {22001, 62001, 61002, 601101}, {}},
        {24018, MapType::SEOUL, {24001, 61001}, {}},
        {16000, MapType::TARSEL, {}, {41001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " on " + std::to_string(static_cast<int>(c.map)));
        EXPECT_EQ(Row(c.code).GetTotalMaterials(c.map), c.tree);
        EXPECT_EQ(ItemDataCodes(Row(c.code).GetSynthesizableItems()), c.makes);
    }
}

// This overload takes a starting depth and returns linked rows instead of codes. A material is
// followed at once by its own materials, unlike the level order of the plain list: 62001 comes
// fourth here and second there.
TEST_F(ItemDataTest, NavigatorRowsGoDepthFirstWithTheirDepth) {
    struct Expected {
        // The target is the item being made and the item is one of its materials, so a row
        // describes one edge of the tree.
        int target, item;
        // True for the first material of the recipe, false for the second.
        bool isLeft;
        // Depth below the starting item, where direct materials have the starting depth plus one.
        int grade;
    };
    const Expected expected[] = {
        {103201, 101201, true, 1}, {101201, 101101, true, 2}, {101201, 601101, false, 2},
        {103201, 62001, false, 1}, {62001, 61002, true, 2},   {62001, 601101, false, 2},
    };
    const auto rows = Row(103201).GetTotalMaterials(0, MapType::TARSEL);
    // Has to stop the test on a mismatch, because the loop indexes both lists by the same
    // position.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].targetItem->code, expected[i].target);
        EXPECT_EQ(rows[i].item->code, expected[i].item);
        EXPECT_EQ(rows[i].isLeft, expected[i].isLeft);
        EXPECT_EQ(rows[i].TreeGrade, expected[i].grade);
    }
    // A start of 2 gives the direct materials 3, so a caller can hang this tree below rows it
    // already has.
    EXPECT_EQ(Row(103201).GetTotalMaterials(2, MapType::TARSEL).front().TreeGrade, 3);
    EXPECT_TRUE(Row(103201).GetTotalMaterials(0, MapType::SEOUL).empty());
    EXPECT_TRUE(Row(61001).GetTotalMaterials(0, MapType::TARSEL).empty());
}

// The two checks differ in their use of the map: finding the missing material takes one, while the
// yes-or-no check takes none and looks at the recipes of the item by itself.
TEST_F(ItemDataTest, MaterialsAgainstHeldFieldItems) {
    const ItemData& knife = Row(101201);
    // The first missing material in recipe order is returned. With nothing held that is 101101,
    // the first of the pair, although 601101 is missing too.
    EXPECT_EQ(knife.FindNonExistMaterial(Holding({}), MapType::TARSEL)->code, 101101);
    EXPECT_EQ(knife.FindNonExistMaterial(Holding({101101}), MapType::TARSEL)->code, 601101);
    EXPECT_EQ(knife.FindNonExistMaterial(Holding({601101}), MapType::TARSEL)->code, 101101);
    // Null means that nothing is missing. It is also the answer where there is no recipe, as the
    // next line shows, so null alone does not tell that the item can be made.
    EXPECT_EQ(knife.FindNonExistMaterial(Holding({601101, 101101}), MapType::TARSEL), nullptr);
    EXPECT_EQ(knife.FindNonExistMaterial(Holding({}), MapType::EXPEDITION), nullptr) << "no recipe there";

    EXPECT_TRUE(knife.CheckMaterialInFieldItems(Holding({101101, 601101})));
    EXPECT_FALSE(knife.CheckMaterialInFieldItems(Holding({101101})));
    EXPECT_FALSE(knife.CheckMaterialInFieldItems(Holding({})));
    // The items of a bag as its find operations give them: pointers.
    const std::vector<FieldItem> held = Holding({0, 601101, 101101});
    // These point into the vector above, which must outlive them. The empty slot and the null
    // pointer have to be skipped without spoiling the match, and the materials are held in reverse
    // recipe order.
    std::vector<const FieldItem*> pointers{&held[0], &held[1], &held[2], nullptr};
    EXPECT_TRUE(knife.CheckMaterialInFieldItems(pointers));

    // Its recipe is of the island only while the item is on both maps:
    // holding both materials is enough, whatever the order of the maps.
    const ItemData& queen = Row(22045);
    // The case below proves something only while the row lists both maps, so this guards the
    // sample data it relies on.
    ASSERT_EQ(queen.mapTypeList, (std::vector<MapType>{MapType::TARSEL, MapType::SEOUL}));
    EXPECT_TRUE(queen.CheckMaterialInFieldItems(Holding({22001, 62001})));
    // An item without recipe is made of nothing, also with an empty slot held.
    EXPECT_FALSE(Row(61001).CheckMaterialInFieldItems(Holding({0})));
}

// Either of the two direct materials counts, on the map asked for. A null row is a plain no.
TEST_F(ItemDataTest, WhatIsMyMaterial) {
    const ItemData& knife = Row(101201);
    EXPECT_TRUE(knife.IsMyMaterial(&Row(601101), MapType::TARSEL));
    EXPECT_TRUE(knife.IsMyMaterial(&Row(101101), MapType::SEOUL));
    EXPECT_FALSE(knife.IsMyMaterial(&Row(101101), MapType::EXPEDITION));
    EXPECT_FALSE(knife.IsMyMaterial(&Row(62001), MapType::TARSEL));
    EXPECT_FALSE(knife.IsMyMaterial(nullptr, MapType::TARSEL));
    // 61001 has no recipe, so both of its material codes are 0, the same as the code of the empty
    // row. A bare comparison of codes would call that a match.
    EXPECT_FALSE(Row(61001).IsMyMaterial(&ItemDB::EmptyRow(), MapType::TARSEL)) << "code 0 is nobody's material";
}

TEST_F(ItemDataTest, RandomMaterialsAreThoseNoAreaHolds) {
    // Two areas of the island hold the knife and the whetstone; nothing holds
    // the iron ore, and the city holds nothing.
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(R"({"fields":[
        {"cod":101,"mtp":1,"fit":{"101101":3},"nfd":[102]},{"cod":102,"mtp":1,"fit":{"601101":2},"nfd":[101]}]})")));
    EXPECT_FALSE(Row(101201).IsRandomMaterialMakeItem(MapType::TARSEL));
    // Both areas have "mtp":1, which is TARSEL. On SEOUL no area holds the knife or the whetstone,
    // so the same recipe now depends on chance.
    EXPECT_TRUE(Row(101201).IsRandomMaterialMakeItem(MapType::SEOUL));
    EXPECT_TRUE(Row(62001).IsRandomMaterialMakeItem(MapType::TARSEL)) << "the iron ore";
    // 103201 needs 62001, which in turn needs 61002, held by no area. The direct materials alone
    // would not lead to the iron ore.
    EXPECT_TRUE(Row(103201).IsRandomMaterialMakeItem(MapType::TARSEL)) << "deep in the tree";
    EXPECT_FALSE(Row(61001).IsRandomMaterialMakeItem(MapType::TARSEL)) << "no recipe, no materials";
    // Taken by position: the first two recipes of the sample table must stay those of the knife
    // and the plate.
    const ItemCombinationData& knifeRecipe = db->GetCombinationsData()[0];
    const ItemCombinationData& plateRecipe = db->GetCombinationsData()[1];
    EXPECT_FALSE(knifeRecipe.IsRandomMaterialItem(MapType::TARSEL));
    EXPECT_TRUE(plateRecipe.IsRandomMaterialItem(MapType::TARSEL));

    // Serves two ends: it sets up the case without areas, and it removes the global table, which
    // TearDown leaves alone.
    GameDB::set_fieldType(nullptr);
    // The item that was random a few lines above now is not. Without a table the answer is no, not
    // "everything is random".
    EXPECT_FALSE(Row(62001).IsRandomMaterialMakeItem(MapType::TARSEL)) << "without areas nothing is known";
}

TEST_F(ItemDataTest, NamesColoursAndCodes) {
    // Set before a new table is decoded, because the fixture loaded its own table while this text
    // did not exist. Keep this order when adding names here.
    LocalizationDB::localData.Set("Item/Name/103301", "Bayonet");
    const auto table = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item")));
    const ItemData& bayonet = table->FindFast(103301);
    EXPECT_EQ(bayonet.GetItemName(), "Bayonet");
    EXPECT_EQ(bayonet.GetItemColorName(), "[d05eff]Bayonet[-]");
    EXPECT_EQ(table->GetColorItemName(103301), "[d05eff]Bayonet[-]");
    // The empty row still gets its colour tags, in white around an empty name.
    EXPECT_EQ(ItemDB::EmptyRow().GetItemColorName(), "[FFFFFF][-]");
    struct Case {
        int code;
        const char* normal;
        const char* grayed;
    };
    // Compared as text, so the case of the hex digits matters: "C4C4C4" is in capitals and
    // "35ff94" is not. Code 0 has the same white in both forms.
    const Case cases[] = {{101101, "C4C4C4", "C9C9C9"}, {101201, "35ff94", "519d75"}, {103201, "2ac0ff", "317e9e"},
                          {103301, "d05eff", "8b51a3"}, {103202, "ffd738", "98853b"}, {0, "FFFFFF", "FFFFFF"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Row(c.code).GetGradeColor(false), c.normal) << c.code;
        EXPECT_EQ(Row(c.code).GetGradeColor(true), c.grayed) << c.code;
    }
    std::vector<std::string> asked;
    // Records each name asked for and finds nothing, so both steps of the lookup become visible:
    // the icon of the item, then the placeholder. The result stays null when the placeholder is
    // not found either.
    dwtest::CoreRoles().Resources().loadTexture2D = [&asked](const std::string& name, bool) -> pf::Texture2D* {
        asked.push_back(name);
        return nullptr;
    };
    EXPECT_EQ(Row(17000).GetIconTexture(), nullptr);
    EXPECT_EQ(db->GetIconTexture(0), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"ItemIcon_17000", "rainbow", "ItemIcon_00000", "rainbow"}))
        << "five digits, then the placeholder";
    // The lambda holds the local list by reference, so it is removed before that list goes out of
    // scope.
    dwtest::CoreRoles().Resources().loadTexture2D = nullptr;
    // A code known by name gives that name; any other gives its digits.
    EXPECT_EQ(Row(53001).GetItemCodeName(), "SILENCER");
    EXPECT_EQ(Row(101101).GetItemCodeName(), "101101");
    // The Korean word is itself the text key. It is set after the fixture loaded its table and
    // still shows, so type names are looked up when asked for, not stored at loading.
    LocalizationDB::localData.Set("활", "Bow");
    LocalizationDB::localData.Set("옷", "Clothes");
    EXPECT_EQ(Row(17000).GetItemTypeName(), "Bow");
    // The type name followed by the active point. Where the point is 0 the number is left out, and
    // the material further down shows its bare key because no text was set for it.
    EXPECT_EQ(Row(17000).GetCompletePoint(), "Bow 8");
    EXPECT_EQ(Row(22001).GetCompletePoint(), "Clothes 5");
    EXPECT_EQ(Row(62001).GetCompletePoint(), "재료") << "no active point";
    EXPECT_EQ(Row(71001).GetStrategyIconName(), "Ingame_Navi_Recently_Icon_Trap");
    // A material is no armour, yet it gets the defence icon.
    EXPECT_EQ(Row(62001).GetStrategyIconName(), "Ingame_Navi_Recently_Icon_Defense");
}

// Each row answers all eight questions, so a change to one rule shows its effect on the other
// kinds of item as well.
TEST_F(ItemDataTest, ClassificationOfTheSampleItems) {
    struct Case {
        int code;
        // The cases fill these by position. A flag added in the middle would shift the values of
        // each row below without a compile error.
        bool loadable, magazine, quiver, projectile, pveProjectile, stackable, equipable, broken;
    };
    // The two projectile rules part at the thrown ball, which counts only for the expedition one.
    // Being equipable and being stackable do not exclude each other: the ball is both, the special
    // item neither. For the blades the broken limit lies between offence 20, which is still under
    // the rule, and 35, which is over it.
    const Case cases[] = {
        {17000, false, false, true, true, true, false, true, true},      // bow: by the rule it is a quiver too
        {18000, false, true, false, true, true, false, true, true},      // gun: it loads bullets
        {16000, false, false, false, false, true, true, true, false},    // thrown ball
        {41001, true, false, false, false, false, true, false, false},   // arrows
        {25101, false, false, true, false, false, false, true, false},   // quiver
        {25201, false, true, false, false, false, false, true, false},   // magazine
        {101201, false, false, false, false, false, false, true, false}, // offence 20: not above the limit
        {103201, false, false, false, false, false, false, true, true},  // offence 35
        {53001, false, false, false, false, false, false, false, false}, // special: not stackable
        {71001, false, false, false, false, false, true, false, false},  // trap
        {61001, false, false, false, false, false, true, false, false},  // material
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ItemData& row = Row(c.code);
        EXPECT_EQ(row.IsLoadableItem(), c.loadable);
        EXPECT_EQ(row.IsMagazineItem(), c.magazine);
        EXPECT_EQ(row.IsQuiverItem(), c.quiver);
        EXPECT_EQ(row.IsProjectileWeapon(), c.projectile);
        EXPECT_EQ(row.IsPVEProjectileWeapon(), c.pveProjectile);
        EXPECT_EQ(row.IsStackableItem(), c.stackable);
        EXPECT_EQ(row.IsEquipable(), c.equipable);
        EXPECT_EQ(row.IsBrokenItem(), c.broken);
    }
    EXPECT_TRUE(Row(32014).IsAlcoholItem());
    EXPECT_FALSE(Row(32001).IsAlcoholItem());
    // A trap counts as weapon or armour here, while its top category is TRAP and it cannot be
    // equipped. The three questions are not interchangeable.
    EXPECT_TRUE(Row(71001).IsWeaponOrArmor());
    EXPECT_FALSE(Row(31007).IsWeaponOrArmor());
    EXPECT_EQ(Row(25101).GetTopCategory(), TopItemType::PROTECTOR);
    EXPECT_EQ(Row(71001).GetTopCategory(), TopItemType::TRAP);
    EXPECT_EQ(Row(42001).GetTopCategory(), TopItemType::MISC);
    EXPECT_TRUE(Row(101101).HasDurability());
    EXPECT_FALSE(Row(17000).HasDurability());
}

// The row accepts the combined type in both directions: a blade-stab item contains BLADE, and a
// blade contains BLADE_STAB. It does not join the two halves, so the blade 101101 still does not
// contain STAB.
TEST_F(ItemDataTest, BladeStabCountsBothWaysForTheRow) {
    EXPECT_TRUE(Row(103301).isContainWeaponType(W::BLADE));
    EXPECT_TRUE(Row(103301).isContainWeaponType(W::STAB));
    EXPECT_TRUE(Row(101101).isContainWeaponType(W::BLADE_STAB));
    EXPECT_TRUE(Row(14000).isContainWeaponType(W::BLADE_STAB));
    EXPECT_FALSE(Row(101101).isContainWeaponType(W::STAB));
    EXPECT_FALSE(Row(17000).isContainWeaponType(W::BLADE_STAB));
    // One matching entry is enough. HACK stands first and matches no weapon type, so the answer
    // has to come from the second entry; an empty list matches nothing.
    const StrategyType blade[] = {StrategyType::HACK, StrategyType::BLADE};
    const StrategyType none[] = {StrategyType::NONE, StrategyType::GUN};
    EXPECT_TRUE(Row(103301).CheckStrategyMatching(blade));
    EXPECT_FALSE(Row(103301).CheckStrategyMatching(none));
    EXPECT_FALSE(Row(103301).CheckStrategyMatching({}));
}

TEST_F(ItemDataTest, ActiveNavigationAndMasteryPoints) {
    EXPECT_EQ(Row(31007).GetActivePoint(), 30);
    EXPECT_EQ(Row(31007).GetNavigationPoint(), 9) << "30 times a bundle of 3, a tenth";
    EXPECT_EQ(Row(32001).GetNavigationPoint(), 4) << "20 times 2, a tenth";
    EXPECT_EQ(Row(32014).GetNavigationPoint(), 4) << "40 times 1 truncated";
    // Weapons use the active point as it is. The bundle and the division by ten apply to the food
    // above.
    EXPECT_EQ(Row(103201).GetNavigationPoint(), 35);
    EXPECT_EQ(Row(71001).GetActivePoint(), 40) << "traps count";
    EXPECT_EQ(Row(42001).GetActivePoint(), 0) << "ammunition does not";
    EXPECT_EQ(Row(61001).GetActivePoint(), 0) << "no stats";
    // A half below zero tells rounding down from truncation, which would give 0.
    const auto fraction = pf::FromJson<ItemData>(R"({"cod":1,"itp":1,"prop":[{"bst":103,"val":-0.5}]})");
    EXPECT_EQ(fraction.GetActivePoint(), -1) << "rounded down";
    // This row minus the other: 35 - 20 = 15. The comparisons below have the same sense, so a
    // negative result means that this row is worth less.
    EXPECT_EQ(Row(103201).CalculateActivePointGap(Row(101201)), 15);
    EXPECT_EQ(Row(101101).IsMoreValueableThan(Row(103202)), -4) << "grades differ";
    EXPECT_EQ(Row(14000).IsMoreValueableThan(Row(101101)), -2) << "equal grades: the point gap";
    // Without the halving the epic grade would give 3.
    EXPECT_FLOAT_EQ(Row(103301).GetItemMakeMasteryPoint(), 1.5f) << "epic, halved for blade-stab";
    EXPECT_FLOAT_EQ(Row(103202).GetItemMakeMasteryPoint(), 4.f);
    EXPECT_FLOAT_EQ(Row(101101).GetItemMakeMasteryPoint(), 0.f);
    // The same colour as the tag "ffd738": d7 is 215 and 38 is 56. The lowest grade differs
    // between the two, white here but "C4C4C4" in the name tag.
    EXPECT_EQ(Row(103202).GetEquipColor().ToColor32(), (pf::Color32{255, 215, 56, 255}));
    EXPECT_EQ(Row(101101).GetEquipColor().ToColor32(), (pf::Color32{255, 255, 255, 255}));
    // The value is the fraction 0.05, which the stat text shows as 5%. The result is a pointer,
    // null for an ability the row lacks, as the next line expects.
    EXPECT_EQ(Row(101201).GetItemOption(ItemBaseAbility::CRIT_RATE)->value, 0.05f);
    EXPECT_EQ(Row(101201).GetItemOption(ItemBaseAbility::ITEM_DP), nullptr);
}

// The item asked about is part of its own list, and the order is part of the result: in both lists
// the codes run from high to low.
TEST_F(ItemDataTest, SimilarItemsOfTheDictionary) {
    EXPECT_EQ(ItemDataCodes(Row(14000).GetFindItemsByTypes()), (std::vector<int>{103301, 14008, 14000}));
    EXPECT_EQ(ItemDataCodes(Row(22001).GetFindItemsByTypes()), (std::vector<int>{22045, 22021, 22020, 22017, 22007, 22001}));
}

// Adds the texts that the stat lines need and a second table decoded after they are set.
class ItemStatTextTest : public ItemDataTest {
protected:
    void SetUp() override {
        // Must come first: the base puts the sample table into GameDB, and the tests here rely on
        // it as well.
        ItemDataTest::SetUp();
        LocalizationDB::localData.Set("Item/Name/101201", "Steel Knife");
        LocalizationDB::localData.Set("item_option_101", "Attack");
        LocalizationDB::localData.Set("item_option_3301", "Critical");
        // The key is the Korean sentence with its placeholder; {0} is replaced by the number.
        LocalizationDB::localData.Set("공격력 +{0}", "ATK +{0}");
        LocalizationDB::localData.Set("방어력 +{0}", "DEF +{0}");
        table = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SampleTable("item")));
    }
    // Use this instead of Row wherever the item name matters, since the table behind Row was
    // decoded before the name text was set.
    const ItemData& Named(int code) { return table->FindFast(code); }
    std::shared_ptr<ItemDB> table;
};

TEST_F(ItemStatTextTest, TheFullStatTextWithAndWithoutAnAddedPoint) {
    const ItemData& knife = Named(101201);
    // The name, an empty line, then one line for each stat. Critical is stored as a fraction,
    // 0.05, and written as a percentage.
    EXPECT_EQ(knife.StatDesc(0), "[35ff94]Steel Knife[-]\n\nAttack +20\nCritical +5%");
    // The added point follows the first stat only and is not summed into it: 20 stays 20. A loss
    // is red with its own minus sign, a gain green with a plus sign put in front.
    EXPECT_EQ(knife.StatDesc(-3), "[35ff94]Steel Knife[-]\n\nAttack +20[FFFFFF] ([F22613]-3[-])[-]\nCritical +5%");
    EXPECT_EQ(knife.StatDesc(4), "[35ff94]Steel Knife[-]\n\nAttack +20[FFFFFF] ([54CA58]+4[-])[-]\nCritical +5%");
    EXPECT_EQ(Named(61001).StatDesc(5), Named(61001).GetItemColorName()) << "no stats: the name alone";
}

TEST_F(ItemStatTextTest, AFirstStatOtherThanAttackOrDefenceIsLeftOutWithAnAddedPoint) {
    LocalizationDB::localData.Set("item_option_4101", "Health");
    // Only the stat line goes. The two line breaks after the name stay, so the text ends in them.
    EXPECT_EQ(Named(31007).StatDesc(2), Named(31007).GetItemColorName() + "\n\n");
    EXPECT_EQ(Named(31007).StatDesc(0), Named(31007).GetItemColorName() + "\n\nHealth +30");
}

TEST_F(ItemStatTextTest, AStatWithoutOptionRowIsLoggedAndLeftOut) {
    // Two properties but an option row for 101 only, so 105, which comes first, is the one that
    // cannot be described.
    const auto noOptions = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(
        R"({"items":[{"cod":7,"itp":8,"igd":1,"prop":[{"bst":105,"val":2},{"bst":101,"val":3}]}],
            "itemOptionColor":[{"iba":101,"ioc":2}]})"));
    GameDB::set_item(noOptions);
    // Drops what was logged while the tables were loading, so the error found below comes from the
    // stat text.
    log.Clear();
    // Three line breaks: two after the name, and the one that separates the first stat from the
    // second, which is written although the first stat is left out. The name has no text and shows
    // its key.
    EXPECT_EQ(noOptions->FindFast(7).StatDesc(0), "[C4C4C4]Item/Name/7[-]\n\n\nAttack +3");
    const auto errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "ItemOptionData is NULL!"), errors.end());
}

TEST_F(ItemStatTextTest, TheExpeditionWritesOneLineBreakAfterTheName) {
    pf::SceneManager::ClearBuildList();
    for (int index : {0, 1, 2, 3, 4, 5, 6, 8})
        pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
    pf::SceneManager::LoadScene(0);
    // Only asks for the change. The engine step after it carries the change out, and the assertion
    // makes sure that the text is not read in the wrong scene.
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PvE);
    pf::Engine::Current()->Step(0.1f);
    ASSERT_EQ(ZuGameManager::Instance().p_currentGameScene(), ZuE_GAMESCENE_TYPE::PvE);
    EXPECT_EQ(Named(101201).StatDesc(0), "[35ff94]Steel Knife[-]\nAttack +20\nCritical +5%");
}

TEST_F(ItemStatTextTest, TheShortStatTextByItemType) {
    EXPECT_EQ(Named(101201).StatDescBrief(0), "ATK +20");
    // Tighter than the full text: the added point follows without a space and without the white
    // tag around the brackets.
    EXPECT_EQ(Named(101201).StatDescBrief(1), "ATK +20([54CA58]+1[-])");
    EXPECT_EQ(Named(22001).StatDescBrief(-1), "DEF +5([F22613]-1[-])");
    EXPECT_EQ(Named(42001).StatDescBrief(0), "DEF +0") << "ammunition reads the defence text";
    // Traps and food have no short text, although both have an active point.
    EXPECT_EQ(Named(71001).StatDescBrief(0), "???");
    EXPECT_EQ(Named(31007).StatDescBrief(0), "???");
}

} // namespace
