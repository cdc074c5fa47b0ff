// The statistics manager against the development server's statistics
// (devserver/routes/statistics.py): the five-minute store per kind on a
// hand-moved clock, the seasons the version names, the lobby's two clears,
// a failed request that keeps the earlier value, a season reply without its
// totals, and the play counts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuTimeCacheService.h"
#include "features/social/ZuStatisticsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/WallClock.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Kind = ZuE_TimeCacheType;

// Both a request that raised the overlay and took it down again and one that never raised it end
// with shown false; opened tells them apart, because Show(true) adds to it and Show(false) leaves
// it alone.
class StatisticsLoadingCount : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override {
        shown = show;
        if (show) ++opened;
    }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
    int opened = 0;
};

// Sends real requests as a freshly signed-in user and turns the manager's callbacks into return
// values by stepping until they arrive. The manager is a singleton, so its stored values would
// pass from one test to the next; ClearCaching runs at both ends to stop that. Version "12.0.3"
// makes 12 the current season and 11 the previous one, which are the numbers in the paths the
// tests count.
class StatisticsManagerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        loading = pf::SceneObject::Create("UIG_Global")->AddComponent<StatisticsLoadingCount>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        // Must be read before the next line overwrites it, since TearDown restores the version
        // from here.
        previousVersion = pf::Application::Version();
        pf::Application::SetVersion("12.0.3");
        ZuStatisticsManager::Instance().ClearCaching();
        SignInFreshUser();
    }
    // Restoring here rather than at the end of a test body also covers a test that changes the
    // version itself or that a failed ASSERT ends early.
    void TearDown() override {
        ZuStatisticsManager::Instance().ClearCaching();
        pf::Application::SetVersion(previousVersion);
        RestSessionTest::TearDown();
    }

    // The path must end in a slash, as the user number is appended directly: for user 57,
    // "/battle/record/detailAll/12/" becomes "/battle/record/detailAll/12/57".
    std::string Own(const std::string& path) const { return path + std::to_string(userNum); }
    // Takes the inside of a JSON object without its braces, so that the user number can be put in
    // front: "playCount": true for user 57 is sent as {"userNum": 57, "playCount": true}.
    void SetState(const std::string& fields) {
        dwtest::DevControl(*server, "/_dev/statistics/state",
                           R"({"userNum": )" + std::to_string(userNum) + ", " + fields + "}");
    }
    // (record, error) of one season request, once it has called back.
    std::tuple<std::optional<BattleApi::AllBattleRecordResult>, bool> Season(Kind kind) {
        bool called = false, failed = false;
        std::optional<BattleApi::AllBattleRecordResult> got;
        ZuStatisticsManager::Instance().RequestSeasonBattleRecord(
            kind, [&](const BattleApi::AllBattleRecordResult* record, const RequestDelegateError* error) {
                // Set for a record and for an error alike, so a failed request ends the wait below
                // as well.
                called = true;
                failed = error != nullptr;
                // Copied out because the caller looks at the record after the callback has
                // returned; it stays empty when the callback was given none.
                if (record) got = *record;
            });
        EXPECT_TRUE(StepUntil([&] { return called; }));
        return {got, failed};
    }
    // (list size or -1, error) of one history request.
    std::tuple<int, bool> History() {
        bool called = false, failed = false;
        // Starts at -1 so that a null list is not mistaken for an empty one, which would give 0.
        int size = -1;
        ZuStatisticsManager::Instance().RequestBattleHistory(
            [&](const std::vector<Duskwarden::Model::BattleHistory>* list, const RequestDelegateError* error) {
                called = true;
                failed = error != nullptr;
                if (list) size = static_cast<int>(list->size());
            });
        EXPECT_TRUE(StepUntil([&] { return called; }));
        return {size, failed};
    }
    // Leaves the error out of its answer: an empty result says that no counts were handed over,
    // whatever the cause.
    std::optional<Duskwarden::Model::CharacterPlayCount> PlayCount() {
        bool called = false;
        std::optional<Duskwarden::Model::CharacterPlayCount> got;
        ZuStatisticsManager::Instance().RequestCharacterPlayCount(
            [&](const Duskwarden::Model::CharacterPlayCount* counts, const RequestDelegateError*) {
                called = true;
                if (counts) got = *counts;
            });
        EXPECT_TRUE(StepUntil([&] { return called; }));
        return got;
    }

    StatisticsLoadingCount* loading = nullptr;
    std::string previousVersion;
};

TEST_F(StatisticsManagerTest, TheSeasonsComeFromTheVersionsFirstNumber) {
    // The previous season is one less than the current but never below 1: 12 gives 11, while 1
    // stays 1. Text before the first dot that is not a plain number counts as season 0, whose
    // previous is again 1; so do a negative number and 99999999999, which is too large for a
    // 32-bit int.
    const std::vector<std::tuple<std::string, int, int>> cases = {
        {"12.0.3", 12, 11}, {"1.5.0", 1, 1}, {"7", 7, 6}, {"", 0, 1}, {"v2.1", 0, 1}, {"-3.0", 0, 1},
        {"99999999999.1", 0, 1},
    };
    for (const auto& [version, current, previous] : cases) {
        SCOPED_TRACE(version);
        pf::Application::SetVersion(version);
        EXPECT_EQ(ZuStatisticsManager::GetCurrentSeason(), current);
        EXPECT_EQ(ZuStatisticsManager::GetPreviousSeason(), previous);
        // GetSeason has to pick the same season for a kind as the direct getters do, or a record
        // would be asked for under the wrong season number.
        EXPECT_EQ(ZuStatisticsManager::GetSeason(Kind::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD), previous);
        EXPECT_EQ(ZuStatisticsManager::GetSeason(Kind::STATISTICS_CURRENT_SEASON_BATTLE_RECORD), current);
    }
}

TEST_F(StatisticsManagerTest, ASeasonRecordIsServedFromTheStoreForFiveMinutesOfItsKind) {
    // Time moves only when the test sets it, so the steps spent waiting for a reply do not age the
    // stored record and the offsets below are exact.
    pf::ManualWallClock clock{pf::DateTime::Now()};
    const std::string current = Own("/battle/record/detailAll/12/");
    const std::string previous = Own("/battle/record/detailAll/11/");
    auto [record, failed] = Season(Kind::STATISTICS_CURRENT_SEASON_BATTLE_RECORD);
    ASSERT_FALSE(failed);
    ASSERT_TRUE(record);
    // The server gives 1500 points for season 12 and 900 for season 11, so the value shows which
    // season was answered.
    EXPECT_EQ(record->battleRecord.bestLeaguePoint, 1500);
    EXPECT_EQ(record->recordDetailList.size(), 2u);
    EXPECT_EQ(Received(current), 1);
    EXPECT_EQ(loading->opened, 1);
    EXPECT_FALSE(loading->shown);

    // (seconds after the reply, requests of the current season by then, overlay shown again)
    const pf::DateTime replied = pf::DateTime::Now();
    // The offsets count from the first reply. At 299 s the record is one second short of five
    // minutes (300 s) and comes from the store without the overlay; at 301 s it is stale, so a
    // second request goes out and the overlay opens once more.
    const std::vector<std::tuple<int, int, bool>> times = {{0, 1, false}, {299, 1, false}, {301, 2, true}};
    for (const auto& [seconds, sent, overlay] : times) {
        SCOPED_TRACE(seconds);
        clock.Set(replied.AddSeconds(seconds));
        // Taken anew for each row, so the check below sees just the openings this request caused.
        const int opened = loading->opened;
        std::tie(record, failed) = Season(Kind::STATISTICS_CURRENT_SEASON_BATTLE_RECORD);
        EXPECT_TRUE(record);
        EXPECT_EQ(Received(current), sent);
        EXPECT_EQ(loading->opened, opened + (overlay ? 1 : 0));
    }
    EXPECT_EQ(Received(previous), 0) << "each kind keeps its own time";
    std::tie(record, failed) = Season(Kind::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD);
    EXPECT_EQ(record->battleRecord.bestLeaguePoint, 900);
    EXPECT_EQ(Received(previous), 1);
}

TEST_F(StatisticsManagerTest, TheLobbysClearsSendEveryKindAgainAndOnlyClearCachingDropsTheValues) {
    SetState(R"("playCount": true)");
    // The values are checked for later, so the play counts must really have arrived first.
    ASSERT_TRUE(PlayCount());
    Season(Kind::STATISTICS_CURRENT_SEASON_BATTLE_RECORD);
    Season(Kind::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD);
    History();
    // The order matters at the end of the test, where owned[3] stands for the histories path.
    const std::vector<std::string> owned = {"/users/playCount", Own("/battle/record/detailAll/12/"),
                                            Own("/battle/record/detailAll/11/"),
                                            "/users/" + std::to_string(userNum) + "/histories"};
    for (const std::string& path : owned) EXPECT_EQ(Received(path), 1) << path;

    // Stamps a kind the manager does not own; if the clear wiped the whole table, this kind would
    // read as overdue afterwards.
    ZuTimeCacheService::Instance().SetRequestTimeNow(Kind::PVE_REFRESH_CALL);
    ZuStatisticsManager& manager = ZuStatisticsManager::Instance();
    // Forgets when the requests were made but keeps their values. The clock is not moved by hand
    // in this test, so the second request on each path is put down to this call.
    manager.ClearRequestTimeTable();
    EXPECT_FALSE(ZuTimeCacheService::Instance().IsSpanOverMinutes(Kind::PVE_REFRESH_CALL)) << "only its four kinds";
    EXPECT_TRUE(manager.p_characterPlayCount() && manager.p_currentSeasonRecord() && manager.p_previousSeasonRecord() &&
                manager.p_battleHistoryList())
        << "the values stay readable";
    PlayCount();
    Season(Kind::STATISTICS_CURRENT_SEASON_BATTLE_RECORD);
    Season(Kind::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD);
    History();
    for (const std::string& path : owned) EXPECT_EQ(Received(path), 2) << path;

    // Drops the values too, after which the history has to be fetched a third time.
    manager.ClearCaching();
    EXPECT_FALSE(manager.p_characterPlayCount());
    EXPECT_FALSE(manager.p_currentSeasonRecord());
    EXPECT_FALSE(manager.p_previousSeasonRecord());
    EXPECT_FALSE(manager.p_battleHistoryList());
    History();
    EXPECT_EQ(Received(owned[3]), 3);
}

TEST_F(StatisticsManagerTest, AFailedHistoryKeepsTheEarlierListAndTheNextRequestTriesAgain) {
    pf::ManualWallClock clock{pf::DateTime::Now()};
    const std::string path = "/users/" + std::to_string(userNum) + "/histories";
    ASSERT_EQ(History(), std::make_tuple(2, false));
    // Six minutes take the list past its five, otherwise the store would answer and the failure
    // set up next would never be met.
    clock.Advance(pf::TimeSpan::FromMinutes(6));
    // Makes this one path fail by naming it in the state, as in {"fail": {"/users/57/histories":
    // 9999}}; the later call with 0 lets it succeed again.
    SetState(R"("fail": {")" + path + R"(": 9999})");
    // The caller gets -1, not 2: the error comes without the earlier list, which has to be read
    // from the manager.
    EXPECT_EQ(History(), std::make_tuple(-1, true));
    EXPECT_EQ(ZuStatisticsManager::Instance().p_battleHistoryList()->size(), 2u) << "the earlier list stays";
    EXPECT_FALSE(loading->shown);
    SetState(R"("fail": {")" + path + R"(": 0})");
    // The clock has not moved since the failure, so a request going out here shows that a failed
    // one does not renew the stored time.
    EXPECT_EQ(History(), std::make_tuple(2, false)) << "still stale after the failure";
    // The first request, the failed one and the retry make three; the next call is answered from
    // the store and adds none.
    EXPECT_EQ(Received(path), 3);
    EXPECT_EQ(History(), std::make_tuple(2, false));
    EXPECT_EQ(Received(path), 3) << "fresh again";
}

TEST_F(StatisticsManagerTest, ASeasonReplyWithoutTotalsIsHandedOnAndAFailureChangesNothing) {
    SetState(R"("omitTotals": true)");
    auto [record, failed] = Season(Kind::STATISTICS_CURRENT_SEASON_BATTLE_RECORD);
    ASSERT_TRUE(record);
    EXPECT_FALSE(failed);
    EXPECT_EQ(record->recordDetailList.size(), 2u);
    // The record handed on reads 0 battles, just as a player without battles might;
    // p_hasBattleRecord is what tells that the totals were absent.
    EXPECT_EQ(record->battleRecord.totalBattle, 0);
    EXPECT_FALSE(ZuStatisticsManager::Instance().p_hasBattleRecord(Kind::STATISTICS_CURRENT_SEASON_BATTLE_RECORD));

    const std::string previous = Own("/battle/record/detailAll/11/");
    // Brings the totals back in the same call, so that the failure is the one thing wrong with the
    // next request.
    SetState(R"("omitTotals": false, "fail": {")" + previous + R"(": 9999})");
    std::tie(record, failed) = Season(Kind::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(record);
    EXPECT_FALSE(ZuStatisticsManager::Instance().p_previousSeasonRecord());
    // A failure leaves no request time behind, so the kind still counts as overdue and the next
    // request will be sent.
    EXPECT_TRUE(ZuTimeCacheService::Instance().IsSpanOverMinutes(Kind::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD));
}

TEST_F(StatisticsManagerTest, ThePlayCountsAreReadAsTheirRecord) {
    SetState(R"("playCount": true)");
    const auto counts = PlayCount();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->totalPlayCount, 48);
    EXPECT_EQ(counts->mostPlayedCharacterCount, 20);
    // The character is compared by its number, as the server sends it.
    EXPECT_EQ(static_cast<int>(counts->mostPlayedCharacter), 31);
    EXPECT_EQ(counts->winCount, 6);
}

} // namespace
