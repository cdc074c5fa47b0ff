#include "expedition/session/units/ZuPvEBattleRecords.h"

#include <cmath>

#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"

namespace Duskwarden::PvE {

float ZuPvEDamageData::p_damage() const {
    if (isImmune) return 0;
    if (type == ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION) return std::trunc(damage);
    return damage <= 1 ? 1.f : std::trunc(damage);
}

ZuPvESimpleDamageLog::ZuPvESimpleDamageLog(const ZuPvEDamageData& data, const ZuPvESimpleDamageHPLog& hpLog)
    : damage(data.p_damage()), isCritical(data.isCritical), isGuard(data.isGuard), turn(data.turn), hpLog(hpLog),
      time(pf::DateTime::Now()) {
    if (const auto attacker = data.attacker.lock()) {
        hasAttacker = true;
        attackerTeamID = attacker->p_teamID;
        attackerCharacterID = attacker->p_characterID;
    }
    if (const auto target = data.target.lock()) {
        hasTarget = true;
        targetTeamID = target->p_teamID;
        targetCharacterID = target->p_characterID;
    }
}

bool ZuPvESimpleDamageLog::IsAttacker(ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const {
    return hasAttacker && attackerTeamID == teamID && attackerCharacterID == chID;
}

ZuPvESimpleUseCardLog::ZuPvESimpleUseCardLog(const ZuPvESimpleUseCardInfo& info, std::int32_t turn)
    : cardId(info.cardId), turn(turn), info(info) {
    if (const auto user = info.user.lock()) {
        hasUser = true;
        userTeamID = user->p_teamID;
        userCharacterID = user->p_characterID;
    }
}

ZuPvESimpleEffectLog::ZuPvESimpleEffectLog(const ZuPvESkillEffectBase& effect, std::int32_t turn,
                                           ZE_EFFECT_STATUS_ID statusId)
    : skillId(effect.p_id()), turn(turn), giver(effect.p_giveUser()), receiver(effect.p_target()), statusId(statusId) {}

} // namespace Duskwarden::PvE
