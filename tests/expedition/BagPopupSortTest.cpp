// The expedition bag popup's list: which rows it collects from the run and
// the order it shows them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_Item.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::LoadableType;
using Duskwarden::Model::MapType;
using Duskwarden::PvE::ZuE_HAS_TYPE;
using Row = Duskwarden::PvE::ZuUIP_Expedition_BagPopUp_Item::ItemInfo;
using Duskwarden::PvE::ZuUIP_Expedition_BagPopUp_Item;

ItemData BagItem(std::int32_t code, ItemType type, ItemGrade grade = ItemGrade::COMMON,
                 std::vector<ItemBaseStat> stats = {}, LoadableType loads = LoadableType::NONE) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.itemGrade = grade;
    row.initialBundleQty = 1;
    row.maxInventorOverlapQty = 1;
    row.loadableType = loads;
    row.mapTypeList = {MapType::EXPEDITION};
    row.properties = std::move(stats);
    return row;
}

Row At(std::int32_t code, ZuE_HAS_TYPE where = ZuE_HAS_TYPE::Bag) {
    Row row;
    row.fieldItem.item = code;
    row.fieldItem.quantity = 1;
    row._hasType = where;
    return row;
}

std::vector<std::int32_t> Codes(const std::vector<Row>& rows) {
    std::vector<std::int32_t> codes;
    for (const Row& row : rows) codes.push_back(row.fieldItem.item);
    return codes;
}

// Codes: 10 and 11 make 20 (an expedition item); potions 30 to 33; armour
// 40 and 41; ammunition 50 (arrows), 51 (bullets), 52 (loads nothing);
// 60 (SPECIAL), 61 (NONE) and 62 (a type the client does not know, which the
// table refuses, so its rows have no table row, like 999) share the last
// list place.
class BagPopupSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemDB::Model model;
        model.items = {
            BagItem(10, ItemType::MATERIAL), BagItem(11, ItemType::MATERIAL), BagItem(20, ItemType::MATERIAL),
            BagItem(30, ItemType::HEALTH_FOOD, ItemGrade::COMMON, {{ItemBaseAbility::ITEM_HPRCVRY, 20}}),
            BagItem(31, ItemType::HEALTH_FOOD, ItemGrade::COMMON, {{ItemBaseAbility::ITEM_HPRCVRY, 50}}),
            BagItem(32, ItemType::HEALTH_FOOD, ItemGrade::COMMON, {{ItemBaseAbility::ITEM_HPRCVRY, 20}}),
            BagItem(33, ItemType::HEALTH_FOOD, ItemGrade::RARE, {{ItemBaseAbility::ITEM_HPRCVRY, 1}}),
            BagItem(40, ItemType::HEAD_PROTECTOR, ItemGrade::COMMON, {{ItemBaseAbility::ITEM_DP, 9}}),
            BagItem(41, ItemType::HEAD_PROTECTOR, ItemGrade::RARE),
            BagItem(50, ItemType::AMMO, ItemGrade::COMMON, {}, LoadableType::ARROW),
            BagItem(51, ItemType::AMMO, ItemGrade::COMMON, {}, LoadableType::BULLET),
            BagItem(52, ItemType::AMMO, ItemGrade::LEGEND, {}, LoadableType::NONE),
            BagItem(60, ItemType::SPECIAL), BagItem(61, ItemType::NONE), BagItem(62, static_cast<ItemType>(77)),
        };
        ItemCombinationData recipe;
        recipe.code = 1;
        recipe.augend = 10;
        recipe.addend = 11;
        recipe.result = 20;
        recipe.mapType = {MapType::EXPEDITION};
        model.itemCombination = {recipe};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    }
    void TearDown() override { GameDB::Clear(); }

    static std::vector<std::int32_t> Sorted(std::vector<Row> rows) {
        ZuUIP_Expedition_BagPopUp_Item::SortRows(rows);
        return Codes(rows);
    }
};

TEST_F(BagPopupSortTest, OrdersByUpperItemThenPlaceThenTypeThenItemOrder) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<std::int32_t> expected;
    };
    const std::vector<Case> cases = {
        {"a material of a higher item comes before everything, the made item after the potions",
         {At(30), At(20), At(10)}, {10, 30, 20}},
        {"units before the bag, the bag before the storage",
         {At(30, ZuE_HAS_TYPE::Warehouse), At(31, ZuE_HAS_TYPE::Bag), At(32, ZuE_HAS_TYPE::Character_Second)},
         {32, 31, 30}},
        {"type list order: armour before food before ammunition", {At(50), At(30), At(40)}, {40, 30, 50}},
        {"a higher grade wins over a higher stat", {At(31), At(33)}, {33, 31}},
        {"same grade: the higher recovery first, then the higher code", {At(30), At(31), At(32)}, {31, 32, 30}},
        {"a missing stat counts 0", {At(40), At(41)}, {41, 40}},
        {"ammunition goes by what it loads, grade left out", {At(50), At(52), At(51)}, {52, 51, 50}},
        {"different types sharing the last list place go by grade, then code; a row the table refused has none",
         {At(62), At(60), At(61)}, {61, 60, 62}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sorted(c.rows), c.expected) << c.what;
}

TEST_F(BagPopupSortTest, RowsWornByAUnitThatTieKeepTheirCollectedOrder) {
    // Grade and stat would put 31 first; worn rows stop at the type order.
    const auto first = ZuE_HAS_TYPE::Character_First;
    EXPECT_EQ(Sorted({At(30, first), At(33, first), At(31, first)}), (std::vector<std::int32_t>{30, 33, 31}));
    // A worn row ties only with rows of the same unit and type place.
    EXPECT_EQ(Sorted({At(31, ZuE_HAS_TYPE::Character_Third), At(30, first)}), (std::vector<std::int32_t>{30, 31}));
}

TEST_F(BagPopupSortTest, EveryInputOrderGivesTheSameListForRowsSharingAListPlace) {
    // The types sharing the last place, with and without a table row, mixed
    // with other rows: a comparison that is not a strict weak order would
    // make the result depend on the input order (or read out of bounds).
    std::vector<Row> rows = {At(60), At(61), At(62), At(999), At(30), At(50), At(10), At(41)};
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.fieldItem.item < b.fieldItem.item; });
    const std::vector<std::int32_t> expected = {10, 41, 30, 50, 61, 60, 999, 62};
    int permutations = 0;
    do {
        ASSERT_EQ(Sorted(rows), expected);
        ++permutations;
    } while (std::next_permutation(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
                 return a.fieldItem.item < b.fieldItem.item;
             }) && permutations < 5000);
}

TEST_F(BagPopupSortTest, UpperItemOnlyForAnExpeditionResult) {
    const ItemData* material = nullptr;
    ASSERT_TRUE(GameDB::item()->TryFind(10, material));
    EXPECT_TRUE(ZuUIP_Expedition_BagPopUp_Item::HasUpperItem(material));
    const ItemData* result = nullptr;
    ASSERT_TRUE(GameDB::item()->TryFind(20, result));
    EXPECT_FALSE(ZuUIP_Expedition_BagPopUp_Item::HasUpperItem(result));
    EXPECT_FALSE(ZuUIP_Expedition_BagPopUp_Item::HasUpperItem(nullptr));
}

TEST_F(BagPopupSortTest, AnEmptyRunOrNoManagerHasNoRows) {
    EXPECT_TRUE(ZuUIP_Expedition_BagPopUp_Item::CollectRows(nullptr).empty());
}

} // namespace
