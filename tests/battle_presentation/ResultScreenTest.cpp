// The result screen: its title by placing and mode, its buttons by status,
// one league step however the reward presentation ends, and one
// presentation however often an end screen's end is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/connection/facade/IngameSocketHooks.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/text/LocalizationDB.h"
#include "data/model/DeadReasonResult.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::PlayMode;
// Drives the result screen and the defeat effect in a stepped scene without a connection, handing
// results in through the same hooks the socket side uses. Titles and buttons are checked right
// after direct calls, while the presentation tests run the engine for a while and then look at
// what has opened. Two of them reach an end twice, or skip to it, and count the consequences,
// because the following step must happen only once. Time advances in fixed steps of this length.
constexpr float kStep = 0.02f;

class ResultScreen : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        session = Ingame::InitScenario();
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        session->game->mode = static_cast<int>(PlayMode::NORMAL);
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        // Both screens are built under the camera up front, because the tests reach them through
        // their static instances and do not create them.
        for (const char* name : {"UI/Ingame_Result", "UI/GameOverEffect"})
            pf::BuildTemplate(pf::Resources::Load<pf::Template>(name), camera);
    }
    void TearDown() override {
        // The hooks are global, and one test installs a lambda that refers to its own local
        // counter, so they are emptied after each test.
        ResultScreenHooks::Get() = {};
        if (Ingame::inst()) Ingame::Destroy();
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest whole number of steps. 0.1 seconds makes 5 steps
        // even if the division comes out slightly below 5, where plain truncation would give 4.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) pf::Engine::Current()->Step(kStep);
    }
    static Ingame_Result& Screen() { return *Ingame_Result::inst(); }
    // Counts entries equal to the whole text; a longer message that merely contains it is not
    // counted.
    int Logged(const std::string& text) const {
        const auto texts = log.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    // An empty reference counts as not shown, just like an inactive object.
    static bool Shown(const pf::Ref<pf::SceneObject>& object) { return object && object->ActiveSelf(); }

    dw::test::CapturedLog log;
    Ingame* session = nullptr;
};

TEST_F(ResultScreen, TitleFollowsThePlacing) {
    struct Case {
        int rank;
        pf::Color32 color;
        bool gradient;
        bool winLine;
    };
    // Places one to three each have a colour and the gradient, the first alone has the win line,
    // and the fifth stands for a place without a medal. The order matters, because the back light
    // check after the loop depends on the last two rows.
    const Case cases[] = {
        {1, Ingame_Result::success_color, true, true},
        {2, Ingame_Result::second_color, true, false},
        {3, Ingame_Result::third_color, true, false},
        {5, Ingame_Result::default_color, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Screen().SetTitle(PlayMode::NORMAL, c.rank, false);
        const pf::ui::Label& title = *Screen().lbTitle;
        EXPECT_EQ(title.GetColor().ToColor32(), c.color);
        EXPECT_EQ(title.ApplyGradient(), c.gradient);
        EXPECT_EQ(Shown(Screen().win_line), c.winLine);
        // First place shows the word for victory; the others show their number put into the place
        // format.
        const std::string expected = c.rank == 1 ? LocalizationDB::LoadText("승리")
                                                 : LocalizationDB::StringFormat("{0}위", c.rank);
        EXPECT_EQ(title.Text(), expected);
    }
    // The third place was set just before the fifth, so its back light is still the one in effect.
    EXPECT_EQ(Screen().backlight_line->GetColor().ToColor32(), Ingame_Result::third_backlight)
        << "a fifth place leaves the last back light";

    // In the tutorial the last argument picks the title, and the placing of 0 plays no part.
    Screen().SetTitle(PlayMode::TUTORIAL, 0, true);
    EXPECT_EQ(Screen().lbTitle->Text(), "CLEAR");
    Screen().SetTitle(PlayMode::TUTORIAL, 0, false);
    EXPECT_EQ(Screen().lbTitle->Text(), "FAIL");
    Screen().SetTitle(PlayMode::TEAM, 0, false);
    EXPECT_EQ(Screen().lbTitle->Text(), LocalizationDB::LoadText("알 수 없는 오류")) << "no team context";
}

TEST_F(ResultScreen, ButtonsFollowTheStatusAndMode) {
    struct Case {
        Result_Status status;
        PlayMode mode;
        bool players;
        bool share;
    };
    // The detail and chat buttons go together and depend on the status alone in these cases, while
    // sharing is also withheld in AI mode. The end button is expected in each row, so there is
    // always a way out of the screen.
    const Case cases[] = {
        {Result_Status::NORMAL, PlayMode::NORMAL, true, true},
        {Result_Status::NORMAL, PlayMode::AI, true, false},
        {Result_Status::NONE, PlayMode::TOURNURMENT, true, true},
        {Result_Status::NO_ACTION, PlayMode::NORMAL, false, false},
        {Result_Status::SCENARIO, PlayMode::NORMAL, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // The mode is read from the session and not passed in, so it is set before the buttons are
        // updated.
        session->game->mode = static_cast<int>(c.mode);
        Screen().SetResultStatus(c.status);
        Screen().SetEnableButtons();
        EXPECT_EQ(Shown(Screen().objDetailBtn), c.players);
        EXPECT_EQ(Shown(Screen().objChatBtn), c.players);
        EXPECT_EQ(Shown(Screen().objSnsBtn), c.share);
        EXPECT_TRUE(Shown(Screen().transEndBtn));
    }
}

TEST_F(ResultScreen, SkipAndTheNaturalEndMakeOneLeagueStep) {
    int rankUps = 0;
    // Replaces the rank-up effect with a counter, so the test sees how often the league step is
    // made.
    ResultScreenHooks::Get().rankUpEffectShowRankUpEffect = [&] { ++rankUps; };
    Duskwarden::Model::BattleResult result;
    result.showRank = 3;
    result.beforeLeague = Duskwarden::Model::League::HORSE4;
    // Going from HORSE4 to HORSE3 is a promotion, so the smaller number is the higher league.
    result.afterLeague = Duskwarden::Model::League::HORSE3;
    dw::IngameSocketHooks::Get().setResult(result);
    // Fatal, because without a rank-up waiting the count at the end would say nothing about
    // skipping.
    ASSERT_EQ(Screen().ResultTierState(), Result_TierState::RANKUP);
    EXPECT_FALSE(Shown(Screen().transEndBtn)) << "the buttons wait for the presentation";

    Screen().Show();
    Screen().OnClickSkip();
    // Ten more steps follow the skip, time in which a second league step would raise the counter
    // to 2.
    Run(0.2f);
    EXPECT_EQ(rankUps, 1);
}

TEST_F(ResultScreen, WithoutALeagueChangeTheButtonsComeAfterThePresentation) {
    // The league before and after are left at their defaults, so there is no change to present and
    // the buttons may follow directly.
    Duskwarden::Model::BattleResult result;
    result.showRank = 4;
    dw::IngameSocketHooks::Get().setResult(result);
    Ingame_Result::OpenAndShow();
    Run(0.1f);
    EXPECT_TRUE(Shown(Screen().transEndBtn));
    EXPECT_TRUE(Shown(Screen().objDetailBtn));
}

TEST_F(ResultScreen, TheDefeatHandsOverOnceWhenItsEndIsReachedTwice) {
    const Duskwarden::Model::DeadReasonResult reason(Duskwarden::Model::DeadReasonResult::Type::Damage);
    dw::IngameSocketHooks::Get().showDefeat(reason, "");
    // The defeat needs some time before its end screen is open, which the assertion below makes
    // sure of before the end is triggered.
    Run(3.5f);
    GameOverEffect& defeat = *GameOverEffect::inst();
    ASSERT_TRUE(defeat.IsOpened());
    defeat.OnClickEnd(); // the end animation
    // No frame runs between the two calls, so the second arrives before the result screen has had
    // a step to take over.
    defeat.OnClickEnd(); // and the confirm key
    EXPECT_EQ(Logged("[Ingame_Result] Show!"), 1);
    // The handover itself takes frames: only after this time is the result screen open and the
    // defeat closed.
    Run(0.5f);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_FALSE(defeat.IsOpened());
}

} // namespace
