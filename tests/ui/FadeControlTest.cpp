/*
 * Tests two ways of fading an object's widget in and out: ZuFadeControl, which takes a callback
 * and a duration, and FadeControl, which runs a finish method by name and can hide its object.
 * Each test adds the control to the fixture's object, steps the engine at 60 frames per second and
 * reads the widget's alpha, the object's active state and the recorded sounds. Adding FadeControl
 * to an active object already starts a fade-in, so the tests either let that run out first or
 * deactivate the object before adding it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"
#include "ui/UiRegistration.h"
#include "ui/base/FadeControl.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuFadeControl.h"

namespace {

// At this step 0.1 s is six frames and 0.2 s is twelve, which is what the frame counts below are
// measured against.
constexpr float kFadeFrame = 1.f / 60.f;

class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::ui::RegisterUiTypes();
        RegisterUi();
        // The lambda captures this fixture, so TearDown must replace the player before the fixture
        // is destroyed, or a later sound would write into a dead vector.
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        go = pf::SceneObject::Create("Popup");
        // Only the widget is added here. The fade components are left to the tests because some
        // must set fields or deactivate the object first.
        widget = go->AddComponent<pf::ui::Widget>();
    }
    void TearDown() override {
        dw::SetUiSoundPlayerForTests({});
        pf::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFadeFrame);
    }

    pf::Engine engine;
    pf::SceneObject* go = nullptr;
    pf::ui::Widget* widget = nullptr;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
};

// --- ZuFadeControl ---

TEST_F(FadeTest, AScriptFadeInOfAThirdOfASecondTakesEighteenStepsAndCallsBackOnceAtTheEnd) {
    auto* panel = go->AddComponent<pf::ui::Panel>();
    auto* fade = go->AddComponent<ZuFadeControl>();
    int calls = 0;
    int calledAtFrame = -1;
    // Shared by reference with the callback: the loop below advances it, so the callback can note
    // the step in which it ran.
    int frame = 0;
    fade->FadeIn([&] { ++calls; calledAtFrame = frame; }, ZuFadeControl::FADE_TIME);
    float previous = widget->Alpha();
    // One of eighteen steps is 1/18, about 0.056, so the limit allows for a first step taken
    // within the call itself.
    EXPECT_LT(previous, 0.06f) << "starts from 0";
    for (frame = 1; frame <= 30; ++frame) {
        Frames(1);
        EXPECT_GE(widget->Alpha(), previous) << frame;
        previous = widget->Alpha();
    }
    EXPECT_EQ(calls, 1);
    // Steps 17 to 19 are about 0.28 to 0.32 s; the margin of one step either way absorbs rounding
    // in the summed frame times.
    EXPECT_GE(calledAtFrame, 17);
    EXPECT_LE(calledAtFrame, 19);
    EXPECT_GE(widget->Alpha(), 1.f);
    EXPECT_LE(widget->Alpha(), 1.f + kFadeFrame / ZuFadeControl::FADE_TIME + 1e-4f) << "passes 1 by one step at most";
    EXPECT_FLOAT_EQ(panel->Alpha(), widget->Alpha()) << "the panel follows too";
}

TEST_F(FadeTest, AScriptFadeRunsOnScaledTimeAndOverlappingFadesEachCallBack) {
    auto* fade = go->AddComponent<ZuFadeControl>();
    struct Case {
        float scale;
        int maxFrames;
    };
    // At double time scale each step covers twice the fade, so about eighteen steps become nine.
    // The accepted ranges are 17 to 19 and 8 to 10.
    for (const Case c : {Case{1.f, 19}, Case{2.f, 10}}) {
        SCOPED_TRACE(c.scale);
        pf::Time::SetTimeScale(c.scale);
        int frames = 0;
        bool done = false;
        fade->FadeOut([&] { done = true; }, ZuFadeControl::FADE_TIME);
        // The limit of 60 ends the loop if the callback does not come, so the test fails instead
        // of hanging.
        while (!done && frames < 60) {
            Frames(1);
            ++frames;
        }
        EXPECT_TRUE(done);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_GE(frames, c.maxFrames - 2);
        EXPECT_LE(widget->Alpha(), 0.f);
    }
    pf::Time::SetTimeScale(1.f);

    std::vector<std::string> ends;
    // The fade-in needs about twelve steps and the fade-out about six. The one started second
    // therefore ends first, and both callbacks arrive.
    fade->FadeIn([&] { ends.push_back("in"); }, 0.2f);
    fade->FadeOut([&] { ends.push_back("out"); }, 0.1f);
    Frames(30);
    EXPECT_EQ(ends, (std::vector<std::string>{"out", "in"})) << "neither stops the other";
}

TEST_F(FadeTest, AScriptFadeOfNoTimeEndsAtTheEndValue) {
    auto* fade = go->AddComponent<ZuFadeControl>();
    int calls = 0;
    fade->FadeIn([&] { ++calls; }, 0.f);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.f);
    // Moves alpha off both ends so that the jump to 0 is visible. The next call also shows that a
    // null callback and a negative time are accepted.
    fade->SetAlpha(0.5f);
    fade->FadeOut(nullptr, -1.f);
    Frames(2);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.f);
}

// --- FadeControl ---

TEST_F(FadeTest, EnablingFadesInAndTheDefaultFinishMethodEndsTheFade) {
    // The object is active, so adding the component enables it and the fade begins before a frame
    // has run: alpha is already 0.
    auto* fade = go->AddComponent<FadeControl>();
    EXPECT_TRUE(fade->IsFading());
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.f);
    Frames(3);
    EXPECT_TRUE(fade->IsFading());
    EXPECT_GT(widget->Alpha(), 0.f);
    Frames(5); // past 0.1 s
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.f);
    EXPECT_FALSE(fade->IsFading()) << "ClearEventList ran by name";
    EXPECT_TRUE(fade->eventOnFinishedFadeList.empty());
}

TEST_F(FadeTest, AFadeOutWhileFadingIsIgnoredAndAfterwardsHidesTheObject) {
    auto* fade = go->AddComponent<FadeControl>();
    // Two frames are about 0.03 s, so the fade-in is still running. The request is dropped, not
    // queued: ten frames later the object is still shown at full alpha.
    Frames(2);
    fade->FadeOut();
    Frames(10);
    EXPECT_TRUE(go->ActiveSelf()) << "ignored while the fade-in ran";
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.f);

    fade->FadeOut();
    EXPECT_TRUE(fade->IsFading());
    Frames(10);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(fade->IsFading());
    EXPECT_TRUE(sounds.empty()) << "the plain form plays no sound";
}

TEST_F(FadeTest, CancellingAFadeOutTurnsItIntoAFadeInThatKeepsTheObjectShown) {
    auto* fade = go->AddComponent<FadeControl>();
    Frames(10);
    fade->FadeOut();
    Frames(2);
    ASSERT_LT(widget->Alpha(), 1.f);
    // Called partway through the fade-out. The finish step that would hide the object must be
    // replaced as well as the direction, or the object would vanish once alpha is back at 1.
    fade->FadeInAfterCancelFadeOut();
    EXPECT_TRUE(fade->IsFading());
    Frames(10);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.f);
    EXPECT_FALSE(fade->IsFading());

    fade->FadeInAfterCancelFadeOut(); // nothing runs: nothing happens
    EXPECT_FALSE(fade->IsFading());
}

TEST_F(FadeTest, TheCallbackFormPlaysTheCloseSoundRunsTheCallbackThenHides) {
    auto* fade = go->AddComponent<FadeControl>();
    Frames(10);
    bool activeInCallback = false;
    int calls = 0;
    fade->FadeOut([&] {
        ++calls;
        activeInCallback = go->ActiveSelf();
    }, 0.2f);
    // Checked before a frame is stepped, so the sound belongs to the start of the fade, not to its
    // end.
    EXPECT_EQ(sounds, (std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE}));
    // Six frames are 0.1 s, half of the requested time; the next ten bring the total to about 0.27
    // s.
    Frames(6);
    EXPECT_EQ(calls, 0) << "0.2 s, not FADE_SPEED";
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(activeInCallback);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(fade->IsFading());

    sounds.clear();
    go->SetActive(true);
    // Activating the object starts a new fade-in. It has to finish first, because a fade-out asked
    // for during it would be ignored.
    Frames(10);
    fade->isSoundOn = false;
    fade->FadeOut([&] { ++calls; });
    Frames(10);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(FadeTest, WithoutTheEffectFadeInDoesNothingAndFadeOutHidesAtOnce) {
    // Inactive before the component is added, so that onFadeEffect can be cleared before enabling
    // would start a fade.
    go->SetActive(false);
    auto* fade = go->AddComponent<FadeControl>();
    fade->onFadeEffect = false;
    // A value at neither end, so a fade in either direction would show.
    widget->SetAlpha(0.4f);
    fade->FadeIn();
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(fade->IsFading());

    go->SetActive(true);
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.4f) << "enabling fades nothing either";
    fade->FadeOut();
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(fade->IsFading());
    // No tween component was even created, so the effect was skipped and not merely run in no
    // time.
    EXPECT_EQ(go->GetComponent<pf::ui::TweenAlpha>(), nullptr);
}

TEST_F(FadeTest, FinishMethodsRunOnTheChosenTarget) {
    pf::SceneObject* ownerGo = pf::SceneObject::Create("Owner");
    auto* owner = ownerGo->AddComponent<FadeControl>(); // any component with the method
    // Lets the owner's own fade-in finish, so that what happens to it later comes only from the
    // other object's fade.
    Frames(10);
    go->SetActive(false);
    auto* fade = go->AddComponent<FadeControl>();
    // Only the receiver of the fade-out's finish method changes. The alpha still fades on this
    // object, while the hiding happens to the owner's object.
    fade->set_Event_Target_Class_Fade_Out(owner);
    go->SetActive(true);
    Frames(10);
    fade->FadeOut();
    Frames(10);
    EXPECT_FALSE(ownerGo->ActiveSelf()) << "the target's DeActivePopUp ran";
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_TRUE(fade->IsFading()) << "the fading object's own flag is the target's to clear";
}

} // namespace
