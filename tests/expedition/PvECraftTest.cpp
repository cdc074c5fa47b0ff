// The run's bag and storage queries and crafting from the unit's equipment,
// the storage and the bag, or from two units' equipment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::Inventory;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::Model::MapType;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvETeam;
using MatType = ZuPvEGameManager::ZuE_MAT_TYPE;

// Materials: a blade 101 (weapon), a helmet 102, a stone 103 (stacks of 5);
// 201 = 101 + 102 (EPIC), 202 = 103 + 103 (RARE), 203 = 101 + 103 (no
// expedition map), 204 = 102 + 101 on TARSEL only; 301 and 302 are bag
// items: a thrown knife, a health food, a protector and an ammunition.
constexpr std::int32_t kBlade = 101, kHelmet = 102, kStone = 103;
// 203 and 204 are turned down at different places. The item row of 203 lacks the expedition map,
// while 204 is an expedition item whose one recipe belongs to TARSEL, so 204 can be listed as a
// follow-up but not crafted.
constexpr std::int32_t kEpicBlade = 201, kStonePair = 202, kTownOnly = 203, kTarselOnly = 204;
constexpr std::int32_t kKnife = 301, kBread = 302, kVest = 303, kArrows = 304;

// With the default stack of 1 a single copy already fills its slot, so a second one needs a slot
// of its own. The tests of a full storage build on this.
ItemData CraftRow(std::int32_t code, ItemType type, ItemGrade grade, std::vector<MapType> maps,
                  ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::NONE, std::int32_t stack = 1) {
    ItemData row = dwtest::ItemRow(code, type, {}, weapon);
    row.itemGrade = grade;
    row.mapTypeList = std::move(maps);
    row.maxInventorOverlapQty = stack;
    return row;
}

// The order of the two materials is kept: a becomes the first material and b the second, which
// decides what the craft info lists as Mat01 and Mat02.
ItemCombinationData Recipe(std::int32_t code, std::int32_t a, std::int32_t b, std::int32_t result,
                           std::vector<MapType> maps) {
    ItemCombinationData recipe;
    recipe.code = code;
    recipe.augend = a;
    recipe.addend = b;
    recipe.result = result;
    recipe.mapType = std::move(maps);
    return recipe;
}

// SetUp installs a small item table with its recipes and a team of two units. The tests then
// assign the stacks of storage and bag directly, so a starting state never passes through the
// manager's own adding rules.
class PvECraftTest : public dwtest::PvECharacterFixture {
protected:
    void SetUp() override {
        PvECharacterFixture::SetUp();
        const std::vector<MapType> pve = {MapType::EXPEDITION};
        ItemDB::Model model;
        model.items = {
            CraftRow(kBlade, ItemType::WEAPON, ItemGrade::COMMON, pve, ZuE_WEAPON_TYPE::BLADE, 5),
            CraftRow(kHelmet, ItemType::HEAD_PROTECTOR, ItemGrade::COMMON, pve),
            CraftRow(kStone, ItemType::MATERIAL, ItemGrade::COMMON, pve, ZuE_WEAPON_TYPE::NONE, 5),
            CraftRow(kEpicBlade, ItemType::WEAPON, ItemGrade::EPIC, pve, ZuE_WEAPON_TYPE::BLADE),
            CraftRow(kStonePair, ItemType::MATERIAL, ItemGrade::RARE, pve),
            CraftRow(kTownOnly, ItemType::MATERIAL, ItemGrade::RARE, {MapType::TARSEL}),
            CraftRow(kTarselOnly, ItemType::MATERIAL, ItemGrade::RARE, {MapType::TARSEL, MapType::EXPEDITION}),
            CraftRow(kKnife, ItemType::WEAPON, ItemGrade::COMMON, pve, ZuE_WEAPON_TYPE::THROW, 5),
            CraftRow(kBread, ItemType::HEALTH_FOOD, ItemGrade::COMMON, pve),
            CraftRow(kVest, ItemType::CHEST_PROTECTOR, ItemGrade::COMMON, pve),
            CraftRow(kArrows, ItemType::AMMO, ItemGrade::COMMON, pve),
        };
        // Recipe 2 names the stone twice, so one craft uses two copies. Recipes 1 and 4 take the
        // same pair in opposite order and differ in map and result, so a lookup that ignored the
        // map could mix them up.
        model.itemCombination = {Recipe(1, kBlade, kHelmet, kEpicBlade, {MapType::EXPEDITION}),
                                 Recipe(2, kStone, kStone, kStonePair, {MapType::EXPEDITION}),
                                 Recipe(3, kBlade, kStone, kTownOnly, {MapType::TARSEL}),
                                 Recipe(4, kHelmet, kBlade, kTarselOnly, {MapType::TARSEL})};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        first = Unit();
        second = Unit();
        // The third place stays empty here. Tests that need a fallen unit or a team of one build
        // the team again.
        manager.myTeam = ZuPvETeam::BuildTeam(first, second, nullptr);
        // Capacity counts slots, not copies: three stacks fill the storage whatever their
        // quantities.
        manager.p_Warehouse.capacity = 3;
        manager.p_Bag.capacity = 3;
    }

    // Hands out an address, not a copy, so the pointer is good only while the item table from
    // SetUp stays in place.
    static const ItemData* Row(std::int32_t code) { return &GameDB::item()->Find(code); }
    // The key names the stack, so a test can tell which of several stacks of one item was used.
    static FieldItem Stack(std::int32_t code, std::int32_t quantity, const std::string& key) {
        FieldItem item = Item(code);
        item.quantity = quantity;
        item.fieldItemCode = key;
        return item;
    }
    // Turns each stack into its key and quantity, in inventory order: "w1x2" is stack w1 with two
    // copies. One comparison then covers which stacks are left, their order and their amounts.
    static std::vector<std::string> Keys(const Inventory& inventory) {
        std::vector<std::string> keys;
        for (const FieldItem& item : inventory.FieldItems)
            keys.push_back(item.fieldItemCode + "x" + std::to_string(item.quantity));
        return keys;
    }

    ZuPvEGameManager manager;
    std::shared_ptr<ZuPvECharacter> first;
    std::shared_ptr<ZuPvECharacter> second;
};

TEST_F(PvECraftTest, MaterialsHeldInBothPlacesComeFromTheStorage) {
    // Either inventory alone could supply the craft, so what is left afterwards shows which one
    // was asked first.
    manager.p_Warehouse.FieldItems = {Stack(kBlade, 1, "w1"), Stack(kHelmet, 1, "w2")};
    manager.p_Bag.FieldItems = {Stack(kBlade, 1, "b1"), Stack(kHelmet, 1, "b2")};
    ASSERT_TRUE(manager.IsCraftable(Row(kEpicBlade), first.get()));

    const FieldItem* made = manager.CraftItem(Row(kEpicBlade), first.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->item, kEpicBlade);
    EXPECT_EQ(made->quantity, 1);
    EXPECT_FALSE(made->fieldItemCode.empty());
    // Both material stacks are used up and the result moves in: 2 - 2 + 1 = 1.
    ASSERT_EQ(manager.p_Warehouse.FieldItems.size(), 1u);
    EXPECT_EQ(Keys(manager.p_Bag), (std::vector<std::string>{"b1x1", "b2x1"}));
}

TEST_F(PvECraftTest, AWornMaterialIsUsedFirstAndStaysWornWhileCopiesRemain) {
    FieldItem blades = Item(kBlade);
    blades.quantity = 3;
    first->EquipFieldItem(blades);
    manager.p_Warehouse.FieldItems = {Stack(kBlade, 1, "w1"), Stack(kHelmet, 1, "w2")};

    // Each material is looked for separately: the blade comes from the unit's three, leaving two,
    // while the helmet, which the unit does not wear, comes from the storage.
    ASSERT_NE(manager.CraftItem(Row(kEpicBlade), first.get()), nullptr);
    ASSERT_TRUE(first->IsEquipItem(kBlade));
    EXPECT_EQ(first->FindFieldItem(kBlade)->quantity, 2);
    EXPECT_EQ(Keys(manager.p_Warehouse)[0], "w1x1"); // the storage's blade stays
    EXPECT_FALSE(manager.p_Warehouse.HaveItem(kHelmet));

    // A worn single copy is taken off.
    manager.p_Warehouse.FieldItems = {Stack(kHelmet, 1, "w3")};
    // Two blades are still worn from the first craft. The slot is emptied so that the next blade
    // is a single copy whose use ends the wearing.
    first->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
    first->EquipFieldItem(Item(kBlade));
    ASSERT_NE(manager.CraftItem(Row(kEpicBlade), first.get()), nullptr);
    EXPECT_FALSE(first->IsEquipItem(kBlade));
    // Worn by another unit is not the given unit's.
    second->EquipFieldItem(Item(kBlade));
    manager.p_Warehouse.FieldItems = {Stack(kHelmet, 1, "w4")};
    // The first unit's last blade went into the craft above. The second unit's blade counts only
    // when that unit is the one passed, as the next line shows.
    EXPECT_FALSE(manager.IsCraftable(Row(kEpicBlade), first.get()));
    EXPECT_TRUE(manager.IsCraftable(Row(kEpicBlade), second.get()));
}

TEST_F(PvECraftTest, AFullStorageRefusesTheCraftAndKeepsEveryMaterial) {
    // Three slots, all taken, and the materials lie in the bag, so using them would free nothing
    // in the storage, where the result has to go.
    manager.p_Warehouse.FieldItems = {Stack(kVest, 1, "w1"), Stack(kBread, 1, "w2"), Stack(kEpicBlade, 1, "w3")};
    manager.p_Bag.FieldItems = {Stack(kBlade, 1, "b1"), Stack(kHelmet, 1, "b2")};
    EXPECT_FALSE(manager.IsAddableItem(Row(kEpicBlade))); // its stack of one is full

    // The refusal comes before any material is taken: bag, storage and experience are all
    // unchanged below. A check made after the taking would lose the blade and the helmet.
    EXPECT_EQ(manager.CraftItem(Row(kEpicBlade), first.get()), nullptr);
    EXPECT_EQ(Keys(manager.p_Bag), (std::vector<std::string>{"b1x1", "b2x1"}));
    EXPECT_EQ(Keys(manager.p_Warehouse), (std::vector<std::string>{"w1x1", "w2x1", "w3x1"}));
    EXPECT_FLOAT_EQ(first->p_Exp, 0.f);
}

TEST_F(PvECraftTest, AStorageSlotFreedByAUsedMaterialTakesTheResult) {
    // Full: three stacks of three. The stone of one is used up, so the result
    // fits, as IsAddableItem says.
    manager.p_Warehouse.FieldItems = {Stack(kStone, 3, "w1"), Stack(kVest, 1, "w2"), Stack(kStone, 1, "w3")};
    manager.p_Bag.FieldItems = {Stack(kStone, 1, "b1")};
    EXPECT_TRUE(manager.IsAddableItem(Row(kStonePair)));
    const FieldItem* made = manager.CraftItem(Row(kStonePair), first.get());
    ASSERT_NE(made, nullptr);
    // Two stones leave the storage: w3 drops from 1 to 0 and frees its slot, then w1 from 3 to 2.
    // The result takes the free slot, so the count is 3 - 1 + 1 = 3.
    EXPECT_EQ(Keys(manager.p_Warehouse).size(), 3u);
    EXPECT_EQ(Keys(manager.p_Warehouse)[0], "w1x2"); // one stone from each stack, smallest first
    EXPECT_EQ(manager.p_Bag.FieldItems.size(), 1u);  // the bag's stone stays

    // Nothing to free: full of other items.
    manager.p_Warehouse.FieldItems = {Stack(kVest, 1, "w1"), Stack(kBread, 1, "w2"), Stack(kArrows, 1, "w3")};
    // The bag still holds a stone, but that does not help, since using it would free no slot in
    // the storage.
    EXPECT_FALSE(manager.IsAddableItem(Row(kStonePair)));
    // Two of three slots taken: now there is room without any material being used up.
    manager.p_Warehouse.FieldItems.pop_back();
    EXPECT_TRUE(manager.IsAddableItem(Row(kStonePair)));
}

TEST_F(PvECraftTest, OneItemAsBothMaterialsTakesTwoCopies) {
    // The worn number is the quantity of one equipped stack, and 0 means the unit wears no stone.
    struct Case {
        const char* what;
        std::vector<FieldItem> storage, bag;
        std::int32_t worn;
        bool craftable;
    };
    // Copies are added up over storage, bag and equipment, and two are needed wherever they lie.
    // The first two rows hold one copy, which must not be counted for both materials.
    const std::vector<Case> cases = {
        {"one copy in the storage", {Stack(kStone, 1, "w")}, {}, 0, false},
        {"one worn", {}, {}, 1, false},
        {"a stack of two", {Stack(kStone, 2, "w")}, {}, 0, true},
        {"one in each inventory", {Stack(kStone, 1, "w")}, {Stack(kStone, 1, "b")}, 0, true},
        {"one worn and one in the bag", {}, {Stack(kStone, 1, "b")}, 1, true},
        {"two worn", {}, {}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new unit each turn keeps stones worn in one case out of the next. The team is rebuilt
        // around it because GetCraftInfo is given no unit and goes by the manager's team.
        auto unit = Unit();
        manager.myTeam = ZuPvETeam::BuildTeam(unit, nullptr, nullptr);
        if (c.worn > 0) {
            FieldItem stones = Item(kStone);
            stones.quantity = c.worn;
            unit->EquipFieldItem(stones);
        }
        // Assigning the storage also clears away the result of the previous case.
        manager.p_Warehouse.FieldItems = c.storage;
        manager.p_Bag.FieldItems = c.bag;
        EXPECT_EQ(manager.IsCraftable(Row(kStonePair), unit.get()), c.craftable);
        // IsCraftable looks at one given unit and the craft info at the whole team. With a team of
        // one the two answers have to agree.
        const auto info = manager.GetCraftInfo(Row(kStonePair));
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->IsCraftable(), c.craftable);

        const FieldItem* made = manager.CraftItem(Row(kStonePair), unit.get());
        EXPECT_EQ(made != nullptr, c.craftable);
        if (!c.craftable) continue;
        EXPECT_FALSE(manager.p_Bag.HaveItem(kStone));
        EXPECT_FALSE(unit->IsEquipItem(kStone));
        // The result went into the storage, so a single entry means that no stone is left there
        // either.
        EXPECT_EQ(manager.p_Warehouse.FieldItems.size(), 1u);
    }
}

TEST_F(PvECraftTest, AnEpicCraftGivesEveryLivingUnitFortyExperience) {
    auto fallen = Unit();
    fallen->SetHP(0);
    // The fallen unit is part of the team, so it is its HP of 0 that keeps it from the experience,
    // not a missing place.
    manager.myTeam = ZuPvETeam::BuildTeam(first, second, fallen);
    manager.p_Bag.FieldItems = {Stack(kBlade, 1, "b1"), Stack(kHelmet, 1, "b2")};
    ASSERT_NE(manager.CraftItem(Row(kEpicBlade), first.get()), nullptr);
    // The 40 is not shared out: the crafting unit and its living companion each get the full
    // amount.
    EXPECT_FLOAT_EQ(first->p_Exp, 40.f);
    EXPECT_FLOAT_EQ(second->p_Exp, 40.f);
    EXPECT_FLOAT_EQ(fallen->p_Exp, 0.f);

    // The EPIC step is covered by the craft above. The rest gives 0 for COMMON, then 10, 20 and
    // 100, so a COMMON result brings no experience.
    EXPECT_FLOAT_EQ(ZuPvEGameManager::CraftExpOf(ItemGrade::COMMON), 0.f);
    EXPECT_FLOAT_EQ(ZuPvEGameManager::CraftExpOf(ItemGrade::UNCOMMON), 10.f);
    EXPECT_FLOAT_EQ(ZuPvEGameManager::CraftExpOf(ItemGrade::RARE), 20.f);
    EXPECT_FLOAT_EQ(ZuPvEGameManager::CraftExpOf(ItemGrade::LEGEND), 100.f);
}

TEST_F(PvECraftTest, TheTwoUnitCraftTakesWholeSlotsFromTheFirstUnitFirst) {
    // Both units wear a blade but only the second a helmet, so the blade shows who is asked first
    // and the helmet shows that the search goes on to the second unit.
    FieldItem blades = Item(kBlade);
    blades.quantity = 3;
    first->EquipFieldItem(blades);
    second->EquipFieldItem(Item(kBlade));
    second->EquipFieldItem(Item(kHelmet));
    manager.p_Bag.FieldItems = {Stack(kHelmet, 1, "b1")};

    ASSERT_TRUE(manager.IsCraftable(Row(kEpicBlade), first.get(), second.get()));
    ASSERT_NE(manager.CraftItem(Row(kEpicBlade), first.get(), second.get()), nullptr);
    // Unlike the craft with one unit, which leaves two of three worn blades, this form empties the
    // whole slot: one craft costs all three copies.
    EXPECT_FALSE(first->IsEquipItem(kBlade)); // all three
    EXPECT_TRUE(second->IsEquipItem(kBlade));
    EXPECT_FALSE(second->IsEquipItem(kHelmet));
    EXPECT_TRUE(manager.p_Bag.HaveItem(kHelmet)); // inventories are not asked
    // The inventories supply nothing here, yet the result still goes into the storage.
    EXPECT_TRUE(manager.p_Warehouse.HaveItem(kEpicBlade));

    // Only worn materials count; a missing unit is an error.
    EXPECT_FALSE(manager.IsCraftable(Row(kEpicBlade), first.get(), second.get()));
    EXPECT_FALSE(manager.IsCraftable(Row(kEpicBlade), nullptr, second.get()));
    // In this message True marks the unit that is missing: the first is null and the second is
    // given.
    EXPECT_TRUE(dwtest::HasError(log, "character01 is True || character02 is False"));

    // One item as both materials: each unit must wear it.
    FieldItem stones = Item(kStone);
    stones.quantity = 2;
    first->EquipFieldItem(stones);
    // Two stones on one unit are enough for the craft with one unit, but not here, because each
    // material is matched to a different wearer.
    EXPECT_FALSE(manager.IsCraftable(Row(kStonePair), first.get(), second.get()));
    // Passing the same unit twice does not get round that rule, although it wears two copies.
    EXPECT_FALSE(manager.IsCraftable(Row(kStonePair), first.get(), first.get()));
    second->EquipFieldItem(Item(kStone));
    ASSERT_NE(manager.CraftItem(Row(kStonePair), first.get(), second.get()), nullptr);
    // The first unit wore two stones and one would have done, but the slot goes as a whole.
    EXPECT_FALSE(first->IsEquipItem(kStone));
    EXPECT_FALSE(second->IsEquipItem(kStone));
}

TEST_F(PvECraftTest, TargetsWithoutAnExpeditionRecipeAreRefusedAndLogged) {
    // A null target is logged and answered with false, or with an empty optional by the two
    // queries that return a value.
    EXPECT_FALSE(manager.IsCraftable(nullptr, first.get()));
    EXPECT_TRUE(dwtest::HasError(log, "Target ItemData is null."));
    EXPECT_FALSE(manager.GetCraftInfo(nullptr).has_value());
    EXPECT_FALSE(manager.GetHighRankItemsWithCraftCondition(nullptr).has_value());

    // A row without any recipe has materials 0: never craftable, no error.
    manager.p_Bag.FieldItems = {Item(0)};
    // The bag holds an item of code 0 on purpose: a plain search for the materials of a row
    // without a recipe would find it for both and call the vest craftable.
    EXPECT_FALSE(manager.IsCraftable(Row(kVest), first.get()));
    const auto none = manager.GetCraftInfo(Row(kVest));
    // The empty optional is kept for a null target. A row without a recipe still gives an info,
    // one that is not craftable.
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->IsCraftable());
    // Both materials have their entry even when nobody holds them, so a reader can index either
    // one without a check.
    EXPECT_EQ(none->hasMatInventoryDic.size(), 2u);
    EXPECT_EQ(none->hasMatCharacterDic.size(), 2u);
}

TEST_F(PvECraftTest, CraftInfoListsHoldersInOrder) {
    first->EquipFieldItem(Item(kHelmet));
    second->EquipFieldItem(Item(kHelmet));
    manager.p_Warehouse.FieldItems = {Stack(kBlade, 1, "w1")};
    manager.p_Bag.FieldItems = {Stack(kBlade, 1, "b1")};
    const auto info = manager.GetCraftInfo(Row(kEpicBlade));
    ASSERT_TRUE(info.has_value());
    // Mat01 is the recipe's first material, the blade, and Mat02 its second, the helmet.
    const auto& inv = info->hasMatInventoryDic.at(MatType::Mat01);
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[0].type, ZuPvEGameManager::ZuE_INVEN_TYPE::Warehouse);
    // The info points at the manager's own storage and does not copy it, so it must not outlive
    // the manager.
    EXPECT_EQ(inv[0].inventory, &manager.p_Warehouse);
    EXPECT_EQ(inv[1].type, ZuPvEGameManager::ZuE_INVEN_TYPE::Bag);
    EXPECT_EQ(info->hasMatCharacterDic.at(MatType::Mat02), (std::vector<std::shared_ptr<ZuPvECharacter>>{first, second}));
    // The two materials may come from different kinds of holder: the blade lies in the inventories
    // and the helmet is worn.
    EXPECT_TRUE(info->IsCraftable());
    EXPECT_EQ(info->GetExistMatTypeFromInven(), MatType::Mat01);
    EXPECT_EQ(info->GetExistMatTypeFromCharacter(static_cast<std::int32_t>(ZuPvETeam::CharacterID::SECOND)),
              MatType::Mat02);
    // The third place of this team is empty, and asking for it gives None.
    EXPECT_EQ(info->GetExistMatTypeFromCharacter(static_cast<std::int32_t>(ZuPvETeam::CharacterID::THIRD)),
              MatType::None);
    manager.p_Warehouse.FieldItems.clear();
    manager.p_Bag.FieldItems.clear();
    // The helmets are still worn, but this query reads only the inventories. With the blade gone
    // from both, the craft fails too.
    EXPECT_EQ(manager.GetCraftInfo(Row(kEpicBlade))->GetExistMatTypeFromInven(), MatType::None);
    EXPECT_FALSE(manager.GetCraftInfo(Row(kEpicBlade))->IsCraftable());
}

TEST_F(PvECraftTest, FollowUpsAreExpeditionItemsCraftableOnesFirst) {
    // The blade leads to 201 (needs a helmet), 203 (not on the expedition map)
    // and 204 (same materials on TARSEL only: no expedition recipe).
    auto follow = manager.GetHighRankItemsWithCraftCondition(Row(kBlade));
    ASSERT_TRUE(follow.has_value());
    // 203 is dropped because its row lacks the expedition map. 204 stays, because the list goes by
    // the item's maps and not by the recipe's.
    ASSERT_EQ(follow->size(), 2u);
    EXPECT_EQ((*follow)[0].first->code, kEpicBlade);
    EXPECT_FALSE((*follow)[0].second);
    EXPECT_EQ((*follow)[1].first->code, kTarselOnly);
    EXPECT_FALSE((*follow)[1].second);

    // The helmet leads to 201 and 204 only, since 203 needs a stone. With both materials in the
    // bag, 201 turns craftable and comes first.
    manager.p_Bag.FieldItems = {Stack(kBlade, 1, "b1"), Stack(kHelmet, 1, "b2")};
    follow = manager.GetHighRankItemsWithCraftCondition(Row(kHelmet));
    ASSERT_EQ(follow->size(), 2u);
    EXPECT_EQ((*follow)[0].first->code, kEpicBlade);
    EXPECT_TRUE((*follow)[0].second);
    // The vest is used in no recipe, which gives an empty list; the empty optional is for a null
    // item.
    EXPECT_TRUE(manager.GetHighRankItemsWithCraftCondition(Row(kVest))->empty());
}

TEST_F(PvECraftTest, BattleItemsAndHoldersOfTheBag) {
    // Six stacks are placed below, more than the three slots from SetUp.
    manager.p_Bag.capacity = 6;
    // 999 has no row in the item table and has to be passed over without stopping the listing.
    manager.p_Bag.FieldItems = {Stack(kKnife, 2, "b1"), Stack(kVest, 1, "b2"), Stack(kBread, 1, "b3"),
                                Stack(999, 1, "b4"),   Stack(kArrows, 3, "b5"), Stack(kBlade, 1, "b6")};
    std::vector<std::string> battle;
    for (const FieldItem* item : manager.GetBattleItemListFromBag()) battle.push_back(item->fieldItemCode);
    // Weapons count only when thrown: the knife is listed and the blade is not. Food and
    // ammunition count, the vest does not, and the bag's order is kept.
    EXPECT_EQ(battle, (std::vector<std::string>{"b1", "b3", "b5"}));

    manager.p_Bag.FieldItems.clear();
    second->EquipFieldItem(Item(kHelmet));
    manager.p_Warehouse.FieldItems = {Stack(kStone, 1, "w1")};
    // With no unit given, only storage and bag are searched, and the stone is in the storage.
    EXPECT_TRUE(manager.IsHaveItem(kStone, nullptr));
    EXPECT_FALSE(manager.IsHaveItem(kHelmet, first.get()));
    EXPECT_TRUE(manager.IsHaveItem(kHelmet, second.get()));
    // This form also looks at what the team wears, so the second unit's helmet is found without
    // naming the unit.
    EXPECT_TRUE(manager.IsHaveItemFromAll(kHelmet));
    EXPECT_FALSE(manager.IsHaveItemFromAll(kBlade));
}

} // namespace
