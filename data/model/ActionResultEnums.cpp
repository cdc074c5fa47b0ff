/*
 * Turns the enum values of battle actions into what the screen shows: progress-bar titles, icons
 * and colours, and the lines about search outcomes. Each method is a switch or a name lookup that
 * keeps no state, and a default or fallback answers the values without a case of their own. Titles
 * are looked up in LocalizationDB before they are returned, while the search texts come back as
 * written here. Only the team lines fill in their placeholders, taking trap and monster names from
 * the GameDB tables through two helpers.
 */
#include "data/model/ActionResultEnums.h"

#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {
constexpr std::string_view kEatingTitle = "움식먹는중";

// A missing item table, a failed lookup and a null row all end in an empty name, so the team line
// for a trap then reads "트랩() 밟음" instead of failing.
std::string TrapName(std::int32_t itemCode) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!items || !items->TryFind(itemCode, row) || !row) return std::string();
    return row->GetItemColorName();
}

std::string MonsterName(std::int32_t monsterClass) {
    const MonsterDB* monsters = GameDB::monster();
    return monsters ? monsters->GetName(monsterClass) : std::string();
}
} // namespace

std::string CastingTypeExtension::GetTitle(CastingType type) {
    // The key views only string literals, so it stays valid after the switch. USE_ITEM and NONE
    // reach the default and keep this starting value.
    std::string_view key = kEatingTitle;
    switch (type) {
    case CastingType::DURATION_POTENTIAL: key = "지속중"; break;
    case CastingType::BANDAGE: key = "응급처치중"; break;
    case CastingType::HP_CURE: key = "치료중"; break;
    case CastingType::ST_CURE: key = "수면중"; break;
    // Both loading kinds share one title; GetIconSprite is where gun and bow differ.
    case CastingType::BULLET_LOAD:
    case CastingType::ARROW_LOAD: key = "장전중"; break;
    case CastingType::TRAP: key = "설치중"; break;
    case CastingType::USE_ITEM_SKILL: key = "준비중"; break;
    default: break;
    }
    return LocalizationDB::Dynamic(key);
}

std::string CastingTypeExtension::GetIconSprite(CastingType type) {
    switch (type) {
    case CastingType::BANDAGE: return "Ingame_Rest_Emergency";
    case CastingType::HP_CURE: return "Ingame_Rest_Cure";
    case CastingType::ST_CURE: return "Ingame_Rest_Sleep";
    case CastingType::BULLET_LOAD: return "Ingame_Rest_Load_Gun";
    case CastingType::ARROW_LOAD: return "Ingame_Rest_Load_Bow";
    // DURATION_POTENTIAL, USE_ITEM, TRAP and USE_ITEM_SKILL end here, so a caller must be ready
    // for a bar without an icon.
    default: return std::string();
    }
}

MessageBoxBarColor CastingTypeExtension::GetBarColor(CastingType type) {
    switch (type) {
    case CastingType::BANDAGE:
    case CastingType::HP_CURE: return MessageBoxBarColor::GREEN;
    case CastingType::ST_CURE: return MessageBoxBarColor::BLUE;
    default: return MessageBoxBarColor::ORANGE;
    }
}

bool BattleSearchResultTypeExtension::Encounter(BattleSearchResultType type) {
    // Finding a dead enemy or monster does not count as an encounter, although those outcomes also
    // concern a player or a monster.
    return type == BattleSearchResultType::ENCOUNTER_ENEMY || type == BattleSearchResultType::ENCOUNTER_MONSTER;
}

BattleSearchResultType BattleSearchResultTypeExtension::FindType(std::string_view param) {
    // Decided: only names are compared, so nothing here can fail to parse and
    // there is no exception to log.
    return PfEnumTable(BattleSearchResultType{}).FindName(param, true).value_or(BattleSearchResultType::NONE);
}

std::string BattleSearchResultTypeExtension::GetObserverLog(BattleSearchResultType type) {
    switch (type) {
    case BattleSearchResultType::BURNOUT: return "dead_reason/gameover/burnout";
    // The {0} is returned unfilled, here and in the other formats below; GetTeamDesc, by contrast,
    // returns finished lines.
    case BattleSearchResultType::TRAP: return "트랩({0}) 밟음";
    case BattleSearchResultType::ENCOUNTER_ENEMY: return "실험체 {0} 조우!";
    case BattleSearchResultType::ENCOUNTER_MONSTER: return "몬스터 {0} 조우!";
    case BattleSearchResultType::FIND_DEAD_ENEMY: return "실험체 {0} 시체 발견";
    case BattleSearchResultType::FIND_DEAD_MONSTER: return "몬스터 {0} 시체 발견";
    case BattleSearchResultType::FIND_FIELD_ITEM: return "아이템 발견 ({0})";
    case BattleSearchResultType::EXP_ACQUISITION: return "경험치 획득";
    case BattleSearchResultType::FIND_CLUE: return "시스템 암호 코드 슬롯 발견";
    default: return "발견한 것이 없음";
    }
}

std::string BattleSearchResultTypeExtension::GetTeamDesc(BattleSearchResultType type, std::string_view optionString,
                                                         std::int32_t optionInteger) {
    switch (type) {
    case BattleSearchResultType::BURNOUT: return "탈진!";
    case BattleSearchResultType::TRAP: return pf::Format("트랩({0}) 밟음", TrapName(optionInteger));
    case BattleSearchResultType::ENCOUNTER_ENEMY:
        // The placeholders are numbered by argument, not by position in the text: {0} is the
        // player, {1} the team number and {2} the colour code. With "Kim", 3 and a colour code C
        // the line is "[C]3[-]팀 실험체 Kim 조우!".
        return pf::Format("[{2}]{1}[-]팀 실험체 {0} 조우!", optionString, optionInteger,
                          TeamNumberExtension::GetColorCode(static_cast<TeamNumber>(optionInteger)));
    case BattleSearchResultType::ENCOUNTER_MONSTER: return pf::Format("몬스터 {0} 조우!", MonsterName(optionInteger));
    case BattleSearchResultType::FIND_DEAD_ENEMY:
        return pf::Format("[{2}]{1}[-]팀 실험체 {0} 시체 발견", optionString, optionInteger,
                          TeamNumberExtension::GetColorCode(static_cast<TeamNumber>(optionInteger)));
    case BattleSearchResultType::FIND_DEAD_MONSTER:
        return pf::Format("몬스터 {0} 시체 발견", MonsterName(optionInteger));
    // Team mates are told only that an item was found; both options are ignored, whereas the
    // observer format has a place for a detail.
    case BattleSearchResultType::FIND_FIELD_ITEM: return "아이템 발견";
    case BattleSearchResultType::EXP_ACQUISITION: return "경험치 획득";
    case BattleSearchResultType::FIND_CLUE: return "시스템 암호 코드 슬롯 발견";
    default: return "발견한 것이 없음";
    }
}

} // namespace Duskwarden::Model
