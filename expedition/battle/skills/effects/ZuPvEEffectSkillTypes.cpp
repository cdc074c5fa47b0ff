/*
 * Turns an acting effect into a request for the battle controller. CreateEffectSkillType picks the
 * behaviour by sub type, and its ExecuteEffectSkill reads the row, the holder and the giver
 * through the base class, works out an amount and posts one message. Nothing here changes HP, cost
 * or cards directly. A result of true means that a request was queued, not that it has been
 * carried out. Amounts are fixed when the effect runs, so later changes to a unit do not alter a
 * request already waiting.
 */
#include "expedition/battle/skills/effects/ZuPvEEffectSkillTypes.h"

#include <string>
#include <vector>

#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/MathUtil.h"

namespace Duskwarden::PvE {

namespace {

// Sub types of effect rows with a behaviour.
constexpr std::int32_t kActionCostSubType = 102;    // EFFECT_ACTION_COST
constexpr std::int32_t kDotDamageSubType = 301;     // EFFECT_DOT_DAMAGE
constexpr std::int32_t kCardDrawSubType = 401;      // EFFECT_CARD_DRAW
constexpr std::int32_t kRecoverySubType = 801;      // EFFECT_RECOVERY
constexpr std::int32_t kCounterAttackSubType = 901; // EFFECT_COUNTER_ATTACK

// The parameters travel as untyped boxes, so the compiler does not check them against the reader.
// Changing their order or type for an event means changing its handler too.
void PostToBattleController(ZuE_EVENT_MESSAGE_ID eventId, std::vector<pf::Box> param) {
    ZuPvEScene::RegistEvent(eventId, ZuE_OBJECT_ID::BATTLE_EFFECT_BASE, ZuE_OBJECT_ID::BATTLE_CONTROLLER,
                            std::move(param));
}

} // namespace

bool ZuPvEEffectSkillType_EFFECT_ACTION_COST::ExecuteEffectSkill() {
    const std::shared_ptr<ZuPvECharacter> holder = p_target();
    // The check looks at the value before truncation: 2.9 requests 2, while 0.5 passes and
    // requests 0.
    if (p_skillData().effectValue <= 0 || !holder) return false;
    PostToBattleController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_CONSUME_ACTION_COST,
                           {pf::Box(holder), pf::Box(pf::TruncateToInt(p_skillData().effectValue))});
    return true;
}

bool ZuPvEEffectSkillType_EFFECT_CARD_DRAW::ExecuteEffectSkill() {
    const std::shared_ptr<ZuPvECharacter> holder = p_target();
    if (p_skillData().effectValue <= 0 || !holder) return false;
    PostToBattleController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_CREATE_CARD,
                           {pf::Box(holder), pf::Box(p_skillData().expeditionTargetType),
                            pf::Box(pf::TruncateToInt(p_skillData().effectValue))});
    return true;
}

bool ZuPvEEffectSkillType_EFFECT_DOT_DAMAGE::ExecuteEffectSkill() {
    const std::shared_ptr<ZuPvECharacter> holder = p_target();
    const ExpeditionSkillData& row = p_skillData();
    if (row.effectValue <= 0 || !holder) return false;
    const std::shared_ptr<ZuPvECharacter> giver = p_giveUser();
    // The base stays 0 when the text is unknown or when an offence or defence base has no giver; a
    // request with 0 damage is still queued and the result is true.
    float base = 0;
    if (row.subParam1 == "FINISH_AP_RESULT")
        base = giver ? giver->GetFinalOffence(false) : 0.f;
    else if (row.subParam1 == "CURRENCY_MY_HP")
        base = holder->p_CurHP();
    else if (row.subParam1 == "FINISH_DP_RESULT")
        base = giver ? giver->GetFinalDefence(false) : 0.f;
    const float damage = base * row.effectValue;
    PostToBattleController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_DAMAGE,
                           {pf::Box(ZuPvEDamageData(giver, holder, damage, ZuE_DAMAGE_TYPE::DEBUFF))});
    // Only the log depends on the giver, because it takes both units by reference; the damage
    // request above is sent either way.
    if (giver) ZuPvEBattleLog::DotDamage(*giver, *holder, damage, base, row);
    return true;
}

bool ZuPvEEffectSkillType_EFFECT_RECOVERY::ExecuteEffectSkill() {
    const std::shared_ptr<ZuPvECharacter> holder = p_target();
    const ExpeditionSkillData& row = p_skillData();
    if (row.effectValue <= 0 || !holder) return false;
    // Unlike the damage effect, an unknown base refuses here instead of counting as 0.
    if (row.subParam1 != "CHARACTER_MAX_HP") return false;
    // The share is of maximum HP, so missing HP plays no part: 500 maximum HP and effectValue 0.1
    // give 50, even for a holder that lacks only 10. This method does not cap the amount.
    const float amount = holder->p_MaxHP * row.effectValue;
    if (amount <= 0) return false;
    PostToBattleController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_RECOVERY_HP,
                           {pf::Box(p_giveUser()), pf::Box(holder), pf::Box(amount), pf::Box(false)});
    ZuPvEBattleLog::SkillRecoveryHPLog(row.expeditionSkillId, amount);
    return true;
}

bool ZuPvEEffectSkillType_EFFECT_COUNTER_ATTACK::ExecuteEffectSkill() {
    const std::shared_ptr<ZuPvECharacter> holder = p_target();
    const ExpeditionSkillData& row = p_skillData();
    if (row.effectValue <= 0 || !holder) return false;
    if (row.subParam1 != "HIT_DAMAGE_RESULT") return false;
    // The hit comes from the effect's current data; when there is none, there is nothing to answer
    // and no request is made.
    const ZuPvEDamageData* hit = _data ? _data->p_damageData() : nullptr;
    if (!hit) return false;
    const float reported = hit->p_damage();
    if (reported == 0) return false;
    // The hit refers to its attacker weakly, so the unit may be gone by now. Locking it keeps it
    // alive while the request and the log entry are built.
    const std::shared_ptr<ZuPvECharacter> attacker = hit->attacker.lock();
    if (!attacker) return false;
    const float damage = reported * row.effectValue;
    // The roles turn round: the holder deals the damage and the former attacker takes it. A
    // reported 120 with effectValue 0.5 strikes back for 60, marked COUNTER_ATTACK to tell it from
    // other damage.
    PostToBattleController(ZuE_EVENT_MESSAGE_ID::BATTLE_CONTROLLER_ACTION_DAMAGE,
                           {pf::Box(ZuPvEDamageData(holder, attacker, damage, ZuE_DAMAGE_TYPE::COUNTER_ATTACK))});
    ZuPvEBattleLog::CounterDamage(*holder, *attacker, damage, reported, row);
    return true;
}

// A sub type without a case gives null, so the caller has to test the result before running it.
std::unique_ptr<ZuPvEEffectSkillTypeBase> CreateEffectSkillType(std::int32_t subType) {
    switch (subType) {
    case kActionCostSubType: return std::make_unique<ZuPvEEffectSkillType_EFFECT_ACTION_COST>();
    case kDotDamageSubType: return std::make_unique<ZuPvEEffectSkillType_EFFECT_DOT_DAMAGE>();
    case kCardDrawSubType: return std::make_unique<ZuPvEEffectSkillType_EFFECT_CARD_DRAW>();
    case kRecoverySubType: return std::make_unique<ZuPvEEffectSkillType_EFFECT_RECOVERY>();
    case kCounterAttackSubType: return std::make_unique<ZuPvEEffectSkillType_EFFECT_COUNTER_ATTACK>();
    default: return nullptr;
    }
}

} // namespace Duskwarden::PvE
