// An enemy unit built while an expedition runs takes the equipment template
// of its weapon kind from the run; without one it stays unequipped, logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/GameDB.h"
#include "expedition/session/ExpeditionHooks.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Json.h"
#include "tests/expedition_session/ExpeditionSceneFixture.h"
#include "tests/expedition_session/PvECharacterFixture.h"

namespace {

using namespace dwtest;

// Builds enemy units with ZuPvECharacter::BuildCharacter while the scene fixture's run is in
// place, and checks how the answer of the enemyEquipTemplate hook ends up in their equipment.
// SetUp fills the level, mastery, unit and item tables before it enters the scene. Each test then
// fills the hook or leaves it empty, builds a unit, and reads its equipment or the kept log lines.
class UnitInARunTest : public ExpeditionSceneFixture {
protected:
    void SetUp() override {
        ExpeditionSceneFixture::SetUp();
        GameDB::set_levelExpTable(std::make_shared<LevelExpTableDB>(pf::FromJson<LevelExpTableDB::Model>(kLevelRows)));
        GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(MasteryRows()));
        GameDB::set_expeditionUnit(
            std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kUnitRows)));
        ItemDB::Model items;
        // The table holds this one blade, the same code the first test's template names, so the
        // equipped item can be told by its number.
        items.items = {
            ItemRow(13000, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::CHR_AP, 4)}, ZuE_WEAPON_TYPE::BLADE)};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        EnterScene();
        ASSERT_NE(ZuPvEScene::p_sGameManager(), nullptr);
    }
};

TEST_F(UnitInARunTest, TheTemplateOfTheClassWeaponKindIsEquipped) {
    std::vector<std::string> asked;
    dw::ExpeditionHooks::Get().enemyEquipTemplate = [&](const ZuPvEGameManager&, ZuE_WEAPON_TYPE weapon) {
        asked.push_back(PfEnumTable(weapon).ToString(weapon));
        // The first value is the index that the log prints as equipIdx, the second the item codes
        // to put on.
        return dw::ExpeditionHooks::EnemyEquipTemplate{4, std::vector<std::int32_t>{13000}};
    };
    const auto unit = ZuPvECharacter::BuildCharacter(0, 1, 201, 0, true);
    ASSERT_TRUE(unit);
    EXPECT_EQ(asked, std::vector<std::string>{"BLADE"}) << "class 1's first weapon kind";
    ASSERT_NE(unit->GetEquipItem(ItemType::WEAPON), nullptr);
    EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->item, 13000);
    EXPECT_EQ(unit->p_MaxActionCost, 13) << "BLADE at D";

    // With the last argument false the hook is not asked at all, so the count of questions stays
    // at one.
    const auto bare = ZuPvECharacter::BuildCharacter(0, 1, 201, 0, false);
    EXPECT_TRUE(bare->p_Equipments.equips.empty()) << "setEquip false";
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(UnitInARunTest, WithoutATemplateTheUnitStaysUnequipped) {
    const auto unit = ZuPvECharacter::BuildCharacter(0, 1, 201, 0, true); // the slot is empty
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->p_Equipments.equips.empty());
    EXPECT_TRUE(Logged("EquipTemplate is null."));
    EXPECT_TRUE(Logged("EquipTemplate is null. weaponType[1], equipIdx[0]"));

    dw::ExpeditionHooks::Get().enemyEquipTemplate = [](const ZuPvEGameManager&, ZuE_WEAPON_TYPE) {
        // An index without an item list still counts as no template, but the log now carries that
        // index, 9, where the empty slot gave 0.
        return dw::ExpeditionHooks::EnemyEquipTemplate{9, std::nullopt};
    };
    ASSERT_TRUE(ZuPvECharacter::BuildCharacter(0, 1, 201, 0, true));
    EXPECT_TRUE(Logged("EquipTemplate is null. weaponType[1], equipIdx[9]"));
}

} // namespace
