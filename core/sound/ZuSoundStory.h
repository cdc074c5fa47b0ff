#pragma once
// The talk, music and effects of the tutorial and story scripts, by story
// code and sound code, and how long a line lasts (the event's "duration"
// user property; 5 s when it cannot be read, so a script waits 5 s).
//
// - Talk: "event:/Story/<story>/Talk/Talk_<code>", one at a time.
// - Music: "event:/Story/<story>/Bgm/<code>"; it first fades the client's
//   own music out. A talk line asked with volume-down ducks the story music
//   to 30 % of the player's volume for the line's length; a newer one
//   restarts the wait.
// - Effects: "event:/Story/Sfx/<code>" (a story effect by its title-cased
//   name); an earlier effect plays on.
//
// Decided: the handle a new effect replaces is released, so the engine
// drops it once it has played out (it is still heard to its end).
#include <string>

#include "core/app/Callbacks.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundBase.h"
#include "platform/engine/Routine.h"

class ZuSoundStory : public ZuSoundBase {
public:
    static constexpr float DEFAULT_DURATION = 5.0f;
    static constexpr const char* DURATION_TEXT = "duration";

    ZuSoundStory(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void PlayStorySound(const std::string& storyCode, const dw::StorySoundCode& soundCode, ZuE_StorySoundType soundType,
                        bool isSkipTalk);
    void PlayStringSound(const std::string& storyCode, const std::string& soundCode, ZuE_StorySoundType soundType,
                         bool isSkipTalk);
    void PlayTypeSound(ZuE_StoryEffectType type, ZuE_StorySoundType soundType, bool isSkipTalk);
    float GetStorySoundDuration(const std::string& storyCode, const dw::StorySoundCode& soundCode,
                                ZuE_StorySoundType soundType, bool isSkipTalk, bool isVolumeDown);
    float GetStringSoundDuration(const std::string& storyCode, const std::string& soundCode,
                                 ZuE_StorySoundType soundType, bool isSkipTalk, bool isVolumeDown);
    float GetTypeSoundDuration(ZuE_StoryEffectType type, ZuE_StorySoundType soundType, bool isSkipTalk);

    void PlayTalk(const std::string& storyCode, const std::string& talkCode);
    void PlayBgm(const std::string& storyCode, const std::string& soundCode);
    void PlayEffect(const std::string& effectCode, bool isSkipTalk);
    void PlayEffect(ZuE_StoryEffectType effectType, bool isSkipTalk);

    static float GetSoundDuration(const EventInstance& instance);
    void BgmVolumeDown(float waitTime);
    static pf::Routine DelayCallback(float waitTime, Callback callback);

    void StopSound(ZuE_StorySoundType soundType);
    using ZuSoundBase::StopSound;
    void StopAllSound() override;

    const EventInstance& p_bgm() const { return _bgm; }
    const EventInstance& p_talk() const { return _talk; }
    const EventInstance& p_effect() const { return _effect; }

private:
    bool ManagerReady() const;

    EventInstance _bgm;
    EventInstance _talk;
    EventInstance _effect;
    pf::RoutineHandle _bgmVolumeDownRoutine;
};
