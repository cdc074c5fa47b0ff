#pragma once
// The item enumerations beside the shared ItemType and ItemGrade
// (core/config/ModelEnums.h), and the static helpers that turn an item type,
// grade, tag, weapon type, strategy type, special item or supply item into a
// display name, an icon or sprite name, a colour, a sort key or a rule
// answer. Display names are texts of the text database looked up by their
// Korean source text; a key without text shows the key itself.
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "core/sound/SoundEnums.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"

class ItemData;

namespace Duskwarden::Model {

PF_ENUM(ItemSubType, std::int32_t, (NONE, 0), (STAMINA_FOOD_ALCHOL, 1), (EVOLUTION, 2));

PF_ENUM(TopItemType, std::int32_t, (PROTECTOR, 0), (HEALTH_FOOD, 1), (STAMINA_FOOD, 2), (WEAPON, 3), (TRAP, 4),
        (MISC, 5));

// The equipment slots, in the order the equipment screens list them.
PF_ENUM(EquipableItemType, std::int32_t, (HEAD_PROTECTOR, 3), (ARM_PROTECTOR, 1), (CHEST_PROTECTOR, 2),
        (LEG_PROTECTOR, 4), (TRINKET, 5), (WEAPON, 8));

// The tag the item popup and the crafting navigator put on an item.
PF_ENUM(ItemOption, std::int32_t, (NONE, 0), (HAVE, 1), (RECOMMAND, 2), (TRASH, 3), (BROKEN, 4), (NAVI_MATERIAL, 5),
        (LOW_VETERAN_GRADE, 6));

// How the crafting navigator groups an item; 1 to 8 are the weapon types of
// the same number.
PF_ENUM(StrategyType, std::int32_t, (NONE, 0), (BLADE, 1), (BOW, 2), (BLADE_STAB, 3), (BLUNT, 4), (GUN, 5), (STAB, 6),
        (PUNCH, 7), (THROW, 8), (HACK, 9), (TRAP, 10), (RANDOM, 11));

// The action a button of the item popup stands for.
PF_ENUM(ItemUseType, std::int32_t, (None, 0), (Get, 1), (Mix, 2), (Abandon, 3), (Use, 4), (Drop, 5), (UnEquip, 6),
        (Equip, 7), (Install, 8), (CastingToGet, 9), (DropSupplyItem, 10), (Upload, 11), (Download, 12));

// The pre-match supply items.
PF_ENUM(ReadyItemType, std::int32_t, (NONE, 100), (LIGHT_LUNCH_BOX, 0), (OFFENSIVE_SUPPLY_BOX, 1),
        (DEFFENSIVE_SUPPLY_BOX, 2), (ICE_BOX, 3), (INVENTORY_EXTENDER, 4));

PF_ENUM(WeaponEnhanceResult, std::int32_t, (NONE, 0), (FAILED, 1), (SUCCEED, 2));

PF_ENUM(StaminaFoodCategory, std::int32_t, (NONE, 0), (ALCHOLIC_DRINK, 1));

// The item codes the client handles by code.
PF_ENUM(ZuE_Item, std::int32_t, (NONE, 0), (CRUDE_GLOVE, 11000), (CRUDE_BAT, 12000), (CRUDE_AX, 13000),
        (CRUDE_AWL, 14000), (CRUDE_BALL, 16000), (CRUDE_BOW, 17000), (CRUDE_GUN, 18000), (HEARTBIT_SENSOR, 23017),
        (OPG, 23018), (RADAR, 23020), (QUEEN_OF_HEART, 22045), (BOOTS_OF_ZEPHYRUS, 24018), (BREAD, 31007),
        (SORGHUM_WINE, 32014), (ARROW, 41001), (BULLET, 42001), (NAIL, 52001), (WHETSTONE, 52002), (SILENCER, 53001),
        (SYSTEM_PASSCODE, 53004), (STIMULANT, 53005), (SMOKE_SHELL, 53007), (JEOMHYEOLBUB, 53008), (NETWORK_PC, 53009),
        (CLANG_CLATTER, 53010), (WIZARD_FISHING_POLE, 53011), (COARSE_SILENCER, 53012));

class ItemTypeExtension {
public:
    ItemTypeExtension() = delete;

    // Empty for NONE and WEAPON (a weapon is named by its weapon type).
    static std::string GetItemTypeName(ItemType type);
    // The status icon of an equipment slot type; empty for the others.
    static std::string GetTypeIcon(ItemType type);
    // WEAPON 0, HEAD 1, CHEST 2, ARM 3, LEG 4, TRINKET 5; -1 otherwise.
    static int GetEquipSlotNumber(ItemType type);
    static std::string GetNavigatorObejctName(ItemType itemType, ZuE_WEAPON_TYPE weaponType);
    static int GetNavigatorCategoryIndex(ItemType type);
    static bool IsEquipable(ItemType type);
    // Skill ids of the debuffs eating the item gives: an alcoholic stamina
    // food gives 10010 before 10009, any other stamina food 10009, a health
    // food 10008, anything else none. A null row is not alcoholic.
    static std::vector<std::int32_t> GetRecoveryDebuff(ItemType type, const ItemData* itemData);
    static bool IsMatchingStartingSetType(ItemType itemType, ZuE_StartingSetType setType);
    static bool IsCheckItemPopupButton(ItemType type);
};

class ItemGradeExtension {
public:
    ItemGradeExtension() = delete;

    static std::string GetName(ItemGrade grade);
    // The grade's opaque colour of the constants; COMMON's for every other value.
    static pf::Color GetGradientTopColor(ItemGrade grade);
};

class ItemOptionExtension {
public:
    ItemOptionExtension() = delete;

    static std::string GetDesc(ItemOption option);
    // Opaque; white for NONE and undefined values.
    static pf::Color GetColor(ItemOption option);
};

class ItemUseTypeExtension {
public:
    ItemUseTypeExtension() = delete;

    static std::string GetButtonName(ItemUseType _Type);
};

class WeaponTypeExtension {
public:
    WeaponTypeExtension() = delete;

    static std::string GetName(ZuE_WEAPON_TYPE type);
    static StrategyType GetStrategyType(ZuE_WEAPON_TYPE type);
    // The battle scenes' icon set in a battle scene, the lobby's elsewhere.
    static std::string GetIconName(ZuE_WEAPON_TYPE type);
    static bool IsProjectileWeapon(ZuE_WEAPON_TYPE type);
    static bool IsRangedWeapon(ZuE_WEAPON_TYPE type);
    static bool IsMeleeWeapon(ZuE_WEAPON_TYPE type);
    static bool IsSameWeapon(ZuE_WEAPON_TYPE weaponType, ZuE_WEAPON_TYPE type);
    // An item of BLADE_STAB counts for STAB and BLADE; otherwise the two are
    // equal. One-way on purpose: ItemData::isContainWeaponType is the
    // two-way test.
    static bool IsContainsWeapon(ZuE_WEAPON_TYPE itemWeaponType, ZuE_WEAPON_TYPE type);
    // Position 1 to 7 of the mastery order; NONE elsewhere.
    static ZuE_WEAPON_TYPE GetSortingMastery(int index);
    static ZuE_SOUND_FX_TYPE GetSoundFXType(ZuE_WEAPON_TYPE type, bool useSilencer);
    // Sort keys of an item type in equipment lists and in item lists.
    static int EquipmentOrder(ItemType type);
    static int ItemTypeOrder(ItemType type);
    // Negative, 0 or positive as x's place in the starting-set weapon order
    // is before, at or after y's; an unlisted type has place -1.
    static int StartingSetCompareTo(ZuE_WEAPON_TYPE x, ZuE_WEAPON_TYPE y);
};

class StrategyTypeExtension {
public:
    StrategyTypeExtension() = delete;

    static std::string GetSpriteName(StrategyType type);
    static std::string GetName(StrategyType type);
    static bool IsWeaponStrategy(StrategyType type);
    static bool CompareWithWeaponType(StrategyType strategyType, ZuE_WEAPON_TYPE weaponType);
};

class SpecialItemExtension {
public:
    SpecialItemExtension() = delete;

    static bool IsSpecialItem(ZuE_Item item);
    static bool IsUsableWaterSide(ZuE_Item item);
};

class ReadyItemTypeExtension {
public:
    ReadyItemTypeExtension() = delete;

    static std::string GetSpriteName(ReadyItemType type);
    static std::string GetDesc(ReadyItemType type);
};

} // namespace Duskwarden::Model
