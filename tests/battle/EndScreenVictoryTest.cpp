// The victory screen on the manual clock: at most 2 s for the battle view,
// then the win's own delay; the team headline's kind and the mates' portraits;
// one hand-over however often the end is tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/BattleStories.h"
#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/ZuGameManager.h"
#include "data/model/BattleNotifications.h"
#include "data/model/MatchSideRecords.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/battle/BattleRoleDoubles.h"
#include "tests/battle/EndScreenScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr float kEndScreenVictoryStep = 0.02f;

// Builds an idle match with the victory screen hidden in it, and moves time only through Run, so
// each delay is measured in engine steps and not in real time.
class EndScreenVictory : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        session = dwtest::StartEndScreenScene({"UI/GameWinEffect"});
    }
    // The session is reached through a static accessor and would outlive the fixture, so it is
    // destroyed here if it still exists.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole step. Without it, a float quotient just below 15
        // for 0.3 s would be cut to 14 steps and the wait would end early.
        for (int i = 0; i < static_cast<int>(seconds / kEndScreenVictoryStep + 0.5f); ++i) pf::Engine::Current()->Step(kEndScreenVictoryStep);
    }
    static GameWinEffect& Screen() { return *GameWinEffect::inst(); }
    void Win(float delay) { Screen().GameWin(&result, delay); }
    // Replaces the session's match with a team match that ends as given. The reference is taken
    // before the move, because the local pointer is empty afterwards. It stays valid until the
    // session's match is replaced again or the session is destroyed.
    TeamGameContext& MakeTeamMatch(TeamGameContext::TeamResult end) {
        Duskwarden::Model::MyInfoData info;
        info.mode = static_cast<int>(Duskwarden::Model::PlayMode::TEAM);
        auto team = std::make_unique<TeamGameContext>(*session->eventManager, info);
        team->gameStatus = GameContext::IngameStatus::Idle;
        team->endResult = end;
        TeamGameContext& kept = *team;
        session->game = std::move(team);
        // The player holds its own plain pointer to the match, which would still refer to the
        // replaced one without this line.
        session->player->game = session->game.get();
        return kept;
    }
    // Counts the messages equal to the whole text, so a message that merely contains it does not
    // count.
    int Logged(const std::string& text) const {
        const auto texts = log.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    dw::test::CapturedLog log;
    Ingame* session = nullptr;
    // A member and not a local of Win, because GameWin gets its address and the screen opens only
    // some steps after that call returns.
    Duskwarden::Model::BattleResult result;
};

TEST_F(EndScreenVictory, ASettledViewWaitsOnlyTheWinsDelay) {
    // The match is idle, so only the 1.1 s count: the screen is still closed at 1.0 s and open by
    // 1.3 s. The mode changes at once, before any step.
    Win(1.1f);
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    Run(1.0f);
    EXPECT_FALSE(Screen().IsOpened());
    Run(0.3f);
    EXPECT_TRUE(Screen().IsOpened());
}

TEST_F(EndScreenVictory, AnUnsettledViewDelaysAtMostTwoSecondsBeforeTheDelay) {
    // The status never leaves Searching here, so the full 2 s pass before the 1.1 s begin. The
    // screen is due at about 3.1 s, between the checks at 2.9 s and 3.3 s.
    session->game->gameStatus = GameContext::IngameStatus::Searching;
    Win(1.1f);
    Run(2.9f);
    EXPECT_FALSE(Screen().IsOpened());
    Run(0.4f);
    EXPECT_TRUE(Screen().IsOpened());
}

TEST_F(EndScreenVictory, TappingTheEndTwiceHandsOverOnce) {
    Win(0);
    Run(0.2f);
    ASSERT_TRUE(Screen().IsOpened());
    // The end is reached twice, first through the animation's result and then directly. One log
    // line for both shows that the second call stops before the hand-over.
    Screen().endGameAnimation->result();
    Screen().OnClickEnd();
    EXPECT_EQ(Logged("OnClickEnd_Win"), 1);
    Run(0.5f);
    EXPECT_FALSE(Screen().IsOpened());
}

TEST_F(EndScreenVictory, TheTeamEndPicksTheAnimationKind) {
    // All three calls pass the same notice, so the differing kinds can come only from the match:
    // none with teams at first, then one whose endResult is WIN, then DRAW.
    const Duskwarden::Model::WinTeamNoti notice{1, 12, 4};
    Screen().GameWin_Team(notice, 0);
    EXPECT_EQ(Screen().endGameAnimation->gamemode, EndGameAnimation::GameMode::Normal)
        << "no team context: the connection is poor";

    MakeTeamMatch(TeamGameContext::TeamResult::WIN);
    Screen().GameWin_Team(notice, 0);
    EXPECT_EQ(Screen().endGameAnimation->gamemode, EndGameAnimation::GameMode::Team);

    MakeTeamMatch(TeamGameContext::TeamResult::DRAW);
    Screen().GameWin_Team(notice, 0);
    EXPECT_EQ(Screen().endGameAnimation->gamemode, EndGameAnimation::GameMode::Draw);
    Run(0.2f);
    EXPECT_TRUE(Screen().IsOpened());
}

TEST_F(EndScreenVictory, TheMatesPortraitsShowOnATeamsWinAndOnADraw) {
    const struct {
        TeamGameContext::TeamResult end;
        Duskwarden::Model::WinTeamNoti notice;
    } cases[] = {
        {TeamGameContext::TeamResult::DRAW, {0, 7, 7}},
        {TeamGameContext::TeamResult::WIN, {1, 12, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        TeamGameContext& team = MakeTeamMatch(c.end);
        for (const char* name : {"Ash", "Fox"}) {
            Duskwarden::Model::TeamPlayer mate;
            mate.nickName = name;
            team.teamPlayers.Set(name, mate);
        }
        std::vector<pf::SceneObject*> pics;
        for (const char* path : {"Team/Pic_01", "Team/Pic_02", "Team/Pic_03"}) {
            pf::Transform* at = Screen().transform()->Find(path);
            ASSERT_NE(at, nullptr) << path;
            pics.push_back(at->gameObject());
            // Hidden before the call, so a portrait found active below was switched on by this
            // row's GameWin_Team and is no leftover of the row before.
            pics.back()->SetActive(false);
        }
        Screen().GameWin_Team(c.notice, 0);
        // Checked without a step in between: the portraits are set within the call itself, before
        // the screen opens.
        EXPECT_TRUE(pics[0]->ActiveSelf());
        EXPECT_TRUE(pics[1]->ActiveSelf());
        EXPECT_FALSE(pics[2]->ActiveSelf()) << "two mates, two portraits";
        Run(0.2f);
        // The screen is reused by the next row. It is closed here and given half a second to
        // finish, so that row starts from a closed screen.
        IngamePanelManager::Instance().closePanel(&Screen());
        Run(0.5f);
    }
}

TEST_F(EndScreenVictory, AGuidedTutorialsWinPlaysItsStoryFirst) {
    struct Case {
        int tutorial;
        bool night;
        const char* story;
        std::vector<std::pair<std::string, std::string>> variables;
    };
    // The field type is 5 in each row. By day the story gets the name for 5; by night it gets the
    // one for 1005, so night adds 1000 to the value passed to the hook. Tutorial 202 passes no
    // variables.
    const Case cases[] = {
        {202, false, "Expert_4", {}},
        {201, false, "Expert_2", {{"currentField", "area5"}}},
        {201, true, "Expert_2", {{"currentField", "area1005"}}},
    };
    auto* facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    session->player->currentFieldType = 5;
    auto& hooks = ResultScreenHooks::Get();
    // The hook puts its argument into the name, which makes the number the screen passed readable
    // in the story's variables.
    hooks.storyBackgroundName = [](int value) { return "area" + std::to_string(value); };
    dwtest::TutorialDouble tutorial;
    const dwtest::ScopedRole<dw::BattleTutorial> playing(tutorial);
    // Keeps the end callback and does not call it, so the test decides when the story is over and
    // can look at the screen while it still plays.
    struct StoriesDouble final : dw::BattleStories {
        std::vector<std::string> stories;
        std::vector<std::pair<std::string, std::string>> variables;
        std::function<void()> storyEnd;
        void StartTutorialStory(const std::string& code, const std::vector<std::pair<std::string, std::string>>& given,
                                std::function<void()> onEnd, bool) override {
            stories.push_back(code);
            variables = given;
            storyEnd = std::move(onEnd);
        }
    } player;
    const dwtest::ScopedRole<dw::BattleStories> storiesPlaying(player);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        session->game->isNight = c.night;
        tutorial.code = [&] { return c.tutorial; };
        // Clears what the previous row recorded; otherwise the list would hold two stories in the
        // second row and fail the comparison. The object itself stays in place, so the role still
        // points to it.
        player = {};
        auto& stories = player.stories;
        auto& storyEnd = player.storyEnd;
        Win(0);
        // The win's delay is 0, so after half a second only the unfinished story can hold the
        // screen back.
        Run(0.5f);
        EXPECT_EQ(stories, std::vector<std::string>{c.story});
        EXPECT_EQ(player.variables, c.variables);
        EXPECT_FALSE(Screen().IsOpened()) << "the story plays first";
        ASSERT_TRUE(storyEnd);
        storyEnd();
        Run(0.3f);
        EXPECT_TRUE(Screen().IsOpened());
        IngamePanelManager::Instance().closePanel(&Screen());
        Run(0.5f);
    }
    // The hooks live in a shared object that outlasts this test, so they are emptied to keep the
    // lambda above from reaching later tests.
    ResultScreenHooks::Get() = {};
    tutorial.code = {};
    pf::Destroy(facade->gameObject());
}

} // namespace

namespace {

// Without a story player the guided tutorial's victory still shows.
TEST_F(EndScreenVictory, AGuidedTutorialsWinWithoutAStoryPlayerStillShows) {
    auto* facade = pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>();
    session->player->currentFieldType = 5;
    ResultScreenHooks::Get().storyBackgroundName = [](int value) { return "area" + std::to_string(value); };
    dwtest::TutorialDouble tutorial;
    // Code 202 belongs to Expert_4, as in the table of the test before, and the log line expected
    // below names that story. No BattleStories role is set, so nobody could call back to open the
    // screen.
    tutorial.code = [] { return 202; };
    const dwtest::ScopedRole<dw::BattleTutorial> playing(tutorial);
    Win(0);
    Run(0.8f);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_EQ(Logged("[GameWinEffect.TutorialWin] no story player for Expert_4"), 1);
    IngamePanelManager::Instance().closePanel(&Screen());
    Run(0.5f);
    ResultScreenHooks::Get() = {};
    tutorial.code = {};
    pf::Destroy(facade->gameObject());
}

} // namespace
