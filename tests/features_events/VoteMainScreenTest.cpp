// The vote's main screen on a hand-moved clock against the development
// server's vote paths: the title, dates and vote button by the rows of the
// moment, the ranking button's phase and its refusal while that phase's
// counting is not complete, the vote button turning dimmed within a second
// of the counting's begin, the way to the voting screen, and the back key
// with the schedule panel open.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/ZuUIManager.h"
#include "features/events/vote/ZuUIL_Vote.h"
#include "features/events/vote/ZuUIL_Vote_Ranking.h"
#include "features/events/vote/ZuUIL_Vote_Voting.h"
#include "platform/ui/Label.h"
#include "tests/features_events/VoteScreenTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using dwtest::VotePhaseType;
using dwtest::VoteRow;
using dwtest::VoteSchedule;

// The test clock counts in hours, so one second is 1/3600.
constexpr double kMainSecond = 1.0 / 3600;

// Hours from kVoteBegin: a rest before phase 1; phases 1-3 vote 10 h each
// and count for 1 h after; phase 6 counts 50-51; the vote ends 60-70.
std::vector<Duskwarden::Model::VotePhase> MainSeason() {
    // Neighbouring rows overlap on purpose: between 10 and 11 phase 2 already votes while phase 1
    // is still being counted. Phase 3's counting row begins at 29, an hour before its voting row
    // ends. Nothing is scheduled from 31 to 40, and phases 4 and 5 have no rows.
    return {VoteRow(VotePhaseType::REST, -20, 0),
            VoteRow(VotePhaseType::PHASE_1, 0, 10),
            VoteRow(VotePhaseType::PHASE_1, 10, 11, VoteSchedule::CALCULATE_TIME),
            VoteRow(VotePhaseType::PHASE_2, 10, 20),
            VoteRow(VotePhaseType::PHASE_2, 20, 21, VoteSchedule::CALCULATE_TIME),
            VoteRow(VotePhaseType::PHASE_3, 20, 30),
            VoteRow(VotePhaseType::PHASE_3, 29, 31, VoteSchedule::CALCULATE_TIME),
            VoteRow(VotePhaseType::PHASE_6, 40, 50),
            VoteRow(VotePhaseType::PHASE_6, 50, 51, VoteSchedule::CALCULATE_TIME),
            VoteRow(VotePhaseType::VOTE_END, 50, 70)};
}

class VoteMainScreenTest : public dwtest::VoteScreenTest {
protected:
    void SetUp() override {
        VoteScreenTest::SetUp();
        // The season has to be in place before a test opens the screen, which takes its title,
        // dates and buttons from these rows.
        Vote().p_votePhaseList = MainSeason();
    }
    ZuUIL_Vote* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None);
        ZuUIL_Vote* screen = ZuUIManager::Instance().p_vote();
        EXPECT_TRUE(screen);
        return screen;
    }
    // Reads the object's own active flag, not that of its parents. A null object counts as not
    // shown, so a negative check also passes when the object does not exist.
    static bool Shown(pf::SceneObject* object) { return object && object->ActiveSelf(); }
};

TEST_F(VoteMainScreenTest, TitleDatesAndVoteButtonFollowTheRowsOfTheMoment) {
    struct Case {
        double at;
        const char* title;
        const char* dates;
        bool open;
        const char* refusal; // the dimmed button's box
    } cases[] = {
        {-5, "Rest", "VOTE_PHASE_DATE_0_MAIN_2", true, ""},
        {5, "Round 1", "VOTE_PHASE_DATE_1_MAIN_2", true, ""},
        {10.5, "Round 2", "VOTE_PHASE_DATE_2_MAIN_2", false, "VOTE_BTN_AGGREGATION_POPUP"},
        {12, "Round 2", "VOTE_PHASE_DATE_2_MAIN_2", true, ""},
        {65, "Final result", "-", false, "VOTE_BTN_DISABLE_POPUP"},
    };
    // One screen serves all the cases, so each Tick has to replace what the case before it left on
    // the labels and buttons.
    ZuUIL_Vote* screen = Open();
    for (const Case& c : cases) {
        // At 10.5 two rows hold: the title and dates come from phase 2's voting row, while phase
        // 1's counting row dims the button. At 65 only the VOTE_END row holds, which has no dates
        // and gives a different refusal.
        At(c.at);
        Tick();
        EXPECT_EQ(screen->p_titleLabel()->Text(), c.title) << c.at;
        EXPECT_EQ(screen->p_scheduleLabel()->Text(), c.dates) << c.at;
        EXPECT_EQ(Shown(screen->p_voteNormalBtn()), c.open) << c.at;
        EXPECT_EQ(Shown(screen->p_voteDimdBtn()), !c.open) << c.at;
        EXPECT_FALSE(Shown(screen->p_renewalTimeObj())) << c.at << ": no live window";
        // An open button would lead away to the voting screen, so only the dimmed one is tapped
        // here.
        if (c.open) continue;
        dwtest::TapWidget(screen, "Button_Vote_Dimd");
        EXPECT_EQ(box->Last().message, c.refusal) << c.at;
    }
}

TEST_F(VoteMainScreenTest, TheVoteButtonDimsWithinASecondOfTheCountingsBegin) {
    // Half a second before the counting begins at 10. One second later the clock stands half a
    // second past it, so a screen that refreshes less often than once a second would still show
    // the normal button.
    At(10 - 0.5 * kMainSecond);
    ZuUIL_Vote* screen = Open();
    EXPECT_TRUE(Shown(screen->p_voteNormalBtn()));
    PassSeconds(1);
    EXPECT_FALSE(Shown(screen->p_voteNormalBtn()));
    EXPECT_TRUE(Shown(screen->p_voteDimdBtn()));
}

TEST_F(VoteMainScreenTest, TheRankingButtonOpensThePreviousPhaseOnceItsCountingIsComplete) {
    struct Case {
        const char* name;
        double at;
        const char* path; // empty: refused with the box
    } cases[] = {
        {"rest: the phase before is rest", -5, ""},
        {"phase 1: the phase before is rest", 5, ""},
        {"phase 3 at the exact end of phase 2's counting", 21, ""},
        {"phase 3 after phase 2's counting", 21 + kMainSecond, "/vote/phaseResult/102"},
        {"the vote's end: phase 6", 65, "/vote/phaseResult/106"},
    };
    // The requested phase is the one before the current phase, except at the vote's end, where it
    // is phase 6. The end of a counting row still belongs to the counting: 21 exactly is refused,
    // one second later is accepted.
    ZuUIL_Vote* screen = Open();
    for (const Case& c : cases) {
        At(c.at);
        // Taken before the tap, so the check compares only what this tap added: one box for a
        // refusal, none for a request.
        const std::size_t boxes = box->shown.size();
        dwtest::TapWidget(screen, "Button_Ranking");
        if (*c.path) {
            // The request goes out asynchronously, so the engine is stepped until the server has
            // seen the path. The two accepted cases use different paths, which lets each expect a
            // count of exactly one.
            ASSERT_TRUE(StepUntil([&] { return Received(c.path) == 1; })) << c.name;
            EXPECT_EQ(box->shown.size(), boxes) << c.name;
        } else {
            ASSERT_EQ(box->shown.size(), boxes + 1) << c.name;
            EXPECT_EQ(box->Last().message, "VOTE_RANKING_DISABLE_POPUP") << c.name;
        }
    }
    // Phase 1's counted standings exist: the ranking screen follows, this
    // screen being the one to return to.
    At(12);
    // At 12 phase 2 is voting and phase 1's counting ended at 11, so phase 1 is the phase to show.
    dwtest::TapWidget(screen, "Button_Ranking");
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Vote_Ranking; }));
    EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::L_Vote);
    ZuUIL_Vote_Ranking* ranking = ZuUIManager::Instance().p_voteRanking();
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->p_curSelectedPhaseType(), VotePhaseType::PHASE_1) << "handed the phase's standings";
    EXPECT_GT(ranking->p_characterList()->EntryCount(), 1);
}

TEST_F(VoteMainScreenTest, TheVoteButtonLeadsToTheVotingScreenWithThePhasesCharacters) {
    At(5);
    ZuUIL_Vote* screen = Open();
    dwtest::TapWidget(screen, "Button_Vote_Normal");
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Vote_Voting; }));
    // The path's 101 stands for phase 1, as 102 and 106 do for phases 2 and 6 above. It is
    // unrelated to the skin code 101 checked further down.
    EXPECT_EQ(Received("/vote/allowedCharacter/101"), 1);
    EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::L_Vote);
    ZuUIL_Vote_Voting* voting = ZuUIManager::Instance().p_voteVoting();
    ASSERT_TRUE(voting);
    EXPECT_EQ(voting->p_scrollView()->EntryCount(), 4) << "the sample allows characters 1 to 4 in phase 1";
    EXPECT_EQ(voting->p_selectedSkinCode(), 101);
}

TEST_F(VoteMainScreenTest, BackWithTheSchedulePanelOpenClosesOnlyThePanel) {
    At(5);
    ZuUIL_Vote* screen = Open();
    EXPECT_FALSE(Shown(screen->p_schedulePanel()));
    dwtest::TapWidget(screen, "Button_Schedule");
    EXPECT_TRUE(Shown(screen->p_schedulePanel()));
    // True means that the screen has used the back key itself, here to close its panel, and the
    // scene must stay. With the panel gone the second call returns false and leaves the key to the
    // caller.
    EXPECT_TRUE(screen->OnBack());
    EXPECT_FALSE(Shown(screen->p_schedulePanel()));
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Vote);
    EXPECT_FALSE(screen->OnBack()) << "the next back key leaves the screen";
}

} // namespace
