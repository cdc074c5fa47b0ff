#pragma once
// The base of every sound player of ZuSoundManager: the owner, one volume,
// the sounds that release themselves after a time (eventList), a cache of
// character-class names, and the operations through which the manager sets
// volumes and stops, pauses and resumes everything.
//
// Terms: to play an instance is to set its volume to the player's volume and
// start it; every stop by a player is followed by a release. Timeline
// positions are whole seconds along the event (many events are sheets of
// several sounds, chosen by their start second).
//
// - PlaySound(instance, isAutoRelease, releaseTime): an invalid instance is
//   ignored; with isAutoRelease the release routine runs on the persistent
//   host (it plays the instance at once, lists it, and after releaseTime
//   seconds of game time stops it at once and releases it), otherwise the
//   instance is played and runs until its holder stops it.
// - StopAllSound stops and releases every listed instance at once; Pause and
//   Resume act on the listed instances; SetVolume only changes what later
//   sounds start with.
// - GetCharacterData(code): the ZuE_CharacterClass member name of the code,
//   cached; a code that names no class gives "None" (the zero member).
//
// Decided: the release routine takes its instance off eventList when it ends
// even when the instance was stopped meanwhile by its holder, so the list
// keeps no dead handles.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Callbacks.h"
#include "core/config/ModelEnums.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Routine.h"

class ZuSoundManager;

class ZuSoundBase {
public:
    using EventInstance = pf::audio::EventInstance;
    using StopMode = pf::audio::StopMode;
    using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;

    ZuSoundBase(ZuSoundManager* manager, float volume);
    virtual ~ZuSoundBase() = default;
    ZuSoundBase(const ZuSoundBase&) = delete;
    ZuSoundBase& operator=(const ZuSoundBase&) = delete;

    // Rebuilds tables from the loaded banks; the base has none.
    virtual void ExtensionDataRefresh() {}
    // When valid: the timeline position to `timeline` seconds, then the plain form.
    virtual void PlaySound(EventInstance soundInstance, int timeline, bool isAutoRelease, float releaseTime);
    void PlaySound(EventInstance soundInstance, bool isAutoRelease, float releaseTime);
    virtual void SetVolume(float volume);
    virtual void ResumeAllSound();
    virtual void PauseAllSound();
    virtual void StopAllSound();

    // When valid: stops it in the mode and releases it.
    static void StopSound(const EventInstance& soundInstance, StopMode stopMode);
    // Plays (at soundVolume, or at the volume already set when keepVolume),
    // lists, waits releaseTime seconds of game time, then stops at once,
    // releases, unlists and calls back.
    pf::Routine AutoRelease(EventInstance soundInstance, float releaseTime, Callback callback = {},
                            bool keepVolume = false);

    // An instance of the event at `path`, placed at the persistent host;
    // invalid when no loaded bank holds the path.
    static EventInstance CreateInstance(std::string_view path);
    static EventInstance CreateNullInstance() { return {}; }

    std::string GetCharacterData(int characterCode);
    bool TryGetCharacterData(int characterCode, std::string& characterClass);

    // "event:/Character/{0:000}.{1}/" with the class's number and name.
    static std::string GetCharacterPath(CharacterClass characterClass);
    static std::string GetCharacterPath(std::string_view characterClassName);
    static std::string GetCharacterPath(int characterCode);
    static bool TryGetCharacterPath(CharacterClass characterClass, std::string& path);
    static bool TryGetCharacterPath(std::string_view characterClassName, std::string& path);
    static bool TryGetCharacterPath(int characterCode, std::string& path);

    float p_soundVolume() const { return soundVolume; }
    const std::vector<EventInstance>& p_eventList() const { return eventList; }

protected:
    // Starts the release routine on the persistent host.
    void StartAutoRelease(EventInstance soundInstance, float releaseTime, bool keepVolume);
    void Unlist(const EventInstance& soundInstance);
    void List(const EventInstance& soundInstance);

    ZuSoundManager* soundManager = nullptr;
    float soundVolume = 1.0f;
    std::vector<EventInstance> eventList;
    std::map<int, std::string> characterDataCache;
};
