/*
 * Works out the extra damage terms of a skill from its damage type. Create picks the class for the
 * type, and its GetDamageFormula reads the user, the effect values and, where needed, the target,
 * hand or enemy count, then adds one term to the ZuPvEDamageFormulaInfo it is given. A term goes
 * either to the skill damage rates or to the added skill damage, and the two are summed apart.
 * When something a term needs is missing, no term is added. Each added term is also written to the
 * shared damage log as a formula line followed by its numbers.
 */
#include "expedition/battle/records/ZuPvESkillDamage.h"

#include <string>

#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/records/ZuPvEDamageFormulaInfo.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

namespace {
// p_user returns a reference, so the empty answer needs an object that outlives the call.
const std::shared_ptr<ZuPvECharacter> kNoSkillDamageUnit;
} // namespace

// Ties a source to a running battle. The two count functions keep a bare pointer to the battle, so
// neither the source nor a copy of them may be used after the battle data is gone.
ZuPvESkillDamageSource ZuPvESkillDamageSource::InBattle(std::shared_ptr<ZuPvECharacter> user,
                                                        const ExpeditionSkillData& data,
                                                        const ZuPvEBattleData& battle) {
    ZuPvESkillDamageSource source;
    source.user = std::move(user);
    source.data = data;
    const ZuPvEBattleData* in = &battle;
    // Counted when called, not when the source is made, so cards played or drawn in between change
    // the result.
    source.handCount = [in] { return static_cast<std::int32_t>(in->p_listCard().size()); };
    // Taken from source.user because the parameter was moved from above. The weak pointer means a
    // copy of the function does not keep the unit alive; once the unit is gone the count is 0.
    std::weak_ptr<ZuPvECharacter> weakUser = source.user;
    source.enemyCount = [in, weakUser](const std::shared_ptr<ZuPvECharacter>& target) {
        const std::shared_ptr<ZuPvECharacter> from = weakUser.lock();
        if (!from) return 0;
        ZuPvEBattleData::UnitList chosen;
        // Without a target the chosen list stays empty and the lookup rests on the user's team and
        // slot alone.
        if (target) chosen.push_back(target);
        return static_cast<std::int32_t>(
            in->GetTarget(chosen, ExpeditionSkillTargetType::ENEMY_TEAM, from->p_teamID, from->p_characterID, 0)
                .size());
    };
    return source;
}

// The caller owns the result and must expect null: a type not listed here has no term of its own.
std::unique_ptr<ZuPvESkillDamageBase> ZuPvESkillDamageBase::Create(ExpeditionSkillDamageType type) {
    using T = ExpeditionSkillDamageType;
    switch (type) {
        case T::MYSELF_SKILL_DMG_P: return std::make_unique<ZuPvEDamageType_MYSELF_SKILL_DMG_P>();
        case T::MYSELF_HP_DMG_P: return std::make_unique<ZuPvEDamageType_MYSELF_HP_DMG_P>();
        case T::MYSELF_LOSS_HP_DMG_S_DIVISION: return std::make_unique<ZuPvEDamageType_MYSELF_LOSS_HP_DMG_S_DIVISION>();
        case T::MYSELF_STACK_SKILL_DMG_P_MULTIPLY:
            return std::make_unique<ZuPvEDamageType_MYSELF_STACK_SKILL_DMG_P_MULTIPLY>();
        case T::ENEMY_MAX_HP_SKILL_DMG_P: return std::make_unique<ZuPvEDamageType_ENEMY_MAX_HP_SKILL_DMG_P>();
        case T::ENEMY_STACK_SKILL_DMG_P_MULTIPLY:
            return std::make_unique<ZuPvEDamageType_ENEMY_STACK_SKILL_DMG_P_MULTIPLY>();
        case T::MYSELF_LOSS_HP_SKILL_DMG_P: return std::make_unique<ZuPvEDamageType_MYSELF_LOSS_HP_SKILL_DMG_P>();
        case T::MYSELF_CARD_COUNT_DMG_P: return std::make_unique<ZuPvEDamageType_MYSELF_CARD_COUNT_DMG_P>();
        case T::MYSELF_CURRENCY_HP_P_MULTIPLY_2:
            return std::make_unique<ZuPvEDamageType_MYSELF_CURRENCY_HP_P_MULTIPLY_2>();
        case T::LOSE_MY_HP: return std::make_unique<ZuPvEDamageType_LOSE_MY_HP>();
        case T::ENEMY_ADD_DMG_COUNT_MULTIPLY: return std::make_unique<ZuPvEDamageType_ENEMY_ADD_DMG_COUNT_MULTIPLY>();
        case T::ENEMY_LOSS_HP_DMG_S: return std::make_unique<ZuPvEDamageType_ENEMY_LOSS_HP_DMG_S>();
        case T::MYSELF_CURRENCY_HP_P: return std::make_unique<ZuPvEDamageType_MYSELF_CURRENCY_HP_P>();
        default: return nullptr;
    }
}

// Empty both without a skill and for a skill without a user, so the one test in each formula
// covers both cases.
const std::shared_ptr<ZuPvECharacter>& ZuPvESkillDamageBase::p_user() const {
    return _skill ? _skill->user : kNoSkillDamageUnit;
}

// 0 means no group: no skill, an empty parameter, or no lookup function set on the source.
ExpeditionSkillGroupId ZuPvESkillDamageBase::p_subParam2GroupID() const {
    if (!_skill || _skill->data.subParam2.empty() || !_skill->groupId) return 0;
    return _skill->groupId(_skill->data.subParam2);
}

// A unit without the effect counts as 0 stacks, which the stack formulas treat as no term.
std::int32_t ZuPvESkillDamageBase::GetEffectStackCount(const ZuPvECharacter& unit, ExpeditionSkillGroupId group) {
    const std::shared_ptr<ZuPvESkillEffectBase> effect = unit.GetEffect(group);
    return effect ? effect->p_stackCount() : 0;
}

// Appends to one log shared by all formulas, two lines a term; nothing here empties it.
void ZuPvESkillDamageBase::Trace(std::string_view words, std::string_view numbers) {
    std::string& log = ZuPvEBattleLog::strDamageLog();
    log += words;
    log += '\n';
    log += numbers;
    log += '\n';
}

// ---- 1: the row's rate ----
void ZuPvEDamageType_MYSELF_SKILL_DMG_P::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    // The user's values are not used here, but without a user the skill adds nothing, as in the
    // other formulas.
    if (!p_user()) return;
    const float term = p_effectValue_1();
    info.Add_SkillDamageRate(term);
    Trace("스킬 데미지 비율 = 효과값", pf::Format("{0}", term));
}

// ---- 2: the user's HP share times the rate ----
void ZuPvEDamageType_MYSELF_HP_DMG_P::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    const auto& user = p_user();
    // The zero test guards the division below. With 500 of 1000 HP and an effect value of 1.5 the
    // term is 0.5 x 1.5 = 0.75, so the rate falls as the user is hurt.
    if (!user || user->p_MaxHP == 0) return;
    const float cur = user->p_CurHP();
    const float term = cur / user->p_MaxHP * p_effectValue_1();
    info.Add_SkillDamageRate(term);
    Trace("스킬 데미지 비율 = (현재 HP / 최대 HP) x 효과값",
          pf::Format("{0} = ({1} / {2}) x {3}", term, cur, user->p_MaxHP, p_effectValue_1()));
}

// ---- 3 and 11: the user's lost HP divided by the effect value ----
namespace {
// Shared by both lost-HP types. The effect value divides, so a larger one means less damage: with
// 400 of 1000 HP left and a value of 20, (1000 - 400) / 20 adds 30. A divisor of 0 adds no term
// and writes no log.
void AddLostHpDivided(const std::shared_ptr<ZuPvECharacter>& user, float divisor, ZuPvEDamageFormulaInfo& info,
                      void (*trace)(std::string_view, std::string_view)) {
    if (!user || divisor == 0) return;
    const float cur = user->p_CurHP();
    const float term = (user->p_MaxHP - cur) / divisor;
    info.Add_AddSkillDamage(term);
    trace("추가 데미지 = (최대 HP - 현재 HP) / 효과값",
          pf::Format("{0} = ({1} - {2}) / {3}", term, user->p_MaxHP, cur, divisor));
}
} // namespace

void ZuPvEDamageType_MYSELF_LOSS_HP_DMG_S_DIVISION::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    AddLostHpDivided(p_user(), p_effectValue_1(), info, &ZuPvESkillDamageBase::Trace);
}

// Despite its name it takes no HP from the user; it adds the same term as
// MYSELF_LOSS_HP_DMG_S_DIVISION.
void ZuPvEDamageType_LOSE_MY_HP::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    AddLostHpDivided(p_user(), p_effectValue_1(), info, &ZuPvESkillDamageBase::Trace);
}

// ---- 4 and 6: the rate times the stacks of an effect ----
void ZuPvEDamageType_MYSELF_STACK_SKILL_DMG_P_MULTIPLY::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    const auto& user = p_user();
    if (!user) return;
    const std::int32_t stacks = GetEffectStackCount(*user, p_subParam2GroupID());
    // Without stacks only the group is logged and no rate is added. With 3 stacks and an effect
    // value of 0.5 the rate is 1.5.
    if (stacks < 1) {
        Trace("스택 효과 없음", pf::Format("{0}", p_subParam2GroupID()));
        return;
    }
    const float term = p_effectValue_1() * static_cast<float>(stacks);
    info.Add_SkillDamageRate(term);
    Trace("스킬 데미지 비율 = 효과값 x 내 스택", pf::Format("{0} = {1} x {2}", term, p_effectValue_1(), stacks));
}

// Counts the stacks on the current target instead of the user, so it needs both units; the user
// serves only as a condition.
void ZuPvEDamageType_ENEMY_STACK_SKILL_DMG_P_MULTIPLY::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    const auto& target = p_curTarget();
    if (!p_user() || !target) return;
    const std::int32_t stacks = GetEffectStackCount(*target, p_subParam2GroupID());
    if (stacks < 1) {
        Trace("스택 효과 없음", pf::Format("{0}", p_subParam2GroupID()));
        return;
    }
    const float term = p_effectValue_1() * static_cast<float>(stacks);
    info.Add_SkillDamageRate(term);
    Trace("스킬 데미지 비율 = 효과값 x 적 스택", pf::Format("{0} = {1} x {2}", term, p_effectValue_1(), stacks));
}

// ---- 5: the user's (not the target's) maximum HP times the rate ----
void ZuPvEDamageType_ENEMY_MAX_HP_SKILL_DMG_P::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    const auto& user = p_user();
    if (!user) return;
    // The HP points go into the rate unscaled, so the effect value has to be small: 1000 x 0.002
    // gives a rate of 2.
    const float term = user->p_MaxHP * p_effectValue_1();
    info.Add_SkillDamageRate(term);
    Trace("스킬 데미지 비율 = 최대 HP x 효과값", pf::Format("{0} = {1} x {2}", term, user->p_MaxHP, p_effectValue_1()));
}

// ---- 7: the user's lost share of HP; the effect value is not read ----
void ZuPvEDamageType_MYSELF_LOSS_HP_SKILL_DMG_P::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    const auto& user = p_user();
    if (!user || user->p_MaxHP == 0) return;
    const float cur = user->p_CurHP();
    // Rises from 0 at full HP towards 1 as HP runs out: with 250 of 1000 left it is 0.75.
    const float term = (user->p_MaxHP - cur) / user->p_MaxHP;
    info.Add_SkillDamageRate(term);
    Trace("스킬 데미지 비율 = (최대 HP - 현재 HP) / 최대 HP",
          pf::Format("{0} = ({1} - {2}) / {1}", term, user->p_MaxHP, cur));
}

// ---- 9: the rate times the cards in hand ----
void ZuPvEDamageType_MYSELF_CARD_COUNT_DMG_P::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    if (!p_user()) return;
    // Without a count function the hand counts as 0, and a term of 0 is still added and logged.
    // Five cards at an effect value of 0.2 give a rate of 1.
    const std::int32_t cards = p_skillBase()->handCount ? p_skillBase()->handCount() : 0;
    const float term = p_effectValue_1() * static_cast<float>(cards);
    info.Add_SkillDamageRate(term);
    Trace("스킬 데미지 비율 = 효과값 x 카드 수", pf::Format("{0} = {1} x {2}", term, p_effectValue_1(), cards));
}

// ---- 10 and 32: the user's current HP times the effect values ----
void ZuPvEDamageType_MYSELF_CURRENCY_HP_P_MULTIPLY_2::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    const auto& user = p_user();
    if (!user) return;
    const float cur = user->p_CurHP();
    // Added damage, not a rate: 1000 HP x 0.1 x 2 adds 200. Both values multiply, so a 0 in either
    // one makes the term 0.
    const float term = cur * p_effectValue_1() * p_effectValue_2();
    info.Add_AddSkillDamage(term);
    Trace("추가 데미지 = 현재 HP x 효과값 x 효과값2",
          pf::Format("{0} = {1} x {2} x {3}", term, cur, p_effectValue_1(), p_effectValue_2()));
}

// The same term with one effect value: 1000 HP x 0.1 adds 100. It reads current HP, so a wounded
// user adds less.
void ZuPvEDamageType_MYSELF_CURRENCY_HP_P::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    const auto& user = p_user();
    if (!user) return;
    const float cur = user->p_CurHP();
    const float term = cur * p_effectValue_1();
    info.Add_AddSkillDamage(term);
    Trace("추가 데미지 = 현재 HP x 효과값", pf::Format("{0} = {1} x {2}", term, cur, p_effectValue_1()));
}

// ---- 13: the rate times the enemies ----
void ZuPvEDamageType_ENEMY_ADD_DMG_COUNT_MULTIPLY::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    if (!p_user()) return;
    // The target may be null here, as the function built by InBattle accepts that. Three enemies
    // at an effect value of 0.2 give a rate of 0.6.
    const std::int32_t enemies = p_skillBase()->enemyCount ? p_skillBase()->enemyCount(p_curTarget()) : 0;
    const float term = p_effectValue_1() * static_cast<float>(enemies);
    info.Add_SkillDamageRate(term);
    Trace("스킬 데미지 비율 = 효과값 x 적 수", pf::Format("{0} = {1} x {2}", term, p_effectValue_1(), enemies));
}

// ---- 31: the target's lost HP times the effect value ----
void ZuPvEDamageType_ENEMY_LOSS_HP_DMG_S::GetDamageFormula(ZuPvEDamageFormulaInfo& info) {
    const auto& target = p_curTarget();
    if (!p_user() || !target) return;
    const float cur = target->p_CurHP();
    // Multiplies where the user's lost-HP types divide, so here a larger effect value means more
    // damage: a target with 500 of 2000 HP left and a value of 0.1 adds 1500 x 0.1 = 150. At full
    // HP the term is 0.
    const float term = (target->p_MaxHP - cur) * p_effectValue_1();
    info.Add_AddSkillDamage(term);
    Trace("추가 데미지 = (적 최대 HP - 적 현재 HP) x 효과값",
          pf::Format("{0} = ({1} - {2}) x {3}", term, target->p_MaxHP, cur, p_effectValue_1()));
}

} // namespace Duskwarden::PvE
