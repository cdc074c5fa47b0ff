// The inventory records decoded from the battle server's short keys: a bag,
// worn items keyed by slot, a team box and a wild animal's drops; missing
// keys and nulls keep the defaults.
#include <gtest/gtest.h>

#include <string>

#include "data/model/Inventory.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;

TEST(InventoryRecordsTest, DecodesABagAndItsStacksFromShortKeys) {
    // The first entry gives values for all its fields, while the second leaves most keys out and
    // adds a nested key the record has no field for, so one decode covers a full record, a sparse
    // one and extra input.
    const auto bag = pf::FromJson<Inventory>(R"({"cpc":10,"fos":[
        {"fin":"1517","itm":301101,"lqt":0,"aiids":[],"bqt":1,"ofc":12.5,"ofe":-2.0,"dfc":0,"dfe":0,"alb":true,"sil":false},
        {"fin":"1518","itm":502101,"bqt":7,"unknown":{"x":1}}]})");
    EXPECT_EQ(bag.capacity, 10);
    ASSERT_EQ(bag.FieldItems.size(), 2u);
    const FieldItem& blade = bag.FieldItems[0];
    EXPECT_EQ(blade.fieldItemCode, "1517");
    EXPECT_EQ(blade.item, 301101);
    EXPECT_FLOAT_EQ(blade.offence, 12.5f);
    EXPECT_FLOAT_EQ(blade.offenceAdd, -2.0f);
    EXPECT_TRUE(blade.weaponAlmostBroken);
    // The list is optional, so its presence is asserted before it is dereferenced. An empty JSON
    // array has to decode as present and empty, not as absent.
    ASSERT_TRUE(blade.attachedItem.has_value());
    EXPECT_TRUE(blade.attachedItem->empty());
    EXPECT_EQ(bag.FieldItems[1].quantity, 7);
}

TEST(InventoryRecordsTest, MissingKeysKeepDefaultsAndANullAttachmentListIsAbsent) {
    // For text, null ends up as the default "", but for the attachment list it clears the default,
    // which is a present, empty list. Null and a missing key therefore differ for this one field.
    const auto item = pf::FromJson<FieldItem>(R"({"itm":205101,"aiids":null,"fin":null})");
    EXPECT_EQ(item.item, 205101);
    EXPECT_EQ(item.fieldItemCode, "");
    EXPECT_EQ(item.quantity, 0);
    EXPECT_FALSE(item.useSilencer);
    EXPECT_FALSE(item.attachedItem.has_value()) << "a null list is absent, which the silencer tests tell apart";

    const auto plain = pf::FromJson<FieldItem>("{}");
    ASSERT_TRUE(plain.attachedItem.has_value()) << "a missing list keeps the empty default";
    EXPECT_TRUE(plain.IsEmpty());

    const auto bag = pf::FromJson<Inventory>(R"({"cpc":null,"fos":null})");
    EXPECT_EQ(bag.capacity, 0);
    EXPECT_TRUE(bag.FieldItems.empty());
}

TEST(InventoryRecordsTest, EquipmentsAreKeyedBySlotNumbersAsDecimalText) {
    // JSON object keys are text while the map is keyed by int, so "8" must be found again under
    // at(8).
    const auto worn = pf::FromJson<Equipments>(R"({"itc":2,"eqp":{
        "8":{"fin":"11","itm":205101,"lqt":3,"bqt":1,"sil":true,"aiids":[53001]},
        "5":{"fin":"12","itm":502201,"lqt":5,"bqt":1}}})");
    EXPECT_EQ(worn.itemCount, 2);
    ASSERT_EQ(worn.equips.size(), 2u);
    EXPECT_EQ(worn.equips.at(8).item, 205101);
    EXPECT_TRUE(worn.equips.at(8).useSilencer);
    EXPECT_EQ(worn.equips.at(5).loadingQuantity, 5);
    // The path walks from "eqp" to slot "8" to "itm", so the integer slot has to be turned back
    // into decimal text on writing.
    EXPECT_EQ(pf::ToJsonValue(worn).GetPath("eqp.8.itm").AsInt64(), 205101) << "written back under the same keys";
}

TEST(InventoryRecordsTest, TeamBoxesAndDrops) {
    // The second box has a user but a null item and code 0, which together count as empty.
    const auto team = pf::FromJson<TeamInventory>(R"({"tib":[
        {"unm":9001,"fit":{"fin":"40","itm":502101,"bqt":3},"itd":502101},
        {"unm":9002,"fit":null,"itd":0}]})");
    ASSERT_EQ(team.items.size(), 2u);
    EXPECT_EQ(team.items[0].userNum, 9001);
    ASSERT_TRUE(team.items[0].fieldItem.has_value());
    EXPECT_EQ(team.items[0].fieldItem->quantity, 3);
    EXPECT_FALSE(team.items[1].fieldItem.has_value());
    EXPECT_TRUE(team.items[1].IsEmpty());
    EXPECT_FALSE(team.items[0].IsEmpty());

    const TeamInvenBox made(77);
    EXPECT_EQ(made.userNum, 77);
    EXPECT_TRUE(made.IsEmpty());
    EXPECT_FALSE(made.fieldItem.has_value());

    // Unlike the other records, this one is read under long key names; its item entries still use
    // the short ones.
    const auto drops = pf::FromJson<DropItemInfo>(
        R"({"monsterDropItems":[{"fin":"90","itm":401101,"bqt":2}],"monsterRandomDropCount":3})");
    ASSERT_EQ(drops.monsterDropItems.size(), 1u);
    EXPECT_EQ(drops.monsterDropItems[0].quantity, 2);
    EXPECT_EQ(drops.monsterRandomDropCount, 3);
}

} // namespace
