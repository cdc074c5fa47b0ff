#pragma once
// The effect classes the skill sets make by effect id. The kinds differ by
// their rows; the classes keep their names because the skill sets' tables
// name them. Fifty-three only run the base (ZuPvESkillEffectBase); six
// compute a value of their own, declared below the list.
#include <cstdint>
#include <string>

#include "expedition/session/units/ZuPvESkillEffectBase.h"

namespace Duskwarden::PvE {

#define DW_PVE_PLAIN_EFFECT(Name)                                                                                      \
    class Name : public ZuPvESkillEffectBase {                                                                         \
    public:                                                                                                            \
        Name() = default;                                                                                              \
    };

DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_ADJUSTING)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_LADRON_DE_ALMAS)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_DISCOVERY)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_ARDENT_WILL)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_ARSON)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_BLAZE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_BLOODING)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_BLOOD_FEST)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_BLOOD_TRANSFUSION)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_CLUTH_HITTER)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_CONSERVATION_OBJECT)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_CONTRE_ATTAQUE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_COOKING)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_DISSONANCE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_DOGFIGHT)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_DRAW_CARD)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_DUENDE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_EFFECT_REVENGE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_ENEMY_PHONY_DEAL)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_ENHANCE_VF)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_RURAD_TOUCH)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_GROGGY)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_HOMERUN)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_HUNTERS_SIGHT)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_HUNTING_TIME)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_INJECTION_VF)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_JUSTICE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_KEEP_PAIN)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_KEEP_PAIN_START_FULL_STACK)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_KEEP_PAIN_DP_DOWN)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_LEEHUAZI_STACK)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_LIVER_BREAK)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_MALICE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_MANZAK)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_MARIONETTE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_NOODY_FINGERS)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_NO_MERCY)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_NO_MERCY_CRITICAL_HAPPEN)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_OCTAGON_FEVER)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_PEACE_ZONE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_PLAY_DEAD)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_PROMOTION)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_PROMOTION_ATK_UP)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_PULLING_STRINGS)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_SHRINE_OF_CRRPUTION)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_SLOWED)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_STIGMA)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_STUNT_ACTING)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_SUBSCRIBE)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_TOY)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_UNNERVED)
DW_PVE_PLAIN_EFFECT(ZuPvESkillEffect_EFFECT_WEAPON_POLISHING)
// The cheer-up effect's class carries the scripts' prefix in its name.
DW_PVE_PLAIN_EFFECT(ZuPvESkill_EFFECT_CHEER_UP)

#undef DW_PVE_PLAIN_EFFECT

// Stacks are points of the holder's equipped items by grade (COMMON 1,
// UNCOMMON 5, RARE 10, EPIC 20, LEGEND 50), at most maxStack; the stored
// stack count is not used. Final defence and offence grow by effectValue a
// point.
class ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS : public ZuPvESkillEffectBase {
public:
    ZuPvESkillEffect_EFFECT_ARCHAEOLOGICAL_ANALYSIS() = default;
    std::int32_t GetStackCount() const override;
    float GetEffectStatusValue(StatusType type) const override;
};

// With a list of units as its parameter: effectValue times the first unit's
// final defence (PLUS_FINAL_DEFENCE) or final offence (PLUS_FINAL_OFFENCE).
class ZuPvESkillEffect_EFFECT_ALMA_LADRON : public ZuPvESkillEffectBase {
public:
    ZuPvESkillEffect_EFFECT_ALMA_LADRON() = default;
    float GetEffectStatusValue(StatusType type) const override;
};

// effectValue a stack, for every key.
class ZuPvESkillEffect_EFFECT_NEURASTHENIA : public ZuPvESkillEffectBase {
public:
    ZuPvESkillEffect_EFFECT_NEURASTHENIA() = default;
    float GetEffectStatusValue(StatusType type) const override;
};

// effectValue a stack of final defence rate.
class ZuPvESkillEffect_EFFECT_TOUGH : public ZuPvESkillEffectBase {
public:
    ZuPvESkillEffect_EFFECT_TOUGH() = default;
    float GetEffectStatusValue(StatusType type) const override;
};

// The enemy view shows "EffectUI_ON_AIR" while it lasts.
class ZuPvESkillEffect_EFFECT_ONAIR : public ZuPvESkillEffectBase {
public:
    ZuPvESkillEffect_EFFECT_ONAIR() = default;
    std::string GetEffectUIPrefName() const override { return "EffectUI_ON_AIR"; }
};

// Whether a level-2 merge becomes level 3: true with probability
// effectValue, drawn anew on each call; a draw is traced.
class ZuPvESkillEffect_EFFECT_CONCENRATION : public ZuPvESkillEffectBase {
public:
    ZuPvESkillEffect_EFFECT_CONCENRATION() = default;
    bool GetBoolValue() const override;
};

} // namespace Duskwarden::PvE
