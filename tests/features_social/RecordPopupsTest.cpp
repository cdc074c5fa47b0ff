// The profile's two record popups as the popup manager makes them: one
// character's ranked record (counts, the one-decimal win rate, the grade,
// survival with its hours kept, kills per game, rank points; never a
// non-number), and the previous season's review (ranked totals only, the
// first of equal leaders, 64-bit sums, the picture of the most played
// character, the tip and the comparison table taking the back key first).
#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/SkinRenderer.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/popups/ZuUIL_RecordDetailPopup.h"
#include "features/social/popups/ZuUIL_SeasonReviewPopup.h"
#include "features/social/profile/RadarChart.h"
#include "features/social/profile/ZuUIL_ProfilePart_SeasonRankStatistics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::BattleRecordDetail;
using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::UserRadarInfo;
using AllBattleRecordResult = BattleApi::AllBattleRecordResult;

// Value put in battleMode for rows that the season review is expected to count. Rows carrying the
// value below are mixed in to show that they are left out.
constexpr int RECORD_POPUPS_RANK = 30;
constexpr int RECORD_POPUPS_NORMAL = 20;

std::string RecordPopupsText(const pf::ui::Label* label) { return label ? label->Text() : std::string("<none>"); }

// Sets only the three fields every test needs. The rest keep the defaults of BattleRecordDetail,
// and the tests count on those being zero: a ranked row that leaves attackEnemyCount alone must
// add nothing to that total.
BattleRecordDetail RecordPopupsRow(int mode, int characterClass, int plays) {
    BattleRecordDetail row;
    row.battleMode = mode;
    row.characterClass = characterClass;
    row.playCount = plays;
    return row;
}

class RecordPopupsTest : public ::testing::Test {
protected:
    // The order matters: the scene comes first, then the registrations, and only then the screens,
    // which are instantiated from the templates registered by then. The text table is emptied
    // before its four entries go in, so any other key has no text during a test.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterBattlePresentation();
        RegisterFeaturesSocial();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        LocalizationDB::localData.clear();
        LocalizationDB::localData["{0}회"] = "{0}회";
        LocalizationDB::localData["Season_Review_Kill"] = "{0} kills";
        LocalizationDB::localData["Character/Name/031"] = "Wren";
        LocalizationDB::localData["Character/Name/033"] = "Oskar";
        // Three classes, each with its dcs code, which the picture test later expects as the skin
        // code. Class 34 has no name text above; it is used only by a row that must never lead.
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters": [{"cod": 31, "dcs": 103101}, {"cod": 33, "dcs": 103301}, {"cod": 34, "dcs": 103401}]})")));
    }
    // Both stores are static and outlive the fixture, so they are emptied here to keep one test's
    // texts and characters out of the next.
    void TearDown() override {
        LocalizationDB::localData.clear();
        GameDB::Clear();
    }
    // Frames past a popup's fades.
    void Fade() {
        // Twenty steps of 0.05 make one second of engine time. Closing does not deactivate a popup
        // at once, so a check that it is inactive has to come after this.
        for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    }

    pf::Engine engine;
};

// ---------------------------------------------------------------- the record detail

struct RecordDetailCase {
    // The cases fill this struct by position, so the order of the fields is part of the table
    // below. Moving one of the ints would still compile and silently shift the values.
    const char* name;
    int plays, wins, kills, playTime, mastery, rankPoints;
    std::vector<std::string> shown; // plays, wins, grade, survival, kills per game, points
};

TEST_F(RecordPopupsTest, TheRecordDetailWritesEachValueAndNeverANonNumber) {
    auto* popup = ZuUIPopupManager::Instance().p_recordDetail();
    ASSERT_NE(popup, nullptr);
    // Averages are per game: 3000 seconds over 10 games is 300, shown as 05:00, and 7 kills over
    // 10 games is 0.70. In the third case 3900 seconds a game stays 65:00, since minutes do not
    // roll over into hours. With no games each average and the rate show zero, even when wins,
    // kills or time are above zero, while the win count itself is still written as given.
    const RecordDetailCase cases[] = {
        {"ten games, three won", 10, 3, 7, 3000, 0, 120, {"10회", "3회 (30.0%)", "F", "05:00", "0.70", "120 RP"}},
        {"no game at all", 0, 0, 0, 0, 0, 0, {"0회", "0회 (0.0%)", "F", "00:00", "0.00", "0 RP"}},
        {"thousands; over an hour a game", 1234, 617, 2468, 1234 * 3900, 0, 45678,
         {"1,234회", "617회 (50.0%)", "F", "65:00", "2.00", "45,678 RP"}},
        {"wins without games", 0, 5, 3, 100, 0, -20, {"0회", "5회 (0.0%)", "F", "00:00", "0.00", "-20 RP"}},
    };
    // One popup serves all cases and is not closed between them, so each SetData must overwrite
    // every label. The zero-game cases follow ones with real values and would expose a label left
    // as it was.
    for (const RecordDetailCase& c : cases) {
        SCOPED_TRACE(c.name);
        BattleRecordDetail record = RecordPopupsRow(RECORD_POPUPS_RANK, 31, c.plays);
        record.winCount = c.wins;
        record.playerKillCount = c.kills;
        record.playTime = c.playTime;
        record.masteryResult = c.mastery;
        record.gainRankPoint = c.rankPoints;
        // The popup takes its data as std::any, which gives a value back only under the exact type
        // stored, here BattleRecordDetail.
        popup->SetData(std::any(record));
        EXPECT_TRUE(popup->gameObject()->ActiveSelf());
        // Gathered in the same order as the expected list, so one comparison covers all six labels
        // and a failure prints both lists.
        const std::vector<std::string> shown = {
            RecordPopupsText(popup->p_playCountLabel()),       RecordPopupsText(popup->p_winCountLabel()),
            RecordPopupsText(popup->p_rankLabel()),            RecordPopupsText(popup->p_averagePlayTimeLabel()),
            RecordPopupsText(popup->p_averageKillCountLabel()), RecordPopupsText(popup->p_gainRankPointLabel())};
        EXPECT_EQ(shown, c.shown);
    }

    // Data of another kind leaves the record shown; the close button and the back key close it.
    popup->SetData(std::any(std::string("not a record")));
    // This is the play count of the last case in the table, so adding a case after it may change
    // the text expected here.
    EXPECT_EQ(RecordPopupsText(popup->p_playCountLabel()), "0회");
    dwtest::TapWidget(popup, "Btn_Close");
    Fade();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    // Opening again after the close button shows that the popup can be reused, and gives the back
    // key something to close.
    popup->SetData(std::any(RecordPopupsRow(RECORD_POPUPS_RANK, 31, 2)));
    EXPECT_TRUE(popup->OnBack());
    Fade();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

TEST_F(RecordPopupsTest, TheRecordDetailCaptionsComeFromTheirTexts) {
    LocalizationDB::localData["Rank_Record_Character_Win"] = "Wins";
    LocalizationDB::localData["Rank_Record_Character_RP"] = "RP Gained";
    auto* popup = ZuUIPopupManager::Instance().p_recordDetail();
    ASSERT_NE(popup, nullptr);
    const auto caption = [&](const char* name) {
        pf::Transform* child = popup->transform()->Find(name);
        return child ? RecordPopupsText(child->gameObject()->GetComponent<pf::ui::Label>()) : std::string("<none>");
    };
    EXPECT_EQ(caption("Label_Win"), "Wins");
    EXPECT_EQ(caption("Label_RP"), "RP Gained");
    EXPECT_EQ(caption("Label_Participation"), "Rank_Record_Character_Total") << "a missing text shows its key";
}

// ---------------------------------------------------------------- the season review

class SeasonReviewPopupTest : public RecordPopupsTest {
protected:
    // The base SetUp must run first, because it creates the screens the manager hands out. A
    // failed assertion here also keeps the test body from running, so the tests use popup without
    // checking it again.
    void SetUp() override {
        RecordPopupsTest::SetUp();
        popup = ZuUIPopupManager::Instance().p_seasonReview();
        ASSERT_NE(popup, nullptr);
    }
    void Open(const AllBattleRecordResult& result) { popup->SetData(std::any(result)); }
    // Boxes 0 and 1 hold the season's best tier and totals. Boxes 2 and 3 hold the count and the
    // character name of one category under the same index.
    std::string Value(int box, int index) const { return RecordPopupsText(popup->p_value(box, index)); }
    // The third box: (count, name) of each category.
    std::vector<std::pair<std::string, std::string>> Leaders() const {
        // The five categories are, in order, games played, player kills, monster kills, active
        // skills used and damage to players.
        std::vector<std::pair<std::string, std::string>> out;
        for (int i = 0; i < 5; ++i) out.emplace_back(Value(2, i), Value(3, i));
        return out;
    }
    bool PictureShown() const {
        // A missing picture counts as not shown. Tests that go on to read the picture must
        // therefore assert this first.
        const SkinRenderer* picture = popup->p_skinRenderer();
        return picture && picture->gameObject()->ActiveSelf();
    }

    // Not owned: it points at the popup handed out by the manager.
    ZuUIL_SeasonReviewPopup* popup = nullptr;
};

TEST_F(SeasonReviewPopupTest, ASeasonOfNormalGamesOnlyShowsZerosAndNoLeadingCharacter) {
    AllBattleRecordResult result;
    // The values set here are above zero, so a review that counted this row would show 12 games,
    // 30 kills or a name in place of the zeros.
    BattleRecordDetail normal = RecordPopupsRow(RECORD_POPUPS_NORMAL, 31, 12);
    normal.winCount = 4;
    normal.playerKillCount = 30;
    normal.topPlayerKillCount = 9;
    result.recordDetailList = {normal};
    Open(result);
    EXPECT_EQ(Value(0, 1), "0회");
    EXPECT_EQ(Value(0, 2), "0 kills");
    // With no ranked games the rate has nothing to divide by and must still read as a plain zero.
    EXPECT_EQ(Value(1, 0), "0%");
    EXPECT_EQ(Value(1, 1), "0");
    const std::vector<std::pair<std::string, std::string>> none = {
        {"0회", ""}, {"0 kills", ""}, {"0회", ""}, {"0회", ""}, {"0", ""}};
    EXPECT_EQ(Leaders(), none);
    EXPECT_FALSE(PictureShown());
}

TEST_F(SeasonReviewPopupTest, RankedRowsAddUpAndTheEarlierOfEqualLeadersLeads) {
    AllBattleRecordResult result;
    BattleRecordDetail first = RecordPopupsRow(RECORD_POPUPS_RANK, 31, 50);
    first.winCount = 20;
    first.playerKillCount = 1000;
    first.attackEnemyCount = 300;
    first.findEnemyCount = 40;
    first.playerHitDamage = 123456;
    first.monsterKillCount = 70;
    first.searchCount = 800;
    first.shiftFieldCount = 9;
    first.topPlayerKillCount = 6;
    first.topMonsterKillCount = 0;
    first.topActiveSkillCombat = 3;
    first.topActiveSkillField = 4;
    first.topPlayerHitDamage = 900;
    // Placed between the ranked rows and larger than both in games and damage, so it would lead
    // those two categories and change the totals if it were counted.
    BattleRecordDetail normal = RecordPopupsRow(RECORD_POPUPS_NORMAL, 34, 500);
    normal.topPlayerHitDamage = 99999;
    BattleRecordDetail second = RecordPopupsRow(RECORD_POPUPS_RANK, 33, 50);
    second.winCount = 5;
    second.playerKillCount = 11;
    // Ties with the first row at 6, and both rows have 50 games, so two categories test the tie
    // rule.
    second.topPlayerKillCount = 6;
    second.topMonsterKillCount = 12;
    // Skills are ranked by the sum of both fields: 7 + 1 = 8 beats 3 + 4 = 7. The field value
    // alone would put the first row ahead, 4 to 1.
    second.topActiveSkillCombat = 7;
    second.topActiveSkillField = 1;
    second.topPlayerHitDamage = 901;
    result.recordDetailList = {first, normal, second};
    Open(result);

    // (box, index, text)
    const struct {
        int box, index;
        std::string text;
    } totals[] = {
        {0, 1, "100회"}, {0, 2, "1,011 kills"}, {0, 3, "300회"}, {0, 4, "40회"},
        {1, 0, "25%"},   {1, 1, "123,456"},     {1, 2, "70 kills"}, {1, 3, "800회"}, {1, 4, "9회"},
    };
    for (const auto& t : totals) EXPECT_EQ(Value(t.box, t.index), t.text) << t.box << "/" << t.index;
    const std::vector<std::pair<std::string, std::string>> leaders = {
        {"50회", "Wren"},      // equal plays: the earlier row
        {"6 kills", "Wren"},   // equal kills: the earlier row
        {"12회", "Oskar"},      // the only one above 0
        {"8회", "Oskar"},       // 7 + 1 over 3 + 4
        {"901", "Oskar"},       // the normal row's 99999 does not count
    };
    EXPECT_EQ(Leaders(), leaders);
    ASSERT_TRUE(PictureShown());
    EXPECT_EQ(popup->p_skinRenderer()->p_skinCode(), 103101) << "the most played class's default skin";
}

TEST_F(SeasonReviewPopupTest, LongSeasonsAddUpWithoutWrapping) {
    // Two rows of 2,147,483,647 games add up to 4,294,967,294, which a 32-bit int cannot hold. The
    // skill leader needs the same room within a single row, because its two fields are added
    // together. The rate is one maximum over two, so 50%.
    constexpr int most = std::numeric_limits<int>::max();
    BattleRecordDetail a = RecordPopupsRow(RECORD_POPUPS_RANK, 31, most);
    a.winCount = most;
    a.topActiveSkillCombat = most;
    a.topActiveSkillField = most;
    BattleRecordDetail b = RecordPopupsRow(RECORD_POPUPS_RANK, 33, most);
    AllBattleRecordResult result;
    result.recordDetailList = {a, b};
    Open(result);
    EXPECT_EQ(Value(0, 1), "4,294,967,294회");
    EXPECT_EQ(Value(1, 0), "50%");
    EXPECT_EQ(Value(2, 3), "4,294,967,294회");
}

TEST_F(SeasonReviewPopupTest, TheBestTierAndTheComparisonTableComeFromTheBestPointsLeague) {
    // Reads the league table from the source tree, in binary mode so that its bytes reach the
    // loader unchanged.
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/bundles/lobby_common/tables/LeagueTypeData.xml",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    // The loader keeps its own copy of the text and answers for this one name only. It is set
    // before the LeagueDB below is made and queried, so the table is available whichever step
    // reads it.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "LeagueTypeData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    GameDB::set_league(std::make_shared<LeagueDB>(LeagueDB::Model{}));
    // The expected tier is looked up, not written out, so the test survives changed point limits
    // as long as 1500 points still earn a tier. It must not be NONE, because the decoy row below
    // uses that value.
    const League best = GameDB::league()->GetLeagueByPoint(1500);
    ASSERT_NE(best, League::NONE);

    AllBattleRecordResult result;
    result.battleRecord.bestLeaguePoint = 1500;
    result.recordDetailList = {RecordPopupsRow(RECORD_POPUPS_RANK, 31, 3)};
    UserRadarInfo otherLeague, league, mine;
    otherLeague.league = League::NONE;
    otherLeague.battleMode = RECORD_POPUPS_RANK;
    // The decoy comes first in the list with a level of 99, so taking the first entry without
    // matching its league would show 99 instead of 7.
    otherLeague.avgLevel = 99;
    league.league = best;
    league.battleMode = RECORD_POPUPS_RANK;
    league.avgLevel = 7;
    mine.battleMode = RECORD_POPUPS_RANK;
    mine.avgLevel = 9;
    mine.avgPlaySec = 3900;
    result.userRadarInfoList = {otherLeague, league};
    result.myRadarInfoList = {mine};
    Open(result);
    EXPECT_EQ(Value(0, 0), LeagueExtension::GetLocalizationName(best));
    ZuUIL_ProfileLeagueHistory* history = popup->p_leagueHistory();
    ASSERT_NE(history, nullptr);
    // Row 0 is the league's average and row 1 the player's own. Column 0 is the level and column 3
    // the play time, where 3900 seconds read 65:00 as in the record detail.
    EXPECT_EQ(RecordPopupsText(history->p_value(0, 0)), "7");
    EXPECT_EQ(RecordPopupsText(history->p_value(1, 0)), "9");
    EXPECT_EQ(RecordPopupsText(history->p_value(1, 3)), "65:00");
    ASSERT_NE(popup->p_leagueRadarChart(), nullptr);
    ASSERT_NE(popup->p_myRadarChart(), nullptr);
    EXPECT_EQ(popup->p_myRadarChart()->chartType, RadarChart::ChartType::My);
    EXPECT_EQ(popup->p_leagueRadarChart()->radarSize, RadarChart::RadarSize::SeasonReview);
    EXPECT_EQ(popup->p_myRadarChart()->transform()->LocalPosition(), pf::Vector3(-1.f, -1.f, 0.f));
}

TEST_F(SeasonReviewPopupTest, TheTipAndTheTableTakeTheBackKeyBeforeThePopup) {
    AllBattleRecordResult result;
    result.recordDetailList = {RecordPopupsRow(RECORD_POPUPS_RANK, 31, 3)};
    Open(result);
    ZuUIL_ProfileLeagueHistory* history = popup->p_leagueHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_FALSE(popup->IsTipShown());
    EXPECT_FALSE(history->IsOpend());

    dwtest::TapWidget(popup, "TopRight/Tip");
    ASSERT_TRUE(popup->IsTipShown());
    EXPECT_TRUE(popup->OnBack()) << "the first back key hides the tip";
    EXPECT_FALSE(popup->IsTipShown());
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());

    // The detail button hides a shown tip and opens the table; the tip is then refused.
    popup->OnClickTip();
    dwtest::TapWidget(popup, "TopRight/DetailView/Button");
    EXPECT_FALSE(popup->IsTipShown());
    ASSERT_TRUE(history->IsOpend());
    // Called directly and not tapped, so the refusal checked is the popup's own and does not
    // depend on whether the button can be reached under the table.
    popup->OnClickTip();
    EXPECT_FALSE(popup->IsTipShown()) << "no tip over the open table";
    EXPECT_TRUE(popup->OnBack()) << "the back key closes the table";
    EXPECT_FALSE(history->IsOpend());
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());

    EXPECT_TRUE(popup->OnBack()) << "then the popup";
    // The back key only starts the closing here, so the fade has to pass before the popup is
    // inactive.
    Fade();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());

    // Closed with the tip or the table shown, it opens again with neither.
    Open(result);
    popup->OnClickDetail();
    ASSERT_TRUE(history->IsOpend());
    dwtest::TapWidget(popup, "NaviBar/BTN_Back");
    Fade();
    // The same popup object is shown again with the same data, so an open table or tip would carry
    // over unless closing or opening resets it.
    Open(result);
    EXPECT_FALSE(history->IsOpend());
    // That the tip is accepted again also shows that the refusal from the open table has not
    // lingered.
    popup->OnClickTip();
    ASSERT_TRUE(popup->IsTipShown());
    dwtest::TapWidget(popup, "NaviBar/BTN_Back");
    Fade();
    Open(result);
    EXPECT_FALSE(popup->IsTipShown());
    EXPECT_FALSE(history->IsOpend());
}

// ---------------------------------------------------------------- the shipped texts

TEST(RecordTexts, EveryTextOfThePageAndThePopupsIsShippedAndTheCountsTakeTheirNumber) {
    // (key, whether it takes a number)
    const std::pair<const char*, bool> keys[] = {
        {"{0}회", true},
        {"Season_Review_Kill", true},
        {"PROFILE_RECORD_EMPTYDATA_02", false},
        {"PROFILE_CHARACTER_RECORD_EMPTYDATA_02", false},
        {"Season_Review_Title", false},
        {"Season_Review_Tooltip", false},
        {"Season_Review_Detail", false},
        {"Season_Review_Chart_League", false},
        {"Season_Review_Chart_User", false},
        {"Season_Review_Top_Tier", false},
        {"Season_Review_Play_Count", false},
        {"Season_Review_Player_Kill_Count", false},
        {"Season_Review_Player_Attack_Count", false},
        {"Season_Review_Player_Find_Count", false},
        {"Season_Review_Win_Rate", false},
        {"Season_Review_Player_Damage", false},
        {"Season_Review_Animal_Kill_Count", false},
        {"Season_Review_Search_Count", false},
        {"Season_Review_Move_Count", false},
        {"Season_Review_Top_Character_Count", false},
        {"Season_Review_Top_Player_Kill", false},
        {"Season_Review_Top_Animal_Kill", false},
        {"Season_Review_Top_Skill", false},
        {"Season_Review_Top_Player_Damage", false},
        {"Rank_Record_Character_Total", false},
        {"Rank_Record_Character_Win", false},
        {"Rank_Record_Character_Mastery", false},
        {"Rank_Record_Character_Survive", false},
        {"Rank_Record_Character_KG", false},
        {"Rank_Record_Character_RP", false},
    };
    for (const auto& [key, counted] : keys) {
        SCOPED_TRACE(key);
        const std::string text = dwtest::ShippedGameText(key);
        // Needed beside the next check, which an empty text would pass for every key that takes no
        // number.
        EXPECT_FALSE(text.empty());
        // Checked both ways: a count text without {0} would lose its number, and a plain caption
        // must not contain the placeholder.
        EXPECT_EQ(text.find("{0}") != std::string::npos, counted);
    }
}

} // namespace
