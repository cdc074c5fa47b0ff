// The ranked top 100 (L_Ranking) opened through the UI manager in the lobby
// scene against the development server's rankings (devserver/routes/
// rankings.py): shared ranks, the season steps around season 2.5, the region
// tabs, the own row by region, the beta table from the texts, and the rows'
// texts by rank and by the player's league.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ranking/ZuUIL_Ranking.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::Ranking;
using Region = ZuUIL_Ranking::Region;

// Only points, rank and league are set; the other fields keep their defaults, as the rules tests
// compare nothing else.
Ranking RankingEntry(std::int32_t points, std::int32_t rank = 0, League league = League::LION1) {
    Ranking r;
    r.rankPoint = points;
    r.rank = rank;
    r.league = league;
    return r;
}

// Keeps the list's order, so a whole ranking can be compared with the expected ranks in one check.
std::vector<std::int32_t> RanksOf(const std::vector<Ranking>& list) {
    std::vector<std::int32_t> ranks;
    for (const Ranking& r : list) ranks.push_back(r.rank);
    return ranks;
}

// Reads the object's own active flag and not its parents'. A null object counts as hidden, so an
// EXPECT_FALSE on this also holds for an object that was not found.
bool RankingShown(pf::SceneObject* object) { return object && object->ActiveSelf(); }

// Ranks are shared in the competition manner: equal points take the place of the first of them,
// and the next lower entry takes its position in the list. For 500, 400, 400, 400, 100 the three
// equal entries are all 2 and the last one is 5, not 3.
TEST(RankingRulesTest, EqualPointsShareTheEarlierRankAndTheServersRanksAreReplaced) {
    // The points are given in descending order, so each expected rank lines up with its entry by
    // index. The empty list has to come through unchanged.
    const std::vector<std::tuple<std::vector<std::int32_t>, std::vector<std::int32_t>>> cases = {
        {{900, 900, 850}, {1, 1, 3}},
        {{500, 400, 400, 400, 100}, {1, 2, 2, 2, 5}},
        {{700, 700, 700}, {1, 1, 1}},
        {{300}, {1}},
        {{}, {}},
    };
    for (const auto& [points, ranks] : cases) {
        std::vector<Ranking> list;
        // 77 stands for a rank sent by the server. No expected list contains it, so an entry that
        // kept its received rank shows up in the comparison.
        for (std::int32_t p : points) list.push_back(RankingEntry(p, 77));
        ZuUIL_Ranking::SortRank(list);
        EXPECT_EQ(RanksOf(list), ranks) << points.size();
    }
}

// The own entry is matched by points alone, not by name, and its own rank is the fallback when no
// entry has the same points.
TEST(RankingRulesTest, TheOwnRankIsThatOfTheFirstEqualEntryElseTheReceivedOne) {
    std::vector<Ranking> list = {RankingEntry(900), RankingEntry(900), RankingEntry(850), RankingEntry(850)};
    // The list has to be ranked first, because the own rank is copied from it: 900, 900, 850, 850
    // become 1, 1, 3, 3. So 850 gives 3 and 900 gives 1, while 851 equals no entry and keeps the
    // received 42, as it does against an empty list.
    ZuUIL_Ranking::SortRank(list);
    const std::vector<std::tuple<std::vector<Ranking>, std::int32_t, std::int32_t>> cases = {
        {list, 850, 3}, {list, 900, 1}, {list, 851, 42}, {{}, 900, 42}};
    for (const auto& [entries, points, rank] : cases) {
        Ranking mine = RankingEntry(points, 42);
        ZuUIL_Ranking::SortMyRank(entries, mine);
        EXPECT_EQ(mine.rank, rank) << points << " among " << entries.size();
    }
}

// Season 2.5 is written as 25, so stepping by plain arithmetic would go wrong on both sides of it.
TEST(RankingRulesTest, SeasonStepsGoAroundSeasonTwoAndAHalf) {
    // The steps run 2, 25, 3 in both directions and are plus or minus one elsewhere. They don't
    // stop at the running season: 12 steps on to 13, and it is the screen that hides the button
    // there. Stepping back from 1 gives 0, the beta season.
    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> cases = {
        // season, previous, next
        {25, 2, 3}, {3, 25, 4}, {2, 1, 25}, {1, 0, 2}, {12, 11, 13}};
    for (const auto& [season, prev, next] : cases) {
        EXPECT_EQ(ZuUIL_Ranking::PrevSeason(season), prev) << season;
        EXPECT_EQ(ZuUIL_Ranking::NextSeason(season), next) << season;
    }
    const std::vector<std::tuple<std::int32_t, Region, Region, bool>> regions = {
        // season, asked, honour region, tabs
        {9, Region::SG, Region::NONE, false}, {10, Region::NONE, Region::GO, true},
        {11, Region::OH, Region::OH, true},   {25, Region::NONE, Region::GO, false},
        {2, Region::NONE, Region::NONE, false}};
    // The region asked for is adjusted to the season: 9 drops Singapore for NONE, 10 turns NONE
    // into Seoul (GO), and 11 keeps Ohio. Season 25 is the odd one, as its list is asked for under
    // GO although it shows no tabs.
    for (const auto& [season, asked, honour, tabs] : regions) {
        EXPECT_EQ(ZuUIL_Ranking::HonorRegion(season, asked), honour) << season;
        EXPECT_EQ(ZuUIL_Ranking::HasRegionTabs(season), tabs) << season;
    }
}

// The rate is a fraction, so a third reads 33.3%. Exactly 0 and exactly 1 drop the decimal, while
// 0.001 still reads 0.1% and not 0%.
TEST(RankingRulesTest, TheUseRateKeepsOneDecimalExceptAtNoneAndAll) {
    const std::vector<std::tuple<float, std::string>> cases = {
        {0.5f, "50.0%"}, {1.f, "100%"}, {0.f, "0%"}, {1.f / 3.f, "33.3%"}, {0.001f, "0.1%"}};
    for (const auto& [rate, text] : cases) EXPECT_EQ(ZuUIL_Ranking_Item::UseRateText(rate), text) << rate;
}

// Signs in a fresh user with a known name, league and number of placement games, and gives the
// screen a small set of texts, so that each expected string below can be traced to a value set
// here.
class RankingScreenTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        // The version is a static shared by the whole test program, so it is kept here for
        // TearDown to put back.
        savedVersion = ApiConstants::AppClientVersion;
        // Pinned so that the tests don't depend on the version of the build. The screen tests
        // expect 12 as the running season with this value set.
        ApiConstants::AppClientVersion = "12.0.4";
        // With the table emptied, a key without a text is shown as the key itself. That is why
        // some expectations below are keys, such as CONDITIONAL_DISCLOSURE_RANK.
        LocalizationDB::localData.clear();
        LocalizationDB::localData["시즌{0}"] = "Season {0}";
        LocalizationDB::localData["SERVER_SEOUL"] = "Seoul";
        // The own row joins the region's name and the use rate with this pattern, which gives
        // "Seoul 50.0%".
        LocalizationDB::localData["REPRRESENTATIVE_SERVER"] = "{0} {1}";
        SignInFreshUser();
        // The user is edited after signing in, so that these are the values the screen reads when
        // it opens.
        auto& user = *ZuPlayerInfo::Instance()->p_user();
        user.nickname = "own name";
        user.league = League::LION3;
        // Ten games count as placement done. With fewer, such as the 3 used in the last test, the
        // own row hides its place and its points.
        ZuPlayerInfo::Instance()->p_carnivorousTenPlay = 10;
    }
    // The texts and the version outlive the fixture, so both are put back before the session goes
    // down.
    void TearDown() override {
        LocalizationDB::localData.clear();
        ApiConstants::AppClientVersion = savedVersion;
        RestSessionTest::TearDown();
    }

    // The fields are spliced in as raw JSON members without outer braces: "region": "SG" becomes
    // an object with the user number and that region. Call it before the request whose reply it
    // should change.
    void SetRankings(const std::string& fields) {
        dwtest::DevControl(*server, "/_dev/rankings/state",
                           R"({"userNum": )" + std::to_string(userNum) + ", " + fields + "}");
    }
    // Steps until the path has been asked once more and the reply is shown.
    void WaitFor(const std::string& path, int before) {
        // The counts add up over the whole test, so the caller must read the old count before the
        // action that sends the request. A failed ASSERT leaves only this helper, and the test
        // itself goes on.
        ASSERT_TRUE(StepUntil([&] { return Received(path) > before && !loading->shown; })) << path;
        // A few more frames let the screen finish what it does after the reply before its rows are
        // read.
        for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
    }
    // The first request names no region (NONE); the server picks one and the screen takes it from
    // the reply. A function that returns a value can't use ASSERT, so callers check the pointer
    // themselves.
    ZuUIL_Ranking* Open() {
        // Read before the scene change, which is what sends the request.
        const int asked = Received("/rankings/top/NONE");
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Ranking, ZuE_UI_PART::None);
        ZuUIL_Ranking* screen = ZuUIManager::Instance().p_ranking();
        EXPECT_TRUE(screen);
        if (screen) WaitFor("/rankings/top/NONE", asked);
        return screen;
    }
    // These are the row widgets in the scroll view, while p_rows() is the data behind them. A view
    // without a list gives an empty vector.
    static std::vector<ZuUIL_Ranking_Item*> Rows(ZuUIL_Ranking* screen) {
        std::vector<ZuUIL_Ranking_Item*> rows;
        if (auto items = screen->p_scrollView()->GetItemList<ZuUIL_Ranking_Item>(true)) rows = *items;
        return rows;
    }
    static std::vector<std::string> Nicknames(ZuUIL_Ranking* screen) {
        std::vector<std::string> names;
        for (const auto& row : screen->p_rows()) names.push_back(row.ranking.nickname);
        return names;
    }
    // A tab is marked as chosen by its child object named "Selected", so this reads what the
    // player sees and not the screen's stored region.
    static bool TabSelected(ZuUIL_Ranking* screen, const char* tab) {
        return RankingShown(ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(screen->gameObject(), tab), "Selected"));
    }

    std::string savedVersion;
};

TEST_F(RankingScreenTest, EnteringShowsTheRunningSeasonOfTheServersRegionWithSharedRanksAndTheOwnRow) {
    ZuUIL_Ranking* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->p_curSeason(), 12);
    EXPECT_EQ(screen->p_seasonLabel()->Text(), "Season 12");
    EXPECT_TRUE(RankingShown(screen->p_prevSeasonBtnObj()));
    // The running season is the latest, so there is nothing to step on to.
    EXPECT_FALSE(RankingShown(screen->p_nextSeasonBtnObj()));
    EXPECT_TRUE(RankingShown(screen->p_regionTabGridObj()));
    EXPECT_EQ(screen->p_shownRegion(), Region::GO);
    EXPECT_TRUE(TabSelected(screen, "Tab_Seoul"));
    EXPECT_FALSE(TabSelected(screen, "Tab_Ohio"));

    // The sample sends rank 7 for every entry: 2400, 2400, 2100, 1800.
    std::vector<std::int32_t> ranks;
    for (const auto& row : screen->p_rows()) ranks.push_back(row.ranking.rank);
    // The sent 7s are replaced from the points: the two 2400s share 1, 2100 is 3 and 1800 is 4.
    EXPECT_EQ(ranks, (std::vector<std::int32_t>{1, 1, 3, 4}));
    const auto rows = Rows(screen);
    ASSERT_EQ(rows.size(), 4u);
    // The first three places are shown by a picture of their own, and the number label is hidden.
    EXPECT_EQ(rows[0]->p_rankSprite()->SpriteName(), "PvE_Rank_01");
    EXPECT_FALSE(RankingShown(rows[0]->p_rankLabel()->gameObject()));
    EXPECT_EQ(rows[2]->p_rankSprite()->SpriteName(), "PvE_Rank_03");
    // The fourth is in a league below LION5 in the running season: no place yet.
    EXPECT_EQ(rows[3]->p_rankLabel()->Text(), "-");
    // The points stay visible even though the place is withheld.
    EXPECT_EQ(rows[3]->p_pointLabel()->Text(), "RP : 1800");
    // Only the own row names a server, as the list itself is already that of one region.
    EXPECT_FALSE(RankingShown(rows[3]->p_serverLabel()->gameObject()));

    // The own row: the player's main region is shown, so its rank follows the list (57 -> 3).
    ZuUIL_Ranking_Item* mine = screen->p_myRankingItem();
    ASSERT_TRUE(mine && mine->p_info());
    EXPECT_TRUE(RankingShown(mine->gameObject()));
    // The own points equal those of the third entry, so the received 57 gives way to that entry's
    // rank.
    EXPECT_EQ(mine->p_info()->ranking.rank, 3);
    EXPECT_EQ(mine->p_nicknameLabel()->Text(), "own name");
    EXPECT_EQ(mine->p_serverLabel()->Text(), "Seoul 50.0%");

    // The tab effect fills the chosen tab's bar over 0.3 s of game time.
    for (int i = 0; i < 30; ++i) engine.Step(1.f / 60.f);
    EXPECT_FLOAT_EQ(screen->p_tabSlider(Region::GO)->Value(), 1.f);
    EXPECT_FLOAT_EQ(screen->p_tabSlider(Region::OH)->Value(), 0.f);
}

// The own rank follows the list only while the shown region is the player's main one. Elsewhere
// the row keeps what it last showed, and without an earlier value it takes the received rank. The
// visits below have to come in this order to meet all three cases.
TEST_F(RankingScreenTest, TheOwnRowOfAnotherRegionKeepsWhatItShowedAndOnAFirstVisitTheReceivedRank) {
    // First visit on Singapore (the player plays mostly in Seoul): the rank as received.
    SetRankings(R"("region": "SG")");
    ZuUIL_Ranking* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->p_shownRegion(), Region::SG);
    EXPECT_TRUE(TabSelected(screen, "Tab_Singapore"));
    ASSERT_TRUE(screen->p_myRankingItem()->p_info());
    EXPECT_EQ(screen->p_myRankingItem()->p_info()->ranking.rank, 57);

    // Seoul sets it from the list; Ohio then keeps it.
    int asked = Received("/rankings/top/GO");
    screen->OnClickTab(Region::GO);
    WaitFor("/rankings/top/GO", asked);
    EXPECT_EQ(screen->p_myRankingItem()->p_info()->ranking.rank, 3);
    // The server now sends 99 for the own rank, so a row that took the reply's record on Ohio
    // would show it.
    SetRankings(R"("myRanking": {"rank": 99, "rankPoint": 1, "nickname": "x", "league": 40})");
    asked = Received("/rankings/top/OH");
    screen->OnClickTab(Region::OH);
    WaitFor("/rankings/top/OH", asked);
    // Proves that Ohio's list has arrived, so the 3 below was kept and is not just waiting for a
    // reply.
    EXPECT_EQ(Nicknames(screen), (std::vector<std::string>{"Buckeye"}));
    EXPECT_EQ(screen->p_myRankingItem()->p_info()->ranking.rank, 3);
}

TEST_F(RankingScreenTest, OnlyTheLatestRequestFillsTheListAndALongListShowsOneHundredRows) {
    std::string many;
    // The points fall from 5000 to 4851 without a tie, so the ranks are simply 1 to 150 and the
    // hundredth row must read 100. The league has to be one that shows its place, or that row
    // would read "-".
    for (int i = 0; i < 150; ++i)
        many += (i ? "," : "") + std::string(R"({"rank": 0, "rankPoint": )") + std::to_string(5000 - i) +
                R"(, "nickname": "n)" + std::to_string(i) + R"(", "league": 45})";
    SetRankings(R"("top": {"OH": [)" + many + "]}");
    ZuUIL_Ranking* screen = Open();
    ASSERT_TRUE(screen);
    const int asked = Received("/rankings/top/OH");
    // Both tabs are touched without a frame in between, so the request for Singapore is overtaken
    // by the one for Ohio.
    screen->OnClickTab(Region::SG);
    screen->OnClickTab(Region::OH);
    WaitFor("/rankings/top/OH", asked);
    // Waits until Singapore has been asked as well, and the frames after it give a late reply time
    // to do harm. Without this the checks could pass before that reply was handled.
    ASSERT_TRUE(StepUntil([&] { return Received("/rankings/top/SG") > 0 && !loading->shown; }));
    for (int i = 0; i < 5; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(screen->p_shownRegion(), Region::OH);
    // The cut to 100 applies to the data and to the widgets alike.
    ASSERT_EQ(screen->p_rows().size(), 100u);
    EXPECT_EQ(screen->p_rows().back().ranking.rank, 100);
    EXPECT_EQ(Rows(screen).size(), 100u);
    EXPECT_EQ(Rows(screen)[99]->p_rankLabel()->Text(), "100");
}

TEST_F(RankingScreenTest, PastSeasonsStepThroughTwoAndAHalfToTheHallOfHonour) {
    ZuUIL_Ranking* screen = Open();
    ASSERT_TRUE(screen);
    int asked = Received("/rankings/honor/3/NONE");
    screen->SetSeason(3, Region::NONE);
    WaitFor("/rankings/honor/3/NONE", asked);
    EXPECT_FALSE(RankingShown(screen->p_regionTabGridObj()));
    // The own row belongs to the running season and is hidden in a past one.
    EXPECT_FALSE(RankingShown(screen->p_myRankingItem()->gameObject()));
    EXPECT_EQ(Nicknames(screen), (std::vector<std::string>{"Third_Best", "Third_Next", "Third_Last"}));
    EXPECT_EQ(screen->p_rows()[1].ranking.rank, 1) << "equal points share the rank";
    EXPECT_EQ(screen->p_rows()[2].ranking.rank, 3);

    // Stepping back from 3 leads to 25, whose list is asked for under GO although the season was
    // entered with NONE.
    asked = Received("/rankings/honor/25/GO");
    screen->OnClickPrevSeason();
    WaitFor("/rankings/honor/25/GO", asked);
    EXPECT_EQ(screen->p_selectedSeason(), 25);
    // No text is set for the half season's key, so the key itself is shown.
    EXPECT_EQ(screen->p_seasonLabel()->Text(), "시즌2.5");
    EXPECT_FALSE(RankingShown(screen->p_regionTabGridObj()));
    EXPECT_TRUE(RankingShown(screen->p_nextSeasonBtnObj()));
    EXPECT_EQ(Nicknames(screen), (std::vector<std::string>{"Half_Season"}));

    asked = Received("/rankings/honor/2/NONE");
    screen->OnClickPrevSeason();
    WaitFor("/rankings/honor/2/NONE", asked);
    EXPECT_EQ(screen->p_selectedSeason(), 2);
    // The list of season 2.5 must not stay on screen when the next reply has no entries.
    EXPECT_TRUE(screen->p_rows().empty()) << "a season the server has no list for";

    // A season with regions: the tab asks for that region's list.
    asked = Received("/rankings/honor/11/SG");
    screen->SetSeason(11, Region::SG);
    WaitFor("/rankings/honor/11/SG", asked);
    EXPECT_TRUE(RankingShown(screen->p_regionTabGridObj()));
    EXPECT_TRUE(TabSelected(screen, "Tab_Singapore"));
    EXPECT_EQ(Nicknames(screen), (std::vector<std::string>{"Eleven_Singapore"}));
}

// The beta table is read from the texts, one key for each place from 1 to 100, with the name and
// the points joined by an underscore.
TEST_F(RankingScreenTest, TheBetaSeasonShowsTheTextTableWithoutARequestAndAMissingRowChangesNothing) {
    ZuUIL_Ranking* screen = Open();
    ASSERT_TRUE(screen);
    // Place i gets 3100 - i points, except that place 3 gets 3098, the same as place 2. The ranks
    // therefore start 1, 2, 2.
    for (int i = 1; i <= 100; ++i)
        LocalizationDB::localData["Hall_Of_Fame/Nick_Point/" + std::to_string(i)] =
            "beta" + std::to_string(i) + "_" + std::to_string(i == 3 ? 3098 : 3100 - i);
    // Goes to season 1 first, so that the beta season is reached through the button as a player
    // would.
    screen->SetSeason(1, Region::NONE);
    screen->OnClickPrevSeason();
    EXPECT_EQ(screen->p_selectedSeason(), 0);
    EXPECT_EQ(screen->p_seasonLabel()->Text(), "베타");
    // Season 0 is the first one, so the button back is hidden.
    EXPECT_FALSE(RankingShown(screen->p_prevSeasonBtnObj()));
    ASSERT_EQ(screen->p_rows().size(), 100u);
    EXPECT_EQ(screen->p_rows()[0].ranking.nickname, "beta1");
    EXPECT_EQ(screen->p_rows()[1].ranking.rank, 2);
    EXPECT_EQ(screen->p_rows()[2].ranking.rank, 2) << "3098 twice";
    // Gives a request the time to go out before the count is checked to be zero.
    for (int i = 0; i < 10; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(Received("/rankings/honor/0/NONE"), 0);

    // The first text has no underscore, and the second has one but no number after it. Either way
    // the table already shown stays whole, and not only row 50 is left out.
    for (const char* broken : {"no separator", "name_points"}) {
        LocalizationDB::localData["Hall_Of_Fame/Nick_Point/50"] = broken;
        screen->SetBetaRank();
        EXPECT_EQ(screen->p_rows()[0].ranking.nickname, "beta1") << broken;
        EXPECT_EQ(screen->p_rows().size(), 100u) << broken;
    }
}

// Records missing from the reply are read as empty ones: no rows, rank 0 and no main region. The
// own row is still filled and shows a text in place of the server.
TEST_F(RankingScreenTest, AReplyWithoutItsRecordsShowsEmptyOnes) {
    SetRankings(R"("omit": ["rankings", "myRanking", "myBattleRegion"])");
    ZuUIL_Ranking* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->p_rows().empty());
    ZuUIL_Ranking_Item* mine = screen->p_myRankingItem();
    ASSERT_TRUE(mine->p_info());
    EXPECT_EQ(mine->p_info()->ranking.rank, 0);
    EXPECT_EQ(mine->p_info()->mainRegion, Region::NONE);
    EXPECT_EQ(mine->p_serverLabel()->Text(), "CONDITIONAL_DISCLOSURE_RANK");
}

// Whether the place is hidden depends on the signed-in player's league and placement games. The
// entry handed to the row is the same LION3 one with rank 12 in each case.
TEST_F(RankingScreenTest, TheOwnRowHidesItsPlaceWhilePlacingOrInAHerbivoreLeague) {
    ZuUIL_Ranking* screen = Open();
    ASSERT_TRUE(screen);
    ZuUIL_Ranking_Item* mine = screen->p_myRankingItem();
    // The placement text is the shipped table's, as an English client reads it.
    LocalizationDB::localData["배치중입니다"] = dwtest::ShippedGameText("배치중입니다", 2);
    struct Case {
        League league;
        int placementGames;
        std::string points, rank, server;
    };
    const std::vector<Case> cases = {
        {League::LION3, 3, "In placement", "-", "CONDITIONAL_DISCLOSURE"},
        {League::ELEPHANT1, 10, "초식 리그", "-", "CONDITIONAL_DISCLOSURE"},
        {League::LION3, 10, "RP : 2100", "12", "Seoul 100%"},
    };
    for (const Case& c : cases) {
        // The player's state has to be set before SetData, which builds the row's texts from it.
        ZuPlayerInfo::Instance()->p_user()->league = c.league;
        ZuPlayerInfo::Instance()->p_carnivorousTenPlay = c.placementGames;
        // The row takes its data as std::any, so the value put in must be exactly an ItemInfo.
        mine->SetData(std::any(ZuUIL_Ranking_Item::ItemInfo{RankingEntry(2100, 12, League::LION3), true, Region::GO, 1.f}));
        EXPECT_EQ(mine->p_pointLabel()->Text(), c.points) << c.points;
        EXPECT_EQ(mine->p_rankLabel()->Text(), c.rank) << c.points;
        // Rank 12 uses the common picture for places after the third, and it stays the same when
        // the number is withheld.
        EXPECT_EQ(mine->p_rankSprite()->SpriteName(), "PvE_Rank_04") << c.points;
        EXPECT_EQ(mine->p_serverLabel()->Text(), c.server) << c.points;
    }
    // The row background by rank.
    const std::vector<std::tuple<std::int32_t, pf::Color32>> colours = {
        {1, {0xBE, 0xA5, 0x5E, 255}}, {2, {0x5E, 0x9E, 0xBE, 255}}, {3, {0x76, 0x3F, 0x18, 255}},
        {4, {0x26, 0x26, 0x26, 255}}, {0, {0x26, 0x26, 0x26, 255}}};
    // Rank 0, an entry without a place, shares the plain colour of fourth place.
    for (const auto& [rank, colour] : colours)
        EXPECT_EQ(ZuUIL_Ranking_Item::BackgroundColor(rank), pf::Color::FromColor32(colour)) << rank;
}

} // namespace
