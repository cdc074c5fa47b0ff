// An enemy unit built while an expedition runs takes the equipment template
// of its weapon kind at the run's day; without one it stays unequipped,
// logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/EnemyGroupDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Json.h"
#include "tests/expedition/ExpeditionSceneFixture.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEScene;
using dwtest::ExpeditionSceneFixture;
using dwtest::InstallUnitTables;
using dwtest::ItemRow;

class UnitInARunTest : public ExpeditionSceneFixture {
protected:
    void SetUp() override {
        ExpeditionSceneFixture::SetUp();
        InstallUnitTables();
        ItemDB::Model items;
        items.items = {
            ItemRow(13000, ItemType::WEAPON, {ItemBaseStat(ItemBaseAbility::CHR_AP, 4)}, ZuE_WEAPON_TYPE::BLADE)};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // The scene makes a real run: the unit reads the run's day and difficulty.
        EnterScene();
        ASSERT_NE(ZuPvEScene::p_sGameManager(), nullptr);
    }
};

// BLADE templates at the steps 0 and 4; day 8 with no difficulty is step 4
// (the day halved).
constexpr const char* kTemplates = R"({"expeditionEquipTemplate":[
    {"cod":1,"wtp":1,"idx":0,"its":[99]},{"cod":2,"wtp":4,"idx":4,"its":[99]},{"cod":3,"wtp":1,"idx":4,"its":[13000]}]})";

TEST_F(UnitInARunTest, TheTemplateOfTheClassWeaponKindAndTheRunsDayIsEquipped) {
    GameDB::set_enemyGroup(std::make_shared<EnemyGroupDB>(pf::FromJson<EnemyGroupDB::Model>(kTemplates)));
    ZuPvEScene::p_sGameManager()->p_SurvivalDay = 8;
    const auto unit = ZuPvECharacter::BuildCharacter(0, 1, 201, 0, true);
    ASSERT_TRUE(unit);
    ASSERT_NE(unit->GetEquipItem(ItemType::WEAPON), nullptr) << "class 1's first weapon kind, BLADE, at step 4";
    EXPECT_EQ(unit->GetEquipItem(ItemType::WEAPON)->item, 13000);
    EXPECT_EQ(unit->p_MaxActionCost, 13) << "BLADE at D";

    const auto bare = ZuPvECharacter::BuildCharacter(0, 1, 201, 0, false);
    EXPECT_TRUE(bare->p_Equipments.equips.empty()) << "setEquip false";
}

TEST_F(UnitInARunTest, WithoutATemplateTheUnitStaysUnequipped) {
    const auto unit = ZuPvECharacter::BuildCharacter(0, 1, 201, 0, true); // no enemy-group table
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->p_Equipments.equips.empty());
    EXPECT_TRUE(Logged("EquipTemplate is null."));
    EXPECT_TRUE(Logged("EquipTemplate is null. weaponType[1], equipIdx[0]"));

    GameDB::set_enemyGroup(std::make_shared<EnemyGroupDB>(pf::FromJson<EnemyGroupDB::Model>(kTemplates)));
    ZuPvEScene::p_sGameManager()->p_SurvivalDay = 18; // step 9: no BLADE template there
    const auto unequipped = ZuPvECharacter::BuildCharacter(0, 1, 201, 0, true);
    ASSERT_TRUE(unequipped);
    EXPECT_TRUE(unequipped->p_Equipments.equips.empty());
    EXPECT_TRUE(Logged("EquipTemplate is null. weaponType[1], equipIdx[9]"));
}

} // namespace
