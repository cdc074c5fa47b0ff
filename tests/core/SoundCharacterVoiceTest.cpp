// The character voice table (CharacterVoiceTypeDetailData.xml).
#include "core/sound/ZuCharacterVoiceManager.h"

#include "tests/support/SoundTestFixture.h"

namespace {

using namespace soundtest;
using Duskwarden::Model::ZuE_CharacterClass;
using Manager = ZuCharacterVoiceManager;

// Feeds a small XML voice table to the character voice manager and checks the lists, trust levels
// and log lines that come out. The fixture puts the text into the assets, and each test that reads
// the table must call GameDBLoad before it queries. The table holds one well-formed character, one
// name that is no character class and one character with faulty lines, so a single load serves
// both the normal and the failure checks. The last test builds VoiceData values directly and needs
// no table.
const char* const kTable = R"(<CharacterVoiceTypeDetailData>
  <!-- the first character -->
  <Zividu>
    <SignatureType>
      <Line SignatureType="LOBBY" TrustLevel="5"/>
    </SignatureType>
    <SituationType>
      <Line SituationType="SELECT" TrustLevel="0"/>
      <Line SituationType="WIN" TrustLevel="3"/>
    </SituationType>
    <PlayInteraction>
      <Line Index="2" TrustLevel="4"/>
    </PlayInteraction>
  </Zividu>
  <Nobody><SituationType><Line SituationType="WIN" TrustLevel="1"/></SituationType></Nobody>
  <Rurad>
    <SituationType><Line SituationType="Dance" TrustLevel="2"/><Line TrustLevel="6"/></SituationType>
    <SignatureType><Line SignatureType="HATE"/></SignatureType>
  </Rurad>
</CharacterVoiceTypeDetailData>)";

class SoundCharacterVoiceTest : public SoundTest {
protected:
    // Only places the text in the assets; nothing is parsed until GameDBLoad. That lets a test
    // remove or replace the table before its first load.
    void SetUp() override {
        SoundTest::SetUp();
        assets["CharacterVoiceTypeDetailData.xml"] = kTable;
    }
    Manager& voices() { return Manager::Instance(); }
};

// The XML lists Zividu's signature line first, yet it comes last in the list, because the order
// follows the kind of line and not the file. Code that takes the first match depends on this
// order.
TEST_F(SoundCharacterVoiceTest, LinesAreKeptSituationsThenInteractionsThenSignaturesWithTheirTrustLevels) {
    voices().GameDBLoad();
    const auto* list = voices().GetVoiceList(ZuE_CharacterClass::Zividu);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[0].p_characterVoiceType(), ZuE_CHARACTER_SITUATION::SELECT);
    EXPECT_EQ((*list)[1].p_characterVoiceType(), ZuE_CHARACTER_SITUATION::WIN);
    EXPECT_EQ((*list)[2].p_playInteractionVoiceIndex(), 2);
    EXPECT_EQ((*list)[3].p_signatureVoiceType(), ZuE_SIGNATURE_VOICE_TYPE::LOBBY);

    EXPECT_EQ(voices().GetVoiceTrustLevel(ZuE_CharacterClass::Zividu, ZuE_CHARACTER_SITUATION::WIN), 3);
    EXPECT_EQ(voices().GetVoiceTrustLevel(ZuE_CharacterClass::Zividu, 2), 4);
    int level = -1;
    EXPECT_TRUE(voices().TryGetVoiceTrustLevel(ZuE_CharacterClass::Zividu, ZuE_SIGNATURE_VOICE_TYPE::LOBBY, level));
    EXPECT_EQ(level, 5);
    // A failed lookup overwrites the output with 0, so the 5 left by the call before does not
    // survive. A caller must use the return value to tell a missing line from one with trust level
    // 0.
    EXPECT_FALSE(voices().TryGetVoiceTrustLevel(ZuE_CharacterClass::Zividu, ZuE_SIGNATURE_VOICE_TYPE::HATE, level));
    EXPECT_EQ(level, 0);
    EXPECT_EQ(voices().GetVoiceList(ZuE_CharacterClass::Zahir), nullptr);
    // A character without any lines also yields 0, the same answer as for a line that needs no
    // trust.
    EXPECT_EQ(voices().GetVoiceTrustLevel(ZuE_CharacterClass::Zahir, ZuE_CHARACTER_SITUATION::WIN), 0);
}

TEST_F(SoundCharacterVoiceTest, TheDefaultValuesOfOtherKindsMatchTheirFirstLine) {
    voices().GameDBLoad();
    // The interaction and signature lines carry situation NONE, the others index 0.
    const auto* none = voices().GetVoiceData(ZuE_CharacterClass::Zividu, ZuE_CHARACTER_SITUATION::NONE);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->p_playInteractionVoiceIndex(), 2);
    // The list starts with the SELECT situation line, whose interaction index is the default 0, so
    // a search for index 0 stops there and does not reach the real interaction line with index 2.
    const auto* zero = voices().GetVoiceData(ZuE_CharacterClass::Zividu, 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->p_characterVoiceType(), ZuE_CHARACTER_SITUATION::SELECT);
}

TEST_F(SoundCharacterVoiceTest, BadNamesAndMissingAttributesAreLoggedAndTheLinesStillCount) {
    voices().GameDBLoad();
    EXPECT_TRUE(Logged("[ZuUIL_CharacterDetail_Part_Data_Voice.GameDBLoad] Failed to convert type : Nobody"));
    // A situation that does not convert is the zero member, ABILITY (not NONE).
    EXPECT_TRUE(Logged("[ Fail the Enum Convert ] \"Dance\" is can't convert to the \"ZuE_CHARACTER_SITUATION\""));
    EXPECT_TRUE(Logged("[DataLoad] CharacterVoiceTypeDetailData - DataLoad Failed !!! -  SituationType"));
    EXPECT_TRUE(Logged("[DataLoad] CharacterVoiceTypeDetailData - DataLoad Failed !!! -  TrustLevel"));
    // Rurad's three faulty lines are all kept: Dance becomes ABILITY, the line without
    // SituationType keeps its level 6, and HATE without TrustLevel gets 0. The character Nobody,
    // in contrast, is dropped as a whole.
    const auto* rurad = voices().GetVoiceList(ZuE_CharacterClass::Rurad);
    ASSERT_NE(rurad, nullptr);
    ASSERT_EQ(rurad->size(), 3u);
    EXPECT_EQ((*rurad)[0].p_characterVoiceType(), ZuE_CHARACTER_SITUATION::ABILITY);
    EXPECT_EQ((*rurad)[2].p_signatureVoiceType(), ZuE_SIGNATURE_VOICE_TYPE::HATE);
    EXPECT_EQ((*rurad)[2].p_trustLevel(), 0) << "a missing trust level unlocks the line";
    EXPECT_EQ((*rurad)[1].p_trustLevel(), 6);
}

TEST_F(SoundCharacterVoiceTest, TheTableLoadsOnceAndAMissingFileIsTriedAgain) {
    assets.erase("CharacterVoiceTypeDetailData.xml");
    voices().GameDBLoad();
    // The manager is a single shared instance and a loaded table is not read again, so this test
    // relies on starting with an empty manager. An empty result does not count as loaded, which
    // allows the second try.
    EXPECT_TRUE(voices().p_dicVoiceTypeData().empty());
    assets["CharacterVoiceTypeDetailData.xml"] = kTable;
    voices().GameDBLoad();
    // Two entries, Zividu and Rurad, because Nobody names no character class.
    EXPECT_EQ(voices().p_dicVoiceTypeData().size(), 2u);

    assets["CharacterVoiceTypeDetailData.xml"] =
        "<CharacterVoiceTypeDetailData><Zahir><SituationType><Line SituationType=\"WIN\" "
        "TrustLevel=\"1\"/></SituationType></Zahir></CharacterVoiceTypeDetailData>";
    voices().GameDBLoad();
    EXPECT_EQ(voices().GetVoiceList(ZuE_CharacterClass::Zahir), nullptr) << "a second load reads nothing";
}

// The type of the first constructor argument chooses the kind: a situation, a signature or a plain
// interaction index. The situation field of a signature line stays NONE, so p_voiceType has to be
// read first to know which field counts.
TEST_F(SoundCharacterVoiceTest, AChosenLineCarriesItsKindAndSkin) {
    const Manager::VoiceData situation(ZuE_CHARACTER_SITUATION::WIN, 1001);
    const Manager::VoiceData signature(ZuE_SIGNATURE_VOICE_TYPE::TRUST_2, 1002);
    const Manager::VoiceData interaction(3, 1003);
    EXPECT_EQ(situation.p_voiceType(), Manager::ZuE_PLAY_VOICE_TYPE::CHARACTER_SITUATION);
    EXPECT_EQ(signature.p_voiceType(), Manager::ZuE_PLAY_VOICE_TYPE::SIGNATURE);
    EXPECT_EQ(signature.p_characterVoiceType(), ZuE_CHARACTER_SITUATION::NONE);
    EXPECT_EQ(interaction.p_voiceType(), Manager::ZuE_PLAY_VOICE_TYPE::PLAY_INTERACTION);
    EXPECT_EQ(interaction.p_playInteractionVoiceIndex(), 3);
    EXPECT_EQ(interaction.p_skinCode(), 1003);
}

} // namespace
