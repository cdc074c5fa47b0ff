/*
 * Starts, times and stops event instances for the derived players and builds the character part of
 * event paths. An auto-released sound passes from PlaySound through StartAutoRelease into a
 * routine that lists it, waits, then stops, releases and unlists it. Pause, resume and stop here
 * reach only listed instances, so a sound played without auto-release stays the duty of whoever
 * holds it.
 */
#include "core/sound/ZuSoundBase.h"

#include <algorithm>

#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnumText.h"
#include "platform/audio/RuntimeManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"

using pf::audio::EventInstance;

ZuSoundBase::ZuSoundBase(ZuSoundManager* manager, float volume) : soundManager(manager) {
    // A derived override can't run during base construction; the qualified name makes plain that
    // the base version is meant.
    ZuSoundBase::SetVolume(volume);
}

void ZuSoundBase::PlaySound(EventInstance soundInstance, int timeline, bool isAutoRelease, float releaseTime) {
    if (!soundInstance.IsValid()) return;
    // Seconds become milliseconds, so 3 gives 3000, and a negative start becomes 0. The position
    // is set before the start so that playback begins at the chosen line.
    soundInstance.SetTimelinePosition(std::max(0, timeline) * 1000);
    ZuSoundBase::PlaySound(soundInstance, isAutoRelease, releaseTime);
}

void ZuSoundBase::PlaySound(EventInstance soundInstance, bool isAutoRelease, float releaseTime) {
    if (!soundInstance.IsValid()) return;
    if (isAutoRelease) {
        StartAutoRelease(soundInstance, releaseTime, false);
        return;
    }
    soundInstance.SetVolume(soundVolume);
    soundInstance.Start();
}

void ZuSoundBase::StartAutoRelease(EventInstance soundInstance, float releaseTime, bool keepVolume) {
    // The player is no engine component and can't run routines itself, so the persistent host does
    // it.
    ZuGlobalObject::EnsureHost()->StartRoutine(AutoRelease(soundInstance, releaseTime, {}, keepVolume), "AutoRelease");
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle across the wait. It also uses this player's list after the wait, so the
// player must still exist then.
pf::Routine ZuSoundBase::AutoRelease(EventInstance soundInstance, float releaseTime, Callback callback,
                                     bool keepVolume) {
    if (soundInstance.IsValid()) {
        if (!keepVolume) soundInstance.SetVolume(soundVolume);
        soundInstance.Start();
        List(soundInstance);
    }
    co_await pf::WaitForSeconds(releaseTime);
    // Validity is tested again because the holder may have stopped and released the sound during
    // the wait, as a new kill announcement does. The callback runs only if the routine itself
    // ended the sound.
    if (soundInstance.IsValid()) {
        soundInstance.Stop(StopMode::Immediate);
        soundInstance.Release();
        Unlist(soundInstance);
        if (callback) callback();
    } else {
        Unlist(soundInstance);
    }
}

// Keeps each handle once, so StopAllSound doesn't stop and release the same instance twice.
void ZuSoundBase::List(const EventInstance& soundInstance) {
    if (std::find(eventList.begin(), eventList.end(), soundInstance) == eventList.end())
        eventList.push_back(soundInstance);
}

void ZuSoundBase::Unlist(const EventInstance& soundInstance) { std::erase(eventList, soundInstance); }

void ZuSoundBase::SetVolume(float volume) { soundVolume = volume; }

void ZuSoundBase::ResumeAllSound() {
    for (EventInstance& instance : eventList) {
        bool paused = false;
        if (instance.IsValid() && instance.GetPaused(paused) == pf::audio::Result::OK && paused)
            instance.SetPaused(false);
    }
}

void ZuSoundBase::PauseAllSound() {
    for (EventInstance& instance : eventList)
        if (instance.IsValid()) instance.SetPaused(true);
}

void ZuSoundBase::StopAllSound() {
    if (eventList.empty()) return;
    for (EventInstance& instance : eventList) {
        instance.Stop(StopMode::Immediate);
        instance.Release();
    }
    // Routines still waiting on these instances aren't cancelled; they wake later, find the handle
    // invalid and skip the callback.
    eventList.clear();
}

void ZuSoundBase::StopSound(const EventInstance& soundInstance, StopMode stopMode) {
    if (!soundInstance.IsValid()) return;
    // The copy is a second handle to the same sound, so stopping it stops the caller's too. The
    // caller's variable isn't reset, which is why later uses test IsValid.
    EventInstance instance = soundInstance;
    instance.Stop(stopMode);
    instance.Release();
}

EventInstance ZuSoundBase::CreateInstance(std::string_view path) {
    EventInstance instance = pf::audio::RuntimeManager::CreateInstance(path);
    if (instance.IsValid()) {
        pf::audio::Attributes3D at;
        // The position is read once, at creation; nothing here moves the sound afterwards.
        at.position = ZuGlobalObject::EnsureHost()->transform()->Position();
        instance.Set3DAttributes(at);
    }
    return instance;
}

std::string ZuSoundBase::GetCharacterData(int characterCode) {
    if (auto it = characterDataCache.find(characterCode); it != characterDataCache.end()) return it->second;
    const std::string name = dw::sound::MemberName(dw::sound::ConvertInt<CharacterClass>(characterCode));
    // An empty name isn't cached, so the next call for that code looks it up again.
    if (name.empty()) {
        ZuLogger::SimpleTrace("characterClass is Null or Empty");
        return {};
    }
    characterDataCache[characterCode] = name;
    return name;
}

bool ZuSoundBase::TryGetCharacterData(int characterCode, std::string& characterClass) {
    characterClass = GetCharacterData(characterCode);
    return !characterClass.empty();
}

std::string ZuSoundBase::GetCharacterPath(CharacterClass characterClass) {
    return pf::Format("event:/Character/{0:000}.{1}/", static_cast<int>(characterClass),
                      dw::sound::MemberName(characterClass));
}

std::string ZuSoundBase::GetCharacterPath(std::string_view characterClassName) {
    return GetCharacterPath(dw::sound::ConvertAllCase<CharacterClass>(characterClassName));
}

std::string ZuSoundBase::GetCharacterPath(int characterCode) {
    return GetCharacterPath(dw::sound::ConvertInt<CharacterClass>(characterCode));
}

// Unlike GetCharacterPath, this refuses None. `path` is cleared first, so a false result comes
// with an empty path and never an earlier value.
bool ZuSoundBase::TryGetCharacterPath(CharacterClass characterClass, std::string& path) {
    path.clear();
    if (characterClass == CharacterClass::None) return false;
    path = GetCharacterPath(characterClass);
    return true;
}

bool ZuSoundBase::TryGetCharacterPath(std::string_view characterClassName, std::string& path) {
    CharacterClass characterClass{};
    // Text that matches no class is turned away here, before a path could be built from the zero
    // member.
    if (!dw::sound::TryGetValueAllCase(characterClassName, characterClass)) {
        path.clear();
        return false;
    }
    return TryGetCharacterPath(characterClass, path);
}

bool ZuSoundBase::TryGetCharacterPath(int characterCode, std::string& path) {
    const auto& table = PfEnumTable(CharacterClass{});
    // The number is checked before the cast, because static_cast would accept one that names no
    // class.
    if (!table.IsDefinedNumber(characterCode)) {
        path.clear();
        return false;
    }
    return TryGetCharacterPath(static_cast<CharacterClass>(characterCode), path);
}
