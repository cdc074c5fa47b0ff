// The end animation on the victory screen, on the manual clock: the skip
// window takes one tap, the portrait fills, the filter comes and goes, and
// the numbers the sequence branches on follow the kind of the end.
#include <gtest/gtest.h>

#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/GameWinEffect.h"
#include "battle/session/state/Ingame.h"
#include "data/records/BattleRecords.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Typewriter.h"
#include "tests/battle/EndScreenScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

// Drives the victory screen's end sequence in fixed steps of the engine and checks it through the
// animator parameters, the portrait's fill, the text group and the camera filter. Most tests open
// the screen with GameWin and run a few frames until the sequence accepts a tap; two build the
// components by hand to test them without an opened screen. The number written to the animator
// depends on the game mode held by the sequence, so a mode has to be set before the tap or step
// that reports it.
constexpr float kEndGameStep = 0.02f;
constexpr const char* kEndGameText = "The subject survived the night.";

class EndGameAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        dwtest::StartEndScreenScene({"UI/GameWinEffect"});
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    static void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the float
        // division lands just under a whole number. Run(0.5f) makes 25 steps.
        for (int i = 0; i < static_cast<int>(seconds / kEndGameStep + 0.5f); ++i)
            pf::Engine::Current()->Step(kEndGameStep);
    }
    static GameWinEffect& Screen() { return *GameWinEffect::inst(); }
    static EndGameAnimation& Sequence() { return *Screen().endGameAnimation; }
    static pf::Animator& Anim() { return *Screen().anim; }
    // A typing text group under the screen, slow enough to be mid-way.
    pf::SceneObject* AddTextGroup() {
        pf::SceneObject* group = pf::SceneObject::Create("TextGroup");
        group->transform()->SetParent(GameWinEffect::inst()->gameObject()->transform());
        group->AddComponent<pf::ui::Label>()->SetText(kEndGameText);
        // The text has 31 characters, so typing takes about 6 s and is far from done when the
        // tests look at it after 0.3 s.
        group->AddComponent<pf::ui::Typewriter>()->charsPerSecond = 5;
        group->AddComponent<EndGameKeySound>();
        // Starts hidden, so finding it active later proves that the sequence switched it on.
        group->SetActive(false);
        return group;
    }
    // Opens the screen and lets the sequence reach its skip window.
    void OpenScreen() {
        // The result is passed by address; being a fixture member, it stays valid for the whole
        // test.
        GameWinEffect::inst()->GameWin(&result, 0.f);
        Run(0.2f);
        ASSERT_TRUE(Screen().IsOpened());
    }
    static void Tap() {
        pf::Input::Driver().Tap(pf::Vector2(10.f, 10.f));
        // Two frames let the engine deliver the tap and the sequence react before the caller
        // checks.
        Run(2 * kEndGameStep);
    }

    dw::test::CapturedLog log; // and the engine
    Duskwarden::Model::BattleResult result;
};

TEST_F(EndGameAnimationTest, ATapInTheSkipWindowFinishesEverythingOnceAndClosesIt) {
    // The template's first open creates the screen; the text group joins then.
    GameWinEffect::inst()->GameWin(&result, 0.f);
    // The group has to be in the sequence's list before the frames run, because the groups are
    // started from 0.1 s on.
    pf::SceneObject* group = AddTextGroup();
    Sequence().tgroup.emplace_back(group);
    Run(0.3f);
    ASSERT_TRUE(Screen().IsOpened());
    ASSERT_TRUE(Sequence().SkipWindowOpen());
    ASSERT_TRUE(group->ActiveSelf()) << "the group types from 0.1 s";
    EXPECT_NE(group->GetComponent<pf::ui::Label>()->Text(), kEndGameText) << "still typing";
    // A precondition: the portrait must still be filling, or the full value after the tap would
    // prove nothing about the skip.
    ASSERT_LT(Screen().pic->FillAmount(), 1.f);

    Tap();
    // 1 is the number of the Normal mode, which the sequence has here without a call to
    // SetGameMode.
    EXPECT_EQ(Anim().GetInteger("Skip"), 1);
    EXPECT_FALSE(Sequence().SkipWindowOpen());
    EXPECT_FLOAT_EQ(Screen().pic->FillAmount(), 1.f);
    EXPECT_EQ(group->GetComponent<pf::ui::Label>()->Text(), kEndGameText);
    EXPECT_TRUE(group->GetComponent<EndGameKeySound>()->endtype);
    EXPECT_FALSE(group->GetComponent<EndGameKeySound>()->Enabled());
    EXPECT_FALSE(Sequence().cursor->GetComponent<pf::ui::TextureWidget>()->Enabled());

    // Cleared by hand because the first tap left it at 1; a second accepted tap would set it again
    // and be noticed.
    Anim().SetInteger("Skip", 0);
    Tap();
    EXPECT_EQ(Anim().GetInteger("Skip"), 0) << "the window took its one tap";
}

TEST_F(EndGameAnimationTest, ATapOutsideTheSkipWindowDoesNothing) {
    OpenScreen();
    // Comes on top of the 0.2 s that OpenScreen has already run, so the moment checked lies past
    // the end of the blink.
    Run(EndGameAnimation::ButtonTime);
    ASSERT_TRUE(Screen().EnabledButton()) << "the blink has ended";
    EXPECT_FALSE(Sequence().SkipWindowOpen()) << "the blink's end closes the window";
    Tap();
    EXPECT_EQ(Anim().GetInteger("Skip"), 0);
}

TEST_F(EndGameAnimationTest, TheSkipAndTheNextStepNumberTheKindOfEnd) {
    struct Case {
        EndGameAnimation::GameMode mode;
        int number;
    };
    for (const Case c : {Case{EndGameAnimation::GameMode::Normal, 1}, Case{EndGameAnimation::GameMode::Team, 2},
                         Case{EndGameAnimation::GameMode::Draw, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(EndGameAnimation::ModeNumber(c.mode), c.number);
    }

    OpenScreen();
    // Draw is chosen because its number, 3, differs from the 1 a skip writes in the Normal mode.
    Sequence().SetGameMode(EndGameAnimation::GameMode::Draw);
    Tap();
    EXPECT_EQ(Anim().GetInteger("Skip"), 3);

    pf::SceneObject* step = pf::SceneObject::Create("Next");
    auto* next = step->AddComponent<EndGameNext>();
    // Next needs both links: it takes the mode from the sequence, writes its number to the
    // animator and then hides its own object.
    next->anim = Screen().anim;
    next->end = Screen().endGameAnimation;
    next->Next();
    EXPECT_EQ(Anim().GetInteger("GameMode"), 3);
    EXPECT_FALSE(step->ActiveSelf());

    // GameMode and Skip both stand at 3 by now, so the zeros below are real resets.
    Sequence().offmode();
    EXPECT_EQ(Anim().GetInteger("GameMode"), 0);
    EXPECT_EQ(Anim().GetInteger("Skip"), 0);
    EXPECT_FALSE(Anim().GetBool("Start"));
}

TEST_F(EndGameAnimationTest, ThePortraitFillsInAboutFiftyFramesAndStopsWhole) {
    OpenScreen();
    pf::ui::TextureWidget& face = *Screen().pic;
    // Emptied again because the portrait has been filling since the screen opened; the frame count
    // must start from zero.
    face.SetFillAmount(0.f);
    // 45 frames must fall short and 55 must be enough, which puts the gain per frame between 1/55
    // and 1/45.
    for (int frame = 0; frame < 45; ++frame) pf::Engine::Current()->Step(kEndGameStep);
    EXPECT_LT(face.FillAmount(), 1.f);
    for (int frame = 0; frame < 10; ++frame) pf::Engine::Current()->Step(kEndGameStep);
    EXPECT_FLOAT_EQ(face.FillAmount(), 1.f);
    // Another 25 frames would carry the fill past 1 if it were not held there.
    Run(0.5f);
    EXPECT_FLOAT_EQ(face.FillAmount(), 1.f);
}

TEST_F(EndGameAnimationTest, TheFilterRunsWithTheSequenceAndItsBandRollsAround) {
    OpenScreen();
    ASSERT_TRUE(Sequence().tvtube && Sequence().tvscreen) << "the passes sit on the screen's camera";
    EXPECT_TRUE(Sequence().tvtube->Enabled());
    EXPECT_TRUE(Sequence().tvscreen->Enabled());
    EXPECT_FLOAT_EQ(Sequence().tvscreen->noiseStrength, 0.05f);
    EXPECT_FLOAT_EQ(Sequence().tvtube->radialDistortion, 0.04f);

    // Just below the end of the range, so the next step reaches the end. The band then restarts at
    // exactly 0 without carrying over the remainder, and the frame after that shows one plain
    // step.
    Sequence().tvscreen->staticBand = 0.998f;
    pf::Engine::Current()->Step(kEndGameStep);
    EXPECT_FLOAT_EQ(Sequence().tvscreen->staticBand, 0.f);
    pf::Engine::Current()->Step(kEndGameStep);
    EXPECT_FLOAT_EQ(Sequence().tvscreen->staticBand, EndGameAnimation::StaticBandStep);
}

TEST_F(EndGameAnimationTest, TheBackKeyWithNoScreenOpenStillSwitchesTheFilterOff) {
    pf::SceneObject* camera = pf::SceneObject::Create("SequenceCamera");
    camera->AddComponent<pf::Camera>();
    pf::SceneObject* holder = pf::SceneObject::Create("Sequence");
    // The holder goes under the camera before the sequence is added, since the filter passes are
    // expected to exist as soon as AddComponent returns.
    holder->transform()->SetParent(camera->transform());
    pf::SceneObject* shown = pf::SceneObject::Create("Button");
    auto* sequence = holder->AddComponent<EndGameAnimation>();
    sequence->button = pf::Ref<pf::SceneObject>(shown);
    ASSERT_TRUE(sequence->tvtube && sequence->tvscreen);
    sequence->tvfilter();
    EXPECT_TRUE(sequence->tvtube->Enabled());

    // The screen instance exists but was not opened, so inputface finds no portrait to take, while
    // tvoff must still disable both passes and hide the button.
    ASSERT_FALSE(Screen().IsOpened());
    sequence->inputface();
    EXPECT_FALSE(sequence->face) << "no open screen, no portrait";
    sequence->tvoff();
    EXPECT_FALSE(sequence->tvtube->Enabled());
    EXPECT_FALSE(sequence->tvscreen->Enabled());
    EXPECT_FALSE(shown->ActiveSelf());
    // Passes when the screen has no animator as well as when End is unset; in neither case was an
    // end signalled.
    EXPECT_FALSE(Screen().anim && Screen().anim->GetBool("End"));
}

TEST_F(EndGameAnimationTest, ThePercentageLabelReportsTheBarScale) {
    pf::SceneObject* holder = pf::SceneObject::Create("Percent");
    auto* next = holder->AddComponent<EndGameNext>();
    next->num = pf::Ref<pf::ui::Label>(holder->AddComponent<pf::ui::Label>());
    pf::SceneObject* bar = pf::SceneObject::Create("Bar");
    // The label is derived from the x scale: 0.5 reads as "50%".
    bar->transform()->SetLocalScale(pf::Vector3(0.5f, 1.f, 1.f));
    next->tex = pf::Ref<pf::Transform>(bar->transform());
    // The text is written during a frame, so one step is needed before reading it.
    pf::Engine::Current()->Step(kEndGameStep);
    EXPECT_EQ(next->num->Text(), "50%");
}

} // namespace
