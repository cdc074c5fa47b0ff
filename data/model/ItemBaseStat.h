#pragma once
// An item's stats: the base ability a stat changes with its value
// (ItemBaseStat), the item table's option row that says whether a positive
// value is good for the player (ItemOptionData), and the texts and colours
// of a stat line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// How the sign of a stat value is judged.
PF_ENUM(ItemOptionColor, std::int32_t, (NONE, 0), (NORMAL, 1), (ADVANTAGE, 2), (DISADVANTAGE, 3));

// What a stat changes, in families of consecutive codes: 1xx item and
// character attack, defence, health and stamina; 11xx/12xx fixed and rate
// true damage; 21xx/22xx damage taken; 31xx-34xx critical damage, critical
// rate and hit rate; 41xx/42xx recovery; 51xx search chances; 52xx search and
// move costs; 60xx steal, failure, injury, noise, hacking, bonuses and wear;
// 90xx the material grade an item stands for.
PF_ENUM(ItemBaseAbility, std::int32_t, (NONE, 0), (ITEM_AP, 101), ITEM_AP_RATE, ITEM_DP, ITEM_DP_RATE, CHR_AP,
        CHR_AP_RATE, CHR_DP, CHR_DP_RATE, CHR_MAX_HP, CHR_MAX_SP, CHR_MAX_HP_RATE, CHR_MAX_SP_RATE, TOTAL_AP_RATE,
        TOTAL_DP_RATE, (ITEM_AP_GROWING_BY_CHR_LV, 121), (TRUE_DMG_TRAP, 1101), TRUE_DMG_ONHIT, TRUE_DMG_ONHIT_MELEE,
        TRUE_DMG_ONHIT_RANGED, TRUE_DMG_ONHIT_PUNCH, TRUE_DMG_ONHIT_BLUNT, TRUE_DMG_ONHIT_BLADE, TRUE_DMG_ONHIT_STAB,
        TRUE_DMG_ONHIT_THROW, TRUE_DMG_ONHIT_BOW, TRUE_DMG_ONHIT_GUN, (TRUE_DMG_TRAP_RATE, 1201), TRUE_DMG_RATE_ONHIT,
        TRUE_DMG_RATE_ONHIT_MELEE, TRUE_DMG_RATE_ONHIT_RANGED, TRUE_DMG_RATE_ONHIT_PUNCH, TRUE_DMG_RATE_ONHIT_BLUNT,
        TRUE_DMG_RATE_ONHIT_BLADE, TRUE_DMG_RATE_ONHIT_STAB, TRUE_DMG_RATE_ONHIT_THROW, TRUE_DMG_RATE_ONHIT_BOW,
        TRUE_DMG_RATE_ONHIT_GUN, (DMGED_BY_TRAP, 2101), DMGED_BY_ONHIT, DMGED_BY_MELEE, DMGED_BY_RANGED, DMGED_BY_PUNCH,
        DMGED_BY_BLUNT, DMGED_BY_BLADE, DMGED_BY_STAB, DMGED_BY_THROW, DMGED_BY_BOW, DMGED_BY_GUN, DMGED_BY_CRIT,
        DMGED_BY_SKILLTYPE, (DMGED_RATE_BY_TRAP, 2201), DMGED_RATE_BY_ONHIT, DMGED_RATE_BY_MELEE, DMGED_RATE_BY_RANGED,
        DMGED_RATE_BY_PUNCH, DMGED_RATE_BY_BLUNT, DMGED_RATE_BY_BLADE, DMGED_RATE_BY_STAB, DMGED_RATE_BY_THROW,
        DMGED_RATE_BY_BOW, DMGED_RATE_BY_GUN, DMGED_RATE_BY_CRIT, DMGED_RATE_BY_SKILLTYPE, (CRIT_DMG_ONHIT, 3101),
        CRIT_DMG_ONHIT_MELEE, CRIT_DMG_ONHIT_RANGED, CRIT_DMG_ONHIT_PUNCH, CRIT_DMG_ONHIT_BLUNT, CRIT_DMG_ONHIT_BLADE,
        CRIT_DMG_ONHIT_STAB, CRIT_DMG_ONHIT_THROW, CRIT_DMG_ONHIT_BOW, CRIT_DMG_ONHIT_GUN, (CRIT_DMG_RATE_ONHIT, 3201),
        CRIT_DMG_RATE_ONHIT_MELEE, CRIT_DMG_RATE_ONHIT_RANGED, CRIT_DMG_RATE_ONHIT_PUNCH, CRIT_DMG_RATE_ONHIT_BLUNT,
        CRIT_DMG_RATE_ONHIT_BLADE, CRIT_DMG_RATE_ONHIT_STAB, CRIT_DMG_RATE_ONHIT_THROW, CRIT_DMG_RATE_ONHIT_BOW,
        CRIT_DMG_RATE_ONHIT_GUN, (CRIT_RATE, 3301), CRIT_RATE_ONHIT_MELEE, CRIT_RATE_ONHIT_RANGED,
        CRIT_RATE_ONHIT_PUNCH, CRIT_RATE_ONHIT_BLUNT, CRIT_RATE_ONHIT_BLADE, CRIT_RATE_ONHIT_STAB,
        CRIT_RATE_ONHIT_THROW, CRIT_RATE_ONHIT_BOW, CRIT_RATE_ONHIT_GUN, (HITRATE, 3401), HITRATE_MELEE, HITRATE_RANGED,
        HITRATE_PUNCH, HITRATE_BLUNT, HITRATE_BLADE, HITRATE_STAB, HITRATE_THROW, HITRATE_BOW, HITRATE_GUN,
        (ITEM_HPRCVRY, 4101), ITEM_SPRCVRY, (ITEM_HPRCVRY_ON_MAX_HP, 4201), ITEM_SPRCVRY_ON_MAX_SP,
        (CHANCE_TO_STEP_ON_TRAP, 5101), CHANCE_TO_FIND_ENEMY, CHANCE_TO_BE_FOUND, CHANCE_TO_FIND_WA,
        CHANCE_TO_FIND_CORPSE, CHANCE_TO_FIND_ITEM, CHANCE_TO_FIND_EXP, CHANCE_TO_FIND_KEYSLOT, (SEARCH_COST, 5201),
        SEARCH_COST_AT_WATERSIDE, SEARCH_SPEED, MOVE_COST, MOVE_DELAY, FIND_2_ITEMS, FIND_3_ITEMS,
        (LIFE_STEAL_ONHIT, 6001), LIFE_STEAL_RATE_ONHIT, RECOVER_STAMINA_ONHIT, WEAPON_FAILURE_RATE, CHANCE_OF_INJURY,
        NOISE_OCCURRENCE_RATE, CHANCE_TO_HACK, BONUS_EXP_FOUND_ITEM, BONUS_EXP_ONHIT, BONUS_EXP_MADE_ITEM,
        BONUS_EXP_MADE_WEAPON, BONUS_EXP_FOUND_EXP, BONUS_MASTERY_MADE_WEAPON, BONUS_MASTERY_RATE_MADE_WEAPON,
        RELOAD_SPEED_RATE_ARROW, RELOAD_SPEED_RATE_BULLET, WEAPON_DAMAGED_RATE, WEAPON_DAMAGED_MULTIPLE,
        (MATERIAL_COMMON, 9001), MATERIAL_UNCOMMON, MATERIAL_RARE, MATERIAL_EPIC, MATERIAL_LEGEND);

class ItemBaseAbilityExtension {
public:
    ItemBaseAbilityExtension() = delete;

    // The text of "item_option_" and the ability's number.
    static std::string GetPropertyName(ItemBaseAbility itemBaseAbility);
    // The value text: a rate ability as "{0}%" with param x 100 (computed in
    // single precision), any other the value; both in the general form of a
    // single-precision number (.NET's float "G": up to seven significant
    // digits, no trailing zeros), so 0.15 shows "15%".
    static std::string StringFormat(ItemBaseAbility itemBaseAbility, float param);
    // Whether the ability is shown as a percentage.
    static bool IsRate(ItemBaseAbility itemBaseAbility);
};

class ItemOptionColorExtension {
public:
    ItemOptionColorExtension() = delete;

    // Hex colour text of a stat value: green for a good value, red for a bad
    // one, white for NONE and NORMAL. 0 counts as positive.
    static std::string GetColor(ItemOptionColor color, float point);
};

} // namespace Duskwarden::Model

// The option row of one base ability (ItemDB.Model.itemOptionColor).
struct ItemOptionData {
    Duskwarden::Model::ItemBaseAbility itemBaseAbility = Duskwarden::Model::ItemBaseAbility::NONE;
    Duskwarden::Model::ItemOptionColor itemOptionColor = Duskwarden::Model::ItemOptionColor::NONE;

    std::string GetColor(float point) const;
    std::string GetPropertyName() const;
};
PF_JSON_FIELDS(ItemOptionData, PF_JSON_KEY(itemBaseAbility, "iba"), PF_JSON_KEY(itemOptionColor, "ioc"));

// One stat of an item row.
struct ItemBaseStat {
    static constexpr std::string_view DEFAULT_LABLE_FORMAT = "[{0}]{1}[-]";

    Duskwarden::Model::ItemBaseAbility baseAbility = Duskwarden::Model::ItemBaseAbility::NONE;
    float value = 0.f;

    ItemBaseStat() = default;
    ItemBaseStat(Duskwarden::Model::ItemBaseAbility baseAbility_, float value_)
        : baseAbility(baseAbility_), value(value_) {}

    // The item table's option row of the ability (GameDB::item), or none.
    const ItemOptionData* optionData() const;

    // (name, coloured value) of the stat's line; none when the ability has no
    // option row (the caller then shows no line).
    std::optional<std::pair<std::string, std::string>> GetItemOptionLable() const;

    // 0 outside a running match (logged); else the value truncated toward
    // zero, times the player's level for ITEM_AP_GROWING_BY_CHR_LV.
    int GetIngameTotalValue() const;

    // Whether the expedition turns a stat of this ability into an equipment
    // effect of a unit.
    static bool CheckUseAbillity(Duskwarden::Model::ItemBaseAbility type);
};
PF_JSON_FIELDS(ItemBaseStat, PF_JSON_KEY(baseAbility, "bst"), PF_JSON_KEY(value, "val"));
