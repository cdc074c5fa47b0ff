#pragma once
// The behaviours an effect runs when it acts, one per effect row sub type:
// each turns the effect into one request to the battle controller, queued on
// the scene's bus from BATTLE_EFFECT_BASE (20004) to BATTLE_CONTROLLER
// (20000). Each first refuses (false, nothing queued) an effectValue of 0 or
// less and an effect without a holder.
#include <cstdint>
#include <memory>

#include "expedition/session/units/ZuPvESkillEffectBase.h"

namespace Duskwarden::PvE {

// 102: the holder spends the truncated effectValue of action cost.
class ZuPvEEffectSkillType_EFFECT_ACTION_COST : public ZuPvEEffectSkillTypeBase {
public:
    bool ExecuteEffectSkill() override;
};

// 301: a DEBUFF hit of the giver on the holder, effectValue times a base the
// row's subParam1 names (the giver's final offence or defence, the holder's
// current HP; 0 for any other text).
class ZuPvEEffectSkillType_EFFECT_DOT_DAMAGE : public ZuPvEEffectSkillTypeBase {
public:
    bool ExecuteEffectSkill() override;
};

// 401: the truncated effectValue of cards for the holder, of the row's
// target kind.
class ZuPvEEffectSkillType_EFFECT_CARD_DRAW : public ZuPvEEffectSkillTypeBase {
public:
    bool ExecuteEffectSkill() override;
};

// 801: with "CHARACTER_MAX_HP", the giver heals the holder by effectValue of
// its maximum HP, without reviving it.
class ZuPvEEffectSkillType_EFFECT_RECOVERY : public ZuPvEEffectSkillTypeBase {
public:
    bool ExecuteEffectSkill() override;
};

// 901: with "HIT_DAMAGE_RESULT", strikes the attacker of the hit the effect
// holds back for effectValue of the damage that hit reported.
class ZuPvEEffectSkillType_EFFECT_COUNTER_ATTACK : public ZuPvEEffectSkillTypeBase {
public:
    bool ExecuteEffectSkill() override;
};

// The behaviour of a sub type, or none; an effect asks for its own
// (ZuPvESkillEffectBase::GetSkillType).
std::unique_ptr<ZuPvEEffectSkillTypeBase> CreateEffectSkillType(std::int32_t subType);

} // namespace Duskwarden::PvE
