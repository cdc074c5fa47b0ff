/*
 * Plays the talk, music and effects of story scripts and tells the script how long a sound lasts.
 * A sound code holds either text or an effect type, and the two entry points branch on that after
 * checking the manager. Asking for a duration also starts the sound, because the length is read
 * from the instance just placed in the slot. Talk, music and effect each have one slot, and
 * ducking acts on the music slot through a delayed routine.
 */
#include "core/sound/ZuSoundStory.h"

#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/StringUtil.h"
#include "platform/audio/EventDescription.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

using pf::audio::EventInstance;

bool ZuSoundStory::ManagerReady() const { return soundManager && soundManager->IsInit(); }

void ZuSoundStory::PlayStorySound(const std::string& storyCode, const dw::StorySoundCode& soundCode,
                                  ZuE_StorySoundType soundType, bool isSkipTalk) {
    if (!ManagerReady()) {
        ZuLogger::LogError("[ZuSoundStory.PlayStorySound] soundManager init Failed");
        return;
    }
    // get_if gives null when the code holds the other alternative, so the branches need no
    // separate type check and cannot throw.
    if (const auto* text = std::get_if<std::string>(&soundCode))
        PlayStringSound(storyCode, *text, soundType, isSkipTalk);
    else if (const auto* type = std::get_if<ZuE_StoryEffectType>(&soundCode))
        PlayTypeSound(*type, soundType, isSkipTalk);
}

void ZuSoundStory::PlayStringSound(const std::string& storyCode, const std::string& soundCode,
                                   ZuE_StorySoundType soundType, bool isSkipTalk) {
    // The story code is required for every type here, even for effects, whose path does not
    // contain it.
    if (soundType == ZuE_StorySoundType::NONE || storyCode.empty()) {
        ZuLogger::LogError("[ZuSoundStory.PlayStorySound] code is Null or Empty. OR soundType is default");
        return;
    }
    switch (soundType) {
    case ZuE_StorySoundType::TALK: PlayTalk(storyCode, soundCode); break;
    case ZuE_StorySoundType::EFFECT: PlayEffect(soundCode, isSkipTalk); break;
    case ZuE_StorySoundType::BGM: PlayBgm(storyCode, soundCode); break;
    default: break;
    }
}

void ZuSoundStory::PlayTypeSound(ZuE_StoryEffectType type, ZuE_StorySoundType soundType, bool isSkipTalk) {
    if (type == ZuE_StoryEffectType::NONE || soundType == ZuE_StorySoundType::NONE) {
        ZuLogger::SimpleTrace(
            pf::Format("type or soundType is default || type = {0} || soundType {1}", type, soundType));
        return;
    }
    // An effect type can only name an effect; with the talk or music type nothing plays.
    if (soundType == ZuE_StorySoundType::EFFECT) PlayEffect(type, isSkipTalk);
}

// Starts the sound as well as measuring it, so a caller that also calls PlayStorySound for the
// same line would start it twice. isVolumeDown matters for talk given as text and has no influence
// on effects.
float ZuSoundStory::GetStorySoundDuration(const std::string& storyCode, const dw::StorySoundCode& soundCode,
                                          ZuE_StorySoundType soundType, bool isSkipTalk, bool isVolumeDown) {
    if (!ManagerReady()) {
        ZuLogger::LogError("[ZuSoundStory.GetStorySoundDuration] soundManager init Failed");
        return DEFAULT_DURATION;
    }
    if (const auto* text = std::get_if<std::string>(&soundCode))
        return GetStringSoundDuration(storyCode, *text, soundType, isSkipTalk, isVolumeDown);
    if (const auto* type = std::get_if<ZuE_StoryEffectType>(&soundCode))
        return GetTypeSoundDuration(*type, soundType, isSkipTalk);
    return DEFAULT_DURATION;
}

float ZuSoundStory::GetStringSoundDuration(const std::string& storyCode, const std::string& soundCode,
                                           ZuE_StorySoundType soundType, bool isSkipTalk, bool isVolumeDown) {
    if (soundType == ZuE_StorySoundType::NONE || soundCode.empty()) {
        ZuLogger::LogError("[ZuSoundStory.GetStorySoundDuration] soundCode is Null or Empty. OR soundType is default");
        return DEFAULT_DURATION;
    }
    switch (soundType) {
    // The order matters: PlayEffect fills the slot that GetSoundDuration then reads.
    case ZuE_StorySoundType::EFFECT: PlayEffect(soundCode, isSkipTalk); return GetSoundDuration(_effect);
    case ZuE_StorySoundType::TALK: {
        PlayTalk(storyCode, soundCode);
        const float duration = GetSoundDuration(_talk);
        // The line's own length is the ducking time, so it has to be read first.
        if (isVolumeDown) BgmVolumeDown(duration);
        return duration;
    }
    // Music ends up here: it is not started, and the default length is returned.
    default: return DEFAULT_DURATION;
    }
}

float ZuSoundStory::GetTypeSoundDuration(ZuE_StoryEffectType type, ZuE_StorySoundType soundType, bool isSkipTalk) {
    if (type == ZuE_StoryEffectType::NONE || soundType == ZuE_StorySoundType::NONE) {
        ZuLogger::SimpleTrace(
            pf::Format("type or soundType is default || type = {0} || soundType = {1}", type, soundType));
        return DEFAULT_DURATION;
    }
    if (soundType != ZuE_StorySoundType::EFFECT) return DEFAULT_DURATION;
    PlayEffect(type, isSkipTalk);
    return GetSoundDuration(_effect);
}

void ZuSoundStory::PlayTalk(const std::string& storyCode, const std::string& talkCode) {
    if (storyCode.empty()) {
        ZuLogger::LogError("[ZuSoundStory.PlayTalk] storySound is Null or Empty");
        return;
    }
    // Stopping comes before the assignment because the slot holds the handle through which the old
    // line can still be stopped.
    StopSound(_talk, StopMode::Immediate);
    _talk = CreateInstance("event:/Story/" + storyCode + "/Talk/Talk_" + talkCode);
    PlaySound(_talk, false, 0.0f);
}

void ZuSoundStory::PlayBgm(const std::string& storyCode, const std::string& soundCode) {
    if (storyCode.empty()) {
        ZuLogger::SimpleTrace("storyCode is Null or Empty");
        return;
    }
    // The client's music and the previous story music are both stopped before the new piece
    // starts, so two pieces are not left running side by side.
    if (soundManager) soundManager->StopBgm();
    StopSound(_bgm, StopMode::Immediate);
    _bgm = CreateInstance("event:/Story/" + storyCode + "/Bgm/" + soundCode);
    PlaySound(_bgm, false, 0.0f);
}

void ZuSoundStory::PlayEffect(const std::string& effectCode, bool isSkipTalk) {
    // Skipping cuts the current talk line before the effect starts; otherwise the two sound
    // together.
    if (isSkipTalk) StopSound(_talk, StopMode::Immediate);
    EventInstance instance = CreateInstance("event:/Story/Sfx/" + effectCode);
    if (_effect.IsValid() && !(_effect == instance)) _effect.Release();
    _effect = instance;
    PlaySound(_effect, false, 0.0f);
}

void ZuSoundStory::PlayEffect(ZuE_StoryEffectType effectType, bool isSkipTalk) {
    PlayEffect(StringUtil::GetTitleCase(effectType), isSkipTalk);
}

// The length is a property stored with the event, not a measurement of playback, so it can be read
// as soon as the instance exists. Callers can receive two special values: 5 when a lookup fails,
// and -1 when the property exists but is not a float.
float ZuSoundStory::GetSoundDuration(const EventInstance& instance) {
    pf::audio::EventDescription description;
    if (instance.GetDescription(description) != pf::audio::Result::OK) {
        ZuLogger::SimpleTrace("Get Descrition is Failed");
        return DEFAULT_DURATION;
    }
    if (!description.IsValid()) {
        ZuLogger::SimpleTrace("desc is Valid || False");
        return DEFAULT_DURATION;
    }
    pf::audio::UserProperty property;
    if (description.GetUserProperty(DURATION_TEXT, property) != pf::audio::Result::OK) {
        ZuLogger::SimpleTrace("Get User Property Failed");
        return DEFAULT_DURATION;
    }
    // The engine's float reading gives -1 for a property that is not a float.
    return property.type == pf::audio::UserPropertyType::Float ? property.floatValue : -1.0f;
}

void ZuSoundStory::BgmVolumeDown(float waitTime) {
    // The lowered volume is computed from soundVolume, not from the current level, so repeated
    // ducking does not add up: at 0.8 the music goes to 0.24 each time.
    if (_bgm.IsValid()) _bgm.SetVolume(soundVolume * 0.3f);
    ZuGlobalObject* host = ZuGlobalObject::EnsureHost();
    // Without this stop an older wait would raise the music during the newer line. With a 10 s
    // line followed 4 s later by another of 10 s, it would end 6 s into the second.
    if (_bgmVolumeDownRoutine && _bgmVolumeDownRoutine.IsRunning()) host->StopRoutine(_bgmVolumeDownRoutine);
    _bgmVolumeDownRoutine = host->StartRoutine(DelayCallback(waitTime,
                                                             [this] {
                                                                 // Slot and volume are read when the wait ends, so
                                                                 // the music playing by then gets the volume set by
                                                                 // then. The callback captures this, so the player
                                                                 // must still exist at that point.
                                                                 if (_bgm.IsValid()) _bgm.SetVolume(soundVolume);
                                                             }),
                                               "DelayCallback");
}

// The parameters are taken by value because a coroutine copies them into its frame; references
// could dangle once the caller has gone on during the wait.
pf::Routine ZuSoundStory::DelayCallback(float waitTime, Callback callback) {
    co_await pf::WaitForSeconds(waitTime);
    if (callback) callback();
}

// Music fades out, while talk and effects are cut. The calls with an instance reach the base
// overload, which this overload would hide without the using declaration in the class.
void ZuSoundStory::StopSound(ZuE_StorySoundType soundType) {
    switch (soundType) {
    case ZuE_StorySoundType::BGM: StopSound(_bgm, StopMode::AllowFadeOut); break;
    case ZuE_StorySoundType::EFFECT: StopSound(_effect, StopMode::Immediate); break;
    case ZuE_StorySoundType::TALK: StopSound(_talk, StopMode::Immediate); break;
    default: break;
    }
}

void ZuSoundStory::StopAllSound() {
    ZuSoundBase::StopAllSound();
    StopSound(_talk, StopMode::Immediate);
    StopSound(_effect, StopMode::Immediate);
    // Here the music is cut as well, unlike in StopSound for the music type. A pending volume wait
    // is not cancelled; its callback tests the slot before setting the volume.
    StopSound(_bgm, StopMode::Immediate);
}
