// The story audio controller and its tracks: one track per clip, pooled
// sources, fades in scaled time that complete when interrupted, intro clips
// on the audio clock and the listener fade in unscaled time.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "story/actors/audio/AudioController.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::audiocontrollertest {

// Runs each test in its own empty scene with one controller. Time moves only when a test steps the
// engine, which makes the volumes and play positions below predictable.
class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // Audio settings are global and are reset before and after each test, so neither side
        // depends on the other having run.
        pf::AudioSettings::Reset();
        controller = pf::SceneObject::Create("AudioController")->AddComponent<AudioController>();
        engine().Step(0.02f);
    }
    void TearDown() override {
        // One test speeds time up tenfold. The scale is global, so it is put back here, which also
        // covers a test that ended early.
        pf::Time::SetTimeScale(1);
        pf::AudioSettings::Reset();
    }
    static pf::Engine& engine() { return *pf::Engine::Current(); }
    // A clip of `seconds` at 1 kHz.
    static pf::AudioClip* Clip(const std::string& name, float seconds) {
        // One channel at 1000 samples a second, so half a second makes 500 samples. Fractions of a
        // sample are cut off.
        return pf::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000, false);
    }
    // At the default step ten frames are one second; the waits in the tests are counted this way.
    void Frames(int n, float seconds = 0.1f) {
        for (int i = 0; i < n; ++i) engine().Step(seconds);
    }
    // Counts the components on the controller's own object, playing or pooled. A source on another
    // object does not show up here.
    int Sources() const { return static_cast<int>(controller->gameObject()->GetComponents<pf::AudioSource>().size()); }

    dw::test::CapturedLog log;
    AudioController* controller = nullptr;
};

TEST_F(AudioControllerTest, PlayingAClipAgainRestartsItOnOneTrackAndReusesTheSource) {
    pf::AudioClip* music = Clip("Theme", 10);
    controller->PlayClip(music, nullptr, 0.7f, true);
    AudioTrack* first = controller->GetTrack(music);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(controller->IsClipPlaying(music));
    EXPECT_FLOAT_EQ(first->Volume(), 0.7f);
    EXPECT_TRUE(first->IsLooped());
    Frames(5);
    // Five frames are about 0.5 s of play; the lower bound leaves room for a start that is one
    // frame late.
    EXPECT_GT(first->Source()->Time(), 0.4f);

    controller->PlayClip(music, nullptr, 0.5f);
    ASSERT_EQ(controller->GetTracksByClipName("Theme").size(), 1u);
    // The track is fetched again because the second play stops the first track and puts another in
    // its place; first should not be used any more.
    AudioTrack* second = controller->GetTrack(music);
    EXPECT_FLOAT_EQ(second->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(second->Source()->Time(), 0.0f) << "restarted";
    EXPECT_EQ(Sources(), 1) << "the stopped track's source went back to the pool and was taken again";

    // Two clips at once need two sources; afterwards the pool keeps them.
    pf::AudioClip* effect = Clip("Bell", 0.3f);
    controller->PlayClip(effect);
    EXPECT_EQ(Sources(), 2);
    EXPECT_TRUE(controller->GetTracksByClipName("bell").empty()) << "names compare exactly";
    // Half a second, longer than the 0.3 s clip, so it ends by itself and not through a stop.
    Frames(5);
    EXPECT_FALSE(controller->IsClipPlaying(effect)) << "a finished clip";
    EXPECT_NE(controller->GetTrack(effect), nullptr) << "keeps its track until the next play pools it";
    controller->StopAllClips();
    // This play collects the two stopped tracks, which returns both sources to the pool, and then
    // takes one back. That leaves two sources in all and one of them pooled.
    controller->PlayClip(Clip("Other", 1));
    EXPECT_EQ(controller->GetTrack(effect), nullptr);
    EXPECT_EQ(controller->GetTrack(music), nullptr);
    EXPECT_EQ(Sources(), 2);
    EXPECT_EQ(controller->PooledSourceCount(), 1);
}

TEST_F(AudioControllerTest, AMissingClipOrOneWithoutTrackDoesNothing) {
    controller->PlayClip(nullptr);
    // A task that is already completed lets callers await a missing clip without a check of their
    // own.
    EXPECT_TRUE(controller->PlayClipAsync(nullptr, 1).IsCompleted());
    EXPECT_EQ(Sources(), 0);
    pf::AudioClip* clip = Clip("Quiet", 1);
    EXPECT_FALSE(controller->IsClipPlaying(clip));
    EXPECT_EQ(controller->GetTrack(nullptr), nullptr);
    EXPECT_TRUE(controller->StopClipAsync(clip, 1).IsCompleted());

    controller->PlayClip(clip);
    // The clip is destroyed while its track still exists, so both lookups must cope with a track
    // whose clip is gone.
    pf::DestroyImmediate(clip);
    EXPECT_FALSE(controller->IsClipPlaying(clip));
    EXPECT_TRUE(controller->GetTracksByClipName("Quiet").empty());
}

TEST_F(AudioControllerTest, PlayingDuringAFadeOutStopsThatTrackAtOnceAndStartsAfresh) {
    pf::AudioClip* music = Clip("Theme", 20);
    controller->PlayClip(music, nullptr, 1.0f, true);
    auto fadeOut = controller->StopClipAsync(music, 1.0f);
    Frames(5);
    AudioTrack* fading = controller->GetTrack(music);
    // Half of a one-second fade from 1 leaves about 0.5. The tolerance covers a frame more or
    // less, each worth 0.1.
    EXPECT_NEAR(fading->Volume(), 0.5f, 0.15f);
    EXPECT_FALSE(fadeOut.IsCompleted());

    controller->PlayClip(music, nullptr, 0.8f, true);
    // Half the fade was left; its waiters resume within the frames their
    // continuations take.
    Frames(2);
    EXPECT_TRUE(fadeOut.IsCompleted()) << "the interrupted fade-out ends with the new play";
    EXPECT_TRUE(controller->IsClipPlaying(music));
    EXPECT_FLOAT_EQ(controller->GetTrack(music)->Volume(), 0.8f);
    // Two seconds, well past the moment when the interrupted fade-out would have stopped the
    // source.
    Frames(20);
    EXPECT_TRUE(controller->IsClipPlaying(music)) << "the old stop timer does not stop the new track";
    EXPECT_FLOAT_EQ(controller->GetTrack(music)->Volume(), 0.8f);
}

TEST_F(AudioControllerTest, AFadeOutStopsTheSourceAtItsEndAndLeavesVolumeZero) {
    pf::AudioClip* music = Clip("Theme", 20);
    controller->PlayClip(music, nullptr, 0.6f, true);
    auto fadeOut = controller->StopClipAsync(music, 0.5f);
    Frames(3);
    // After 0.3 s of a 0.5 s fade the source must still be running; it stops at the end of the
    // fade, not when the stop is asked for.
    EXPECT_TRUE(controller->IsClipPlaying(music));
    Frames(7);
    EXPECT_TRUE(fadeOut.IsCompleted());
    EXPECT_FALSE(controller->IsClipPlaying(music));
    EXPECT_FLOAT_EQ(controller->GetTrack(music)->Volume(), 0.0f);

    // Stopping again is a no-op: not playing.
    EXPECT_TRUE(controller->StopClipAsync(music, 0.5f).IsCompleted());
}

TEST_F(AudioControllerTest, AFadeDuringAFadeInFirstJumpsToTheFadeInsEnd) {
    pf::AudioClip* music = Clip("Theme", 20);
    auto fadeIn = controller->PlayClipAsync(music, 1.0f, nullptr, 0.9f, true);
    AudioTrack* track = controller->GetTrack(music);
    EXPECT_LT(track->Volume(), 0.2f) << "starts from silence";
    Frames(5);
    // Half of the fade from 0 to 0.9 gives 0.45.
    EXPECT_NEAR(track->Volume(), 0.45f, 0.15f);

    auto fade = track->FadeAsync(0.1f, 1.0f);
    // From the fade-in's end (0.9), one frame's step (0.1 s) towards 0.1.
    EXPECT_NEAR(track->Volume(), 0.82f, 0.005f);
    Frames(2);
    EXPECT_TRUE(fadeIn.IsCompleted());
    Frames(12);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FLOAT_EQ(track->Volume(), 0.1f);

    // No fade time: as PlayClip, done at once.
    pf::AudioClip* bell = Clip("Bell", 5);
    auto instant = controller->PlayClipAsync(bell, 0, nullptr, 0.4f);
    EXPECT_TRUE(instant.IsCompleted());
    EXPECT_FLOAT_EQ(controller->GetTrack(bell)->Volume(), 0.4f);
}

TEST_F(AudioControllerTest, AnIntroPlaysOnceAndTheMainClipLoopsAfterIt) {
    pf::AudioClip* intro = Clip("Intro", 0.5f);
    pf::AudioClip* main = Clip("Main", 1.0f);
    controller->PlayClip(main, nullptr, 1.0f, true, nullptr, intro);
    pf::AudioSource* source = controller->GetTrack(main)->Source();
    // The intro sounds as a one-shot on the same source that holds the main clip, so a single
    // source serves both.
    EXPECT_EQ(source->OneShotCount(), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(source->Time(), 0.0f) << "the main clip waits for the intro";
    Frames(5); // 0.8 s: the main clip is 0.3 s in
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_NEAR(source->Time(), 0.3f, 0.01f);
    // Taking off the 0.5 s intro leaves 1.3 s of a one-second clip.
    Frames(10); // 1.8 s: looped, 0.3 s into its second round, no intro again
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.3f, 0.01f);
    EXPECT_EQ(source->OneShotCount(), 0);
}

TEST_F(AudioControllerTest, ACallersSourceIsUsedButNeverOneOfTheControllersOwn) {
    pf::AudioClip* first = Clip("First", 5);
    controller->PlayClip(first);
    pf::AudioSource* own = controller->GetTrack(first)->Source();
    pf::AudioClip* second = Clip("Second", 5);
    // Offering a source the controller already plays on must not cut off the first clip; the
    // second gets a different one.
    controller->PlayClip(second, own);
    EXPECT_NE(controller->GetTrack(second)->Source(), own);
    EXPECT_TRUE(controller->IsClipPlaying(first));

    auto* elsewhere = pf::SceneObject::Create("Speaker")->AddComponent<pf::AudioSource>();
    pf::AudioClip* third = Clip("Third", 5);
    controller->PlayClip(third, elsewhere);
    EXPECT_EQ(controller->GetTrack(third)->Source(), elsewhere);
    controller->StopAllClips();
    controller->PlayClip(first);
    // Three tracks have been stopped, but only two of their sources belong to the controller.
    // Replaying the first clip takes one of these and leaves one in the pool.
    EXPECT_EQ(Sources(), 2) << "the outside source is never pooled";
    EXPECT_EQ(controller->PooledSourceCount(), 1);
}

TEST_F(AudioControllerTest, InSkipTheListenerFadeKeepsRealTimeWhileTrackFadesRunTenTimesFaster) {
    pf::AudioClip* music = Clip("Theme", 60);
    controller->PlayClip(music, nullptr, 1.0f, true);
    pf::Time::SetTimeScale(10);
    auto trackFade = controller->GetTrack(music)->FadeAsync(0, 1.0f);
    controller->FadeVolume(0.0f, 1.0f);
    // Five frames of 0.05 s are 0.25 s of real time but 2.5 s of scaled time. The track's
    // one-second fade is over, while the listener's has covered a quarter, from 1 to about 0.75.
    Frames(5, 0.05f);
    EXPECT_TRUE(trackFade.IsCompleted()) << "one second of fade in a quarter second";
    EXPECT_NEAR(controller->Volume(), 0.73f, 0.03f) << "a quarter second of the listener's second";
    Frames(20, 0.05f);
    EXPECT_FLOAT_EQ(controller->Volume(), 0.0f);

    // A new listener fade first completes the running one.
    controller->FadeVolume(1.0f, 1.0f);
    Frames(2, 0.05f);
    controller->FadeVolume(0.5f, 1.0f);
    // From 1 (the first fade's end), one frame's step towards 0.5.
    EXPECT_NEAR(controller->Volume(), 0.975f, 0.001f);
}

TEST_F(AudioControllerTest, TheListenerIsFoundOrAddedAndCanBeAttached) {
    pf::AudioListener* listener = controller->Listener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject(), controller->gameObject()) << "no listener in the scene: one is added";
    auto* camera = pf::SceneObject::Create("Camera");
    // Placed away from the origin, so that a local position of zero shows the listener has moved
    // to the camera and not just changed its parent.
    camera->transform()->SetLocalPosition(pf::Vector3(3, 4, 5));
    controller->AttachListener(camera->transform());
    EXPECT_EQ(listener->transform()->parent(), camera->transform());
    EXPECT_EQ(listener->transform()->LocalPosition().x, 0.0f);

    auto* other = pf::SceneObject::Create("Other")->AddComponent<AudioController>();
    EXPECT_EQ(other->Listener(), listener) << "a second controller hears through the first listener";
    controller->SetMuted(true);
    // Muting goes through the listener's static pause flag, which all controllers share, so it is
    // switched off again before the test ends.
    EXPECT_TRUE(pf::AudioListener::Pause());
    controller->SetMuted(false);
}

} // namespace Kestrova::audiocontrollertest
