#pragma once
// The sounds of skills, status effects and items in battle, by skill id or
// item code, one slot per kind. They play without automatic release and last
// as their events last; the player does not ask whether the banks are loaded
// (before they are, every path gives an invalid instance).
//
// Decided: where a kind stops nothing before its new sound, the handle the
// new sound replaces is released, so the engine drops it once it has played
// out (it is still heard to its end).
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundSkillEffect : public ZuSoundBase {
public:
    ZuSoundSkillEffect(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void PlaySkillSound(ZuE_SKILL_EFFECT_TYPE skillEffectType, int skillId, int optionType);
    void StopSkillSound(ZuE_SKILL_EFFECT_TYPE skillEffectType, StopMode stopMode);
    // "event:/SFX/Skill_<id>" into the specialty slot, from second option - 1.
    void PlaySpecialtySound(int skillId, int optionType);
    // Leaves a playing damage sound alone.
    void StopAllSound() override;

    // The slot of a kind; none for NONE.
    const EventInstance* Slot(ZuE_SKILL_EFFECT_TYPE skillEffectType) const;

private:
    EventInstance* SlotOf(ZuE_SKILL_EFFECT_TYPE skillEffectType);
    void PlayInto(EventInstance& slot, const std::string& path, int timeline = 0);

    EventInstance _damageSkill;
    EventInstance _startCastingSkill;
    EventInstance _endCastingSkill;
    EventInstance _specialtySkill;
    EventInstance _selfEffect;
    EventInstance _statusEffect;
    EventInstance _itemEffect;
    EventInstance _fieldEffect;
    EventInstance _standaloneEffect;
    EventInstance _durationEffect;
};
