/*
 * Decides whether one condition row of a skill holds. Create turns the kind into a fresh test
 * object, and SetData must then supply the skill, the targets and the parameter before
 * IsSatisfiedConditions is called. The user, the skill row and the battle are reached through that
 * skill, so without it they come back as null. Tests that look at units hand a predicate to one of
 * two helpers, one wanting a match from the whole list and one from a single unit. Several tests
 * also read the logs of the current turn, so their answer depends on what has already been
 * recorded when they run.
 */
#include "expedition/battle/skills/conditions/ZuPvEStepConditions.h"

#include <algorithm>
#include <cmath>

#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/units/ZuChoose.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"

namespace Duskwarden::PvE {

namespace {
// p_user() returns a reference, so its "no user" answer needs an object that outlives the call; a
// temporary null pointer would dangle.
const std::shared_ptr<ZuPvECharacter> kNoConditionUser;

template <typename Pred>
bool EveryConditionTarget(const ZuPvEStepConditionBase::UnitList& list, Pred pred) {
    // std::all_of is true for an empty range, so without this line a skill with no targets would
    // pass. A null entry fails the whole test.
    if (list.empty()) return false;
    return std::all_of(list.begin(), list.end(), [&](const auto& unit) { return unit && pred(*unit); });
}

// Null entries are skipped here instead of failing the test, and an empty list gives false.
template <typename Pred>
bool SomeConditionTarget(const ZuPvEStepConditionBase::UnitList& list, Pred pred) {
    return std::any_of(list.begin(), list.end(), [&](const auto& unit) { return unit && pred(*unit); });
}

// A unit without maximum HP counts as ratio 0 instead of dividing by zero, so it passes
// TARGET_HEALTH_UNDER for a p of 0 or more.
float ConditionHpRatio(const ZuPvECharacter& unit) {
    return unit.p_MaxHP > 0 ? unit.p_CurHP() / unit.p_MaxHP : 0.f;
}
} // namespace

std::unique_ptr<ZuPvEStepConditionBase> ZuPvEStepConditionBase::Create(ExpeditionStepCondition kind) {
    using K = ExpeditionStepCondition;
    switch (kind) {
// The macro pastes the kind into the class name, so a new test needs the same spelling in the
// enum, in the class list of the header and here. Enum kinds without a line, such as TARGET_HEALTH
// or USE_FOOD_ITEM, end in the null default, which the caller has to check.
#define DW_PVE_CONDITION_CASE_(Kind)                                                                               \
    case K::Kind: return std::make_unique<ZuPvEStepCondition_##Kind>();
        DW_PVE_CONDITION_CASE_(TARGET_HEALTH_UNDER)
        DW_PVE_CONDITION_CASE_(TARGET_HEALTH_UPPER)
        DW_PVE_CONDITION_CASE_(TARGET_HAVE_EFFECT)
        DW_PVE_CONDITION_CASE_(TARGET_NOT_HAVE_EFFECT)
        DW_PVE_CONDITION_CASE_(ON_EFFECT_KILL_ENEMY)
        DW_PVE_CONDITION_CASE_(TARGET_NEW_TURN)
        DW_PVE_CONDITION_CASE_(PROBABILITY)
        DW_PVE_CONDITION_CASE_(HAND_HAVE_CARD)
        DW_PVE_CONDITION_CASE_(TARGET_COUNT_1)
        DW_PVE_CONDITION_CASE_(TARGET_UNIT_CLASS_WILD_ANIMAL)
        DW_PVE_CONDITION_CASE_(TARGET_UNIT_CLASS_ENEMY_CHARACTER)
        DW_PVE_CONDITION_CASE_(ACTIVATE_TARGET_SKILL)
        DW_PVE_CONDITION_CASE_(COMPLETE_EFFECT)
        DW_PVE_CONDITION_CASE_(TARGET_BEING_EFFECT)
        DW_PVE_CONDITION_CASE_(TARGET_BEING_NOT_EFFECT)
        DW_PVE_CONDITION_CASE_(DAMAGE_AFTER_TARGET_HEALTH_UNDER)
        DW_PVE_CONDITION_CASE_(TARGET_DEADLY_HIT)
#undef DW_PVE_CONDITION_CASE_
        default: return nullptr;
    }
}

const std::shared_ptr<ZuPvECharacter>& ZuPvEStepConditionBase::p_user() const {
    return _skillBase ? _skillBase->p_user() : kNoConditionUser;
}
const ExpeditionSkillData* ZuPvEStepConditionBase::p_data() const {
    return _skillBase ? &_skillBase->p_data() : nullptr;
}
const ZuPvEBattleData* ZuPvEStepConditionBase::p_battleData() const {
    return _skillBase ? _skillBase->p_battleData() : nullptr;
}

// Effects are looked up by group, so p may name one row and still match an effect that came from
// another row of the same group. On failure group is left as it was, which is why callers test the
// result first.
bool ZuPvEStepConditionBase::ParamGroup(ExpeditionSkillGroupId& group) const {
    const auto table = GameDB::expeditionSkill();
    const ExpeditionSkillData* row =
        table ? table->Find(static_cast<ExpeditionSkillId>(std::trunc(Param()))) : nullptr;
    if (!row) return false;
    group = row->skillGroupId;
    return true;
}

std::int32_t ZuPvEStepConditionBase::CurTurn() const {
    const ZuPvEBattleData* battle = p_battleData();
    // Without a battle the turn reads as 0, and the log lookups then ask for turn 0.
    return battle ? battle->p_curTurnCount() : 0;
}

// p is a fraction of maximum HP, not a percentage. The bound is inclusive here and in
// TARGET_HEALTH_UPPER, so a unit at 50 of 100 HP passes both with p 0.5.
bool ZuPvEStepCondition_TARGET_HEALTH_UNDER::IsSatisfiedConditions() {
    return EveryConditionTarget(p_listTarget(), [&](const ZuPvECharacter& u) { return ConditionHpRatio(u) <= Param(); });
}

bool ZuPvEStepCondition_TARGET_HEALTH_UPPER::IsSatisfiedConditions() {
    return EveryConditionTarget(p_listTarget(), [&](const ZuPvECharacter& u) { return ConditionHpRatio(u) >= Param(); });
}

bool ZuPvEStepCondition_TARGET_HAVE_EFFECT::IsSatisfiedConditions() {
    ExpeditionSkillGroupId group = 0;
    if (!ParamGroup(group)) return false;
    return EveryConditionTarget(p_listTarget(), [&](const ZuPvECharacter& u) { return u.HaveEffect(group); });
}

// One holder among the targets is enough, whereas TARGET_HAVE_EFFECT needs the effect on each of
// them. With two targets and one holder, this holds and that one fails.
bool ZuPvEStepCondition_TARGET_BEING_EFFECT::IsSatisfiedConditions() {
    ExpeditionSkillGroupId group = 0;
    if (!ParamGroup(group)) return false;
    return SomeConditionTarget(p_listTarget(), [&](const ZuPvECharacter& u) { return u.HaveEffect(group); });
}

namespace {
// Shared by both negative tests, which therefore give the same answer: no target holds the group.
// The empty list is refused first, as it would otherwise count as "nobody has it".
bool NoConditionTargetHolds(const ZuPvEStepConditionBase::UnitList& list, ExpeditionSkillGroupId group) {
    if (list.empty()) return false;
    return !SomeConditionTarget(list, [&](const ZuPvECharacter& u) { return u.HaveEffect(group); });
}
} // namespace

bool ZuPvEStepCondition_TARGET_NOT_HAVE_EFFECT::IsSatisfiedConditions() {
    ExpeditionSkillGroupId group = 0;
    return ParamGroup(group) && NoConditionTargetHolds(p_listTarget(), group);
}

bool ZuPvEStepCondition_TARGET_BEING_NOT_EFFECT::IsSatisfiedConditions() {
    ExpeditionSkillGroupId group = 0;
    return ParamGroup(group) && NoConditionTargetHolds(p_listTarget(), group);
}

bool ZuPvEStepCondition_COMPLETE_EFFECT::IsSatisfiedConditions() {
    ExpeditionSkillGroupId group = 0;
    if (!ParamGroup(group)) return false;
    return EveryConditionTarget(p_listTarget(), [&](const ZuPvECharacter& u) {
        // The effect must be of the stacking type and full by the maxStack of its own row, not of
        // the row p names. GetStackCount() is virtual, so an effect that computes its stacks is
        // judged by the computed number.
        const std::shared_ptr<ZuPvESkillEffectBase> effect = u.GetEffect(group);
        return effect && effect->p_skillType() == ZuPvEBattleData::kSkillTypeStack &&
               effect->GetStackCount() >= effect->p_skillData().maxStack;
    });
}

bool ZuPvEStepCondition_TARGET_DEADLY_HIT::IsSatisfiedConditions() {
    return EveryConditionTarget(p_listTarget(), [](const ZuPvECharacter& u) { return !u.p_isAlive(); });
}

// Each target must be dead, have a killer record that matches this turn and the user, and still
// carry the effect group. The last part relies on a fallen unit's effects still being there when
// the check runs.
bool ZuPvEStepCondition_ON_EFFECT_KILL_ENEMY::IsSatisfiedConditions() {
    ExpeditionSkillGroupId group = 0;
    if (!ParamGroup(group)) return false;
    const std::shared_ptr<ZuPvECharacter>& user = p_user();
    if (!user) return false;
    const std::int32_t turn = CurTurn();
    return EveryConditionTarget(p_listTarget(), [&](const ZuPvECharacter& u) {
        if (u.p_isAlive()) return false;
        const std::optional<ZuPvEDamageData>& killer = u.p_murdererLog();
        return killer && killer->IKillTarget(turn, user->p_teamID, user->p_characterID) && u.HaveEffect(group);
    });
}

bool ZuPvEStepCondition_TARGET_NEW_TURN::IsSatisfiedConditions() {
    const std::shared_ptr<ZuPvECharacter>& user = p_user();
    if (!user) return false;
    const std::int32_t turn = CurTurn();
    return EveryConditionTarget(p_listTarget(), [&](const ZuPvECharacter& u) {
        const std::vector<ZuPvESimpleUseCardLog>* logs = u.FindTargetLog(turn);
        if (!logs) return true;
        const auto byUser = std::count_if(logs->begin(), logs->end(), [&](const ZuPvESimpleUseCardLog& log) {
            return log.IsUser(user->p_teamID, user->p_characterID);
        });
        // Log entries by other users do not count. No entry or one entry by this user in the
        // current turn passes; two fail.
        return byUser < 2;
    });
}

// Tests that the user's latest hit this turn crossed the line, not merely that the target is low.
// With maximum HP 1000 and p 0.25 the line is 250: a hit from 300 to 250 passes, one from 250 to
// 100 fails because the target was already there.
bool ZuPvEStepCondition_DAMAGE_AFTER_TARGET_HEALTH_UNDER::IsSatisfiedConditions() {
    const std::shared_ptr<ZuPvECharacter>& user = p_user();
    if (!user) return false;
    const std::int32_t turn = CurTurn();
    return EveryConditionTarget(p_listTarget(), [&](const ZuPvECharacter& u) {
        const auto logs = u.FindDamageLog(turn, user->p_teamID, user->p_characterID);
        if (!logs || logs->empty()) return false;
        // The log is not assumed to be in time order, so the newest entry is searched for. The
        // strict comparison keeps the earlier entry in the list when times are equal.
        const ZuPvESimpleDamageLog* latest = &logs->front();
        for (const ZuPvESimpleDamageLog& log : *logs) {
            if (latest->p_time() < log.p_time()) latest = &log;
        }
        const float line = latest->p_targetMaxHP() * Param();
        return latest->p_beforeTargetHP() > line && latest->p_afterTargetHP() <= line;
    });
}

bool ZuPvEStepCondition_TARGET_UNIT_CLASS_WILD_ANIMAL::IsSatisfiedConditions() {
    return EveryConditionTarget(p_listTarget(), [](const ZuPvECharacter& u) {
        return ZuPvE_MasteryTypeExtension::IsWildMonster(u.p_UnitData().unitClass);
    });
}

bool ZuPvEStepCondition_TARGET_UNIT_CLASS_ENEMY_CHARACTER::IsSatisfiedConditions() {
    return EveryConditionTarget(p_listTarget(), [](const ZuPvECharacter& u) {
        const std::int32_t unitClass = u.p_UnitData().unitClass;
        // Classes 10001 to 30000 fail, both ends included; 10000 and 30001 pass.
        return unitClass > 30000 || unitClass < 10001;
    });
}

bool ZuPvEStepCondition_TARGET_COUNT_1::IsSatisfiedConditions() {
    const ZuPvEBattleData* battle = p_battleData();
    const std::shared_ptr<ZuPvECharacter>& user = p_user();
    if (!battle || !user) return false;
    // The size of the raw list does not decide: the battle first selects from it by ENEMY_TEAM as
    // seen from the user, and that selection must hold exactly one unit.
    return battle->GetTarget(p_listTarget(), ExpeditionSkillTargetType::ENEMY_TEAM, user->p_teamID,
                             user->p_characterID, 0)
               .size() == 1;
}

bool ZuPvEStepCondition_HAND_HAVE_CARD::IsSatisfiedConditions() {
    const ZuPvEBattleData* battle = p_battleData();
    // Without a battle the hand counts as empty, so only a p of 0 or less passes. A fractional p
    // rounds up in effect: 2.5 needs three cards.
    const float count = battle ? static_cast<float>(battle->p_listCard().size()) : 0.f;
    return Param() <= count;
}

bool ZuPvEStepCondition_PROBABILITY::IsSatisfiedConditions() {
    const float p = Param();
    // Certain outcomes return before the draw, so they neither use a random choice nor write a log
    // entry. In between, each call draws again, so a caller that needs one decision must keep the
    // result.
    if (p <= 0) return false;
    if (p >= 1) return true;
    const bool success = ZuChoose::Choose(p);
    const ExpeditionSkillData* row = p_data();
    ZuPvEBattleLog::SkillChooseConditon(row ? row->expeditionSkillId : 0, p, success);
    return success;
}

// Holds whatever the units and p are. The class still has to exist, since Create would otherwise
// return null for this kind.
bool ZuPvEStepCondition_ACTIVATE_TARGET_SKILL::IsSatisfiedConditions() { return true; }

} // namespace Duskwarden::PvE
