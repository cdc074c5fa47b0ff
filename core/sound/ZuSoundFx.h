#pragma once
// The effect player: every ZuE_SOUND_FX_TYPE effect is one start second on one
// of a few shared events, played at the player's volume times the entry's
// coefficient and cut off after its release time (5 s unless the table says
// otherwise). The siren is queued (ZuSoundManager.AddQueue, priority 100);
// the Vornpoint loop plays until StopAllSound. Nothing plays while the start
// scene is loaded. The heartbeat is a loop of its own ("event:/SFX/EffectStatus"
// from second 12), stopped with a fade-out.
#include <string>
#include <string_view>

#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundFx : public ZuSoundBase {
public:
    // One row of the effect table.
    struct FxEntry {
        const char* path;
        int second;
        float releaseTime = 5.0f;
        float volumeCoefficient = 1.0f;
        bool isQueueing = false;
        bool isLoop = false;
    };
    // The entry of a type; none for NONE, INTRO_TEXT, the rest kinds and
    // undefined numbers (the heartbeat has its own path).
    static const FxEntry* FindEntry(ZuE_SOUND_FX_TYPE type);

    ZuSoundFx(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void PlayFx(ZuE_SOUND_FX_TYPE _soundType);
    void PlayFx(std::string_view fx, int timeLine, float releaseTime, float volumeCoefficient, bool isQueueing,
                bool isLoop);
    void PlayHeartBeatSound();
    void StopHeartBeat();

    using ZuSoundBase::PlaySound;
    // Lists the instance at its position; with isAutoRelease the release
    // routine starts it at the volume already set on it, otherwise it starts
    // now and stays listed until StopAllSound.
    void PlaySound(EventInstance soundInstance, int timeline, bool isAutoRelease, float releaseTime) override;
    void StopAllSound() override;

    const EventInstance& p_heartBeat() const { return _heartBeat; }

private:
    bool ManagerReady() const;
    EventInstance _heartBeat;
};
