// The loading overlay and the fade overlay with its request time-out watch,
// driven frame by frame: real and game time on the manual clock, the watch's
// wall clock by hand.
#include "ui/ZuUIG_FadeInOut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/GlobalScreenFixture.h"
#include "ui/ZuUIG_Loading.h"
#include "ui/ZuUIG_MessageBox.h"

namespace {

using Strings = std::vector<std::string>;

// The overlay under test is the UI manager's own instance, taken in the constructor, so these
// tests act on the same object that the manager consults for the back key.
class ZuUIG_LoadingTest : public globalscreens::GlobalScreenFixture {
protected:
    ZuUIG_LoadingTest() { loading = ui().p_loading(); }
    pf::ui::Sprite* Backdrop() const {
        return ZuObjectFinder::FindComponent<pf::ui::Sprite>(loading->gameObject(), "Sprite_BlackBG", false);
    }
    bool BarShown() const { return ZuObjectFinder::FindChild(loading->gameObject(), "Sprite_Bar")->ActiveSelf(); }
    // Read as an 8-bit value, so the tests can compare exact steps out of 255: 1 is practically
    // invisible, 25 is about a tenth.
    std::uint8_t BackdropAlpha() const { return Backdrop()->GetColor().ToColor32().a; }

    ZuUIG_Loading* loading = nullptr;
};

TEST_F(ZuUIG_LoadingTest, TheBarAndTheFaintBackdropComeOnlyAfterOneAndAHalfSeconds) {
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->p_isLoading()) << "hidden when created";
    loading->Show(true, 10.0f);
    EXPECT_EQ(BackdropAlpha(), 1);
    Seconds(1.4f);
    EXPECT_FALSE(BarShown());
    // Hiding and showing again at 1.4 s must restart the count: after another 1.4 s the first
    // showing lies 2.8 s back, so a count that ran on would have brought the bar already.
    loading->Show(false, 0.0f);
    loading->Show(true, 10.0f);
    Seconds(1.4f);
    EXPECT_FALSE(BarShown()) << "a new showing starts the 1.5 s again";
    EXPECT_EQ(BackdropAlpha(), 1);
    // 1.4 s plus 0.2 s is 1.6 s since the second showing, just past the 1.5 s.
    Seconds(0.2f);
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(loading->p_isBackgroundShown());
    EXPECT_EQ(BackdropAlpha(), 25);
}

TEST_F(ZuUIG_LoadingTest, ItHidesItselfAfterItsCloseTimeOfRealTimeOrNeverWithZero) {
    pf::Time::SetTimeScale(0.1f); // game time crawls, real time does not
    loading->Show(true, 2.0f);
    Seconds(1.9f);
    EXPECT_TRUE(loading->p_isLoading());
    // 1.9 s plus 0.2 s is 2.1 s of real time but only 0.21 s of game time at this scale, so the
    // hiding can only come from the real clock.
    Seconds(0.2f);
    EXPECT_FALSE(loading->p_isLoading());

    loading->Show(true, 0.0f);
    Seconds(30.0f);
    EXPECT_TRUE(loading->p_isLoading());
    loading->Show(false, 10.0f);
    EXPECT_FALSE(loading->p_isLoading());
    // The scale is set through a static call and belongs to no single test, so it goes back to
    // normal here.
    pf::Time::SetTimeScale(1.0f);
}

TEST_F(ZuUIG_LoadingTest, ItBlocksTouchesAtOnceWhileItIsPracticallyInvisible) {
    pf::ui::Panel* panel = MakePanel("Screen", 1);
    auto* button = MakeHit<pf::ui::Sprite>("Button", panel->gameObject(), 0, 0, 1);
    button->gameObject()->AddComponent<uiinput::Recorder>();
    Step();
    loading->Show(true, 0.0f);
    Tap(button->gameObject());
    EXPECT_TRUE(TakeLog().empty());
    loading->Show(false, 0.0f);
    // The same tap now reaches the button, which proves that the empty log above was the overlay's
    // doing and not a button that could never be hit.
    Tap(button->gameObject());
    EXPECT_NE(TakeLog().size(), 0u);
}

TEST_F(ZuUIG_LoadingTest, TheUiManagerIgnoresTheBackKeyWhileItShows) {
    ZuUIG_MessageBox* box = ui().p_messageBox();
    loading->Show(true, 0.0f);
    ui().OnBack();
    EXPECT_FALSE(box->p_isShowing()) << "no quit question";
    EXPECT_TRUE(loading->p_isLoading());
}

// --- the fade overlay and the watch ---

class ZuUIG_FadeInOutTest : public globalscreens::GlobalScreenFixture {
protected:
    // The watch acts on the loading overlay and the message box as well, so all three are taken
    // from the manager and observed together.
    ZuUIG_FadeInOutTest() {
        fade = ui().p_fadeInOut();
        loading = ui().p_loading();
        box = ui().p_messageBox();
    }
    pf::SceneObject* FadeBG() const { return ZuObjectFinder::FindChild(fade->gameObject(), "FadeBG"); }
    float Alpha() const { return fade->GetComponent<pf::ui::TweenAlpha>()->Value(); }
    // Frames of 0.1 s of game, real and wall-clock time.
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, since a product such as 0.3f * 10 need not be
        // exactly 3 and a plain cast would drop a frame. Less than 0.05 s runs no frame at all.
        const int frames = static_cast<int>(seconds * 10.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The wall clock moves before the step, so the watch sees this frame's time within the
            // same frame.
            Wall(0.1);
            engine->Step(0.1f);
        }
    }
    // Brings the overlay to full dark, the state the watch tests start from. Running 0.5 s for a
    // 0.2 s fade leaves room for the tween's late start.
    void Dark() {
        fade->FadeOut(0.0f, 0.2f, nullptr);
        Run(0.5f);
        ASSERT_TRUE(fade->isPlayFading());
    }

    ZuUIG_FadeInOut* fade = nullptr;
    ZuUIG_Loading* loading = nullptr;
    ZuUIG_MessageBox* box = nullptr;
    Strings events;
};

TEST_F(ZuUIG_FadeInOutTest, FadeOutDarkensAndFadeInClearsTheScreenThenRunsTheNextEvent) {
    ASSERT_NE(fade, nullptr);
    EXPECT_FALSE(fade->isPlayFading()) << "transparent when created";
    EXPECT_FALSE(FadeBG()->ActiveSelf());

    fade->FadeOut(0.0f, 0.5f, [this] { events.push_back("dark"); });
    EXPECT_TRUE(FadeBG()->ActiveSelf());
    Run(0.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the tween starts a frame later";
    // 0.1 s plus 0.3 s is 0.4 s, still inside the 0.5 s fade, so the alpha has risen but the event
    // must not have run. The next 0.4 s take it past the end.
    Run(0.3f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_TRUE(events.empty());
    Run(0.4f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(events, Strings{"dark"});
    EXPECT_TRUE(FadeBG()->ActiveSelf()) << "the screen stays dark";

    // The event looks at the backdrop at the moment it is called, so the plain "clear" shows that
    // the backdrop is taken down before the event runs, not after it.
    fade->FadeIn(0.0f, 0.5f, [this] { events.push_back(FadeBG()->ActiveSelf() ? "clear, backdrop up" : "clear"); });
    Run(1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(events, (Strings{"dark", "clear"}));
    EXPECT_FALSE(FadeBG()->ActiveSelf());
}

TEST_F(ZuUIG_FadeInOutTest, WithoutANextEventOnlyAFadeInTakesTheBackdropDown) {
    fade->FadeOut(0.0f, 0.2f, nullptr);
    Run(0.5f);
    EXPECT_TRUE(FadeBG()->ActiveSelf());
    fade->FadeIn(0.2f, 0.2f, nullptr);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "its delay first";
    Run(0.5f);
    EXPECT_FALSE(FadeBG()->ActiveSelf());
}

TEST_F(ZuUIG_FadeInOutTest, TheWatchShowsTheLoadingOverlayAtThreeSecondsAndTheBoxAtTen) {
    struct Case {
        float requestTakes; // seconds until FadeIn, 0: never
        bool loadingAt3, boxAt10;
    };
    // The request times fall into each stretch of the watch: before 3 s nothing shows, between 3 s
    // and 10 s only the loading overlay does, and a request that never ends gets both.
    const Case cases[] = {{2.5f, false, false}, {5.0f, true, false}, {9.0f, true, false}, {0.0f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requestTakes);
        // The cases share one set of overlays, so whatever the case before left showing is put
        // away first.
        box->Close();
        loading->Show(false, 0.0f);
        Dark();
        fade->SetTimeOut();
        float t = 0.0f;
        bool fadedIn = false;
        bool loadingSeen = false;
        // t is a sum of many 0.1f steps and may land just under 12. The small margin keeps such an
        // error from adding a 121st frame.
        while (t < 12.0f - 0.001f) {
            Run(0.1f);
            t += 0.1f;
            if (c.requestTakes > 0.0f && !fadedIn && t >= c.requestTakes - 0.001f) {
                fade->FadeIn(0.0f, 0.2f, nullptr);
                fadedIn = true;
            }
            // The checks skip the frames at 3.0 s and 10.0 s themselves: nothing may show up to
            // 2.9 s and the overlay must show at 3.1 s, so rounding at the limit does not matter.
            if (t < 2.95f) {
                EXPECT_FALSE(loading->p_isLoading()) << t;
            }
            // Remembered along the way, because the loading overlay is gone again once the box has
            // come and the state at the end would not tell.
            if (loading->p_isLoading()) loadingSeen = true;
            if (t < 9.95f) {
                EXPECT_FALSE(box->p_isShowing()) << t;
            }
            if (c.loadingAt3 && t > 3.05f && t < 3.15f) {
                EXPECT_TRUE(loading->p_isLoading()) << t;
            }
            if (c.boxAt10 && t > 10.05f) {
                EXPECT_TRUE(box->p_isShowing()) << t;
            }
        }
        EXPECT_EQ(loadingSeen, c.loadingAt3);
        EXPECT_EQ(box->p_isShowing(), c.boxAt10);
        EXPECT_EQ(fade->p_isTimer(), false);
    }
}

TEST_F(ZuUIG_FadeInOutTest, ATransparentOverlayPutsTheCheckOffButTheTimeCountsFromTheStageStart) {
    Dark();
    fade->SetTimeOut();
    auto* tween = fade->GetComponent<pf::ui::TweenAlpha>();
    tween->SetValue(0.0f); // the overlay no longer covers the screen
    // 20 s is past both limits, yet the uncovered screen holds the watch in its first stage with
    // the timer still running.
    Run(20.0f);
    EXPECT_FALSE(loading->p_isLoading());
    EXPECT_TRUE(fade->p_isTimer());
    tween->SetValue(0.5f);
    Run(0.1f);
    EXPECT_TRUE(loading->p_isLoading()) << "acts on the first covered frame";
    // 6.8 s and then 7.1 s after the loading overlay came. Counted from SetTimeOut, the box would
    // have been due long before.
    Run(6.8f);
    EXPECT_FALSE(box->p_isShowing());
    Run(0.3f);
    EXPECT_TRUE(box->p_isShowing()) << "7 s after the loading overlay";
}

TEST_F(ZuUIG_FadeInOutTest, TheTimeOutBoxCannotBeDismissedAndItsOkReturnsToTheStartScene) {
    Text(ZuUIG_FadeInOut::TIME_OUT_TITLE, "Timed out");
    Dark();
    fade->SetTimeOut();
    Run(3.1f);
    ASSERT_TRUE(loading->p_isLoading());
    Run(7.0f);
    ASSERT_TRUE(box->p_isShowing());
    EXPECT_FALSE(loading->p_isLoading()) << "the loading overlay goes first";
    const ZuMessageBoxInfo* info = box->p_messageBoxInfo();
    EXPECT_EQ(info->type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
    EXPECT_EQ(info->titleMessage, "Timed out");
    // The doubled backslash in the source gives a backslash followed by the letter n. The two
    // searches below pin that the text holds these two characters and no real line break.
    EXPECT_EQ(info->message, "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.") << "a missing key shows as itself";
    EXPECT_NE(info->message.find('\\'), std::string::npos);
    EXPECT_EQ(info->message.find('\n'), std::string::npos);

    ui().OnBack();
    EXPECT_TRUE(box->p_isShowing()) << "the back key cannot dismiss it";
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->BuildIndex(), 1);
    Run(0.2f);
    Tap(ZuObjectFinder::FindChild(box->gameObject(), "BTN_OK"));
    Step();
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->BuildIndex(), 0);
}

} // namespace
