// The vote's windows on the lobby: the navigation bar's vote view from the
// first phase's begin to the vote's end, the banner strip's mini banner to
// the end of the sixth phase's counting, each tested at its edges on a
// hand-moved clock, and their slots.
#include "features/events/vote/ZuVoteManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUITypes.h"
#include "features/events/EventsRegistration.h"
#include "lobby/LobbyEvents.h"
#include "platform/engine/Engine.h"
#include "platform/lib/WallClock.h"

namespace {

using Duskwarden::Model::VotePhase;
using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

// The origin of the calendar: rows and clocks here are placed in hours or seconds from it, so an
// expected time such as kBegin.AddHours(62) can be read straight off a season's table.
const pf::DateTime kBegin(2026, 6, 1, 10, 0, 0, pf::DateTimeKind::Local);

// Leaving the schedule out makes a voting row, and that holds for REST and VOTE_END rows too.
// Hours may be negative, for a row that lies before kBegin, or fractional, where 1.0 / 3600 is one
// second.
VotePhase Phase(ZuE_VOTE_PHASE_TYPE type, double beginHours, double endHours,
                ZuE_VOTE_SCHEDULE_TYPE schedule = ZuE_VOTE_SCHEDULE_TYPE::BASIC_VOTE) {
    VotePhase phase;
    // The row keeps both enums as plain integers, which is why VoteRowName can print them without
    // a cast.
    phase.phaseType = static_cast<std::int32_t>(type);
    phase.voteScheduleType = static_cast<std::int32_t>(schedule);
    phase.beginDtm = kBegin.AddHours(beginHours);
    phase.endDtm = kBegin.AddHours(endHours);
    return phase;
}

// Phase 1 opens at kBegin; phase 6 votes from hour 50 to 60 and counts to
// hour 62; the vote ends at hour 70.
std::vector<VotePhase> Season() {
    // No row covers hours 10 to 50. The sixth phase has two rows that differ in schedule type, so
    // a lookup by phase alone would find the voting row, ending at 60, before the counting row,
    // ending at 62.
    return {Phase(ZuE_VOTE_PHASE_TYPE::PHASE_1, 0, 10), Phase(ZuE_VOTE_PHASE_TYPE::PHASE_6, 50, 60),
            Phase(ZuE_VOTE_PHASE_TYPE::PHASE_6, 60, 62, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME),
            Phase(ZuE_VOTE_PHASE_TYPE::VOTE_END, 62, 70)};
}

// GoogleTest builds a new fixture for each test, so each one starts with a manager that has no
// phases, and whatever a test writes into the list ends with it.
class ZuVoteManagerTest : public ::testing::Test {
protected:
    pf::Engine engine; // its static reset drops the manager and empties the slots
    // Members are initialised in the order they are declared, so the manager is fetched once the
    // engine exists. Swapping the two lines would fetch it before there is an engine.
    ZuVoteManager& vote = *ZuVoteManager::Instance();
};

// Both windows include their begin and exclude their end: at hour 0 they are open, at hour 62 the
// banner is already closed, and at hour 70 the vote view is too.
TEST_F(ZuVoteManagerTest, TheWindowsOpenAtTheFirstPhaseAndCloseAtTheirEnds) {
    vote.p_votePhaseList = Season();
    struct Case {
        double atHours;
        bool voteView;
        bool miniBanner;
    } cases[] = {
        {-1.0 / 3600, false, false}, // a second before phase 1
        {0, true, true},
        {62 - 1.0 / 3600, true, true},
        {62, true, false}, // the sixth phase's counting is over
        {70 - 1.0 / 3600, true, false},
        {70, false, false}, // the vote's end
    };
    for (const Case& c : cases) {
        // The clock lives for one pass of the loop, so the next case sets its own time. The hour
        // is streamed into each check because a failure would not otherwise tell which case broke.
        const pf::ManualWallClock clock(kBegin.AddHours(c.atHours));
        EXPECT_EQ(vote.IsShowVoteView(), c.voteView) << c.atHours;
        EXPECT_EQ(vote.IsShowMiniBanner(), c.miniBanner) << c.atHours;
    }
    // No hand-set clock is alive here: the expiry comes from the counting row's end alone, 62 and
    // not the voting row's 60, whatever the time is.
    EXPECT_EQ(vote.GetMiniBannerExpireTime(), kBegin.AddHours(62));
}

// The clock stands at hour 1, inside the rows given below, so a window found closed is closed for
// want of a row and not because of the hour.
TEST_F(ZuVoteManagerTest, AMissingRowClosesItsWindow) {
    const pf::ManualWallClock clock(kBegin.AddHours(1));
    EXPECT_FALSE(vote.IsShowVoteView()) << "no phases yet";
    // Without a counting row for the sixth phase there is no end to report, and MinValue stands
    // for that.
    EXPECT_EQ(vote.GetMiniBannerExpireTime(), pf::DateTime::MinValue);
    vote.p_votePhaseList = {Phase(ZuE_VOTE_PHASE_TYPE::PHASE_1, 0, 10)};
    EXPECT_FALSE(vote.IsShowVoteView()) << "no VOTE_END row";
    EXPECT_FALSE(vote.IsShowMiniBanner()) << "no sixth phase";
    // This row runs to hour 62 just as the counting does in Season, and covers the current hour.
    // Only its schedule type, BASIC_VOTE by default, keeps the banner closed.
    vote.p_votePhaseList = {Phase(ZuE_VOTE_PHASE_TYPE::PHASE_1, 0, 10), Phase(ZuE_VOTE_PHASE_TYPE::PHASE_6, 0, 62)};
    EXPECT_FALSE(vote.IsShowMiniBanner()) << "the sixth phase's voting row is not its counting";
    // The counting row and the end row are both present and current, which leaves the absent
    // PHASE_1 row as the one reason for the view to stay closed.
    vote.p_votePhaseList = {Phase(ZuE_VOTE_PHASE_TYPE::PHASE_6, 0, 10, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME),
                            Phase(ZuE_VOTE_PHASE_TYPE::VOTE_END, 0, 70)};
    EXPECT_FALSE(vote.IsShowVoteView()) << "no first phase";
}

// Here the schedule goes in and the answers come out through the role the lobby uses, so the test
// also covers the registration that ties the role to the manager.
TEST_F(ZuVoteManagerTest, TheLobbysRoleAnswersTheBannersExpiryOnlyWhileItShows) {
    RegisterFeaturesEvents();
    dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
    // An assertion and not an expectation, since the pointer is used on the next line.
    ASSERT_TRUE(events);
    events->SetVotePhaseList(Season());
    {
        // The inner block ends this clock before the one for hour 65 is made.
        const pf::ManualWallClock clock(kBegin.AddHours(1));
        EXPECT_EQ(events->GetVoteMiniBannerExpireTime(), kBegin.AddHours(62));
        EXPECT_TRUE(events->IsShowVoteView());
    }
    // Hour 65 lies between the counting's end at 62 and the vote's end at 70. The role then gives
    // an empty optional, where the manager's own getter would still name hour 62.
    const pf::ManualWallClock clock(kBegin.AddHours(65));
    EXPECT_FALSE(events->GetVoteMiniBannerExpireTime().has_value());
    EXPECT_TRUE(events->IsShowVoteView());
}

} // namespace

namespace {

using Schedule = ZuE_VOTE_SCHEDULE_TYPE;
using PhaseType = ZuE_VOTE_PHASE_TYPE;

// A season in hours from kBegin: a rest before phase 1; phase 1 votes 0-10,
// shows its live standings 5-10 and counts 9-11 (overlapping its voting);
// phase 2 votes 10-20 with no counting row; the vote ends 20-30.
std::vector<VotePhase> FullSeason() {
    // The order matters to the tests: they pick rows by index, with 1 for the first voting row, 3
    // for its counting and 5 for the end, and the watch test drops the end row with pop_back.
    return {Phase(PhaseType::REST, -10, 0),
            Phase(PhaseType::PHASE_1, 0, 10),
            Phase(PhaseType::PHASE_1, 5, 10, Schedule::OPEN_LIVE_CUMULATIVE_VOTE),
            Phase(PhaseType::PHASE_1, 9, 11, Schedule::CALCULATE_TIME),
            Phase(PhaseType::PHASE_2, 10, 20),
            Phase(PhaseType::VOTE_END, 20, 30)};
}

// Gives phase type, slash, schedule type, or "none" for an empty result. Phase 1's voting row
// reads "101/1", its live window "101/12", its counting "101/2", and the end row "200/1".
std::string VoteRowName(const std::optional<VotePhase>& row) {
    if (!row) return "none";
    return std::to_string(row->phaseType) + "/" + std::to_string(row->voteScheduleType);
}

class ZuVoteScheduleTest : public ZuVoteManagerTest {
protected:
    // SetUp runs after the fixture is constructed, so the manager reference it writes through is
    // already bound.
    void SetUp() override { vote.p_votePhaseList = FullSeason(); }
};

// At hour 10 one row's end meets the next one's begin, and with both bounds excluded neither is
// current, so the plain lookup finds nothing for that instant. The detailed lookup still finds the
// counting, which runs from 9 to 11. The vote view has no such gap, since it looks at the whole
// span from phase 1's begin to the end row's end.
TEST_F(ZuVoteScheduleTest, TheCurrentRowExcludesBothBoundsAndTheCountingWins) {
    // One second, enough to step past a bound that is excluded.
    const double tick = 1.0 / 3600;
    struct Case {
        double atHours;
        const char* current;       // GetCurVotePhase
        const char* detail;        // GetCurVotePhaseDetail
        bool voteView;
    } cases[] = {
        {0, "none", "none", true}, // phase 1's begin itself: the rest has ended, phase 1 not begun
        {tick, "101/1", "101/1", true},
        {7, "101/1", "101/12", true},         // voting and the live window: the later row
        {9.5, "101/1", "101/2", true},        // the counting overlaps both and wins
        {10, "none", "101/2", true},          // phase 1's voting ends as phase 2's begins
        {10 + tick, "102/1", "101/2", true},
        {30 - tick, "200/1", "200/1", true},  // the end row is a BASIC_VOTE row too
        {30, "none", "none", false},          // the vote's end
    };
    for (const Case& c : cases) {
        const pf::ManualWallClock clock(kBegin.AddHours(c.atHours));
        EXPECT_EQ(VoteRowName(vote.GetCurVotePhase()), c.current) << c.atHours;
        EXPECT_EQ(VoteRowName(vote.GetCurVotePhaseDetail()), c.detail) << c.atHours;
        EXPECT_EQ(vote.IsShowVoteView(), c.voteView) << c.atHours;
    }
    // The expiry is the end of the VOTE_END row, the same moment at which the last case finds the
    // view closed.
    EXPECT_EQ(vote.GetVoteViewExpireTime(), kBegin.AddHours(30));
}

TEST_F(ZuVoteScheduleTest, ARowIsInProgressOnlyAsAPhasesVotingRow) {
    // At hour 9.5 three rows of phase 1 cover the clock: voting, live standings and counting. Only
    // the voting row may report progress, so the expected list holds a single true, at index 1.
    const pf::ManualWallClock clock(kBegin.AddHours(9.5));
    std::vector<bool> progress;
    for (const VotePhase& row : vote.p_votePhaseList) progress.push_back(row.IsProgress());
    EXPECT_EQ(progress, (std::vector<bool>{false, true, false, false, false, false}));
    // This row covers hour 9.5 and has the voting schedule type, so nothing but its phase type can
    // make the answer false.
    VotePhase end = Phase(PhaseType::VOTE_END, 0, 20);
    EXPECT_FALSE(end.IsProgress()) << "VOTE_END is no phase even while current";
    // The phase number is the ordinal, 6 for PHASE_6, and not the stored enum value. A row that is
    // no phase gives 0.
    EXPECT_EQ(Phase(PhaseType::PHASE_6, 0, 1).GetPhaseNum(), 6);
    EXPECT_EQ(end.GetPhaseNum(), 0);
}

// Completion needs a counting row whose end has passed. Phase 2 has none, so at hour 25, five
// hours after its voting closed, it still does not count as complete. VOTE_END skips the lookup
// and is complete even at hour -20, before the season starts.
TEST_F(ZuVoteScheduleTest, ACountingIsCompleteOnlyAfterItsEnd) {
    const double tick = 1.0 / 3600;
    struct Case {
        PhaseType phase;
        double atHours;
        bool complete;
    } cases[] = {
        {PhaseType::PHASE_1, 11, false},        // the counting's end itself
        {PhaseType::PHASE_1, 11 + tick, true},
        {PhaseType::PHASE_2, 25, false},        // no counting row
        {PhaseType::REST, 25, false},
        {PhaseType::VOTE_END, -20, true},
    };
    for (const Case& c : cases) {
        const pf::ManualWallClock clock(kBegin.AddHours(c.atHours));
        EXPECT_EQ(vote.IsCompleteVoteCounting(c.phase), c.complete) << static_cast<int>(c.phase) << " @" << c.atHours;
    }
    vote.p_votePhaseList.clear();
    EXPECT_TRUE(vote.IsCompleteVoteCounting(PhaseType::VOTE_END)) << "whatever the schedule holds";
}

// The comparison uses the begin of the row passed in, not its end. Phase 1's counting runs from 9
// to 11 and phase 2 begins at 10, inside it, yet phase 2 is the answer because 10 is not before 9.
TEST_F(ZuVoteScheduleTest, TheNextScheduleBeginsLaterInItsPhaseOrFromTheSameMomentInAnother) {
    const std::vector<VotePhase>& rows = vote.p_votePhaseList;
    const pf::ManualWallClock clock(kBegin.AddHours(1));
    EXPECT_EQ(VoteRowName(vote.GetNextSchedule(rows[1])), "101/12") << "phase 1's next row";
    EXPECT_EQ(VoteRowName(vote.GetNextSchedule(rows[3])), "102/1") << "phase 1's counting: phase 2";
    EXPECT_EQ(VoteRowName(vote.GetNextSchedule(rows[5])), "none") << "nothing after the end";
    // Another phase's row from the very same moment counts; an ended row
    // does not, but one ending now does.
    vote.p_votePhaseList = {Phase(PhaseType::PHASE_1, -2, 1), Phase(PhaseType::PHASE_2, 0, 5),
                            Phase(PhaseType::PHASE_2, 0, 6, Schedule::OPEN_DEAD_LINE)};
    EXPECT_EQ(VoteRowName(vote.GetNextSchedule(Phase(PhaseType::PHASE_1, -3, 1))), "101/1") << "ends now";
    // Phase 1's row began at -2, before the given 0, and drops out. Both phase 2 rows begin
    // exactly at 0, and the one listed first is returned.
    EXPECT_EQ(VoteRowName(vote.GetNextSchedule(Phase(PhaseType::PHASE_3, 0, 1))), "102/1");
    EXPECT_EQ(VoteRowName(vote.GetNextSchedule(Phase(PhaseType::PHASE_2, 0, 1))), "none")
        << "the same phase needs a later begin";
    // The earlier clock is still alive, and this newer one takes over. One second later phase 1's
    // row has ended, so the same question now falls through to phase 2.
    const pf::ManualWallClock later(kBegin.AddHours(1 + 1.0 / 3600));
    EXPECT_EQ(VoteRowName(vote.GetNextSchedule(Phase(PhaseType::PHASE_1, -3, 1))), "102/1") << "ended";
}

// The wait is 30 seconds less the time since the reply, rounded and kept between 0 and 30. After
// 28.5 seconds 1.5 are left, which rounds to 2. After 29.5 the remaining 0.5 rounds to 0, so the
// board is due half a second early, where rounding halves up would give 1 and keep it waiting.
TEST_F(ZuVoteManagerTest, TheBoardIsDueEveryThirtySecondsRoundingHalvesToEven) {
    const pf::DateTime reply = kBegin.AddHours(1);
    {
        const pf::ManualWallClock clock(reply);
        EXPECT_EQ(vote.GetRemainTimeForUpdateSituationBoard(), 0) << "before any reply";
        EXPECT_TRUE(vote.NeedUpdateSituationBoard());
        auto standings = std::make_shared<ZuVoteManager::Standings>(2);
        // Handing over the standings also stamps the reply time from the current clock. That is
        // why this happens inside the block where the clock stands at the reply.
        vote.SetVotePhaseCharacter(standings);
        EXPECT_EQ(vote.p_votePhaseCharacter(), standings) << "the very list the board edits";
    }
    struct Case {
        double secondsAfter;
        int remain;
        bool due;
    } cases[] = {{0, 30, false}, {28.5, 2, false}, {29.4, 1, false}, {29.5, 0, true},
                 {31, 0, true},  {-5, 30, false}}; // a clock set back before the reply
    for (const Case& c : cases) {
        // Each case measures from the same stamp, because asking does not renew it. The case at -5
        // would leave 35 seconds and is cut to 30.
        const pf::ManualWallClock clock(reply.AddSeconds(c.secondsAfter));
        EXPECT_EQ(vote.GetRemainTimeForUpdateSituationBoard(), c.remain) << c.secondsAfter;
        EXPECT_EQ(vote.NeedUpdateSituationBoard(), c.due) << c.secondsAfter;
    }
}

// The phase number picks the key that ends in _3, or _0 for REST, and its text replaces {0} in the
// general title. VOTE_END has a key of its own that is used as it stands.
TEST_F(ZuVoteManagerTest, PhaseTitlesPutTheNumberIntoTheirFormat) {
    LocalizationDB::localData["VOTE_PHASE_TITLE_STRING_FORMAT_3"] = "third";
    LocalizationDB::localData["VOTE_PHASE_TITLE_STRING_FORMAT_0"] = "rest";
    LocalizationDB::localData["VOTE_PHASE_TITLE"] = "Round: {0}";
    LocalizationDB::localData["VOTE_PHASE_TITLE_END"] = "Finale";
    EXPECT_EQ(ZuVoteManager::GetPhaseTitleFormat(PhaseType::PHASE_3), "third");
    EXPECT_EQ(ZuVoteManager::GetPhaseTitle(PhaseType::PHASE_3), "Round: third");
    EXPECT_EQ(ZuVoteManager::GetPhaseTitle(3), "Round: third");
    EXPECT_EQ(ZuVoteManager::GetPhaseTitle(PhaseType::REST), "Round: rest");
    EXPECT_EQ(ZuVoteManager::GetPhaseTitle(PhaseType::VOTE_END), "Finale");
    // The table is static, so the test empties it itself. The checks above do not stop the test on
    // failure, so this line is reached even when one fails.
    LocalizationDB::localData.clear();
}

// The watch checks once a second of game time whether a vote screen is
// still open after the vote's end.
class ZuVoteWatchTest : public ZuVoteManagerTest {
protected:
    void SetUp() override { vote.p_votePhaseList = FullSeason(); }
    void Show(ZuE_UI_SCENE scene) { ZuUIManager::Instance().ChangeScene(scene, ZuE_UI_PART::None); }
    ZuE_UI_SCENE Current() const { return ZuUIManager::Instance().p_curUIScene(); }
    // Four steps of a quarter second make one second of game time, and 0.25 adds up without
    // rounding error. The wall clock does not move with it, so tests set that separately.
    void Seconds(int n) {
        for (int i = 0; i < n * 4; ++i) engine.Step(0.25f);
    }
    // Equals the end of the VOTE_END row in FullSeason, and has to follow if that row changes.
    const pf::DateTime end = kBegin.AddHours(30);
};

TEST_F(ZuVoteWatchTest, AVoteScreenOpenAtTheEndReturnsToTheLobbyWithinASecond) {
    pf::ManualWallClock clock(end.AddSeconds(-3));
    Show(ZuE_UI_SCENE::L_Vote_Shop);
    vote.StartCheckingExpireVote();
    // Game time passes while the wall clock stays three seconds before the end, so the watch gets
    // to check but must find the vote still running.
    Seconds(2);
    EXPECT_EQ(Current(), ZuE_UI_SCENE::L_Vote_Shop) << "before the end";
    // The end moment itself already counts as over, so the next check, at most a second of game
    // time away, changes the scene.
    clock.Set(end);
    Seconds(1);
    EXPECT_EQ(Current(), ZuE_UI_SCENE::L_Lobby);
}

TEST_F(ZuVoteWatchTest, TheResultScreenALeftScreenAndAScheduleWithoutAnEndAreLeftAlone) {
    struct Case {
        const char* name;
        bool withEnd;
        ZuE_UI_SCENE shown;
        ZuE_UI_SCENE after; // the screen shown once the watch has started
    } cases[] = {
        {"the final result screen", true, ZuE_UI_SCENE::L_Vote_Result, ZuE_UI_SCENE::L_Vote_Result},
        {"left before the end, back after the watch ended", true, ZuE_UI_SCENE::L_Vote, ZuE_UI_SCENE::L_Shop},
        {"no VOTE_END row", false, ZuE_UI_SCENE::L_Vote, ZuE_UI_SCENE::L_Vote},
    };
    for (const Case& c : cases) {
        pf::ManualWallClock clock(end.AddSeconds(-3));
        // The loop reuses one manager, so the list is refilled for each case. Otherwise the end
        // row dropped by one case would be absent from later ones.
        vote.p_votePhaseList = FullSeason();
        if (!c.withEnd) vote.p_votePhaseList.pop_back();
        Show(c.shown);
        vote.StartCheckingExpireVote();
        // Shown after the start, so the watch begins with a vote screen open and notices at a
        // check that the player has left.
        Show(c.after);
        Seconds(2);
        // The watch ended itself when it found the shop. Coming back to a vote screen does not
        // revive it, so the player stays there even once the end has passed.
        if (c.after == ZuE_UI_SCENE::L_Shop) Show(ZuE_UI_SCENE::L_Vote);
        clock.Set(end.AddSeconds(1));
        Seconds(3);
        EXPECT_NE(Current(), ZuE_UI_SCENE::L_Lobby) << c.name;
        // Leaves the lobby on screen only after the check, so that each case starts from the same
        // scene.
        Show(ZuE_UI_SCENE::L_Lobby);
    }
}

TEST_F(ZuVoteWatchTest, StartingAgainStopsTheRunningWatchAndAnEmptyScheduleStartsNone) {
    pf::ManualWallClock clock(end.AddSeconds(-3));
    Show(ZuE_UI_SCENE::L_Vote);
    vote.StartCheckingExpireVote();
    // The list is emptied between the two starts, so the second call has nothing to watch and must
    // still stop the first watch. If that one kept running with the end it was started for, the
    // vote screen would be replaced by the lobby.
    vote.p_votePhaseList.clear();
    vote.StartCheckingExpireVote();
    clock.Set(end.AddSeconds(1));
    Seconds(3);
    EXPECT_EQ(Current(), ZuE_UI_SCENE::L_Vote) << "the first watch was stopped, none started";
}

} // namespace
