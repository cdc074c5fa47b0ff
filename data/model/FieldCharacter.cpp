#include "data/model/FieldCharacter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "data/model/EnemyRecords.h"
#include "data/model/DataBattleSession.h"
#include "data/model/PlayerRecordLookups.h"
#include "data/tables/BattleDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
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
    const std::optional<float> seconds = dw::RunningBattle::SocketLatency();
    if (!seconds) return 0;
    return std::max(remaining - *seconds / 2, 0.0f);
}

const SkillData* SkillRow(std::int32_t skillId) {
    if (skillId == 0) return nullptr;
    const SkillDB* table = GameDB::skill();
    return table ? table->Find(skillId) : nullptr;
}

} // namespace

// --- SkillStatus ---

float SkillStatus::remainDuration() const { return AdjustForTransit(_duration); }
float SkillStatus::remainCoolTime() const { return AdjustForTransit(_coolTime); }
const SkillData* SkillStatus::skillData() const { return SkillRow(skillId); }

// --- StatusEffect ---

const SkillData* StatusEffect::skillData() const { return SkillRow(skillId); }

std::string StatusEffect::GetIconSprite() const {
    const SkillData* row = skillData();
    return row ? row->GetIconSprite() : std::string();
}

ZuE_ATLAS_TYPE StatusEffect::GetAtlas() const {
    const SkillData* row = skillData();
    return row ? row->GetAtlas() : ZuE_ATLAS_TYPE::None;
}

std::string StatusEffect::GetName() const {
    const SkillData* row = skillData();
    return row ? row->GetName(false) : std::string();
}

std::string StatusEffect::GetDesc() const {
    const SkillData* row = skillData();
    return row ? row->GetDesc(false) : std::string();
}

std::string StatusEffect::GetDesc_Add() const {
    const SkillData* row = skillData();
    return row ? row->GetDescAdd(false) : std::string();
}

std::string StatusEffect::GetActionLog() const {
    const SkillData* row = skillData();
    return row ? row->GetActionLog() : std::string();
}

// --- SpecialtyEffects ---

namespace {

std::string ColouredItemName(std::int32_t code) {
    const ItemDB* table = GameDB::item();
    const ItemData* row = nullptr;
    if (!table || !table->TryFindFast(code, row)) return std::string();
    return row->GetItemColorName();
}

} // namespace

std::string SpecialtyEffects::GetActionLog() const {
    if (skipLog) {
        ZuLogger::Log(pf::Format("[SpecialtyEffects.GetActionLog] skipLog : skillId = {0}", skillId));
        return std::string();
    }
    std::string itemName;
    if (itemCode != 0) {
        itemName = ColouredItemName(itemCode);
    } else {
        for (std::size_t i = 0; i < itemCodeList.size(); ++i) {
            if (i > 0) itemName += ", ";
            itemName += ColouredItemName(itemCodeList[i]);
        }
    }
    const SkillData* row = SkillRow(skillId);
    const std::int32_t keyId = row ? row->UISkillId() : skillId;
    const std::string key = extension ? pf::Format("ExtensionActionLog_{0}_{1}", keyId, extensionParam)
                                      : pf::Format("외부스킬발동_{0}", keyId);
    const std::string text = LocalizationDB::LoadText(key);
    if (text.empty()) {
        ZuLogger::Log(extension ? pf::Format("[StatusEffectStatus.GetExtensionActionLog] {0} is Null. Failed "
                                             "Localization || Missing Key = ExtensionActionLog_{1}_{2}",
                                             "extensionKey", keyId, extensionParam)
                                : pf::Format("[StatusEffectStatus.GetActionLog] Key is Null. Failed Localization "
                                             "|| Missing Key = 외부스킬발동_{0}",
                                             keyId));
        return std::string();
    }
    const FieldTypeDB* fields = GameDB::fieldType();
    const MonsterDB* monsters = GameDB::monster();
    const std::int32_t wholeDamage =
        std::isfinite(damage) ? TruncateToInt(std::floor(damage)) : TruncateToInt(damage);
    // The arguments refer to their values, which must outlive the formatting.
    const std::string areaName = fields ? fields->GetFieldName(fieldType) : std::string();
    const std::string animalName = monsters ? monsters->GetName(monsterClass) : std::string();
    const std::array<pf::FormatArg, 8> args{
        pf::FormatArg(enemyNickname), pf::FormatArg(wholeDamage), pf::FormatArg(areaName),
        pf::FormatArg(percent),       pf::FormatArg(itemName),    pf::FormatArg(stackCount),
        pf::FormatArg(animalName),    pf::FormatArg(subDamage),
    };
    // A text whose placeholders do not fit is shown as it stands rather
    // than failing the whole log line.
    std::string line;
    try {
        line = pf::FormatList(pf::Culture::EnUS(), text, args);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        line = text;
    }
    return Korean::ReplaceJosa(line);
}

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

std::string FieldCharacterStatus::GetPotentialSprite() const {
    const SkillDB* table = GameDB::skill();
    const SkillData* row = table ? table->Find(potentialId) : nullptr;
    return row ? row->GetIconSprite() : std::string();
}

const PerkData* FieldCharacterStatus::GetPerkData() const { return player_lookups::PerkRow(perkIdList, 0); }
const PerkData* FieldCharacterStatus::GetFirstAchievementPerkData() const { return player_lookups::PerkRow(perkIdList, 1); }
const PerkData* FieldCharacterStatus::GetSecondAchievementPerkData() const { return player_lookups::PerkRow(perkIdList, 2); }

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

namespace {

std::string KindName(ZuE_WEAPON_TYPE type) { return PfEnumTable(type).ToString(type); }

} // namespace

float FieldCharacter::GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE familiarity) const {
    if (!weaponVeteranGrades) {
        ZuLogger::LogWarning("[FieldCharacter] GetPrimitiveFamilarityValue Failed : weaponVeteranGrades is null : type =" +
                             KindName(familiarity));
        return 0;
    }
    for (const FamiliarityStatus& entry : *weaponVeteranGrades)
        if (entry.weaponType == familiarity) return entry.totalFamiliarity();
    ZuLogger::LogWarning("[FieldCharacter] GetPrimitiveFamilarityValue Failed");
    return 0;
}

float FieldCharacter::GetFamiliarity(ZuE_WEAPON_TYPE familiarity) const {
    if (familiarity == ZuE_WEAPON_TYPE::BLADE_STAB)
        return std::max(GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE::BLADE),
                        GetPrimitiveFamilarityValue(ZuE_WEAPON_TYPE::STAB));
    return GetPrimitiveFamilarityValue(familiarity);
}

std::string FieldCharacter::GetAlignedFamiliarity(ZuE_WEAPON_TYPE type) const {
    return std::to_string(TruncateToInt(GetFamiliarity(type)));
}

ZuE_WEAPON_TYPE FieldCharacter::GetTopFamiliarityType() const {
    if (!weaponVeteranGrades) return ZuE_WEAPON_TYPE::NONE;
    ZuE_WEAPON_TYPE top = ZuE_WEAPON_TYPE::NONE;
    float best = 0;
    for (const FamiliarityStatus& entry : *weaponVeteranGrades) {
        if (entry.totalFamiliarity() > best) {
            best = entry.totalFamiliarity();
            top = entry.weaponType;
        }
    }
    return top;
}

VeteranGrade FieldCharacter::GetVeteranGradeByWeaponType(ZuE_WEAPON_TYPE type) const {
    return player_lookups::VeteranGradeOf(weaponVeteranGrades, type);
}

void FieldCharacter::SetFamilarityValue(ZuE_WEAPON_TYPE weaponType, float value) {
    if (weaponType == ZuE_WEAPON_TYPE::NONE) return;
    if (!weaponVeteranGrades || weaponVeteranGrades->empty()) {
        ZuLogger::LogWarning("[CharacterAbility] SetFamilarityValue : weaponVeteranGrades is null : type =" +
                             KindName(weaponType));
        return;
    }
    const auto entry = std::find_if(weaponVeteranGrades->begin(), weaponVeteranGrades->end(),
                                    [weaponType](const FamiliarityStatus& f) { return f.weaponType == weaponType; });
    if (entry == weaponVeteranGrades->end()) {
        ZuLogger::LogWarning("[CharacterAbility] SetFamilarityValue : FamiliarityStatus is null : type =" +
                             KindName(weaponType));
        return;
    }
    entry->baseFamiliarity = value;
    if (const BattleDB* table = GameDB::battle()) {
        const CharacterMasteryRankData& rank = table->GetMasteryRankDataByWeaponType(weaponType, value);
        if (&rank != &BattleDB::EmptyMasteryRank()) entry->masteryRank = rank.masteryId;
    }
}

std::int32_t FieldCharacter::GetEnemySkinType(const std::string& nickName) const {
    const EnemyInfomation* enemy = dw::RunningBattle::EnemyInfomation(nickName);
    return enemy ? enemy->activeCharacterSkinType : 0;
}

std::int32_t FieldCharacter::GetEnemyWeaponItem(const std::string& nickName) const {
    const EnemyInfomation* enemy = dw::RunningBattle::EnemyInfomation(nickName);
    return enemy ? enemy->GetWeaponItem() : 0;
}

std::string FieldCharacter::GetEnemyWeaponItemName(const std::string& nickName) const {
    const std::int32_t code = GetEnemyWeaponItem(nickName);
    if (code == 0) return "주먹";
    const ItemDB* table = GameDB::item();
    return table ? table->GetItemName(code) : std::string();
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
