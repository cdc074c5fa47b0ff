// The item and weapon type helpers: the edges of each rule (the types that
// have no name or icon, the one-way weapon containment, the starting-set
// order with an unlisted type, the special items), and the scene-dependent
// weapon icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;
using W = ZuE_WEAPON_TYPE;

// Holds an engine of its own because some helpers answer by the current scene, and a scene change
// takes effect only when the engine steps.
class ItemTypeExtensionTest : public ::testing::Test {
protected:
    void TearDown() override {
        LocalizationDB::ResetForTests();
        pf::SceneManager::ClearBuildList();
    }
    // Moves the game manager to a scene of a small build list.
    void EnterScene(ZuE_GAMESCENE_TYPE scene) {
        // A test may enter several scenes in turn, so the list is emptied before the same indices
        // are registered again.
        pf::SceneManager::ClearBuildList();
        for (int index : {0, 1, 2, 3, 4, 5, 6, 8})
            pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        // The change is requested here and done in the step that follows; reading the scene in
        // between would still show the old one.
        ZuGameManager::Instance().ChangeScene(scene);
        engine.Step(0.1f);
        // A failed assertion in a helper returns from the helper only. The test goes on, so its
        // later failures may just follow from this one.
        ASSERT_EQ(ZuGameManager::Instance().p_currentGameScene(), scene);
    }
    pf::Engine engine;
};

TEST_F(ItemTypeExtensionTest, ItemTypeNamesLeaveWeaponsAndNoneToTheWeaponType) {
    LocalizationDB::localData.Set("팔", "Arm");
    LocalizationDB::localData.Set("특수", "Special");
    EXPECT_EQ(ItemTypeExtension::GetItemTypeName(ItemType::ARM_PROTECTOR), "Arm");
    EXPECT_EQ(ItemTypeExtension::GetItemTypeName(ItemType::SPECIAL), "Special");
    // No text was set for this type, so the Korean key comes back unchanged. That differs from the
    // empty string below, which means that the type has no name at all.
    EXPECT_EQ(ItemTypeExtension::GetItemTypeName(ItemType::STAMINA_FOOD), "스테미너")
        << "a key without text shows itself";
    EXPECT_EQ(ItemTypeExtension::GetItemTypeName(ItemType::WEAPON), "");
    EXPECT_EQ(ItemTypeExtension::GetItemTypeName(ItemType::NONE), "");
    // A number outside the named types must give an empty name too, not an error.
    EXPECT_EQ(ItemTypeExtension::GetItemTypeName(static_cast<ItemType>(11)), "");
}

TEST_F(ItemTypeExtensionTest, NavigatorNamesAndTabsByType) {
    struct Case {
        ItemType type;
        W weapon;
        const char* name;
        // Four tabs: 0 for weapons and traps, 1 for armour, 2 for food, 3 for the rest. Types
        // without a navigator name still land in tab 3, so an empty name does not mean that there
        // is no tab.
        int tab;
    };
    const Case cases[] = {
        {ItemType::ARM_PROTECTOR, W::NONE, "Check_Armor_1", 1},
        {ItemType::TRINKET, W::NONE, "Check_Armor_5", 1},
        {ItemType::HEALTH_FOOD, W::NONE, "Check_Food_6", 2},
        {ItemType::STAMINA_FOOD, W::NONE, "Check_Food_7", 2},
        {ItemType::WEAPON, W::BOW, "Check_Weapon_2", 0},
        {ItemType::TRAP, W::GUN, "Check_Weapon_12", 0}, // the weapon type is not read
        {ItemType::ENHANCEMENT, W::NONE, "Check_Miscellany_9", 3},
        {ItemType::MATERIAL, W::NONE, "Check_Miscellany_13", 3},
        {ItemType::SPECIAL, W::NONE, "Check_Miscellany_14", 3},
        {ItemType::AMMO, W::BOW, "", 3},
        {ItemType::NONE, W::NONE, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(ItemTypeExtension::GetNavigatorObejctName(c.type, c.weapon), c.name);
        EXPECT_EQ(ItemTypeExtension::GetNavigatorCategoryIndex(c.type), c.tab);
    }
}

TEST_F(ItemTypeExtensionTest, SlotsAndSortKeysOfTheEquipmentAndItemLists) {
    struct Case {
        // Written as the raw numbers of the item types, so that values without a case of their own
        // can be listed too.
        int type;
        int slot, equipmentOrder, itemOrder;
        bool equipable;
    };
    // A slot of -1 goes with an equipment order of 0 and with not being equipable; for the others
    // the order is the slot plus one. The item list has its own order: type 6 has no slot but
    // sorts seventh. Types 14, 11 and 0 share the last key, 13, so this key does not order them
    // among themselves.
    const Case cases[] = {
        {8, 0, 1, 1, true},     {3, 1, 2, 2, true},     {2, 2, 3, 3, true},    {1, 3, 4, 4, true},
        {4, 4, 5, 5, true},     {5, 5, 6, 6, true},     {6, -1, 0, 7, false},  {7, -1, 0, 8, false},
        {10, -1, 0, 9, false},  {13, -1, 0, 10, false}, {9, -1, 0, 11, false}, {12, -1, 0, 12, false},
        {14, -1, 0, 13, false}, {11, -1, 0, 13, false}, {0, -1, 0, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto type = static_cast<ItemType>(c.type);
        EXPECT_EQ(ItemTypeExtension::GetEquipSlotNumber(type), c.slot);
        EXPECT_EQ(WeaponTypeExtension::EquipmentOrder(type), c.equipmentOrder);
        EXPECT_EQ(WeaponTypeExtension::ItemTypeOrder(type), c.itemOrder);
        EXPECT_EQ(ItemTypeExtension::IsEquipable(type), c.equipable);
    }
}

TEST_F(ItemTypeExtensionTest, StartingSetTypesMatchArmourAndWeaponsOnly) {
    EXPECT_TRUE(ItemTypeExtension::IsMatchingStartingSetType(ItemType::ARM_PROTECTOR, ZuE_StartingSetType::ARMOR));
    EXPECT_TRUE(ItemTypeExtension::IsMatchingStartingSetType(ItemType::TRINKET, ZuE_StartingSetType::ARMOR));
    EXPECT_FALSE(ItemTypeExtension::IsMatchingStartingSetType(ItemType::TRINKET, ZuE_StartingSetType::WEAPON));
    EXPECT_TRUE(ItemTypeExtension::IsMatchingStartingSetType(ItemType::WEAPON, ZuE_StartingSetType::WEAPON));
    EXPECT_FALSE(ItemTypeExtension::IsMatchingStartingSetType(ItemType::HEALTH_FOOD, ZuE_StartingSetType::ARMOR));
    // Two NONE values are not a match, so a caller cannot take this for a comparison of equal
    // names.
    EXPECT_FALSE(ItemTypeExtension::IsMatchingStartingSetType(ItemType::NONE, ZuE_StartingSetType::NONE));
}

TEST_F(ItemTypeExtensionTest, RecoveryDebuffsPutTheHangoverFirst) {
    // The two drinks differ in "sfc" only, the category that marks alcohol, so the extra first
    // entry can come from nothing else.
    const ItemData wine = pf::FromJson<ItemData>(R"({"cod":32014,"itp":7,"sfc":1})");
    const ItemData water = pf::FromJson<ItemData>(R"({"cod":32001,"itp":7})");
    EXPECT_EQ(ItemTypeExtension::GetRecoveryDebuff(ItemType::STAMINA_FOOD, &wine), (std::vector<int>{10010, 10009}));
    EXPECT_EQ(ItemTypeExtension::GetRecoveryDebuff(ItemType::STAMINA_FOOD, &water), (std::vector<int>{10009}));
    // The item may be null; only the entry that depends on alcohol is then left out.
    EXPECT_EQ(ItemTypeExtension::GetRecoveryDebuff(ItemType::STAMINA_FOOD, nullptr), (std::vector<int>{10009}));
    // The category counts for stamina food alone: the same wine passed as health food adds
    // nothing.
    EXPECT_EQ(ItemTypeExtension::GetRecoveryDebuff(ItemType::HEALTH_FOOD, &wine), (std::vector<int>{10008}));
    EXPECT_TRUE(ItemTypeExtension::GetRecoveryDebuff(ItemType::WEAPON, &wine).empty());
}

// Stricter than the question asked of an item row, which accepts the combined type both ways.
// Exchanging one for the other changes the answers for blades and stabs.
TEST_F(ItemTypeExtensionTest, BladeStabContainsBladeAndStabButNotTheOtherWayRound) {
    struct Case {
        W item, asked;
        bool contains;
    };
    // Equal types normally match, as GUN does with GUN, but BLADE_STAB does not contain itself.
    // Code that wants that case has to compare for equality as well.
    const Case cases[] = {
        {W::BLADE_STAB, W::BLADE, true},  {W::BLADE_STAB, W::STAB, true},  {W::BLADE_STAB, W::BLADE_STAB, false},
        {W::BLADE, W::BLADE_STAB, false}, {W::STAB, W::BLADE_STAB, false}, {W::GUN, W::GUN, true},
        {W::GUN, W::BOW, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item) * 100 + static_cast<int>(c.asked));
        EXPECT_EQ(WeaponTypeExtension::IsContainsWeapon(c.item, c.asked), c.contains);
    }
}

TEST_F(ItemTypeExtensionTest, StrategyTypesMatchTheirWeapons) {
    using S = StrategyType;
    struct Case {
        S strategy;
        std::vector<W> matching;
    };
    // The combined strategy behaves like the combined weapon: BLADE_STAB matches the two single
    // types but not the weapon of its own name. HACK, TRAP and RANDOM match no weapon at all.
    const Case cases[] = {
        {S::BLADE, {W::BLADE, W::BLADE_STAB}},
        {S::BLADE_STAB, {W::BLADE, W::STAB}},
        {S::STAB, {W::BLADE_STAB, W::STAB}},
        {S::BOW, {W::BOW}},
        {S::GUN, {W::GUN}},
        {S::PUNCH, {W::PUNCH}},
        {S::THROW, {W::THROW}},
        {S::BLUNT, {W::BLUNT}},
        {S::NONE, {}},
        {S::HACK, {}},
        {S::TRAP, {}},
        {S::RANDOM, {}},
    };
    // Each strategy is tried against all ten of these, 120 pairs in total, so a match too many
    // fails just like a missing one.
    const W weapons[] = {W::NONE, W::BLADE, W::BOW,   W::BLADE_STAB, W::BLUNT,
                         W::GUN,  W::STAB,  W::PUNCH, W::THROW,      W::Random};
    for (const Case& c : cases) {
        for (W weapon : weapons) {
            SCOPED_TRACE(static_cast<int>(c.strategy) * 1000 + static_cast<int>(weapon));
            const bool expected = std::find(c.matching.begin(), c.matching.end(), weapon) != c.matching.end();
            EXPECT_EQ(StrategyTypeExtension::CompareWithWeaponType(c.strategy, weapon), expected);
        }
    }
    EXPECT_TRUE(StrategyTypeExtension::IsWeaponStrategy(S::BLADE));
    EXPECT_TRUE(StrategyTypeExtension::IsWeaponStrategy(S::THROW));
    EXPECT_FALSE(StrategyTypeExtension::IsWeaponStrategy(S::HACK));
    EXPECT_FALSE(StrategyTypeExtension::IsWeaponStrategy(S::NONE));
    EXPECT_EQ(WeaponTypeExtension::GetStrategyType(W::THROW), S::THROW);
    // A weapon type without a strategy gives NONE, which in turn matches no weapon, so converting
    // there and back does not return the type.
    EXPECT_EQ(WeaponTypeExtension::GetStrategyType(W::Random), S::NONE);
    EXPECT_EQ(StrategyTypeExtension::GetSpriteName(S::RANDOM), "");
    EXPECT_EQ(StrategyTypeExtension::GetSpriteName(S::GUN), "Ingame_Navi_Recently_Icon_Attack");
}

// Sorting goes by the position in a fixed list. A type missing from it comes before the first
// entry, while NONE is in the list and comes last. Only the sign of the result is checked.
TEST_F(ItemTypeExtensionTest, TheUnlistedBladeStabSortsBeforeEveryListedWeapon) {
    EXPECT_LT(WeaponTypeExtension::StartingSetCompareTo(W::BLADE_STAB, W::PUNCH), 0);
    EXPECT_LT(WeaponTypeExtension::StartingSetCompareTo(W::PUNCH, W::BLUNT), 0);
    EXPECT_GT(WeaponTypeExtension::StartingSetCompareTo(W::NONE, W::THROW), 0) << "NONE is listed last";
    EXPECT_EQ(WeaponTypeExtension::StartingSetCompareTo(W::GUN, W::GUN), 0);
    // Two different types compare as equal here, so a result of 0 does not prove that the types
    // are the same.
    EXPECT_EQ(WeaponTypeExtension::StartingSetCompareTo(W::Random, W::BLADE_STAB), 0) << "both unlisted";
}

TEST_F(ItemTypeExtensionTest, MasteryOrderAndSoundsOfTheWeapons) {
    // Positions 1 to 7 hold weapons. Both neighbours of that range, 0 and 8, give NONE instead of
    // reading outside the list.
    EXPECT_EQ(WeaponTypeExtension::GetSortingMastery(0), W::NONE);
    EXPECT_EQ(WeaponTypeExtension::GetSortingMastery(1), W::PUNCH);
    EXPECT_EQ(WeaponTypeExtension::GetSortingMastery(7), W::BOW);
    EXPECT_EQ(WeaponTypeExtension::GetSortingMastery(8), W::NONE);
    EXPECT_EQ(WeaponTypeExtension::GetSoundFXType(W::GUN, false), ZuE_SOUND_FX_TYPE::WEAPON_GUN);
    // The silencer flag changes the gun only; the bow ignores it. BLADE_STAB has no sound of its
    // own and gets the one of the punch.
    EXPECT_EQ(WeaponTypeExtension::GetSoundFXType(W::GUN, true), ZuE_SOUND_FX_TYPE::USE_SILENCER);
    EXPECT_EQ(WeaponTypeExtension::GetSoundFXType(W::BOW, true), ZuE_SOUND_FX_TYPE::WEAPON_BOW);
    EXPECT_EQ(WeaponTypeExtension::GetSoundFXType(W::BLADE_STAB, false), ZuE_SOUND_FX_TYPE::WEAPON_PUNCH);
    // A thrown weapon is ranged and not melee, so the two questions must not both say yes for it.
    EXPECT_TRUE(WeaponTypeExtension::IsRangedWeapon(W::THROW));
    EXPECT_FALSE(WeaponTypeExtension::IsMeleeWeapon(W::THROW));
    EXPECT_TRUE(WeaponTypeExtension::IsMeleeWeapon(W::BLADE_STAB));
    EXPECT_FALSE(WeaponTypeExtension::IsProjectileWeapon(W::Random));
}

TEST_F(ItemTypeExtensionTest, WeaponIconsFollowTheScene) {
    // Asked before this test enters a scene, so these are the icons used outside battle. Random is
    // the exception: it has its battle icon here already.
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::STAB), "Icon_Stab");
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::BLADE_STAB), "Icon_All");
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::NONE), "Icon_All");
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::Random), "Ingame_Battle_Icon_Random");
    EnterScene(ZuE_GAMESCENE_TYPE::Ingame);
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::STAB), "Ingame_Battle_Icon_Pierce");
    // In battle there is no icon for all weapons, so the two types that showed "Icon_All" get an
    // empty name, which a caller has to expect.
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::BLADE_STAB), "");
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::NONE), "");
    EnterScene(ZuE_GAMESCENE_TYPE::PvE);
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::PUNCH), "Ingame_Battle_Icon_Punch")
        << "the expedition is a battle scene";
    // Going back proves that the name is worked out from the scene at each call and not kept from
    // the battle.
    EnterScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    EXPECT_EQ(WeaponTypeExtension::GetIconName(W::PUNCH), "Icon_Punch");
}

TEST_F(ItemTypeExtensionTest, SpecialItemsLeaveOutThePasscode) {
    // The codes are listed one by one because they have gaps: 53004 and 53006 lie between special
    // items and are not special, so a check on the range from 53001 to 53012 would be wrong.
    for (int code : {53001, 53005, 53007, 53008, 53009, 53010, 53011, 53012})
        EXPECT_TRUE(SpecialItemExtension::IsSpecialItem(static_cast<ZuE_Item>(code))) << code;
    for (int code : {53004, 53006, 52002, 0})
        EXPECT_FALSE(SpecialItemExtension::IsSpecialItem(static_cast<ZuE_Item>(code))) << code;
    EXPECT_TRUE(SpecialItemExtension::IsUsableWaterSide(ZuE_Item::WIZARD_FISHING_POLE));
    EXPECT_FALSE(SpecialItemExtension::IsUsableWaterSide(ZuE_Item::SILENCER));
}

TEST_F(ItemTypeExtensionTest, TagsAndSupplyItemsReadTheirTextKeys) {
    // The quotes and the colour code belong to the key and have to match exactly; the text found
    // replaces the whole of it.
    LocalizationDB::localData.Set("태그_\"[B70000]타숙련도\"", "[B70000]Other mastery");
    LocalizationDB::localData.Set("Lobby_LUI/Shop/Icebox_Desc", "Keeps food fresh");
    LocalizationDB::localData.Set("Lobby_RUI/Dual/Ready_Title", "Ready");
    EXPECT_EQ(ItemOptionExtension::GetDesc(ItemOption::LOW_VETERAN_GRADE), "[B70000]Other mastery");
    EXPECT_EQ(ItemOptionExtension::GetDesc(ItemOption::NONE), "");
    EXPECT_EQ(ReadyItemTypeExtension::GetDesc(ReadyItemType::ICE_BOX), "Keeps food fresh");
    // NONE is a real entry here, with a text and a sprite. The empty answer belongs to values
    // outside the type, such as 5.
    EXPECT_EQ(ReadyItemTypeExtension::GetDesc(ReadyItemType::NONE), "Ready");
    EXPECT_EQ(ReadyItemTypeExtension::GetDesc(static_cast<ReadyItemType>(5)), "");
    EXPECT_EQ(ReadyItemTypeExtension::GetSpriteName(ReadyItemType::NONE), "Lobby_StartOpt_Icon_item");
    EXPECT_EQ(ReadyItemTypeExtension::GetSpriteName(static_cast<ReadyItemType>(5)), "");
    EXPECT_EQ(ItemUseTypeExtension::GetButtonName(ItemUseType::None), "");
    // No text is set for this key, so the Korean word itself comes back.
    EXPECT_EQ(ItemUseTypeExtension::GetButtonName(ItemUseType::DropSupplyItem), "버림");
}

TEST_F(ItemTypeExtensionTest, ColoursOfTagsAndGrades) {
    EXPECT_EQ(ItemOptionExtension::GetColor(ItemOption::NAVI_MATERIAL).ToColor32(), (pf::Color32{114, 227, 110, 255}));
    // Compared as floats because the colour is given in fractions; the others are compared as
    // bytes after conversion.
    EXPECT_EQ(ItemOptionExtension::GetColor(ItemOption::HAVE), (pf::Color{0.7f, 0.37f, 0.2f, 1.f}));
    EXPECT_EQ(ItemOptionExtension::GetColor(ItemOption::NONE), (pf::Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(ItemGradeExtension::GetGradientTopColor(ItemGrade::LEGEND).ToColor32(), (pf::Color32{157, 107, 57, 255}));
    // An item without grade still has a gradient colour, while its name below is empty, so one
    // does not tell about the other.
    EXPECT_EQ(ItemGradeExtension::GetGradientTopColor(ItemGrade::NONE).ToColor32(), (pf::Color32{86, 78, 88, 255}));
    EXPECT_EQ(ItemGradeExtension::GetName(ItemGrade::NONE), "");
    EXPECT_EQ(ItemGradeExtension::GetName(ItemGrade::EPIC), "영웅");
}

} // namespace
