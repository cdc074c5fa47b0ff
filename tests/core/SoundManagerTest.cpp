// The sound manager: bank loading by voice language, the volumes, stopping
// everything, the forwarders before Init and the queue of sounds that must
// not overlap.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/sound/ZuSoundAnnounce.h"
#include "core/sound/ZuSoundBgm.h"
#include "core/sound/ZuSoundFx.h"
#include "core/sound/ZuSoundInteraction.h"
#include "core/sound/ZuSoundMonster.h"
#include "core/sound/ZuSoundVoice.h"
#include "tests/support/SoundTestFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace soundtest;
using pf::audio::RuntimeManager;

// Adds nothing to SoundTest but a suite name. A test has to put its strings bank, table and banks
// in place before it calls Init, because Init is what reads and loads them; InitWith does both
// steps in one call.
class SoundManagerTest : public SoundTest {};

// Returns the paths as the runtime reports them, with the "bank:/" prefix, in the order of its
// bank list. Tests compare the whole vector, so a changed load order fails them as well as a lost
// bank.
std::vector<std::string> LoadedBanks() {
    std::vector<pf::audio::Bank> banks;
    RuntimeManager::GetBankList(banks);
    std::vector<std::string> names;
    for (const auto& bank : banks) names.push_back(bank.Path());
    return names;
}

// ---- banks -------------------------------------------------------------------------

TEST_F(SoundManagerTest, BanksOfTheVoiceLanguageLoadFromBytesInTableOrder) {
    // The language is part of every bank name below, so it has to be set before the table is read.
    // Tests that leave it alone get names with Korean in them.
    LocalizationDB::voiceLanguage = SupportLanguage::Japanese;
    // The asset key ends in ".strings.bytes" while the bank is later known without ".bytes". An
    // empty event list is enough for it to count as a bank.
    assets["Duskwarden_Sound_Japanese_Master.strings.bytes"] = R"({"events": []})";
    // Min 1 to Max 3 gives the three names _1, _2 and _3. Min 3 with Max 1 is an empty range and
    // gives none. Min without Max falls back to the name without a number, and an entry without
    // SoundType gives nothing.
    AddTable(R"(<!-- kinds -->
      <Voice SoundType="Voice" Min="1" Max="3"/>
      <Backwards SoundType="Skill" Min="3" Max="1"/>
      <MinOnly SoundType="Voice" Min="1"/>
      <NoKind Min="1" Max="2"/>)");
    for (const char* name : {"Duskwarden_Sound_Japanese_Voice_1", "Duskwarden_Sound_Japanese_Voice_2",
                             "Duskwarden_Sound_Japanese_Voice_3", "Duskwarden_Sound_Japanese_Voice"})
        AddBank(name, {});

    // Reading the names is a static step that loads nothing, so it works before Init and can be
    // checked apart from the loading.
    EXPECT_EQ(ZuSoundCore::ReadBankNames(),
              (std::vector<std::string>{"Duskwarden_Sound_Japanese_Voice_1", "Duskwarden_Sound_Japanese_Voice_2",
                                        "Duskwarden_Sound_Japanese_Voice_3", "Duskwarden_Sound_Japanese_Voice"}));
    manager().Init();
    EXPECT_TRUE(manager().IsInit());
    EXPECT_EQ(manager().p_soundCore()->p_loadStringBank(), "Duskwarden_Sound_Japanese_Master.strings");
    // The strings bank comes first and the table's banks follow in the order of their entries.
    EXPECT_EQ(LoadedBanks(), (std::vector<std::string>{
                                 "bank:/Duskwarden_Sound_Japanese_Master.strings",
                                 "bank:/Duskwarden_Sound_Japanese_Voice_1", "bank:/Duskwarden_Sound_Japanese_Voice_2",
                                 "bank:/Duskwarden_Sound_Japanese_Voice_3", "bank:/Duskwarden_Sound_Japanese_Voice"}));
    // The reversed range and the entry without a kind are skipped silently; neither counts as an
    // error.
    EXPECT_TRUE(errors.empty());

    // Clear unloads them all by name; a second Init loads them again.
    manager().Clear();
    EXPECT_FALSE(manager().IsInit());
    EXPECT_TRUE(LoadedBanks().empty());
    manager().Init();
    // One strings bank and the four from the table.
    EXPECT_EQ(LoadedBanks().size(), 5u);
}

TEST_F(SoundManagerTest, AMissingStringsBankIsLoggedLoadsNothingAndThePlayersRefuse) {
    AddTable(R"(<Entry SoundType="SFX"/>)");
    // The bank named by the table does exist here. It stays unloaded only because the strings bank
    // failed, which ends the loading before the table's banks.
    AddBank("Duskwarden_Sound_Korean_SFX", Event("event:/AMB/Lobby"));
    manager().Init();

    EXPECT_TRUE(Logged("[SoundLoader.LoadBank] stringsBytes is null || voice language = Korean"));
    EXPECT_FALSE(manager().IsInit());
    EXPECT_TRUE(LoadedBanks().empty());
    // The result says whether there is a player to forward to, not whether music started. Init
    // creates the players even when the banks fail, so this is true while nothing plays; before
    // any Init the same call gives false.
    ASSERT_TRUE(manager().PlayBgm(ZuE_LobbyBgmType::LOBBY)) << "the player exists";
    EXPECT_TRUE(Logged("[ZuSoundBgm.PlayBgm] soundManager Init Failed"));
    EXPECT_FALSE(manager().p_soundBgm()->IsPlayingBgm());
}

TEST_F(SoundManagerTest, AMissingBankOfTheTableIsLoggedAndTheOthersLoad) {
    AddStrings();
    // The entry that fails stands first, so the second one loads only if the loop goes on after an
    // error.
    AddTable(R"(<A SoundType="Missing"/><B SoundType="SFX"/>)");
    AddBank("Duskwarden_Sound_Korean_SFX", Event("event:/AMB/Lobby"));
    manager().Init();

    EXPECT_EQ(errors, (std::vector<std::string>{
                          "[SoundLoader.LoadBank] soundAsset is Null || Duskwarden_Sound_Korean_Missing load failed"}));
    EXPECT_TRUE(manager().IsInit());
    // This list holds just the banks of the table that loaded. The strings bank is kept apart in
    // p_loadStringBank, and the failed name is not recorded.
    EXPECT_EQ(manager().p_soundCore()->p_loadBankList(), (std::vector<std::string>{"Duskwarden_Sound_Korean_SFX"}));
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    EXPECT_TRUE(manager().p_soundBgm()->IsPlayingBgm());
    // An event of the missing bank: an invalid instance, nothing plays.
    manager().PlayBgm(ZuE_LobbyBgmType::RANK);
    EXPECT_FALSE(manager().p_soundBgm()->IsPlayingBgm());
    EXPECT_TRUE(SoundingOf("event:/AMB/Lobby").empty()) << "the earlier music was stopped first";
}

TEST_F(SoundManagerTest, BytesThatAreNoBankAreLoggedByNameAndTheOthersLoad) {
    AddStrings();
    AddTable(R"(<A SoundType="Broken"/><B SoundType="SFX"/>)");
    // The asset is found this time, so the failure comes from the runtime that parses it. That
    // gives a different message from a missing asset, with the runtime's result code at its end.
    assets["Duskwarden_Sound_Korean_Broken.bytes"] = "not a bank";
    AddBank("Duskwarden_Sound_Korean_SFX", Event("event:/AMB/Lobby"));
    manager().Init();
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "[SoundLoader.LoadBank] Duskwarden_Sound_Korean_Broken is not a bank: ERR_FILE_BAD"}));
    EXPECT_TRUE(manager().IsInit());
    // The lookup takes the plain bank name, without the "bank:/" prefix that LoadedBanks shows.
    EXPECT_TRUE(pf::audio::RuntimeManager::HasBankLoaded("Duskwarden_Sound_Korean_SFX"));
}

TEST_F(SoundManagerTest, WithoutTheTableOnlyTheStringsBankLoadsAndABadNumberSkipsItsEntry) {
    // The strings bank may carry events of its own. With no table present it is the single bank to
    // load, and that is enough for IsInit to be true.
    AddStrings(Event("event:/AMB/Lobby"));
    manager().Init();
    EXPECT_TRUE(manager().IsInit());
    EXPECT_EQ(LoadedBanks(), (std::vector<std::string>{"bank:/Duskwarden_Sound_Korean_Master.strings"}));

    // Min="one" drops the whole entry: it does not fall back to the name without a number, as a
    // missing Max does. The next entry is still read.
    AddTable(R"(<A SoundType="Voice" Min="one" Max="3"/><B SoundType="SFX"/>)");
    EXPECT_EQ(ZuSoundCore::ReadBankNames(), (std::vector<std::string>{"Duskwarden_Sound_Korean_SFX"}));
}

TEST_F(SoundManagerTest, UnloadingTheBankOfAPlayingSoundEndsItAndThePlayersCarryOn) {
    InitWith(Event("event:/AMB/Lobby") + "," + Event("event:/SFX/UI", 10000));
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    manager().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN);
    // Keeps a copy of the handle, so that the test can ask about this very instance after its bank
    // is gone.
    EventInstance music = manager().p_soundBgm()->p_bgm();
    ASSERT_TRUE(Sounding(music));
    Frames(2);

    manager().Clear();
    EXPECT_FALSE(music.IsValid());
    // Both the music and the effect are gone, although neither was stopped through its player.
    EXPECT_EQ(RuntimeManager::InstanceCount(), 0);
    // The players hold dead handles: stopping, pausing and their release
    // routines pass over them.
    manager().PauseBgm();
    manager().StopAllSound(false);
    Frames(30);
    // 2 and 30 frames make 8 s, less than the effect's length of 10 s, yet its entry has already
    // left the list.
    EXPECT_TRUE(manager().p_soundFx()->p_eventList().empty());

    manager().Init();
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    EXPECT_TRUE(Sounding(manager().p_soundBgm()->p_bgm()));
}

// ---- set-up, volumes, stopping -----------------------------------------------------

TEST_F(SoundManagerTest, ForwardersBeforeInitLogTheirPlayerAndAnswerNeutrally) {
    // No Init has run, so there are no players yet. Each forwarder has to check its own player
    // before it passes the call on.
    EXPECT_FALSE(manager().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN));
    EXPECT_FALSE(manager().PlayBgm("Lobby_Bgm"));
    EXPECT_FALSE(manager().PlayInteractionSound(1, 1));
    // The neutral duration is NaN, which equals nothing, itself included, so it needs isnan
    // instead of a comparison.
    EXPECT_TRUE(
        std::isnan(manager().GetStorySoundDuration("S1", std::string("1"), ZuE_StorySoundType::TALK, false, false)));
    // Starts at 7 so that the 0 below shows the failed call wrote to its output and did not just
    // leave it alone.
    int count = 7;
    EXPECT_FALSE(manager().TryGetInteractionCount(1, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(manager().IsExistsSignatureType(1, ZuE_SIGNATURE_VOICE_TYPE::LOBBY));
    // Six calls give six messages in the order of the calls; the interaction player appears twice
    // because both PlayInteractionSound and TryGetInteractionCount go to it.
    EXPECT_EQ(errors, (std::vector<std::string>{"_soundFx is Null", "_soundBgm is Null", "_soundInteraction is Null",
                                                "_soundStory is Null", "_soundInteraction is Null",
                                                "_soundSignature is Null"}));
    EXPECT_FALSE(manager().IsInit());
    EXPECT_FALSE(manager().GetBankList("PvE").has_value());
}

TEST_F(SoundManagerTest, InitListsTheElevenPlayersInTheirOrderOnceAndKeepsThemWithTheirVolumes) {
    InitWith({});
    // A copy of the pointers. Comparing it after the second Init shows that the same player
    // objects are kept, not just the same number of them.
    const std::vector<ZuSoundBase*> first = manager().p_soundBaseList();
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first[0], manager().p_soundFx());
    EXPECT_EQ(first[1], manager().p_soundBgm());
    EXPECT_EQ(first[2], manager().p_soundVoice());
    EXPECT_EQ(first[3], manager().p_soundAnnounce());
    EXPECT_EQ(first[4], manager().p_soundMonster());
    EXPECT_EQ(first[10], manager().p_soundInteraction());

    // Set between the two Init calls: values put back to the start settings by the second one
    // would show in the checks below.
    manager().SetVolume(0.5f);
    manager().SetVolumeBgm(0.25f);
    manager().Init();
    EXPECT_EQ(manager().p_soundBaseList(), first);
    EXPECT_FLOAT_EQ(manager().p_soundFx()->p_soundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(manager().p_soundVoice()->p_soundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(manager().p_soundBgm()->p_soundVolume(), 0.25f);
}

TEST_F(SoundManagerTest, StartVolumesComeFromTheUserSettingsAndApplyToEachSound) {
    // The settings are saved before InitWith because the players take their start volumes during
    // Init.
    ZuUserConfig::Instance().SaveVolumeFX(0.5f);
    ZuUserConfig::Instance().SaveVolumeBGM(0.25f);
    // The effects last 30 s so that they are still sounding when their volumes are compared after
    // the slider moves.
    InitWith(Event("event:/AMB/Lobby") + "," + Event("event:/SFX/UI", 30000) + "," +
             Event("event:/SFX/EffectStatus", 30000));
    EXPECT_FLOAT_EQ(manager().p_soundVoice()->p_soundVolume(), 0.5f) << "the voice starts at the effects' volume";

    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    manager().PlayFx(ZuE_SOUND_FX_TYPE::UI_BTN);
    manager().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HP);
    const EventInstance music = manager().p_soundBgm()->p_bgm();
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.25f);
    ASSERT_EQ(SoundingOf("event:/SFX/UI").size(), 1u);
    EXPECT_FLOAT_EQ(VolumeOf(SoundingOf("event:/SFX/UI")[0]), 0.5f);
    // EFFECT_HP is scaled on top of the effects' volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(VolumeOf(SoundingOf("event:/SFX/EffectStatus")[0]), 0.25f) << "EFFECT_HP at half the effects";

    // The music slider changes the playing music; the effects slider only later effects.
    manager().SetVolumeBgm(0.75f);
    manager().SetVolume(1.0f);
    EXPECT_FLOAT_EQ(VolumeOf(music), 0.75f);
    // An effect takes its volume when it starts, so one already sounding stays at 0.5 although the
    // player is now at 1.0.
    EXPECT_FLOAT_EQ(VolumeOf(SoundingOf("event:/SFX/UI")[0]), 0.5f);

    manager().SetVolumeVoice(0.125f);
    // SetVolumeVoice writes the value to the user settings as well as to the player.
    EXPECT_FLOAT_EQ(ZuUserConfig::Instance().GetVolumeVoice(), 0.125f);
    EXPECT_FLOAT_EQ(manager().p_soundVoice()->p_soundVolume(), 0.125f);
    // No player carries a sound-player marker: the typed form changes nothing.
    manager().SetVolume(0.0f, ZuE_SoundManagerType::BGM);
    EXPECT_FLOAT_EQ(manager().p_soundBgm()->p_soundVolume(), 0.75f);
}

TEST_F(SoundManagerTest, StopAllSoundKeepsPausedMusicWhenAskedAndStopsItOtherwise) {
    // Both sounds loop, so neither can end by itself during the test; silence has to come from a
    // stop. The music's fade of 500 ms lasts two frames of 250 ms.
    InitWith(Event("event:/AMB/Lobby", 60000, R"(, "loop": true, "fadeOut": 500)") + "," +
             Event("event:/SFX/Vornpoint/Loop", 1000, R"(, "loop": true)"));
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    manager().PlayFx(ZuE_SOUND_FX_TYPE::VORN_POINT_LOOP);
    Frames(4);
    const EventInstance music = manager().p_soundBgm()->p_bgm();
    // Taken just before the pause. It is the reference for the frozen position and for the place
    // where the music resumes.
    const int heard = PositionMs(music);

    manager().PauseBgm();
    manager().StopAllSound(true);
    // The argument spares the music alone; a looping effect is stopped either way.
    EXPECT_TRUE(SoundingOf("event:/SFX/Vornpoint/Loop").empty());
    Frames(4);
    EXPECT_EQ(PositionMs(music), heard) << "paused, not stopped";
    manager().ResumeBgm();
    Frames(2);
    // Two frames of 250 ms add 500 ms, so the music goes on from where it was paused and does not
    // start over.
    EXPECT_EQ(PositionMs(music), heard + 500);

    manager().StopAllSound(false);
    // Three frames are 750 ms, which covers the 500 ms fade and leaves time for the release.
    Frames(3);
    EXPECT_FALSE(music.IsValid()) << "faded out and released";
}

TEST_F(SoundManagerTest, EndBattleForgetsSkinsStopsTheSkillLineAndTheHeartbeatAndPlaysTheArea) {
    InitWith(Event("event:/AMB/AMB_Inner") + "," + Event("event:/SFX/EffectStatus") + "," +
             Event("event:/Character/Voice/001.Zividu/Zividu"));
    // Stands in for the lookup from skin to character: 1001 / 1000 = 1, the number in the path of
    // the Zividu event.
    dwtest::CoreRoles().Player().characterNumOfSkin = [](int skin) { return std::optional<int>(skin / 1000); };
    manager().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_HEARTBEAT);
    manager().PlayVoice(ZuE_VOICE_TYPE::SKILL, 1001, ZuE_CHARACTER_SITUATION::SKILL_COMBAT);
    // Both sounds must really be heard first, or the checks after EndBattle would pass without
    // anything having been stopped.
    ASSERT_TRUE(Sounding(manager().p_soundVoice()->p_skill()));
    ASSERT_TRUE(Sounding(manager().p_soundFx()->p_heartBeat()));

    manager().EndBattle(2);
    EXPECT_FALSE(Sounding(manager().p_soundVoice()->p_skill()));
    EXPECT_FALSE(Sounding(manager().p_soundFx()->p_heartBeat()));
    // The number given to EndBattle selects the area music; 2 leads to AMB_Inner.
    EXPECT_EQ(PathOf(manager().p_soundBgm()->p_bgm()), "event:/AMB/AMB_Inner");
}

TEST_F(SoundManagerTest, VoiceNonePlaysNothingAndALobbyAnnouncementNonePlaysGameSelect) {
    InitWith(Event("event:/Character/Voice/001.Zividu/Zividu") + "," +
             Event("event:/Announce/Shop/alarm_game_select", 5000, R"(, "properties": {"0": 1.5})"));
    dwtest::CoreRoles().Player().characterNumOfSkin = [](int) { return std::optional<int>(1); };
    // True again means just that the voice player exists. NONE is turned away before an instance
    // is created, as the empty list shows.
    EXPECT_TRUE(manager().PlayVoice(ZuE_VOICE_TYPE::NONE, 1001, ZuE_CHARACTER_SITUATION::SELECT));
    EXPECT_TRUE(Instances("event:/Character/Voice/001.Zividu/Zividu").empty());

    // The first string, "Shop", names the event folder for the lobby form; the second is not used
    // in the path.
    auto shop = std::make_shared<Duskwarden::Model::AnnounceType>("Shop", "ShopTexture");
    manager().PlayLobbyAnnounce(shop, ZuE_ANNOUNCE_VOICE_TYPE::NONE);
    // In the lobby NONE is replaced by the game select line, while PlayIngameAnnounce plays
    // nothing for NONE.
    EXPECT_EQ(SoundingOf("event:/Announce/Shop/alarm_game_select").size(), 1u);
}

// ---- the queue ---------------------------------------------------------------------

class SoundQueueTest : public SoundTest {
protected:
    // The base set-up has to run before InitWith. The three events last 1 s each, so a queue entry
    // with a duration of 1.0f covers its whole sound.
    void SetUp() override {
        SoundTest::SetUp();
        InitWith(Event("event:/Q/A", 1000) + "," + Event("event:/Q/B", 1000) + "," + Event("event:/Q/C", 1000));
    }
    // Creates an instance without starting it; starting it is the queue's task. Two calls with one
    // path give two separate instances.
    EventInstance Make(const std::string& path = "event:/Q/A") { return RuntimeManager::CreateInstance(path); }
    // Lists the waiting entries from front to back. The sound now being heard has already left the
    // queue and does not appear.
    std::vector<int> Priorities() {
        std::vector<int> out;
        for (const auto& entry : manager().p_soundQueue()) out.push_back(entry.priority);
        return out;
    }
};

TEST_F(SoundQueueTest, TheFirstStartsAtOnceTheRestWaitByPriorityAndAFullQueueDropsTheLowest) {
    EventInstance zero = Make();
    // The values are sound, priority, duration in seconds, start position and volume. With no run
    // going on, even priority 0 starts at once, as nothing competes with it.
    manager().AddQueue(SoundQueueInfo(zero, 0, 1.0f, 0, 1.0f));
    EXPECT_TRUE(Sounding(zero)) << "started inside AddQueue";
    EventInstance p27 = Make();
    // These four fill the queue. They are added out of order, so the sorted result comes from the
    // insertion; the handle of 27 is kept for the check on its release.
    for (int priority : {99, 27, 39, 100})
        manager().AddQueue(SoundQueueInfo(priority == 27 ? p27 : Make(), priority, 1.0f, 0, 1.0f));
    EXPECT_EQ(Priorities(), (std::vector<int>{100, 99, 39, 27}));

    EventInstance p10 = Make();
    // The queue is full at four, and 10 is below all of them, so the newcomer itself is the one
    // dropped.
    manager().AddQueue(SoundQueueInfo(p10, 10, 1.0f, 0, 1.0f));
    EXPECT_EQ(Priorities(), (std::vector<int>{100, 99, 39, 27}));
    EXPECT_FALSE(p10.IsValid()) << "dropped unheard and released";

    manager().AddQueue(SoundQueueInfo(Make(), 50, 1.0f, 0, 1.0f));
    // 50 is placed behind 99 and pushes 27 off the end, which leaves 39 as the lowest.
    EXPECT_EQ(Priorities(), (std::vector<int>{100, 99, 50, 39}));
    EXPECT_FALSE(p27.IsValid());

    // An invalid instance is ignored.
    manager().AddQueue(SoundQueueInfo(EventInstance(), 1000, 1.0f, 0, 1.0f));
    // With priority 1000 it would have gone to the front and pushed out 39, so the unchanged list
    // shows that it was refused before the sorting.
    EXPECT_EQ(Priorities(), (std::vector<int>{100, 99, 50, 39}));
}

TEST_F(SoundQueueTest, EachSoundStartsItsDurationAndOneFrameAfterThePreviousWithoutOverlap) {
    EventInstance a = Make("event:/Q/A");
    EventInstance b = Make("event:/Q/B");
    EventInstance c = Make("event:/Q/C");
    // The falling priorities 3, 2, 1 fix the order A, B, C.
    manager().AddQueue(SoundQueueInfo(a, 3, 1.0f, 0, 0.5f));
    manager().AddQueue(SoundQueueInfo(b, 2, 1.0f, 0, 1.0f));
    manager().AddQueue(SoundQueueInfo(c, 1, 0.5f, 0, 1.0f));

    // Frames of 0.25 s: A's second ends on frame 4, B starts on frame 5; its
    // second ends on frame 9, C starts on frame 10.
    std::vector<int> started(3, -1);
    const EventInstance* all[] = {&a, &b, &c};
    // Frame 0 is looked at before any time passes, because A starts inside AddQueue. Sixteen
    // frames are 4 s, enough for C to end and for the run to finish.
    for (int frame = 0; frame <= 16; ++frame) {
        if (frame > 0) Frames(1);
        int sounding = 0;
        for (int i = 0; i < 3; ++i)
            if (Sounding(*all[i])) {
                ++sounding;
                // Notes just the first frame in which a sound is heard, so later frames do not
                // overwrite it.
                if (started[i] < 0) started[i] = frame;
            }
        // At most one, not exactly one: there is a silent frame between two sounds, and silence
        // after the last.
        EXPECT_LE(sounding, 1) << "frame " << frame;
    }
    // A takes frames 0 to 4 (4 * 0.25 s = 1 s) and B starts one frame later, on 5. B's second ends
    // on 9, so C starts on 10.
    EXPECT_EQ(started, (std::vector<int>{0, 5, 10}));
    EXPECT_FALSE(manager().IsQueueRunning()) << "the run ended with the queue";
    EXPECT_EQ(RuntimeManager::InstanceCount(), 0) << "each queued sound was released once it ended";
}

TEST_F(SoundQueueTest, AQueuedSoundStartsAtItsPositionAndVolume) {
    EventInstance a = RuntimeManager::CreateInstance("event:/Q/A");
    // The entry can also be built from a tuple with the same five values in the same order.
    manager().AddQueue(SoundQueueInfo(std::make_tuple(a, 5, 1.0f, 0, 0.5f)));
    EventInstance b = RuntimeManager::CreateInstance("event:/Q/B");
    manager().AddQueue(SoundQueueInfo(b, 1, 1.0f, 0, 0.25f));
    EXPECT_FLOAT_EQ(VolumeOf(a), 0.5f);
    // Four frames for A's second and one more before B starts; B's volume is checked once it has
    // started.
    Frames(5);
    EXPECT_FLOAT_EQ(VolumeOf(b), 0.25f);
}

TEST_F(SoundQueueTest, StopQueueSoundDropsTheWaitingAndTheNextAddStartsANewRun) {
    EventInstance a = Make();
    EventInstance b = Make();
    manager().AddQueue(SoundQueueInfo(a, 1, 1.0f, 0, 1.0f));
    manager().AddQueue(SoundQueueInfo(b, 1, 1.0f, 0, 1.0f));
    manager().StopQueueSound();
    EXPECT_FALSE(manager().IsQueueRunning());
    EXPECT_TRUE(manager().p_soundQueue().empty());
    EXPECT_FALSE(b.IsValid()) << "the waiting one is stopped and released";
    // The started sound is no longer in the queue, so emptying the queue does not reach it.
    EXPECT_TRUE(Sounding(a)) << "the one started last plays on";

    EventInstance c = Make("event:/Q/C");
    manager().AddQueue(SoundQueueInfo(c, 1, 1.0f, 0, 1.0f));
    EXPECT_TRUE(manager().IsQueueRunning());
    // The new run starts C at once although A is still heard: a run waits for its own sounds, not
    // for those of a stopped run.
    EXPECT_TRUE(Sounding(c));
    // With nothing waiting StopQueueSound does nothing: the run goes on.
    manager().StopQueueSound();
    EXPECT_TRUE(manager().IsQueueRunning());
}

TEST_F(SoundQueueTest, InitEndsTheRunAndDropsTheWaitingSounds) {
    manager().AddQueue(SoundQueueInfo(Make(), 1, 1.0f, 0, 1.0f));
    manager().AddQueue(SoundQueueInfo(Make(), 1, 1.0f, 0, 1.0f));
    // The first sound is playing and the second is waiting at this point, so Init meets both a
    // running queue and a filled one.
    manager().Init();
    EXPECT_FALSE(manager().IsQueueRunning());
    EXPECT_TRUE(manager().p_soundQueue().empty());
    EventInstance fresh = Make();
    manager().AddQueue(SoundQueueInfo(fresh, 1, 1.0f, 0, 1.0f));
    // It starts inside AddQueue, which happens only when no earlier run is left over.
    EXPECT_TRUE(Sounding(fresh));
}

} // namespace
