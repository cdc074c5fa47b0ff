// The voice, announcement, monster, signature and interaction players.
#include <memory>
#include <string>
#include <vector>

#include "core/sound/SoundDictionaryExtension.h"
#include "core/sound/ZuSoundAnnounce.h"
#include "core/sound/ZuSoundInteraction.h"
#include "core/sound/ZuSoundMonster.h"
#include "core/sound/ZuSoundSignature.h"
#include "core/sound/ZuSoundVoice.h"
#include "tests/support/SoundTestFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace soundtest;
using Duskwarden::Model::AnnounceType;
using Duskwarden::Model::MonologueType;
using Duskwarden::Model::ZuE_CharacterClass;
using Situation = ZuE_CHARACTER_SITUATION;

// The folder joins the character number, padded to three digits, with the character's name. The
// last part is the line set, which is the character's name again when PlayVoice is given none.
const std::string kZividu = "event:/Character/Voice/001.Zividu/Zividu";

// Does not call Init, because each test needs events of its own. The monster and signature tests
// further down use it too, as a boss speaks through the voice player and needs the skin lookup.
class SoundVoiceTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Skins 1001, 1002 ... belong to character 1, Zividu.
        dwtest::CoreRoles().Player().characterNumOfSkin = [](int skin) {
            // Integer division: 1001 / 1000 = 1 is Zividu, while skin 7 gives 0 and so has no
            // character.
            return skin / 1000 > 0 ? std::optional<int>(skin / 1000) : std::nullopt;
        };
    }
    // Follows the manager's pointer without a check, so a test may call it only after Init has
    // created the players.
    ZuSoundVoice& voice() { return *manager().p_soundVoice(); }
};

TEST_F(SoundVoiceTest, ASkillSituationPlaysASkillLineAlsoForEnemiesAndCutsTheOwnLine) {
    InitWith(Event(kZividu));
    manager().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, 1001, Situation::SELECT);
    const EventInstance own = voice().p_character();
    ASSERT_TRUE(Sounding(own));
    Frames(1);
    // One event holds all lines of a character, and the situation picks the second at which it
    // starts: SELECT begins at 1000 ms, plus one frame of 250 ms.
    EXPECT_EQ(PositionMs(own), 1250) << "from second 1";

    // The situation outranks the voice type: a skill situation goes to the skill handle even for
    // ENEMY, so the enemy handle stays empty. The own line is cut at the same time.
    manager().PlayVoice(ZuE_VOICE_TYPE::ENEMY, 1001, Situation::SKILL_FIELD_1);
    EXPECT_FALSE(own.IsValid());
    EXPECT_FALSE(voice().p_enemy().IsValid());
    Frames(1);
    // SKILL_FIELD_1 starts at second 11, so one frame later the position is 11000 + 250.
    EXPECT_EQ(PositionMs(voice().p_skill()), 11250);

    manager().PlayVoice(ZuE_VOICE_TYPE::ENEMY, 1001, Situation::HIT);
    EXPECT_TRUE(Sounding(voice().p_enemy()));
    EXPECT_TRUE(Sounding(voice().p_skill())) << "an enemy line leaves the skill line";
}

TEST_F(SoundVoiceTest, ASituationMarkedEmptyOnThePreviousSkillLinePlaysNothing) {
    // The property keys are the start seconds of situations: 10 belongs to SKILL_PASSIVE, 9 to
    // SKILL_COMBAT, 11 to SKILL_FIELD_1. An integer 0 marks a line as empty.
    InitWith(Event(kZividu, 60000, R"(, "properties": {"10": 0, "9": 1, "11": 0.0})"));
    manager().PlayVoice(ZuE_VOICE_TYPE::SKILL, 1001, Situation::SKILL_PASSIVE);
    const EventInstance first = voice().p_skill();
    // The mark is read from the skill line already held. On the first call there is none, so the
    // line plays although its own event marks second 10 as empty.
    ASSERT_TRUE(Sounding(first)) << "no previous skill line";
    manager().PlayVoice(ZuE_VOICE_TYPE::SKILL, 1001, Situation::SKILL_PASSIVE);
    // The same handle and a single instance: the refused call neither created a sound nor stopped
    // the old one.
    EXPECT_EQ(voice().p_skill(), first);
    EXPECT_EQ(Instances(kZividu).size(), 1u);
    // 9 is 1 and 11 is not an integer: both play.
    manager().PlayVoice(ZuE_VOICE_TYPE::SKILL, 1001, Situation::SKILL_COMBAT);
    // The accepted line replaces the previous one, and the marks are now read from the new
    // instance.
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(voice().IsEmptySkill(Situation::SKILL_PASSIVE));
    EXPECT_FALSE(voice().IsEmptySkill(Situation::SKILL_FIELD_1));
    // A stopped skill line marks nothing.
    manager().StopSkillSound();
    // Stopping leaves no valid skill line to read properties from, so the answer goes back to
    // false for the same situation.
    EXPECT_FALSE(voice().IsEmptySkill(Situation::SKILL_PASSIVE));
}

TEST_F(SoundVoiceTest, OwnLinesUseTheirLineSetAndCanWaitInTheQueue) {
    InitWith(Event(kZividu) + "," + Event("event:/Character/Voice/001.Zividu/Zividu_Lobby") + "," +
             Event("event:/Q/Long", 60000));
    manager().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, 1001, Situation::WIN, "Zividu_Lobby");
    EXPECT_EQ(PathOf(voice().p_character()), "event:/Character/Voice/001.Zividu/Zividu_Lobby");
    // 79 frames are 19.75 s, the last check before the limit; the next frame reaches 20 s and
    // releases the line, although its event is longer.
    Frames(79);
    EXPECT_TRUE(Sounding(voice().p_character()));
    Frames(1);
    EXPECT_FALSE(voice().p_character().IsValid()) << "released after 20 s";

    // Something else holds the queue for a second: the line waits there.
    manager().AddQueue(SoundQueueInfo(pf::audio::RuntimeManager::CreateInstance("event:/Q/Long"), 50, 1.0f, 0, 1.0f));
    // The empty line set selects the character's default one, and the last argument sends the line
    // to the queue instead of starting it.
    manager().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, 1001, Situation::LOSE, {}, true);
    ASSERT_EQ(manager().p_soundQueue().size(), 1u);
    EXPECT_EQ(manager().p_soundQueue()[0].priority, 1);
    // LOSE starts at second 8. The duration is 0, so this line does not hold up what comes after
    // it in the queue.
    EXPECT_EQ(manager().p_soundQueue()[0].position, 8);
    EXPECT_EQ(manager().p_soundQueue()[0].duration, 0.0f);
    // The player already keeps the handle of the waiting line, so p_character can hold a sound
    // that has not been started.
    EXPECT_FALSE(Sounding(voice().p_character()));
    // The other sound lasts 60 s, but its entry has a duration of 1.0f. The queue therefore moves
    // on after four frames and starts the line on the fifth.
    Frames(5);
    EXPECT_TRUE(Sounding(voice().p_character()));
    EXPECT_EQ(PathOf(voice().p_character()), kZividu);
}

TEST_F(SoundVoiceTest, ASkinWithoutACharacterRowPlaysNothingAndTheCacheLastsUntilEndBattle) {
    InitWith(Event(kZividu));
    // 7 / 1000 = 0 gives no character, so no event path can be formed and no instance is created.
    manager().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, 7, Situation::SELECT);
    EXPECT_TRUE(Instances(kZividu).empty());

    manager().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, 1001, Situation::SELECT);
    // Takes the lookup away. A line for skin 1001 can now come only from the character number
    // remembered by the call before.
    dwtest::CoreRoles().Player().characterNumOfSkin = nullptr;
    manager().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, 1001, Situation::START);
    EXPECT_EQ(SoundingOf(kZividu).size(), 1u) << "cached";
    // EndBattle clears the remembered skins, so the next call needs the lookup that is no longer
    // there.
    manager().EndBattle(0);
    manager().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, 1001, Situation::START);
    // START begins at second 2 and no frame has run since, so the position is exactly 2000 ms.
    EXPECT_EQ(PositionMs(voice().p_character()), 2000) << "no new line: the old one is untouched";
}

// ---- announcements -----------------------------------------------------------------

class SoundAnnounceTest : public SoundTest {
protected:
    // A property key is the start second of a line and its value the length in seconds: in
    // alarm_kill the line at second 8 lasts 2 s. The monologue event has no properties at all.
    void SetUp() override {
        SoundTest::SetUp();
        InitWith(Event("event:/Announce/Default/alarm_kill", 60000, R"(, "properties": {"8": 2.0, "1": 1.0})") + "," +
                 Event("event:/Announce/Default/alarm_lab", 60000, R"(, "properties": {"1": 1.0})") + "," +
                 Event("event:/Announce/Default/alarm_someone_die", 60000, R"(, "properties": {"0": 1.0})") + "," +
                 Event("event:/Announce/Default/alarm_survivor", 60000, R"(, "properties": {"2": 1.0})") + "," +
                 Event("event:/Announce/Bora/alarm_game_start", 60000, R"(, "properties": {"0": 1.5})") + "," +
                 Event("event:/Character/Monologue/001.Zividu/Mono/alarm_game_start"));
    }
    ZuSoundAnnounce& announce() { return *manager().p_soundAnnounce(); }
};

TEST_F(SoundAnnounceTest, AKillBeyondEightPlaysTheLastLineForItsLengthAndANewKillFadesTheOldOut) {
    // The count 12 is limited to 8 and used as the start second.
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_kill, 12);
    const EventInstance kill = announce().p_kill();
    Frames(1);
    // 8000 ms plus one frame of 250 ms.
    EXPECT_EQ(PositionMs(kill), 8250);
    Frames(6);
    EXPECT_TRUE(Sounding(kill));
    // This is the eighth frame: 1 + 6 + 1 = 8, and 8 * 0.25 s = 2 s, the length given by property
    // "8".
    Frames(1);
    EXPECT_FALSE(kill.IsValid()) << "released after property \"8\", 2 s";

    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_kill, 1);
    const EventInstance first = announce().p_kill();
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_kill, 0);
    EXPECT_NE(announce().p_kill(), first);
    // No frame has passed between the two kills, so the first is released straight away instead of
    // being faded.
    EXPECT_FALSE(first.IsValid()) << "not yet heard: nothing to fade";
    // No property "0": released on the next frame.
    Frames(1);
    EXPECT_FALSE(announce().p_kill().IsValid());
}

TEST_F(SoundAnnounceTest, CountedKindsOutsideTheirKeysAreDroppedAndTheOthersQueueByPriority) {
    // The alarm_lab event has a property for "1" alone, so 2 names no line.
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_lab, 2);
    EXPECT_EQ(pf::audio::RuntimeManager::InstanceCount(), 0) << "dropped and released";
    // The dropped announcement does not start a run, so the next one finds the queue idle and is
    // heard at once.
    EXPECT_FALSE(manager().IsQueueRunning());

    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_lab, 1);
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_survivor, 2);
    // alarm_survivor has the key "2" but not "3", so of these two only the first gets into the
    // queue, behind the lab line.
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_survivor, 3);
    ASSERT_EQ(manager().p_soundQueue().size(), 1u);
    EXPECT_EQ(manager().p_soundQueue()[0].priority, 22);
    // The count becomes the start second, and the duration of 1.0 comes from property "2" of the
    // same event.
    EXPECT_EQ(manager().p_soundQueue()[0].position, 2);
    EXPECT_FLOAT_EQ(manager().p_soundQueue()[0].duration, 1.0f);
    EXPECT_EQ(SoundingOf("event:/Announce/Default/alarm_lab").size(), 1u);
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::NONE, 0);
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_select, 0);
    // NONE and the lobby's game select line add nothing during a game, so the survivor line is
    // still the one waiting.
    EXPECT_EQ(manager().p_soundQueue().size(), 1u);
}

TEST_F(SoundAnnounceTest, OnlyOneSomeoneDiedAnnouncementIsHeldUntilTheAnnouncerStops) {
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_someone_die, 0);
    const EventInstance held = announce().p_someoneDie();
    ASSERT_TRUE(Sounding(held));
    // 40 frames are 10 s, well beyond the 1 s of the line. The handle stays valid because this
    // kind is not released when it has played.
    Frames(40);
    EXPECT_TRUE(held.IsValid()) << "kept after it played";
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_someone_die, 0);
    // The held instance blocks a second one: the repeated request creates nothing, even though the
    // first has long been silent.
    EXPECT_EQ(Instances("event:/Announce/Default/alarm_someone_die").size(), 1u);

    manager().StopAnnounce();
    EXPECT_FALSE(held.IsValid());
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_someone_die, 0);
    // Stopping the announcer cleared the held handle, and that is what lets this kind play again.
    EXPECT_TRUE(Sounding(announce().p_someoneDie()));
}

TEST_F(SoundAnnounceTest, TheBoundAnnouncerOrMonologueNamesTheEventFolder) {
    // In a game the second string of the announcer names the folder, while the lobby form further
    // down uses the first. The two differ here so that a mix-up would show.
    manager().SetAnnounce(std::make_shared<AnnounceType>("Type", "Bora"), nullptr);
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_start, 0);
    EXPECT_EQ(SoundingOf("event:/Announce/Bora/alarm_game_start").size(), 1u);

    manager().StopAnnounce();
    // The monologue gives both parts of the path: its class becomes 001.Zividu and its set the
    // folder Mono.
    manager().SetAnnounce(nullptr, std::make_shared<MonologueType>("M", "Mono", ZuE_CharacterClass::Zividu, 2));
    manager().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_start, 0);
    // The first start announcement still holds the queue for its 1.5 s.
    ASSERT_EQ(manager().p_soundQueue().size(), 1u);
    EXPECT_EQ(PathOf(manager().p_soundQueue()[0].sound), "event:/Character/Monologue/001.Zividu/Mono/alarm_game_start");
    EXPECT_EQ(manager().p_soundQueue()[0].priority, 39);

    // The lobby form's announcer: a monologue by its set, a plain one by its type.
    manager().PlayLobbyAnnounce(std::make_shared<AnnounceType>("Bora", "Other"),
                                ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_start);
    EXPECT_EQ(PathOf(announce().p_lobbySelect()), "event:/Announce/Bora/alarm_game_start");
    const EventInstance preview = announce().p_lobbySelect();
    manager().PlayLobbyAnnounce(nullptr, ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_start);
    // The old preview keeps its handle, so the call is turned away before the previous line is
    // stopped.
    EXPECT_EQ(announce().p_lobbySelect(), preview) << "no announcer: nothing changes";
}

TEST_F(SoundAnnounceTest, CountedKindsAndTheirCounts) {
    int count = -1;
    EXPECT_TRUE(AnnounceVoiceTypeExtension::TryGetCounting(ZuE_ANNOUNCE_VOICE_TYPE::alarm_megaphone_ban, count));
    EXPECT_EQ(count, 9);
    EXPECT_FALSE(AnnounceVoiceTypeExtension::TryGetCounting(ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_start, count));
    // A kind that is not counted gives false and also sets the output to 0, so the 9 from the call
    // before does not survive.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(AnnounceVoiceTypeExtension::GetCount(ZuE_ANNOUNCE_VOICE_TYPE::alarm_lab), 2);
    EXPECT_EQ(AnnounceVoiceTypeExtension::GetCount(ZuE_ANNOUNCE_VOICE_TYPE::alarm_survivor), 3);
}

// ---- monsters ----------------------------------------------------------------------

TEST_F(SoundVoiceTest, MonsterVoicesByClassAndSituation) {
    InitWith(Event("event:/Monster/Hound") + "," + Event("event:/Monster/Mr.Meiji") + "," +
             Event("event:/Monster/Dummy/Dummy_20001/DIE") + "," + Event(kZividu));
    ZuSoundMonster& monster = *manager().p_soundMonster();
    manager().PlayMonsterSound(55, Situation::HIT, false);
    Frames(1);
    EXPECT_EQ(PathOf(monster.p_monster()), "event:/Monster/Hound");
    EXPECT_EQ(PositionMs(monster.p_monster()), 1250);

    // The last argument chooses the handle: true plays through p_monsterEffect, which leaves the
    // sound in p_monster alone.
    manager().PlayMonsterSound(9, Situation::MEET, true);
    EXPECT_EQ(PathOf(monster.p_monsterEffect()), "event:/Monster/Mr.Meiji");
    manager().PlayMonsterSound(0, Situation::DIE, false);
    EXPECT_TRUE(Logged("[ZuSoundMonster.PlayMonsterVoice] monsterVoice is None"));
    manager().PlayMonsterSound(4, Situation::SELECT, false);
    // The one instance still sounding is the HIT line from class 55; a situation without a line
    // adds none and stops none.
    EXPECT_EQ(SoundingOf("event:/Monster/Hound").size(), 1u) << "no line for SELECT";
    EXPECT_EQ(ZuSoundMonster::GetMonsterVoice(7), "Bear");
    EXPECT_EQ(ZuSoundMonster::GetMonsterVoice(10), "None") << "MonsterCount names no voice";
    EXPECT_EQ(ZuSoundMonster::GetMonsterVoice(8), "Dr.Ruvezazu");

    // The expedition's units: dummies, wild animals, bosses.
    manager().PlayMonsterSound(dw::UnitClass{20001}, Situation::MEET, false);
    // A dummy has an event for each situation, with unit and situation in the path, instead of one
    // event with start seconds. MEET is not played for it.
    EXPECT_TRUE(Instances("event:/Monster/Dummy/Dummy_20001/DIE").empty());
    manager().PlayMonsterSound(dw::UnitClass{20001}, Situation::DIE, false);
    EXPECT_EQ(PathOf(monster.p_monster()), "event:/Monster/Dummy/Dummy_20001/DIE");
    // This unit ends up with the Hound voice of the ordinary monsters, again on the effect handle.
    manager().PlayMonsterSound(dw::UnitClass{10004}, Situation::ATTACK, true);
    EXPECT_EQ(PathOf(monster.p_monsterEffect()), "event:/Monster/Hound");
    // The skin is found by unit class and grade together. Only 30001 with 201 gives 1005, which is
    // character 1; any other pair gives 0, which has no character.
    dwtest::CoreRoles().Expedition().bossSkinCode = [](int unitClass, int grade) {
        return unitClass == 30001 && grade == 201 ? 1005 : 0;
    };
    manager().PlayMonsterSound(dw::UnitClass{30001}, Situation::HIT, false);
    // The line is held by the voice player's enemy handle, not by the monster player.
    EXPECT_EQ(PathOf(voice().p_enemy()), kZividu) << "a boss speaks as an enemy character";
}

// ---- signature and interaction lines ----------------------------------------------

TEST_F(SoundVoiceTest, SignatureAndInteractionTablesComeFromTheirBanksAtInit) {
    AddStrings();
    AddTable(R"(<A SoundType="Signature"/><B SoundType="Interaction"/>)");
    // The second path is in lower case and is still found as LOBBY for character 2, so neither the
    // name nor the line depends on the case.
    AddBank("Duskwarden_Sound_Korean_Signature", Event("event:/Character/Signature/001.Zividu/TRUST_1") + "," +
                                                     Event("event:/Character/Signature/002.rurad/lobby") + "," +
                                                     Event("event:/Character/Signature/001.Zividu/Dance"));
    // The number of interaction lines comes from the events in this bank: two for character 1,
    // none for character 2.
    AddBank("Duskwarden_Sound_Korean_Interaction", Event("event:/Character/Interaction/001.Zividu/Interaction_1") +
                                                       "," +
                                                       Event("event:/Character/Interaction/001.Zividu/Interaction_2"));
    manager().Init();
    ZuSoundSignature& signature = *manager().p_soundSignature();
    // The players build their tables from the loaded banks during Init, so no sound has to be
    // played before asking.
    EXPECT_TRUE(manager().IsExistsSignatureType(1, ZuE_SIGNATURE_VOICE_TYPE::TRUST_1));
    EXPECT_TRUE(manager().IsExistsSignatureType(2, ZuE_SIGNATURE_VOICE_TYPE::LOBBY));
    EXPECT_EQ(signature.p_signatureSoundDic().at(1).size(), 1u) << "Dance is no signature kind";

    manager().PlaySignatureSound(1, ZuE_SIGNATURE_VOICE_TYPE::TRUST_1);
    const EventInstance line = signature.p_signature();
    EXPECT_EQ(PathOf(line), "event:/Character/Signature/001.Zividu/TRUST_1");
    // 239 frames are 59.75 s and the next one makes 60 s, so the pair of checks pins the release
    // to that frame.
    Frames(239);
    EXPECT_TRUE(Sounding(line));
    Frames(1);
    EXPECT_FALSE(line.IsValid()) << "released after 60 s";

    EXPECT_EQ(manager().GetInteractionCount(1), 2);
    // The character has two lines, and number 3 still plays one of them instead of being refused.
    manager().PlayInteractionSound(1, 3);
    EXPECT_EQ(PathOf(manager().p_soundInteraction()->p_interaction()),
              "event:/Character/Interaction/001.Zividu/Interaction_2");
    manager().StopInteractionSound();
    // Number 0 plays nothing, and character 2 has no interaction lines. The count of 0 below also
    // shows that the stopped line was released.
    manager().PlayInteractionSound(1, 0);
    manager().PlayInteractionSound(2, 2);
    EXPECT_EQ(pf::audio::RuntimeManager::InstanceCount(), 0);
}

TEST(SoundDictionaryExtensionTest, PathsSplitIntoCharacterAndLine) {
    using X = SoundDictionaryExtension;
    // The number in front of the name is cut off: just the name and the line remain, as text.
    EXPECT_EQ(X::GetSplitCharacterToPath("event:/Character/Signature/001.Zividu/TRUST_1"),
              (std::vector<std::string>{"Zividu", "TRUST_1"}));
    std::pair<int, ZuE_SIGNATURE_VOICE_TYPE> signature;
    // The folders in front do not matter; the last two parts of the path decide.
    EXPECT_TRUE(X::TrySplitSignaturePath("a/001.Zividu/TRUST_1", signature));
    EXPECT_EQ(signature, std::make_pair(1, ZuE_SIGNATURE_VOICE_TYPE::TRUST_1));
    EXPECT_FALSE(X::TrySplitSignaturePath("a/001.Zividu/Dance", signature));
    // A valid number is not enough: the name after it must be a known character too.
    EXPECT_FALSE(X::TrySplitSignaturePath("a/001.Nobody/HATE", signature));
    std::pair<int, int> interaction;
    // The name matches in any case. The number after the underscore becomes the line, so Line_12
    // gives 12, and text that is no number fails below.
    EXPECT_TRUE(X::TrySplitInteractionPath("a/003.ZAHIR/Line_12", interaction));
    EXPECT_EQ(interaction, std::make_pair(3, 12));
    EXPECT_FALSE(X::TrySplitInteractionPath("a/003.Zahir/Line_x", interaction));
}

} // namespace
