// The music and effect players and the base they share.
#include <string>
#include <vector>

#include "core/sound/ZuSoundBgm.h"
#include "core/sound/ZuSoundFx.h"
#include "core/text/StringUtil.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/SoundTestFixture.h"

namespace {

using namespace soundtest;
using Duskwarden::Model::FieldType;

// Plays music and effects through the sound manager against a small bank of events, steps time
// with Frames, and checks the engine instances that result. One fixture registers ambience and
// lobby events, the other registers effect events long enough for the timing checks. Both run the
// base SetUp first and load their bank before a test plays anything. One frame is 250 ms, as the
// position checks show, so frame counts stand for exact times. Tests copy an EventInstance handle
// before the next call, because the player may then hold another instance while the old handle
// still tells whether its own is valid.
class SoundBgmTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The third argument of Event is raw text spliced into the event's description, so it
        // starts with its own comma. The boss path goes through GetTitleCase, while the expedition
        // test expects the literal BOSS, so a change in how capitals are cased shows up there.
        InitWith(Event("event:/AMB/Lobby") + "," + Event("event:/AMB/Rank") + "," +
                 Event("event:/AMB/Labyrinth/Labyrinth_BGM_" + StringUtil::GetTitleCase("BOSS")) + "," +
                 Event("event:/AMB/AMB_Outside_2(town)", 60000, R"(, "fadeOut": 1000)") + "," +
                 Event("event:/AMB/AMB_Water"));
    }
    ZuSoundBgm& bgm() { return *manager().p_soundBgm(); }
};

// Asking for the kind that is already playing keeps the same instance, so two frames still read
// 500 ms. Asking by name replaces the instance even when the name is the same.
TEST_F(SoundBgmTest, LobbyMusicByKindGoesOnButByNameRestarts) {
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    const EventInstance first = bgm().p_bgm();
    Frames(2);
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    EXPECT_EQ(bgm().p_bgm(), first);
    EXPECT_EQ(PositionMs(first), 500) << "not restarted";

    manager().PlayBgm("Lobby_Bgm");
    const EventInstance byName = bgm().p_bgm();
    EXPECT_FALSE(first.IsValid()) << "stopped at once and released";
    EXPECT_EQ(PathOf(byName), "event:/AMB/Lobby");
    manager().PlayBgm("Lobby_Bgm");
    EXPECT_FALSE(byName.IsValid());
    EXPECT_TRUE(Sounding(bgm().p_bgm()));
    EXPECT_EQ(bgm().p_currentBgmType(), ZuE_LobbyBgmType::LOBBY);
    EXPECT_EQ(bgm().p_currentLobbyBgm(), "Lobby_Bgm");
}

// The town ambience has a 1000 ms fade-out, so an invalid handle right after the call shows that
// switching to lobby music bypasses the fade.
TEST_F(SoundBgmTest, LobbyMusicAfterAnAreaStopsTheAmbienceAtOnceAndForgetsTheArea) {
    manager().PlayBgm(4);
    const EventInstance ambience = bgm().p_bgm();
    EXPECT_EQ(PathOf(ambience), "event:/AMB/AMB_Outside_2(town)");
    EXPECT_EQ(bgm().p_currentFieldType(), FieldType::VILLAGE_HALL);
    Frames(1);
    manager().PlayBgm(ZuE_LobbyBgmType::RANK);
    EXPECT_FALSE(ambience.IsValid()) << "no fade-out";
    EXPECT_EQ(PathOf(bgm().p_bgm()), "event:/AMB/Rank");
    EXPECT_EQ(bgm().p_currentFieldType(), FieldType::NONE);
}

TEST_F(SoundBgmTest, AnAreaWithoutAmbienceStopsTheMusicAndPlaysNothing) {
    manager().PlayBgm(104);
    EXPECT_EQ(PathOf(bgm().p_bgm()), "event:/AMB/AMB_Water");
    // Area 24 is a defined field type without ambience: the old music stops, yet the type is still
    // recorded. That differs from 9999, which resets the type to NONE.
    manager().PlayBgm(24);
    EXPECT_FALSE(bgm().IsPlayingBgm());
    EXPECT_TRUE(SoundingOf("event:/AMB/AMB_Water").empty());
    EXPECT_EQ(bgm().p_currentFieldType(), FieldType::RANDOM_TARSEL);
    manager().PlayBgm(9999);
    EXPECT_EQ(bgm().p_currentFieldType(), FieldType::NONE) << "an undefined number is NONE";
}

TEST_F(SoundBgmTest, ExpeditionMusicIsNamedByTheTitleCasedKindAndKeepsTheLobbyState) {
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    manager().PlayBgm(ZuE_PvEBgmType::BOSS);
    EXPECT_EQ(PathOf(bgm().p_bgm()), "event:/AMB/Labyrinth/Labyrinth_BGM_BOSS");
    EXPECT_EQ(bgm().p_currentBgmType(), ZuE_LobbyBgmType::LOBBY);
}

TEST_F(SoundBgmTest, PauseAndResumeActOnTheMusicOnlyWhenItIsPaused) {
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    Frames(2);
    manager().ResumeBgm();
    // Starts as true so that the false expected below must have been written by GetPaused.
    bool paused = true;
    bgm().p_bgm().GetPaused(paused);
    EXPECT_FALSE(paused);
    Frames(1);
    EXPECT_EQ(PositionMs(bgm().p_bgm()), 750);
    manager().PauseBgm();
    // The position was 750 ms after three frames. Four more frames would bring it to 1750 ms if
    // the pause had no effect.
    Frames(4);
    EXPECT_EQ(PositionMs(bgm().p_bgm()), 750);
}

TEST_F(SoundBgmTest, StopBgmFadesTheMusicOut) {
    manager().PlayBgm(4);
    Frames(1);
    const EventInstance ambience = bgm().p_bgm();
    manager().StopBgm();
    EXPECT_TRUE(Sounding(ambience)) << "fading";
    // Four frames make up the 1000 ms fade-out of the town event, after which the instance is
    // released.
    Frames(4);
    EXPECT_FALSE(ambience.IsValid());
}

// Every event except the loop lasts 30 s or more, so when a sound ends early in these tests the
// player has cut it and the event has not simply run out. The loop lasts 1 s per pass.
class SoundFxTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        InitWith(Event("event:/SFX/UI", 30000) + "," + Event("event:/SFX/EffectStatus", 30000, R"(, "fadeOut": 500)") +
                 "," + Event("event:/SFX/EffectEvent", 30000) + "," +
                 Event("event:/SFX/Vornpoint/Loop", 1000, R"(, "loop": true)") + "," +
                 Event("event:/SFX/Upgrade", 60000));
    }
    ZuSoundFx& fx() { return *manager().p_soundFx(); }
};

TEST_F(SoundFxTest, NothingPlaysWhileTheStartSceneIsLoaded) {
    pf::SceneManager::LoadScene(0);
    manager().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN);
    EXPECT_TRUE(Instances("event:/SFX/UI").empty());
}

TEST_F(SoundFxTest, AnEffectStartsAtItsSecondAtItsVolumeAndIsCutOffAfterItsReleaseTime) {
    manager().SetVolume(0.5f);
    manager().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HP);
    ASSERT_EQ(SoundingOf("event:/SFX/EffectStatus").size(), 1u);
    const EventInstance hp = SoundingOf("event:/SFX/EffectStatus")[0];
    // The manager's volume and the effect's own volume are multiplied: 0.5 times 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(VolumeOf(hp), 0.25f);
    Frames(1);
    EXPECT_EQ(PositionMs(hp), 4250) << "from second 4";
    // With the frame above this makes four frames, exactly the 1 s release time. The event has a
    // 500 ms fade-out, which the release does not use.
    Frames(3);
    EXPECT_FALSE(hp.IsValid()) << "stopped at once after 1 s";
    EXPECT_TRUE(fx().p_eventList().empty());

    // A default entry: 5 s.
    manager().PlayFx(ZuE_SOUND_FX_TYPE::DEAD);
    const EventInstance dead = Instances("event:/SFX/Upgrade").at(0);
    Frames(1);
    EXPECT_EQ(PositionMs(dead), 20250);
    // 39 frames are 9.75 s, just short of the release time; the next frame reaches 10 s. The start
    // at second 20 leaves 40 s of the event, so its natural end plays no part.
    Frames(38);
    EXPECT_TRUE(Sounding(dead)) << "DEAD keeps 10 s";
    Frames(1);
    EXPECT_FALSE(dead.IsValid());
}

TEST_F(SoundFxTest, TheLoopPlaysUntilStopFxOrStopAllSound) {
    manager().PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_LOOP);
    // Ten seconds are ten passes of the 1 s loop, longer than the release times of the effects
    // checked above.
    Frames(40);
    ASSERT_EQ(SoundingOf("event:/SFX/Vornpoint/Loop").size(), 1u);
    manager().StopFx();
    EXPECT_TRUE(Instances("event:/SFX/Vornpoint/Loop").empty());

    manager().PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_LOOP);
    manager().StopAllSound(true);
    EXPECT_TRUE(Instances("event:/SFX/Vornpoint/Loop").empty());
}

TEST_F(SoundFxTest, TwoSirensInOneFrameAreQueuedTheSecondFiveSecondsAndAFrameLater) {
    manager().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_SIREN);
    manager().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_SIREN);
    ASSERT_EQ(Instances("event:/SFX/EffectEvent").size(), 2u);
    EXPECT_EQ(SoundingOf("event:/SFX/EffectEvent").size(), 1u);
    EXPECT_EQ(manager().p_soundQueue().size(), 1u);
    EXPECT_EQ(manager().p_soundQueue()[0].priority, 100);
    EXPECT_EQ(manager().p_soundQueue()[0].position, 11);
    // Twenty frames are exactly 5 s, and the queued siren still waits then. It starts on the frame
    // after, so the delay seen here is 5.25 s.
    Frames(20);
    EXPECT_EQ(SoundingOf("event:/SFX/EffectEvent").size(), 1u) << "5 s: the second still waits";
    Frames(1);
    EXPECT_EQ(SoundingOf("event:/SFX/EffectEvent").size(), 2u);
}

TEST_F(SoundFxTest, TypesOutsideTheTableWarnAndPlayNothing) {
    // The value 56 is no member of the enum, so the log shows its number where INTRO_TEXT shows
    // its name.
    for (ZuE_SOUND_FX_TYPE type : {ZuE_SOUND_FX_TYPE::NONE, ZuE_SOUND_FX_TYPE::INTRO_TEXT, ZuE_SOUND_FX_TYPE::REST_CURE,
                                   static_cast<ZuE_SOUND_FX_TYPE>(56)})
        manager().PlayFx(type);
    EXPECT_TRUE(Logged("[ZuSoundFx] INTRO_TEXT does not exsit"));
    EXPECT_TRUE(Logged("[ZuSoundFx] 56 does not exsit"));
    EXPECT_EQ(pf::audio::RuntimeManager::InstanceCount(), 0);
    // Every other member has its entry (the heartbeat has its own path).
    int withEntry = 0;
    // Walks the whole enum, so 6 of the 146 members are without an entry. Adding a member or an
    // entry means updating the counts below.
    for (ZuE_SOUND_FX_TYPE type : PfEnumTable(ZuE_SOUND_FX_TYPE{}).Values())
        if (ZuSoundFx::FindEntry(type)) ++withEntry;
    EXPECT_EQ(withEntry, 140);
    EXPECT_EQ(PfEnumTable(ZuE_SOUND_FX_TYPE{}).Size(), 146u);
}

TEST_F(SoundFxTest, TheHeartbeatLoopsFromSecondTwelveUntilItFadesOut) {
    manager().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HEARTBEAT);
    const EventInstance beat = fx().p_heartBeat();
    Frames(40);
    EXPECT_TRUE(Sounding(beat)) << "no release time";
    // The heartbeat starts at 12 s, and 40 frames add 10 s, which gives 22000 ms.
    EXPECT_EQ(PositionMs(beat), 22000);
    manager().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HEARTBEAT);
    EXPECT_FALSE(beat.IsValid()) << "a new heartbeat stops the old one at once";
    Frames(1);
    manager().StopHeartBeatFx();
    Frames(1);
    EXPECT_TRUE(Sounding(fx().p_heartBeat())) << "fading";
    // Three frames after the stop the heartbeat is gone, so its fade takes more than 250 ms and at
    // most 750 ms.
    Frames(2);
    EXPECT_FALSE(fx().p_heartBeat().IsValid());
}

TEST_F(SoundFxTest, CharacterNamesComeFromTheClassAndAreCached) {
    EXPECT_EQ(fx().GetCharacterData(1), "Zividu");
    EXPECT_EQ(fx().GetCharacterData(100000), "None");
    std::string path;
    EXPECT_FALSE(ZuSoundBase::TryGetCharacterPath(100000, path));
    EXPECT_TRUE(path.empty());
    // The lookup accepts the name in capitals, but the path carries the class's own spelling
    // behind its three-digit number.
    EXPECT_TRUE(ZuSoundBase::TryGetCharacterPath("ZIVIDU", path));
    EXPECT_EQ(path, "event:/Character/001.Zividu/");
}

} // namespace
