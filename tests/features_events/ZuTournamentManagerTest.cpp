// The tournament's timeline as the lobby reads it (ended, the time until the
// opening, the final stage, the entry deadline's text) on a hand-moved
// clock, and the summary request against the development server.
#include "features/events/tournament/ZuTournamentManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/matching/MatchingTournamentEntry.h"
#include "core/app/Roles.h"
#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"
#include "core/Hooks.h"
#include "data/records/LeagueRecords.h"
#include "features/events/EventsRegistration.h"
#include "lobby/LobbyEvents.h"
#include "platform/engine/Engine.h"
#include "platform/lib/WallClock.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Mode = Duskwarden::Model::ZuE_TOURNAMENT_MODE;

const pf::DateTime kStart(2026, 5, 1, 12, 0, 0, pf::DateTimeKind::Local);

// A summary of a tournament starting at kStart: 30 min of entry and 90 of
// play a stage, two stages.
TournamentApi::TournamentSummary Summary(std::int32_t stage) {
    TournamentApi::TournamentSummary s;
    // This start only tells whether a tournament exists. The times are worked out from the
    // manager's own p_startDtm, which each test sets separately.
    s.tournament.startDtm = kStart;
    s.stage = stage;
    // Minutes of entry, minutes of play, last stage. A stage lasts 30 + 90 = 120 minutes, so stage
    // 2 begins at 14:00 and ends at 16:00.
    s.modeSetting = {30, 90, 2};
    return s;
}

class ZuTournamentManagerTest : public ::testing::Test {
protected:
    pf::Engine engine; // its static reset drops the manager
    // Members are built in the order they are declared, so the engine is up before the manager is
    // fetched.
    ZuTournamentManager& manager = ZuTournamentManager::Instance();
};

TEST_F(ZuTournamentManagerTest, EndedWithoutASummaryAStageOrATournamentWhateverTheClockSays) {
    // 13:00 is in the middle of stage 1's play, so the clock alone would say that the tournament
    // is running. Each check below takes away one other condition.
    const pf::ManualWallClock clock(kStart.AddHours(1));
    manager.p_startDtm = kStart;
    EXPECT_TRUE(manager.IsEnd()) << "no summary";
    manager.p_summary = Summary(0);
    EXPECT_TRUE(manager.IsEnd()) << "stage 0";
    manager.p_summary = Summary(1);
    // Only the summary's start is cleared; the manager's own still says 12:00, so the result must
    // come from the summary.
    manager.p_summary->tournament.startDtm = pf::DateTime::MinValue;
    EXPECT_TRUE(manager.IsEnd()) << "no tournament";
    manager.p_summary = Summary(1);
    // With everything restored the tournament runs. Being over and being closed for entry are
    // separate questions, as the next line shows.
    EXPECT_FALSE(manager.IsEnd());
    EXPECT_FALSE(manager.IsCanEnter()) << "stage 1's entry closed at 12:30";
}

TEST_F(ZuTournamentManagerTest, TheOpeningCountsDownUntilTheStartAndNotFromIt) {
    manager.p_summary = Summary(1);
    manager.p_startDtm = kStart;
    // The constant is the answer for "no opening ahead", given in hours; the comparison below is
    // in seconds.
    const double noOpening = ZuTournamentManager::kNoOpeningHours * 3600;
    // The start itself already counts as open: at 0 the tournament is no longer ended and there is
    // no opening left to wait for. One second earlier it is still ended with 1 s to go.
    struct Case {
        double secondsFromStart;
        bool ended;
        double remainSeconds;
    } cases[] = {
        {-60, true, 60},       // a minute ahead
        {-1, true, 1},         // the last second
        {0, false, noOpening}, // the start itself: running
        {1, false, noOpening},
    };
    for (const Case& c : cases) {
        // A new clock for each row, in force only for the body of the loop.
        const pf::ManualWallClock clock(kStart.AddSeconds(c.secondsFromStart));
        EXPECT_EQ(manager.IsEnd(), c.ended) << c.secondsFromStart;
        EXPECT_DOUBLE_EQ(manager.GetRemainTimeForOpen().TotalSeconds(), c.remainSeconds) << c.secondsFromStart;
    }
    // Without a summary the start ahead still counts down.
    manager.p_summary.reset();
    // 90 s ahead of the start. The countdown needs only the manager's start, although IsEnd cannot
    // do without the summary.
    const pf::ManualWallClock clock(kStart.AddSeconds(-90));
    EXPECT_DOUBLE_EQ(manager.GetRemainTimeForOpen().TotalSeconds(), 90);
}

TEST_F(ZuTournamentManagerTest, TheFinalStageIsTheLastOfARunningTournament) {
    // 14:00, the moment stage 2 begins.
    const pf::ManualWallClock clock(kStart.AddHours(2));
    manager.p_startDtm = kStart;
    manager.p_summary = Summary(2);
    EXPECT_TRUE(manager.IsFinalStage());
    // Stage 1 of 2 on the same clock: the running tournament is there, but the stage is not the
    // last.
    manager.p_summary = Summary(1);
    EXPECT_FALSE(manager.IsFinalStage());
    manager.p_summary = Summary(2);
    // The start moves to 15:00, an hour ahead of the clock, while the summary still names the last
    // stage.
    manager.p_startDtm = kStart.AddHours(3);
    EXPECT_FALSE(manager.IsFinalStage()) << "not started: ended, so no final";
}

TEST_F(ZuTournamentManagerTest, TheEntryTextCountsToTheCurrentStagesDeadlineThenShowsZero) {
    manager.p_startDtm = kStart;
    manager.p_summary = Summary(2);
    const pf::DateTime deadline = kStart.AddMinutes(120 + 30); // stage 2 opens at 14:00, entry until 14:30
    // The deadline itself no longer lets the player in: at 1 s to go entry is open, at 0 it is
    // closed. After the deadline the text stays at 00:00 and shows no negative time.
    struct Case {
        double secondsToDeadline;
        bool canEnter;
        const char* text;
    } cases[] = {{61, true, "01:01"}, {1, true, "00:01"}, {0, false, "00:00"}, {-5, false, "00:00"}};
    for (const Case& c : cases) {
        // The clock stands the given seconds before the deadline, so the row with -5 is five
        // seconds after it.
        const pf::ManualWallClock clock(deadline.AddSeconds(-c.secondsToDeadline));
        EXPECT_EQ(manager.IsCanEnter(), c.canEnter) << c.secondsToDeadline;
        EXPECT_EQ(manager.GetRemainTimeToString_For_EnterDeadLine(true), c.text) << c.secondsToDeadline;
    }
}

TEST_F(ZuTournamentManagerTest, TheSelectedModeIsTheFirstEntrysWhileThePlayerTakesPart) {
    EXPECT_EQ(manager.p_selectedMode(), Mode::Havrel) << "the first mode until one is chosen";
    manager.SetSelectedMode(Mode::Mage);
    manager.p_summary = Summary(1);
    // An entry is the stage, the place, the league and the mode. Place 0 means that none has been
    // given yet.
    manager.p_summary->userEntryList = {{1, 0, {}, static_cast<std::int32_t>(Mode::Zuzed)}};
    EXPECT_EQ(manager.p_selectedMode(), Mode::Mage) << "stage 1 without a place is no participation";
    // Any place turns the entry into participation, even 4, which is outside the first three. From
    // then on the entry's mode hides the chosen one.
    manager.p_summary->userEntryList[0].ranking = 4;
    EXPECT_EQ(manager.p_selectedMode(), Mode::Zuzed);
}

// The league the tournament panels and the entry request name: the player's
// own entry's while taking part, the screen's choice otherwise, and the
// lobby's role gives that league's name.
TEST_F(ZuTournamentManagerTest, TheSelectedLeagueIsTheFirstEntrysWhileThePlayerTakesPart) {
    using Duskwarden::Model::LeagueBorder;
    // The role is found only after the registration has filled it, so this comes before the
    // lookup.
    RegisterFeaturesEvents();
    LocalizationDB::localData["Lobby_LUI/League/WOLF"] = "Wolf";
    LocalizationDB::localData["Lobby_LUI/League/BEAR"] = "Bear";
    dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
    ASSERT_TRUE(events);
    // Asks again at each call, so the name follows the choice and the summary as they change
    // below.
    const auto name = [events] { return events->TournamentSelectedLeagueBorderName(); };
    EXPECT_EQ(manager.p_selectedLeagueBorder(), LeagueBorder::NONE) << "none until one is chosen";
    manager.SetSelectedLeagueBorder(LeagueBorder::WOLF);
    EXPECT_EQ(name(), "Wolf");
    manager.p_summary = Summary(2);
    manager.p_summary->userEntryList = {{1, 0, LeagueBorder::BEAR, 0}};
    EXPECT_EQ(manager.p_selectedLeagueBorder(), LeagueBorder::WOLF) << "stage 1 without a place is no participation";
    // The summary is at stage 2 and the second entry belongs to that stage, yet its FOX is not
    // used: the league is read from the first entry, whatever the current stage.
    manager.p_summary->userEntryList = {{1, 2, LeagueBorder::BEAR, 0}, {2, 0, LeagueBorder::FOX, 0}};
    EXPECT_EQ(manager.p_selectedLeagueBorder(), LeagueBorder::BEAR) << "the first entry, not the current stage's";
    EXPECT_EQ(name(), "Bear");
    // The texts are static data and would otherwise remain for the tests that follow.
    LocalizationDB::localData.clear();
}

TEST_F(ZuTournamentManagerTest, TheMatchEntryNamesTheChosenModeLeagueAndTheSummarysStage) {
    using Duskwarden::Model::LeagueBorder;
    RegisterFeaturesEvents();
    auto* tournament = dw::RoleOf<dw::MatchingTournamentEntry>();
    ASSERT_NE(tournament, nullptr);
    const auto choice = [tournament] { return tournament->EntryChoice(); };
    // The choice is an optional, and it is empty as long as there is no summary to name a stage.
    EXPECT_FALSE(choice().has_value()) << "no summary, no stage to enter";
    manager.SetSelectedMode(Mode::Mage);
    manager.SetSelectedLeagueBorder(LeagueBorder::WOLF);
    // This summary has no entries of the player, so mode and league must be the two chosen above,
    // while the stage is the summary's.
    manager.p_summary = Summary(2);
    const auto entry = choice();
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->selectedMode, static_cast<std::int32_t>(Mode::Mage));
    EXPECT_EQ(entry->selectedLeagueBorder, static_cast<std::int32_t>(LeagueBorder::WOLF));
    EXPECT_EQ(entry->stage, 2);
}

// The worked timeline: S = 12:00, 30 min of entry and 90 of play, two
// stages. Each row is a moment and the stage the summary names.
TEST_F(ZuTournamentManagerTest, TheStatusFollowsTheStagesEntryWindowAndPlayTime) {
    using Status = Duskwarden::Model::TournamentParticipantStatus;
    manager.p_startDtm = kStart;
    // The entry check looks only at the named stage's deadline and has no lower bound. Stage 1 can
    // thus be entered at -1 although the status is FINISH, and stage 2 at 110, ten minutes before
    // it starts. Progress needs the stage's own time: for stage 2 from 120 up to, not including,
    // 240.
    struct Case {
        std::int32_t stage;
        double minutes; // from S
        Status status;
        bool canEnter;
        bool progress;
        // The mode can be chosen only in stage 1, between the start and the entry deadline. In
        // stage 2 it is fixed, even while entry is open.
        bool canSelectMode;
    } cases[] = {
        {1, -1, Status::FINISH, true, false, false},            // before S: ended wins
        {1, 10, Status::ENTRY, true, true, true},
        {1, 30 - 1.0 / 60, Status::ENTRY, true, true, true},   // the deadline's last second
        {1, 30, Status::PARTICIPATE, false, true, false},      // the deadline itself
        {1, 120 - 1.0 / 60, Status::PARTICIPATE, false, true, false},
        {1, 120, Status::FINISH, false, false, false},         // the stage's end, until stage 2 is named
        {2, 110, Status::ENTRY, true, false, false},           // before stage 2 starts: inside its window
        {2, 120, Status::ENTRY, true, true, false},            // stage 2's start
        {2, 150, Status::PARTICIPATE, false, true, false},
        {2, 240, Status::FINISH, false, false, false},
    };
    for (const Case& c : cases) {
        manager.p_summary = Summary(c.stage);
        const pf::ManualWallClock clock(kStart.AddMinutes(c.minutes));
        // Names the row in a failure message, for example stage 1 at minute 30.
        const std::string at = std::to_string(c.stage) + " @" + std::to_string(c.minutes);
        EXPECT_EQ(manager.GetParticipantStatus(), c.status) << at;
        EXPECT_EQ(manager.IsCanEnter(), c.canEnter) << at;
        EXPECT_EQ(manager.IsProgress(), c.progress) << at;
        EXPECT_EQ(manager.IsCanSelectMode(), c.canSelectMode) << at;
        // Rank data counts as being collected for the whole of stage 1 from the start on, even at
        // minute 120, where the stage's play is already over and the status is FINISH.
        EXPECT_EQ(manager.IsCollectingRankData(), c.minutes >= 0 && c.stage == 1) << at;
    }
    manager.p_summary = Summary(2);
    // 30 + 90 minutes. Stage 2 therefore starts at (2 - 1) * 120 = 120, and its entry closes at
    // 120 + 30 = 150.
    EXPECT_EQ(manager.GetStageTotalTime(), 120);
    EXPECT_EQ(manager.GetStageStartTime(2), kStart.AddMinutes(120));
    EXPECT_EQ(manager.GetStageEnterDeadLine(2), kStart.AddMinutes(150));
    // One minute past stage 2's deadline at 150. Unlike the entry text, the plain time span is not
    // held at zero.
    const pf::ManualWallClock late(kStart.AddMinutes(151));
    EXPECT_DOUBLE_EQ(manager.GetRemainTimeToEnterDeadLine(2).TotalSeconds(), -60) << "negative once passed";
}

TEST_F(ZuTournamentManagerTest, WithoutASummaryNothingRunsAndNothingCanBeEntered) {
    using Status = Duskwarden::Model::TournamentParticipantStatus;
    // Ten minutes into the tournament, where stage 1 would be open for entry, so only the missing
    // summary can explain the answers below.
    const pf::ManualWallClock clock(kStart.AddMinutes(10));
    manager.p_startDtm = kStart;
    EXPECT_EQ(manager.GetParticipantStatus(), Status::FINISH);
    EXPECT_FALSE(manager.IsCanSelectMode());
    EXPECT_FALSE(manager.IsCollectingRankData());
    EXPECT_FALSE(manager.IsProgress());
    EXPECT_FALSE(manager.IsDropOutForPrevStage());
    // Rank 0 stands for no rank.
    EXPECT_EQ(manager.GetStageRank(1), 0);
    EXPECT_FALSE(manager.IsWeekend());
}

// Who is out: a place 1-3 in the deciding stage keeps the player in; a
// missing place counts as out while the stage is played, not during the
// next entry window.
TEST_F(ZuTournamentManagerTest, TheDropOutRuleReadsTheDecidingStagesPlace) {
    using Entries = std::vector<Duskwarden::Model::TournamentEntry>;
    // League and mode play no part in the rule, so the helper fills them with fixed values.
    const auto entry = [](std::int64_t stage, std::int32_t ranking) {
        return Duskwarden::Model::TournamentEntry{stage, ranking, {}, 1};
    };
    manager.p_startDtm = kStart;
    // One moment in each part of stage 2: entry runs from 120 to 150, play from 150 to 240, and at
    // 250 the stage is over.
    constexpr double kEntry2 = 130, kPlay2 = 160, kAfter2 = 250; // minutes from S
    // In the entry window the place from stage 1 decides, during play the place from stage 2. A
    // missing entry of the deciding stage means out in both. An entry without a place means out
    // only during play. After the stage's end nobody is reported as out, not even with place 9.
    struct Case {
        const char* name;
        Entries entries;
        double minutes;
        bool out;
    } cases[] = {
        {"one entry without a place is no participation", {entry(1, 0)}, kPlay2, false},
        {"next entry window, placed 2", {entry(1, 2), entry(2, 0)}, kEntry2, false},
        {"next entry window, placed 3", {entry(1, 3), entry(2, 0)}, kEntry2, false},
        {"next entry window, placed 4", {entry(1, 4), entry(2, 0)}, kEntry2, true},
        {"next entry window, unplaced", {entry(1, 0), entry(2, 0)}, kEntry2, false},
        {"next entry window, no entry of stage 1", {entry(2, 1), entry(3, 0)}, kEntry2, true},
        {"playing, unplaced", {entry(1, 2), entry(2, 0)}, kPlay2, true},
        {"playing, placed 1", {entry(1, 2), entry(2, 1)}, kPlay2, false},
        {"playing, placed 3", {entry(1, 2), entry(2, 3)}, kPlay2, false},
        {"playing, placed 4", {entry(1, 2), entry(2, 4)}, kPlay2, true},
        {"playing, no entry of the stage", {entry(1, 2), entry(3, 1)}, kPlay2, true},
        {"nothing running", {entry(1, 2), entry(2, 9)}, kAfter2, false},
    };
    for (const Case& c : cases) {
        // A new summary for each row, so no entries are left over from the row before.
        manager.p_summary = Summary(2);
        manager.p_summary->userEntryList = c.entries;
        const pf::ManualWallClock clock(kStart.AddMinutes(c.minutes));
        EXPECT_EQ(manager.IsDropOutForPrevStage(), c.out) << c.name;
    }
}

TEST_F(ZuTournamentManagerTest, AStagesRankNeedsParticipationAndAnEntryOfThatStage) {
    manager.p_summary = Summary(2);
    // The entry exists, but without a place the player does not take part, which gives the same 0
    // as a stage without an entry.
    manager.p_summary->userEntryList = {{1, 0, {}, 1}};
    EXPECT_EQ(manager.GetStageRank(1), 0) << "not taking part";
    // Stage 2 appears twice, with the places 5 and 7, to fix which of the two is read.
    manager.p_summary->userEntryList = {{1, 2, {}, 1}, {2, 5, {}, 1}, {2, 7, {}, 1}};
    EXPECT_EQ(manager.GetStageRank(1), 2);
    EXPECT_EQ(manager.GetStageRank(2), 5) << "the first entry of the stage";
    EXPECT_EQ(manager.GetStageRank(3), 0);
}

TEST_F(ZuTournamentManagerTest, AStageNumberIsFinalByTheSummarysLastStageElseTheSecond) {
    // Stage 2 is the last one when there is no summary and also when the summary's number is 0. A
    // number above 0 is taken as it stands, so with 3 stage 2 is not final.
    struct Case {
        std::optional<std::int32_t> maxStage; // none: no summary
        std::int64_t stage;
        bool final;
    } cases[] = {{std::nullopt, 2, true}, {std::nullopt, 3, false}, {3, 3, true},
                 {3, 2, false},           {0, 2, true},             {0, 3, false}};
    for (const Case& c : cases) {
        // No clock and no start are set here: asked about a given number, the check does not look
        // at whether the tournament is running.
        manager.p_summary.reset();
        if (c.maxStage) {
            manager.p_summary = Summary(1);
            manager.p_summary->modeSetting.maxStage = *c.maxStage;
        }
        // A row without a summary is printed as -1, to tell it from the rows with 0.
        EXPECT_EQ(manager.IsFinalStage(c.stage), c.final) << c.maxStage.value_or(-1) << "/" << c.stage;
    }
}

// The weekend is the server's, and the mode texts read it and the ticket
// map through the slots the registration fills.
TEST_F(ZuTournamentManagerTest, TheWeekendIsTheServersDateAndPricesTheModes) {
    using Duskwarden::Model::ZuTournamentMode;
    // The price text reads the weekend and the ticket map through registered slots, so they must
    // be filled before the first call.
    RegisterFeaturesEvents();
    LocalizationDB::localData["TOURNAMENT_MODE_TICKET_FREE"] = "free";
    LocalizationDB::localData["TOURNAMENT_MODE_TICKET_01"] = "{0} tickets";
    // The device stays on Friday in all the rows; a weekend taken from the device's clock would
    // never be found.
    const pf::ManualWallClock deviceFriday(pf::DateTime(2026, 5, 1, 12, 0, 0, pf::DateTimeKind::Local));
    manager.p_summary = Summary(1);
    // The 3 is the number that takes the place of {0} in the weekday text.
    manager.p_summary->typeTicketMap = {{1, 3}};
    struct Case {
        int day; // of May 2026: the 1st is a Friday
        bool weekend;
    } cases[] = {{1, false}, {2, true}, {3, true}, {4, false}};
    for (const Case& c : cases) {
        // 23:59 tests the edges of the days: late on Friday is not yet the weekend, and Sunday
        // still belongs to it until its last minute.
        manager.p_summary->serverTime = pf::DateTime(2026, 5, c.day, 23, 59, 0, pf::DateTimeKind::Local);
        EXPECT_EQ(manager.IsWeekend(), c.weekend) << c.day;
        EXPECT_EQ(ZuTournamentMode::GetModePrize(Mode::Havrel), c.weekend ? "free" : "3 tickets") << c.day;
    }
    LocalizationDB::localData.clear();
}

TEST_F(ZuTournamentManagerTest, TheEndOfStageTextKeepsCountingBelowZero) {
    manager.p_startDtm = kStart;
    manager.p_summary = Summary(1);
    // Stage 1 ends 120 minutes after the start, at 14:00.
    const pf::DateTime stageEnd = kStart.AddMinutes(120);
    for (const int secondsLeft : {61, 0, -5}) {
        // The extra 400 ms add a fraction to the time left: for 61 the clock is 61.4 s before the
        // end, and the text must be that of 61.
        const pf::ManualWallClock clock(stageEnd.AddSeconds(-secondsLeft).AddMilliseconds(-400));
        EXPECT_EQ(manager.GetRemainTimeToString_For_EndStage(),
                  ZuTimer::GetTimeToString_AutoUseTwoUnit(secondsLeft, false))
            << secondsLeft << " s and a fraction, truncated toward zero";
    }
}

// The UI manager picks the tournament screen's tab from the slots the
// registration fills: they answer from the stored summary.
TEST_F(ZuTournamentManagerTest, TheTabsSlotsAnswerFromTheStoredSummary) {
    RegisterFeaturesEvents();
    const dw::CoreHooks& hooks = dw::CoreHooks::Get();
    // An unfilled slot cannot be called, so all four are checked before the first use.
    ASSERT_TRUE(hooks.tournamentIsEnd && hooks.tournamentIsParticipated && hooks.tournamentIsParticipatedInStage &&
                hooks.tournamentIsDropOutForPrevStage);
    manager.p_startDtm = kStart;
    // Minute 160 is ten minutes after stage 2's entry closed, so its place now decides who is out.
    const pf::ManualWallClock playingStage2(kStart.AddMinutes(160));
    EXPECT_TRUE(hooks.tournamentIsEnd()) << "no summary";
    EXPECT_FALSE(hooks.tournamentIsParticipated());
    EXPECT_FALSE(hooks.tournamentIsParticipatedInStage(1));
    manager.p_summary = Summary(2);
    // Placed in stage 1 but not in stage 2: the player takes part, has an entry for stage 1 and
    // none for stage 3, and is out while stage 2 is played.
    manager.p_summary->userEntryList = {{1, 2, {}, 1}, {2, 0, {}, 1}};
    EXPECT_FALSE(hooks.tournamentIsEnd());
    EXPECT_TRUE(hooks.tournamentIsParticipated());
    EXPECT_TRUE(hooks.tournamentIsParticipatedInStage(1));
    EXPECT_FALSE(hooks.tournamentIsParticipatedInStage(3));
    EXPECT_TRUE(hooks.tournamentIsDropOutForPrevStage()) << "stage 2 played without a place";
}

// The set-up signs in before a test sends its request, and the registration provides the lobby
// role through which the request is made.
class TournamentSummaryRequestTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        RegisterFeaturesEvents();
    }
    void TearDown() override {
        // The server's summary goes back to stage 1 before the base class ends the session, so a
        // later test does not find stage 2 or the refusal set here.
        dwtest::DevControl(*server, "/_dev/tournament/summary", R"({"summary": {"stage": 1}})");
        RestSessionTest::TearDown();
    }
};

TEST_F(TournamentSummaryRequestTest, TheReplyIsStoredWithItsStartAndAFailureKeepsItAndCallsNothing) {
    dwtest::DevControl(*server, "/_dev/tournament/summary", R"({"summary": {"stage": 2}})");
    dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
    ASSERT_TRUE(events);
    // Empty until the callback runs, so a reply of false can be told from no reply yet.
    std::optional<bool> hasSummary;
    // The callback writes to a local of this test, so the test waits for the reply before it goes
    // on.
    events->RequestTournamentSummary([&](bool has) { hasSummary = has; });
    ASSERT_TRUE(StepUntil([&] { return hasSummary.has_value(); }));
    EXPECT_TRUE(*hasSummary);
    const ZuTournamentManager& manager = ZuTournamentManager::Instance();
    ASSERT_TRUE(manager.p_summary);
    EXPECT_EQ(manager.p_summary->stage, 2);
    EXPECT_EQ(manager.p_summary->modeSetting.maxStage, 2);
    // The server's tournament opened on 2024-05-01 00:00 UTC.
    EXPECT_EQ(manager.p_startDtm, pf::DateTime::FromUnixTimeMilliseconds(1714521600000).ToLocalTime());
    // No clock is set by hand in this test, so the real time counts. It is past the start in 2024,
    // and stage 2 of 2 is the final one.
    EXPECT_TRUE(manager.IsFinalStage());

    dwtest::DevControl(*server, "/_dev/tournament/summary", R"({"code": 9999})");
    bool calledAgain = false;
    events->RequestTournamentSummary([&](bool) { calledAgain = true; });
    // A call that must not come cannot be waited for, so the condition never holds and the steps
    // simply run for half a second.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.5); // the refusal comes and goes
    EXPECT_FALSE(calledAgain) << "an error calls nothing";
    // The stored summary must outlast the refusal, and it is read on the next line, so its loss
    // ends the test here.
    ASSERT_TRUE(manager.p_summary);
    EXPECT_EQ(manager.p_summary->stage, 2) << "the stored summary stays";
}

} // namespace
