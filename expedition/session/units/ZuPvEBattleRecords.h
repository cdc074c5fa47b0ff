#pragma once
// The records of the expedition battle that a unit keeps about itself: one
// hit, the HP around a hit, the cards played on it and the changes of its
// status effects. The battle module sits above this one and makes them; they
// live here because the unit (ZuPvECharacter) holds them in its per-turn logs.
//
// Decided: the records refer to units weakly. A unit holds its own hits (and
// the hit that felled it), and a hit names its attacker and target, so strong
// references would keep every unit of a run alive through its logs.
#include <cstdint>
#include <memory>

#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvESkillEffectBase;

PF_ENUM(ZuE_DAMAGE_TYPE, std::int32_t, (NONE, 0), (ATTACK, 1), (SEARCH_EXHAUSTION, 2), (DEBUFF, 3), (COUNTER_ATTACK, 4),
        (CONSUME, 5), (EFFECT_ATTACK, 6));

// How an effect on a unit changed.
PF_ENUM(ZE_EFFECT_STATUS_ID, std::int32_t, (NONE, 0), (ADD, 1), (ACTIVATE, 2), (UPDATE, 3), (DEACTIVATE, 4));

// One hit.
struct ZuPvEDamageData {
    std::weak_ptr<ZuPvECharacter> attacker; // none for a hit without one (exhaustion)
    std::weak_ptr<ZuPvECharacter> target;
    std::int32_t turn = 0;
    ZuE_DAMAGE_TYPE type = ZuE_DAMAGE_TYPE::NONE;
    bool isCritical = false;
    bool isGuard = false;
    bool isImmune = false; // the target takes nothing from this hit
    float damage = 0;      // as the battle computed it

    // 0 against an immune target; a search exhaustion truncated toward zero;
    // any other hit truncated, and at least 1 (a damage of 1 or less is 1).
    float p_damage() const;
};

// The target's HP around one hit.
struct ZuPvESimpleDamageHPLog {
    ZuPvESimpleDamageHPLog(float targetMaxHP, float beforeTargetCurHP, float afterTargetCurHP)
        : targetMaxHP(targetMaxHP), beforeTargetCurHP(beforeTargetCurHP), afterTargetCurHP(afterTargetCurHP) {}
    float targetMaxHP = 0;
    float beforeTargetCurHP = 0;
    float afterTargetCurHP = 0;
};

// One hit as recorded: who struck whom for how much, when.
struct ZuPvESimpleDamageLog {
    ZuPvESimpleDamageLog(const ZuPvEDamageData& data, const ZuPvESimpleDamageHPLog& hpLog);

    // True when the hit had an attacker on that side in that slot.
    bool IsAttacker(ZuPvETeam::TeamID teamID, ZuPvETeam::CharacterID chID) const;

    bool hasAttacker = false;
    ZuPvETeam::TeamID attackerTeamID = ZuPvETeam::TeamID::RED;
    ZuPvETeam::CharacterID attackerCharacterID = ZuPvETeam::CharacterID::NONE;
    bool hasTarget = false;
    ZuPvETeam::TeamID targetTeamID = ZuPvETeam::TeamID::RED;
    ZuPvETeam::CharacterID targetCharacterID = ZuPvETeam::CharacterID::NONE;
    float damage = 0;
    bool isCritical = false;
    bool isGuard = false;
    std::int32_t turn = 0;
    ZuPvESimpleDamageHPLog hpLog;
    pf::DateTime time; // when it was recorded
};

// One card being played.
struct ZuPvESimpleUseCardInfo {
    std::weak_ptr<ZuPvECharacter> user;
    std::int32_t cardId = 0;
    std::int32_t p_level = 0;
};

// One card played on a unit.
struct ZuPvESimpleUseCardLog {
    ZuPvESimpleUseCardLog(const ZuPvESimpleUseCardInfo& info, std::int32_t turn);

    bool hasUser = false;
    ZuPvETeam::TeamID userTeamID = ZuPvETeam::TeamID::RED;
    ZuPvETeam::CharacterID userCharacterID = ZuPvETeam::CharacterID::NONE;
    std::int32_t cardId = 0;
    std::int32_t turn = 0;
    ZuPvESimpleUseCardInfo info;
};

// One change of an effect on a unit.
struct ZuPvESimpleEffectLog {
    ZuPvESimpleEffectLog(const ZuPvESkillEffectBase& effect, std::int32_t turn, ZE_EFFECT_STATUS_ID statusId);

    std::int32_t skillId = 0;
    std::int32_t turn = 0;
    std::weak_ptr<ZuPvECharacter> giver;
    std::weak_ptr<ZuPvECharacter> receiver;
    ZE_EFFECT_STATUS_ID statusId = ZE_EFFECT_STATUS_ID::NONE;
};

} // namespace Duskwarden::PvE
