#pragma once
// The skill and event sounds of the expedition. A skill has a sound only when
// the expedition bank (the first bank whose path holds "PvE") has an event
// whose path ends in "_<skill id>"; the table is rebuilt at every
// ZuSoundManager.Init. Sounds play with automatic release after 5 s.
//
// Decided: when two events of the bank end in the same number, the first in
// bank order is kept.
#include <map>

#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundBase.h"
#include "platform/audio/EventDescription.h"

class ZuSoundPvE : public ZuSoundBase {
public:
    ZuSoundPvE(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void ExtensionDataRefresh() override;
    // "event:/PvE/Skill/{0:000}.{1}/Skill_{2:000000}" (code, class, skill).
    void PlaySkillSound(int characterCode, int skillId);
    // "event:/PvE/Event/Event_<title-cased kind>".
    void PlayEventSound(ZuE_EXPEDITION_EVENT_TYPE type);
    void PlayEffectSound(ZuE_EXPEDITION_EFFECT_TYPE type);
    void StopSkillSound();
    void StopEventSound();
    void StopAllSound() override;

    const std::map<int, pf::audio::EventDescription>& p_pveSoundDic() const { return _pveSoundDic; }
    const EventInstance& p_skill() const { return _skill; }
    const EventInstance& p_event() const { return _event; }
    const EventInstance& p_effect() const { return _effect; }

private:
    bool ManagerReady() const;

    EventInstance _skill;
    EventInstance _event;
    EventInstance _effect;
    std::map<int, pf::audio::EventDescription> _pveSoundDic;
};
