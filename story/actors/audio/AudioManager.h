#pragma once
// The story's music, effects and voices: clips loaded by path through two
// AudioLoaders ("Audio/..." for music and effects, "Voice/..." for voices),
// played through the AudioController into three mixer groups whose volumes
// the service sets in decibels, with the playing music and effects saved
// with the game and the four volumes with the settings.
//
// - Volumes are linear 0..1 here and decibels in the mixer (0 is -144 dB).
//   Without a mixer every volume reads the global listener volume and only
//   the master volume can be set (it sets the listener volume); a group
//   volume is set only when its group was found.
// - Music and effect records (path, volume, loop) are kept in the order they
//   were first played; a record stays after its clip ends by itself, until
//   the path is stopped or the service reset. Saves keep only audible ones.
// - The service holds every clip it plays and lets go when it stops, resets
//   or is destroyed; a clip nobody else holds is then unloaded.
// - Failures (a clip not found) log a warning and still complete.
//
// Decided:
// - A voice replaced while it was still loading is neither played nor held:
//   there is never more than one voice, and no hold without a voice record.
// - An operation still waiting (a load, a fade) when the service goes away
//   ends without touching it.
// - The default mixer ("Kestrova/DefaultMixer", CreateDefaultMixer) binds
//   each volume parameter to its group's fader, which stops at -80 dB: a
//   volume of 0 is written as -144 dB and reads back as 10^-4, silent.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AudioMixer.h"
#include "platform/engine/Object.h"
#include "platform/lib/Json.h"
#include "story/actors/audio/AudioController.h"
#include "story/actors/audio/AudioLoader.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"
#include "story/engine/resources/ResourceLoaderConfiguration.h"
#include "story/engine/state/IStatefulService.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

class ResourceProviderManager;
class LocalizationManager;

struct AudioConfiguration : Configuration {
    static constexpr const char* DefaultAudioPathPrefix = "Audio";
    static constexpr const char* DefaultVoicePathPrefix = "Voice";

    ResourceLoaderConfiguration AudioLoader{DefaultAudioPathPrefix};
    ResourceLoaderConfiguration VoiceLoader{DefaultVoicePathPrefix};
    // Read by the print command: a voice per printed line.
    bool EnableAutoVoicing = false;
    // None: the engine resource "Kestrova/DefaultMixer". Set in code only.
    pf::Ref<pf::AudioMixer> CustomAudioMixer;
    std::string MasterVolumeHandleName = "Master Volume";
    std::string BgmGroupPath = "Master/BGM";
    std::string BgmVolumeHandleName = "BGM Volume";
    std::string SfxGroupPath = "Master/SFX";
    std::string SfxVolumeHandleName = "SFX Volume";
    std::string VoiceGroupPath = "Master/Voice";
    std::string VoiceVolumeHandleName = "Voice Volume";
};
PF_JSON_FIELDS(AudioConfiguration, AudioLoader, VoiceLoader, EnableAutoVoicing, MasterVolumeHandleName, BgmGroupPath,
               BgmVolumeHandleName, SfxGroupPath, SfxVolumeHandleName, VoiceGroupPath, VoiceVolumeHandleName);

// One playing music or effect path.
struct ClipState {
    std::string Path;
    float Volume = 1;
    bool IsLooped = false;

    friend bool operator==(const ClipState&, const ClipState&) = default;
};
PF_JSON_FIELDS(ClipState, Path, Volume, IsLooped);

struct AudioManagerGameState {
    static constexpr std::string_view FullTypeName = "Kestrova.AudioManager+GameState";
    std::vector<ClipState> BgmClips;
    std::vector<ClipState> SfxClips;
};
PF_JSON_FIELDS(AudioManagerGameState, BgmClips, SfxClips);

struct AudioManagerSettings {
    static constexpr std::string_view FullTypeName = "Kestrova.AudioManager+Settings";
    float MasterVolume = 1;
    float BgmVolume = 1;
    float SfxVolume = 1;
    float VoiceVolume = 1;
};
PF_JSON_FIELDS(AudioManagerSettings, MasterVolume, BgmVolume, SfxVolume, VoiceVolume);

class AudioManager : public IEngineService,
                     public IStatefulService<SettingsStateMap>,
                     public IStatefulService<GameStateMap> {
public:
    using GameState = AudioManagerGameState;
    using Settings = AudioManagerSettings;
    static constexpr const char* DefaultMixerPath = "Kestrova/DefaultMixer";

    AudioManager(const AudioConfiguration& config, ResourceProviderManager& providers,
                 LocalizationManager& localization);
    ~AudioManager() override;

    // The mixer the game supplies as "Kestrova/DefaultMixer": the groups
    // "Master/BGM", "Master/SFX", "Master/Voice" with their exposed volumes.
    static pf::AudioMixer* CreateDefaultMixer();

    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override;
    void DestroyService() override;
    pf::Task<void> SaveServiceStateAsync(SettingsStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const SettingsStateMap& stateMap) override;
    pf::Task<void> SaveServiceStateAsync(GameStateMap& stateMap) override;
    pf::Task<void> LoadServiceStateAsync(const GameStateMap& stateMap) override;

    bool AutoVoicingEnabled() const { return config.EnableAutoVoicing; }
    float MasterVolume() const;
    void SetMasterVolume(float volume);
    float BgmVolume() const;
    void SetBgmVolume(float volume);
    float SfxVolume() const;
    void SetSfxVolume(float volume);
    float VoiceVolume() const;
    void SetVoiceVolume(float volume);
    bool BgmGroupAvailable() const { return static_cast<bool>(bgmGroup); }
    bool SfxGroupAvailable() const { return static_cast<bool>(sfxGroup); }
    bool VoiceGroupAvailable() const { return static_cast<bool>(voiceGroup); }
    pf::AudioMixer* AudioMixer() const { return audioMixer.Get(); }
    void SetAudioMixer(pf::AudioMixer* mixer) { audioMixer = mixer; }
    AudioController* Controller() const { return audioController.Get(); }
    AudioLoader* GetAudioLoader() const { return audioLoader.get(); }
    AudioLoader* GetVoiceLoader() const { return voiceLoader.get(); }
    const std::vector<ClipState>& BgmClips() const { return bgmClips; }
    const std::vector<ClipState>& SfxClips() const { return sfxClips; }

    // Completes once playback has started (not after the fade).
    pf::Task<void> PlayBgmAsync(std::string path, float volume = 1, float fadeTime = 0, bool loop = true,
                                std::string introPath = {});
    // Complete when the fades are over.
    pf::Task<void> StopBgmAsync(std::string path, float fadeTime = 0);
    pf::Task<void> StopAllBgmAsync(float fadeTime = 0);
    void ModifyBgm(const std::string& path, float volume, bool loop, float time);
    pf::Task<void> PlaySfxAsync(std::string path, float volume = 1, float fadeTime = 0, bool loop = false);
    pf::Task<void> StopSfxAsync(std::string path, float fadeTime = 0);
    pf::Task<void> StopAllSfxAsync(float fadeTime = 0);
    void ModifySfx(const std::string& path, float volume, bool loop, float time);
    // An effect loaded (held) in advance, at once and without a record.
    void PlaySfxFast(const std::string& path, float volume = 1, bool restartIfPlaying = true);
    void ModifyAudio(const std::string& path, float volume, bool loop, float time);
    bool IsBgmPlaying(const std::string& path) const;
    bool IsSfxPlaying(const std::string& path) const;
    bool IsAudioPlaying(const std::string& path) const;
    std::vector<ClipState> CloneAllPlayingBgmState() const;
    std::vector<ClipState> CloneAllPlayingSfxState() const;
    pf::Task<bool> AudioExistsAsync(std::string path);

    // Replaces the current voice; completes once playback has started.
    pf::Task<void> PlayVoiceAsync(std::string path, float volume = 1);
    // One after the other; completes after the last has ended.
    pf::Task<void> PlayVoiceSequenceAsync(std::vector<std::string> pathList, float volume = 1);
    void StopVoice();
    bool IsVoicePlaying(const std::string& path) const;
    const std::optional<ClipState>& CurrentVoice() const { return voiceClip; }
    pf::Task<bool> VoiceExistsAsync(std::string path);

    // Loads the clip and, when found, adds the holder.
    pf::Task<void> HoldAudioResourcesAsync(std::shared_ptr<const void> holder, std::string path);
    pf::Task<void> HoldVoiceResourcesAsync(std::shared_ptr<const void> holder, std::string path);
    // Removes the holder; with nobody left, stops the clip and unloads it.
    void ReleaseAudioResources(const void* holder, const std::string& path);
    void ReleaseVoiceResources(const void* holder, const std::string& path);

    AudioConfiguration config;

private:
    float ReadVolume(const std::string& handle) const;
    void WriteVolume(const std::string& handle, float volume);
    pf::Task<void> PlayRecordedAsync(std::vector<ClipState>& records, std::string path, float volume, float fadeTime,
                                     bool loop, std::string introPath, pf::AudioMixerGroup* group, const char* warning);
    pf::Task<void> StopRecordedAsync(std::vector<ClipState>& records, std::string path, float fadeTime);
    static void Modify(std::vector<ClipState>& records, const std::string& path, float volume, bool loop);
    bool IsRecordedPlaying(const std::vector<ClipState>& records, const std::string& path) const;
    std::vector<ClipState> ClonePlaying(const std::vector<ClipState>& records) const;
    pf::AudioClip* LoadedClip(AudioLoader* loader, const std::string& path) const;
    // Drops the service's hold; a clip nobody holds any more is stopped and
    // unloaded.
    void ReleaseHold(AudioLoader* loader, const void* holder, const std::string& path);
    void ReleaseAllHolds();

    ResourceProviderManager& providersManager;
    LocalizationManager& localizationManager;
    pf::Ref<pf::AudioMixer> audioMixer;
    pf::Ref<pf::AudioMixerGroup> bgmGroup;
    pf::Ref<pf::AudioMixerGroup> sfxGroup;
    pf::Ref<pf::AudioMixerGroup> voiceGroup;
    std::unique_ptr<AudioLoader> audioLoader;
    std::unique_ptr<AudioLoader> voiceLoader;
    pf::Ref<AudioController> audioController;
    std::optional<ClipState> voiceClip;
    unsigned voiceGeneration = 0;
    std::vector<ClipState> bgmClips;
    std::vector<ClipState> sfxClips;
    // What the service holds its clips as, and the liveness its waiting
    // operations check when they resume.
    std::shared_ptr<bool> holder = std::make_shared<bool>(true);
};

} // namespace Kestrova
