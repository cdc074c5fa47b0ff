// The run's hit and taken-item logs, which go to the server with the run
// record.
//
// Decided:
// - A hit's units are written as the run record writes its team (slot, class,
//   grade, vitals, experience, masteries, worn items, skin).
// - Every new entry is written to the continue save at once (Save_Log), so
//   an interrupted district keeps its logs; a refused hit writes nothing.
#include "core/log/ZuLogger.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuFormula.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::PvECharacterData;

// The unit as the run record stores it.
PvECharacterData Snapshot(const ZuPvECharacter& unit) {
    return Duskwarden::Model::ZuPvEGameData::GetCharacterData(&unit).value_or(PvECharacterData{});
}

// The checks and the snapshot both hit logs share; false when the hit was
// refused (logged).
bool WriteHitLog(Duskwarden::PvE::Log::DamageLog& log, const ZuPvEDamageData* damageData,
                 const ZuPvEGameManager::ZuPvESimpleCardInfo* cardInfo) {
    if (!damageData) {
        ZuLogger::LogError("ZuPvEDamageData is null.");
        return false;
    }
    const std::shared_ptr<ZuPvECharacter> attacker = damageData->attacker.lock();
    const std::shared_ptr<ZuPvECharacter> target = damageData->target.lock();
    if (!attacker || !target) {
        ZuLogger::LogError("ZuPvECharacter is null.");
        return false;
    }
    if (!cardInfo) {
        ZuLogger::LogError("ZuPvESimpleCardInfo is null.");
        return false;
    }
    log.attacker = Duskwarden::PvE::Log::CharacterLog{Snapshot(*attacker),
                                                      ZuPvEGameManager::GetEffGroupIds(attacker.get())};
    log.target =
        Duskwarden::PvE::Log::CharacterLog{Snapshot(*target), ZuPvEGameManager::GetEffGroupIds(target.get())};
    log.useCard = Duskwarden::PvE::Log::UseCardLog{cardInfo->p_data() ? cardInfo->p_data()->cardId : 0,
                                                    cardInfo->p_level()};
    log.damage = damageData->damage;
    log.normalDamage = ZuPvEGameManager::GetNormalLv1Damage(*attacker, *target);
    return true;
}

} // namespace

void ZuPvEGameManager::SetAtkDamageLog(const ZuPvEDamageData* damageData, const ZuPvESimpleCardInfo* cardInfo) {
    if (WriteHitLog(atkDamageLog, damageData, cardInfo)) Save_Log(atkDamageLog, defDamageLog, takenItems);
}

void ZuPvEGameManager::SetDefDamageLog(const ZuPvEDamageData* damageData, const ZuPvESimpleCardInfo* cardInfo) {
    if (WriteHitLog(defDamageLog, damageData, cardInfo)) Save_Log(atkDamageLog, defDamageLog, takenItems);
}

std::optional<std::vector<std::int32_t>> ZuPvEGameManager::GetEffGroupIds(const ZuPvECharacter* character) {
    if (!character) {
        ZuLogger::LogError("ZuPvECharacter is null.");
        return std::nullopt;
    }
    const auto& effects = character->GetEffectList();
    if (effects.empty()) {
        ZuLogger::LogWarning("List<ZuPvESkillEffectBase> is null or empty.");
        return std::nullopt;
    }
    std::vector<std::int32_t> ids;
    ids.reserve(effects.size());
    for (const auto& effect : effects)
        if (effect) ids.push_back(static_cast<std::int32_t>(effect->p_groupID()));
    return ids;
}

float ZuPvEGameManager::GetNormalLv1Damage(const ZuPvECharacter& attacker, const ZuPvECharacter& target) {
    const ExpeditionCardData* card = attacker.GetCardData(ZuE_CARD_TYPE::NORMAL);
    if (!card) return 0;
    const ExpeditionCardDB* cards = GameDB::expeditionCard();
    if (!cards) return 0;
    const std::optional<std::vector<ExpeditionSkillData>> skills = cards->GetSkillsByCardLevel(card->cardId, 1);
    if (!skills || skills->empty()) return 0;
    // The hit logs hold their units as const; the units themselves are shared
    // objects, never const, and the formula may fire their item skills.
    return ZuFormula::GetNormalDamage(const_cast<ZuPvECharacter&>(attacker), const_cast<ZuPvECharacter&>(target),
                                      skills->front().effectValue, 0);
}

void ZuPvEGameManager::AddFieldItemLog(const FieldItem* fieldItem) {
    if (!fieldItem) {
        ZuLogger::LogError("FieldItem is null.");
        return;
    }
    takenItems.push_back(Duskwarden::PvE::Log::FieldItemLog{fieldItem->fieldItemCode, fieldItem->item,
                                                            fieldItem->quantity, fieldItem->loadingQuantity});
    Save_Log(atkDamageLog, defDamageLog, takenItems);
}

void ZuPvEGameManager::ClearLog() {
    atkDamageLog.Clear();
    atkDamageLog.damage = 0;
    defDamageLog.Clear();
    defDamageLog.damage = -1;
    takenItems.clear();
}

} // namespace Duskwarden::PvE
