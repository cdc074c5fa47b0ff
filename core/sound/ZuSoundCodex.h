#pragma once
// The voice and timeline recordings of the lore codex, by number
// ("event:/Codex/Voice/Voice_0012", "event:/Codex/TimeLine/TimeLine_0012"),
// one of each at a time. The codex player does not ask whether the banks are
// loaded (before they are, every path gives an invalid instance).
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundCodex : public ZuSoundBase {
public:
    ZuSoundCodex(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void PlayCodexSound(ZuE_CODEX_SOUND_TYPE soundType, int soundCode);
    void PlayVoiceSound(int soundCode);
    void PlayTimeLineSound(int soundCode);
    void StopCodexSound(ZuE_CODEX_SOUND_TYPE soundType);
    void StopAllSound() override;

    const EventInstance& p_voice() const { return _voice; }
    const EventInstance& p_timeLine() const { return _timeLine; }

private:
    EventInstance _voice;
    EventInstance _timeLine;
};
