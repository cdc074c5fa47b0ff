// "bgm", "sfx", "voice", "movie" and the stop commands over the story audio
// service and the movie player: music that loops and plays alongside, a
// pathless "bgm" changing every track, effects played once, rewinds that
// bring back what played before without fades, preloading with an intro,
// and movies that hold the script until they end, are cancelled, or the
// script skips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/engine/VideoPlayer.h"
#include "story/actors/audio/AudioController.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/movies/MoviePlayer.h"
#include "story/commands/engine/AudioCommands.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "tests/story_commands/ActorCommandsStage.h"

namespace Kestrova::audiomoviecommandstest {

using enginecommandstest::EngineCommandsStage;

// Drives music, effects, voices and a movie by script lines over a full set of story services, and
// reads the results back from the audio manager and the movie player. SetUp registers the clips,
// builds the services and starts the engine, so a test begins ready to Run lines. Music and
// Effects return snapshots that are compared whole with expected lists of clip name, volume and
// loop flag, while Heard reads the live volume of a track in mid-fade. Lines with time:0 give
// settled volumes at once; Make with ExecuteAsync lets a test look at a command still running.
class AudioMovieCommandsTest : public EngineCommandsStage {
protected:
    void SetUp() override {
        EngineCommandsStage::SetUp();
        std::vector<std::string> paths;
        for (const auto& [path, seconds] : std::vector<std::pair<std::string, float>>{
                 {"Audio/Theme", 10}, {"Audio/Rain", 10}, {"Audio/Intro", 2}, {"Audio/Boom", 5}, {"Voice/Hello", 5}}) {
            // The loader keeps its own copies of path and seconds, because the list behind the
            // loop is a temporary that is gone when the loop ends.
            pf::Resources::Register<pf::AudioClip>(path, [path, seconds] {
                // Seconds times 1000 samples at a rate of 1000 give a clip of the wanted length:
                // 10 becomes 10000 samples.
                return pf::AudioClip::Create(path, static_cast<int>(seconds * 1000), 1, 1000, false);
            });
            paths.push_back(path);
        }
        pf::Resources::Register<pf::VideoClip>("Movies/Intro",
                                               [] { return pf::VideoClip::Create("Movies/Intro", 10.0, 25.0, 64, 36); });
        paths.push_back("Movies/Intro");
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(paths));
        // The mixer and the fade texture are registered under the classes' own default paths, as
        // the configurations below name no others.
        pf::Resources::Register<pf::AudioMixer>(AudioManager::DefaultMixerPath, &AudioManager::CreateDefaultMixer);
        pf::Resources::Register<pf::Texture2D>(MoviePlayer::DefaultFadeTexturePath,
                                               &MoviePlayer::CreateDefaultFadeTexture);

        behaviour = RuntimeBehaviour::Create();
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        InputConfiguration inputConfig;
        inputConfig.SpawnEventSystem = false;
        auto input = std::make_unique<InputManager>(inputConfig, *behaviour);
        auto scripts = std::make_unique<ScriptManager>(ScriptsConfiguration{}, *providers, *localization);
        auto player = std::make_unique<ScriptPlayer>(ScriptPlayerConfiguration{}, *scripts, *input, *providers);
        auto audio = std::make_unique<AudioManager>(AudioConfiguration{}, *providers, *localization);
        auto movies = std::make_unique<MoviePlayer>(MoviesConfiguration{}, *providers, *localization, *input);
        audio_ = audio.get();
        movies_ = movies.get();
        player_ = player.get();
        std::vector<std::unique_ptr<IEngineService>> services;
        // Services are listed after those they are built from: localization after providers, the
        // script player after scripts and input, the movie player last.
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::move(input));
        services.push_back(std::move(scripts));
        services.push_back(std::move(player));
        services.push_back(std::move(audio));
        services.push_back(std::move(movies));
        Start(std::move(services));
    }
    void TearDown() override {
        // The base tear-down destroys the engine first, so the audio settings are reset when the
        // story's services no longer run.
        EngineCommandsStage::TearDown();
        pf::AudioSettings::Reset();
    }

    std::vector<ClipState> Music() const { return audio_->CloneAllPlayingBgmState(); }
    std::vector<ClipState> Effects() const { return audio_->CloneAllPlayingSfxState(); }
    // What the listener hears of the clip now, mid-fade included; -1 when it is silent.
    float Heard(const std::string& clipName) const {
        // The lookup returns a list, and the first track that is playing answers for the clip.
        for (AudioTrack* track : audio_->Controller()->GetTracksByClipName(clipName)) {
            if (track->IsPlaying()) return track->Volume();
        }
        // A playing track faded down to 0 is still told apart from one that has stopped.
        return -1;
    }

    // Owned by the services handed to Start; not to be used once the engine is destroyed.
    AudioManager* audio_ = nullptr;
    MoviePlayer* movies_ = nullptr;
    ScriptPlayer* player_ = nullptr;
};

using Clips = std::vector<ClipState>;

TEST_F(AudioMovieCommandsTest, MusicLoopsAndPlaysAlongsideAndAPathlessBgmChangesEveryTrack) {
    Run("@bgm volume:0.3");
    EXPECT_TRUE(Music().empty()) << "nothing plays, nothing changes";

    Run("@bgm Theme");
    Run("@bgm Rain volume:0.5 loop:false");
    // Theme shows the defaults, volume 1 and looping; the tracks are listed in the order they were
    // started.
    EXPECT_EQ(Music(), (Clips{{"Theme", 1, true}, {"Rain", 0.5f, false}}));

    // A playing track is changed, not restarted.
    Run("@bgm Theme volume:0.4 time:0");
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.4f, true}, {"Rain", 0.5f, false}}));

    Run("@bgm volume:0.2");
    // Rain was started with loop:false and loops now: a line that leaves loop out applies its
    // default of true to every track, along with the volume.
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.2f, true}, {"Rain", 0.2f, true}}));

    Run("@sfx Boom");
    // Rain is already playing as music; as an effect it is kept in a separate list with its own
    // volume and loop flag.
    Run("@sfx Rain loop:true volume:0.7");
    EXPECT_EQ(Effects(), (Clips{{"Boom", 1, false}, {"Rain", 0.7f, true}}));

    Run("@stopBgm Rain time:0");
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.2f, true}}));
    Run("@stopSfx");
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AudioMovieCommandsTest, RewindingStopsWhatTheCommandStartedAndBringsBackWhatPlayedBeforeAtOnce) {
    // Each of the three commands starts from different music: none, then Theme, then Theme and
    // Rain. Their undos run in reverse order, so each finds the state its command left.
    auto& theme = Run("@bgm Theme volume:0.6");
    auto& rain = Run("@bgm Rain");
    auto& louder = Run("@bgm volume:1 loop:false");
    // Theme goes from 1 back to 0.6, and both tracks loop again.
    Finish(louder.UndoAsync());
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.6f, true}, {"Rain", 1, true}}));
    Finish(rain.UndoAsync());
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.6f, true}}));
    // Undone once: a second undo changes nothing.
    Finish(rain.UndoAsync());
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.6f, true}}));

    auto& stop = Run("@stopBgm");
    EXPECT_TRUE(Music().empty());
    Finish(stop.UndoAsync());
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.6f, true}}));
    // Nothing played before this command, so its undo leaves silence although a stop and its undo
    // came between.
    Finish(theme.UndoAsync());
    EXPECT_TRUE(Music().empty());

    Run("@sfx Boom volume:0.5");
    auto& rainEffect = Run("@sfx Rain");
    Finish(rainEffect.UndoAsync());
    EXPECT_EQ(Effects(), (Clips{{"Boom", 0.5f, false}}));
}

TEST_F(AudioMovieCommandsTest, PreloadingHoldsTheMusicAndItsIntroAndReleasingLetsBothGo) {
    // Made and not run, so a loaded clip can come from the hold alone.
    auto& bgm = Make<PlayBgm>("@bgm Theme intro:Intro");
    Finish(bgm.HoldResourcesAsync());
    EXPECT_TRUE(audio_->GetAudioLoader()->IsLoaded("Theme"));
    EXPECT_TRUE(audio_->GetAudioLoader()->IsLoaded("Intro"));
    bgm.ReleaseResources();
    EXPECT_FALSE(audio_->GetAudioLoader()->IsLoaded("Theme"));
    EXPECT_FALSE(audio_->GetAudioLoader()->IsLoaded("Intro"));

    auto& voice = Make<PlayVoice>("@voice Hello");
    Finish(voice.HoldResourcesAsync());
    EXPECT_TRUE(audio_->GetVoiceLoader()->IsLoaded("Hello"));
    voice.ReleaseResources();
    EXPECT_FALSE(audio_->GetVoiceLoader()->IsLoaded("Hello"));
}

TEST_F(AudioMovieCommandsTest, AVoiceIsNotUndoneAndStopVoiceEndsIt) {
    auto& voice = Run("@voice Hello volume:0.5");
    ASSERT_TRUE(audio_->CurrentVoice().has_value());
    EXPECT_EQ(audio_->CurrentVoice()->Path, "Hello");
    Finish(voice.UndoAsync());
    EXPECT_TRUE(audio_->IsVoicePlaying("Hello"));
    Run("@stopVoice");
    EXPECT_FALSE(audio_->CurrentVoice().has_value());
}

TEST_F(AudioMovieCommandsTest, AMovieHoldsTheCommandUntilItEndsOrIsCancelled) {
    auto& movie = Make("@movie Intro");
    pf::Task<void> played = movie.ExecuteAsync();
    // 30 frames are 3 s, after which the movie must have started and the command must still be
    // waiting.
    Frames(30);
    ASSERT_NE(movies_->Player(), nullptr);
    EXPECT_TRUE(movies_->Player()->IsPlaying());
    EXPECT_FALSE(played.IsCompleted());
    // The cancel input stops the movie: the command ends and nothing plays on.
    movies_->Stop();
    Finish(played);
    Frames(5);
    EXPECT_FALSE(movies_->Player()->IsPlaying());

    // The same command can be executed again after a cancelled run.
    pf::Task<void> toTheEnd = movie.ExecuteAsync();
    // 150 frames of 0.1 s give the movie 15 s to reach its end without a call to Stop.
    Finish(toTheEnd, 150);
    EXPECT_FALSE(movies_->IsPlaying());
}

TEST_F(AudioMovieCommandsTest, SkippingPassesOverAMovieAndStopsOneThatPlays) {
    int plays = 0;
    // Counts starts, so a movie that begins and stops again at once would still be noticed.
    movies_->OnMoviePlay.Add([&] { ++plays; });
    auto& movie = Make("@movie Intro");
    pf::Task<void> played = movie.ExecuteAsync();
    Frames(30);
    ASSERT_TRUE(movies_->Player()->IsPlaying());
    // Turning skip on stops the movie within this call; the next line checks before another frame
    // runs.
    player_->SetSkipActive(true);
    EXPECT_FALSE(movies_->IsPlaying());
    Finish(played, 3);
    Frames(3);
    // movies_ reports its own state and Player() that of the video underneath; both have to stop.
    EXPECT_FALSE(movies_->Player()->IsPlaying()) << "a skipped movie must not play on";

    // Still skipping: the next movie is not started at all.
    pf::Task<void> skipped = movie.ExecuteAsync();
    // No frame has been stepped, so under skip the command must return a finished task.
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_EQ(plays, 1);
    player_->SetSkipActive(false);
    // The skip handler went with the movie: a later skip stops nothing else.
    Run("@bgm Theme");
    player_->SetSkipActive(true);
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// ---- stopping ----------------------------------------------------------------------

TEST_F(AudioMovieCommandsTest, StopBgmFadesEveryTrackOutAndItsUndoStartsThemAgainAsTheyWere) {
    // time:0 puts the track at its 0.6 at once, so a lower reading later comes from the fade-out.
    Run("@bgm Theme volume:0.6 time:0");
    Run("@bgm Rain volume:0.5 loop:false time:0");
    auto& stop = Make<StopBgm>("@stopBgm");
    pf::Task<void> stopping = stop.ExecuteAsync();
    EXPECT_FALSE(stopping.IsCompleted()) << "the default fade is 0.35 seconds";
    // No frame has run since ExecuteAsync, so the first step of the fade has to be taken inside
    // that call: the volume is already under its start and not yet 0.
    EXPECT_GT(Heard("Theme"), 0);
    EXPECT_LT(Heard("Theme"), 0.6f);
    EXPECT_GT(Heard("Rain"), 0);
    EXPECT_LT(Heard("Rain"), 0.5f);
    Finish(stopping);
    EXPECT_TRUE(Music().empty());
    // -1 means that no track of the clip plays, so the fade ended in a stop and not at volume 0.
    EXPECT_EQ(Heard("Theme"), -1);

    // Started again at once at their own volumes and loop flags; a second undo changes nothing.
    for (int undo = 0; undo < 2; ++undo) {
        // Nothing changes the music between the two passes, so applying the same undo twice has to
        // end in the same list.
        Finish(stop.UndoAsync());
        EXPECT_EQ(Music(), (Clips{{"Theme", 0.6f, true}, {"Rain", 0.5f, false}})) << "undo " << undo;
        EXPECT_FLOAT_EQ(Heard("Theme"), 0.6f);
        EXPECT_FLOAT_EQ(Heard("Rain"), 0.5f);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AudioMovieCommandsTest, StopBgmOfOneTrackFadesOnlyItAndItsUndoBringsBackEveryTrackRecorded) {
    Run("@bgm Theme volume:0.8 time:0");
    Run("@bgm Rain volume:0.5 time:0");
    auto& stop = Make<StopBgm>("@stopBgm Theme time:2");
    pf::Task<void> stopping = stop.ExecuteAsync();
    // 15 frames are 1.5 s of the 2 s fade.
    Frames(15);
    EXPECT_FALSE(stopping.IsCompleted()) << "its own fade of 2 seconds";
    EXPECT_GT(Heard("Theme"), 0);
    EXPECT_FLOAT_EQ(Heard("Rain"), 0.5f) << "the other track is left alone";
    Finish(stopping);
    EXPECT_EQ(Music(), (Clips{{"Rain", 0.5f, true}}));

    // Later changes to the track left playing are undone too: every recorded track starts anew.
    Run("@bgm Rain volume:0.2 loop:false time:0");
    Run("@bgm Boom time:0");
    // The record was taken before the stop and holds Theme at 0.8 and Rain at 0.5, both looping.
    // The undo goes by it alone: Rain returns from 0.2 unlooped, and Boom, which is not in it,
    // ends.
    Finish(stop.UndoAsync());
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.8f, true}, {"Rain", 0.5f, true}}));
    EXPECT_FLOAT_EQ(Heard("Theme"), 0.8f);
    EXPECT_EQ(Heard("Boom"), -1) << "music that was not playing before is stopped";

    // A track that is not playing: nothing stops, and the command completes.
    Run("@stopBgm Nothing time:1");
    // A name that matches no track must not be taken for a stop of everything, which is what a
    // missing name means.
    EXPECT_EQ(Music(), (Clips{{"Theme", 0.8f, true}, {"Rain", 0.5f, true}}));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AudioMovieCommandsTest, StopSfxWithNothingPlayingUndoesToSilenceAndOneEffectFadesAlone) {
    // Run in silence, so its record is empty, and Boom below starts too late to be in it.
    auto& silent = Run<StopSfx>("@stopSfx");
    Run("@sfx Boom time:0");
    Finish(silent.UndoAsync());
    EXPECT_TRUE(Effects().empty()) << "its undo stops all effects and starts nothing";
    EXPECT_EQ(Heard("Boom"), -1);

    Run("@sfx Boom volume:0.7 time:0");
    Run("@sfx Rain loop:true time:0");
    // Music plays alongside to check that neither the stop nor its undos reach it.
    Run("@bgm Theme time:0");
    auto& stop = Make<StopSfx>("@stopSfx Boom time:1");
    pf::Task<void> stopping = stop.ExecuteAsync();
    Frames(5);
    EXPECT_FALSE(stopping.IsCompleted());
    EXPECT_GT(Heard("Boom"), 0);
    EXPECT_LT(Heard("Boom"), 0.7f);
    Finish(stopping);
    EXPECT_EQ(Effects(), (Clips{{"Rain", 1, true}}));
    for (int undo = 0; undo < 2; ++undo) {
        Finish(stop.UndoAsync());
        // Boom comes back unlooped and in its old place before Rain, and Rain is listed once, not
        // doubled by the second undo.
        EXPECT_EQ(Effects(), (Clips{{"Boom", 0.7f, false}, {"Rain", 1, true}})) << "undo " << undo;
    }
    EXPECT_EQ(Music(), (Clips{{"Theme", 1, true}})) << "music is not an effect";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AudioMovieCommandsTest, StopVoiceCompletesAtOnceWithOrWithoutAVoiceAndIsNotUndone) {
    auto& stop = Make<StopVoice>("@stopVoice");
    EXPECT_TRUE(stop.ExecuteAsync().IsCompleted()) << "nothing playing";
    Run("@voice Hello");
    ASSERT_TRUE(audio_->IsVoicePlaying("Hello"));
    // The same command is executed a second time, now with a voice to end.
    EXPECT_TRUE(stop.ExecuteAsync().IsCompleted());
    EXPECT_FALSE(audio_->IsVoicePlaying("Hello"));
    // Undo starts nothing: a stopped voice stays stopped on a rewind.
    Finish(stop.UndoAsync());
    EXPECT_FALSE(audio_->IsVoicePlaying("Hello"));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

} // namespace Kestrova::audiomoviecommandstest
