// The tournament's timeline as the lobby reads it (ended, the time until the
// opening, the final stage, the entry deadline's text) on a hand-moved
// clock, and the summary request against the development server.
#include "features/events/tournament/ZuTournamentManager.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/matching/MatchingTournamentEntry.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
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
    s.tournament.startDtm = kStart;
    s.stage = stage;
    s.modeSetting = {30, 90, 2};
    return s;
}

class ZuTournamentManagerTest : public ::testing::Test {
protected:
    pf::Engine engine; // its static reset drops the manager
    ZuTournamentManager& manager = ZuTournamentManager::Instance();
};

TEST_F(ZuTournamentManagerTest, EndedWithoutASummaryAStageOrATournamentWhateverTheClockSays) {
    const pf::ManualWallClock clock(kStart.AddHours(1));
    manager.p_startDtm = kStart;
    EXPECT_TRUE(manager.IsEnd()) << "no summary";
    manager.p_summary = Summary(0);
    EXPECT_TRUE(manager.IsEnd()) << "stage 0";
    manager.p_summary = Summary(1);
    manager.p_summary->tournament.startDtm = pf::DateTime::MinValue;
    EXPECT_TRUE(manager.IsEnd()) << "no tournament";
    manager.p_summary = Summary(1);
    EXPECT_FALSE(manager.IsEnd());
    EXPECT_FALSE(manager.IsCanEnter()) << "stage 1's entry closed at 12:30";
}

TEST_F(ZuTournamentManagerTest, TheOpeningCountsDownUntilTheStartAndNotFromIt) {
    manager.p_summary = Summary(1);
    manager.p_startDtm = kStart;
    const double noOpening = ZuTournamentManager::kNoOpeningHours * 3600;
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
        const pf::ManualWallClock clock(kStart.AddSeconds(c.secondsFromStart));
        EXPECT_EQ(manager.IsEnd(), c.ended) << c.secondsFromStart;
        EXPECT_DOUBLE_EQ(manager.GetRemainTimeForOpen().TotalSeconds(), c.remainSeconds) << c.secondsFromStart;
    }
    // Without a summary the start ahead still counts down.
    manager.p_summary.reset();
    const pf::ManualWallClock clock(kStart.AddSeconds(-90));
    EXPECT_DOUBLE_EQ(manager.GetRemainTimeForOpen().TotalSeconds(), 90);
}

TEST_F(ZuTournamentManagerTest, TheFinalStageIsTheLastOfARunningTournament) {
    const pf::ManualWallClock clock(kStart.AddHours(2));
    manager.p_startDtm = kStart;
    manager.p_summary = Summary(2);
    EXPECT_TRUE(manager.IsFinalStage());
    manager.p_summary = Summary(1);
    EXPECT_FALSE(manager.IsFinalStage());
    manager.p_summary = Summary(2);
    manager.p_startDtm = kStart.AddHours(3);
    EXPECT_FALSE(manager.IsFinalStage()) << "not started: ended, so no final";
}

TEST_F(ZuTournamentManagerTest, TheEntryTextCountsToTheCurrentStagesDeadlineThenShowsZero) {
    manager.p_startDtm = kStart;
    manager.p_summary = Summary(2);
    const pf::DateTime deadline = kStart.AddMinutes(120 + 30); // stage 2 opens at 14:00, entry until 14:30
    struct Case {
        double secondsToDeadline;
        bool canEnter;
        const char* text;
    } cases[] = {{61, true, "01:01"}, {1, true, "00:01"}, {0, false, "00:00"}, {-5, false, "00:00"}};
    for (const Case& c : cases) {
        const pf::ManualWallClock clock(deadline.AddSeconds(-c.secondsToDeadline));
        EXPECT_EQ(manager.IsCanEnter(), c.canEnter) << c.secondsToDeadline;
        EXPECT_EQ(manager.GetRemainTimeToString_For_EnterDeadLine(true), c.text) << c.secondsToDeadline;
    }
}

TEST_F(ZuTournamentManagerTest, TheSelectedModeIsTheFirstEntrysWhileThePlayerTakesPart) {
    EXPECT_EQ(manager.p_selectedMode(), Mode::Havrel) << "the first mode until one is chosen";
    manager.SetSelectedMode(Mode::Mage);
    manager.p_summary = Summary(1);
    manager.p_summary->userEntryList = {{1, 0, {}, static_cast<std::int32_t>(Mode::Zuzed)}};
    EXPECT_EQ(manager.p_selectedMode(), Mode::Mage) << "stage 1 without a place is no participation";
    manager.p_summary->userEntryList[0].ranking = 4;
    EXPECT_EQ(manager.p_selectedMode(), Mode::Zuzed);
}

// The league the tournament panels and the entry request name: the player's
// own entry's while taking part, the screen's choice otherwise, and the
// lobby's role gives that league's name.
TEST_F(ZuTournamentManagerTest, TheSelectedLeagueIsTheFirstEntrysWhileThePlayerTakesPart) {
    using Duskwarden::Model::LeagueBorder;
    RegisterFeaturesEvents();
    LocalizationDB::localData["Lobby_LUI/League/WOLF"] = "Wolf";
    LocalizationDB::localData["Lobby_LUI/League/BEAR"] = "Bear";
    dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
    ASSERT_TRUE(events);
    const auto name = [events] { return events->TournamentSelectedLeagueBorderName(); };
    EXPECT_EQ(manager.p_selectedLeagueBorder(), LeagueBorder::NONE) << "none until one is chosen";
    manager.SetSelectedLeagueBorder(LeagueBorder::WOLF);
    EXPECT_EQ(name(), "Wolf");
    manager.p_summary = Summary(2);
    manager.p_summary->userEntryList = {{1, 0, LeagueBorder::BEAR, 0}};
    EXPECT_EQ(manager.p_selectedLeagueBorder(), LeagueBorder::WOLF) << "stage 1 without a place is no participation";
    manager.p_summary->userEntryList = {{1, 2, LeagueBorder::BEAR, 0}, {2, 0, LeagueBorder::FOX, 0}};
    EXPECT_EQ(manager.p_selectedLeagueBorder(), LeagueBorder::BEAR) << "the first entry, not the current stage's";
    EXPECT_EQ(name(), "Bear");
    LocalizationDB::localData.clear();
}

TEST_F(ZuTournamentManagerTest, TheMatchEntryNamesTheChosenModeLeagueAndTheSummarysStage) {
    using Duskwarden::Model::LeagueBorder;
    RegisterFeaturesEvents();
    auto* tournament = dw::RoleOf<dw::MatchingTournamentEntry>();
    ASSERT_NE(tournament, nullptr);
    const auto choice = [tournament] { return tournament->EntryChoice(); };
    EXPECT_FALSE(choice().has_value()) << "no summary, no stage to enter";
    manager.SetSelectedMode(Mode::Mage);
    manager.SetSelectedLeagueBorder(LeagueBorder::WOLF);
    manager.p_summary = Summary(2);
    const auto entry = choice();
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->selectedMode, static_cast<std::int32_t>(Mode::Mage));
    EXPECT_EQ(entry->selectedLeagueBorder, static_cast<std::int32_t>(LeagueBorder::WOLF));
    EXPECT_EQ(entry->stage, 2);
}

class TournamentSummaryRequestTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        RegisterFeaturesEvents();
    }
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/tournament/summary", R"({"summary": {"stage": 1}})");
        RestSessionTest::TearDown();
    }
};

TEST_F(TournamentSummaryRequestTest, TheReplyIsStoredWithItsStartAndAFailureKeepsItAndCallsNothing) {
    dwtest::DevControl(*server, "/_dev/tournament/summary", R"({"summary": {"stage": 2}})");
    dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
    ASSERT_TRUE(events);
    std::optional<bool> hasSummary;
    events->RequestTournamentSummary([&](bool has) { hasSummary = has; });
    ASSERT_TRUE(StepUntil([&] { return hasSummary.has_value(); }));
    EXPECT_TRUE(*hasSummary);
    const ZuTournamentManager& manager = ZuTournamentManager::Instance();
    ASSERT_TRUE(manager.p_summary);
    EXPECT_EQ(manager.p_summary->stage, 2);
    EXPECT_EQ(manager.p_summary->modeSetting.maxStage, 2);
    // The server's tournament opened on 2024-05-01 00:00 UTC.
    EXPECT_EQ(manager.p_startDtm, pf::DateTime::FromUnixTimeMilliseconds(1714521600000).ToLocalTime());
    EXPECT_TRUE(manager.IsFinalStage());

    dwtest::DevControl(*server, "/_dev/tournament/summary", R"({"code": 9999})");
    bool calledAgain = false;
    events->RequestTournamentSummary([&](bool) { calledAgain = true; });
    dwtest::StepUntilReal(engine, [] { return false; }, 0.5); // the refusal comes and goes
    EXPECT_FALSE(calledAgain) << "an error calls nothing";
    ASSERT_TRUE(manager.p_summary);
    EXPECT_EQ(manager.p_summary->stage, 2) << "the stored summary stays";
}

} // namespace
