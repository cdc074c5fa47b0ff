// The tournament ranking screen as the UI manager makes it from its template:
// the part chosen on opening, the own panel, the league tabs, the pages and
// their rows against the development server's rankings (45 players in the
// dragon league, 40 in the bear's, 3 in the fox's), and the rows' places and
// state texts on a hand-set clock.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "features/events/EventsRegistration.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "features/events/tournament/ZuUIL_TournamentRank.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_events/TournamentFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::LeagueBorder;
using Duskwarden::Model::TournamentEntry;
using Part = ZuE_UI_PART;

using tournamenttest::TournamentStart;

class TournamentRankTest : public tournamenttest::TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        Texts({{"TOURNAMENT_22", "Places are being counted"},
               {"TOURNAMENT_PRELIMINARY", "preliminary"},
               {"TOURNAMENT_FINAL", "final"},
               {"TOURNAMENT_STATE_03", "{0}: place {1}"},
               {"TOURNAMENT_STATE_04", "out in the {0}"},
               {"TOURNAMENT_STATE_05", "won the {0}"},
               {"TOURNAMENT_24", "Place {0}"},
               {"TOURNAMENT_24_1", "Top {0}%"},
               {"TOURNAMENT_26", "not taking part"},
               {"TOURNAMENT_41", "{0} wins"}});
    }
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/tournament/rank",
                           std::string(R"({"own": {"leagueBorder": 5, "ranking": 0, "score": 0, "winCount": 0}})"));
        dwtest::DevControl(*server, "/_dev/tournament/summary", std::string(R"({"summary": {}})"));
        TournamentFixture::TearDown();
    }

    static void LocalSummary(std::int32_t stage) { KeepSummary(TwoStageSummary(stage)); }

    ZuUIL_TournamentRank* Open(Part expected) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentRank, Part::None);
        ZuUIL_TournamentRank* screen = ZuUIManager::Instance().p_tournamentRank();
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        EXPECT_TRUE(StepUntil([&] { return screen->p_curPart() == expected; }));
        return screen;
    }
    static std::vector<std::string> PageLabels(ZuUIL_TournamentRank* screen) {
        std::vector<std::string> texts;
        for (int i = 0; i < ZuUIL_TournamentRank::PAGE_LABELS; ++i)
            texts.push_back(Text(screen, "RankInfo/Grid_Page/Label_Page_" + std::to_string(i)));
        return texts;
    }
    // The places of the rows shown, in order.
    static std::vector<std::string> ShownPlaces(ZuUIL_TournamentRank* screen) {
        std::vector<std::string> places;
        for (const auto& row : screen->p_rankItems())
            if (row && row->gameObject()->ActiveSelf()) places.push_back(Text(row.Get(), "Label_Number"));
        return places;
    }
};

// Stage 1 still collects its places: the real-time part asks nothing and
// says so instead of the panel.
TEST_F(TournamentRankTest, DuringStageOneTheRealTimePartAsksNothingAndSaysThePlacesAreCounted) {
    SignInFreshUser();
    pf::ManualWallClock clock(TournamentStart().AddMinutes(40));
    LocalSummary(1);
    MarkRequests();
    ZuUIL_TournamentRank* screen = Open(Part::L_TournamentRank_RealTime);
    ASSERT_TRUE(screen);
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(Received("/tournament/rank/summary"), 0);
    EXPECT_FALSE(Shown(screen, "RankInfo"));
    EXPECT_TRUE(Shown(screen, "Label_End"));
    EXPECT_EQ(Text(screen, "Label_End"), "Places are being counted");
}

// A player without entries opens the real-time part on the dragon league:
// its first ten rows from the summary, five pages; paging to the last asks
// offset 40 and limit 10 and shows its five rows; no page after the last.
TEST_F(TournamentRankTest, APlayerWithoutEntriesPagesTheDragonLeagueToItsLastPage) {
    SignInFreshUser();
    pf::ManualWallClock clock(TournamentStart().AddMinutes(130));
    LocalSummary(2);
    MarkRequests();
    ZuUIL_TournamentRank* screen = Open(Part::L_TournamentRank_RealTime);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->p_rankResult().has_value() && !loading->shown; }));
    EXPECT_EQ(Received("/tournament/rank/summary"), 1);
    EXPECT_EQ(screen->p_selectedLeague(), LeagueBorder::DRAGON);
    EXPECT_TRUE(Shown(screen, "RankInfo/Grid_RankTab/Tab_BT_01/Selected"));
    EXPECT_FALSE(Shown(screen, "RankInfo/Grid_RankTab/Tab_BT_02/Selected"));
    EXPECT_FALSE(Shown(screen, "RankInfo/Grid_RankTab/Tab_BT_00"));
    EXPECT_EQ(Text(screen, "RankInfo/Label_State"), "not taking part");
    EXPECT_TRUE(Shown(screen, "RankInfo/NonParticipation"));
    EXPECT_FALSE(Shown(screen, "RankInfo/Participation"));
    EXPECT_EQ(PageLabels(screen), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    const auto& rows = screen->p_rankItems();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(Text(rows[4].Get(), "UserName"), "DRAGON-5");
    EXPECT_EQ(Text(rows[4].Get(), "RealTime_info/PrizeMoney"), "41,000");
    EXPECT_EQ(Text(rows[4].Get(), "RealTime_info/State_Label"), "out in the preliminary");
    EXPECT_FALSE(Shown(rows[4].Get(), "Accumulate_info"));

    for (int page = 2; page <= 5; ++page) {
        screen->OnClick_Btn_RightPage();
        ASSERT_TRUE(StepUntil([&] { return !loading->shown; }));
        ASSERT_EQ(screen->p_showingRankPage(), page);
    }
    ASSERT_TRUE(StepUntil([&] { return ShownPlaces(screen).size() == 5u; }));
    EXPECT_EQ(ShownPlaces(screen), (std::vector<std::string>{"41", "42", "43", "44", "45"}));
    EXPECT_EQ(Received("/tournament/rank/5/40/10"), 1);
    EXPECT_TRUE(Shown(screen, "RankInfo/Grid_Page/Label_Page_4/Sprite_Select_Line"));
    EXPECT_FALSE(Shown(screen, "RankInfo/Grid_Page/Label_Page_3/Sprite_Select_Line"));

    MarkRequests();
    screen->OnClick_Btn_RightPage();
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(screen->p_showingRankPage(), 5);
    EXPECT_FALSE(loading->shown) << "no page after the last is asked for";
}

// The last page of each league from the counts: 45 rows make 5 pages, 40
// make 4, a league without a count 1; a league tab shows and loads page 1.
TEST_F(TournamentRankTest, LeagueTabsLoadPageOneAndReadTheirLastPageFromTheCounts) {
    SignInFreshUser();
    pf::ManualWallClock clock(TournamentStart().AddMinutes(130));
    LocalSummary(2);
    ZuUIL_TournamentRank* screen = Open(Part::L_TournamentRank_RealTime);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->p_rankResult().has_value() && !loading->shown; }));
    const struct {
        LeagueBorder league;
        int lastPage;
        const char* path;
        std::size_t rows;
    } cases[] = {
        {LeagueBorder::DRAGON, 5, "/tournament/rank/5/0/10", 10},
        {LeagueBorder::BEAR, 4, "/tournament/rank/4/0/10", 10},
        {LeagueBorder::WOLF, 1, "/tournament/rank/2/0/10", 0},
        {LeagueBorder::FOX, 1, "/tournament/rank/1/0/10", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(screen->LastPage(c.league), c.lastPage);
        MarkRequests();
        screen->OnClick_Tab_League(c.league);
        ASSERT_TRUE(StepUntil([&] { return Received(c.path) == 1 && !loading->shown; }));
        ASSERT_TRUE(StepUntil([&] { return ShownPlaces(screen).size() == c.rows; }));
        EXPECT_EQ(screen->p_showingRankPage(), 1);
        std::vector<std::string> labels(ZuUIL_TournamentRank::PAGE_LABELS, "");
        for (int i = 0; i < c.lastPage; ++i) labels[i] = std::to_string(i + 1);
        EXPECT_EQ(PageLabels(screen), labels);
    }
}

// The page labels show the block of five holding the page; numbers past
// the last page stay empty.
TEST_F(TournamentRankTest, PageLabelsShowTheBlockHoldingThePage) {
    SignInFreshUser();
    pf::ManualWallClock clock(TournamentStart().AddMinutes(130));
    LocalSummary(2);
    ZuUIL_TournamentRank* screen = Open(Part::L_TournamentRank_RealTime);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->p_rankResult().has_value() && !loading->shown; }));
    TournamentApi::TournamentRankResult result;
    result.rankEntryCount = {{LeagueBorder::DRAGON, 80}, {LeagueBorder::LION, 100}};
    const struct {
        LeagueBorder league;
        int page;
        std::vector<std::string> labels;
        int highlighted;
    } cases[] = {
        {LeagueBorder::DRAGON, 7, {"6", "7", "8", "", ""}, 1},
        {LeagueBorder::LION, 7, {"6", "7", "8", "9", "10"}, 1},
        {LeagueBorder::LION, 10, {"6", "7", "8", "9", "10"}, 4},
        {LeagueBorder::LION, 11, {"6", "7", "8", "9", "10"}, 4},  // past the last: the last
        {LeagueBorder::LION, 0, {"1", "2", "3", "4", "5"}, 0},    // before the first: the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        screen->SetData(result, c.league);
        screen->SelectPage(c.page, false);
        EXPECT_EQ(PageLabels(screen), c.labels);
        for (int i = 0; i < ZuUIL_TournamentRank::PAGE_LABELS; ++i)
            EXPECT_EQ(Shown(screen, "RankInfo/Grid_Page/Label_Page_" + std::to_string(i) + "/Sprite_Select_Line"),
                      i == c.highlighted)
                << i;
    }
}

// The accumulated part: the own row with TP and wins, on its own league.
TEST_F(TournamentRankTest, TheAccumulatedPartShowsTheOwnPointsAndWins) {
    SignInFreshUser();
    pf::ManualWallClock clock(TournamentStart().AddMinutes(130));
    LocalSummary(2);
    dwtest::DevControl(*server, "/_dev/tournament/rank",
                       std::string(R"({"own": {"leagueBorder": 4, "ranking": 4, "score": 1234, "winCount": 3}})"));
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_TournamentRank, Part::L_TournamentRank_Accumulate);
    ZuUIL_TournamentRank* screen = ZuUIManager::Instance().p_tournamentRank();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->p_rankResult().has_value() && !loading->shown; }));
    EXPECT_EQ(screen->p_selectedLeague(), LeagueBorder::BEAR);
    EXPECT_TRUE(Shown(screen, "RankInfo/Participation/TP_Win_Number"));
    EXPECT_FALSE(Shown(screen, "RankInfo/Participation/Prize"));
    EXPECT_EQ(Text(screen, "RankInfo/Participation/TP_Win_Number/Label_TP_Number"), "1,234");
    EXPECT_EQ(Text(screen, "RankInfo/Participation/TP_Win_Number/Label_Win_Number"), "3");
    EXPECT_EQ(Text(screen, "RankInfo/Participation/Label_Rank_Number"), "Place 4");
    EXPECT_EQ(Text(screen, "RankInfo/Participation/Label_Rank"), "Top 10.0%") << "4 of the bear's 40";
    const auto& rows = screen->p_rankItems();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(Text(rows[0].Get(), "Accumulate_info/TP"), "450");
    EXPECT_EQ(Text(rows[0].Get(), "Accumulate_info/Win"), "45 wins");
    EXPECT_FALSE(Shown(rows[0].Get(), "RealTime_info"));
}

// The back key waits for the tournament summary before it returns.
TEST_F(TournamentRankTest, TheBackKeyReturnsToTheTournamentOnceTheSummaryArrived) {
    SignInFreshUser();
    pf::ManualWallClock clock(TournamentStart().AddMinutes(40));
    LocalSummary(1);
    ZuUIL_TournamentRank* screen = Open(Part::L_TournamentRank_RealTime);
    ASSERT_TRUE(screen);
    MarkRequests();
    EXPECT_TRUE(screen->OnBack());
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TournamentRank);
    ASSERT_TRUE(StepUntil([&] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Tournament; }));
    EXPECT_EQ(Received("/tournament/summary"), 1);
}

// Places 1 to 3, and an unplaced 0, are medals; above 3 a number.
TEST_F(TournamentRankTest, RowPlacesAreMedalsUpToThreeAndNumbersAbove) {
    pf::SceneObject* root = dwtest::InstantiateRegisteredTemplate(ZuUIL_TournamentRank_Item::TEMPLATE_NAME);
    ASSERT_TRUE(root);
    auto* row = root->GetComponent<ZuUIL_TournamentRank_Item>();
    ASSERT_TRUE(row);
    row->Init();
    const struct {
        int place;
        const char* icon;
        const char* number; // the number sprite, or none when the label shows
        const char* label;
    } cases[] = {
        {0, "Lobby_League_Mark_0", "Lobby_League_Rank_0", nullptr},
        {1, "Lobby_League_Mark_1", "Lobby_League_Rank_1", nullptr},
        {3, "Lobby_League_Mark_3", "Lobby_League_Rank_3", nullptr},
        {4, "Lobby_League_Mark_0", nullptr, "4"},
        {1000, "Lobby_League_Mark_0", nullptr, "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        row->SetRank(c.place);
        EXPECT_EQ(At(row, "RankIcon")->GetComponent<pf::ui::Sprite>()->SpriteName(), c.icon);
        EXPECT_EQ(Shown(row, "Sprite_Number"), c.number != nullptr);
        EXPECT_EQ(Shown(row, "Label_Number"), c.label != nullptr);
        if (c.number) {
            EXPECT_EQ(At(row, "Sprite_Number")->GetComponent<pf::ui::Sprite>()->SpriteName(), c.number);
        }
        if (c.label) {
            EXPECT_EQ(Text(row, "Label_Number"), c.label);
        }
    }
}

// A real-time row's state from its stage entries, during the final (not
// ended) and after the tournament's end.
TEST_F(TournamentRankTest, RowStatesFollowTheLastEntryOrTheQualifyingOneWhileTheFinalIsOpen) {
    pf::ManualWallClock clock(TournamentStart().AddMinutes(130));
    LocalSummary(2);
    const TournamentEntry prelim2{1, 2, LeagueBorder::FOX, 1};
    const TournamentEntry prelim5{1, 5, LeagueBorder::FOX, 1};
    const TournamentEntry finalOpen{2, 0, LeagueBorder::FOX, 1};
    const TournamentEntry final1{2, 1, LeagueBorder::FOX, 1};
    const TournamentEntry final6{2, 6, LeagueBorder::FOX, 1};
    const struct {
        const char* what;
        std::vector<TournamentEntry> entries;
        const char* text;
    } cases[] = {
        {"no entries", {}, ""},
        {"out in a preliminary", {prelim5}, "out in the preliminary"},
        {"second of a preliminary", {prelim2}, "preliminary: place 2"},
        {"the final still open", {prelim2, finalOpen}, "preliminary: place 2"},
        {"only an open final", {finalOpen}, ""},
        {"won the final", {prelim2, final1}, "won the final"},
        {"sixth of the final", {prelim2, final6}, "final: place 6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZuUIL_TournamentRank_Item::StateText(c.entries), c.text) << c.what;

    LocalSummary(0); // ended: a final without a place is judged as it stands
    EXPECT_EQ(ZuUIL_TournamentRank_Item::StateText({prelim2, finalOpen}), "final: place 0");
}

// Failures keep the player where they are and only log: a failed page
// empties the rows under the new page's labels, a failed summary of the
// other part leaves the panel as it was, and a failed tournament summary on
// the back key stays on this screen.
TEST_F(TournamentRankTest, FailedRequestsKeepThePanelAndThePlayerHere) {
    SignInFreshUser();
    pf::ManualWallClock clock(TournamentStart().AddMinutes(130));
    LocalSummary(2);
    ZuUIL_TournamentRank* screen = Open(Part::L_TournamentRank_RealTime);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->p_rankResult().has_value() && !loading->shown; }));
    ASSERT_EQ(ShownPlaces(screen).size(), 10u);
    const std::string state = Text(screen, "RankInfo/Label_State");
    // A server code of no rule of the error handler: the failure reaches the screen.
    dwtest::DevControl(*server, "/_dev/tournament/rank", std::string(R"({"code": 19999})"));

    MarkRequests();
    screen->OnClick_Btn_RightPage();
    ASSERT_TRUE(StepUntil([&] { return ShownPlaces(screen).empty(); })) << "a failed page empties the rows";
    EXPECT_EQ(Received("/tournament/rank/5/10/10"), 1);
    EXPECT_EQ(screen->p_showingRankPage(), 2);
    EXPECT_TRUE(Shown(screen, "RankInfo/Grid_Page/Label_Page_1/Sprite_Select_Line"));

    MarkRequests();
    screen->OnClick_Btn_AccumulateRank();
    ASSERT_TRUE(StepUntil([&] { return Received("/tournament/rank/summary/accrue") == 1 && !loading->shown; }));
    EXPECT_TRUE(Shown(screen, "RankInfo")) << "the panel as it was";
    EXPECT_EQ(Text(screen, "RankInfo/Label_State"), state);
    EXPECT_EQ(screen->p_selectedLeague(), LeagueBorder::DRAGON);

    dwtest::DevControl(*server, "/_dev/tournament/summary", std::string(R"({"code": 19999})"));
    MarkRequests();
    EXPECT_TRUE(screen->OnBack());
    ASSERT_TRUE(StepUntil([&] { return Received("/tournament/summary") == 1 && !loading->shown; }));
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_TournamentRank);
}

} // namespace
