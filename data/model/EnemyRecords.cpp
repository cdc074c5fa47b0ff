#include "data/model/EnemyRecords.h"

#include <cmath>

#include "core/log/ZuLogger.h"
#include "data/model/BattleTableNames.h"
#include "data/model/DataBattleSession.h"
#include "data/model/PlayerRecordLookups.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

void WarnMissing() { ZuLogger::LogWarning("[AllEnemyInfomation.GetEnemyInfomation] enemyInfomation is null"); }

} // namespace

std::int64_t EnemyInfomation::GetLastTime() const {
    // Decided: a record that never met the local player has no time to count
    // from; it answers 0 rather than the seconds since year 1.
    if (!lastEncounteredAt) return 0;
    const double seconds = (pf::DateTime::Now() - *lastEncounteredAt).TotalSeconds();
    return static_cast<std::int64_t>(std::trunc(seconds));
}

std::int32_t EnemyInfomation::GetWeaponItem() const {
    if (!equipments) return 0;
    const FieldItem* weapon = equipments->GetEquipItem(ItemType::WEAPON);
    return weapon ? weapon->item : 0;
}

std::string EnemyInfomation::GetPotentialSprite() const { return player_lookups::SkillIcon(potentialCode); }

std::string EnemyInfomation::GetCircleSpriteName() const {
    return pf::Format("Fx_Event_Attack_Char_{0:00000}", activeCharacterSkinType);
}

pf::Texture* EnemyInfomation::GetTexture() const { return dw::battle_names::SkinTexture(activeCharacterSkinType); }

const PerkData* EnemyInfomation::GetPerkData() const { return player_lookups::PerkRow(perkIdList, 0); }
const PerkData* EnemyInfomation::GetFirstAchievementPerkData() const { return player_lookups::PerkRow(perkIdList, 1); }
const PerkData* EnemyInfomation::GetSecondAchievementPerkData() const { return player_lookups::PerkRow(perkIdList, 2); }

const EnemyInfomation* AllEnemyInfomation::GetEnemyInfomation(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (const EnemyInfomation* info = enemyInfos_.Find(std::string(name))) return info;
    WarnMissing();
    return nullptr;
}

const EnemyInfomation* AllEnemyInfomation::GetEnemyInfomation(std::int64_t userNumber) const {
    for (const auto& [name, info] : enemyInfos_)
        if (info.userNumber == userNumber) return &info;
    WarnMissing();
    return nullptr;
}

void AllEnemyInfomation::SetEnemyInfomation(const EnemyInfomation& info) { enemyInfos_.Set(info.userNickname, info); }

void AllEnemyInfomation::SetEnemyInfoExceptLastEncount(EnemyInfomation info) {
    if (const EnemyInfomation* known = enemyInfos_.Find(info.userNickname)) {
        info.lastEncounteredAt = known->lastEncounteredAt;
        info.lastEncounteredFieldType = known->lastEncounteredFieldType;
    }
    const std::string key = info.userNickname; // the value is moved before Set reads its key
    enemyInfos_.Set(key, std::move(info));
}

void AllEnemyInfomation::SetMyInfomation(const EnemyInfomation& info) { enemyInfos_.Set(info.userNickname, info); }

void AllEnemyInfomation::SetEnemyDie(std::string_view name) {
    if (name.empty()) {
        ZuLogger::LogWarning("SetEnemyDie :: Enemy NickName is null");
        return;
    }
    EnemyInfomation* info = enemyInfos_.Find(std::string(name));
    if (!info) {
        ZuLogger::LogWarning(pf::Format("SetEnemyDie :: {0} is not Exist", name));
        return;
    }
    info->Dead = true;
}

void AllEnemyInfomation::SetEnemyMute(std::string_view name, bool isEnabled) {
    if (EnemyInfomation* info = enemyInfos_.Find(std::string(name))) info->mute = isEnabled;
}

int AllEnemyInfomation::GetCurrentFieldEnemyCount(std::int32_t fieldType) const {
    int count = 0;
    for (const auto& [name, info] : enemyInfos_)
        if (!info.Dead && info.lastEncounteredFieldType == fieldType) ++count;
    return count;
}

std::optional<std::vector<const EnemyInfomation*>> AllEnemyInfomation::GetFieldEnemies(std::int32_t fieldType) const {
    std::vector<const EnemyInfomation*> found;
    for (const auto& [name, info] : enemyInfos_)
        if (!info.Dead && info.lastEncounteredFieldType == fieldType) found.push_back(&info);
    if (found.empty()) return std::nullopt;
    return found;
}

std::vector<const EnemyInfomation*> AllEnemyInfomation::GetEnemies(bool exceptMe) const {
    const std::string me = exceptMe ? dw::battle_names::MyNickname() : std::string();
    std::vector<const EnemyInfomation*> all;
    for (const auto& [name, info] : enemyInfos_) {
        if (exceptMe && !me.empty() && name == me) continue;
        all.push_back(&info);
    }
    return all;
}

} // namespace Duskwarden::Model
