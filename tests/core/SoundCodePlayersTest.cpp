// The skill-effect, story, codex and expedition players.
#include <string>

#include "core/sound/ZuSoundBgm.h"
#include "core/sound/ZuSoundCodex.h"
#include "core/sound/ZuSoundPvE.h"
#include "core/sound/ZuSoundSkillEffect.h"
#include "core/sound/ZuSoundStory.h"
#include "tests/support/SoundTestFixture.h"

namespace {

using namespace soundtest;
using Skill = ZuE_SKILL_EFFECT_TYPE;

// Drives the skill-effect, story, codex and expedition players through the sound manager and
// checks which event path a code turns into, how long the sound lives and what stops it. Each test
// loads a bank first, since the players find their events there, then plays, advances time in
// frames of 250 ms and looks at the player's current instance. The skill and story groups have
// their own fixtures, while the codex and expedition tests build their banks inside the test.
// Where a sound may be replaced, the test copies its handle beforehand to follow the old instance.
class SoundSkillEffectTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        InitWith(Event("event:/Skill/CastingEffect/Skill_120101/Start", 60000, R"(, "fadeOut": 500)") + "," +
                 Event("event:/Skill/CastingEffect/Skill_120101/End") + "," +
                 Event("event:/Skill/ItemEffect/Item_301201") + "," + Event("event:/Skill/DamageEffect/Skill_5") + "," +
                 Event("event:/Skill/StatusEffect/Skill_5"));
    }
    ZuSoundSkillEffect& skill() { return *manager().p_soundSkillEffect(); }
};

TEST_F(SoundSkillEffectTest, CastingEndFadesTheStartOutAndStopsAtOnceWhenAsked) {
    manager().PlaySkillEffect(Skill::CASTING_START, 120101, 0);
    Frames(1);
    // Copied out of the slot so the start sound can still be followed once the end sound plays.
    const EventInstance start = *skill().Slot(Skill::CASTING_START);
    manager().PlaySkillEffect(Skill::CASTING_END, 120101, 0);
    EXPECT_TRUE(Sounding(start)) << "fading";
    const EventInstance end = *skill().Slot(Skill::CASTING_END);
    EXPECT_EQ(PathOf(end), "event:/Skill/CastingEffect/Skill_120101/End");
    // Two frames cover the 500 ms fade-out of the start event.
    Frames(2);
    EXPECT_FALSE(start.IsValid());
    manager().StopSkillEffect(Skill::CASTING_END, false);
    EXPECT_FALSE(end.IsValid());
}

TEST_F(SoundSkillEffectTest, AnItemEffectIsNamedByTheOptionAndStopAllLeavesTheDamageSound) {
    // The code 5 plays no part in the path for an item effect; the option 301201 names the event.
    // The damage and status sounds below are named by the code and ignore the option 0.
    manager().PlaySkillEffect(Skill::ITEM_EFFECT, 5, 301201);
    EXPECT_EQ(PathOf(*skill().Slot(Skill::ITEM_EFFECT)), "event:/Skill/ItemEffect/Item_301201");
    manager().PlaySkillEffect(Skill::DAMAGE, 5, 0);
    manager().PlaySkillEffect(Skill::STATUS_EFFECT, 5, 0);
    // Without arguments the call stops the item and status sounds but leaves the damage sound,
    // which therefore has to run out or be stopped by its kind.
    manager().StopSkillEffect();
    EXPECT_TRUE(Sounding(*skill().Slot(Skill::DAMAGE)));
    EXPECT_FALSE(Sounding(*skill().Slot(Skill::ITEM_EFFECT)));
    EXPECT_FALSE(Sounding(*skill().Slot(Skill::STATUS_EFFECT)));
}

// Playing a status effect again overwrites the slot without stopping what it held. Both sounds are
// audible, but a later stop reaches just the newer one.
TEST_F(SoundSkillEffectTest, AKindThatStopsNothingLetsTheEarlierSoundPlayOnUntracked) {
    manager().PlaySkillEffect(Skill::STATUS_EFFECT, 5, 0);
    manager().PlaySkillEffect(Skill::STATUS_EFFECT, 5, 0);
    EXPECT_EQ(SoundingOf("event:/Skill/StatusEffect/Skill_5").size(), 2u);
    manager().StopSkillEffect(Skill::STATUS_EFFECT, false);
    EXPECT_EQ(SoundingOf("event:/Skill/StatusEffect/Skill_5").size(), 1u);
    // The untracked one was released: the engine drops it when it ends.
    Frames(241);
    EXPECT_TRUE(Instances("event:/Skill/StatusEffect/Skill_5").empty());
}

class SoundStoryTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Talk_1 and SIREN_1 carry a duration with a fraction, Talk_2 carries a whole number and
        // Talk_3 has none. The duration tests depend on these differences, so writing 2 as 2.0
        // would change what is checked.
        InitWith(Event("event:/Story/S1/Talk/Talk_1", 60000, R"(, "properties": {"duration": 2.5})") + "," +
                 Event("event:/Story/S1/Talk/Talk_2", 60000, R"(, "properties": {"duration": 2})") + "," +
                 Event("event:/Story/S1/Talk/Talk_3") + "," + Event("event:/Story/S1/Bgm/Theme") + "," +
                 Event("event:/Story/Sfx/SIREN_1", 60000, R"(, "properties": {"duration": 1.25})") + "," +
                 Event("event:/AMB/Lobby", 60000, R"(, "fadeOut": 1000)"));
    }
    ZuSoundStory& story() { return *manager().p_soundStory(); }
};

TEST_F(SoundStoryTest, ATalkLineGivesItsDurationAndDucksTheStoryMusicForIt) {
    manager().SetVolume(0.8f);
    manager().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    Frames(1);
    const EventInstance lobby = manager().p_soundBgm()->p_bgm();
    manager().PlayStorySound("S1", std::string("Theme"), ZuE_StorySoundType::BGM, false);
    // The lobby event has a 1000 ms fade-out, so it still sounds right after the story music has
    // started.
    EXPECT_TRUE(Sounding(lobby)) << "the client's music fades out";
    const EventInstance theme = story().p_bgm();
    EXPECT_FLOAT_EQ(VolumeOf(theme), 0.8f);

    // Besides returning the duration this call plays the line. The last argument asks for ducking,
    // which lowers the story music to 0.3 of its volume, here from 0.8 to 0.24.
    EXPECT_FLOAT_EQ(manager().GetStorySoundDuration("S1", std::string("1"), ZuE_StorySoundType::TALK, false, true),
                    2.5f);
    EXPECT_TRUE(Sounding(story().p_talk()));
    EXPECT_FLOAT_EQ(VolumeOf(theme), 0.8f * 0.3f);
    // Nine frames are 2.25 s, still inside the 2.5 s line. The tenth frame reaches 2.5 s and the
    // volume returns.
    Frames(9);
    EXPECT_FLOAT_EQ(VolumeOf(theme), 0.8f * 0.3f);
    Frames(1);
    EXPECT_FLOAT_EQ(VolumeOf(theme), 0.8f) << "back after 2.5 s";

    // A newer ducking line restarts the wait.
    manager().GetStorySoundDuration("S1", std::string("1"), ZuE_StorySoundType::TALK, false, true);
    Frames(8);
    // The second line starts 2 s into the first. Had the first wait survived, the volume would
    // return two frames later, but it is still low after nine and comes back on the tenth.
    manager().GetStorySoundDuration("S1", std::string("1"), ZuE_StorySoundType::TALK, false, true);
    Frames(9);
    EXPECT_FLOAT_EQ(VolumeOf(theme), 0.8f * 0.3f);
    Frames(1);
    EXPECT_FLOAT_EQ(VolumeOf(theme), 0.8f);
}

TEST_F(SoundStoryTest, DurationsFallBackToFiveSecondsAndAnIntegerPropertyReadsMinusOne) {
    // For BGM the call returns the fallback and starts nothing, unlike PlayStorySound with the
    // same code.
    EXPECT_FLOAT_EQ(manager().GetStorySoundDuration("S1", std::string("Theme"), ZuE_StorySoundType::BGM, false, false),
                    5.0f);
    EXPECT_FALSE(story().p_bgm().IsValid()) << "BGM plays nothing here";
    EXPECT_FLOAT_EQ(manager().GetStorySoundDuration("S1", std::string(), ZuE_StorySoundType::TALK, false, false), 5.0f);
    EXPECT_TRUE(Logged("[ZuSoundStory.GetStorySoundDuration] soundCode is Null or Empty. OR soundType is default"));
    EXPECT_FLOAT_EQ(manager().GetStorySoundDuration("S1", std::string("3"), ZuE_StorySoundType::TALK, false, false),
                    5.0f)
        << "no property";
    EXPECT_FLOAT_EQ(manager().GetStorySoundDuration("S1", std::string("9"), ZuE_StorySoundType::TALK, false, false),
                    5.0f)
        << "no event";
    // The whole-number duration of Talk_2 gives -1 and not the 5 s fallback, so a caller that
    // waits for the result can receive a negative value.
    EXPECT_FLOAT_EQ(manager().GetStorySoundDuration("S1", std::string("2"), ZuE_StorySoundType::TALK, false, false),
                    -1.0f);
    EXPECT_FLOAT_EQ(manager().GetStorySoundDuration("S1", {}, ZuE_StorySoundType::TALK, false, false), 5.0f);
}

TEST_F(SoundStoryTest, StoryEffectsByTitleCasedNameCanCutTheTalk) {
    manager().PlayStorySound("S1", std::string("1"), ZuE_StorySoundType::TALK, false);
    const EventInstance talk = story().p_talk();
    EXPECT_FLOAT_EQ(
        manager().GetStorySoundDuration("S1", ZuE_StoryEffectType::SIREN_1, ZuE_StorySoundType::EFFECT, true, false),
        1.25f);
    // Title case by the en-US rules keeps a word written wholly in capitals.
    EXPECT_EQ(PathOf(story().p_effect()), "event:/Story/Sfx/SIREN_1");
    EXPECT_FALSE(talk.IsValid()) << "skipped";
    // An effect type combined with TALK starts nothing, so the one siren counted is still the one
    // from the call before.
    manager().PlayStorySound("S1", ZuE_StoryEffectType::SIREN_1, ZuE_StorySoundType::TALK, false);
    EXPECT_EQ(SoundingOf("event:/Story/Sfx/SIREN_1").size(), 1u) << "only effects play by type";

    manager().StopStorySound(ZuE_StorySoundType::EFFECT);
    EXPECT_TRUE(SoundingOf("event:/Story/Sfx/SIREN_1").empty());
    // An empty story code is refused with a log line, even though the sound code itself is valid.
    manager().PlayStorySound("", std::string("1"), ZuE_StorySoundType::TALK, false);
    EXPECT_TRUE(Logged("[ZuSoundStory.PlayStorySound] code is Null or Empty. OR soundType is default"));
}

TEST_F(SoundStoryTest, BeforeTheBanksLoadTheStoryPlayerRefusesWithFiveSeconds) {
    // Clear undoes the fixture's loading, so Talk_1 can no longer give its 2.5 s and the caller
    // gets the 5 s fallback with a log line.
    manager().Clear();
    EXPECT_FLOAT_EQ(manager().GetStorySoundDuration("S1", std::string("1"), ZuE_StorySoundType::TALK, false, false),
                    5.0f);
    EXPECT_TRUE(Logged("[ZuSoundStory.GetStorySoundDuration] soundManager init Failed"));
}

// Numbers are padded to four digits, so 12 becomes Voice_0012 and 3 becomes TimeLine_0003.
TEST_F(SoundTest, CodexRecordingsByFourDigitNumber) {
    InitWith(Event("event:/Codex/Voice/Voice_0012") + "," + Event("event:/Codex/TimeLine/TimeLine_0003"));
    ZuSoundCodex& codex = *manager().p_soundCodex();
    manager().PlayCodexSound(ZuE_CODEX_SOUND_TYPE::Voice, 12);
    EXPECT_EQ(PathOf(codex.p_voice()), "event:/Codex/Voice/Voice_0012");
    const EventInstance first = codex.p_voice();
    // Number 0 is ignored: the recording that is playing keeps its instance.
    manager().PlayCodexSound(ZuE_CODEX_SOUND_TYPE::Voice, 0);
    EXPECT_EQ(codex.p_voice(), first);
    // Voice and timeline are held separately, so starting or stopping one leaves the other alone.
    manager().PlayCodexSound(ZuE_CODEX_SOUND_TYPE::TimeLine, 3);
    EXPECT_TRUE(Sounding(codex.p_timeLine()));
    manager().StopCodexSound(ZuE_CODEX_SOUND_TYPE::Voice);
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(Sounding(codex.p_timeLine()));
}

TEST_F(SoundTest, ExpeditionSkillsPlayOnlyWhenTheBankHasTheirNumber) {
    AddStrings();
    AddTable(R"(<A SoundType="PvE"/>)");
    AddBank("Duskwarden_Sound_Korean_PvE", Event("event:/PvE/Skill/001.Zividu/Skill_100101") + "," +
                                               Event("event:/PvE/Skill/001.Zividu/Skill_100102") + "," +
                                               Event("event:/PvE/Event/Event_SAMPLE_1"));
    // The searched name is 12 characters long, which is the length replace removes. The edit has
    // to come before Init, because the number table is built from the bank that Init loads.
    assets["Duskwarden_Sound_Korean_PvE.bytes"].replace(
        assets["Duskwarden_Sound_Korean_PvE.bytes"].find("Skill_100102"), 12, "Skill_x");
    manager().Init();
    ZuSoundPvE& pve = *manager().p_soundPvE();
    // Every path ending in "_<number>" enters the table, the event's too.
    EXPECT_EQ(pve.p_pveSoundDic().size(), 2u) << "Skill_x names no number";
    EXPECT_TRUE(pve.p_pveSoundDic().contains(100101));

    manager().PlayPvESkillSound(dw::UnitClass{1}, 100101);
    EXPECT_EQ(PathOf(pve.p_skill()), "event:/PvE/Skill/001.Zividu/Skill_100101");
    // 19 frames are 4.75 s, and the next one completes the 5 s after which the skill sound is
    // released.
    Frames(19);
    EXPECT_TRUE(Sounding(pve.p_skill()));
    Frames(1);
    EXPECT_FALSE(pve.p_skill().IsValid()) << "released after 5 s";
    // 100102 did not enter the table because its path now ends in x, so nothing plays. This call
    // passes the class as a plain number, where the one above passes a UnitClass.
    manager().PlayPvESkillSound(1, 100102);
    EXPECT_FALSE(pve.p_skill().IsValid());

    manager().PlayPvEEventSound(ZuE_EXPEDITION_EVENT_TYPE::SAMPLE_1);
    EXPECT_EQ(PathOf(pve.p_event()), "event:/PvE/Event/Event_SAMPLE_1");
    manager().StopPvEEventSound();
    EXPECT_FALSE(pve.p_event().IsValid());
}

} // namespace
