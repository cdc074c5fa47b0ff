#pragma once
// The skill damage kinds: a skill row names its kind in its subParam1 text
// (an ExpeditionSkillDamageType name) and the kind adds one term to the
// formula info of each target, from the user's or the target's HP, effect
// stacks, the hand size or the enemy count.
//
// Decided:
// - A kind reads what it needs of the skill being run through
//   ZuPvESkillDamageSource, which the skill's run fills (the user, a copy of
//   its row, and the battle's hand size and enemy count, asked only by the
//   kinds that need them).
// - A kind whose divisor is 0 (the effect value, or the user's maximum HP)
//   adds no term: the quotient would be infinite or not a number.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "data/tables/ExpeditionCardDB.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

class ZuPvEBattleData;
class ZuPvECharacter;
class ZuPvEDamageFormulaInfo;

PF_ENUM(ExpeditionSkillDamageType, std::int32_t, (NONE, 0), (MYSELF_SKILL_DMG_P, 1), (MYSELF_HP_DMG_P, 2),
        (MYSELF_LOSS_HP_DMG_S_DIVISION, 3), (MYSELF_STACK_SKILL_DMG_P_MULTIPLY, 4), (ENEMY_MAX_HP_SKILL_DMG_P, 5),
        (ENEMY_STACK_SKILL_DMG_P_MULTIPLY, 6), (MYSELF_LOSS_HP_SKILL_DMG_P, 7), (ENEMY_MAX_HP_SKILL_DMG_S, 8),
        (MYSELF_CARD_COUNT_DMG_P, 9), (MYSELF_CURRENCY_HP_P_MULTIPLY_2, 10), (LOSE_MY_HP, 11),
        (ENEMY_ADD_DMG_COUNT_MULTIPLY, 13), (ENEMY_LOSS_HP_DMG_S, 31), (MYSELF_CURRENCY_HP_P, 32));

// What a damage kind reads of the skill being run.
struct ZuPvESkillDamageSource {
    std::shared_ptr<ZuPvECharacter> user;
    ExpeditionSkillData data;
    // The number of cards in the battle hand.
    std::function<std::int32_t()> handCount;
    // The units of the target kind ENEMY_TEAM seen from the user, with the
    // target as the chosen unit and parameter 0: how many.
    std::function<std::int32_t(const std::shared_ptr<ZuPvECharacter>& target)> enemyCount;
    // The skill group a row's subParam2 text names (0 for an empty text).
    std::function<ExpeditionSkillGroupId(std::string_view name)> groupId;

    // The source of a skill run in that battle: the hand is the battle's, the
    // enemies those of ENEMY_TEAM seen from the user's side and slot. The
    // battle must outlive the source.
    static ZuPvESkillDamageSource InBattle(std::shared_ptr<ZuPvECharacter> user, const ExpeditionSkillData& data,
                                           const ZuPvEBattleData& battle);
};

class ZuPvESkillDamageBase {
public:
    virtual ~ZuPvESkillDamageBase() = default;

    // The kind of that type; none for NONE, ENEMY_MAX_HP_SKILL_DMG_S and any
    // number without a kind.
    static std::unique_ptr<ZuPvESkillDamageBase> Create(ExpeditionSkillDamageType type);

    void SetData(const ZuPvESkillDamageSource* skill, std::shared_ptr<ZuPvECharacter> target) {
        _skill = skill;
        _curTarget = std::move(target);
    }

    const ZuPvESkillDamageSource* p_skillBase() const { return _skill; }
    const std::shared_ptr<ZuPvECharacter>& p_curTarget() const { return _curTarget; }
    const std::shared_ptr<ZuPvECharacter>& p_user() const;
    const ExpeditionSkillData* p_data() const { return _skill ? &_skill->data : nullptr; }
    float p_effectValue_1() const { return _skill ? _skill->data.effectValue : 0.f; }
    float p_effectValue_2() const { return _skill ? _skill->data.effectValue2 : 0.f; }
    ExpeditionSkillGroupId p_subParam2GroupID() const;

    // Appends the kind's term to the info; nothing without a skill, a user
    // or (for the kinds that read it) a target.
    virtual void GetDamageFormula(ZuPvEDamageFormulaInfo& info) = 0;

protected:
    // The stack count of the unit's effect of the group; 0 without one.
    static std::int32_t GetEffectStackCount(const ZuPvECharacter& unit, ExpeditionSkillGroupId group);
    // The two trace lines of a kind: the formula in words, then in numbers.
    static void Trace(std::string_view words, std::string_view numbers);

private:
    const ZuPvESkillDamageSource* _skill = nullptr;
    std::shared_ptr<ZuPvECharacter> _curTarget;
};

#define DW_PVE_DAMAGE_KIND_(Name)                                                                                  \
    class Name : public ZuPvESkillDamageBase {                                                                     \
    public:                                                                                                        \
        void GetDamageFormula(ZuPvEDamageFormulaInfo& info) override;                                              \
    }
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_MYSELF_SKILL_DMG_P);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_MYSELF_HP_DMG_P);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_MYSELF_LOSS_HP_DMG_S_DIVISION);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_MYSELF_STACK_SKILL_DMG_P_MULTIPLY);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_ENEMY_MAX_HP_SKILL_DMG_P);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_ENEMY_STACK_SKILL_DMG_P_MULTIPLY);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_MYSELF_LOSS_HP_SKILL_DMG_P);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_MYSELF_CARD_COUNT_DMG_P);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_MYSELF_CURRENCY_HP_P_MULTIPLY_2);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_LOSE_MY_HP);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_ENEMY_ADD_DMG_COUNT_MULTIPLY);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_ENEMY_LOSS_HP_DMG_S);
DW_PVE_DAMAGE_KIND_(ZuPvEDamageType_MYSELF_CURRENCY_HP_P);
#undef DW_PVE_DAMAGE_KIND_

} // namespace Duskwarden::PvE
