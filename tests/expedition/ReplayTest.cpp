// Whole battles replayed in process from a fixed table of seeds and input
// scripts against the computer team, with the sample content's rows and the
// development server answering the reward claim: each row ends with the
// recorded winner, turn count, every unit's HP and effects, kills and claim,
// and a row played twice plays the same battle event for event.
//
// Re-recording: run the suite with DW_REPLAY_RECORD=1 in the environment;
// each row then prints its expectation as a line of the table below
// ("RECORD {...},"), checks nothing but the twice-played agreement, and the
// printed lines replace the table's. Record only after a change meant to
// change battles (rows, formulas, skills), and say which in the commit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "expedition/battle/ExpeditionBattleRegistration.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "tests/expedition/ReplayRows.h"
#include "tests/expedition/ReplayRun.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/ExpeditionLoopback.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESceneProtocol;
using dwtest::replay::LoadReplayContent;
using dwtest::replay::ReplayBattle;
using dwtest::replay::ReplayResult;
using dwtest::replay::ReplayRow;
using dwtest::replay::ReplayRows;
using dwtest::replay::ReplayUnitEnd;

// What a reward claim says of the battle.
struct ReplayClaimBody {
    bool wn = false;
    std::int32_t lc = 0;
    std::int32_t tkc = 0;
};
PF_JSON_FIELDS(ReplayClaimBody, wn, lc, tkc);

// A recorded unit: class, HP, effects.
struct ReplayUnitExpect {
    std::int32_t unitClass;
    float hp;
    std::vector<std::string> effects;
};

// A recorded claim: none, or its win flag, lose case and kill score.
struct ReplayClaimExpect {
    bool sent = false;
    bool win = false;
    std::int32_t loseCase = 0;
    std::int32_t killScore = 0;
};

struct ReplayExpect {
    const char* row;
    const char* winner;
    std::int32_t turns;
    std::vector<ReplayUnitExpect> users;
    std::vector<ReplayUnitExpect> enemies;
    std::int32_t kills;
    std::int32_t cardsPlayed;
    std::int32_t merges;
    ReplayClaimExpect claim;
};

// Recorded with the skill engine of i32/controller dd9c304b (the same with
// 17646db2), the scripts and skill sets of i32/scripts aa3a7bf8, and the
// damage pipeline and skill type actions of i32/types 02ee3907.
const std::vector<ReplayExpect>& ReplayExpected() {
    // clang-format off
    static const std::vector<ReplayExpect> expected = {
        {"zividu against a crow", "user", 2, {{1, 237, {"131:2/-1"}}}, {{10001, 0, {}}}, 1, 5, 0, {}},
        {"zividu and zahir merge against two crows", "user", 5, {{1, 228, {"131:5/-1"}}, {3, 282, {}}}, {{10001, 0, {"132:0/2"}}, {10001, 0, {}}}, 2, 10, 3, {}},
        {"zividu only ends turns against the bear", "enemy", 3, {{1, 0, {}}}, {{10007, 400, {"132:0/2"}}}, 0, 5, 0, {true, false, 1, 0}},
        {"zahir ambushed by two crows", "user", 4, {{3, 210, {}}}, {{10001, 0, {}}, {10001, 0, {}}}, 2, 10, 4, {}},
        {"rurad and zahir against the dummy dealer", "user", 3, {{2, 230, {"2441:0/1"}}, {3, 189, {}}}, {{20001, 0, {"20002:0/1"}}}, 1, 7, 0, {}},
        {"three against boss zividu", "enemy", 10, {{1, 0, {"131:3/-1"}}, {2, 0, {"2441:0/1"}}, {3, 0, {}}}, {{30001, 1205, {"10131:4/-1"}}}, 0, 20, 5, {true, false, 1, 0}},
        {"three of level 10 against the bear and a crow", "enemy", 17, {{1, 0, {"131:5/-1"}}, {2, 0, {"2402:3/3", "2441:0/1"}}, {3, 0, {}}}, {{10007, 98, {}}, {10001, 0, {}}}, 1, 43, 8, {true, false, 1, 25}},
    };
    // clang-format on
    return expected;
}

class ReplayTest : public dwtest::ExpeditionLoopbackTest {
protected:
    struct Played {
        ReplayResult result;
        ReplayClaimExpect claim;
        std::int32_t claims = 0;
    };

    void TearDown() override {
        EndRun();
        RestSessionTest::TearDown();
    }

    // A fresh user with a stored run of its own on the server, the
    // expedition scene loaded on it and the sample content in the tables.
    void StartRun() {
        StartSignedIn(ReplayBattle::kFrame);
        // DW_REPLAY_LOG=1 shows the game's log lines while a row plays.
        if (std::getenv("DW_REPLAY_LOG"))
            ZuFirebase::SetLineView([](std::string_view text, dw::LogLevel) {
                std::printf("LOG %.*s\n", static_cast<int>(text.size()), text.data());
            });
        RegisterExpeditionBattle();
        LoadReplayContent();
        InstallAreas();
        StandInSceneUI();
        StoredRun("ROOM-REPLAY", 1767000000000);
        ASSERT_NO_FATAL_FAILURE(EnterToMap(ReplayBattle::kFrame));
        // The visit uploads its run record once the map is up; its answer is
        // let in before the battle, so no reply lands between battle frames.
        StepUntil([this] { return Noted("update") > 0; });
        dwtest::StepUntilReal(
            engine, [] { return false; }, 0.1);
        ASSERT_NE(ZuPvEScene::p_sGameManager(), nullptr);
        started = true;
    }
    void EndRun() {
        if (!started) return;
        started = false;
        if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) run->p_battleController.reset();
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        EndVisit();
    }

    // The bodies of this user's requests of that route so far.
    std::vector<std::string> Requests(const std::string& route) const { return BodiesOf(route); }
    std::size_t Noted(const std::string& route) const { return Requests(route).size(); }

    // `beforeFrame` runs before each frame of the battle.
    Played PlayOnce(const ReplayRow& row, const std::function<void()>& beforeFrame = {}) {
        Played played;
        StartRun();
        if (!started) return played;
        ReplayBattle battle([this, &beforeFrame] {
            if (beforeFrame) beforeFrame();
            engine.Step(ReplayBattle::kFrame);
        });
        played.result = battle.Run(row);
        // The battle is over: real time now, for the server to answer a
        // claim the End state sent.
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        if (ZuPvESceneProtocol::isAlreadyReward)
            StepUntil([run] { return run && run->p_gameRewardResult.has_value(); });
        played.result.rewardAnswered = run && run->p_gameRewardResult.has_value();
        const std::vector<std::string> claims = Requests("reward");
        played.claims = static_cast<std::int32_t>(claims.size());
        if (!claims.empty()) {
            const ReplayClaimBody body = pf::FromJson<ReplayClaimBody>(claims.front());
            played.claim = {true, body.wn, body.lc, body.tkc};
        }
        EndRun();
        return played;
    }

    static std::string Quoted(const std::vector<std::string>& texts) {
        std::string out = "{";
        for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", \"" : "\"") + texts[i] + "\"";
        return out + "}";
    }
    static std::string Units(const std::vector<ReplayUnitEnd>& units) {
        std::string out = "{";
        for (std::size_t i = 0; i < units.size(); ++i) {
            char hp[32];
            std::snprintf(hp, sizeof hp, "%.9g", static_cast<double>(units[i].hp));
            out += (i ? ", {" : "{") + std::to_string(units[i].unitClass) + ", " + hp + ", " +
                   Quoted(units[i].effects) + "}";
        }
        return out + "}";
    }
    static void Record(const ReplayRow& row, const Played& p) {
        const ReplayResult& r = p.result;
        std::string claim = "{}";
        if (p.claim.sent)
            claim = std::string("{true, ") + (p.claim.win ? "true" : "false") + ", " +
                    std::to_string(p.claim.loseCase) + ", " + std::to_string(p.claim.killScore) + "}";
        std::printf("RECORD {\"%s\", \"%s\", %d, %s, %s, %d, %d, %d, %s},\n", row.name, r.winner.c_str(), r.turns,
                    Units(r.users).c_str(), Units(r.enemies).c_str(), r.kills, r.cardsPlayed, r.merges, claim.c_str());
    }

    static void ExpectUnits(const std::vector<ReplayUnitEnd>& actual, const std::vector<ReplayUnitExpect>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("unit " + std::to_string(i));
            EXPECT_EQ(actual[i].unitClass, expected[i].unitClass);
            EXPECT_FLOAT_EQ(actual[i].hp, expected[i].hp);
            EXPECT_EQ(actual[i].effects, expected[i].effects);
        }
    }

    static void ExpectRecorded(const Played& played, const ReplayExpect& want, const ReplayRow& row);

    bool started = false;
};

TEST_F(ReplayTest, EveryRowPlaysItsRecordedBattleTwice) {
    const bool recording = std::getenv("DW_REPLAY_RECORD") != nullptr;
    if (!recording) {
        ASSERT_EQ(ReplayRows().size(), ReplayExpected().size()) << "every row has its recorded result";
    }
    for (std::size_t i = 0; i < ReplayRows().size(); ++i) {
        const ReplayRow& row = ReplayRows()[i];
        SCOPED_TRACE(row.name);
        const Played first = PlayOnce(row);
        const Played second = PlayOnce(row);

        // Twice the same battle, event for event.
        EXPECT_EQ(first.result.screenEvents, second.result.screenEvents);
        EXPECT_EQ(first.result.frames, second.result.frames);
        EXPECT_EQ(first.result.winner, second.result.winner);
        EXPECT_EQ(first.result.users, second.result.users);
        EXPECT_EQ(first.result.enemies, second.result.enemies);
        EXPECT_EQ(first.claims, second.claims);
        EXPECT_LE(first.claims, 1) << "a run claims its reward once";
        EXPECT_EQ(first.result.inputsSkipped, second.result.inputsSkipped);
        if (recording) {
            Record(row, first);
            continue;
        }

        ExpectRecorded(first, ReplayExpected()[i], row);
    }
}

// The device's clock going back an hour every second of play (a zone or
// daylight change, the user setting the time) leaves every pause of the
// battle as it was: the battle is the recorded one, event for event (the
// scene's bus measures its delays on the engine's monotonic clock).
TEST_F(ReplayTest, TheDeviceClockGoingBackLeavesTheBattleAsRecorded) {
    const ReplayRow& row = ReplayRows()[1];
    SCOPED_TRACE(row.name);
    const Played steady = PlayOnce(row);
    pf::ManualWallClock clock(pf::WallClock::SystemUtcNowTicks());
    std::int32_t frame = 0;
    constexpr std::int64_t kHourTicks = 36'000'000'000;
    const Played jumping = PlayOnce(row, [&] {
        if (++frame % 50 == 0) clock.SetTicks(clock.Ticks() - kHourTicks);
    });
    ASSERT_GT(frame, 100) << "the clock went back more than once";
    EXPECT_EQ(jumping.result.screenEvents, steady.result.screenEvents);
    EXPECT_EQ(jumping.result.frames, steady.result.frames);
    ExpectRecorded(jumping, ReplayExpected()[1], row);
}

// The seed decides the battle: the same row on the next seed plays another
// one (so the rows do reach the engine's generator).
TEST_F(ReplayTest, AnotherSeedPlaysAnotherBattle) {
    ReplayRow row = ReplayRows()[1];
    const Played first = PlayOnce(row);
    row.seed += 1;
    const Played other = PlayOnce(row);
    EXPECT_NE(other.result.screenEvents, first.result.screenEvents);
}

void ReplayTest::ExpectRecorded(const Played& played, const ReplayExpect& want, const ReplayRow& row) {
    ASSERT_STREQ(want.row, row.name);
    EXPECT_EQ(played.result.winner, want.winner);
    EXPECT_EQ(played.result.turns, want.turns);
    ExpectUnits(played.result.users, want.users);
    ExpectUnits(played.result.enemies, want.enemies);
    EXPECT_EQ(played.result.kills, want.kills);
    EXPECT_EQ(played.result.cardsPlayed, want.cardsPlayed);
    EXPECT_EQ(played.result.merges, want.merges);
    EXPECT_EQ(played.claim.sent, want.claim.sent);
    EXPECT_EQ(played.claim.win, want.claim.win);
    EXPECT_EQ(played.claim.loseCase, want.claim.loseCase);
    EXPECT_EQ(played.claim.killScore, want.claim.killScore);
    EXPECT_EQ(played.result.rewardAnswered, want.claim.sent) << "the server answers the claim it was sent";
}

} // namespace
