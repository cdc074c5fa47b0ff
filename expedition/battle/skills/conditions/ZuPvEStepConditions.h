#pragma once
// The step conditions of a skill row: each names a test, the units it looks
// at (chosen by the skill base) and one number p. A condition object lives
// for one check of one condition row.
//
// Decided:
// - The tests that look at their units fail on an empty list; PROBABILITY,
//   HAND_HAVE_CARD, TARGET_COUNT_1 and ACTIVATE_TARGET_SKILL do not look.
// - Where p names a skill row (its group is tested), p loses its fraction;
//   a row that is not in the table fails the test.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/model/FieldCharacter.h"
#include "data/tables/ExpeditionCardDB.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

class ZuPvEBattleData;
class ZuPvECharacter;
class ZuPvESkillBase;

PF_ENUM(ExpeditionStepCondition, std::int32_t, (NONE, 0), (TARGET_HEALTH, 201), (TARGET_HEALTH_UNDER, 202),
        (TARGET_HEALTH_UPPER, 203), (TARGET_HAVE_EFFECT, 301), (TARGET_NOT_HAVE_EFFECT, 302),
        (ON_EFFECT_KILL_ENEMY, 401), (TARGET_SKILL, 402), (TARGET_NEW_TURN, 403), (USE_FOOD_ITEM, 501),
        (PROBABILITY, 601), (HAND_HAVE_CARD, 701), (TARGET_COUNT_1, 801), (TARGET_UNIT_CLASS_WILD_ANIMAL, 802),
        (TARGET_UNIT_CLASS_ENEMY_CHARACTER, 803), (ACTIVATE_TARGET_SKILL, 1001), (COMPLETE_EFFECT, 1011),
        (TARGET_BEING_EFFECT, 1301), (TARGET_BEING_NOT_EFFECT, 1302), (DAMAGE_AFTER_TARGET_HEALTH_UNDER, 10001),
        (TARGET_DEADLY_HIT, 10002));

class ZuPvEStepConditionBase {
public:
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using UnitList = std::vector<Unit>;
    using Condition = Duskwarden::Model::SkillConditionParam;

    virtual ~ZuPvEStepConditionBase() = default;

    // The test of that kind; none for a kind without one.
    static std::unique_ptr<ZuPvEStepConditionBase> Create(ExpeditionStepCondition kind);

    void SetData(const ZuPvESkillBase* skill, UnitList targets, const Condition& condition) {
        _skillBase = skill;
        _listTarget = std::move(targets);
        _skillCondition = condition;
    }

    const UnitList& p_listTarget() const { return _listTarget; }
    const Unit& p_user() const;
    const ExpeditionSkillData* p_data() const;
    const ZuPvEBattleData* p_battleData() const;
    const Condition& p_skillCondition() const { return _skillCondition; }

    virtual bool IsSatisfiedConditions() = 0;

protected:
    float Param() const { return _skillCondition.conditionParam; }
    // The group of the skill row p names; false when there is no such row.
    bool ParamGroup(ExpeditionSkillGroupId& group) const;
    std::int32_t CurTurn() const;

private:
    const ZuPvESkillBase* _skillBase = nullptr;
    Condition _skillCondition;
    UnitList _listTarget;
};

#define DW_PVE_STEP_CONDITION_(Kind)                                                                               \
    class ZuPvEStepCondition_##Kind : public ZuPvEStepConditionBase {                                              \
    public:                                                                                                        \
        bool IsSatisfiedConditions() override;                                                                     \
    }
DW_PVE_STEP_CONDITION_(TARGET_HEALTH_UNDER);
DW_PVE_STEP_CONDITION_(TARGET_HEALTH_UPPER);
DW_PVE_STEP_CONDITION_(TARGET_HAVE_EFFECT);
DW_PVE_STEP_CONDITION_(TARGET_NOT_HAVE_EFFECT);
DW_PVE_STEP_CONDITION_(ON_EFFECT_KILL_ENEMY);
DW_PVE_STEP_CONDITION_(TARGET_NEW_TURN);
DW_PVE_STEP_CONDITION_(PROBABILITY);
DW_PVE_STEP_CONDITION_(HAND_HAVE_CARD);
DW_PVE_STEP_CONDITION_(TARGET_COUNT_1);
DW_PVE_STEP_CONDITION_(TARGET_UNIT_CLASS_WILD_ANIMAL);
DW_PVE_STEP_CONDITION_(TARGET_UNIT_CLASS_ENEMY_CHARACTER);
DW_PVE_STEP_CONDITION_(ACTIVATE_TARGET_SKILL);
DW_PVE_STEP_CONDITION_(COMPLETE_EFFECT);
DW_PVE_STEP_CONDITION_(TARGET_BEING_EFFECT);
DW_PVE_STEP_CONDITION_(TARGET_BEING_NOT_EFFECT);
DW_PVE_STEP_CONDITION_(DAMAGE_AFTER_TARGET_HEALTH_UNDER);
DW_PVE_STEP_CONDITION_(TARGET_DEADLY_HIT);
#undef DW_PVE_STEP_CONDITION_

} // namespace Duskwarden::PvE
