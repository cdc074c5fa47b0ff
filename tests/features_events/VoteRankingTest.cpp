// The vote's ranking screen against the development server's vote paths:
// the characters by rank under the all-characters row, that row's voters
// asked at once, a reply's first 500 voters, the player's own place, and the
// tabs (the shown one sends nothing, one still being counted is refused).
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "features/events/vote/ZuUIL_Vote_Ranking.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/features_events/VoteScreenTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"
#include "core/app/ZuObjectFinder.h"
#include "tests/support/DevControl.h"

namespace {

using dwtest::VotePhaseType;
using dwtest::VoteRow;
using dwtest::VoteSchedule;
using dwtest::VoteStanding;
using Duskwarden::Model::ZuVoteResult;

// Phase 1 votes 0-10 h and is counted by 11 h; phase 2 counts until 21 h.
std::vector<Duskwarden::Model::VotePhase> RankingSeason() {
    // Phase 2 starts voting at hour 10, the same hour in which phase 1 starts being counted, so
    // the two rows overlap until 11. At hour 15 both phase 1 rows are over, while phase 2's
    // counting row has not even begun.
    return {VoteRow(VotePhaseType::PHASE_1, 0, 10),
            VoteRow(VotePhaseType::PHASE_1, 10, 11, VoteSchedule::CALCULATE_TIME),
            VoteRow(VotePhaseType::PHASE_2, 10, 20),
            VoteRow(VotePhaseType::PHASE_2, 20, 21, VoteSchedule::CALCULATE_TIME),
            VoteRow(VotePhaseType::VOTE_END, 30, 40)};
}

// The user number follows from the rank, so voters of different ranks are different users: rank 1
// is user 10001, rank 731 is user 10731.
ZuVoteResult Voter(int rank, int votes, const std::string& nickname = "v") {
    ZuVoteResult voter;
    voter.userNum = 10000 + rank;
    voter.nickname = nickname;
    voter.voteCount = votes;
    voter.rank = rank;
    return voter;
}

std::string RankingText(pf::ui::Label* label) { return label ? label->Text() : std::string("<none>"); }

class VoteRankingTest : public dwtest::VoteScreenTest {
protected:
    // The schedule and the hour are set before the scene changes, so the screen opens with them
    // already in place. A failed ASSERT here makes gtest skip the test body, so the tests can use
    // the screen pointer without checking it again.
    void SetUp() override {
        VoteScreenTest::SetUp();
        Vote().p_votePhaseList = RankingSeason();
        At(15); // phase 1 counted, phase 2 still voting
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote_Ranking, ZuE_UI_PART::None);
        screen = ZuUIManager::Instance().p_voteRanking();
        ASSERT_TRUE(screen);
        engine.Step(0.01f);
    }
    // Builds the path of one voters request for the test's user. The tests pass 101 for phase 1
    // and 200 for the whole vote, and class 0 for the all row: RankPath(101, 0) is
    // "/vote/rank/101/0/" followed by the user.
    std::string RankPath(int phase, int characterClass) const {
        return "/vote/rank/" + std::to_string(phase) + "/" + std::to_string(characterClass) + "/" + User();
    }
    // Gives the row objects in data order, so rows[0] is the all row whatever order the list holds
    // its items in. The sort works on a copy, and a missing item list gives an empty vector.
    std::vector<ZuUIL_Vote_Ranking_Item*> CharacterRows() const {
        auto rows = screen->p_characterList()->GetItemList<ZuUIL_Vote_Ranking_Item>(true);
        std::vector<ZuUIL_Vote_Ranking_Item*> out = rows ? *rows : std::vector<ZuUIL_Vote_Ranking_Item*>{};
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->p_dataIdx() < b->p_dataIdx(); });
        return out;
    }
    // Reads the ranks back from the labels, so it covers the row objects bound at that moment and
    // not the whole data. They are sorted: front() is the lowest rank shown and back() the
    // highest.
    std::vector<int> ShownVoterRanks() const {
        std::vector<int> ranks;
        if (auto rows = screen->p_voterList()->GetItemList<ZuUIL_Vote_Ranking_InfoItem>(true))
            for (auto* row : *rows)
                if (row->IsBound()) ranks.push_back(std::stoi(row->p_rankLabel()->Text()));
        std::sort(ranks.begin(), ranks.end());
        return ranks;
    }
    ZuUIL_Vote_Ranking* screen = nullptr;
};

TEST_F(VoteRankingTest, StandingsListByRankThenClassUnderTheAllRowWhoseVotersAreAskedAtOnce) {
    // Twenty characters of 1,000 votes each, two of them sharing rank 3 in
    // the reverse of their class order, one at 0 votes.
    std::vector<Duskwarden::Model::ZuVoteResultCharacter> standings;
    // Classes 20 down to 3 get ranks 21 down to 4, then class 2 and class 1 both get rank 3. Class
    // 2 goes in before class 1, so keeping the input order would fail the tie check below.
    for (int c = 20; c >= 1; --c) standings.push_back(VoteStanding(c, c <= 2 ? 3 : c + 1, 1000));
    standings.push_back(VoteStanding(21, 22, 0));
    screen->SetData(VotePhaseType::PHASE_1, standings);

    EXPECT_EQ(screen->p_curSelectedPhaseType(), VotePhaseType::PHASE_1);
    // Twenty-one standings and the all row in front of them.
    ASSERT_EQ(screen->p_characterList()->EntryCount(), 22);
    ASSERT_TRUE(StepUntil([&] { return Received(RankPath(101, 0)) == 1; })) << "the all row's voters at once";
    // The server having received the request does not mean the reply is on the screen yet. The
    // title is the sign of that, so the voter and own-place checks below wait for it.
    ASSERT_TRUE(StepUntil([&] { return !RankingText(screen->p_titleLabel()).empty(); }));

    const std::vector<ZuUIL_Vote_Ranking_Item*> rows = CharacterRows();
    // Only the first four rows are read, so the list need not have a row object for each of its 22
    // entries.
    ASSERT_GE(rows.size(), 4u);
    ASSERT_TRUE(rows[0]->p_itemData() && rows[0]->p_itemData()->isAll);
    EXPECT_TRUE(rows[0]->p_allObj()->ActiveSelf());
    // Twenty characters of 1,000 votes and one of 0 add up to 20,000.
    EXPECT_EQ(RankingText(rows[0]->p_votesLabel()), LocalizationDB::StringFormat("VOTE_COMMON_02", "20,000"));
    EXPECT_EQ(RankingText(rows[0]->p_rankLabel()), LocalizationDB::Dynamic("전체"));
    EXPECT_EQ(RankingText(rows[0]->p_characterLabel()), "");
    EXPECT_TRUE(rows[0]->p_selectedObj()->ActiveSelf()) << "the all row is the selection";
    EXPECT_EQ(rows[1]->p_itemData()->voteResult.characterClass, 1) << "rank 3 twice: the lower class first";
    EXPECT_EQ(rows[2]->p_itemData()->voteResult.characterClass, 2);
    EXPECT_EQ(rows[3]->p_itemData()->voteResult.characterClass, 3);
    EXPECT_FALSE(rows[1]->p_allObj()->ActiveSelf());
    EXPECT_FALSE(rows[1]->p_selectedObj()->ActiveSelf());

    // The sample's three phase-1 voters, the player not among them.
    EXPECT_EQ(RankingText(screen->p_titleLabel()),
              LocalizationDB::StringFormat("VOTE_RANKING_TITLE", ZuVoteManager::GetPhaseTitleFormat(VotePhaseType::PHASE_1),
                                           LocalizationDB::Dynamic("전체")));
    EXPECT_EQ(ShownVoterRanks(), (std::vector<int>{1, 2, 3}));
    // The reply has no entry for the player, so both own-place labels fall back to a dash.
    EXPECT_EQ(RankingText(screen->p_rankingLabel()), "-");
    EXPECT_EQ(RankingText(screen->p_votesLabel()), "-");
}

TEST_F(VoteRankingTest, AZeroVoteCharacterShowsAnEmptyVotesLabel) {
    // The all row sums its characters, so a single character at 0 votes leaves that row at 0 as
    // well, and both votes labels must be empty. The rank is still written.
    screen->SetData(VotePhaseType::PHASE_1, {VoteStanding(1, 1, 0)});
    const std::vector<ZuUIL_Vote_Ranking_Item*> rows = CharacterRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RankingText(rows[1]->p_votesLabel()), "");
    EXPECT_EQ(RankingText(rows[0]->p_votesLabel()), "") << "an all row of no votes";
    EXPECT_EQ(RankingText(rows[1]->p_rankLabel()), LocalizationDB::StringFormat("VOTE_COMMON_01", 1));
}

TEST_F(VoteRankingTest, AReplyOf731VotersShowsTheFirst500ByRank) {
    screen->SetData(VotePhaseType::PHASE_1, {VoteStanding(1, 1, 10)});
    ASSERT_TRUE(StepUntil([&] { return Received(RankPath(101, 0)) == 1; }));
    // The sample's three voters must have arrived before the hand-made reply goes in; a late
    // server reply could otherwise replace the 500 rows under test.
    ASSERT_TRUE(StepUntil([&] { return screen->p_voterList()->EntryCount() == 3; }));

    VoteApi::ZuVoteRankResult reply;
    for (int rank = 1; rank <= 731; ++rank) reply.voteAllRank.push_back(Voter(rank, 2000 - rank));
    // The shuffle makes the sort matter: cutting the first 500 in arrival order would let in ranks
    // above 500. The fixed seed gives each run of a build the same order.
    std::shuffle(reply.voteAllRank.begin(), reply.voteAllRank.end(), std::mt19937(7));
    // The reply is handed straight to the screen, so no server answer is involved in this step.
    screen->SelectRankCharacterItem(reply, 1);
    engine.Step(0.01f);
    EXPECT_EQ(screen->p_voterList()->EntryCount(), 500);
    const std::vector<int> shown = ShownVoterRanks();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1) << "the list opens at the first rank";

    // Scrolled to its last row, the list shows rank 500 and nothing after it.
    screen->p_voterList()->MoveToItemPos(499, false, 0.f, true);
    // Row objects take their new data during a step, so the labels are read only after it.
    // Positions count from 0, which makes 499 the 500th row.
    engine.Step(0.01f);
    const std::vector<int> end = ShownVoterRanks();
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back(), 500);

    // A reply without voters keeps the list.
    screen->SelectRankCharacterItem({}, 1);
    EXPECT_EQ(screen->p_voterList()->EntryCount(), 500);
}

TEST_F(VoteRankingTest, TheOwnPlaceShowsRanksFrom1To999) {
    // The limits sit on both sides of the range: 999 is still written and 1000 is not, nor are 0
    // and negative ranks. The votes are written whenever the player has an entry, even when the
    // rank is a dash, and without thousands separators.
    struct Case {
        std::vector<ZuVoteResult> mine;
        const char* rank;
        const char* votes;
    } cases[] = {
        {{}, "-", "-"},
        {{Voter(1, 1234567)}, "1", "1234567"},
        {{Voter(999, 3)}, "999", "3"},
        {{Voter(1000, 2)}, "-", "2"},
        {{Voter(0, 0)}, "-", "0"},
        {{Voter(-4, 5)}, "-", "5"},
    };
    // The cases share one screen, so each must also overwrite what the case before it left in the
    // labels.
    for (const Case& c : cases) {
        VoteApi::ZuVoteRankResult reply;
        reply.voteMyRank = c.mine;
        screen->SelectRankCharacterItem(reply, 2);
        const std::string name = c.mine.empty() ? "none" : std::to_string(c.mine.front().rank);
        EXPECT_EQ(RankingText(screen->p_rankingLabel()), c.rank) << name;
        EXPECT_EQ(RankingText(screen->p_votesLabel()), c.votes) << name;
    }
}

TEST_F(VoteRankingTest, TabsSendNothingForTheShownPhaseAndRefuseAPhaseStillCounted) {
    screen->SetData(VotePhaseType::PHASE_1, {VoteStanding(1, 1, 10)});
    ASSERT_TRUE(StepUntil([&] { return Received(RankPath(101, 0)) == 1; }));
    MarkRequests();

    // Phase 1 is already shown, so this click must end without asking for its result.
    screen->OnClick_Tab(VotePhaseType::PHASE_1);
    engine.Step(0.01f);
    EXPECT_EQ(Received("/vote/phaseResult/101"), 0);

    // The boxes shown so far are counted first, so the check after the tap proves that exactly one
    // new box came up.
    const std::size_t boxes = box->shown.size();
    // The tap goes through the tab widget rather than OnClick_Tab, so the button's own "Selected"
    // mark is tested too. Phase 2 is counted only from hour 21 and the clock stands at 15, hence
    // the refusal.
    dwtest::TapWidget(screen, "Anchor_L/Tabs/Grid_Tab/Tab_2ND");
    ASSERT_EQ(box->shown.size(), boxes + 1);
    EXPECT_EQ(box->Last().message, "VOTE_RANKING_DISABLE_POPUP");
    EXPECT_EQ(screen->p_curSelectedPhaseType(), VotePhaseType::PHASE_1);
    const auto& tabs = ZuUITabButton::GroupTabs(ZuE_TOOGLE_GROUP::L_Vote_Rank);
    for (const auto& tab : tabs)
        if (tab) {
            // After the refusal the mark must be on the first tab, not on the tapped one. A tab
            // without a mark object counts as not selected.
            pf::SceneObject* mark = ZuObjectFinder::FindChild(tab->gameObject(), "Selected");
            EXPECT_EQ(mark && mark->ActiveSelf(), tab->gameObject()->Name() == "Tab_1ST") << tab->gameObject()->Name();
        }
    EXPECT_EQ(Received("/vote/phaseResult/102"), 0);

    // The whole vote is always counted: its result and then its all row's voters.
    screen->OnClick_Tab(VotePhaseType::VOTE_END);
    // The voters request for 200 follows the phase result for 200, so waiting for the second one
    // covers both.
    ASSERT_TRUE(StepUntil([&] { return Received(RankPath(200, 0)) == 1; }));
    EXPECT_EQ(Received("/vote/phaseResult/200"), 1);
    EXPECT_EQ(screen->p_curSelectedPhaseType(), VotePhaseType::VOTE_END);
    ASSERT_TRUE(StepUntil([&] { return !RankingText(screen->p_titleLabel()).empty(); }));
    // The whole vote has its own title text, which takes only the row's name and no phase.
    EXPECT_EQ(RankingText(screen->p_titleLabel()), LocalizationDB::StringFormat("VOTE_RANKING_ALL_TITLE", LocalizationDB::Dynamic("전체")));
    ASSERT_TRUE(StepUntil([&] { return screen->p_voterList()->EntryCount() == 3; })) << "the sample's voters of every phase";
}

TEST_F(VoteRankingTest, AFailedPhaseResultKeepsTheShownTab) {
    screen->SetData(VotePhaseType::PHASE_1, {VoteStanding(1, 1, 10)});
    dwtest::DevControl(*server, "/_dev/vote/fail", R"({"path": "/vote/phaseResult/200"})");
    MarkRequests();
    screen->OnClick_Tab(VotePhaseType::VOTE_END);
    // The request's arrival alone is too early to check, as the failed reply may still be on its
    // way; the loading display going away marks it as handled.
    ASSERT_TRUE(StepUntil([&] { return Received("/vote/phaseResult/200") == 1 && !loading->shown; }));
    engine.Step(0.01f);
    EXPECT_EQ(screen->p_curSelectedPhaseType(), VotePhaseType::PHASE_1);
    // The one character and the all row from SetData are still listed.
    EXPECT_EQ(screen->p_characterList()->EntryCount(), 2);
}

TEST_F(VoteRankingTest, ClosingForgetsThePhaseSoAnyTabCountsAsAChange) {
    screen->SetData(VotePhaseType::PHASE_1, {VoteStanding(1, 1, 10)});
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None);
    // A click on the shown phase sends nothing. Had the closed screen kept PHASE_1, that tab would
    // stay silent at the next opening; REST differs from the phases the tabs pass in these tests.
    EXPECT_EQ(screen->p_curSelectedPhaseType(), VotePhaseType::REST);
    EXPECT_EQ(RankingText(screen->p_titleLabel()), "");
}

} // namespace
