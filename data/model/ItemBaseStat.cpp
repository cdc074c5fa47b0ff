/*
 * Turns a stat's ability code and float value into display text, a colour and a whole number for
 * the running match. A stat line starts at the item table's option row, which supplies the name
 * and the colour rule, while the ability's number decides whether the value reads as a percentage.
 * The classification tests work on numeric codes, so renumbering the enum changes their results.
 * Nothing is cached here: the option row is looked up on each call.
 */
#include "data/model/ItemBaseStat.h"

#include <cmath>
#include <limits>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/DataBattleSession.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

bool InRange(std::int32_t n, std::int32_t first, std::int32_t last) { return n >= first && n <= last; }

// A float truncated toward zero, held inside int's range (a table value far
// out of range must not be undefined behaviour).
int Truncate(float value) {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const float t = std::trunc(value);
    // As a float, int's maximum rounds up to 2147483648, which int cannot hold, so equality must
    // be caught here too.
    if (t >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

} // namespace

std::string ItemBaseAbilityExtension::GetPropertyName(ItemBaseAbility itemBaseAbility) {
    return LocalizationDB::Dynamic(pf::Format("item_option_{0}", static_cast<std::int32_t>(itemBaseAbility)));
}

// An ability in neither the list nor the ranges counts as a plain number, so a new percentage
// ability must be added here.
bool ItemBaseAbilityExtension::IsRate(ItemBaseAbility itemBaseAbility) {
    const auto n = static_cast<std::int32_t>(itemBaseAbility);
    switch (n) {
    case 102:
    case 104:
    case 106:
    case 108:
    case 111:
    case 112:
    case 113:
    case 114:
    case 4201:
    case 4202:
    case 5205:
    case 6002:
    case 6004:
    case 6005:
    case 6006:
    case 6007:
    case 6014:
    case 6015:
    case 6016:
    case 6017: return true;
    default: break;
    }
    return InRange(n, 1201, 1211) || InRange(n, 2201, 2213) || InRange(n, 3201, 3210) || InRange(n, 3301, 3310) ||
           InRange(n, 3401, 3410) || InRange(n, 5101, 5108);
}

std::string ItemBaseAbilityExtension::StringFormat(ItemBaseAbility itemBaseAbility, float param) {
    // The product stays a float: 0.15f * 100 must read "15", not the double
    // 15.0000005960464.
    if (IsRate(itemBaseAbility)) {
        const float percent = param * 100.0f;
        return pf::Format("{0}%", percent);
    }
    return pf::Format("{0}", param);
}

std::string ItemOptionColorExtension::GetColor(ItemOptionColor color, float point) {
    constexpr std::string_view kGood = "54CA58";
    constexpr std::string_view kBad = "F22613";
    switch (color) {
    case ItemOptionColor::ADVANTAGE: return std::string(point < 0 ? kBad : kGood);
    // The sign's meaning is reversed: -5 on such an ability is green, +5 red.
    case ItemOptionColor::DISADVANTAGE: return std::string(point < 0 ? kGood : kBad);
    default: return "FFFFFF";
    }
}

} // namespace Duskwarden::Model

using namespace Duskwarden::Model;

std::string ItemOptionData::GetColor(float point) const {
    return ItemOptionColorExtension::GetColor(itemOptionColor, point);
}

std::string ItemOptionData::GetPropertyName() const {
    return ItemBaseAbilityExtension::GetPropertyName(itemBaseAbility);
}

const ItemOptionData* ItemBaseStat::optionData() const {
    const ItemDB* table = GameDB::item();
    return table ? table->FindOption(baseAbility) : nullptr;
}

// For an ADVANTAGE rate ability, 0.15 becomes "15%", then "+15%", then "[54CA58]+15%[-]". A
// negative value brings its own minus sign. Zero leaves the value text empty, but the line is
// still returned.
std::optional<std::pair<std::string, std::string>> ItemBaseStat::GetItemOptionLable() const {
    const ItemOptionData* option = optionData();
    if (!option) return std::nullopt;
    std::string valueText;
    if (value != 0.f) {
        valueText = ItemBaseAbilityExtension::StringFormat(option->itemBaseAbility, value);
        if (value > 0.f) valueText = pf::Format("+{0}", valueText);
    }
    const std::string color = option->GetColor(value);
    // The level-growing attack borrows the plain attack's name and shows the raw value after its
    // own sub-label, without a plus sign, even when it is zero.
    if (baseAbility == ItemBaseAbility::ITEM_AP_GROWING_BY_CHR_LV) {
        return std::pair{ItemBaseAbilityExtension::GetPropertyName(ItemBaseAbility::ITEM_AP),
                         pf::Format("[{0}]{1} {2}[-]", color, LocalizationDB::Dynamic("item_option_121_sub"), value)};
    }
    return std::pair{option->GetPropertyName(), pf::Format(DEFAULT_LABLE_FORMAT, color, valueText)};
}

int ItemBaseStat::GetIngameTotalValue() const {
    const bool running = dw::RunningBattle::Exists();
    if (!running || ZuGameManager::Instance().p_modeStatus() != ZuE_GAME_MODE::PLAYING) {
        ZuLogger::Debug("[ItemData.GetIngameTotalValue] Ingame is null or Not Playing Inagme");
        return 0;
    }
    // Truncation comes before the level is applied: 2.9 at level 10 gives 20, not 29.
    const int total = Truncate(value);
    if (baseAbility == ItemBaseAbility::ITEM_AP_GROWING_BY_CHR_LV) {
        const int level = dw::RunningBattle::PlayerLevel();
        return level * total;
    }
    return total;
}

// Works by exclusion: an ability not named here or inside the ranges below passes, NONE included.
// In the 60xx family, 6001, 6002, 6017 and 6018 pass.
bool ItemBaseStat::CheckUseAbillity(ItemBaseAbility type) {
    using A = ItemBaseAbility;
    switch (type) {
    case A::ITEM_AP:
    case A::ITEM_DP:
    case A::TRUE_DMG_TRAP:
    case A::TRUE_DMG_TRAP_RATE:
    case A::DMGED_BY_TRAP:
    case A::DMGED_RATE_BY_TRAP:
    case A::ITEM_HPRCVRY:
    case A::ITEM_SPRCVRY:
    case A::ITEM_HPRCVRY_ON_MAX_HP:
    case A::ITEM_SPRCVRY_ON_MAX_SP: return false;
    default: break;
    }
    const auto n = static_cast<std::int32_t>(type);
    return !(InRange(n, 5101, 5108) || InRange(n, 5201, 5207) || InRange(n, 6003, 6016) || InRange(n, 9001, 9005));
}
