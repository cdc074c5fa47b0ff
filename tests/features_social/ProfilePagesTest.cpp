// The profile screen's pages that ask for the season record, against the
// development server's statistics (devserver/routes/statistics.py): the league
// page's herbivorous header with no request, its carnivorous header from the
// current season's placement games (season 11 of the sample has none, season
// 12 twelve), a failed record, the league rows reused between the two tabs;
// and the season statistics page's table, back key and empty seasons.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart_LeagueInfo.h"
#include "features/social/profile/ZuUIL_ProfilePart_SeasonRankStatistics.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Duskwarden::Model::LeagueType;

class ProfilePagesTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        // With no strings loaded a label shows its localization key, and the tests compare against
        // those keys.
        LocalizationDB::localData.clear();
        previousVersion = pf::Application::Version();
        pf::Application::SetVersion("12.0.3");
        // The manager is a singleton that outlives a test; a record cached earlier would answer in
        // place of a request and spoil both the waits and the request counts.
        ZuStatisticsManager::Instance().ClearCaching();
        ASSERT_TRUE(UseShippedLeagueTable());
        SignInFreshUser();
    }
    void TearDown() override {
        ZuStatisticsManager::Instance().ClearCaching();
        pf::Application::SetVersion(previousVersion);
        LocalizationDB::localData.clear();
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // The page opened for a player of that league and server points.
    ZuUIL_ProfilePart_LeagueInfo* Open(League league, int serverPoints) {
        // Server points run on through both league types. A herbivorous header shows them as they
        // are (1400 gives "1,400"), while a carnivorous one shows them less 2548, so 2548 + 3000
        // gives "3,000". Both fields have to be set before the page opens, because the header is
        // built from them.
        ZuPlayerInfo::Get().p_user()->league = league;
        ZuPlayerInfo::Get().p_user()->leaguePoint = serverPoints;
        // Through a page that asks for no season record, so only the league page's requests are counted.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RecentGames);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_LeagueInfo);
        engine.Step(0.01f);
        ZuUIL_Profile* screen = ZuUIManager::Instance().p_profileUI();
        // A null result means the screen did not open, so callers assert on it before they read
        // any label.
        return screen ? screen->p_partLeagueInfo() : nullptr;
    }
    // The four header texts: current caption, current count, next caption, next count.
    static std::vector<std::string> Header(const ZuUIL_ProfilePart_LeagueInfo* page) {
        return {page->p_currentLabel()->Text(), page->p_currentRankPointLabel()->Text(), page->p_nextLabel()->Text(),
                page->p_nextRankPointLabel()->Text()};
    }
    // For headers that depend on the season record: the text changes only once the server's answer
    // has been handled, frames after Open returned.
    bool WaitForHeader(const ZuUIL_ProfilePart_LeagueInfo* page, const std::string& nextCount) {
        return StepUntil([&] { return page->p_nextRankPointLabel()->Text() == nextCount; });
    }

    std::string previousVersion;
};

TEST_F(ProfilePagesTest, AHerbivorousHeaderCountsWithSeparatorsAndTheLastLeagueNamesTheNextStep) {
    // (league, server points, header)
    const struct {
        League league;
        int points;
        std::vector<std::string> header;
    } cases[] = {
        {League::RABBIT3, 750, {"RANKING_MYPOINT_STATUS_01", "750", "RANKING_MYPOINT_STATUS_03", "50"}},
        {League::ELEPHANT1, 1400, {"RANKING_MYPOINT_STATUS_01", "1,400", "RANKING_MYPOINT_STATUS_05", "1,149"}},
    };
    // The counts add up to the next step's first point: 750 + 50 = 800, and 1400 + 1149 = 2549,
    // one past the 2548 that the carnivorous tests add. These headers are checked straight after
    // Open, with no wait, since they come from the player and the league table alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.league));
        ZuUIL_ProfilePart_LeagueInfo* page = Open(c.league, c.points);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Header(page), c.header);
        EXPECT_EQ(page->p_rankIconSprite()->SpriteName(), LeagueExtension::GetIconName(c.league));
    }
    EXPECT_EQ(Open(League::ELEPHANT1, 1400)->p_bonusPercentLabel()->Text(), "+96%");
    // Covers all three openings above, because the count is taken for the whole test and this
    // user.
    EXPECT_EQ(Received("/battle/record/detailAll/12/" + std::to_string(userNum)), 0)
        << "a herbivorous header asks for no record";
}

TEST_F(ProfilePagesTest, ACarnivorousHeaderShowsPointsAfterPlacementAndTheGamesLeftDuring) {
    // Season 12 of the sample: twelve carnivorous games, placement is over.
    ZuUIL_ProfilePart_LeagueInfo* page = Open(League::DRAGON2, 2548 + 3000);
    ASSERT_NE(page, nullptr);
    // The next count arrives with the record, so it is waited for first; the other three texts can
    // then be read in the same frame.
    ASSERT_TRUE(WaitForHeader(page, "1800")) << page->p_nextRankPointLabel()->Text();
    EXPECT_EQ(Header(page), (std::vector<std::string>{"RANKING_MYPOINT_STATUS_02", "3,000", "RANKING_MYPOINT_STATUS_03",
                                                      "1800"}))
        << "the remaining carnivorous count has no separator";
    EXPECT_EQ(page->p_rankIconSprite()->SpriteName(), LeagueExtension::GetIconName(League::DRAGON2));

    // While upgrade info is present, the next half of the header turns into the promotion caption
    // with a dash for its count. The current half still counts points: 8548 - 2548 = 6,000.
    ZuPlayerInfo::Get().p_upgradeLeagueInfo = Duskwarden::Model::UpgradeLeagueInfo{};
    page = Open(League::DRAGON1, 2548 + 6000);
    ASSERT_TRUE(WaitForHeader(page, "-"));
    EXPECT_EQ(page->p_nextLabel()->Text(), "Promotion_System_01");
    EXPECT_EQ(page->p_currentRankPointLabel()->Text(), "6,000");
    // The info sits on the player singleton, so it is taken off before the next header is read.
    ZuPlayerInfo::Get().p_upgradeLeagueInfo.reset();

    // Season 11 of the sample: no carnivorous game yet.
    pf::Application::SetVersion("11.0.0");
    // Needed along with the new version, so that nothing kept from the season 12 openings can
    // answer for season 11.
    ZuStatisticsManager::Instance().ClearCaching();
    page = Open(League::FOX5, 2548 + 52);
    // Placement takes ten games: none played shows "0" and leaves "10". The twelve games of season
    // 12 are past that limit, which is why points were shown above.
    ASSERT_TRUE(WaitForHeader(page, "10"));
    EXPECT_EQ(Header(page), (std::vector<std::string>{"RANKING_MYPOINT_STATUS_04", "0", "RANKING_MYPOINT_STATUS_05",
                                                      "10"}));
    // The user's league is FOX5 with 52 points, yet during placement the icon is the one for no
    // league and the level number is blank.
    EXPECT_EQ(page->p_rankIconSprite()->SpriteName(), LeagueExtension::GetIconName(League::NONE));
    EXPECT_EQ(page->p_rankNumberSprite()->SpriteName(), "");
}

TEST_F(ProfilePagesTest, AFailedRecordShowsDashesForBothCounts) {
    // The failure is tied to one exact path, season and user number included, and must be in place
    // before Open, which sends the request.
    dwtest::DevControl(*server, "/_dev/statistics/state",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "fail": {"/battle/record/detailAll/12/)" +
                           std::to_string(userNum) + R"(": 9999}})");
    ZuUIL_ProfilePart_LeagueInfo* page = Open(League::FOX5, 2548 + 52);
    ASSERT_NE(page, nullptr);
    // A dash in the current count is what sets a failure apart from a promotion, where only the
    // next count is a dash.
    ASSERT_TRUE(StepUntil([&] { return page->p_currentRankPointLabel()->Text() == "-"; }));
    EXPECT_EQ(page->p_nextRankPointLabel()->Text(), "-");
}

TEST_F(ProfilePagesTest, TheTwoTabsReuseTheSameRowWidgets) {
    ZuUIL_ProfilePart_LeagueInfo* page = Open(League::RABBIT3, 750);
    ASSERT_NE(page, nullptr);
    const auto& rows = page->p_leagueItemList();
    // The page opens on the tab of the player's own league type, here herbivorous, with one row
    // for each of its leagues.
    ASSERT_EQ(rows.size(), GameDB::league()->Find(LeagueType::HERBIVOROUS).size());
    EXPECT_EQ(rows[0]->p_leagueLabel()->Text(), LeagueExtension::GetLocalizationName(League::MOUSE5));
    EXPECT_EQ(rows[0]->p_nextLeagueLabel()->Text(), "PROFILE_LEAGUE_INFO_03");
    // Kept only to compare addresses after the tab changes: the same pointer means the same
    // widget.
    const ZuUIL_ProfileLeagueItem* first = rows[0].Get();

    // Going there, back and there again would leave surplus rows if a tab change added to the list
    // instead of refilling it.
    page->OnClickTabButton(LeagueType::CARNIVOROUS);
    page->OnClickTabButton(LeagueType::HERBIVOROUS);
    page->OnClickTabButton(LeagueType::CARNIVOROUS);
    EXPECT_EQ(rows.size(), GameDB::league()->Find(LeagueType::CARNIVOROUS).size()) << "no row made twice";
    EXPECT_EQ(rows[0].Get(), first);
    EXPECT_EQ(rows[0]->p_leagueLabel()->Text(), LeagueExtension::GetLocalizationName(League::FOX5));
    EXPECT_EQ(rows[0]->p_nextLeagueLabel()->Text(), "PROFILE_LEAGUE_INFO_01");
    EXPECT_EQ(rows[0]->p_bonusPercentLabel()->Text(), "PROFILE_LEAGUE_INFO_02 100%");
}

TEST_F(ProfilePagesTest, TheStatisticsTableClosesOnBackAndOnLeavingThePage) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RankStatistics);
    engine.Step(0.01f);
    ZuUIL_Profile* screen = ZuUIManager::Instance().p_profileUI();
    ASSERT_NE(screen, nullptr);
    ZuUIL_ProfilePart_SeasonRankStatistics* page = screen->p_partSeasonRankStatistics();
    ASSERT_NE(page, nullptr);
    ZuUIL_ProfileLeagueStatisticsDetail* table = page->p_leagueDetail();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Received("/battle/record/detailAll/12/" + std::to_string(userNum)) > 0; }));

    Duskwarden::Model::UserRadarInfo league, mine;
    // Fractions are cut, not rounded: 754.9 s is 754 s, 12 * 60 + 34, so "12:34" and not "12:35";
    // level 7.8 shows "7". 3900 s is 65 full minutes, and a mastery of 0 ranks as "F".
    league.avgPlaySec = 754.9f;
    league.avgLevel = 7.8f;
    mine.avgPlaySec = 3900;
    mine.avgMastery = 0;
    // Filling the table also opens it; there is no separate call.
    table->SetData(&league, &mine);
    ASSERT_TRUE(table->IsOpen());
    EXPECT_EQ(table->_leagueSurvivalLabel->Text(), "12:34");
    EXPECT_EQ(table->_mySurvivalLabel->Text(), "65:00") << "the hours stay in the minutes";
    EXPECT_EQ(table->_leagueGrowthLabel->Text(), "7");
    EXPECT_EQ(table->_myProficiency->Text(), "F");

    // The result of OnBack tells whether the key was used up. The first press closes the table and
    // keeps the screen, the second finds nothing open and returns false.
    EXPECT_TRUE(screen->OnBack()) << "the open table takes the back key";
    EXPECT_FALSE(table->IsOpen());
    EXPECT_EQ(ZuUIManager::Instance().p_profileUI(), screen);
    EXPECT_FALSE(screen->OnBack()) << "a closed table leaves the back key";

    // Opened again so that leaving the page has something to close; the check comes after the
    // return, on the same table object.
    table->SetData(&league, &mine);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_Profile);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RankStatistics);
    engine.Step(0.01f);
    EXPECT_FALSE(table->IsOpen());
}

TEST_F(ProfilePagesTest, SeasonsWithoutRadarDataAnswerWithTheBoxNamingTheSeason) {
    // The sample's seasons hold no radar averages.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RankStatistics);
    engine.Step(0.01f);
    ZuUIL_ProfilePart_SeasonRankStatistics* page = ZuUIManager::Instance().p_profileUI()->p_partSeasonRankStatistics();
    ASSERT_TRUE(StepUntil([&] { return Received("/battle/record/detailAll/12/" + std::to_string(userNum)) > 0; }));
    engine.Step(0.01f);
    EXPECT_FALSE(page->p_cachingMyInfo().has_value());
    // The texts need a "{0}" here, because a bare key would not show which season was put into the
    // message.
    LocalizationDB::localData["Rank_Record_No_Info_Txt"] = "No ranked games in season {0}";
    LocalizationDB::localData["Rank_Record_No_Info_Title"] = "Season {0}";
    // Without own averages the button raises the box at once and leaves the table closed. The
    // season named is 12, from version 12.0.3.
    page->OnClickDetailButton();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "No ranked games in season 12");
    EXPECT_EQ(box->shown[0].title, "Season 12");
    EXPECT_FALSE(page->p_leagueDetail()->IsOpen());

    // The review looks one season back, 12 - 1 = 11, and its box comes some frames later, hence
    // the wait.
    page->OnClickSeasonReviewButton();
    ASSERT_TRUE(StepUntil([&] { return box->shown.size() == 2; }));
    EXPECT_EQ(box->shown[1].message, "No ranked games in season 11");
    EXPECT_EQ(box->shown[1].type, ZuE_MESSAGE_BOX_TYPE::OK);
}

} // namespace
