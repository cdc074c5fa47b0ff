// The end of a match against the development server: the victory still
// shows when the defeat screen (or anything else) asked for the result
// first, a result with a league change or with missing fields reaches the
// result screen, and a scenario's clear pays only the runs the server
// recorded.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/result/IngmeRewardLeft.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/presentation/result/RankUpEffect.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleRecords.h"
#include "data/records/LeagueRecords.h"
#include "data/records/User.h"
#include "net/api/IngameApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ScenarioApi.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/EndScreenScene.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;

// Runs the end screens against the test server of RestSessionTest. A test sets the server's reply
// through peer, asks for the result through facade (or straight from the result screen for a
// scenario), steps the engine with StepUntil until the reply has arrived, and then reads the
// screen, the player's data and the captured log lines.
class ResultScreenServer : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RestSessionTest::SetUp();
        // With nothing set, the server answers with its own sample reward, which the first test
        // recognises by rank 2.
        peer.Load(nlohmann::json::object());
        // Several tests read p_user() without a null check, so a user has to be signed in before
        // they start.
        SignInFreshUser();
        session = dwtest::StartEndScreenScene({"UI/GameOverEffect", "UI/GameWinEffect", "UI/Ingame_Result"});
        session->game->mode = static_cast<int>(PlayMode::NORMAL);
        // The tests hand this same name to StartWin as the winner.
        session->player->fieldCharacter->userNickname = "Wren";
        facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
        // Installed last, so the counts of Logged start after the setup's own lines.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    // The log view refers to this fixture and the hooks may refer to a test's locals, so both are
    // cleared before anything else is taken down. The battle state goes only if it still exists,
    // and the server's session goes last because it was started before the scene.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        ResultScreenHooks::Get() = {};
        if (Ingame::inst()) Ingame::Destroy();
        RestSessionTest::TearDown();
    }
    void Reward(const char* file) { peer.Load({{"result", {{"rstFile", file}}}}); }
    // Counts the result requests that reached the server. A note without a path reads as an empty
    // text and does not count.
    std::size_t ResultPosts() const {
        std::size_t posts = 0;
        // Kept in a local because the loop walks a reference into it. On a const json, operator[]
        // cannot add a missing key, so the log must have its "rest" entry.
        const nlohmann::json log = peer.Log();
        for (const auto& note : log["rest"])
            if (note.value("path", "") == "/battle/result") ++posts;
        return posts;
    }
    // Counts lines that contain the text, so a test may give just a part of a line; a line that
    // holds it twice still counts once.
    int Logged(const std::string& text) const {
        int found = 0;
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) ++found;
        return found;
    }
    std::string Joined() const {
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }
    static Ingame_Result& Screen() { return *Ingame_Result::inst(); }

    // Built together with the fixture, before SetUp runs, so the base class must already hold a
    // server by then.
    dwtest::BattlePeer peer{*server};
    std::vector<std::string> lines; // the logger's lines of the test
    Ingame* session = nullptr;
    Ingame_Socket* facade = nullptr;
};

TEST_F(ResultScreenServer, TheVictoryShowsAfterAnEarlierResultRequestAndTheResultIsAskedOnce) {
    int earlier = 0;
    facade->GetGameResult([&](std::shared_ptr<Duskwarden::Model::BattleResult>) { ++earlier; });
    // Waiting for the reply here makes StartWin come after a finished request, not beside a
    // running one.
    ASSERT_TRUE(StepUntil([&] { return earlier == 1; }));
    facade->StartWin("Wren");
    ASSERT_TRUE(StepUntil([] { return GameWinEffect::inst()->IsOpened(); }));
    // One post serves both callers: the win goes on with the result that the earlier request
    // brought.
    EXPECT_EQ(ResultPosts(), 1u);
    EXPECT_EQ(Screen().p_battleResult()->rank, 2) << "the sample's reward";
}

TEST_F(ResultScreenServer, AWinWhoseResultRequestFailsStillShowsTheVictory) {
    // The reply carries an error code and no "rst", so there is no reward to read. That costs one
    // log line, and the victory still opens.
    peer.Load({{"result", {{"cod", 9011}, {"msg", "no reward"}}}});
    facade->StartWin("Wren");
    ASSERT_TRUE(StepUntil([] { return GameWinEffect::inst()->IsOpened(); }));
    EXPECT_EQ(Logged("[Ingame_Socket.BattleResult] NULL RESULT"), 1);
}

// A league given as a text and a true/false given a number read as their
// defaults with a warning each; the reward itself shows.
TEST_F(ResultScreenServer, AResultWithAWrongKindOfFieldStillShowsItsReward) {
    peer.Load({{"result", {{"rst", {{"battleResult", {{"rnk", 4}, {"ggd", 90}, {"blg", "twelve"}, {"edna", 1}}}}}}}});
    facade->StartWin("Wren");
    ASSERT_TRUE(StepUntil([] { return GameWinEffect::inst()->IsOpened(); }));
    EXPECT_EQ(Logged("[Ingame_Socket.BattleResult] NULL RESULT"), 0) << Joined();
    // One warning for blg and one for edna; rnk and ggd have the right kind and add none.
    EXPECT_EQ(Logged("has the wrong kind of value; read as its default"), 2) << Joined();
    ASSERT_NE(Screen().p_battleResult(), nullptr);
    EXPECT_EQ(Screen().p_battleResult()->rank, 4);
    EXPECT_EQ(Screen().p_battleResult()->gainedGold, 90);
    EXPECT_FALSE(Screen().p_battleResult()->enhanceDna);
}

TEST_F(ResultScreenServer, ARewardThatRaisesTheLeaguePlaysThePromotion) {
    // The fixture does not build this panel, and Instance() on the next line is dereferenced at
    // once.
    pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/RankUpEffect"), pf::SceneObject::Find("Camera"));
    RankUpEffect& promotion = *RankUpEffect::Instance();
    Duskwarden::Model::User user;
    // The step from HORSE4 to HORSE3 is a promotion: the lower number is the higher league.
    user.league = League::HORSE4;
    ZuPlayerInfo::Get().UpdateUserData(user);
    Reward("battle/battleRewardLeagueUp.json");
    bool got = false;
    // A null result leaves got false, so the wait below fails instead of letting a missing reward
    // through.
    facade->GetGameResult([&](std::shared_ptr<Duskwarden::Model::BattleResult> result) { got = result != nullptr; });
    ASSERT_TRUE(StepUntil([&] { return got; }));
    EXPECT_EQ(Screen().ResultTierState(), Result_TierState::RANKUP);
    EXPECT_EQ(Screen().lbTitle->Text(), LocalizationDB::LoadText("승리"));
    // The player's own league has moved as soon as the result is in, before the screen is opened.
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->league, League::HORSE3);
    Ingame_Result::OpenAndShow();
    Screen().OnClickSkip();
    EXPECT_FLOAT_EQ(promotion.Alpha(), 1.f);
    EXPECT_EQ(promotion.sprRankIcon->SpriteName(), Duskwarden::Model::LeagueExtension::GetIconName(League::HORSE3));
}

TEST_F(ResultScreenServer, ARewardWithMissingFieldsAndAnUnknownLeagueStillReachesTheScreen) {
    Reward("battle/battleRewardOdd.json");
    const League leagueBefore = ZuPlayerInfo::Get().p_user()->league;
    bool called = false;
    std::shared_ptr<Duskwarden::Model::BattleResult> got;
    // The call and its result are kept apart, so a null result fails at its own check and not as a
    // timeout.
    facade->GetGameResult([&](std::shared_ptr<Duskwarden::Model::BattleResult> result) {
        called = true;
        got = std::move(result);
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->showRank, 3);
    EXPECT_EQ(got->playerCount, 0) << "missing fields are empty";
    EXPECT_EQ(Logged("[Ingame_Result.SetResult] unknown league 977"), 1);
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->league, leagueBefore) << "the player keeps his league";
    EXPECT_EQ(Screen().ResultTierState(), Result_TierState::NORMAL);
    EXPECT_EQ(Screen().lbTitle->Text(), LocalizationDB::StringFormat("{0}위", 3));
    Ingame_Result::OpenAndShow();
    Screen().OnClickSkip();
    EXPECT_TRUE(Screen().transEndBtn->ActiveSelf()) << "the player can leave";
}

TEST_F(ResultScreenServer, ARewardWithHugeAndOddNumbersStillReachesTheScreenWithZerosForThem) {
    // srk and gcre are good and arrive as 2 and 3. 99999999999 does not fit 32 bits, 12.5 is not
    // whole and "80" is a text, so each reads as 0. Of the two rdna entries the null one is
    // dropped, and the other stays with amount 0 in place of 1e12.
    peer.Load({{"result",
                {{"rst",
                  {{"battleResult",
                    {{"srk", 2}, {"ggd", 99999999999LL}, {"bbg", 12.5}, {"vp", "80"}, {"gcre", 3},
                     {"rdna", nlohmann::json::array({nullptr, {{"c", "35-Zividu-A_GROWTH"}, {"a", 1e12}}})}}}}}}}});
    bool called = false;
    std::shared_ptr<Duskwarden::Model::BattleResult> got;
    facade->GetGameResult([&](std::shared_ptr<Duskwarden::Model::BattleResult> result) {
        called = true;
        got = std::move(result);
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_NE(got, nullptr) << Joined();
    EXPECT_EQ(got->showRank, 2);
    EXPECT_EQ(got->gainedGold, 0);
    EXPECT_EQ(got->boostBonusGold, 0);
    EXPECT_EQ(got->vornpoint, 0);
    EXPECT_EQ(got->gainedCredit, 3);
    ASSERT_EQ(got->resultDNA.size(), 1u);
    EXPECT_EQ(got->resultDNA[0].amount, 0);
    EXPECT_EQ(Logged("[Ingame_Socket.BattleResult] NULL RESULT"), 0);
    Ingame_Result::OpenAndShow();
    Screen().OnClickSkip();
    EXPECT_TRUE(Screen().transEndBtn->ActiveSelf()) << "the player can leave";
}

TEST_F(ResultScreenServer, AScenarioClearIsPaidOnlyForTheRunTheServerRecorded) {
    bool started = false;
    // Makes the server record a run of scenario 7, the only one it will pay. A failed reply leaves
    // started false and ends the test at the wait.
    RequestDelegate::request<IngameApi::IngameRequestResult>(
        ScenarioApi::ScenarioStart(7), [&](auto, auto reply) { started = reply.has_value(); });
    ASSERT_TRUE(StepUntil([&] { return started; }));
    std::vector<std::string> cleared;
    auto& hooks = ResultScreenHooks::Get();
    // Offers two scenarios for the clear: 7 was started above, 8 was not.
    hooks.scenarioLoaderGetScenarioData = [] {
        return std::vector<ResultScenario>{{"7", "Craft a blade"}, {"8", "Never started"}};
    };
    hooks.scenarioInfoSetClear = [&](const std::string& id) { cleared.push_back(id); };
    const std::int32_t pointsBefore = ZuPlayerInfo::Get().p_user()->leaguePoint;

    Screen().SetResultSenario(true, false, nullptr);
    // The refusal of 8 is the signal waited for. The checks below need 7 to be answered by then,
    // which its place before 8 in the list provides.
    ASSERT_TRUE(StepUntil([&] { return Logged("ScenarioClearResult is null") == 1; })) << Joined();
    EXPECT_EQ(cleared, std::vector<std::string>{"7"});
    ASSERT_NE(Screen().p_battleResult(), nullptr);
    EXPECT_EQ(Screen().p_battleResult()->gainedRankPoint, 10) << "the server's reward of the one run";
    EXPECT_EQ(Screen().p_battleResult()->gainedGold, 100);
    EXPECT_EQ(Screen().p_battleResult()->scenarioGem, 5);
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->leaguePoint, pointsBefore + 10);
    EXPECT_EQ(Screen().ResultStatus(), Result_Status::SCENARIO);
    EXPECT_EQ(Screen().lbTitle->Text(), "CLEAR");

    // The same run cannot be paid twice, and a failure asks for nothing.
    cleared.clear();
    Screen().SetResultSenario(true, false, nullptr);
    // One refusal came from the first clear; now 7 and 8 are both refused, which makes three.
    ASSERT_TRUE(StepUntil([&] { return Logged("ScenarioClearResult is null") == 3; }));
    EXPECT_TRUE(cleared.empty());
    Screen().SetResultSenario(false, false, nullptr);
    EXPECT_EQ(Screen().lbTitle->Text(), "FAIL");
    EXPECT_EQ(Screen().p_battleResult()->gainedRankPoint, 0);
}

} // namespace
