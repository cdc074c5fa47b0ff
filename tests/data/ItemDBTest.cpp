// The item table on the sample rows (content/metaData/item.json): items by
// code and type, the sorted typed lists, recipes in either order, the items a
// material leads to, the material test, starting sets of both maps; and on
// small fixtures: rows naming what does not exist, duplicate codes, and a
// cyclic recipe list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/data/SampleTable.h"

namespace {

using namespace Duskwarden::Model;
using W = ZuE_WEAPON_TYPE;

// Reduces rows to their codes in list order, so one comparison checks both membership and order,
// and a failure prints readable numbers instead of pointers.
std::vector<int> Codes(const ItemDB::Items& rows) {
    std::vector<int> codes;
    for (const ItemData* row : rows) codes.push_back(row->code);
    return codes;
}

// (map, item type, weapon type) of each row.
std::vector<std::vector<int>> Keys(const ItemDB::StartingItems& rows) {
    std::vector<std::vector<int>> keys;
    // The enums are cast to their numbers so that rows compare as plain lists: {1, 8, 6} is a
    // TARSEL row of type WEAPON for STAB.
    for (const StartingItemData* row : rows)
        keys.push_back(
            {static_cast<int>(row->mapType), static_cast<int>(row->itemType), static_cast<int>(row->weaponType)});
    return keys;
}

// Builds a table from a JSON literal without registering it in GameDB. The caller owns it, and
// rows found in it are valid only while it lives; exceptions from decoding or construction reach
// the caller.
std::unique_ptr<ItemDB> Table(const std::string& json) {
    return std::make_unique<ItemDB>(pf::FromJson<ItemDB::Model>(json));
}

// Every test gets the sample table through the registered decode entry, whose result is a callable
// that must itself be called to install the table. Tests on small fixtures build their own table
// beside it and leave this one alone.
class ItemDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registered entry builds the table, as the loader does.
        for (const dw::GameDBTable& entry : GameDB::ServerTables())
            if (entry.key == "item") entry.Decode(SampleTable("item"))();
        ASSERT_NE(GameDB::item(), nullptr);
        // Borrowed from GameDB: the pointer is good only as long as this table stays registered,
        // so a test that replaces the table must not go on using it.
        db = GameDB::item();
    }
    void TearDown() override { LocalizationDB::ResetForTests(); }

    dw::test::CapturedLog log;
    const ItemDB* db = nullptr;
};

TEST_F(ItemDBTest, TheSampleTableLoadsEveryRow) {
    // rfind with position 0 finds the prefix only at the very start of a line, so this fails for
    // each row the loader dropped and prints its line, which explains a wrong count below.
    for (const std::string& line : log.Errors()) EXPECT_NE(line.rfind("[ItemDB]", 0), 0u) << "skipped: " << line;
    EXPECT_EQ(db->GetItems().size(), 60u);
    EXPECT_EQ(db->GetCombinationsData().size(), 15u);
    EXPECT_EQ(db->GetOptionDatas().size(), 14u);
    EXPECT_EQ(db->GetStartingItems().size(), 10u);
}

TEST_F(ItemDBTest, ItemsByCodeAndTheEmptyRow) {
    // Both forms answer every row the table kept, as the table holds it.
    for (const ItemData& row : db->GetItems()) {
        // Comparing addresses and not codes proves that the lookup returns the stored row itself
        // and not a copy.
        EXPECT_EQ(&db->Find(row.code), &row) << row.code;
        EXPECT_EQ(&db->FindFast(row.code), &row) << row.code;
    }
    EXPECT_EQ(db->Find(103301).itemGrade, ItemGrade::EPIC);
    const ItemData* row = nullptr;
    EXPECT_TRUE(db->TryFind(17000, row));
    EXPECT_EQ(row->weaponType, W::BOW);
    EXPECT_TRUE(db->TryFindFast(17000, row));
    // Zero, a negative code and a large unknown code all take the same way out: the empty row,
    // whose code is 0. Callers of Find therefore test the code, not a null pointer.
    for (int code : {0, -1, 999999}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(db->Find(code).code, 0);
        EXPECT_EQ(db->FindFast(code).code, 0);
        EXPECT_FALSE(db->TryFind(code, row));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->code, 0) << "the out row is the empty row";
        EXPECT_FALSE(db->TryFindFast(code, row));
        EXPECT_EQ(db->GetItemName(code), "");
        EXPECT_EQ(db->GetItemDesc(code), "");
    }
    // The empty row can be used like any other: it has no high rank and its material list is
    // empty, so callers need no check before asking.
    EXPECT_FALSE(db->Find(0).IsHighRankItem(MapType::TARSEL));
    EXPECT_TRUE(db->Find(0).GetTotalMaterials(MapType::TARSEL).empty());
}

TEST_F(ItemDBTest, ItemsByTypeWeaponAndAmmunition) {
    // The map filter changes the answer: 25101 belongs to both maps, 25201 only to the SEOUL list
    // and 25008 only to the TARSEL list.
    EXPECT_EQ(Codes(db->FindItemsByItemType(MapType::SEOUL, ItemType::TRINKET)), (std::vector<int>{25101, 25201}));
    EXPECT_EQ(Codes(db->FindItemsByItemType(MapType::TARSEL, ItemType::TRINKET)), (std::vector<int>{25101, 25008}));
    EXPECT_EQ(Codes(db->FindItemsByItemType(MapType::EXPEDITION, ItemType::LEG_PROTECTOR)), (std::vector<int>{}));
    EXPECT_EQ(Codes(db->FindLoadableItem(LoadableType::ARROW)), (std::vector<int>{41001})) << "not the quiver";
    EXPECT_EQ(Codes(db->FindLoadableItem(LoadableType::BULLET)), (std::vector<int>{42001}));
    // The weapon type is matched exactly here, so the blade-stab weapon 103301 is absent, whereas
    // FindItemsByTypes below does list it under BLADE.
    EXPECT_EQ(Codes(db->FindItemsByWeaponType(W::BLADE)),
              (std::vector<int>{101101, 101102, 101103, 101104, 101105, 101106, 101201, 103201, 103202}));
    EXPECT_EQ(Codes(db->FindItemsByWeaponType(W::GUN, MapType::EXPEDITION)), (std::vector<int>{}));
    EXPECT_EQ(Codes(db->FindItemsByWeaponType(W::BOW, MapType::EXPEDITION)), (std::vector<int>{17000}));
}

TEST_F(ItemDBTest, TypedListsAreSortedByGradePointAndCode) {
    EXPECT_EQ(Codes(db->FindItemsByTypes(MapType::TARSEL, ItemType::MATERIAL, W::NONE)),
              (std::vector<int>{62001, 601101, 61002, 61001, 51013, 51012, 51010, 51004, 42001, 41001}))
        << "materials and ammunition together, uncommon first, then by code";
    EXPECT_EQ(Codes(db->FindItemsByTypes(MapType::EXPEDITION, ItemType::NONE, W::STAB)),
              (std::vector<int>{103301, 14008, 14000}))
        << "stab and blade-stab weapons of every map";
    // 101101 stands before 101103 although its code is lower, so the code decides only after grade
    // and point are equal.
    EXPECT_EQ(Codes(db->FindItemsByTypes(MapType::TARSEL, ItemType::NONE, W::BLADE)),
              (std::vector<int>{103202, 103301, 103201, 101201, 101106, 101105, 101104, 101101, 101103, 101102}))
        << "equal grade and point: the higher code first (101104 before 101101)";
    // The widening goes one way: asking for BLADE or STAB also brings blade-stab weapons, but
    // asking for BLADE_STAB brings no plain blade or stab weapon.
    EXPECT_EQ(Codes(db->FindItemsByTypes(MapType::TARSEL, ItemType::NONE, W::BLADE_STAB)), (std::vector<int>{103301}));
    // Two NONE values mean that nothing was asked for, which gives an empty list and not the whole
    // table.
    EXPECT_TRUE(db->FindItemsByTypes(MapType::TARSEL, ItemType::NONE, W::NONE).empty());
    EXPECT_EQ(Codes(db->FindItemsByTypes(MapType::TARSEL, ItemType::WEAPON, W::GUN)).size(), 21u)
        << "an item type wins over the weapon type";
}

TEST_F(ItemDBTest, GradeOutranksActivePointAndCodeBreaksTies) {
    // Makes a weapon whose single stat, ability 101, carries the point to compare. The doubled
    // braces are literal braces to the formatter; {0}, {1} and {2} take code, grade and point.
    const auto row = [](int code, int grade, int point) {
        return pf::FromJson<ItemData>(
            pf::Format(R"({{"cod":{0},"itp":8,"igd":{1},"prop":[{{"bst":101,"val":{2}}}]}})", code, grade, point));
    };
    const ItemData legend = row(1, 5, 1), epic = row(2, 4, 99), strong = row(3, 4, 100), later = row(4, 4, 100);
    // A negative result puts the first argument earlier. Grade 5 with 1 point goes before grade 4
    // with 99, so no amount of points makes up for a grade.
    EXPECT_LT(ItemDB::CalcuratingItem(legend, epic), 0);
    EXPECT_GT(ItemDB::CalcuratingItem(epic, legend), 0);
    EXPECT_LT(ItemDB::CalcuratingItem(strong, epic), 0);
    EXPECT_LT(ItemDB::CalcuratingItem(later, strong), 0) << "equal grade and point: the higher code first";
    // A row compared with itself must give 0, or a sort using this order would not have a
    // consistent one.
    EXPECT_EQ(ItemDB::CalcuratingItem(later, later), 0);
}

TEST_F(ItemDBTest, RecipesCombineInEitherOrder) {
    EXPECT_EQ(db->Combine(101101, 601101).code, 101201);
    EXPECT_EQ(db->Combine(601101, 101101).code, 101201);
    EXPECT_EQ(db->Combine(103201, 61001).code, 103202);
    // A pair without a recipe gives the empty row, so callers check for code 0.
    EXPECT_EQ(db->Combine(101101, 61001).code, 0);
    EXPECT_EQ(db->Combine(101101, 101101).code, 0);
    // Both recipes use the same two materials in opposite order. Asking for (2, 1) matches the
    // second one as written, yet the answer is 3 from the first, because the order within a pair
    // does not count.
    const auto twice = Table(R"({"items":[{"cod":1},{"cod":2},{"cod":3},{"cod":4}],
        "itemCombination":[{"cod":1,"agd":1,"add":2,"rst":3},{"cod":2,"agd":2,"add":1,"rst":4}]})");
    EXPECT_EQ(twice->Combine(2, 1).code, 3) << "the first recipe of a pair wins";
}

TEST_F(ItemDBTest, UltimateItemsAreTheEpicAndLegendItemsAMaterialLeadsTo) {
    EXPECT_EQ(Codes(db->GetUltimateItemList(101101)), (std::vector<int>{103301, 103202}))
        << "the rare sword between them is left out";
    EXPECT_EQ(Codes(db->GetUltimateItemList(601101)), (std::vector<int>{103301, 22045, 103202}))
        << "in the order the walk first reaches them";
    const W blade[] = {W::BLADE};
    const W stab[] = {W::STAB};
    const W gun[] = {W::GUN, W::BOW};
    // A filter of BLADE keeps the blade-stab weapon 103301, and so does STAB in the next check, so
    // the weapon types are widened here as in FindItemsByTypes.
    EXPECT_EQ(Codes(db->GetUltimateItemList(101101, blade)), (std::vector<int>{103301, 103202}));
    EXPECT_EQ(Codes(db->GetUltimateItemList(101101, stab)), (std::vector<int>{103301}));
    ItemDB::Items out;
    // With a filter that nothing passes the call reports false and leaves the list empty, although
    // 101101 does lead to epic items.
    EXPECT_FALSE(db->TryGetUltimateItemList(101101, gun, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(db->TryGetUltimateItemList(103202, out)) << "a material of nothing";
    EXPECT_FALSE(db->TryGetUltimateItemList(52001, out)) << "its chain ends in a common bullet";
    // 24001 reaches 24018 here even though IsMaterial denies that pair in the next test, so this
    // walk is not held to the island's recipes.
    EXPECT_TRUE(db->TryGetUltimateItemList(24001, out));
    EXPECT_EQ(Codes(out), (std::vector<int>{24018}));
}

TEST_F(ItemDBTest, MaterialTestWalksTheIslandsRecipeTree) {
    struct Case {
        int item, material;
        bool is;
    };
    // 103202 is made of 103201 and 61001, and 103201 in turn has 61002 as its second material, so
    // both branches have to be followed. Order of the checks matters too: a material of 0 is
    // refused before the two codes are compared, which is why (0, 0) is false while (777, 777) is
    // true without any row.
    const Case cases[] = {
        {103202, 103201, true},                        // direct, first
        {103202, 61001, true},                         // direct, second
        {103202, 601101, true},                        // three levels down
        {103202, 61002, true},                         // through the second material of the first
        {103202, 14000, false},                        // not in the tree
        {103202, 0, false},                            // a material code of 0 never is
        {0, 0, false},           {61002, 61002, true}, // an item is its own material
        {777, 777, true},                              // also a code without row
        {24018, 24001, false},                         // its recipe is of the city map only
        {101201, 103202, false},                       // the other way round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.material));
        EXPECT_EQ(db->IsMaterial(c.item, c.material), c.is);
    }
}

TEST_F(ItemDBTest, ACyclicRecipeListEndsEveryWalk) {
    // 1 = 2 + 3, 2 = 1 + 3, 3 = 3 + 4: no row's tree is finite.
    const auto cyclic = Table(R"({"items":[{"cod":1,"itp":8,"igd":4,"mtl":[1]},{"cod":2,"itp":8,"igd":5,"mtl":[1]},
        {"cod":3,"itp":13,"mtl":[1]},{"cod":4,"itp":13,"mtl":[1]},{"cod":5,"itp":13,"mtl":[1]}],
        "itemCombination":[{"cod":1,"agd":2,"add":3,"rst":1,"mtp":[1]},{"cod":2,"agd":1,"add":3,"rst":2,"mtp":[1]},
                           {"cod":3,"agd":3,"add":4,"rst":3,"mtp":[1]}]})");
    // A negative answer is the hard case: every reachable row has to be visited before giving up,
    // and rows 1, 2 and 3 lead back into themselves, so a walk that did not remember where it had
    // been would never return.
    EXPECT_FALSE(cyclic->IsMaterial(1, 5));
    EXPECT_TRUE(cyclic->IsMaterial(1, 4));
    EXPECT_FALSE(cyclic->IsMaterial(3, 1));
    // Both results are reached from 3 directly, and 1 comes first although 2 has the higher grade:
    // the list keeps the order of the walk and is not sorted.
    EXPECT_EQ(Codes(cyclic->GetUltimateItemList(3)), (std::vector<int>{1, 2}));
    const ItemData& one = cyclic->Find(1);
    // Each opened row adds its pair: row 1 gives 2, 3, row 2 gives 1, 3, and row 3 gives 3, 4
    // twice, since it is a material of both 1 and 2. A row met again beneath itself is listed but
    // not opened again, which is what keeps the list at eight.
    EXPECT_EQ(one.GetTotalMaterials(MapType::TARSEL), (std::vector<int>{2, 3, 1, 3, 3, 4, 3, 4}));
    EXPECT_EQ(one.GetTotalMaterials(0, MapType::TARSEL).size(), 8u);
}

TEST_F(ItemDBTest, TheSampleRecipesHaveNoCycle) {
    // Depth-first over every recipe of each map: a row met again on its own
    // path is a cycle.
    for (MapType map : {MapType::TARSEL, MapType::SEOUL, MapType::EXPEDITION}) {
        // One fresh list for each map, because the recipe of a row depends on the map and a row
        // finished on one map says nothing about another.
        std::vector<int> state(db->GetItems().size(), 0); // 0 new, 1 on the path, 2 done
        // A std::function, because the lambda has to call itself by name.
        std::function<bool(const ItemData&)> acyclic = [&](const ItemData& row) {
            // The row's position serves as its index, which holds only if the material pointers
            // point into the same array that GetItems returns.
            const auto index = static_cast<std::size_t>(&row - db->GetItems().data());
            if (state[index] == 1) return false;
            // Materials shared by several recipes are walked once; later visits end here.
            if (state[index] == 2) return true;
            state[index] = 1;
            for (const ItemData* material : {row.GetMaterialData1(map), row.GetMaterialData2(map)})
                if (material && !acyclic(*material)) return false;
            // Marked done only after both materials have passed. A failed walk leaves its rows at
            // 1, so later rows that lead to them are reported as well.
            state[index] = 2;
            return true;
        };
        for (const ItemData& row : db->GetItems()) {
            EXPECT_TRUE(acyclic(row)) << row.code << " on map " << static_cast<int>(map);
            const std::vector<int> tree = row.GetTotalMaterials(map);
            // A second check through the table's own walk: a row that is found among its own
            // materials would be part of a cycle.
            EXPECT_EQ(std::count(tree.begin(), tree.end(), row.code), 0) << row.code;
        }
    }
}

TEST_F(ItemDBTest, OptionRowsByAbility) {
    ASSERT_NE(db->FindOption(ItemBaseAbility::MOVE_DELAY), nullptr);
    EXPECT_EQ(db->FindOption(ItemBaseAbility::MOVE_DELAY)->itemOptionColor, ItemOptionColor::DISADVANTAGE);
    // Cleared so that the comparison below proves the failed lookup logs exactly one line, with
    // the ability given by name.
    log.Clear();
    EXPECT_EQ(db->FindOption(ItemBaseAbility::HITRATE), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[ItemDB.FindOption] Failed to find ItemBaseAbility: HITRATE"});
}

TEST_F(ItemDBTest, StartingSetsOfTheIslandAndTheCity) {
    // Seven and three add up to the ten rows of the sample table, so no row is left for the
    // expedition map.
    EXPECT_EQ(db->GetStartingItemList(MapType::TARSEL).size(), 7u);
    EXPECT_EQ(db->GetStartingItemList(MapType::SEOUL).size(), 3u);
    EXPECT_EQ(Keys(db->GetStartingItemList(MapType::TARSEL, ItemType::WEAPON, W::BLADE_STAB)),
              (std::vector<std::vector<int>>{{1, 8, 1}, {1, 8, 6}}))
        << "the blade and stab rows, never the blade-stab row";
    // Here the widening runs the other way from the item lists: BLADE_STAB is split into its blade
    // and stab rows, while STAB gets only its own.
    EXPECT_EQ(Keys(db->GetStartingItemList(MapType::TARSEL, ItemType::WEAPON, W::STAB)),
              (std::vector<std::vector<int>>{{1, 8, 6}}));
    EXPECT_EQ(Keys(db->GetStartingItemList(ItemType::WEAPON)).size(), 6u) << "weapon rows of every map";
    EXPECT_EQ(Keys(db->GetStartingItemList(MapType::TARSEL, db->Find(103301))),
              (std::vector<std::vector<int>>{{1, 8, 1}, {1, 8, 6}}))
        << "a weapon row is asked by its weapon type";
    // A row that is not a weapon is asked by its item type, and the matching starting row has
    // weapon type 0.
    EXPECT_EQ(Keys(db->GetStartingItemList(MapType::TARSEL, db->Find(22001))),
              (std::vector<std::vector<int>>{{1, 2, 0}}));

    const StartingItemData* row = db->GetStartingItem(MapType::SEOUL, ItemType::WEAPON);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->weaponType, W::GUN) << "the first of the city's weapon rows";
    EXPECT_EQ(row->defaultId, 18000);
    EXPECT_TRUE(row->IsExistsItem(42001));
    EXPECT_FALSE(row->IsExistsItem(41001));
    EXPECT_TRUE(db->TryGetStartingItem(MapType::SEOUL, ItemType::WEAPON, W::BLADE, row));
    EXPECT_EQ(row->defaultId, 101101);
    EXPECT_FALSE(db->TryGetStartingItem(MapType::SEOUL, ItemType::HEAD_PROTECTOR, row));
    // Unlike TryFind, which hands out the empty row, a failed call here sets the pointer to null,
    // so the result must be checked before the row is read.
    EXPECT_EQ(row, nullptr);
    EXPECT_FALSE(db->TryGetStartingItem(MapType::SEOUL, ItemType::WEAPON, W::BOW, row));
    ItemDB::StartingItems list;
    EXPECT_FALSE(db->TryGetStartingItemList(MapType::SEOUL, ItemType::TRINKET, list));
    EXPECT_FALSE(db->TryGetStartingItemList(ItemType::TRAP, list));
}

TEST_F(ItemDBTest, AMapWithoutStartingRowsIsNoSuccess) {
    log.Clear();
    ItemDB::StartingItems rows;
    // This overload fills a list with the rows of a whole map. No rows counts as failure, and the
    // error line names the map.
    EXPECT_FALSE(db->TryGetStartingItem(MapType::EXPEDITION, rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"outData is Null or Empty || MapType == EXPEDITION"});
    EXPECT_TRUE(db->TryGetStartingItem(MapType::TARSEL, rows));
}

TEST_F(ItemDBTest, StartingRowsNameTheirSlot) {
    // The Korean strings are the lookup keys, so the texts must be in place before GetTypeName is
    // called.
    LocalizationDB::localData.Set("찌르기", "Stab");
    LocalizationDB::localData.Set("옷", "Clothes");
    const StartingItemData* stab = db->GetStartingItem(MapType::TARSEL, ItemType::WEAPON, W::STAB);
    const StartingItemData* chest = db->GetStartingItem(MapType::TARSEL, ItemType::CHEST_PROTECTOR);
    ASSERT_TRUE(stab && chest);
    // A weapon row takes its name and icon from the weapon type, and the chest row from its item
    // type.
    EXPECT_EQ(stab->GetTypeName(), "Stab");
    EXPECT_EQ(stab->GetTypeIcon(), "Icon_Stab");
    EXPECT_EQ(chest->GetTypeName(), "Clothes");
    EXPECT_EQ(chest->GetTypeIcon(), "Ingame_Status_Icon_armor_02");
}

TEST_F(ItemDBTest, RowsNamingWhatDoesNotExistAreSkippedWithOneLine) {
    // Three valid rows that every case shares: two materials and a weapon to serve as the result.
    // Each case adds a single bad value, so the one expected log line can only come from it.
    const std::string good = R"({"cod":1,"itp":13,"mtl":[1]},{"cod":2,"itp":13,"mtl":[1]},{"cod":3,"itp":8,"wpt":1})";
    struct Case {
        const char* what;
        std::string json;
        const char* line; // what the one log line holds
    };
    // The map case lists one known and one unknown map, 1 and 4, and still loses the whole row: a
    // row is not kept in part. Recipes and starting rows fail in the same way when they name an
    // item code that has no row, here 8.
    const Case cases[] = {
        {"item type", R"({"items":[)" + good + R"(,{"cod":9,"itp":11}]})", "items row 9"},
        {"sub type", R"({"items":[)" + good + R"(,{"cod":9,"isu":101}]})", "items row 9"},
        {"weapon type", R"({"items":[)" + good + R"(,{"cod":9,"wpt":9}]})", "items row 9"},
        {"grade", R"({"items":[)" + good + R"(,{"cod":9,"igd":6}]})", "items row 9"},
        {"ammunition", R"({"items":[)" + good + R"(,{"cod":9,"lat":3}]})", "items row 9"},
        {"map", R"({"items":[)" + good + R"(,{"cod":9,"mtl":[1,4]}]})", "items row 9"},
        {"ability", R"({"items":[)" + good + R"(,{"cod":9,"prop":[{"bst":1,"val":1}]}]})", "items row 9"},
        {"material", R"({"items":[)" + good + R"(],"itemCombination":[{"cod":7,"agd":1,"add":8,"rst":3}]})",
         "itemCombination row 7"},
        {"result", R"({"items":[)" + good + R"(],"itemCombination":[{"cod":7,"agd":1,"add":2,"rst":8}]})",
         "itemCombination row 7"},
        {"recipe map", R"({"items":[)" + good + R"(],"itemCombination":[{"cod":7,"agd":1,"add":2,"rst":3,"mtp":[5]}]})",
         "itemCombination row 7"},
        {"option ability", R"({"items":[)" + good + R"(],"itemOptionColor":[{"iba":1,"ioc":2}]})",
         "itemOptionColor row 1"},
        {"option colour", R"({"items":[)" + good + R"(],"itemOptionColor":[{"iba":101,"ioc":4}]})",
         "itemOptionColor row 101"},
        {"starting map", R"({"items":[)" + good + R"(],"startingItems":[{"mtp":4,"itp":8,"wtp":1}]})",
         "startingItems row (4, 8, 1)"},
        {"starting type", R"({"items":[)" + good + R"(],"startingItems":[{"mtp":1,"itp":11}]})",
         "startingItems row (1, 11, 0)"},
        {"starting choice",
         R"({"items":[)" + good + R"(],"startingItems":[{"mtp":1,"itp":8,"wtp":1,"iil":[{"iid":8}]}]})",
         "startingItems row (1, 8, 1)"},
        {"starting default", R"({"items":[)" + good + R"(],"startingItems":[{"mtp":1,"itp":8,"wtp":1,"did":8}]})",
         "startingItems row (1, 8, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        const auto table = Table(c.json);
        std::vector<std::string> errors;
        // Only lines with the loader's own prefix are counted, so other errors logged while the
        // table is built do not disturb the count.
        for (const std::string& line : log.Errors())
            if (line.rfind("[ItemDB]", 0) == 0) errors.push_back(line);
        // Has to stop the test, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("[ItemDB] ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
        // The good rows survive beside the bad one: skipping must not cost the rest of the table.
        EXPECT_EQ(table->GetItems().size(), 3u);
        EXPECT_EQ(table->Find(9).code, 0);
        // The bad row is the only one in its list, so an empty list shows that it was dropped and
        // not merely logged.
        EXPECT_TRUE(table->GetCombinationsData().empty());
        EXPECT_TRUE(table->GetOptionDatas().empty());
        EXPECT_TRUE(table->GetStartingItems().empty());
    }
}

TEST_F(ItemDBTest, TwoRowsOfOneCodeFailTheTable) {
    // A repeated code is treated more strictly than a bad value: the whole table is refused, as a
    // lookup by code could not tell the two rows apart.
    EXPECT_THROW(Table(R"({"items":[{"cod":1},{"cod":2},{"cod":1}]})"), pf::ArgumentException);
    for (const dw::GameDBTable& entry : GameDB::ServerTables())
        if (entry.key == "item") {
            // The exception comes from Decode itself, before the callable that installs a table
            // exists, so a broken download cannot replace the registered table.
            EXPECT_THROW(entry.Decode(R"({"items":[{"cod":1},{"cod":1}]})"), pf::Exception);
        }
}

TEST_F(ItemDBTest, AnEmptyTableAnswersNone) {
    const ItemDB empty;
    // GetRandom returns a pointer and gives null when there is nothing to draw from, while Find
    // still answers with the empty row.
    EXPECT_EQ(empty.GetRandom(), nullptr);
    EXPECT_EQ(empty.Find(101101).code, 0);
    EXPECT_EQ(empty.Combine(1, 2).code, 0);
    EXPECT_TRUE(empty.GetUltimateItemList(1).empty());
    // A null list decodes like an absent one and leaves a table without rows instead of an error.
    const auto missing = Table(R"({"items":null})");
    EXPECT_TRUE(missing->GetItems().empty());
    EXPECT_EQ(missing->GetRandom(), nullptr);
}

TEST_F(ItemDBTest, RandomRowsComeFromTheTable) {
    // Each draw is checked only for being a stored row, so the test does not depend on which rows
    // come up or how often.
    for (int i = 0; i < 50; ++i) {
        const ItemData* row = db->GetRandom();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(&db->FindFast(row->code), row);
    }
}

} // namespace
