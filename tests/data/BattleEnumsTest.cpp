// The scenario-task texts and the colour tags of the battle log.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/model/BattleEnums.h"
#include "data/records/ZuEnum.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// Each case writes its own rows into LocalizationDB::localData. The teardown resets that shared
// store, so the "missing text" checks cannot pick up a text set by another case.
class BattleEnumsTest : public ::testing::Test {
protected:
    void TearDown() override { LocalizationDB::ResetForTests(); }
    dw::test::CapturedLog log;
};

TEST_F(BattleEnumsTest, ActTypeTextsComeFromTheirSourceSentences) {
    LocalizationDB::localData.Set("튜토리얼", "Tutorial");
    LocalizationDB::localData.Set("상급훈련을 해볼까?", "Try the advanced training?");
    // The key holds a backslash and n; the stored text holds the line break.
    LocalizationDB::localData.Set("기초적인 게임\\n플레이 방법에 대해\\n설명 드려요.", "Basic\nplay\nexplained.");
    // The placeholder stays in the stored text and is filled after the lookup, so the argument "3"
    // turns "chapter {0}" into "chapter 3".
    LocalizationDB::localData.Set("상급훈련\\n{0}장", "Advanced\nchapter {0}");

    EXPECT_EQ(ActTypeExtension::GetName(ActType::TUTORIAL), "Tutorial");
    EXPECT_EQ(ActTypeExtension::GetName(ActType::PRACTICE), "상급훈련"); // a missing text shows its key
    EXPECT_EQ(ActTypeExtension::GetTitle(ActType::PRACTICE), "Try the advanced training?");
    EXPECT_EQ(ActTypeExtension::GetTitle(ActType::TUTORIAL), "튜토리얼을 해볼까?");
    EXPECT_EQ(ActTypeExtension::GetDesc(ActType::TUTORIAL), "Basic\nplay\nexplained.");
    // No text was set for this key, so the key comes back as it is, still with a backslash and an
    // n where the stored tutorial text above has real line breaks.
    EXPECT_EQ(ActTypeExtension::GetDesc(ActType::PRACTICE),
              "먼저 PvP대전을\\n충분히 경험하고\\n더 어려운 특수\\n훈련을 진행해보세요.");
    EXPECT_EQ(ActTypeExtension::GetSubTitle(ActType::PRACTICE, "3"), "Advanced\nchapter 3");
    EXPECT_EQ(ActTypeExtension::GetSubTitle(ActType::TUTORIAL, "2"), "튜토리얼\\n2장"); // missing: the key, formatted

    // NONE and a number outside the handled types both give an empty string. The missing-text
    // rule, which shows the key, does not apply because there is no key for them.
    for (ActType none : {ActType::NONE, static_cast<ActType>(7)}) {
        EXPECT_EQ(ActTypeExtension::GetName(none), "");
        EXPECT_EQ(ActTypeExtension::GetTitle(none), "");
        EXPECT_EQ(ActTypeExtension::GetDesc(none), "");
        EXPECT_EQ(ActTypeExtension::GetSubTitle(none, "1"), "");
    }
}

TEST_F(BattleEnumsTest, LogColourTagsByClass) {
    const struct {
        ColorType type;
        const char* text;
    } cases[] = {
        {ColorType::Normal, "[C9C9C9]Bob[-]"},           {ColorType::UserNickname, "[FEE3AC]Bob[-]"},
        {ColorType::CharacterSkillName, "[EE82EE]Bob[-]"}, {ColorType::ItemSkillName, "[E0FFFF]Bob[-]"},
        {ColorType::MonsterName, "[FFFFFF]Bob[-]"},      {ColorType::Noun, "[FFFFFF]Bob[-]"},
        {static_cast<ColorType>(9), "Bob"},
    };
    // The last row is a colour type without a tag: the value comes out bare, with neither the
    // opening colour nor the closing [-].
    for (const auto& c : cases) EXPECT_EQ(ActionLog::MakeLogColor(c.type, pf::FormatArg("Bob")), c.text);

    EXPECT_EQ(ActionLog::MakeLogColor(ColorType::Noun, std::nullopt), ""); // no value: no empty tag
    // An empty string is still a value, so it gets its pair of tags, unlike the nullopt above.
    EXPECT_EQ(ActionLog::MakeLogColor(ColorType::Noun, pf::FormatArg("")), "[FFFFFF][-]");
    EXPECT_EQ(ActionLog::MakeLogColor(ColorType::Normal, pf::FormatArg(12)), "[C9C9C9]12[-]");
    EXPECT_EQ(ActionLog::MakeLogColor(static_cast<ColorType>(9), pf::FormatArg(12)), "12");
    // A value with braces is an argument, never a format.
    EXPECT_EQ(ActionLog::MakeLogColor(ColorType::Noun, pf::FormatArg("{0}")), "[FFFFFF]{0}[-]");
}

TEST_F(BattleEnumsTest, ValuesTheServerSends) {
    // These numbers are part of the exchange with the server, so reordering the enumerators would
    // change the meaning of received values without a build error.
    EXPECT_EQ(static_cast<int>(FieldItemType::WEAPON), 7);
    EXPECT_EQ(static_cast<int>(FieldCharacterLevel::LEVEL18), 18);
    // A result arrives as a number here, while the flush step below is converted from its
    // enumerator's name; renaming that enumerator would break the conversion.
    EXPECT_EQ(ZuEnum::ConvertInt<EncounterResultType>(10), EncounterResultType::FIND);
    EXPECT_EQ(ZuEnum::Convert<FlushActionLogSequence>("UsePassive"), FlushActionLogSequence::UsePassive);
    EXPECT_EQ(static_cast<int>(FlushActionLogSequence::UsePassive), 4); // the log keys' passive group
}

} // namespace
