#pragma once
// The skill scripts: one class per kind of skill row, made by the skill sets
// by row id (ZuPvESkill_ATTACK_BASE by the skill engine for the basic
// attacks). A row does what its columns say; a class adds only what a row
// cannot say: a further condition, the value or stack count handed to the
// effect the row adds, the targets of its action, an own action, and how long
// the battle waits after it ran. The classes keep their names because the
// skill sets' tables and the logs name them.
//
// Decided:
// - Classes that differ only in a test and a wait are one line of a list.
// - ZuPvESkill_PASSIVE_ADD_BLOOD_TRANSFUSION cuts its summed damage toward
//   zero through pf::TruncateToInt, so a sum outside the int range is the
//   runtime's int.MinValue (the effect then caps it) rather than undefined.
#include <cstdint>

#include "expedition/battle/skills/ZuPvESkillBase.h"

namespace Duskwarden::PvE {

// Rows that act through their columns alone.
#define DW_PVE_COLUMN_SCRIPT(Name)                                                                                     \
    class ZuPvESkill_##Name : public ZuPvESkillBase {                                                                  \
    public:                                                                                                            \
        ZuPvESkill_##Name() = default;                                                                                 \
        float p_playTime() const override { return 0.f; }                                                              \
    };

DW_PVE_COLUMN_SCRIPT(ADD_ATK_BALCI)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_BLAZE)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_BLOODY_HANDS)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_BULLSEYE)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_DRUNKEN_MASTER)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_HIDE_AND_SEEK)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_HOT_BLOODED_COMBO)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_LIVER_BREAK)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_ONE_VS_17)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_REVENGE_PLAY)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_SERMON)
DW_PVE_COLUMN_SCRIPT(ADD_ATK_SPICY)
DW_PVE_COLUMN_SCRIPT(ADD_BLOODING)
DW_PVE_COLUMN_SCRIPT(ADD_CHANGE)
DW_PVE_COLUMN_SCRIPT(ADD_CLUTH_HITTER)
DW_PVE_COLUMN_SCRIPT(ADD_CONSERVATION_OBJECT)
DW_PVE_COLUMN_SCRIPT(ADD_CONTRE_ATTAQUE)
DW_PVE_COLUMN_SCRIPT(ADD_Check)
DW_PVE_COLUMN_SCRIPT(ADD_DISSONANCE)
DW_PVE_COLUMN_SCRIPT(ADD_DOGFIGHT)
DW_PVE_COLUMN_SCRIPT(ADD_EASY_SHOT)
DW_PVE_COLUMN_SCRIPT(ADD_ENEMY_PHONY_DEAL)
DW_PVE_COLUMN_SCRIPT(ADD_GROGGY)
DW_PVE_COLUMN_SCRIPT(ADD_JUSTICE)
DW_PVE_COLUMN_SCRIPT(ADD_LADRON_DE_ALMAS)
DW_PVE_COLUMN_SCRIPT(ADD_LIVER_BREAK)
DW_PVE_COLUMN_SCRIPT(ADD_NOODLY_FINGERS)
DW_PVE_COLUMN_SCRIPT(ADD_ONAIR)
DW_PVE_COLUMN_SCRIPT(ADD_PEACE_ZONE)
DW_PVE_COLUMN_SCRIPT(ADD_PULLING_STRINGS)
DW_PVE_COLUMN_SCRIPT(ADD_RECOVORY_REVENGE_PLAY)
DW_PVE_COLUMN_SCRIPT(ADD_SLOWED)
DW_PVE_COLUMN_SCRIPT(ADD_SUBSCRIBE)
DW_PVE_COLUMN_SCRIPT(ADD_UCHI_OTOSHI)
DW_PVE_COLUMN_SCRIPT(BASIC_ATK_PUNISHMENT)
DW_PVE_COLUMN_SCRIPT(BLOODY_HANDS_HP_DOWN)
DW_PVE_COLUMN_SCRIPT(EFFECT_LEEHUAZI)
DW_PVE_COLUMN_SCRIPT(JUDGEMENT)
DW_PVE_COLUMN_SCRIPT(KEEP_PAIN_STACK_REMOVE)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_ADJUSTING)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_ARCHAEOLOGICAL_ANALYSIS)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_ARDENT_WILL)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_BLOOD_FEST)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_CHEER_UP)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_CONSECRATION)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_COOKING)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_RURAD_TOUCH)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_HOMERUN)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_HUNTING_TIME)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_KEEP_PAIN_START_FULL_STACK)
DW_PVE_COLUMN_SCRIPT(PASSIVE_ADD_PROMOTION_ATK_UP)
DW_PVE_COLUMN_SCRIPT(PASSIVE_RECOVERY_MUKBANG)
DW_PVE_COLUMN_SCRIPT(PASSIVE_REMOVE_ADJUSTING)
DW_PVE_COLUMN_SCRIPT(PASSIVE_REMOVE_ARCHAEOLOGICAL_DISCOVERY)
DW_PVE_COLUMN_SCRIPT(PASSIVE_REMOVE_ARDENT_WILL)
DW_PVE_COLUMN_SCRIPT(PASSIVE_REMOVE_MARIONETTE)
DW_PVE_COLUMN_SCRIPT(PASSIVE_REMOVE_PROMOTION)
DW_PVE_COLUMN_SCRIPT(PASSIVE_REMOVE_SUBSCRIBE)
DW_PVE_COLUMN_SCRIPT(PASSIVE_REMOVE_WEAPON_POLISHING)
DW_PVE_COLUMN_SCRIPT(RECOVERY_ACTION_COST_MYSELF_PHONY_DEAL_01)
DW_PVE_COLUMN_SCRIPT(RECOVERY_CHANGE)
DW_PVE_COLUMN_SCRIPT(REMOVE_ALMA_LADRON)
DW_PVE_COLUMN_SCRIPT(REMOVE_BLAZE)
DW_PVE_COLUMN_SCRIPT(REMOVE_CLUTH_HITTER)
DW_PVE_COLUMN_SCRIPT(REMOVE_DOGFIGHT)
DW_PVE_COLUMN_SCRIPT(REMOVE_DRAW_CARD)
DW_PVE_COLUMN_SCRIPT(REMOVE_LADRON_DE_ALMAS)
DW_PVE_COLUMN_SCRIPT(REMOVE_RANDOM_CARD_1)
DW_PVE_COLUMN_SCRIPT(REMOVE_REVENGE)
DW_PVE_COLUMN_SCRIPT(REMOVE_STIGMA)
DW_PVE_COLUMN_SCRIPT(SPICY_HP_DOWN)
#undef DW_PVE_COLUMN_SCRIPT

// Rows that run only when one of the base's tests holds, and wait `Seconds`.
#define DW_PVE_TESTED_SCRIPT(Name, Test, Seconds)                                                                      \
    class ZuPvESkill_##Name : public ZuPvESkillBase {                                                                  \
    public:                                                                                                            \
        ZuPvESkill_##Name() = default;                                                                                 \
        float p_playTime() const override { return Seconds; }                                                          \
                                                                                                                       \
    protected:                                                                                                         \
        bool _AddCondition() override { return Test(); }                                                               \
    };

DW_PVE_TESTED_SCRIPT(ADD2_NEURASTHENIA, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_DUENDE, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_EFFECT_TOY, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_ENHANCE_VF, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_HUNTERS_SIGHT, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_MANZAK, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_MASTERY_DISTORTED_MALICE, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_NEURASTHENIA, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_PEACE_MAKER, IsMyTurn, 1.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_PUNISHMENT, IsMyTurn, 1.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_UNNERVED, IsMyTurn, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_NO_MERCY, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_NO_MERCY_CRITICAL_HAPPEN, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_OCTAGON_FEVER, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_PROMOTION, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_STIGMA, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_WEAPON_POLISHING, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_RECOVERY_BRAWLER, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_RECOVERY_JUSTICE, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_RECOVERY_TREATMENT, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_REMOVE_DEBUFF_FOR_JUSTICE, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_REMOVE_JUSTICE, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_REMOVE_LEEHUAZI, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_REMOVE_NO_MERCY, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_REMOVE_NO_MERCY_STACK, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(RECOVERY_RELEASE_VF, IsUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_MARIONETTE, IsEnemyUseCard, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_KEEP_PAIN, IsGetDamage, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_STUNT_ACTING, IsGetDamage, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_TOUGH, IsGetDamage, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_CHANGE_REVENGE, IsGetDamage, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_KEEP_PAIN_RECOVERY, IsGetDamage, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_INJECTION_VF, IsOurTeamDamage, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_REMOVE_BLOOD_TRANSFUSION, IsOurTeamDamage, 0.f)
DW_PVE_TESTED_SCRIPT(PASSIVE_ADD_PLAY_DEAD, IsMyDead, 0.5f)
DW_PVE_TESTED_SCRIPT(PASSIVE_RECOVORY_PLAY_DEAD, IsMyDead, 0.5f)
#undef DW_PVE_TESTED_SCRIPT

// ---- scripts with hooks of their own ----

// The basic attacks (ids 1-3 and 11-13, made by the skill engine) and every
// character's basic attack rows: the hits come from the damage step, the
// script plays the user's weapon or monster sound.
class ZuPvESkill_ATTACK_BASE : public ZuPvESkillBase {
public:
    ZuPvESkill_ATTACK_BASE() = default;
    float p_playTime() const override { return 0.f; }

protected:
    void _Action() override { PlayDefaultAttackSound(); }
};

class ZuPvESkill_BASIC_ATK_DMG : public ZuPvESkillBase {
public:
    ZuPvESkill_BASIC_ATK_DMG() = default;
    float p_playTime() const override { return 0.f; }

protected:
    void _Action() override { PlayDefaultAttackSound(); }
};

// The effect it adds is scaled by the user's KEEP_PAIN stacks: the stack
// count is its parameter; without a stack it adds nothing.
class ZuPvESkill_ADD_KEEP_PAIN : public ZuPvESkillBase {
public:
    ZuPvESkill_ADD_KEEP_PAIN() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _CheckAddEffectParam(pf::Box& parameter) override;
};

// The parameter is the STIGMA stacks summed over the target list (a unit
// counted each time it is listed); without a stack it adds nothing.
class ZuPvESkill_ADD_SHRINE_OF_CRRPUTION : public ZuPvESkillBase {
public:
    ZuPvESkill_ADD_SHRINE_OF_CRRPUTION() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _CheckAddEffectParam(pf::Box& parameter) override;
};

// On the user's turn; the parameter is how many alive enemies are UNNERVED
// (units, not stacks), and with none it adds nothing.
class ZuPvESkill_PASSIVE_ADD_MALICE : public ZuPvESkillBase {
public:
    ZuPvESkill_PASSIVE_ADD_MALICE() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _AddCondition() override { return IsMyTurn(); }
    bool _CheckAddEffectParam(pf::Box& parameter) override;
};

// The parameter is a copy of the target list, which the effect then owns:
// later changes of the card use's list do not reach it.
class ZuPvESkill_ADD_ALMA_LADRON : public ZuPvESkillBase {
public:
    ZuPvESkill_ADD_ALMA_LADRON() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _CheckAddEffectParam(pf::Box& parameter) override;
};

// These add their effect on the user's own turn only (not at a hit step of
// the other side's turn).
class ZuPvESkill_ADD_BLAZE : public ZuPvESkillBase {
public:
    ZuPvESkill_ADD_BLAZE() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _CheckAddEffectParam(pf::Box& /*parameter*/) override { return IsMyTurn(); }
};

class ZuPvESkill_PASSIVE_ADD_ARSON : public ZuPvESkillBase {
public:
    ZuPvESkill_PASSIVE_ADD_ARSON() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _CheckAddEffectParam(pf::Box& /*parameter*/) override { return IsMyTurn(); }
};

// When the user's team took the last hits; the stacks it adds are the whole
// damage of its hit list (every step, every target), not the row's own.
class ZuPvESkill_PASSIVE_ADD_BLOOD_TRANSFUSION : public ZuPvESkillBase {
public:
    ZuPvESkill_PASSIVE_ADD_BLOOD_TRANSFUSION() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _AddCondition() override { return IsOurTeamDamage(); }
    bool _CheckAddEffectStack(std::int32_t& stack) override;
};

// When the user was hit; its action aims at the units that hit it.
class ZuPvESkill_PASSIVE_ADD_REVENGE : public ZuPvESkillBase {
public:
    ZuPvESkill_PASSIVE_ADD_REVENGE() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _AddCondition() override { return IsGetDamage(); }
    UnitList _GetSkillTypeTarget() override { return GetHitCharacter(); }
};

// When the user's team took the last hits it strikes back with hits of its
// own, from its row's damage terms, of kind EFFECT_ATTACK.
class ZuPvESkill_PASSIVE_ADD_ATK_BLOOD_VEIL : public ZuPvESkillBase {
public:
    ZuPvESkill_PASSIVE_ADD_ATK_BLOOD_VEIL() = default;
    float p_playTime() const override { return 0.5f; }

protected:
    bool _AddCondition() override { return IsOurTeamDamage(); }
    void _Action() override { Run_Damage(this, ZuE_DAMAGE_TYPE::EFFECT_ATTACK); }
};

// Any card but one played on the user's team's turn, by any unit of the
// team; a played card without a card row does not count.
class ZuPvESkill_PASSIVE_ADD_LEEHUAZI : public ZuPvESkillBase {
public:
    // The card that does not feed it.
    static constexpr std::int32_t kIgnoredCardId = 51018;

    ZuPvESkill_PASSIVE_ADD_LEEHUAZI() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _AddCondition() override;
};

// Runs while one of its action's targets lacks the effect its row adds (the
// row's effectValue is that effect's id), so it stops once all hold it.
class ZuPvESkill_PASSIVE_ADD_ARCHAEOLOGICAL_DISCOVERY : public ZuPvESkillBase {
public:
    ZuPvESkill_PASSIVE_ADD_ARCHAEOLOGICAL_DISCOVERY() = default;
    float p_playTime() const override { return 0.f; }

protected:
    bool _AddCondition() override;
};

} // namespace Duskwarden::PvE
