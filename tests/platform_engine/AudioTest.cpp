/*
 * Runs the audio classes on an Engine stepped by hand, so playback is checked as positions and
 * states and not as sound. Most tests build clips and sources through the fixture, start them,
 * step frames of 0.1 s and read back the position and whether the source is playing. Clip data and
 * mixer tests need no frames. Time, application and audio settings are process-wide, so the
 * fixture resets them before and after a test. Log text is caught in a vector for tests that
 * expect a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSettings.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        SetLogEcho(false);
        Time::Reset();
        Input::Reset();
        Application::Reset();
        AudioSettings::Reset();
        engine = std::make_unique<Engine>();
        // The handler captures this, so it must be removed before logs is destroyed; logId is kept
        // for that.
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType) { logs.push_back(text); });
    }
    ~AudioTest() override {
        engine.reset();
        AssetStore::Clear();
        RemoveLogHandler(logId);
        AudioSettings::Reset();
        Time::Reset();
        Application::Reset();
        SetLogEcho(true);
    }

    // A clip of `seconds` at 1000 Hz.
    static AudioClip* Clip(const std::string& name, float seconds, int channels = 1) {
        // The cast drops any fraction of a frame: 0.5 s gives 500 frames. At 1000 Hz one frame
        // lasts a millisecond.
        return AudioClip::Create(name, static_cast<int>(seconds * 1000.f), channels, 1000, false);
    }
    AudioSource* Source(AudioClip* clip = nullptr) {
        auto* s = SceneObject::Create("speaker")->AddComponent<AudioSource>();
        s->SetClip(clip);
        return s;
    }
    // Frames of 0.1 s real time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(0.1f);
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> logs;
    LogHandlerId logId = 0;
};

// --- clips ---

TEST_F(AudioTest, ClipsRefuseSizesThatAreNotPositive) {
    struct Case {
        int samples, channels, frequency;
        const char* named;
    };
    // Each case breaks one argument and leaves the other two valid, so the message has just one
    // argument to name.
    for (const Case& c : {Case{0, 1, 44100, "length"}, Case{-5, 1, 44100, "length"}, Case{10, 0, 44100, "channel"},
                          Case{10, 2, 0, "frequency"}}) {
        try {
            AudioClip::Create("bad", c.samples, c.channels, c.frequency, false);
            ADD_FAILURE() << c.named;
        } catch (const ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    AudioClip* wav = AudioClip::Create("Generated WAV Audio", 22050, 2, 44100, false);
    EXPECT_FLOAT_EQ(wav->Length(), 0.5f);
    EXPECT_EQ(wav->Data().size(), 44100u);
    EXPECT_EQ(wav->LoadState(), AudioDataLoadState::Loaded);
}

TEST_F(AudioTest, SetDataAndGetDataCountFramesAndWrapAround) {
    AudioClip* clip = AudioClip::Create("c", 4, 2, 1000, false); // 8 values
    std::vector<float> in = {1, 2, 3, 4, 5, 6};
    // The write fills value indices 4 to 7 with 1, 2, 3, 4, and the remaining 5, 6 wrap to indices
    // 0 and 1. Indices 2 and 3 are not reached and stay 0.
    ASSERT_TRUE(clip->SetData(in, 2)); // frame 2 = value index 4
    EXPECT_EQ(clip->Data(), (std::vector<float>{5, 6, 0, 0, 1, 2, 3, 4}));
    std::vector<float> out(4);
    ASSERT_TRUE(clip->GetData(out, 3));
    EXPECT_EQ(out, (std::vector<float>{3, 4, 5, 6}));
    EXPECT_THROW(clip->SetData(in, -1), ArgumentOutOfRangeException);

    // Unloading makes reads fail, yet the samples come back with the load: 5 is the value that
    // wrapped to index 0 above.
    clip->UnloadAudioData();
    EXPECT_FALSE(clip->GetData(out, 0));
    clip->LoadAudioData();
    EXPECT_TRUE(clip->GetData(out, 0));
    EXPECT_EQ(out[0], 5.f);
}

// --- sources ---

TEST_F(AudioTest, PlayingEndsOnceTheClipHasPlayedOnTheAudioClock) {
    AudioSource* s = Source(Clip("voice", 0.5f));
    s->SetPlayOnAwake(false);
    Frames(1);
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    // The audio clock ignores the time scale.
    Time::SetTimeScale(0.f);
    // Four frames are 0.4 s, or 400 samples at 1000 Hz, and the fifth below reaches the end at 0.5
    // s.
    Frames(4);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.4f, 1e-4);
    EXPECT_EQ(s->TimeSamples(), 400);
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Time(), 0.f);
}

TEST_F(AudioTest, LoopPitchAndTimeSetters) {
    AudioSource* looped = Source(Clip("bgm", 0.3f));
    looped->SetLoop(true);
    looped->Play();
    Frames(10);
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.1f, 1e-4); // 1.0 s into a 0.3 s loop

    AudioSource* fast = Source(Clip("sfx", 1.f));
    // Pitch 2 plays the 1 s clip in 0.5 s: four frames take it to 0.8 s and the fifth to its end.
    fast->SetPitch(2.f);
    fast->Play();
    Frames(4);
    EXPECT_TRUE(fast->IsPlaying());
    Frames(1);
    EXPECT_FALSE(fast->IsPlaying());

    AudioSource* seek = Source(Clip("seek", 1.f));
    seek->SetTime(0.75f); // while stopped: kept for the next Play
    seek->Play();
    // From 0.75 s two frames reach 0.95 s, and the third passes the end at 1.0 s.
    Frames(2);
    EXPECT_TRUE(seek->IsPlaying());
    Frames(1);
    EXPECT_FALSE(seek->IsPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndStopForgetsIt) {
    AudioSource* s = Source(Clip("c", 1.f));
    s->Play();
    Frames(3);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    Frames(20);
    EXPECT_NEAR(s->Time(), 0.3f, 1e-4);
    s->UnPause();
    // 0.3 s plus six frames is 0.9 s, and the seventh reaches the end, so the pause used up no
    // clip time.
    Frames(6);
    EXPECT_TRUE(s->IsPlaying());
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());

    s->Play();
    Frames(2);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->Time(), 0.f);
}

TEST_F(AudioTest, ScheduledPlayIsPlayingBeforeItStartsAndAnIntroLeadsIntoTheMainClip) {
    AudioClip* intro = Clip("intro", 0.5f);
    AudioClip* main = Clip("main", 1.f);
    AudioSource* s = Source(main);
    s->PlayOneShot(intro);
    s->PlayScheduled(AudioSettings::DspTime() + intro->Length());
    EXPECT_TRUE(s->IsPlaying());
    // After 0.5 s the intro is gone from the one-shot count and the main clip is just starting at
    // 0; nine more frames bring it to 0.9 s.
    Frames(5);
    EXPECT_EQ(s->OneShotCount(), 0);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.f, 1e-4);
    Frames(9);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.9f, 1e-4);
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());

    s->PlayOneShot(intro);
    s->PlayScheduled(AudioSettings::DspTime() + intro->Length());
    s->Stop(); // silences both
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->OneShotCount(), 0);

    s->PlayDelayed(0.2f);
    // Playback starts at 0.2 s and is cut at 0.5 s from now, so the fifth frame ends it after only
    // 0.3 s of the 1 s clip.
    s->SetScheduledEndTime(AudioSettings::DspTime() + 0.5);
    Frames(4);
    EXPECT_TRUE(s->IsPlaying());
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, ListenerPauseFreezesAndVolumesMultiply) {
    AudioMixer* mixer = AudioMixer::Create("DefaultMixer");
    AudioMixerGroup* bgm = mixer->AddGroup("Master/BGM");
    mixer->ExposeParameter("Master Volume", 0.f, "Master");
    mixer->ExposeParameter("BGM Volume", 0.f, "Master/BGM");
    AudioSource* s = Source(Clip("c", 1.f));
    AudioSource* ui = Source(Clip("ui", 1.f));
    ui->SetIgnoreListenerPause(true);
    s->SetOutputAudioMixerGroup(bgm);
    s->SetVolume(0.5f);
    s->Play();
    ui->Play();
    Frames(2);
    AudioListener::SetPause(true);
    // One second of listener pause: s stays at 0.2 s, while ui ignores the pause and runs from 0.2
    // s past its end.
    Frames(10);
    EXPECT_NEAR(s->Time(), 0.2f, 1e-4);
    EXPECT_FALSE(ui->IsPlaying());
    AudioListener::SetPause(false);
    Frames(1);
    EXPECT_NEAR(s->Time(), 0.3f, 1e-4);

    AudioListener::SetVolume(0.5f);
    ASSERT_TRUE(mixer->SetFloat("BGM Volume", AudioMixer::LinearToDecibel(0.5f)));
    // Source 0.5, listener 0.5 and the BGM group 0.5 multiply to 0.125. Muting then gives 0
    // without stopping playback.
    EXPECT_NEAR(s->EffectiveVolume(), 0.125f, 1e-4);
    s->SetMute(true);
    EXPECT_FLOAT_EQ(s->EffectiveVolume(), 0.f);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndPlayOnAwakePlaysOnEnable) {
    AudioClip* clip = Clip("c", 1.f);
    SceneObject* o = SceneObject::Create("speaker");
    // The object is inactive before the component is added, so play on awake has not fired, and
    // the Play below is refused with a log line.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("disabled audio source"), std::string::npos);

    o->SetActive(true); // play on awake is on by default
    EXPECT_TRUE(s->IsPlaying());
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    s->SetPlayOnAwake(false);
    s->SetEnabled(true);
    EXPECT_FALSE(s->IsPlaying());

    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    // Destroying a clip in use ends its playback and leaves Clip() null instead of pointing to a
    // dead object.
    DestroyImmediate(clip);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Clip(), nullptr);
}

TEST_F(AudioTest, SettingAnotherClipStopsTheMainPlayback) {
    AudioSource* s = Source(Clip("a", 1.f));
    s->Play();
    s->PlayOneShot(Clip("b", 1.f));
    s->SetClip(Clip("c", 1.f));
    EXPECT_EQ(s->OneShotCount(), 1);
    s->Stop();
    s->Play();
    s->SetClip(s->Clip()); // the same clip: no change
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioTest, ListenerFindFirstTakesTheFirstEnabledOnAnActiveObject) {
    EXPECT_EQ(AudioListener::FindFirst(), nullptr);
    auto* off = SceneObject::Create("off")->AddComponent<AudioListener>();
    off->SetEnabled(false);
    auto* hidden = SceneObject::Create("hidden")->AddComponent<AudioListener>();
    // The component itself stays enabled here; its inactive object alone rules it out. All() still
    // counts it and the disabled one.
    hidden->gameObject()->SetActive(false);
    auto* used = SceneObject::Create("used")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::FindFirst(), used);
    EXPECT_EQ(AudioListener::All().size(), 3u);
    AudioListener::SetVolume(-1.f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.f);
}

// --- mixer ---

TEST_F(AudioTest, MixerGroupsMatchByPathAtNameBoundaries) {
    AudioMixer* mixer = AudioMixer::Create("m");
    mixer->AddGroup("Master/BGM");
    mixer->AddGroup("Master/SFX/UI");
    // Shares its first letters with BGM but must not match a search for BGM, since a match has to
    // end at a slash or at the end of the path.
    mixer->AddGroup("Master/BGMX");
    auto paths = [&](std::string_view sub) {
        std::vector<std::string> out;
        for (auto* g : mixer->FindMatchingGroups(sub)) out.push_back(g->Path());
        return out;
    };
    using S = std::vector<std::string>;
    EXPECT_EQ(paths("Master/BGM"), S{"Master/BGM"});
    EXPECT_EQ(paths("BGM"), S{"Master/BGM"});
    EXPECT_EQ(paths("SFX"), (S{"Master/SFX", "Master/SFX/UI"}));
    EXPECT_EQ(paths(""), (S{"Master", "Master/BGM", "Master/SFX", "Master/SFX/UI", "Master/BGMX"}));
    EXPECT_EQ(paths("Master/Voice"), S{});
    // Adding a path that exists returns the group already there. A path must start at Master and
    // have no empty name between slashes, or AddGroup throws.
    EXPECT_EQ(mixer->AddGroup("Master/SFX"), mixer->FindMatchingGroups("Master/SFX").front());
    EXPECT_THROW(mixer->AddGroup("Music"), ArgumentException);
    EXPECT_THROW(mixer->AddGroup("Master//X"), ArgumentException);
}

TEST_F(AudioTest, ExposedParametersSetReadAndClear) {
    AudioMixer* mixer = AudioMixer::Create("m");
    mixer->AddGroup("Master/BGM");
    mixer->ExposeParameter("BGM Volume", -10.f, "Master/BGM");
    // Not tied to a group, so its value is kept as given, even 250, whereas the group volume above
    // is held to a floor.
    mixer->ExposeParameter("Pitch", 1.f);
    float v = 0.f;
    EXPECT_FALSE(mixer->SetFloat("Nope", 1.f));
    EXPECT_FALSE(mixer->GetFloat("Nope", v));
    EXPECT_FALSE(mixer->ClearFloat("Nope"));

    ASSERT_TRUE(mixer->SetFloat("BGM Volume", AudioMixer::LinearToDecibel(0.f)));
    ASSERT_TRUE(mixer->GetFloat("BGM Volume", v));
    EXPECT_FLOAT_EQ(v, -80.f); // the fader's floor, not -144
    ASSERT_TRUE(mixer->SetFloat("Pitch", 250.f));
    ASSERT_TRUE(mixer->GetFloat("Pitch", v));
    EXPECT_FLOAT_EQ(v, 250.f);
    ASSERT_TRUE(mixer->ClearFloat("BGM Volume"));
    ASSERT_TRUE(mixer->GetFloat("BGM Volume", v));
    EXPECT_FLOAT_EQ(v, -10.f);

    EXPECT_FLOAT_EQ(AudioMixer::LinearToDecibel(0.f), -144.f);
    EXPECT_NEAR(AudioMixer::LinearToDecibel(0.5f), -6.0206f, 1e-3);
    EXPECT_NEAR(AudioMixer::DecibelToLinear(-6.0206f), 0.5f, 1e-4);
}

} // namespace
} // namespace pf
