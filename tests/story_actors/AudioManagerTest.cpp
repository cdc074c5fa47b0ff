// The story audio manager: volumes between linear values and the mixer's
// decibels, music and effects with their records, holds and saves, voices,
// and what a reset or the engine's end leaves held.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "story/actors/audio/AudioManager.h"
#include "story/engine/Engine.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/StoryEngineRun.h"

namespace Kestrova::audiomanagertest {

// Each test calls Start once, after any mixer is registered, and then moves time on itself through
// Frames or Finish. The engine is global state, so TearDown has to end it before the next test
// builds its own.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Resources::ResetForTests();
        pf::AudioSettings::Reset();
        // Clip lengths in seconds, under the built-in resources.
        const std::map<std::string, float> clips = {
            {"Audio/Theme", 10}, {"Audio/Other", 10}, {"Audio/Intro", 0.5f}, {"Audio/Bell", 0.3f},
            {"Voice/One", 0.5f}, {"Voice/Two", 0.5f}, {"Voice/Three", 0.5f},
        };
        std::vector<std::string> paths;
        for (const auto& [path, seconds] : clips) {
            // Only a factory is registered here. At 1000 samples a second, the length in samples
            // is the seconds times 1000, so "Audio/Intro" at 0.5 becomes 500 samples. The lambda
            // copies path and seconds, because the map is gone by the time a test asks for a clip.
            pf::Resources::Register<pf::AudioClip>(path, [path, seconds] {
                return pf::AudioClip::Create(path, static_cast<int>(seconds * 1000), 1, 1000, false);
            });
            paths.push_back(path);
        }
        // The project's resource list is built from the same map as the clips, so a listed path
        // and a registered clip cannot drift apart.
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(paths));
    }
    void TearDown() override {
        // The engine goes first, while the audio settings and resources it works with still stand.
        // The three frames let work that was pending at its end run out before those are reset.
        Engine::Destroy();
        Frames(3);
        pf::AudioSettings::Reset();
        pf::Resources::ResetForTests();
    }

    // Has to run before Start. Without it, and without a custom mixer in the configuration, the
    // manager has no mixer at all.
    void WithDefaultMixer() {
        pf::Resources::Register<pf::AudioMixer>(AudioManager::DefaultMixerPath, &AudioManager::CreateDefaultMixer);
    }

    // Builds just the services that audio needs and hands them to the engine. The returned
    // reference is borrowed: the engine owns the manager, and the reference dangles after
    // Engine::Destroy.
    AudioManager& Start(const AudioConfiguration& config = {}) {
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        auto audio = std::make_unique<AudioManager>(config, *providers, *localization);
        // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it
        // is, so the reference stays good.
        AudioManager& manager = *audio;
        std::vector<std::unique_ptr<IEngineService>> services;
        // Listed with the dependencies first: localization refers to the providers, and audio
        // refers to both.
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::move(audio));
        // The engine gets a plain pointer to the fixture's behaviour. That member outlives it,
        // since TearDown destroys the engine before the members go.
        Finish(Engine::InitializeAsync(EngineConfiguration{}, &behaviour, std::move(services)));
        return manager;
    }
    // One frame is a step of the platform engine followed by the story engine's update event. At
    // the default step, Frames(5) is half a second of game time.
    void Frames(int n, float seconds = 0.1f) {
        for (int i = 0; i < n; ++i) {
            engine().Step(seconds);
            behaviour.OnBehaviourUpdate.Raise();
        }
    }
    // Steps frames of 0.02 seconds until the task ends, so the default limit of 50 frames is one
    // second; pass more frames for longer fades. The assertion leaves only this helper, and the
    // calling test goes on after it fails. A faulted task is asked for its result so that its
    // error surfaces.
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 50) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) Frames(1, 0.02f);
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
    }
    // The pf:: is needed, because plain Engine means the story engine in this namespace. There
    // must be a current platform engine, as the pointer is not checked.
    static pf::Engine& engine() { return *pf::Engine::Current(); }
    // How many hold the clip at `path` below the prefix; -1: not loaded.
    static int Holders(AudioLoader* loader, const std::string& path) {
        if (!loader->IsLoaded(path)) return -1;
        auto resource = loader->GetLoadedOrNull(path);
        // So 0 means loaded but held by nobody, which differs from -1.
        return resource ? resource->HoldersCount() : -1;
    }
    // Keeps the order of logging, so tests can compare the whole list. A line counts only when it
    // begins with "Failed to", not when the words come later in it.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& line : log.Texts())
            if (line.find("Failed to") == 0) out.push_back(line);
        return out;
    }

    dw::test::CapturedLog log;
    dwtest::StoryFrameBehaviour behaviour;
};

TEST_F(AudioManagerTest, VolumesGoToTheMixerInDecibelsAndBack) {
    pf::AudioMixer* mixer = pf::AudioMixer::Create("Free");
    mixer->AddGroup("Master/BGM");
    // Two parameters are exposed but only the BGM group exists, which leaves effects with neither
    // a group nor a parameter.
    for (const char* name : {"Master Volume", "BGM Volume"}) mixer->ExposeParameter(name, 0);
    AudioConfiguration config;
    config.CustomAudioMixer = mixer;
    AudioManager& audio = Start(config);
    EXPECT_TRUE(audio.BgmGroupAvailable());
    EXPECT_FALSE(audio.SfxGroupAvailable());

    struct Case {
        float linear;
        float decibel;
    };
    // The decibels are 20 times the base-10 logarithm of the linear value: 0.5 gives -6.0206 and
    // 0.01 gives -40. Zero has no logarithm and is written as the floor of -144.
    for (const Case& c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.01f, -40}, Case{0, -144}}) {
        audio.SetBgmVolume(c.linear);
        // Starts at a value that no case expects, so a read that stored nothing would show.
        float stored = 1;
        ASSERT_TRUE(mixer->GetFloat("BGM Volume", stored));
        EXPECT_NEAR(stored, c.decibel, 1e-3f) << c.linear;
        // The way back is ten to the power of decibels over 20: -40 gives 10^-2, which is 0.01.
        EXPECT_NEAR(audio.BgmVolume(), std::pow(10.0f, c.decibel / 20), 1e-6f) << c.linear;
    }
    // The loop's last case still stands here, so a volume set to zero reads back slightly above
    // zero. Compare volumes with a tolerance, not with zero.
    EXPECT_NEAR(audio.BgmVolume(), 6.3e-8f, 1e-9f) << "10^-7.2: effectively silent";
    audio.SetSfxVolume(0.3f);
    EXPECT_FLOAT_EQ(audio.SfxVolume(), 1.0f) << "no group: not written; the unexposed parameter reads 0 dB";
    audio.SetMasterVolume(0.25f);
    EXPECT_NEAR(audio.MasterVolume(), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(pf::AudioListener::Volume(), 1.0f) << "the mixer takes the master volume";
}

TEST_F(AudioManagerTest, WithoutAMixerOnlyTheMasterVolumeChangesAndItIsTheListeners) {
    AudioManager& audio = Start();
    EXPECT_EQ(audio.AudioMixer(), nullptr);
    EXPECT_FALSE(audio.BgmGroupAvailable());
    // With no mixer there is no group to write to, and the call must not spill over to the
    // listener, which scales all sound.
    audio.SetBgmVolume(0.2f);
    EXPECT_FLOAT_EQ(pf::AudioListener::Volume(), 1.0f);
    audio.SetMasterVolume(0.4f);
    EXPECT_FLOAT_EQ(pf::AudioListener::Volume(), 0.4f);
    // Without a mixer the group volumes read the listener's volume, so they follow the master's
    // 0.4 and not the 0.2 set above.
    EXPECT_FLOAT_EQ(audio.BgmVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio.VoiceVolume(), 0.4f);

    // Settings without a record: all 1, applied where possible.
    Finish(audio.LoadServiceStateAsync(SettingsStateMap{}));
    EXPECT_FLOAT_EQ(pf::AudioListener::Volume(), 1.0f);
}

TEST_F(AudioManagerTest, SettingsKeepTheFourVolumesOfTheDefaultMixer) {
    WithDefaultMixer();
    AudioManager& audio = Start();
    ASSERT_NE(audio.AudioMixer(), nullptr);
    EXPECT_TRUE(audio.BgmGroupAvailable() && audio.SfxGroupAvailable() && audio.VoiceGroupAvailable());
    audio.SetMasterVolume(0.8f);
    audio.SetBgmVolume(0.5f);
    audio.SetSfxVolume(0.25f);
    // Zero is the interesting case for the saved value, because the settings are read back from
    // the mixer and not from what was set.
    audio.SetVoiceVolume(0);
    SettingsStateMap settings;
    Finish(audio.SaveServiceStateAsync(settings));
    const auto saved = settings.DeserializeObject<AudioManager::Settings>();
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->MasterVolume, 0.8f, 1e-5f);
    EXPECT_NEAR(saved->BgmVolume, 0.5f, 1e-5f);
    EXPECT_NEAR(saved->SfxVolume, 0.25f, 1e-5f);
    // -80 dB over 20 is -4, and 10^-4 is 0.0001, so a muted voice is saved as a tiny number
    // instead of zero.
    EXPECT_NEAR(saved->VoiceVolume, 1e-4f, 1e-6f) << "the group fader stops at -80 dB";

    // Loading an empty map first puts the volumes at 1, so the 0.25 found after the second load
    // can only come from the saved settings.
    Finish(audio.LoadServiceStateAsync(SettingsStateMap{}));
    EXPECT_FLOAT_EQ(audio.BgmVolume(), 1.0f);
    Finish(audio.LoadServiceStateAsync(settings));
    EXPECT_NEAR(audio.SfxVolume(), 0.25f, 1e-5f);
}

TEST_F(AudioManagerTest, StoppingAllMusicStopsEveryPathAndHoldsNothing) {
    AudioManager& audio = Start();
    AudioLoader* loader = audio.GetAudioLoader();
    Finish(audio.PlayBgmAsync("Theme", 0.7f, 0, true));
    // Starting a second piece does not stop the first. Music is tracked by path, and several paths
    // may play at once.
    Finish(audio.PlayBgmAsync("Other", 0.6f, 0, true));
    EXPECT_TRUE(audio.IsBgmPlaying("Theme"));
    EXPECT_TRUE(audio.IsBgmPlaying("Other"));
    EXPECT_EQ(Holders(loader, "Theme"), 1);
    EXPECT_EQ(audio.Controller()->GetTracksByClipName("Theme").size(), 1u) << "clips are named after the path's end";
    // The records hold path, volume and loop, in the order the pieces were started.
    EXPECT_EQ(audio.BgmClips(), (std::vector<ClipState>{{"Theme", 0.7f, true}, {"Other", 0.6f, true}}));

    // A limit of 100 frames gives two seconds, ample for the half-second fade.
    Finish(audio.StopAllBgmAsync(0.5f), 100);
    EXPECT_TRUE(audio.BgmClips().empty());
    EXPECT_FALSE(audio.IsAudioPlaying("Theme"));
    EXPECT_FALSE(audio.IsAudioPlaying("Other"));
    EXPECT_EQ(Holders(loader, "Theme"), -1) << "unloaded";
    EXPECT_EQ(Holders(loader, "Other"), -1);

    // A blank path and one that was never played both return a finished task at once, with no
    // frame stepped and no fade waited for.
    EXPECT_TRUE(audio.StopBgmAsync("   ", 1).IsCompleted());
    EXPECT_TRUE(audio.StopBgmAsync("Never", 1).IsCompleted());
}

TEST_F(AudioManagerTest, PlayingAgainDuringTheFadeOutKeepsTheMusicAndItsHold) {
    AudioManager& audio = Start();
    Finish(audio.PlayBgmAsync("Theme", 1, 0, true));
    // Not awaited, so the fade is still running when the same path is played again.
    auto stop = audio.StopBgmAsync("Theme", 1.0f);
    Frames(3);
    EXPECT_TRUE(audio.BgmClips().empty()) << "records go before the fade";
    Finish(audio.PlayBgmAsync("Theme", 0.9f, 0, true));
    // The older stop is run to its end before the checks, because the harm it could do, stopping
    // or releasing the music, would come as its fade finishes.
    Finish(stop, 100);
    EXPECT_TRUE(audio.IsBgmPlaying("Theme"));
    EXPECT_EQ(audio.BgmClips(), (std::vector<ClipState>{{"Theme", 0.9f, true}}));
    EXPECT_GT(Holders(audio.GetAudioLoader(), "Theme"), 0) << "the finished fade-out let nothing go";
    // Two more seconds, twice the length of the fade, would reveal a stop that came late.
    Frames(20);
    EXPECT_TRUE(audio.IsBgmPlaying("Theme"));
}

TEST_F(AudioManagerTest, MissingClipsWarnAndAMissingIntroLeavesTheMusicWithoutOne) {
    AudioManager& audio = Start();
    Finish(audio.PlayBgmAsync("Nowhere", 1, 0, true));
    Finish(audio.PlaySfxAsync("Nothing"));
    EXPECT_TRUE(audio.BgmClips().empty()) << "a new record is added only for a found clip";
    // A missing intro is not a reason to give up the music: the track plays with a null intro, and
    // only a warning tells of it.
    Finish(audio.PlayBgmAsync("Theme", 1, 0, true, "NoIntro"));
    EXPECT_TRUE(audio.IsBgmPlaying("Theme"));
    EXPECT_EQ(audio.Controller()->GetTracksByClipName("Theme")[0]->IntroClip(), nullptr);
    // Three warnings in the order of the calls. The one about the intro names the music's path.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Failed to play BGM `Nowhere`: resource not found.",
                                                    "Failed to play SFX `Nothing`: resource not found.",
                                                    "Failed to load intro BGM `Theme`: resource not found."}));

    Finish(audio.PlayBgmAsync("Other", 1, 0, true, "Intro"));
    AudioTrack* track = audio.Controller()->GetTracksByClipName("Other")[0];
    ASSERT_NE(track->IntroClip(), nullptr);
    // The intro is held in its own right, apart from the music it belongs to.
    EXPECT_EQ(Holders(audio.GetAudioLoader(), "Intro"), 1);
}

TEST_F(AudioManagerTest, AFinishedEffectIsNotSavedButKeepsItsRecordAndALoadPlaysAtOnce) {
    AudioManager& audio = Start();
    Finish(audio.PlaySfxAsync("Bell", 0.8f));
    // The fade lasts two seconds but Finish waits for one, so the play task has to end before its
    // fade does.
    Finish(audio.PlayBgmAsync("Theme", 0.5f, 2.0f, true, "Intro"));
    // Half a second outlasts the 0.3-second bell, while the music is still fading in.
    Frames(5);
    EXPECT_FALSE(audio.IsSfxPlaying("Bell"));
    EXPECT_EQ(audio.SfxClips().size(), 1u);
    GameStateMap saved;
    Finish(audio.SaveServiceStateAsync(saved));
    const auto state = saved.DeserializeObject<AudioManager::GameState>();
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->SfxClips.empty());
    // The saved volume is the record's target of 0.5, not the lower level the fade has reached.
    // Neither the fade nor the intro is part of the record, so a load cannot bring them back.
    EXPECT_EQ(state->BgmClips, (std::vector<ClipState>{{"Theme", 0.5f, true}}));

    Finish(audio.PlaySfxAsync("Bell", 0.6f));
    EXPECT_EQ(audio.SfxClips(), (std::vector<ClipState>{{"Bell", 0.6f, false}})) << "the record is reused";

    // The reset stops the music, so what plays after the load was started by the load itself.
    audio.ResetService();
    EXPECT_TRUE(audio.BgmClips().empty());
    Finish(audio.LoadServiceStateAsync(saved));
    AudioTrack* track = audio.Controller()->GetTracksByClipName("Theme")[0];
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_FLOAT_EQ(track->Volume(), 0.5f) << "no fade";
    EXPECT_TRUE(track->IsLooped());
    EXPECT_EQ(track->IntroClip(), nullptr);

    // Loading adds what the state lists but does not remove the rest. Whoever needs silence first
    // has to reset the service.
    Finish(audio.LoadServiceStateAsync(GameStateMap{}));
    EXPECT_TRUE(audio.IsBgmPlaying("Theme")) << "a load stops nothing";
}

TEST_F(AudioManagerTest, ModifyChangesARecordedPathsVolumeAndLoopOnly) {
    AudioManager& audio = Start();
    Finish(audio.PlayBgmAsync("Theme", 1, 0, true));
    // A duration of zero takes effect within the call, which is why no frame is stepped before the
    // checks.
    audio.ModifyBgm("Theme", 0.3f, false, 0);
    AudioTrack* track = audio.Controller()->GetTracksByClipName("Theme")[0];
    EXPECT_FLOAT_EQ(track->Volume(), 0.3f);
    EXPECT_FALSE(track->IsLooped());
    EXPECT_EQ(audio.BgmClips(), (std::vector<ClipState>{{"Theme", 0.3f, false}}));
    audio.ModifyBgm("Theme", 0.9f, false, 1.0f);
    // One and a half seconds carry the one-second fade past its end.
    Frames(15);
    EXPECT_FLOAT_EQ(track->Volume(), 0.9f);
    audio.ModifySfx("Theme", 0.1f, true, 0);
    EXPECT_FLOAT_EQ(track->Volume(), 0.9f) << "not an effect record";
}

TEST_F(AudioManagerTest, AFastEffectPlaysOnlyWhenHeldInAdvanceAndLeavesNoRecord) {
    AudioManager& audio = Start();
    // The fast call does not wait for a load. A clip that is not loaded yet is skipped, and no
    // track is made for it.
    audio.PlaySfxFast("Bell", 1, true);
    EXPECT_EQ(audio.Controller()->GetTracksByClipName("Bell").size(), 0u);

    // The number means nothing. The shared pointer only serves as the holder's identity, and the
    // release below passes the same address.
    auto command = std::make_shared<int>(0);
    Finish(audio.HoldAudioResourcesAsync(command, "Bell"));
    EXPECT_EQ(Holders(audio.GetAudioLoader(), "Bell"), 1);
    audio.PlaySfxFast("Bell", 0.5f, true);
    ASSERT_EQ(audio.Controller()->GetTracksByClipName("Bell").size(), 1u);
    EXPECT_TRUE(audio.IsAudioPlaying("Bell"));
    // The two questions differ: IsAudioPlaying looks at the sound itself, while IsSfxPlaying
    // answers false here for want of a record.
    EXPECT_FALSE(audio.IsSfxPlaying("Bell"));
    EXPECT_TRUE(audio.SfxClips().empty());

    // This was the only hold, so releasing it unloads the clip, and the track still using it has
    // to stop first.
    audio.ReleaseAudioResources(command.get(), "Bell");
    EXPECT_EQ(Holders(audio.GetAudioLoader(), "Bell"), -1);
    EXPECT_FALSE(audio.IsAudioPlaying("Bell")) << "stopped before it was unloaded";
}

TEST_F(AudioManagerTest, ANewVoiceCutsThePreviousAndASequencePlaysOneByOne) {
    AudioManager& audio = Start();
    // Voices have a loader of their own, and their holds have to be looked up there and not in the
    // audio loader.
    AudioLoader* voices = audio.GetVoiceLoader();
    Finish(audio.PlayVoiceAsync("One", 0.7f));
    EXPECT_TRUE(audio.IsVoicePlaying("One"));
    Finish(audio.PlayVoiceAsync("Two"));
    EXPECT_FALSE(audio.IsVoicePlaying("One"));
    EXPECT_EQ(Holders(voices, "One"), -1) << "let go and unloaded";
    EXPECT_TRUE(audio.IsVoicePlaying("Two"));

    auto sequence = audio.PlayVoiceSequenceAsync({"One", "Two", "Three"});
    std::vector<std::string> heard;
    // Sixty frames are six seconds, against one and a half seconds of voices.
    for (int i = 0; i < 60 && !sequence.IsCompleted(); ++i) {
        // A name is noted only when it differs from the last one heard, so a voice that plays over
        // several frames appears once. "Two" was playing when the sequence began; as the list
        // starts with "One", it was cut before the first sample.
        for (const char* name : {"One", "Two", "Three"})
            if (audio.IsVoicePlaying(name) && (heard.empty() || heard.back() != name)) heard.emplace_back(name);
        Frames(1);
    }
    ASSERT_TRUE(sequence.IsCompleted());
    EXPECT_EQ(heard, (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_FALSE(audio.IsVoicePlaying("Three"));

    // A voice replaced while it still loads never plays and is not held.
    auto first = audio.PlayVoiceAsync("One");
    // Asked for before any frame is stepped, while the first voice is still loading.
    auto second = audio.PlayVoiceAsync("Two");
    Finish(first);
    Finish(second);
    EXPECT_FALSE(audio.IsAudioPlaying("One"));
    EXPECT_FALSE(audio.Controller()->IsClipPlaying(voices->GetLoadedOrNull("One").Object()));
    // Both 0 and -1 pass: the clip may stay loaded as long as nobody holds it.
    EXPECT_LE(Holders(voices, "One"), 0);
    EXPECT_TRUE(audio.IsVoicePlaying("Two"));
    // Takes effect at once, so the checks below need no frame.
    audio.StopVoice();
    EXPECT_FALSE(audio.CurrentVoice());
    EXPECT_EQ(Holders(voices, "Two"), -1);
    Finish(audio.PlayVoiceAsync("Missing"));
    EXPECT_TRUE(Warnings().empty()) << "a missing voice says nothing";
}

TEST_F(AudioManagerTest, AResetAndTheEnginesEndLeaveNothingHeldByTheService) {
    AudioManager& audio = Start();
    auto command = std::make_shared<int>(0);
    Finish(audio.HoldAudioResourcesAsync(command, "Theme"));
    Finish(audio.PlayBgmAsync("Theme", 1, 0, true, "Intro"));
    Finish(audio.PlaySfxAsync("Bell", 1, 0, true));
    Finish(audio.PlayVoiceAsync("One"));
    // One hold belongs to the command and one to the playing music.
    EXPECT_EQ(Holders(audio.GetAudioLoader(), "Theme"), 2);

    audio.ResetService();
    EXPECT_FALSE(audio.Controller()->IsClipPlaying(audio.GetAudioLoader()->GetLoadedOrNull("Theme").Object()));
    EXPECT_TRUE(audio.BgmClips().empty() && audio.SfxClips().empty());
    EXPECT_FALSE(audio.CurrentVoice());
    // The reset gives back only the service's own hold, taking the count from two to one. Holds
    // taken by others are theirs to release.
    EXPECT_EQ(Holders(audio.GetAudioLoader(), "Theme"), 1) << "the command still holds it";
    EXPECT_EQ(Holders(audio.GetAudioLoader(), "Intro"), -1);
    EXPECT_EQ(Holders(audio.GetAudioLoader(), "Bell"), -1);
    EXPECT_EQ(Holders(audio.GetVoiceLoader(), "One"), -1);

    Finish(audio.PlayBgmAsync("Other", 1, 0, true));
    auto fading = audio.StopBgmAsync("Other", 5.0f);
    AudioLoader* loader = audio.GetAudioLoader();
    // A reference that turns false once its object is destroyed, so it can be asked after the
    // engine has gone; the manager itself must not be touched from there on.
    pf::Ref<AudioController> controller(audio.Controller());
    // TearDown calls this again, so a second Destroy has to do no harm.
    Engine::Destroy();
    // Half a second is far short of the five-second fade, so the task can only complete because it
    // was cut short.
    Frames(5);
    EXPECT_FALSE(controller) << "the controller's object goes with the engine";
    EXPECT_TRUE(fading.IsCompleted()) << "a fade cut short by the end of the engine ends without the service";
    (void)loader;
}

} // namespace Kestrova::audiomanagertest
