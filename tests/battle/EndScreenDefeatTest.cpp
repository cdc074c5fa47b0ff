// The defeat screen on the manual clock: it waits for the battle view to
// settle (at most 5 s), starts once however many deaths arrive, and stays
// shut for a player's own death in the team modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "core/Hooks.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuGameManager.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "tests/battle/EndScreenScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::DeadReasonResult;
// Sends deaths to the defeat screen and checks when it opens, using two clocks that move
// separately. Engine steps drive the screen's wait and its animation, while a manual wall clock
// decides how long an event banner counts as playing. A death starts a wait that ends when the
// battle status and the banner allow it, or after five seconds with a logged time-out. The log
// therefore tells a normal opening from a forced one.
constexpr float kEndScreenDefeatStep = 0.02f;

class EndScreenDefeat : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        session = dwtest::StartEndScreenScene({"UI/GameOverEffect"});
        session->player->fieldCharacter->userNickname = "Wren";
        // Starts from PLAYING so that the change to PLAYEND can be put down to the death.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kEndScreenDefeatStep + 0.5f); ++i) pf::Engine::Current()->Step(kEndScreenDefeatStep);
    }
    static GameOverEffect& Screen() { return *GameOverEffect::inst(); }
    void Die(DeadReasonResult::Type type, const std::string& killer = {}) {
        GameOverEffect::ShowDefeat(DeadReasonResult(type, killer));
    }
    bool Logged(const std::string& text) const {
        const auto errors = log.Errors();
        // Compares whole messages, so an error that merely contains the text does not count.
        return std::count(errors.begin(), errors.end(), text) > 0;
    }
    // The banner layer of the battle scene with one banner taken: it counts
    // as playing for 3 s of the wall clock.
    void PlayABanner() {
        // The layer has to be built under the camera before inst() can be expected to return it.
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/EventEffect"), pf::SceneObject::Find("Camera"));
        EventEffect* banners = EventEffect::inst();
        ASSERT_NE(banners, nullptr);
        banners->gameObject()->SetActive(true);
        banners->AddNewEventEffect(EventEffectType::NOISY);
        ASSERT_TRUE(banners->IsPlayingEvent());
    }

    // Stands still until a test advances it; stepping the engine does not move it.
    pf::ManualWallClock wall{pf::DateTime(2026, 12, 30, 1, 0, 0, pf::DateTimeKind::Utc)};
    dw::test::CapturedLog log;
    Ingame* session = nullptr;
};

TEST_F(EndScreenDefeat, WaitsWhileTheFightPlaysThenShows) {
    session->game->gameStatus = GameContext::IngameStatus::Battle;
    Die(DeadReasonResult::Type::Damage, "Moss");
    EXPECT_TRUE(Screen().IsDoingEffect());
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    // Well inside the five seconds, so the screen can open later without the time-out, which the
    // log check at the end confirms.
    Run(2.0f);
    EXPECT_FALSE(Screen().IsOpened()) << "the fight is still on screen";

    session->game->gameStatus = GameContext::IngameStatus::Idle;
    Run(0.5f);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_FALSE(Logged("[GameOverEffect] time out"));
}

TEST_F(EndScreenDefeat, ABattleViewThatNeverSettlesIsCutOffAfterFiveSeconds) {
    session->game->gameStatus = GameContext::IngameStatus::Searching;
    Die(DeadReasonResult::Type::Trap, "Moss");
    // Brackets the limit: still shut at 4.8 s, open by 5.3 s, with the status left at Searching
    // throughout.
    Run(4.8f);
    EXPECT_FALSE(Screen().IsOpened());
    Run(0.5f);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_TRUE(Logged("[GameOverEffect] time out"));
}

TEST_F(EndScreenDefeat, ASecondDeathIsRefusedAndKeepsTheFirstWait) {
    session->game->gameStatus = GameContext::IngameStatus::Searching;
    Die(DeadReasonResult::Type::Damage, "Moss");
    Run(3.0f);
    // About 3 s by now. The value counts up, so a restarted wait would drop below it.
    const float waited = Screen().waitTime;
    Die(DeadReasonResult::Type::SystemShutdown, "Ash");
    EXPECT_TRUE(Logged("[GameLose] This method was already called"));
    EXPECT_GE(Screen().waitTime, waited) << "the wait was not restarted";
    // Brings the total to 5.3 s since the first death. Had the second one restarted the wait, the
    // screen would stay shut until about 8 s.
    Run(2.3f);
    EXPECT_TRUE(Screen().IsOpened()) << "the first death's 5 s still hold";
}

TEST_F(EndScreenDefeat, UnknownReasonFallsBackToItsTexts) {
    // With no reason given, the label shows the fallback and nothing is stored; the Unknown reason
    // appears once GameLose has run and the screen has opened.
    Screen().SetupDeadResult(nullptr);
    EXPECT_EQ(Screen().char_subjecCode->Text(), "???");
    EXPECT_FALSE(Screen().p_deadReasonResult().has_value());
    // Called directly, since ShowDefeat would supply a reason of its own.
    Screen().GameLose();
    Run(0.2f);
    ASSERT_TRUE(Screen().IsOpened());
    // The screen names an unknown cause rather than none.
    ASSERT_TRUE(Screen().p_deadReasonResult().has_value());
    EXPECT_EQ(Screen().p_deadReasonResult()->type, DeadReasonResult::Type::Unknown);
}

TEST_F(EndScreenDefeat, OwnDeathInATeamModeOpensNothing) {
    // Set before the death, because the mode decides whether the death is taken up at all: no
    // reason is stored and no wait begins.
    session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::TEAM);
    Die(DeadReasonResult::Type::Damage, "Moss");
    Run(0.5f);
    EXPECT_FALSE(Screen().IsDoingEffect());
    EXPECT_FALSE(Screen().p_deadReasonResult().has_value());
    EXPECT_FALSE(Screen().IsOpened());
}

TEST_F(EndScreenDefeat, AnEventBannerHoldsTheScreenUntilItEndsOrFiveSecondsPass) {
    PlayABanner();
    Die(DeadReasonResult::Type::Damage, "Moss");
    Run(2.0f);
    EXPECT_FALSE(Screen().IsOpened()) << "the banner still plays";
    // The banner lasts 3 s of wall time, and the 2 s of engine steps above used up none of it.
    // Advancing 3.1 s ends it, and the screen opens after about 2.1 s of waiting, short of the
    // time-out.
    wall.Advance(pf::TimeSpan::FromSeconds(3.1));
    Run(0.1f);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_FALSE(Logged("[GameOverEffect] time out"));
}

TEST_F(EndScreenDefeat, ABannerThatNeverEndsIsCutOffAfterFiveSeconds) {
    PlayABanner(); // the wall clock stands still: it never ends
    Die(DeadReasonResult::Type::Damage, "Moss");
    // Still shut at 4.9 s and open by 5.2 s, so it is the limit that opens the screen and not the
    // banner.
    Run(4.9f);
    EXPECT_FALSE(Screen().IsOpened());
    Run(0.3f);
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_TRUE(Logged("[GameOverEffect] time out"));
}

TEST_F(EndScreenDefeat, TheContinueButtonComesWithTheEndAnimationAndTheBackKeySkipsIt) {
    Die(DeadReasonResult::Type::Damage, "Moss");
    Run(0.2f);
    ASSERT_TRUE(Screen().IsOpened());
    Run(3.0f); // the wait and the two fade steps
    EXPECT_FALSE(Screen().EnabledButton());
    // The back key follows the button: it is refused while the button is missing and accepted once
    // it shows.
    EXPECT_FALSE(Screen().IsBackKeyActive(dw::BackKeyTarget::GameOverEffect));
    Run(EndGameAnimation::ButtonTime + 0.1f);
    ASSERT_TRUE(Screen().EnabledButton());
    EXPECT_TRUE(Screen().IsBackKeyActive(dw::BackKeyTarget::GameOverEffect));
    // The button goes at once, but the screen needs some more frames to close, hence the run
    // before the last check.
    Screen().OnBackKey(dw::BackKeyTarget::GameOverEffect);
    EXPECT_FALSE(Screen().EnabledButton());
    Run(0.5f);
    EXPECT_FALSE(Screen().IsOpened()) << "the skip ends in the hand-over";
}

TEST_F(EndScreenDefeat, TheEndAnimationHandsOverByItselfAtItsEnd) {
    Die(DeadReasonResult::Type::Damage, "Moss");
    // Adds up to 3 s plus the animation's length, counted from the death. The screen must still be
    // open then and closed 0.4 s later, with no key pressed.
    Run(0.2f + 3.0f + EndGameAnimation::Length - 0.2f);
    EXPECT_TRUE(Screen().IsOpened());
    Run(0.4f);
    EXPECT_FALSE(Screen().IsOpened());
}

} // namespace
