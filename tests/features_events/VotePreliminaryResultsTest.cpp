// The preliminary results popup on the engine's game time: rows in and out
// of the phase's safe ranks, the reveal's speeds from 2 up to 5 towards the
// cut line, a skip that lets the dropping row finish and completes the rest
// at once, and the close and back key held off while the reveal plays.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <vector>

#include "core/ui/ZuUIPopupManager.h"
#include "features/events/vote/ZuUIL_Vote_PreliminaryResultsPopup.h"
#include "platform/lib/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Sprite.h"
#include "tests/features_events/VoteScreenTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using dwtest::VotePhaseType;
using dwtest::VoteRow;
using dwtest::VoteSchedule;
using dwtest::VoteStanding;
using Row = ZuUIL_Vote_PreliminaryResultsPopup_Item;

class VotePreliminaryResultsTest : public dwtest::VoteScreenTest {
protected:
    // Opens the popup on phase 2's counted standings of ranks 1..count
    // (handed over from the last rank up), its counting row with safeRank.
    ZuUIL_Vote_PreliminaryResultsPopup* Show(int count, int safeRank, std::vector<int> votes = {}) {
        // The safe rank travels in the counting row of the schedule, not in the popup's data, so
        // this row has to be set before SetData runs.
        Vote().p_votePhaseList = {VoteRow(VotePhaseType::PHASE_2, -10, -1, VoteSchedule::CALCULATE_TIME, safeRank)};
        ZuUIL_Vote_PreliminaryResultsPopup::PopupData data;
        data.phaseType = VotePhaseType::PHASE_2;
        data.scheduleType = VoteSchedule::CALCULATE_TIME;
        // The reversed order proves that the popup sorts by rank itself. Without given votes, rank
        // r of n gets 100 × (n - r + 1): with six rows rank 1 has 600 votes and rank 6 has 100.
        for (int rank = count; rank >= 1; --rank)
            data.votePhaseResult.push_back(VoteStanding(
                rank, rank, votes.empty() ? 100 * (count - rank + 1) : votes[static_cast<std::size_t>(rank - 1)],
                VoteSchedule::CALCULATE_TIME, VotePhaseType::PHASE_2));
        auto* popup = ZuUIPopupManager::Instance().p_votePreliminaryResults();
        EXPECT_TRUE(popup);
        // A gtest ASSERT cannot be used in a function that returns a value, so a null popup is
        // recorded as a failure here and stops the test at the caller's own ASSERT_TRUE.
        if (popup) popup->SetData(std::any(data));
        return popup;
    }
    // The pointers are the list's own row widgets, so they are read only while the popup still
    // holds its list. A list without items gives an empty vector.
    std::vector<Row*> Rows(ZuUIL_Vote_PreliminaryResultsPopup* popup) {
        auto items = popup->p_scrollView()->GetItemList<Row>(true);
        return items ? *items : std::vector<Row*>{};
    }
    // Frames of 50 ms until the condition holds (at most a minute of game time).
    bool StepFramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 1200 && !done(); ++i) engine.Step(0.05f);
        return done();
    }
    // The row the list springs to bring to its top (its target over the
    // 90 high rows); -1 while no spring was started.
    static float SpringRow(ZuUIL_Vote_PreliminaryResultsPopup* popup) {
        // A target of 450 means that row 5 goes to the top, since 450 / 90 = 5.
        const auto* spring = popup->p_scrollView()->gameObject()->GetComponent<pf::ui::SpringPanel>();
        return spring ? spring->target.y / 90.f : -1.f;
    }
    static bool Open() { return ZuUIPopupManager::Instance().GetActivePopup<ZuUIL_Vote_PreliminaryResultsPopup>(); }
    // Closes the popup and lets its closing fade end.
    void CloseFully(ZuUIL_Vote_PreliminaryResultsPopup* popup) {
        // Close only takes effect once the reveal is over, so callers wait for that first. Waiting
        // for the object to go inactive keeps the fade of one case out of the next, which shows
        // the popup again. The ASSERT ends this helper only, not the calling test.
        popup->Close();
        ASSERT_TRUE(StepFramesUntil([&] { return !popup->gameObject()->ActiveSelf(); }));
    }
};

TEST_F(VotePreliminaryResultsTest, RowsWithinTheSafeRanksAreInAndDropSlowerTowardsTheCutLine) {
    struct Case {
        int safeRank;
        std::vector<bool> in;
        std::vector<float> speeds;
    } cases[] = {
        {3, {true, true, true, false, false, false}, {2.f, 3.f, 4.f, 5.f, 5.f, 5.f}},
        {0, {false, false, false, false, false, false}, {5.f, 5.f, 5.f, 5.f, 5.f, 5.f}},
        {6, {true, true, true, true, true, true}, {2.f, 2.5f, 3.f, 3.5f, 4.f, 4.5f}},
    };
    // A row inside the safe ranks drops at 2 + 3 × index / safeRank: with 3 safe ranks that gives
    // 2, 3 and 4, with 6 it gives 2, 2.5, 3 and so on up to 4.5. Every row outside them drops at
    // 5, so a safe rank of 0 needs no division.
    for (const Case& c : cases) {
        ZuUIL_Vote_PreliminaryResultsPopup* popup = Show(6, c.safeRank);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->p_titleLabel()->Text(), "Round 2 preliminary results");
        EXPECT_TRUE(popup->p_isPlaying());
        EXPECT_TRUE(popup->p_skipButton()->ActiveSelf());
        ASSERT_TRUE(StepFramesUntil([&] { return !popup->p_isPlaying(); })) << c.safeRank;
        EXPECT_FALSE(popup->p_skipButton()->ActiveSelf());
        const std::vector<Row*> rows = Rows(popup);
        ASSERT_EQ(rows.size(), 6u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->IsSafe(), c.in[i]) << c.safeRank << " row " << i;
            EXPECT_EQ(rows[i]->p_rankingLabel()->Text(), "Rank " + std::to_string(i + 1));
            EXPECT_EQ(rows[i]->p_rankingLabel()->GetColor().ToColor32(),
                      c.in[i] ? (pf::Color32{255, 255, 255, 255}) : (pf::Color32{0xFF, 0x5D, 0x5D, 0xFF}));
            EXPECT_EQ(rows[i]->p_resultSprite()->SpriteName(), c.in[i] ? "Vote_In" : "Vote_Out");
            EXPECT_FLOAT_EQ(rows[i]->p_lastSpeed(), c.speeds[i]) << c.safeRank << " row " << i;
            // The reveal ran without a skip, so no row was jumped to its end and each was played
            // exactly once.
            EXPECT_FALSE(rows[i]->p_lastPlayedToEnd());
            EXPECT_EQ(rows[i]->p_playCount(), 1);
        }
        CloseFully(popup);
    }
}

TEST_F(VotePreliminaryResultsTest, SharesAreOfAllListedVotesAndReadZeroWithoutVotes) {
    struct Case {
        std::vector<int> votes;
        std::vector<float> shares;
    } cases[] = {{{60, 30, 10}, {0.6f, 0.3f, 0.1f}}, {{0, 0, 0}, {0.f, 0.f, 0.f}}};
    // The second case would divide 0 by 0. Its sliders must read 0 and not NaN.
    for (const Case& c : cases) {
        ZuUIL_Vote_PreliminaryResultsPopup* popup = Show(3, 2, c.votes);
        ASSERT_TRUE(popup);
        const std::vector<Row*> rows = Rows(popup);
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Shares and votes are checked before any game time passes: SetData fills them in, not
            // the reveal.
            EXPECT_FLOAT_EQ(rows[i]->p_slider()->Value(), c.shares[i]);
            EXPECT_EQ(rows[i]->p_votesLabel()->Text(), std::to_string(c.votes[i]) + " votes");
        }
        // The skip only shortens the wait. The popup still has to finish playing before CloseFully
        // can close it.
        dwtest::TapWidget(popup, "Button_Skip");
        ASSERT_TRUE(StepFramesUntil([&] { return !popup->p_isPlaying(); }));
        CloseFully(popup);
    }
}

TEST_F(VotePreliminaryResultsTest, ASkipLetsTheDroppingRowFinishAndCompletesTheRestAtOnce) {
    ZuUIL_Vote_PreliminaryResultsPopup* popup = Show(10, 5);
    ASSERT_TRUE(popup);
    std::vector<Row*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 10u);
    // A play count of 1 marks the moment at which the fourth row starts to drop, so rows 0 to 3
    // have been played and rows 4 to 9 have not.
    ASSERT_TRUE(StepFramesUntil([&] { return rows[3]->p_playCount() == 1; }));
    EXPECT_EQ(popup->p_visibleCount(), 4) << "a 450 high view of 90 high rows";
    dwtest::TapWidget(popup, "Button_Skip");
    EXPECT_TRUE(popup->p_isPlaying()) << "the dropping row finishes first";
    ASSERT_TRUE(StepFramesUntil([&] { return !popup->p_isPlaying(); }));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(rows[i]->p_lastPlayedToEnd()) << i;
    // Ten rows with four counted as visible: 10 - 4 - 1 = 5.
    EXPECT_FLOAT_EQ(SpringRow(popup), 5.f) << "the list springs to index 10 - V - 1";
    // Skipped rows get the fixed speed 2 instead of their own: row 4 would otherwise drop at 2 + 3
    // × 4 / 5 = 4.4 and the rows after it at 5. The play count of 1 shows that the skip did not
    // play any row twice.
    for (int i = 4; i < 10; ++i) {
        EXPECT_TRUE(rows[i]->p_lastPlayedToEnd()) << i;
        EXPECT_FLOAT_EQ(rows[i]->p_lastSpeed(), 2.f) << i;
        EXPECT_EQ(rows[i]->p_playCount(), 1) << i;
    }
}

TEST_F(VotePreliminaryResultsTest, TheListScrollsOneRowADropOnceTheDropsPassTheVisibleRows) {
    // With 4 rows counted as visible, the drop of row i brings row i - 4 to the top, starting with
    // row 5. Row 4 would only give row 0, where the list already stands, and no spring is started.
    ZuUIL_Vote_PreliminaryResultsPopup* popup = Show(8, 2);
    ASSERT_TRUE(popup);
    std::vector<Row*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 8u);
    struct Case {
        int dropping;
        float topRow; // -1: not scrolled yet
    } cases[] = {{0, -1.f}, {4, -1.f}, {5, 1.f}, {6, 2.f}, {7, 3.f}};
    for (const Case& c : cases) {
        // Read in the first frame in which the row drops, so the scroll must start no later than
        // the drop itself.
        ASSERT_TRUE(StepFramesUntil([&] { return rows[static_cast<std::size_t>(c.dropping)]->p_playCount() == 1; }));
        EXPECT_FLOAT_EQ(SpringRow(popup), c.topRow) << "row " << c.dropping << " drops";
    }
}

TEST_F(VotePreliminaryResultsTest, NeitherCloseNorBackEndsTheRevealButAfterItBackCloses) {
    ZuUIL_Vote_PreliminaryResultsPopup* popup = Show(4, 2);
    ASSERT_TRUE(popup);
    // One frame lets the reveal get under way. The ten frames after the two attempts give a
    // wrongly accepted close half a second to show.
    engine.Step(0.05f);
    ZuUIPopupManager::Instance().OnBack();
    popup->Close();
    for (int i = 0; i < 10; ++i) engine.Step(0.05f);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(popup->p_isPlaying());
    ASSERT_TRUE(StepFramesUntil([&] { return !popup->p_isPlaying(); }));
    // The end of the reveal does not close the popup by itself.
    EXPECT_TRUE(Open());
    ZuUIPopupManager::Instance().OnBack();
    // The manager drops the popup from its active ones at once, while its object stays active
    // until the fade has ended. The list is checked only after that.
    EXPECT_FALSE(Open());
    EXPECT_TRUE(StepFramesUntil([&] { return !popup->gameObject()->ActiveSelf(); }));
    EXPECT_EQ(popup->p_scrollView()->EntryCount(), 0) << "closing drops the list";
}

} // namespace
