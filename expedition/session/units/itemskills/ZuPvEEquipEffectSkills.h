#pragma once
// The item-skill scripts, one class per item skill, named after it. Each
// takes its numbers from its row of the item skill table (ConditionValue,
// Value, Value2, MaxValue); a missing row fails the checks that read it and
// gives the value 0. Counters live on the worn item's skill state.
#include <cstdint>

#include "expedition/session/units/itemskills/ZuPvEEquipEffectSkillBase.h"

namespace Duskwarden::PvE {

// Never acts: no part of the battle raises DAMAGED.
class ZuPvEEquipEffectSkillBase_QUEENS_HEART final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::DAMAGED; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

// Reduces damage taken while the wearer's HP share is at or below ConditionValue.
class ZuPvEEquipEffectSkillBase_EXPLOSION_PROOF final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::DAMAGE_REDUCTION_RATE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// A card that fells a target gives a thrown weapon 1 to 3 throws back.
class ZuPvEEquipEffectSkillBase_TROPHY final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::LAST_ATTACK_TO_KILL; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

// Every ConditionValue cards add Value to the weapon's offence bonus, while it is below MaxValue.
class ZuPvEEquipEffectSkillBase_STARLIGHT final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::END_USE_CARD; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

// A throw gives Value throws back; a guard throw only with probability ConditionValue.
class ZuPvEEquipEffectSkillBase_RETURN_THROW final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::CONSUME_THROW; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

// Raises the skill damage rate of cards of level ConditionValue.
class ZuPvEEquipEffectSkillBase_VELMIRS_SOUL final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::ADD_DAMAGE_WHEN_USE_SPECIFIC_LEVEL_CARD; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Every ConditionValue + 1st card adds Value + the wearer's level as flat skill damage.
class ZuPvEEquipEffectSkillBase_BOOM final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::END_USE_CARD; }
    ZuE_EQUIP_EFFECT_STEP GetSkillSubStep() const override { return ZuE_EQUIP_EFFECT_STEP::ADD_DAMAGE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    bool CanExecuteSub(const std::any& parameter) override;
    void ExecuteSub(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Every ConditionValue + 1st card hits critically, with Value more critical damage.
class ZuPvEEquipEffectSkillBase_DEVILS_SHOT final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::END_USE_CARD; }
    ZuE_EQUIP_EFFECT_STEP GetSkillSubStep() const override { return ZuE_EQUIP_EFFECT_STEP::ABSOLUTE_CRITICAL_DAMAGE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    bool CanExecuteSub(const std::any& parameter) override;
    void ExecuteSub(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Reduces a hit larger than the wearer's maximum HP.
class ZuPvEEquipEffectSkillBase_BOOMBOOMPHEW final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::DAMAGE_REDUCTION_RATE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Raises the critical rate with a bow, gun or thrown weapon.
class ZuPvEEquipEffectSkillBase_HOLOVISOR final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::INCREASE_CRI_RATE_WHEN_PROJECTILE_ATTACK; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Raises the final offence rate while the wearer's HP share is at or below ConditionValue.
class ZuPvEEquipEffectSkillBase_AMONG_MEN_KORVAS final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::FINAL_ADD_DAMAGE_RATE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// A gun spends no bullets.
class ZuPvEEquipEffectSkillBase_DEW final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::CONSUME_BULLET; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

// Heals the wearer by maximum HP x Value for every target a card fells.
class ZuPvEEquipEffectSkillBase_SANGUINE_MIRACLE final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::LAST_ATTACK_TO_KILL; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    void Action() override;
    float GetEffectValue() const override;

private:
    std::int32_t downCount_ = 0; // targets the last card felled
};

// Felling a playable character adds Value to the weapon's offence bonus.
class ZuPvEEquipEffectSkillBase_HUNGRY_BLADE final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::LAST_ATTACK_TO_KILL; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

// Raises the life-steal rate.
class ZuPvEEquipEffectSkillBase_CRIMSON_CIRCLE final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::ADD_LIFE_STEAL_RATE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Food cards cost no action points.
class ZuPvEEquipEffectSkillBase_BAKERS_DOZEN final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::UNLIMIT_COST_OF_FOOD; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

// After ConditionValue turn starts, the next item-skill damage step of a card strikes every enemy once.
class ZuPvEEquipEffectSkillBase_STORMWIND final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::CHANGE_TURN; }
    ZuE_EQUIP_EFFECT_STEP GetSkillSubStep() const override { return ZuE_EQUIP_EFFECT_STEP::ADD_WIDE_AREA_DAMAGE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    bool CanExecuteSub(const std::any& parameter) override;
    void ExecuteSub(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Every ConditionValue damage dealt adds Value to the weapon's offence bonus.
class ZuPvEEquipEffectSkillBase_HEARTDRINKER final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::CUMULATIVE_DAMAGE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

// Flat skill damage: Value up to level ConditionValue, Value2 above it.
class ZuPvEEquipEffectSkillBase_UMBRELLA_MAKETH_MAN final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::ADD_DAMAGE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Flat skill damage against a target fighting bare-handed.
class ZuPvEEquipEffectSkillBase_MENACING_SPIKES final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::ADD_DAMAGE; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// Multiplies the kill experience.
class ZuPvEEquipEffectSkillBase_HALDRINS_BOX final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::INCREASE_ENEMY_KILL_EXP; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
    float GetEffectValue() const override;
};

// A bow spends no arrows.
class ZuPvEEquipEffectSkillBase_ENDLESSARROW final : public ZuPvEEquipEffectSkillBase {
public:
    ZuE_EQUIP_EFFECT_STEP GetSkillStep() const override { return ZuE_EQUIP_EFFECT_STEP::CONSUME_ARROW; }
    bool CanExecute(const std::any& parameter) override;
    void Execute(const std::any& parameter) override;
};

} // namespace Duskwarden::PvE
