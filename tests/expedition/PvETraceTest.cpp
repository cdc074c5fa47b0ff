// The expedition battle's developer traces: their texts and that each one
// reaches the logger.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "expedition/session/ZuPvEBattleLog.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "tests/support/PvECharacterFixture.h"

namespace {

using Duskwarden::PvE::ZuPvETeam;

// Counts matches that do not overlap: the search resumes after the whole of the last match, so
// "##" is found once in "###". The part must not be empty, because the search moves on by its
// length.
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class PvETraceTest : public dwtest::PvECharacterFixture {
protected:
    // Compares whole log entries, not substrings, so a trace has to reach the logger as one
    // message with exactly this text. The entries are held in one local so that both iterators
    // belong to the same container.
    bool Logged(const std::string& text) const {
        const auto texts = log.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

// Filling the case table already calls the trace functions, so the lines are in the log before the
// loop looks for them.
TEST_F(PvETraceTest, OneLineTracesKeepTheirTextsAndReachTheLogger) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The expected texts also fix the value formats: 5.5f prints as 5.5, 40 without decimals, a
    // bool as True, and team and character IDs by enumerator name.
    const std::vector<Case> cases = {
        {ZuPvEBattleLog::ItemRecoveryHPLog("빵", 30, 120),
         "[PVE 전투 회복 로그] 아이템이름 : 빵\t아이템 회복량 : 30\t회복 후 현재체력 : 120"},
        {ZuPvEBattleLog::ItemRecoveryStaminaLog("물", 5.5f, 40),
         "[PVE 전투 회복 로그] 아이템이름 : 물\t아이템 회복량 : 5.5\t회복 후 현재스태미나 : 40"},
        {ZuPvEBattleLog::SkillRecoveryHPLog(3001, 12), "[PVE 전투 회복 로그] 회복스킬ID : 3001\t회복량 : 12"},
        {ZuPvEBattleLog::SkillChooseConditon(42, 0.25f, true),
         "[PVE 전투 스킬 로그] 확률 스킬ID : 42\t 성공률 : 0.25\t성공여부 : True"},
        {ZuPvEBattleLog::AddMastery(ZuPvETeam::TeamID::RED, ZuPvETeam::CharacterID::SECOND, "x", 10, 12, "f\n"),
         "[PVE 전투 숙련도 로그]\n\nf\n팀ID : RED\n캐릭터ID : SECOND\n이름 : x\n숙련도 변화 : 10 -> 12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
        EXPECT_TRUE(Logged(c.expected)) << c.expected;
    }
}

TEST_F(PvETraceTest, ActionCostTracesNameEachUnit) {
    auto unit = Unit();
    unit->SetCharacterID(ZuPvETeam::CharacterID::THIRD);
    // Team, class name and cost are read from the unit, so the test does not depend on the
    // fixture's numbers. The character ID is written out because it was set just above.
    const std::string head = "팀ID : " + pf::Format("{0}", unit->p_teamID) + "\n캐릭터ID : THIRD\n이름 : " +
                             unit->p_className() + "\n";
    const std::string cost = pf::Format("{0}", unit->p_ActionCost());
    // The null entry is skipped without leaving a block or blank line, and a unit listed twice is
    // written twice. Each block ends with an empty line, the last one too.
    EXPECT_EQ(ZuPvEBattleLog::ActionCostCount({unit, nullptr, unit}),
              "[PVE 전투 초기화 행동코스트 로그]\n\n" + head + "충전한 행동코스트 : " + cost + "\n\n" + head +
                  "충전한 행동코스트 : " + cost + "\n\n");
    // The cost was read before this call and is expected unchanged as the current cost: the trace
    // reports the 3 it is given and does not subtract it. The recovery trace below likewise adds
    // nothing.
    EXPECT_EQ(ZuPvEBattleLog::ActionCostConsumeCount(*unit, 3),
              "[PVE 전투 행동코스트 소모 로그]\n\n" + head + "소모한 행동코스트 : 3\n현재 행동코스트 : " + cost);
    EXPECT_EQ(ZuPvEBattleLog::ActionCostRecoveryCount(*unit, 2),
              "[PVE 전투 행동코스트 회복 로그]\n\n" + head + "회복한 행동코스트 : 2\n현재 행동코스트 : " + cost);
}

TEST_F(PvETraceTest, TheCardTraceHasItsFourPartsAndEndsWithTheDamageBuffer) {
    auto user = Unit();
    auto first = Unit();
    auto second = Unit();
    second->SetCharacterID(ZuPvETeam::CharacterID::SECOND);
    // The damage text lives in a buffer shared by the battle log's callers, so it has to be filled
    // before the card trace is built. Its leading newline is what separates it from the heading in
    // the tail checked below.
    ZuPvEBattleLog::strDamageLog() = "\n피해 = 10";
    const std::string text = ZuPvEBattleLog::UseCardSkillLog(
        *user, {first, second},
        Duskwarden::PvE::ZuPvESimpleCardInfo(11, user, GameDB::expeditionCard()->FindCardData(11), 1));

    // rfind with position 0 can match only at the start, so this is a starts-with check.
    EXPECT_EQ(text.rfind("[PVE 전투 스킬카드 로그]\n\n[공격자 정보]\n클래스 : ", 0), 0u);
    EXPECT_NE(text.find(pf::Format("체력 : {0}/{1}\n", user->p_CurHP(), user->p_MaxHP)), std::string::npos);
    // Four parts need three separators between them, with none before the first or after the last.
    EXPECT_EQ(CountOf(text, ZuPvEBattleLog::SeparatorLine()), 3u);
    // Two defenders: one dash line between them.
    EXPECT_EQ(CountOf(text, "\n" + ZuPvEBattleLog::DashLine() + "\n"), 1u);
    EXPECT_NE(text.find("번호 : 11\n레벨 : 1\n"), std::string::npos);
    // The first defender never had its character ID set, so FIRST is what a fresh unit carries.
    // The names follow the order of the target list.
    EXPECT_NE(text.find("사용 타겟 : FIRST, SECOND"), std::string::npos);
    const std::string tail = ZuPvEBattleLog::SeparatorLine() + "[피해량 정보]\n피해 = 10";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_TRUE(Logged(text));
    // The buffer outlives this test, so it is emptied to keep the text out of later traces.
    ZuPvEBattleLog::strDamageLog().clear();
}

TEST_F(PvETraceTest, TheEndAndEffectTracesFrameTheirUnits) {
    auto mine = Unit();
    auto enemy = Unit(10001);
    const std::string hashes(71, '#');
    const std::string end = ZuPvEBattleLog::BattleFinish({mine, nullptr}, {enemy});
    EXPECT_EQ(end.rfind("[PVE 전투 종료 로그]\n\n" + hashes + "\n=================> 유저 캐릭터 정보\n클래스 : ", 0), 0u);
    // One dash line per unit: two units give two, and the null in the user team adds none.
    EXPECT_EQ(CountOf(end, ZuPvEBattleLog::DashLine() + "\n"), 2u);
    EXPECT_LT(end.find("유저 캐릭터 정보"), end.find("적군 캐릭터 정보"));
    // 72 characters are the newline plus the 71 hashes of the closing frame.
    EXPECT_EQ(end.substr(end.size() - 72), "\n" + hashes);

    ExpeditionSkillData skill;
    skill.expeditionSkillId = 77;
    skill.level = 2;
    skill.effectValue = 0.5f;
    const std::string dot = ZuPvEBattleLog::DotDamage(*mine, *enemy, 5, 10, skill);
    EXPECT_EQ(dot.rfind("[PVE 전투 도트 피해량 로그]\n\n" + hashes + "\n효과를 부여한 캐릭터 클래스 : ", 0), 0u);
    EXPECT_NE(dot.find("적용중인 스킬 ID : 77\n적용중인 스킬 레벨 : 2\n"), std::string::npos);
    // The damage line shows the sum behind the result: base 10 times effect value 0.5 gives the 5
    // passed in as damage.
    const std::string dotTail = ZuPvEBattleLog::DashLine() + "\n5 = 10 * 0.5\n최종 도트피해량 : 5";
    EXPECT_EQ(dot.substr(dot.size() - dotTail.size()), dotTail);
    const std::string counter = ZuPvEBattleLog::CounterDamage(*enemy, *mine, 5, 10, skill);
    EXPECT_EQ(counter.rfind("[PVE 전투 반사 피해량 로그]\n\n", 0), 0u);
    const std::string counterTail = "\n최종 반사피해량 : 5";
    EXPECT_EQ(counter.substr(counter.size() - counterTail.size()), counterTail);
}

} // namespace
