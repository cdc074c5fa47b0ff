/*
 * Plays each kind of skill sound through a slot of its own, so that kinds can sound together and
 * be stopped separately. PlaySkillSound decides what to stop first and which path to use, and
 * PlayInto then swaps the handle and starts it. SlotOf is the mapping that stopping and reading
 * rely on. A new kind needs an entry there, a case in PlaySkillSound and a place in the list of
 * StopAllSound if that is to silence it.
 */
#include "core/sound/ZuSoundSkillEffect.h"

#include "platform/lib/Format.h"

using pf::audio::EventInstance;
using Type = ZuE_SKILL_EFFECT_TYPE;

EventInstance* ZuSoundSkillEffect::SlotOf(Type type) {
    switch (type) {
    case Type::DAMAGE: return &_damageSkill;
    case Type::CASTING_START: return &_startCastingSkill;
    case Type::CASTING_END: return &_endCastingSkill;
    case Type::SPECIALTY_RENEW: return &_specialtySkill;
    case Type::SELF_EFFECT: return &_selfEffect;
    case Type::STATUS_EFFECT: return &_statusEffect;
    case Type::ITEM_EFFECT: return &_itemEffect;
    case Type::FIELD_EFFECT: return &_fieldEffect;
    // Start and end share one slot, so stopping either kind stops whichever of the two was played
    // last.
    case Type::DURATION_EFFECT_START:
    case Type::DURATION_EFFECT_END: return &_durationEffect;
    case Type::STANDALONE_EFFECT: return &_standaloneEffect;
    default: return nullptr;
    }
}

const EventInstance* ZuSoundSkillEffect::Slot(Type type) const {
    // The cast is sound because SlotOf just takes an address and changes nothing; the caller gets
    // a pointer to const again.
    return const_cast<ZuSoundSkillEffect*>(this)->SlotOf(type);
}

// The new instance is created first so that it can be compared with the old handle before that is
// released. A timeline of 0 or less selects the PlaySound overload without a start position.
void ZuSoundSkillEffect::PlayInto(EventInstance& slot, const std::string& path, int timeline) {
    EventInstance instance = CreateInstance(path);
    if (slot.IsValid() && !(slot == instance)) slot.Release();
    slot = instance;
    if (timeline > 0)
        ZuSoundBase::PlaySound(slot, timeline, false, 0.0f);
    else
        PlaySound(slot, false, 0.0f);
}

void ZuSoundSkillEffect::PlaySkillSound(Type type, int skillId, int optionType) {
    switch (type) {
    case Type::DAMAGE:
        StopSound(_damageSkill, StopMode::Immediate);
        PlayInto(_damageSkill, pf::Format("event:/Skill/DamageEffect/Skill_{0}", skillId));
        break;
    case Type::CASTING_START:
    case Type::CASTING_END: {
        // Both casting slots fade out whichever half is about to start, so an end sound replaces
        // its start sound and a new cast replaces a leftover end.
        StopSound(_startCastingSkill, StopMode::AllowFadeOut);
        StopSound(_endCastingSkill, StopMode::AllowFadeOut);
        const bool start = type == Type::CASTING_START;
        PlayInto(start ? _startCastingSkill : _endCastingSkill,
                 pf::Format("event:/Skill/CastingEffect/Skill_{0}/{1}", skillId, start ? "Start" : "End"));
        break;
    }
    case Type::SPECIALTY_RENEW:
        PlayInto(_specialtySkill, pf::Format("event:/Skill/SpecialtyEffect/Skill_{0}/Effect_{1}", skillId, optionType));
        break;
    case Type::SELF_EFFECT:
        // This is the same event as a casting start, but in another slot, so a later casting sound
        // does not stop it.
        PlayInto(_selfEffect, pf::Format("event:/Skill/CastingEffect/Skill_{0}/Start", skillId));
        break;
    case Type::STATUS_EFFECT:
        PlayInto(_statusEffect, pf::Format("event:/Skill/StatusEffect/Skill_{0}", skillId));
        break;
    case Type::ITEM_EFFECT:
        StopSound(_itemEffect, StopMode::AllowFadeOut);
        // Items are addressed by optionType; skillId is not used here.
        PlayInto(_itemEffect, pf::Format("event:/Skill/ItemEffect/Item_{0}", optionType));
        break;
    case Type::FIELD_EFFECT:
        StopSound(_fieldEffect, StopMode::AllowFadeOut);
        PlayInto(_fieldEffect, pf::Format("event:/Skill/FieldStatusEffect/Skill_{0}", skillId));
        break;
    case Type::DURATION_EFFECT_START:
    case Type::DURATION_EFFECT_END:
        StopSound(_durationEffect, StopMode::AllowFadeOut);
        PlayInto(_durationEffect, pf::Format("event:/Skill/DurationEffect/Skill_{0}/{1}", skillId,
                                             type == Type::DURATION_EFFECT_START ? "Start" : "End"));
        break;
    case Type::STANDALONE_EFFECT:
        StopSound(_standaloneEffect, StopMode::Immediate);
        PlayInto(_standaloneEffect,
                 pf::Format("event:/Skill/StandaloneEffect/Skill_{0}/Effect_{1}", skillId, optionType));
        break;
    default: break;
    }
}

void ZuSoundSkillEffect::PlaySpecialtySound(int skillId, int optionType) {
    // Option 3 starts at 2, while options 0 and 1 both give 0 and play from the ordinary start.
    // The slot is shared with SPECIALTY_RENEW, so stopping that kind also stops this sound.
    PlayInto(_specialtySkill, pf::Format("event:/SFX/Skill_{0}", skillId), optionType != 0 ? optionType - 1 : 0);
}

void ZuSoundSkillEffect::StopSkillSound(Type type, StopMode stopMode) {
    if (EventInstance* slot = SlotOf(type)) StopSound(*slot, stopMode);
}

void ZuSoundSkillEffect::StopAllSound() {
    ZuSoundBase::StopAllSound();
    // Everything listed is cut at once, including the kinds that fade out when a new sound
    // replaces them.
    for (EventInstance* slot : {&_startCastingSkill, &_endCastingSkill, &_specialtySkill, &_selfEffect, &_statusEffect,
                                &_itemEffect, &_fieldEffect, &_standaloneEffect, &_durationEffect})
        StopSound(*slot, StopMode::Immediate);
}
