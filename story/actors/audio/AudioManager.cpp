/*
 * Runs the story's music, effects and voices: it loads clips by path, holds them while they are in
 * use and plays them through one AudioController on the mixer group of their kind. Music and
 * effects keep a record per path, which is what gets saved and restored; a voice has a single
 * slot. Loads are asynchronous, so each coroutine copies the shared `holder` flag first and checks
 * it after waiting, before touching the manager again. InitializeServiceAsync has to run before
 * anything is played, since it makes the loaders and the controller.
 */
#include "story/actors/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Ascii.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

namespace {

// Empty text counts as blank, since all_of is true for an empty range.
bool AudioManagerIsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return pf::ascii::IsSpace(c); });
}

// When several groups match the path the first one wins. Null means no mixer or no match, and the
// volume setter of that group then does nothing.
pf::AudioMixerGroup* AudioManagerFirstGroup(pf::AudioMixer* mixer, const std::string& path) {
    if (!mixer) return nullptr;
    const std::vector<pf::AudioMixerGroup*> groups = mixer->FindMatchingGroups(path);
    return groups.empty() ? nullptr : groups.front();
}

} // namespace

AudioManager::AudioManager(const AudioConfiguration& config, ResourceProviderManager& providers,
                           LocalizationManager& localization)
    : config(config), providersManager(providers), localizationManager(localization) {
    // The configured mixer takes precedence over the default one. If neither exists the groups
    // stay null, clips play without a group, and the master volume falls back to the global
    // listener.
    audioMixer = config.CustomAudioMixer ? config.CustomAudioMixer.Get()
                                         : pf::Resources::Load<pf::AudioMixer>(DefaultMixerPath);
    if (audioMixer) {
        bgmGroup = AudioManagerFirstGroup(audioMixer.Get(), config.BgmGroupPath);
        sfxGroup = AudioManagerFirstGroup(audioMixer.Get(), config.SfxGroupPath);
        voiceGroup = AudioManagerFirstGroup(audioMixer.Get(), config.VoiceGroupPath);
    }
}

// `holder` has two jobs. Its address identifies this manager's holds on resources, and its value
// tells suspended coroutines whether the manager still exists. They share ownership of the flag,
// so they can read it after the manager is gone.
AudioManager::~AudioManager() { *holder = false; }

pf::AudioMixer* AudioManager::CreateDefaultMixer() {
    pf::AudioMixer* mixer = pf::AudioMixer::Create("DefaultMixer");
    // Group paths and handle names come from a default configuration. A game that renames them in
    // its own configuration needs a mixer that has those names too.
    const AudioConfiguration defaults;
    mixer->AddGroup(defaults.BgmGroupPath);
    mixer->AddGroup(defaults.SfxGroupPath);
    mixer->AddGroup(defaults.VoiceGroupPath);
    mixer->ExposeParameter(defaults.MasterVolumeHandleName, 0, "Master");
    mixer->ExposeParameter(defaults.BgmVolumeHandleName, 0, defaults.BgmGroupPath);
    mixer->ExposeParameter(defaults.SfxVolumeHandleName, 0, defaults.SfxGroupPath);
    mixer->ExposeParameter(defaults.VoiceVolumeHandleName, 0, defaults.VoiceGroupPath);
    return mixer;
}

// ---- service life ----

pf::Task<void> AudioManager::InitializeServiceAsync() {
    // Both loaders have the same type but separate configurations, so a path is looked up either
    // as audio or as voice, and a clip loaded by one is not seen through the other.
    audioLoader = std::make_unique<AudioLoader>(config.AudioLoader, providersManager, &localizationManager);
    voiceLoader = std::make_unique<AudioLoader>(config.VoiceLoader, providersManager, &localizationManager);
    audioController = Engine::CreateObject<AudioController>();
    co_return;
}

void AudioManager::ResetService() {
    if (audioController) audioController->StopAllClips();
    bgmClips.clear();
    sfxClips.clear();
    voiceClip.reset();
    // A voice still loading compares this number when it resumes, finds it changed and gives up
    // instead of starting after the reset.
    ++voiceGeneration;
    ReleaseAllHolds();
}

void AudioManager::DestroyService() {
    if (audioController) {
        audioController->StopAllClips();
        pf::Destroy(audioController->gameObject());
    }
    ReleaseAllHolds();
}

// Drops this manager's own hold on everything loaded. A clip that another owner still holds stays
// in memory; one without holders is stopped and then unloaded.
void AudioManager::ReleaseAllHolds() {
    for (AudioLoader* loader : {audioLoader.get(), voiceLoader.get()}) {
        if (!loader) continue;
        for (const TypedResource<pf::AudioClip>& resource : loader->GetAllLoaded()) {
            if (!resource) continue;
            resource->Release(holder.get(), false);
            if (resource->HoldersCount() > 0) continue;
            if (audioController && resource.IsValid()) audioController->StopClip(resource.Object());
            loader->Unload(resource.Path(), true);
        }
    }
}

// ---- volumes ----

float AudioManager::ReadVolume(const std::string& handle) const {
    // Without a mixer, all four volumes read as the listener's. With one, `decibel` starts at 0,
    // so a handle that GetFloat leaves unwritten reads as linear 1, full volume.
    if (!audioMixer) return pf::AudioListener::Volume();
    float decibel = 0;
    audioMixer->GetFloat(handle, decibel);
    return pf::AudioMixer::DecibelToLinear(decibel);
}

void AudioManager::WriteVolume(const std::string& handle, float volume) {
    if (audioMixer) audioMixer->SetFloat(handle, pf::AudioMixer::LinearToDecibel(volume));
}

float AudioManager::MasterVolume() const { return ReadVolume(config.MasterVolumeHandleName); }
float AudioManager::BgmVolume() const { return ReadVolume(config.BgmVolumeHandleName); }
float AudioManager::SfxVolume() const { return ReadVolume(config.SfxVolumeHandleName); }
float AudioManager::VoiceVolume() const { return ReadVolume(config.VoiceVolumeHandleName); }

void AudioManager::SetMasterVolume(float volume) {
    // Master volume has no group to check, unlike the three setters below. Without a mixer it goes
    // to the listener, and those three do nothing because their groups are null.
    if (!audioMixer)
        pf::AudioListener::SetVolume(volume);
    else
        WriteVolume(config.MasterVolumeHandleName, volume);
}

void AudioManager::SetBgmVolume(float volume) {
    if (bgmGroup) WriteVolume(config.BgmVolumeHandleName, volume);
}

void AudioManager::SetSfxVolume(float volume) {
    if (sfxGroup) WriteVolume(config.SfxVolumeHandleName, volume);
}

void AudioManager::SetVoiceVolume(float volume) {
    if (voiceGroup) WriteVolume(config.VoiceVolumeHandleName, volume);
}

// ---- state ----

pf::Task<void> AudioManager::SaveServiceStateAsync(SettingsStateMap& stateMap) {
    // The values are matched by position, so their order here must follow the order of the members
    // in Settings.
    stateMap.SerializeObject(Settings{MasterVolume(), BgmVolume(), SfxVolume(), VoiceVolume()});
    co_return;
}

pf::Task<void> AudioManager::LoadServiceStateAsync(const SettingsStateMap& stateMap) {
    // With no saved settings a default Settings is applied, so loading overwrites the current
    // volumes in either case.
    const Settings settings = stateMap.DeserializeObject<Settings>().value_or(Settings{});
    SetMasterVolume(settings.MasterVolume);
    SetBgmVolume(settings.BgmVolume);
    SetSfxVolume(settings.SfxVolume);
    SetVoiceVolume(settings.VoiceVolume);
    co_return;
}

pf::Task<void> AudioManager::SaveServiceStateAsync(GameStateMap& stateMap) {
    // Just recorded clips that are sounding at this moment are saved. An effect that has ended is
    // left out even though its record remains, and voices are not part of the state.
    stateMap.SerializeObject(GameState{CloneAllPlayingBgmState(), CloneAllPlayingSfxState()});
    co_return;
}

pf::Task<void> AudioManager::LoadServiceStateAsync(const GameStateMap& stateMap) {
    const GameState state = stateMap.DeserializeObject<GameState>().value_or(GameState{});
    std::vector<pf::Task<void>> plays;
    // Clips restart with no fade, and without an intro because ClipState does not carry its path.
    // Loading stops nothing by itself: clips already playing that the state does not name go on.
    for (const ClipState& clip : state.BgmClips)
        plays.push_back(PlayBgmAsync(clip.Path, clip.Volume, 0, clip.IsLooped));
    for (const ClipState& clip : state.SfxClips)
        plays.push_back(PlaySfxAsync(clip.Path, clip.Volume, 0, clip.IsLooped));
    co_await pf::WhenAll(std::move(plays));
}

// ---- music and effects ----

pf::Task<void> AudioManager::PlayBgmAsync(std::string path, float volume, float fadeTime, bool loop,
                                          std::string introPath) {
    co_await PlayRecordedAsync(bgmClips, std::move(path), volume, fadeTime, loop, std::move(introPath), bgmGroup.Get(),
                               "Failed to play BGM ");
}

pf::Task<void> AudioManager::PlaySfxAsync(std::string path, float volume, float fadeTime, bool loop) {
    co_await PlayRecordedAsync(sfxClips, std::move(path), volume, fadeTime, loop, {}, sfxGroup.Get(),
                               "Failed to play SFX ");
}

// Shared by music and effects. It updates or prepares the record, loads and holds the clip and its
// optional intro, then starts playback. Strings are taken by value because the caller's may be
// gone when a load completes. `records` refers to a member of the manager, so it must not be
// touched after a wait until `alive` has been checked.
pf::Task<void> AudioManager::PlayRecordedAsync(std::vector<ClipState>& records, std::string path, float volume,
                                               float fadeTime, bool loop, std::string introPath,
                                               pf::AudioMixerGroup* group, const char* warning) {
    const std::shared_ptr<bool> alive = holder;
    // The group is kept as a reference object and not a raw pointer, since it is used again after
    // the loads below.
    pf::Ref<pf::AudioMixerGroup> output(group);
    auto existing = std::find_if(records.begin(), records.end(), [&](const ClipState& r) { return r.Path == path; });
    ClipState record{path, volume, loop};
    const bool isNew = existing == records.end();
    // The iterator is used here, before the first wait, because other calls may change the vector
    // while this one is suspended. A path already recorded takes its new volume and loop setting
    // even if the load then fails.
    if (!isNew) *existing = record;

    TypedResource<pf::AudioClip> clip = co_await audioLoader->LoadAsync(path);
    if (!*alive) co_return;
    if (!clip.IsValid()) {
        ZuLogger::LogWarning(std::string(warning) + "`" + path + "`: resource not found.");
        co_return;
    }
    // This hold keeps the clip loaded until StopRecordedAsync or ReleaseAllHolds releases it.
    clip->Hold(holder);

    pf::Ref<pf::AudioClip> intro;
    if (!introPath.empty()) {
        TypedResource<pf::AudioClip> introClip = co_await audioLoader->LoadAsync(introPath);
        if (!*alive) co_return;
        // A missing intro is not fatal: the main clip then plays from its start.
        if (introClip.IsValid()) {
            introClip->Hold(holder);
            intro = introClip.Object();
        } else {
            ZuLogger::LogWarning("Failed to load intro BGM `" + path + "`: resource not found.");
        }
    }
    // A new path is recorded after its clip has loaded, so a path that cannot be found leaves no
    // record behind.
    if (isNew) records.push_back(record);
    if (!audioController) co_return;
    // The fade is started and not waited for. The returned task therefore completes when playback
    // begins, not when the volume has reached its target.
    if (fadeTime <= 0)
        audioController->PlayClip(clip.Object(), nullptr, volume, loop, output.Get(), intro.Get());
    else
        audioController->PlayClipAsync(clip.Object(), fadeTime, nullptr, volume, loop, output.Get(), intro.Get())
            .Forget();
}

pf::Task<void> AudioManager::StopBgmAsync(std::string path, float fadeTime) {
    co_await StopRecordedAsync(bgmClips, std::move(path), fadeTime);
}

pf::Task<void> AudioManager::StopSfxAsync(std::string path, float fadeTime) {
    co_await StopRecordedAsync(sfxClips, std::move(path), fadeTime);
}

pf::Task<void> AudioManager::StopRecordedAsync(std::vector<ClipState>& records, std::string path, float fadeTime) {
    if (AudioManagerIsBlank(path)) co_return;
    // The record goes before the fade begins. A save made during the fade-out leaves the clip out,
    // and a record found after the wait can only come from a newer play.
    std::erase_if(records, [&](const ClipState& r) { return r.Path == path; });
    pf::AudioClip* clip = LoadedClip(audioLoader.get(), path);
    // A path that is not loaded has nothing to stop or release, so removing its record was all
    // there was to do.
    if (!clip || !audioController) co_return;
    if (fadeTime <= 0) {
        audioController->StopClip(clip);
    } else {
        const std::shared_ptr<bool> alive = holder;
        co_await audioController->StopClipAsync(clip, fadeTime);
        if (!*alive) co_return;
    }
    // A play of the same path during the fade keeps its playback and hold.
    if (IsRecordedPlaying(records, path)) co_return;
    ReleaseHold(audioLoader.get(), holder.get(), path);
}

pf::Task<void> AudioManager::StopAllBgmAsync(float fadeTime) {
    // Works on a copy, because each StopBgmAsync erases its record from bgmClips and would
    // invalidate a loop over it.
    const std::vector<ClipState> records = bgmClips;
    std::vector<pf::Task<void>> stops;
    for (const ClipState& record : records) stops.push_back(StopBgmAsync(record.Path, fadeTime));
    co_await pf::WhenAll(std::move(stops));
}

pf::Task<void> AudioManager::StopAllSfxAsync(float fadeTime) {
    const std::vector<ClipState> records = sfxClips;
    std::vector<pf::Task<void>> stops;
    for (const ClipState& record : records) stops.push_back(StopSfxAsync(record.Path, fadeTime));
    co_await pf::WhenAll(std::move(stops));
}

void AudioManager::Modify(std::vector<ClipState>& records, const std::string& path, float volume, bool loop) {
    auto record = std::find_if(records.begin(), records.end(), [&](const ClipState& r) { return r.Path == path; });
    if (record == records.end()) return;
    record->Volume = volume;
    record->IsLooped = loop;
}

// Paths without a music record are ignored, even if the clip is loaded for another use. The record
// takes the target values at once: in a fade from 1 to 0.3, a save made halfway stores 0.3.
void AudioManager::ModifyBgm(const std::string& path, float volume, bool loop, float time) {
    const bool recorded = std::any_of(bgmClips.begin(), bgmClips.end(),
                                      [&](const ClipState& r) { return r.Path == path; });
    if (!recorded) return;
    Modify(bgmClips, path, volume, loop);
    ModifyAudio(path, volume, loop, time);
}

void AudioManager::ModifySfx(const std::string& path, float volume, bool loop, float time) {
    const bool recorded = std::any_of(sfxClips.begin(), sfxClips.end(),
                                      [&](const ClipState& r) { return r.Path == path; });
    if (!recorded) return;
    Modify(sfxClips, path, volume, loop);
    ModifyAudio(path, volume, loop, time);
}

void AudioManager::ModifyAudio(const std::string& path, float volume, bool loop, float time) {
    pf::AudioClip* clip = LoadedClip(audioLoader.get(), path);
    AudioTrack* track = clip && audioController ? audioController->GetTrack(clip) : nullptr;
    if (!track) return;
    // The loop setting changes immediately, even when the volume takes time to get there.
    track->SetLooped(loop);
    if (time <= 0)
        track->SetVolume(volume);
    else
        track->FadeAsync(volume, time).Forget();
}

// Starts an effect within the call, which requires a clip that is already loaded, for example
// through HoldAudioResourcesAsync. It writes no record and takes no hold, so the effect is neither
// saved nor kept in memory by this call. With restartIfPlaying set, a sounding clip is cut and
// begins again.
void AudioManager::PlaySfxFast(const std::string& path, float volume, bool restartIfPlaying) {
    pf::AudioClip* clip = LoadedClip(audioLoader.get(), path);
    if (!clip || !audioController) return;
    if (!restartIfPlaying && audioController->IsClipPlaying(clip)) return;
    audioController->PlayClip(clip, nullptr, volume, false, sfxGroup.Get(), nullptr);
}

// Gives the clip if it is loaded right now and starts no load. Callers treat null as nothing to
// do, which covers a missing loader, an unloaded path and an invalid resource alike.
pf::AudioClip* AudioManager::LoadedClip(AudioLoader* loader, const std::string& path) const {
    if (!loader || !loader->IsLoaded(path)) return nullptr;
    TypedResource<pf::AudioClip> resource = loader->GetLoadedOrNull(path);
    return resource.IsValid() ? resource.Object() : nullptr;
}

bool AudioManager::IsAudioPlaying(const std::string& path) const {
    pf::AudioClip* clip = LoadedClip(audioLoader.get(), path);
    return clip && audioController && audioController->IsClipPlaying(clip);
}

bool AudioManager::IsRecordedPlaying(const std::vector<ClipState>& records, const std::string& path) const {
    // Both conditions are needed: a record can outlive a clip that ended by itself, and a clip can
    // sound without a record after PlaySfxFast.
    return std::any_of(records.begin(), records.end(), [&](const ClipState& r) { return r.Path == path; }) &&
           IsAudioPlaying(path);
}

bool AudioManager::IsBgmPlaying(const std::string& path) const { return IsRecordedPlaying(bgmClips, path); }
bool AudioManager::IsSfxPlaying(const std::string& path) const { return IsRecordedPlaying(sfxClips, path); }

std::vector<ClipState> AudioManager::ClonePlaying(const std::vector<ClipState>& records) const {
    std::vector<ClipState> playing;
    for (const ClipState& record : records)
        if (IsAudioPlaying(record.Path)) playing.push_back(record);
    return playing;
}

std::vector<ClipState> AudioManager::CloneAllPlayingBgmState() const { return ClonePlaying(bgmClips); }
std::vector<ClipState> AudioManager::CloneAllPlayingSfxState() const { return ClonePlaying(sfxClips); }

pf::Task<bool> AudioManager::AudioExistsAsync(std::string path) { return audioLoader->ExistsAsync(std::move(path)); }
pf::Task<bool> AudioManager::VoiceExistsAsync(std::string path) { return voiceLoader->ExistsAsync(std::move(path)); }

// ---- voices ----

void AudioManager::StopVoice() {
    if (!voiceClip) return;
    // The path is copied because the reset on the next line destroys the record it is read from.
    const std::string path = voiceClip->Path;
    voiceClip.reset();
    // Raised before the check for a loaded clip, so a voice that is still loading is cancelled as
    // well.
    ++voiceGeneration;
    pf::AudioClip* clip = LoadedClip(voiceLoader.get(), path);
    if (!clip) return;
    if (audioController) audioController->StopClip(clip);
    ReleaseHold(voiceLoader.get(), holder.get(), path);
}

// Replaces the current voice, so at most one is in the slot. The slot is filled before the load,
// and IsVoicePlaying stays false until the clip is loaded and sounding.
pf::Task<void> AudioManager::PlayVoiceAsync(std::string path, float volume) {
    StopVoice();
    voiceClip = ClipState{path, volume, false};
    const unsigned generation = voiceGeneration;
    const std::shared_ptr<bool> alive = holder;
    TypedResource<pf::AudioClip> clip = co_await voiceLoader->LoadAsync(path);
    // If voice A starts loading at generation 5 and voice B is requested meanwhile, StopVoice
    // raises the number to 6 and A leaves here when its load ends. `alive` must be tested first,
    // since voiceGeneration belongs to the manager.
    if (!*alive || generation != voiceGeneration || !clip.IsValid()) co_return;
    if (audioController) audioController->PlayClip(clip.Object(), nullptr, volume, false, voiceGroup.Get(), nullptr);
    clip->Hold(holder);
}

pf::Task<void> AudioManager::PlayVoiceSequenceAsync(std::vector<std::string> pathList, float volume) {
    const std::shared_ptr<bool> alive = holder;
    // A voice that fails to load does not hold up the sequence: it is not playing, so the wait
    // ends and the next path follows.
    for (const std::string& path : pathList) {
        co_await PlayVoiceAsync(path, volume);
        if (!*alive) co_return;
        // Named, not a temporary of the await: GCC 12 frees such temporaries
        // of a coroutine twice.
        pf::WaitWhile whilePlaying([this, alive, path] { return *alive && IsVoicePlaying(path); });
        pf::Task<void> played = AsyncExtensions::WaitAsync(std::move(whilePlaying));
        co_await played;
        if (!*alive) co_return;
    }
}

bool AudioManager::IsVoicePlaying(const std::string& path) const {
    // The slot must name this path; a voice that has been replaced reads as not playing even if
    // its clip is still loaded.
    if (!voiceClip || voiceClip->Path != path) return false;
    pf::AudioClip* clip = LoadedClip(voiceLoader.get(), path);
    return clip && audioController && audioController->IsClipPlaying(clip);
}

// ---- holders ----

pf::Task<void> AudioManager::HoldAudioResourcesAsync(std::shared_ptr<const void> owner, std::string path) {
    // Loads a clip ahead of use and keeps it loaded for `owner`. A path that cannot be loaded
    // gives no hold and no warning. Each successful hold should be matched by
    // ReleaseAudioResources with the same owner's address.
    const std::shared_ptr<bool> alive = holder;
    TypedResource<pf::AudioClip> clip = co_await audioLoader->LoadAsync(path);
    if (*alive && clip.IsValid()) clip->Hold(owner);
}

pf::Task<void> AudioManager::HoldVoiceResourcesAsync(std::shared_ptr<const void> owner, std::string path) {
    const std::shared_ptr<bool> alive = holder;
    TypedResource<pf::AudioClip> clip = co_await voiceLoader->LoadAsync(path);
    if (*alive && clip.IsValid()) clip->Hold(owner);
}

void AudioManager::ReleaseAudioResources(const void* owner, const std::string& path) {
    ReleaseHold(audioLoader.get(), owner, path);
}

void AudioManager::ReleaseVoiceResources(const void* owner, const std::string& path) {
    ReleaseHold(voiceLoader.get(), owner, path);
}

// With two holders, the first release leaves one, so the clip stays loaded and goes on playing;
// the second stops and unloads it. Stopping comes before unloading so that no track still plays a
// clip whose resource is being given up.
void AudioManager::ReleaseHold(AudioLoader* loader, const void* owner, const std::string& path) {
    if (!loader || !loader->IsLoaded(path)) return;
    TypedResource<pf::AudioClip> resource = loader->GetLoadedOrNull(path);
    if (!resource) return;
    resource->Release(owner, false);
    if (resource->HoldersCount() > 0) return;
    if (audioController && resource.IsValid()) audioController->StopClip(resource.Object());
    loader->Unload(path);
}

} // namespace Kestrova
