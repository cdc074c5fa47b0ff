// The situation board of the vote's main screen, hosted by the screen itself
// on a hand-moved clock against the development server's standings: the
// ranking a dead-line and a live window list with their shares, the counting
// wait of an open window's first 10 s, the ranking fetched at most every
// 30 s (and again after a request that failed), the stored standings shown
// on reopening, and the results button of a timeline row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/events/vote/ZuUIL_Vote.h"
#include "features/events/vote/ZuUIL_Vote_Item.h"
#include "features/events/vote/ZuUIL_Vote_PreliminaryResultsPopup.h"
#include "features/events/vote/ZuUIL_Vote_SituationBoard.h"
#include "platform/ui/Label.h"
#include "tests/features_events/VoteScreenTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using dwtest::VotePhaseType;
using dwtest::VoteRow;
using dwtest::VoteSchedule;
using dwtest::VoteStanding;
using Item = ZuUIL_Vote_Item::ItemData;

// At takes hours from the vote's begin, so this is one second in that unit: At(1 + kBoardSecond)
// puts the clock at 1 h 1 s.
constexpr double kBoardSecond = 1.0 / 3600;

// The tests set the phase list, and where the moment matters the clock, before they call Open,
// because the screen chooses its board from both as it opens. The board is reached through the
// real screen, so the screen's own refresh drives it as well.
class VoteSituationBoardTest : public dwtest::VoteScreenTest {
protected:
    // gtest's ASSERT macros need a function that returns void, so a missing screen is recorded
    // here with EXPECT and the pointer is returned all the same.
    ZuUIL_Vote* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None);
        ZuUIL_Vote* screen = ZuUIManager::Instance().p_vote();
        EXPECT_TRUE(screen);
        return screen;
    }
    // Going to the lobby closes the vote screen but leaves the manager's stored standings alone;
    // the reopening test depends on that.
    void Leave() { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None); }
    ZuUIL_Vote_SituationBoard& Board(ZuUIL_Vote* screen) { return *screen->p_situationBoard(); }
    // The rows the board lists, in order.
    static std::vector<Item> Rows(ZuUIL_Vote_SituationBoard& board) {
        std::vector<Item> rows;
        ZuUIScrollView* view = board.p_scrollView();
        // The list comes back as an optional. A missing view and a missing list both end as no
        // rows, so an empty result means that nothing is listed, whatever the cause.
        auto items = view ? view->GetItemList<ZuUIL_Vote_Item>(true) : std::nullopt;
        if (!items) return rows;
        // Items with nothing bound are skipped. The cast must name exactly the type the board
        // binds, since any_cast throws on another one.
        for (ZuUIL_Vote_Item* item : *items)
            if (const auto* bound = item->BoundData()) rows.push_back(std::any_cast<Item>(bound->data));
        return rows;
    }
    // Counts the ranking requests the server received for phase 101. The last path part is the
    // schedule: the tests see "12" for the live cumulative window and "11" for the dead line.
    int Casts(const std::string& schedule = "12") const { return Received("/vote/broadCast/101/" + schedule); }
};

TEST_F(VoteSituationBoardTest, TheRankingListsByRankWithSharesOfTheListedVotes) {
    Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_1, 0, 10)};
    ZuUIL_Vote_SituationBoard& board = Board(Open());
    // In the first row ranks 1 to 4 drop out before the shares are taken: 40 + 30 + 20 + 10 = 100,
    // so rank 5 has 0.4. Over all 360 votes it would have 0.11. The row without votes checks that
    // a total of 0 gives shares of 0 and not a division by zero.
    struct Case {
        const char* name;
        VoteSchedule schedule;
        // Counts for the dead line only: the live row passes 5 with just two ranks, and both are
        // still listed with their names.
        int safeRank;
        std::vector<int> votes; // ranks 1, 2, ... in a shuffled order below
        std::vector<int> ranks; // listed, in order
        std::vector<float> shares;
        int unknownRank; // 0: none hidden
    } cases[] = {
        {"a dead line lists from the safe rank down", VoteSchedule::OPEN_DEAD_LINE, 5,
         {80, 70, 60, 50, 40, 30, 20, 10}, {5, 6, 7, 8}, {0.4f, 0.3f, 0.2f, 0.1f}, 5},
        {"a live window lists everyone", VoteSchedule::OPEN_LIVE_CUMULATIVE_VOTE, 5, {30, 10}, {1, 2}, {0.75f, 0.25f}, 0},
        {"no votes at all share 0", VoteSchedule::OPEN_LIVE_CUMULATIVE_VOTE, 0, {0, 0, 0}, {1, 2, 3}, {0.f, 0.f, 0.f}, 0},
        {"a dead line at safe rank 1 hides the leader", VoteSchedule::OPEN_DEAD_LINE, 1, {3, 1}, {1, 2}, {0.75f, 0.25f}, 1},
    };
    // One board takes all the rows in turn, so each SetData must also replace what the row before
    // it listed.
    for (const Case& c : cases) {
        auto list = std::make_shared<ZuVoteManager::Standings>();
        // Filled from the last rank to the first, so the ascending order checked below can only
        // come from the board's own sorting.
        for (int rank = static_cast<int>(c.votes.size()); rank >= 1; --rank)
            list->push_back(VoteStanding(rank, rank, c.votes[static_cast<std::size_t>(rank - 1)], c.schedule));
        // The board works on the shared list itself, so what it removes is gone for every holder
        // of the pointer. That is why each row builds a new list.
        board.SetData(list, c.schedule, c.safeRank);
        const std::vector<Item> rows = Rows(board);
        // Fatal, because the loop below indexes ranks and shares by the row number.
        ASSERT_EQ(rows.size(), c.ranks.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].voteResultCharacter.rank, c.ranks[i]) << c.name;
            EXPECT_FLOAT_EQ(rows[i].voteCountPercent, c.shares[i]) << c.name;
            // No standing has rank 0, so with unknownRank 0 this demands that every listed row
            // shows its character.
            EXPECT_EQ(rows[i].isUnknownCharacter, rows[i].voteResultCharacter.rank == c.unknownRank) << c.name;
        }
        EXPECT_EQ(list->size(), c.ranks.size()) << c.name << ": the hidden ranks leave the stored list too";
    }
}

TEST_F(VoteSituationBoardTest, AnUnknownRowHidesTheCharacterButKeepsRankAndVotes) {
    Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_1, 0, 10)};
    ZuUIL_Vote_SituationBoard& board = Board(Open());
    auto list = std::make_shared<ZuVoteManager::Standings>(
        ZuVoteManager::Standings{VoteStanding(1, 4, 12345, VoteSchedule::OPEN_DEAD_LINE),
                                 VoteStanding(2, 5, 1000, VoteSchedule::OPEN_DEAD_LINE)});
    // The safe rank equals the best rank in the list, so nothing is dropped and only the first row
    // becomes unknown.
    board.SetData(list, VoteSchedule::OPEN_DEAD_LINE, 4);
    auto items = board.p_scrollView()->GetItemList<ZuUIL_Vote_Item>(true);
    // Both entries are indexed below, so a shorter list has to end the test here.
    ASSERT_TRUE(items && items->size() == 2u);
    // The name alone is replaced. The rank and the votes, grouped by thousands, stay readable on
    // the same row.
    EXPECT_EQ((*items)[0]->p_nameLabel()->Text(), "Unknown");
    EXPECT_EQ((*items)[0]->p_rankLabel()->Text(), "Rank 4");
    EXPECT_EQ((*items)[0]->p_votesLabel()->Text(), "12,345 votes");
    EXPECT_NE((*items)[1]->p_nameLabel()->Text(), "Unknown");
    EXPECT_EQ((*items)[1]->p_votesLabel()->Text(), "1,000 votes");
}

TEST_F(VoteSituationBoardTest, AnOpenWindowWaitsTenSecondsThenAsksAtMostEveryThirtySeconds) {
    Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_1, 0, 10),
                              VoteRow(VotePhaseType::PHASE_1, 1, 10, VoteSchedule::OPEN_LIVE_CUMULATIVE_VOTE)};
    // One second into the live window that begins at hour 1, so nine of the ten seconds of waiting
    // are left.
    At(1 + kBoardSecond);
    ZuUIL_Vote* screen = Open();
    ZuUIL_Vote_SituationBoard& board = Board(screen);
    EXPECT_EQ(board.p_shownSituation(), 2) << "the counting wait";
    // The wait is measured from the window's begin and not from the opening of the screen: 1 h 10
    // s, although the screen opened at 1 h 1 s.
    EXPECT_EQ(board.GetAggregationEndTime(), dwtest::kVoteBegin.AddHours(1).AddSeconds(10));
    EXPECT_TRUE(board.p_timeLabel()->IsRunning());
    EXPECT_FALSE(screen->p_renewalTimeObj()->ActiveSelf()) << "no refresh countdown while the board waits";
    // 1 + 8 = 9 s after the begin, the last whole second at which the board must still wait and
    // send nothing.
    PassSeconds(8);
    EXPECT_EQ(board.p_shownSituation(), 2) << "9 s after the begin";
    EXPECT_EQ(Casts(), 0);

    PassSeconds(1); // 10 s after the begin
    EXPECT_EQ(board.p_shownSituation(), 4);
    // The rows are filled by the reply, so they can only be read once the request has been
    // answered.
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Casts(), 1);
    ASSERT_FALSE(Rows(board).empty());
    EXPECT_EQ(Rows(board)[0].voteResultCharacter.characterClass, 1) << "the sample's leader";
    Tick(); // the screen's next refresh, on the same second
    EXPECT_TRUE(screen->p_renewalTimeObj()->ActiveSelf());
    EXPECT_EQ(screen->p_renewalTimeLabel()->Text(), "Refresh in 30s");

    // The cool-down runs from the reply: after 29 of its 30 s the label shows the last second and
    // no second request has gone out.
    PassSeconds(29);
    EXPECT_EQ(screen->p_renewalTimeLabel()->Text(), "Refresh in 1s");
    EXPECT_EQ(Casts(), 1) << "29 s after the reply";
    PassSeconds(1);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Casts(), 2) << "30 s after the reply";
    // The reply alone does not rewrite the label; the screen's next refresh does, hence the tick
    // before the text is read.
    Tick();
    EXPECT_EQ(screen->p_renewalTimeLabel()->Text(), "Refresh in 30s") << "new standings restart the countdown";
}

TEST_F(VoteSituationBoardTest, AFailedRankingIsAskedAgainOneCoolDownLater) {
    Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_1, 0, 10),
                              VoteRow(VotePhaseType::PHASE_1, 1, 10, VoteSchedule::OPEN_DEAD_LINE, 2)};
    // The server refuses this one path until the setting is cleared further down; other requests
    // are not affected.
    dwtest::DevControl(*server, "/_dev/vote/fail", R"({"path": "/vote/broadCast/101/11", "code": 9999})");
    At(1);
    // Eleven seconds after the window's begin the counting wait is over, so opening the screen
    // asks for the ranking at once.
    PassSeconds(11);
    ZuUIL_Vote_SituationBoard& board = Board(Open());
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Casts("11"), 1);
    EXPECT_TRUE(Rows(board).empty());
    // An empty path ends the refusal before the cool-down does, so the second request, 30 s after
    // the first, can succeed.
    dwtest::DevControl(*server, "/_dev/vote/fail", R"({"path": ""})");
    PassSeconds(29);
    EXPECT_EQ(Casts("11"), 1) << "the failed request still blocks within the cool-down";
    PassSeconds(1);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Casts("11"), 2);
    // The window's safe rank is 2, so the sample's leader is dropped and the one row left is the
    // hidden one.
    const std::vector<Item> rows = Rows(board);
    ASSERT_EQ(rows.size(), 1u) << "the sample's dead line from rank 2";
    EXPECT_EQ(rows[0].voteResultCharacter.rank, 2);
    EXPECT_TRUE(rows[0].isUnknownCharacter);
}

TEST_F(VoteSituationBoardTest, ReopenedWithinTheCoolDownTheBoardShowsTheStoredStandings) {
    Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_1, 0, 10),
                              VoteRow(VotePhaseType::PHASE_1, 1, 10, VoteSchedule::OPEN_LIVE_CUMULATIVE_VOTE)};
    At(1);
    // Past the ten seconds of waiting, so the first opening sends its request immediately and the
    // reply starts the 30 s.
    PassSeconds(11);
    Open();
    ASSERT_TRUE(Answered());
    ASSERT_EQ(Casts(), 1);
    // The steps add up to the cool-down: 5 s on the screen, 5 s in the lobby, then 19 + 1 s after
    // reopening make 30. Leaving the screen neither stops nor restarts the count.
    PassSeconds(5);
    Leave();
    PassSeconds(5);
    ZuUIL_Vote_SituationBoard& board = Board(Open());
    // The rows are there right after opening, with no wait for an answer: they come from the
    // manager's stored list.
    EXPECT_EQ(Rows(board).size(), 4u) << "the stored standings, without a request";
    EXPECT_EQ(Casts(), 1);
    PassSeconds(19);
    EXPECT_EQ(Casts(), 1);
    PassSeconds(1);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Casts(), 2) << "30 s after the first reply";
}

TEST_F(VoteSituationBoardTest, ATimelineRowShowsThePreviousPhasesResultsBehindItsButton) {
    // The results belong to the phase before the one shown, so phase 3 asks for 102 and phase 2
    // for 101. The two paths differ, so each row's request count starts from 0.
    struct Case {
        VotePhaseType shown;
        const char* title;
        const char* path;
        bool opens; // the sample has counted results of phase 1 only
    } cases[] = {
        {VotePhaseType::PHASE_3, "Round 2: results", "/vote/phaseResult/102", false},
        {VotePhaseType::PHASE_2, "Round 1: results", "/vote/phaseResult/101", true},
    };
    for (const Case& c : cases) {
        // At hour 1 the row of the shown phase is the current one, and the dead line at hour 5 is
        // the next. The counting row of phase 1 lies in the past and must not be picked.
        Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_1, -20, -10),
                                  VoteRow(VotePhaseType::PHASE_1, -10, -9, VoteSchedule::CALCULATE_TIME, 2),
                                  VoteRow(c.shown, 0, 10), VoteRow(c.shown, 5, 10, VoteSchedule::OPEN_DEAD_LINE),
                                  VoteRow(VotePhaseType::VOTE_END, 10, 20)};
        At(1);
        ZuUIL_Vote_SituationBoard& board = Board(Open());
        EXPECT_EQ(board.p_shownSituation(), 3) << c.path;
        EXPECT_EQ(board.p_titleLabel()->Text(), c.title);
        EXPECT_EQ(board.p_timeDescLabel()->Text(), "VOTE_MAIN_BOARD_TIME_1") << "the next row is a dead line";
        EXPECT_TRUE(board.p_timeLabel()->IsRunning());
        // Calls the button's handler directly. The popup can open only after the server has
        // replied, so the answer is awaited before the popup is looked at.
        board.OnClick_Btn_Situation03_Result();
        ASSERT_TRUE(Answered());
        EXPECT_EQ(Received(c.path), 1);
        // The pointer alone does not say that the popup is open, so its content is read only in
        // the row where it must have opened.
        auto* popup = ZuUIPopupManager::Instance().p_votePreliminaryResults();
        EXPECT_EQ(ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Vote_PreliminaryResultsPopup>(), c.opens) << c.path;
        if (c.opens) {
            EXPECT_EQ(popup->p_titleLabel()->Text(), "Round 1 preliminary results");
            EXPECT_EQ(popup->p_scrollView()->EntryCount(), 3);
        }
        // The next row needs a newly opened screen that reads its own phase list.
        Leave();
    }
}

TEST_F(VoteSituationBoardTest, TheVotesEndShowsTheFinalResultButtonWithoutCountdown) {
    // Phase 6 ends at the hour the end row begins, so at hour 1 only the end row is running and
    // the title names the phase before it.
    Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_6, -10, 0), VoteRow(VotePhaseType::VOTE_END, 0, 10)};
    At(1);
    ZuUIL_Vote_SituationBoard& board = Board(Open());
    EXPECT_EQ(board.p_shownSituation(), 3);
    EXPECT_EQ(board.p_titleLabel()->Text(), "Round 6: results");
    EXPECT_EQ(board.p_timeDescLabel()->Text(), "VOTE_MAIN_BOARD_TIME_7");
    EXPECT_FALSE(board.p_timeLabel()->IsRunning());
    // The same handler as on a timeline row, but after the vote's end it changes the scene at once
    // instead of fetching a phase result, so no answer is awaited.
    board.OnClick_Btn_Situation03_Result();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Vote_Result);
}

TEST_F(VoteSituationBoardTest, TheFirstPhaseShowsTheEmptyBoardAndACountingRowItsWait) {
    // The two rows overlap from hour 9 to 10. In that hour the counting row has to win over the
    // voting row.
    Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_1, 0, 10),
                              VoteRow(VotePhaseType::PHASE_1, 9, 11, VoteSchedule::CALCULATE_TIME)};
    At(1);
    ZuUIL_Vote_SituationBoard& board = Board(Open());
    // Phase 1 has no earlier phase whose results could be shown, so the board stays empty instead
    // of offering the button.
    EXPECT_EQ(board.p_shownSituation(), 1);
    EXPECT_EQ(board.p_titleLabel()->Text(), "VOTE_MAIN_BOARD_CONTENTS_EMPTY");
    // 9.5 lies inside both rows. Moving the clock changes nothing on an open screen until the next
    // tick makes it look again.
    At(9.5);
    Tick();
    EXPECT_EQ(board.p_shownSituation(), 2);
    EXPECT_EQ(board.p_titleLabel()->Text(), "Round 1: counting the votes");
    EXPECT_EQ(board.p_timeDescLabel()->Text(), "Round 1 counting ends in");
    EXPECT_TRUE(board.p_timeLabel()->IsRunning());
}

} // namespace
