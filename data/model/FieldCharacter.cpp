#include "data/model/FieldCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "data/model/IngameHooks.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

// Truncation toward zero, as the game's integer casts do; a value outside
// the 32-bit range saturates and NaN gives 0 rather than undefined results.
std::int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// The remaining time less half the battle socket's round trip: what is left
// now of a time the server measured when it sent the record. 0 without a
// battle socket.
float AdjustForTransit(float remaining) {
    if (remaining <= 0) return remaining;
    const auto& latency = dw::IngameHooks::Get().battleSocketLatency;
    const std::optional<float> seconds = latency ? latency() : std::nullopt;
    if (!seconds) return 0;
    return std::max(remaining - *seconds / 2, 0.0f);
}

const SkillData* SkillRow(std::int32_t skillId) {
    if (skillId == 0) return nullptr;
    const SkillDB* table = GameDB::skill();
    return table ? table->Find(skillId) : nullptr;
}

const PerkData* PerkAt(const std::vector<std::int32_t>& ids, std::size_t index) {
    if (index >= ids.size()) return nullptr;
    const PerkDB* table = GameDB::perk();
    return table ? table->GetPerkData(ids[index]) : nullptr;
}

} // namespace

// --- SkillStatus ---

float SkillStatus::remainDuration() const { return AdjustForTransit(_duration); }
float SkillStatus::remainCoolTime() const { return AdjustForTransit(_coolTime); }
const SkillData* SkillStatus::skillData() const { return SkillRow(skillId); }

// --- StatusEffect ---

const SkillData* StatusEffect::skillData() const { return SkillRow(skillId); }

// --- ChangedStat ---

std::string ChangedStat::log() const {
    const std::int32_t amount = TruncateToInt(value);
    const auto type = static_cast<StatType>(statType);
    switch (type) {
    case StatType::INCR_ATTACK_POINT:
    case StatType::INCR_DFENSE_POINT:
    case StatType::RECOVER_HEALTH_POINT:
    case StatType::RECOVER_STAMINA_POINT:
        return pf::Format("{0} [FCF967]+{1}[-]", StatTypeExtension::GetStatName(type), amount);
    case StatType::DAMAGE_HEALTH_POINT:
    case StatType::DAMAGE_STAMINA_POINT:
    case StatType::DECR_ATTACK_POINT:
    case StatType::DECR_DFENSE_POINT:
        return pf::Format("{0} [FF4500]-{1}[-]", StatTypeExtension::GetStatName(type), amount);
    default:
        return std::string();
    }
}

// --- FieldCharacterStatus ---

const PerkData* FieldCharacterStatus::GetPerkData() const { return PerkAt(perkIdList, 0); }
const PerkData* FieldCharacterStatus::GetFirstAchievementPerkData() const { return PerkAt(perkIdList, 1); }
const PerkData* FieldCharacterStatus::GetSecondAchievementPerkData() const { return PerkAt(perkIdList, 2); }

VeteranGrade FieldCharacterStatus::GetVeteranGrade() const {
    const BattleDB* table = GameDB::battle();
    if (!table) return VeteranGrade::NONE;
    const CharacterMasteryRankData* rank = nullptr;
    if (!table->TryGetMasteryRankDataByWeaponType(weaponType, bestFamiliarity, teamNumber != 0, rank) || !rank)
        return VeteranGrade::NONE;
    return rank->grade;
}

// --- FieldCharacter ---

ZuE_WEAPON_TYPE FieldCharacter::GetEquipedWeaponType() const {
    return equipments ? myWeaponType : ZuE_WEAPON_TYPE::PUNCH;
}

SkillStatus* FieldCharacter::FindSkillStatus(std::int32_t skillId, const std::function<void(SkillStatus&)>& found) {
    auto it = std::find_if(skillStatusList.begin(), skillStatusList.end(),
                           [skillId](const SkillStatus& s) { return s.skillId == skillId; });
    if (it == skillStatusList.end()) return nullptr;
    if (found) found(*it);
    return &*it;
}

// --- WoundTypeExtension ---

std::int32_t WoundTypeExtension::GetIndex(WoundType type) {
    switch (type) {
    case WoundType::HEAD: return 300030;
    case WoundType::ARM: return 300050;
    case WoundType::CHEST: return 300040;
    case WoundType::LEG: return 300060;
    default: return 0;
    }
}

std::string WoundTypeExtension::GetIconSprite(WoundType type) { return pf::Format("S{0}", GetIndex(type)); }

std::string WoundTypeExtension::GetName(WoundType type) {
    return LocalizationControl::GetTextData(eTextPath_01::Concept, eTextPath_02::Status_Name,
                                            std::to_string(GetIndex(type)));
}

std::string WoundTypeExtension::GetDesc(WoundType type) {
    return LocalizationControl::GetTextData(eTextPath_01::Concept, eTextPath_02::Status_Desc,
                                            std::to_string(GetIndex(type)));
}

std::string WoundTypeExtension::GetPartName(WoundType type) {
    return LocalizationControl::GetTextData(eTextPath_01::Game_LUI, eTextPath_02::Status_Window,
                                            PfEnumTable(type).ToString(type));
}

// --- StatTypeExtension ---

std::string StatTypeExtension::GetStatName(StatType type) {
    switch (type) {
    case StatType::INCR_ATTACK_POINT:
    case StatType::DECR_ATTACK_POINT: return LocalizationDB::Dynamic("공격력");
    case StatType::INCR_DFENSE_POINT:
    case StatType::DECR_DFENSE_POINT: return LocalizationDB::Dynamic("방어력");
    case StatType::RECOVER_HEALTH_POINT: return LocalizationDB::Dynamic("회복");
    default: return std::string();
    }
}

// --- TeamNumberExtension ---

pf::Color32 TeamNumberExtension::GetColorMark(TeamNumber team) {
    switch (team) {
    case TeamNumber::RED: return {178, 65, 66, 255};
    case TeamNumber::BLUE: return {13, 122, 143, 255};
    default: return {255, 255, 255, 255};
    }
}

pf::Color32 TeamNumberExtension::GetColoScore(TeamNumber team) {
    switch (team) {
    case TeamNumber::RED: return {178, 65, 66, 255};
    case TeamNumber::BLUE: return {13, 123, 144, 255};
    default: return {255, 255, 255, 255};
    }
}

std::string TeamNumberExtension::GetColorCode(TeamNumber team) {
    switch (team) {
    case TeamNumber::RED: return "FF0000FF";
    case TeamNumber::BLUE: return "2800FFFF";
    default: return "FFFFFFFF";
    }
}

std::string TeamNumberExtension::GetColorActionLog(TeamNumber team) {
    switch (team) {
    case TeamNumber::RED: return "E83333";
    case TeamNumber::BLUE: return "3380E8";
    default: return "FFFFFF";
    }
}

std::string TeamNumberExtension::GetTeamName(TeamNumber team) {
    switch (team) {
    case TeamNumber::RED: return pf::Format("[{1}]{0}[-]", LocalizationDB::Dynamic("레드"), "E83333");
    case TeamNumber::BLUE: return pf::Format("[{1}]{0}[-]", LocalizationDB::Dynamic("블루"), "3380E8");
    default: return pf::Format("[{1}]{0}[-]", "???", "FFFFFF");
    }
}

} // namespace Duskwarden::Model
