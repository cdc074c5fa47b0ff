/*
 * Answers display, sorting and rule questions about enum values with static functions that keep no
 * state of their own. Most are a switch whose default gives a harmless answer such as an empty
 * string, -1 or NONE, so an undefined value is not reported as an error. Display names pass
 * through Text to the text database, while icon and sprite names are returned as literals. Some
 * rules test ranges of enum numbers instead of names, so they depend on the numbering of the
 * enums. GetIconName also depends on the scene that is running.
 */
#include "data/model/ItemTypeExtension.h"

#include <algorithm>

#include "core/app/ZuGameManager.h"
#include "core/config/ZuConstants.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

// The Korean literals passed here are lookup keys, not finished labels; rewording one makes it ask
// for a different entry.
std::string Text(std::string_view key) { return LocalizationDB::Dynamic(key); }

// Tests the raw number, so the navigator, equip and starting-set rules built on it follow the
// numbering of ItemType. A new type numbered 1 to 5 would count as armour in all of them; 0 and 6
// do not.
bool IsProtectorOrTrinket(ItemType type) {
    const auto n = static_cast<std::int32_t>(type);
    return n >= 1 && n <= 5;
}

pf::Color Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return pf::Color::FromColor32(pf::Color32{r, g, b, 255});
}

} // namespace

// ---- ItemTypeExtension ----

std::string ItemTypeExtension::GetItemTypeName(ItemType type) {
    switch (type) {
    case ItemType::ARM_PROTECTOR: return Text("팔");
    case ItemType::CHEST_PROTECTOR: return Text("옷");
    case ItemType::HEAD_PROTECTOR: return Text("머리");
    case ItemType::LEG_PROTECTOR: return Text("다리");
    case ItemType::TRINKET: return Text("장식");
    case ItemType::HEALTH_FOOD: return Text("체력");
    case ItemType::STAMINA_FOOD: return Text("스테미너");
    case ItemType::ENHANCEMENT: return Text("강화");
    case ItemType::AMMO: return Text("장전용");
    case ItemType::TRAP: return Text("트랩");
    case ItemType::MATERIAL: return Text("재료");
    case ItemType::SPECIAL: return Text("특수");
    default: return {};
    }
}

std::string ItemTypeExtension::GetTypeIcon(ItemType type) {
    switch (type) {
    case ItemType::ARM_PROTECTOR: return "Ingame_Status_Icon_arm_02";
    case ItemType::CHEST_PROTECTOR: return "Ingame_Status_Icon_armor_02";
    case ItemType::HEAD_PROTECTOR: return "Ingame_Status_Icon_head_02";
    case ItemType::LEG_PROTECTOR: return "Ingame_Status_Icon_leg_02";
    case ItemType::TRINKET: return "Ingame_Status_Icon_deco_02";
    case ItemType::WEAPON: return "Ingame_Status_Icon_weapon_02";
    default: return {};
    }
}

// The weapon owns slot 0, so a caller has to test for a negative result, not for zero, to detect
// an item without a slot.
int ItemTypeExtension::GetEquipSlotNumber(ItemType type) {
    switch (type) {
    case ItemType::WEAPON: return 0;
    case ItemType::HEAD_PROTECTOR: return 1;
    case ItemType::CHEST_PROTECTOR: return 2;
    case ItemType::ARM_PROTECTOR: return 3;
    case ItemType::LEG_PROTECTOR: return 4;
    case ItemType::TRINKET: return 5;
    default: return -1;
    }
}

// Builds a name from a group prefix and a number, which for a weapon is its weapon type and for
// the other groups the item type. AMMO belongs to no group here and gives an empty name.
std::string ItemTypeExtension::GetNavigatorObejctName(ItemType itemType, ZuE_WEAPON_TYPE weaponType) {
    const auto type = static_cast<std::int32_t>(itemType);
    // This has to come before the switch, which has no cases for armour. A type numbered 3 gives
    // "Check_Armor_3".
    if (IsProtectorOrTrinket(itemType)) return pf::Format("Check_Armor_{0}", type);
    switch (itemType) {
    case ItemType::HEALTH_FOOD:
    case ItemType::STAMINA_FOOD: return pf::Format("Check_Food_{0}", type);
    // weaponType matters only in this case: GUN, number 5, gives "Check_Weapon_5".
    case ItemType::WEAPON: return pf::Format("Check_Weapon_{0}", static_cast<std::int32_t>(weaponType));
    // Traps share the weapon prefix under a fixed number, so neither argument's number goes into
    // the name.
    case ItemType::TRAP: return pf::Format("Check_Weapon_{0}", 12);
    case ItemType::ENHANCEMENT:
    case ItemType::MATERIAL:
    case ItemType::SPECIAL: return pf::Format("Check_Miscellany_{0}", type);
    default: return {};
    }
}

// The indexes follow the name prefixes of GetNavigatorObejctName: 0 weapon, 1 armour, 2 food, 3
// miscellany. The last is also the fallback, so AMMO and undefined types land in 3 although they
// have no object name.
int ItemTypeExtension::GetNavigatorCategoryIndex(ItemType type) {
    if (type == ItemType::WEAPON || type == ItemType::TRAP) return 0;
    if (IsProtectorOrTrinket(type)) return 1;
    if (type == ItemType::HEALTH_FOOD || type == ItemType::STAMINA_FOOD) return 2;
    return 3;
}

// Must agree with GetEquipSlotNumber, which lists the same types by name while this one uses the
// number range; a new equipment type has to satisfy both.
bool ItemTypeExtension::IsEquipable(ItemType type) { return IsProtectorOrTrinket(type) || type == ItemType::WEAPON; }

std::vector<std::int32_t> ItemTypeExtension::GetRecoveryDebuff(ItemType type, const ItemData* itemData) {
    constexpr auto STUFFED_E = static_cast<std::int32_t>(Skill::STUFFED_E);
    constexpr auto OVERHYDRATION_E = static_cast<std::int32_t>(Skill::OVERHYDRATION_E);
    constexpr auto HANGOVER_E = static_cast<std::int32_t>(Skill::HANGOVER_E);
    if (type == ItemType::STAMINA_FOOD) {
        // The pointer is tested first so that the short-circuit keeps a null row from being
        // called. Returning here also fixes the order, with the hangover ahead of the debuff
        // common to stamina food.
        if (itemData && itemData->IsAlcoholItem()) return {HANGOVER_E, OVERHYDRATION_E};
        return {OVERHYDRATION_E};
    }
    // The row is not consulted for health food, so an alcohol mark on it would change nothing.
    if (type == ItemType::HEALTH_FOOD) return {STUFFED_E};
    return {};
}

// Armour and weapons each belong to one set type; other items, such as food, match no set type at
// all.
bool ItemTypeExtension::IsMatchingStartingSetType(ItemType itemType, ZuE_StartingSetType setType) {
    if (IsProtectorOrTrinket(itemType)) return setType == ZuE_StartingSetType::ARMOR;
    if (itemType == ItemType::WEAPON) return setType == ZuE_StartingSetType::WEAPON;
    return false;
}

// Narrower than the miscellany group of the navigator: ENHANCEMENT and AMMO are left out.
bool ItemTypeExtension::IsCheckItemPopupButton(ItemType type) {
    return type == ItemType::MATERIAL || type == ItemType::SPECIAL;
}

// ---- ItemGradeExtension ----

std::string ItemGradeExtension::GetName(ItemGrade grade) {
    // An undefined grade gets no name here but still gets the common colour from
    // GetGradientTopColor, so a label may be blank while its colour is set.
    switch (grade) {
    case ItemGrade::COMMON: return Text("일반");
    case ItemGrade::UNCOMMON: return Text("고급");
    case ItemGrade::RARE: return Text("희귀");
    case ItemGrade::EPIC: return Text("영웅");
    case ItemGrade::LEGEND: return Text("전설");
    default: return {};
    }
}

pf::Color ItemGradeExtension::GetGradientTopColor(ItemGrade grade) {
    using C = ZuConstants::Colors;
    switch (grade) {
    case ItemGrade::UNCOMMON: return pf::Color::FromColor32(C::UNCOMMON_GRADE);
    case ItemGrade::RARE: return pf::Color::FromColor32(C::RARE_GRADE);
    case ItemGrade::EPIC: return pf::Color::FromColor32(C::EPIC_GRADE);
    case ItemGrade::LEGEND: return pf::Color::FromColor32(C::LEGEND_GRADE);
    default: return pf::Color::FromColor32(C::COMMON_GRADE);
    }
}

// ---- ItemOptionExtension ----

std::string ItemOptionExtension::GetDesc(ItemOption option) {
    // The bracketed colour code is part of each key, so removing or changing it would look up
    // another entry.
    switch (option) {
    case ItemOption::HAVE: return Text("[DC6700]보유중");
    case ItemOption::RECOMMAND: return Text("[29F0E4]추천");
    case ItemOption::TRASH: return Text("[8A8A8A]쓸모없음");
    case ItemOption::BROKEN: return Text("[ff0003]파괴위험");
    case ItemOption::NAVI_MATERIAL: return Text("[72E26EFF]목표 재료");
    // The escaped quotes belong to the key as well.
    case ItemOption::LOW_VETERAN_GRADE: return Text("태그_\"[B70000]타숙련도\"");
    default: return {};
    }
}

pf::Color ItemOptionExtension::GetColor(ItemOption option) {
    switch (option) {
    case ItemOption::HAVE: return pf::Color{0.7f, 0.37f, 0.2f, 1.f};
    case ItemOption::RECOMMAND: return pf::Color{0.1f, 0.6f, 0.57f, 1.f};
    case ItemOption::TRASH: return pf::Color{0.45f, 0.45f, 0.45f, 1.f};
    case ItemOption::BROKEN: return pf::Color{1.f, 0.f, 0.01f, 1.f};
    case ItemOption::NAVI_MATERIAL: return Opaque(114, 227, 110);
    // The same red as the B70000 in this tag's text key: hexadecimal B7 is 11 * 16 + 7 = 183.
    case ItemOption::LOW_VETERAN_GRADE: return Opaque(183, 0, 0);
    default: return pf::Color{1.f, 1.f, 1.f, 1.f};
    }
}

// ---- ItemUseTypeExtension ----

std::string ItemUseTypeExtension::GetButtonName(ItemUseType _Type) {
    switch (_Type) {
    case ItemUseType::Get: return Text("획득");
    case ItemUseType::Mix: return Text("제작");
    // Three different actions share one label, so code that handles the button must keep the
    // ItemUseType and cannot work back from the text.
    case ItemUseType::Abandon:
    case ItemUseType::Drop:
    case ItemUseType::DropSupplyItem: return Text("버림");
    case ItemUseType::Use: return Text("사용");
    case ItemUseType::UnEquip: return Text("해제");
    case ItemUseType::Equip: return Text("장착");
    case ItemUseType::Install: return Text("설치");
    case ItemUseType::CastingToGet: return Text("줍기 시전");
    case ItemUseType::Upload: return Text("공유");
    case ItemUseType::Download: return Text("가지기");
    default: return {};
    }
}

// ---- WeaponTypeExtension ----

std::string WeaponTypeExtension::GetName(ZuE_WEAPON_TYPE type) {
    using W = ZuE_WEAPON_TYPE;
    switch (type) {
    case W::BLADE: return Text("베기");
    case W::BOW: return Text("활");
    case W::BLADE_STAB: return Text("베기/찌르기");
    case W::BLUNT: return Text("둔기");
    case W::GUN: return Text("총");
    case W::STAB: return Text("찌르기");
    case W::PUNCH: return Text("권법");
    case W::THROW: return Text("던지기");
    default: return {};
    }
}

// The cast works because StrategyType repeats the weapon type numbers 1 to 8: 7 is PUNCH in both.
// Numbers outside that range, such as 0 or 9, become NONE, which StrategyTypeExtension presents as
// armour.
StrategyType WeaponTypeExtension::GetStrategyType(ZuE_WEAPON_TYPE type) {
    const auto n = static_cast<std::int32_t>(type);
    return n >= 1 && n <= 8 ? static_cast<StrategyType>(n) : StrategyType::NONE;
}

std::string WeaponTypeExtension::GetIconName(ZuE_WEAPON_TYPE type) {
    using W = ZuE_WEAPON_TYPE;
    // The scene is read on each call, so a name kept from the lobby is not the one a battle scene
    // would get. STAB, for example, changes from "Icon_Stab" to "Ingame_Battle_Icon_Pierce".
    if (ZuGameManager::IsBattleSecne(ZuGameManager::Instance().p_currentGameScene())) {
        switch (type) {
        case W::BLADE: return "Ingame_Battle_Icon_Blade";
        case W::BOW: return "Ingame_Battle_Icon_Bow";
        case W::BLUNT: return "Ingame_Battle_Icon_Blunt";
        case W::GUN: return "Ingame_Battle_Icon_Gun";
        case W::STAB: return "Ingame_Battle_Icon_Pierce";
        case W::PUNCH: return "Ingame_Battle_Icon_Punch";
        case W::THROW: return "Ingame_Battle_Icon_Throw";
        case W::Random: return "Ingame_Battle_Icon_Random";
        // BLADE_STAB and NONE have no battle icon and end here with an empty name; outside battle
        // the same values get "Icon_All".
        default: return {};
        }
    }
    switch (type) {
    case W::BLADE: return "Icon_Blade";
    case W::BOW: return "Icon_Bow";
    case W::BLUNT: return "Icon_Blunt";
    case W::GUN: return "Icon_Gun";
    case W::STAB: return "Icon_Stab";
    case W::PUNCH: return "Icon_Punch";
    case W::THROW: return "Icon_Throw";
    // Random uses the battle icon name in both sets.
    case W::Random: return "Ingame_Battle_Icon_Random";
    default: return "Icon_All";
    }
}

bool WeaponTypeExtension::IsProjectileWeapon(ZuE_WEAPON_TYPE type) {
    return type == ZuE_WEAPON_TYPE::BOW || type == ZuE_WEAPON_TYPE::GUN || type == ZuE_WEAPON_TYPE::THROW;
}

bool WeaponTypeExtension::IsRangedWeapon(ZuE_WEAPON_TYPE type) { return IsProjectileWeapon(type); }

// Not the opposite of IsProjectileWeapon: NONE and Random are neither melee nor projectile, so a
// false answer here does not mean a ranged weapon.
bool WeaponTypeExtension::IsMeleeWeapon(ZuE_WEAPON_TYPE type) {
    using W = ZuE_WEAPON_TYPE;
    return type == W::BLADE || type == W::BLADE_STAB || type == W::BLUNT || type == W::STAB || type == W::PUNCH;
}

bool WeaponTypeExtension::IsSameWeapon(ZuE_WEAPON_TYPE weaponType, ZuE_WEAPON_TYPE type) { return weaponType == type; }

// For an item of BLADE_STAB, asking for BLADE gives true; for an item of BLADE, asking for
// BLADE_STAB gives false. The order of the arguments therefore matters, unlike in IsSameWeapon.
bool WeaponTypeExtension::IsContainsWeapon(ZuE_WEAPON_TYPE itemWeaponType, ZuE_WEAPON_TYPE type) {
    if (itemWeaponType == ZuE_WEAPON_TYPE::BLADE_STAB)
        return type == ZuE_WEAPON_TYPE::STAB || type == ZuE_WEAPON_TYPE::BLADE;
    return itemWeaponType == type;
}

// Positions start at 1, so index 0 gives NONE. BLADE_STAB has no position, and a list filled from
// here holds only single weapon types.
ZuE_WEAPON_TYPE WeaponTypeExtension::GetSortingMastery(int index) {
    using W = ZuE_WEAPON_TYPE;
    switch (index) {
    case 1: return W::PUNCH;
    case 2: return W::BLUNT;
    case 3: return W::BLADE;
    case 4: return W::STAB;
    case 5: return W::THROW;
    case 6: return W::GUN;
    case 7: return W::BOW;
    default: return W::NONE;
    }
}

ZuE_SOUND_FX_TYPE WeaponTypeExtension::GetSoundFXType(ZuE_WEAPON_TYPE type, bool useSilencer) {
    using W = ZuE_WEAPON_TYPE;
    using S = ZuE_SOUND_FX_TYPE;
    switch (type) {
    case W::BLADE: return S::WEAPON_BLADE;
    case W::BOW: return S::WEAPON_BOW;
    case W::BLUNT: return S::WEAPON_BLUNT;
    // The silencer flag affects guns only; the other types ignore it.
    case W::GUN: return useSilencer ? S::USE_SILENCER : S::WEAPON_GUN;
    case W::STAB: return S::WEAPON_PIERCE;
    case W::THROW: return S::WEAPON_THROW;
    // Serves PUNCH and also BLADE_STAB, NONE and Random, so a caller gets a usable sound type
    // whatever it passes.
    default: return S::WEAPON_PUNCH;
    }
}

// Each key is GetEquipSlotNumber plus one: the weapon goes from 0 to 1 and a type without a slot
// from -1 to 0. In an ascending sort, items that are not equipment therefore come before the
// weapon.
int WeaponTypeExtension::EquipmentOrder(ItemType type) {
    switch (type) {
    case ItemType::WEAPON: return 1;
    case ItemType::HEAD_PROTECTOR: return 2;
    case ItemType::CHEST_PROTECTOR: return 3;
    case ItemType::ARM_PROTECTOR: return 4;
    case ItemType::LEG_PROTECTOR: return 5;
    case ItemType::TRINKET: return 6;
    default: return 0;
    }
}

// Keys 1 to 6 repeat EquipmentOrder and should change together with it. The fallback differs: here
// unlisted types sort last.
int WeaponTypeExtension::ItemTypeOrder(ItemType type) {
    switch (type) {
    case ItemType::WEAPON: return 1;
    case ItemType::HEAD_PROTECTOR: return 2;
    case ItemType::CHEST_PROTECTOR: return 3;
    case ItemType::ARM_PROTECTOR: return 4;
    case ItemType::LEG_PROTECTOR: return 5;
    case ItemType::TRINKET: return 6;
    case ItemType::HEALTH_FOOD: return 7;
    case ItemType::STAMINA_FOOD: return 8;
    case ItemType::AMMO: return 9;
    case ItemType::MATERIAL: return 10;
    case ItemType::ENHANCEMENT: return 11;
    case ItemType::TRAP: return 12;
    // SPECIAL has no case and shares 13 with undefined types, so this key alone does not separate
    // them.
    default: return 13;
    }
}

int WeaponTypeExtension::StartingSetCompareTo(ZuE_WEAPON_TYPE x, ZuE_WEAPON_TYPE y) {
    const auto& order = ZuConstants::StartingSet::WEAPON_TYPE_SORT_ORDER();
    const auto place = [&order](ZuE_WEAPON_TYPE type) {
        const auto it = std::find(order.begin(), order.end(), type);
        // Unlisted types sort ahead of the listed ones, whose places start at 0, and two unlisted
        // types compare as equal.
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    const int a = place(x);
    const int b = place(y);
    // Reduces the places to -1, 0 or 1: places 2 and 5 give -1, and swapping the arguments gives
    // 1.
    return a < b ? -1 : (a > b ? 1 : 0);
}

// ---- StrategyTypeExtension ----

std::string StrategyTypeExtension::GetSpriteName(StrategyType type) {
    // NONE stands for armour here, hence the defence sprite, and the eight weapon strategies share
    // one attack sprite. RANDOM reaches the end and has no sprite, although GetName has a text for
    // it.
    if (type == StrategyType::NONE) return "Ingame_Navi_Recently_Icon_Defense";
    if (IsWeaponStrategy(type)) return "Ingame_Navi_Recently_Icon_Attack";
    if (type == StrategyType::HACK) return "Ingame_Navi_Recently_Icon_Hacking";
    if (type == StrategyType::TRAP) return "Ingame_Navi_Recently_Icon_Trap";
    return {};
}

std::string StrategyTypeExtension::GetName(StrategyType type) {
    using T = StrategyType;
    switch (type) {
    case T::NONE: return Text("방어구");
    case T::BLADE: return Text("베기");
    case T::BOW: return Text("활");
    case T::BLADE_STAB: return Text("베기/찌르기");
    case T::BLUNT: return Text("둔기");
    case T::GUN: return Text("총");
    case T::STAB: return Text("찌르기");
    case T::PUNCH: return Text("권법");
    case T::THROW: return Text("던지기");
    case T::HACK: return Text("해킹");
    case T::TRAP: return Text("트랩");
    case T::RANDOM: return Text("랜덤");
    default: return {};
    }
}

// Uses the same bounds as WeaponTypeExtension::GetStrategyType; HACK, TRAP and RANDOM, numbered 9
// to 11, lie above them.
bool StrategyTypeExtension::IsWeaponStrategy(StrategyType type) {
    const auto n = static_cast<std::int32_t>(type);
    return n >= 1 && n <= 8;
}

// Not a comparison of numbers, because blade and stab overlap with the combined type: strategy
// BLADE also accepts a BLADE_STAB weapon. Strategies that are not weapon strategies match nothing,
// not even weapon type NONE.
bool StrategyTypeExtension::CompareWithWeaponType(StrategyType strategyType, ZuE_WEAPON_TYPE weaponType) {
    using T = StrategyType;
    using W = ZuE_WEAPON_TYPE;
    switch (strategyType) {
    case T::BLADE: return weaponType == W::BLADE || weaponType == W::BLADE_STAB;
    case T::BOW: return weaponType == W::BOW;
    case T::BLADE_STAB: return weaponType == W::BLADE || weaponType == W::STAB;
    case T::BLUNT: return weaponType == W::BLUNT;
    case T::GUN: return weaponType == W::GUN;
    case T::STAB: return weaponType == W::BLADE_STAB || weaponType == W::STAB;
    case T::PUNCH: return weaponType == W::PUNCH;
    case T::THROW: return weaponType == W::THROW;
    default: return false;
    }
}

// ---- SpecialItemExtension ----

bool SpecialItemExtension::IsSpecialItem(ZuE_Item item) {
    using I = ZuE_Item;
    // Items are listed singly because their codes are not a clean range: SYSTEM_PASSCODE, 53004,
    // lies between SILENCER and STIMULANT but is not special. A new item stays ordinary until it
    // is added here.
    switch (item) {
    case I::SILENCER:
    case I::STIMULANT:
    case I::SMOKE_SHELL:
    case I::JEOMHYEOLBUB:
    case I::NETWORK_PC:
    case I::CLANG_CLATTER:
    case I::WIZARD_FISHING_POLE:
    case I::COARSE_SILENCER: return true;
    default: return false;
    }
}

bool SpecialItemExtension::IsUsableWaterSide(ZuE_Item item) { return item == ZuE_Item::WIZARD_FISHING_POLE; }

// ---- ReadyItemTypeExtension ----

std::string ReadyItemTypeExtension::GetSpriteName(ReadyItemType type) {
    using R = ReadyItemType;
    // NONE is 100 and has an icon of its own, while 0 is the lunch box; a zeroed value therefore
    // shows the lunch box, not an empty choice.
    switch (type) {
    case R::LIGHT_LUNCH_BOX: return "Lobby_Shop_StartOpt_Icon__Lunch";
    case R::OFFENSIVE_SUPPLY_BOX: return "Lobby_Shop_StartOpt_Icon__Abox";
    case R::DEFFENSIVE_SUPPLY_BOX: return "Lobby_Shop_StartOpt_Icon__Dbox";
    case R::ICE_BOX: return "Lobby_Shop_StartOpt_Icon__Ibox";
    case R::INVENTORY_EXTENDER: return "Lobby_Shop_StartOpt_Icon_bag";
    case R::NONE: return "Lobby_StartOpt_Icon_item";
    default: return {};
    }
}

std::string ReadyItemTypeExtension::GetDesc(ReadyItemType type) {
    using R = ReadyItemType;
    // Fixes the first two parts of the text path for the supply items. These texts are found by
    // path, not by Korean source text as in Text.
    const auto shop = [](std::string_view last) {
        return LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::Shop, last);
    };
    switch (type) {
    case R::LIGHT_LUNCH_BOX: return shop("Lightlunch_Desc");
    case R::OFFENSIVE_SUPPLY_BOX: return shop("Asupplybox_Desc");
    case R::DEFFENSIVE_SUPPLY_BOX: return shop("Dsupplybox_Desc");
    case R::ICE_BOX: return shop("Icebox_Desc");
    case R::INVENTORY_EXTENDER: return shop("Backpack_Desc");
    // The empty choice takes its text from another branch of the lobby texts, so it cannot use the
    // shop helper.
    case R::NONE: return LocalizationControl::GetTextData(eTextPath_01::Lobby_RUI, eTextPath_02::Dual, "Ready_Title");
    default: return {};
    }
}

} // namespace Duskwarden::Model
