/*
 * Puts a ZuAnimator on a scene object named Panel and steps the engine by hand, checking when its
 * callbacks arrive, which state plays and what is heard or logged. The fixture sends UI sounds and
 * log lines into two vectors that the tests read afterwards. A typical test calls Make, starts a
 * state, then steps frames of 0.1 s until a flag captured by the callback is set. Expected frame
 * counts come from the clip lengths of the small controller built below, so changing a length or
 * an event time there changes the numbers in the tests.
 */
#include "ui/studio/ZuAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "ui/UiRegistration.h"
#include "ui/base/UiSound.h"
#include "ui/studio/ZuAnimationSoundComponent.h"

namespace {

// "Idle" (3 s, the default), "Attack" (2 s, a button sound at 0.5 s and a
// popup sound at 1.5 s), "Loop" (1 s, looping), a float "Blend".
pf::AnimatorController* Controller() {
    auto* idle = pf::AnimationClip::Create("Idle", 3.0f, true);
    auto* attack = pf::AnimationClip::Create("Attack", 2.0f);
    // The event carries the sound as a plain int and names its receiver, PlayFx, which the sound
    // component on the same object answers. The two events sit on either side of the clip's middle
    // at 1.0 s, which the SetPlayTime test relies on.
    attack->AddEvent(pf::AnimationEvent::At(0.5f, "PlayFx").WithInt(static_cast<int>(ZuE_SOUND_FX_TYPE::UI_BTN)));
    attack->AddEvent(
        pf::AnimationEvent::At(1.5f, "PlayFx").WithInt(static_cast<int>(ZuE_SOUND_FX_TYPE::UI_POPUP_OPEN)));
    auto* loop = pf::AnimationClip::Create("Loop", 1.0f, true);
    auto* controller = pf::AnimatorController::Create("ZuAnimatorTest");
    controller->AddParameter("Blend", pf::AnimatorControllerParameterType::Float);
    auto& layer = controller->Layer(0);
    // The state a new machine starts in, the one Rebind returns to, and the one still current
    // after a request for an unknown state.
    layer.AddState("Idle", idle).defaultState = true;
    layer.AddState("Attack", attack);
    layer.AddState("Loop", loop);
    return controller;
}

class ZuAnimatorTest : public ::testing::Test {
protected:
    ZuAnimatorTest() {
        pf::SetLogEcho(false);
        // Time moves only through engine.Step, which makes the waits countable in frames.
        pf::Time::UseManualClock();
        RegisterUi();
        // Leaves the sound manager without players from an earlier test; the last test expects its
        // missing-player messages.
        ZuSoundManager::ResetInstanceForTests();
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    ~ZuAnimatorTest() override {
        // Both hooks captured the fixture, so they are emptied here, before the vectors they write
        // to are destroyed. The engine is declared first and so goes last, after those vectors are
        // gone.
        ZuFirebase::SetLineView({});
        dw::SetUiSoundPlayerForTests({});
        ZuSoundManager::ResetInstanceForTests();
        pf::Time::Reset();
    }
    ZuAnimator* Make(bool withAnimator = true) {
        pf::SceneObject* object = pf::SceneObject::Create("Panel");
        // Kept inactive until the controller is set and the components are all added, so the
        // object first becomes active fully assembled.
        object->SetActive(false);
        if (withAnimator) object->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(Controller());
        object->AddComponent<ZuAnimationSoundComponent>();
        auto* animator = object->AddComponent<ZuAnimator>();
        object->SetActive(true);
        return animator;
    }
    // Frames of 0.1 s until the flag is set; the frames it took, or -1 after `limit`.
    int FramesUntil(const bool& flag, int limit = 60) {
        // The step comes before the check, so a flag that is already set still gives 1. The
        // default limit of 60 frames is 6 s, about twice the longest wait used here.
        for (int i = 1; i <= limit; ++i) {
            engine.Step(0.1f);
            if (flag) return i;
        }
        return -1;
    }
    bool Logged(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    pf::Engine engine;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
    std::vector<std::string> lines;
};

// The wait starts at the end of the frame of the call and lasts the length
// times the machine's speed; at 0.1 s a frame that is that many frames and one.
TEST_F(ZuAnimatorTest, PlayCallsBackAfterTheStateLengthTimesTheSpeedPlusOneFrame) {
    struct Case {
        const char* state;
        float speed;
        int frames;
    };
    // Attack lasts 2 s: at speed 1 that is 20 frames and one, 21; at speed 0.5 it is 2 * 0.5 = 1
    // s, so 11. Loop lasts 1 s and also gives 11.
    for (const Case& c : {Case{"Attack", 1.0f, 21}, Case{"Attack", 0.5f, 11}, Case{"Loop", 1.0f, 11}}) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.speed));
        ZuAnimator* animator = Make();
        animator->p_animator()->SetSpeed(c.speed);
        bool done = false;
        animator->Play(c.state, [&] { done = true; });
        EXPECT_TRUE(animator->IsPlayState(c.state));
        EXPECT_TRUE(animator->p_isPlayingAnim());
        EXPECT_EQ(FramesUntil(done), c.frames);
        EXPECT_FALSE(animator->p_isPlayingAnim());
        // The extra step lets the removal take place before the next case makes its own Panel.
        pf::Destroy(animator->gameObject());
        engine.Step(0.1f);
    }
}

TEST_F(ZuAnimatorTest, ClipEventsPlayTheirSoundsAtTheirPoints) {
    ZuAnimator* animator = Make();
    animator->Play("Attack", {});
    using S = ZuE_SOUND_FX_TYPE;
    // Pairs of a frame count since Play and the sounds heard by then. The checks fall one frame
    // before and one after the events at frames 5 and 15, since sums of 0.1f need not hit 0.5 or
    // 1.5 exactly.
    const std::vector<std::pair<int, std::vector<S>>> after = {
        {4, {}}, {6, {S::UI_BTN}}, {14, {S::UI_BTN}}, {16, {S::UI_BTN, S::UI_POPUP_OPEN}}};
    int frames = 0;
    for (const auto& [at, heard] : after) {
        for (; frames < at; ++frames) engine.Step(0.1f);
        EXPECT_EQ(sounds, heard) << "after " << at << " frames";
    }
}

TEST_F(ZuAnimatorTest, TwoQuickPlaysRunBothCallbacksEachAfterItsOwnLength) {
    ZuAnimator* animator = Make();
    std::vector<std::string> order;
    animator->Play("Attack", [&] { order.push_back("Attack"); });
    // Without this frame both waits would measure Loop, the state current when the frame ends.
    engine.Step(0.1f); // the first wait measured 2 s
    animator->Play("Loop", [&] { order.push_back("Loop"); });
    bool loopDone = false;
    for (int i = 0; i < 11 && !loopDone; ++i) {
        engine.Step(0.1f);
        loopDone = !order.empty();
    }
    EXPECT_EQ(order, std::vector<std::string>{"Loop"});
    EXPECT_FALSE(animator->p_isPlayingAnim()) << "the first wait to end clears the flag";
    // Attack's callback is due 21 frames after its Play. One frame, up to eleven for Loop and
    // these ten make 22, enough to reach it.
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"Loop", "Attack"}));
}

TEST_F(ZuAnimatorTest, WaitToEndDefaultAnimWaitsTheDefaultStateLength) {
    ZuAnimator* animator = Make();
    bool done = false;
    animator->WaitToEndDefaultAnim([&] { done = true; });
    EXPECT_TRUE(animator->IsPlayState("Idle"));
    // Idle lasts 3 s: 30 frames and one.
    EXPECT_EQ(FramesUntil(done), 31);
}

TEST_F(ZuAnimatorTest, ClearOrDeactivationEndsTheWaitWithoutItsCallback) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "deactivated" : "cleared");
        ZuAnimator* animator = Make();
        bool done = false;
        animator->Play("Attack", [&] { done = true; });
        // One second in, halfway through Attack's wait of 2 s.
        for (int i = 0; i < 10; ++i) engine.Step(0.1f);
        if (deactivate) {
            animator->gameObject()->SetActive(false);
            // Twenty hidden frames pass the moment the wait would have ended; showing the object
            // again must not revive it.
            for (int i = 0; i < 20; ++i) engine.Step(0.1f);
            animator->gameObject()->SetActive(true);
        } else {
            animator->Clear();
        }
        EXPECT_FALSE(animator->p_isPlayingAnim());
        EXPECT_EQ(FramesUntil(done, 30), -1);
        pf::Destroy(animator->gameObject());
        engine.Step(0.1f);
    }
}

TEST_F(ZuAnimatorTest, SetPlayTimeFloatsAndRebindDriveTheMachine) {
    ZuAnimator* animator = Make();
    // The time is a fraction of the clip: 0.5 of 2 s puts Attack at 1.0 s, past the button event.
    // Six frames then reach about 1.6 s, crossing only the popup event at 1.5 s.
    animator->SetPlayTime("Attack", 0.5f);
    EXPECT_TRUE(animator->IsPlayState("Attack"));
    EXPECT_FLOAT_EQ(animator->p_animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // The whole length of the state, not the part still to play.
    EXPECT_FLOAT_EQ(animator->GetPlayingAnimTime(), 2.0f);
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);
    EXPECT_EQ(sounds, std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_POPUP_OPEN}) << "only the later event";
    animator->SetFloat("Blend", 0.25f);
    EXPECT_FLOAT_EQ(animator->p_animator()->GetFloat("Blend"), 0.25f);
    animator->Rebind();
    EXPECT_TRUE(animator->IsPlayState("Idle"));
    EXPECT_FALSE(animator->IsPlayState("Attack"));
}

TEST_F(ZuAnimatorTest, AnUnknownStateIsLoggedAndTheWaitStillEndsOnTheCurrentState) {
    ZuAnimator* animator = Make();
    bool done = false;
    // The name matches no state, so Idle stays current and the wait takes Idle's 3 s. The caller
    // still gets its callback.
    animator->Play("Atack", [&] { done = true; });
    EXPECT_TRUE(Logged("[ZuAnimator.Play] Panel has no state Atack"));
    EXPECT_TRUE(animator->IsPlayState("Idle"));
    EXPECT_EQ(FramesUntil(done), 31);
    animator->SetPlayTime("Atack", 0.5f);
    EXPECT_TRUE(Logged("[ZuAnimator.SetPlayTime] Panel has no state Atack"));
}

TEST_F(ZuAnimatorTest, WithoutAStateMachineNothingPlaysAndNothingCallsBack) {
    ZuAnimator* animator = Make(false);
    EXPECT_TRUE(Logged("[ZuAnimator.Awake] Panel has no Animator component"));
    bool done = false;
    animator->Play("Attack", [&] { done = true; });
    EXPECT_TRUE(Logged("[ZuAnimator.Play] Panel has no Animator"));
    // Shares the flag with the Play above, so a callback from either call would fail the test. The
    // 40 frames at the end outlast both the 2 s and the 3 s wait.
    animator->WaitToEndDefaultAnim([&] { done = true; });
    animator->SetFloat("Blend", 1.0f);
    animator->SetPlayTime("Attack", 0.0f);
    animator->Rebind();
    EXPECT_FALSE(animator->IsPlayState("Attack"));
    EXPECT_EQ(animator->GetPlayingAnimTime(), 0.0f);
    EXPECT_FALSE(animator->p_isPlayingAnim());
    EXPECT_EQ(FramesUntil(done, 40), -1);
}

TEST_F(ZuAnimatorTest, SoundEventsByNameReachTheSoundManagerAndAMissingPlayerIsLogged) {
    ZuAnimator* animator = Make();
    pf::SceneObject* object = animator->gameObject();
    // Calls by method name with an int argument, the same form the clip events use.
    pf::CallNamedMethod(*object->GetComponent<ZuAnimationSoundComponent>(), "PlayFx",
                        static_cast<int>(ZuE_SOUND_FX_TYPE::UI_SLIDE));
    EXPECT_EQ(sounds, std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_SLIDE});

    // The sound manager was never initialised: it has no players.
    auto* component = object->GetComponent<ZuAnimationSoundComponent>();
    pf::CallNamedMethod(*component, "PlayBgm", static_cast<int>(ZuE_PvEBgmType::BOSS));
    EXPECT_TRUE(Logged("_soundBgm is Null"));
    // PlayBgm and StopBgm log the same text, so the earlier line has to go or it would satisfy the
    // next check by itself.
    lines.clear();
    pf::CallNamedMethod(*component, "StopBgm");
    EXPECT_TRUE(Logged("_soundBgm is Null"));
    pf::CallNamedMethod(*component, "StopFx");
    EXPECT_TRUE(Logged("_soundFx is Null"));

    // Numbers outside the two enums are logged and dropped; the one recorded sound is still the
    // UI_SLIDE from above.
    pf::CallNamedMethod(*component, "PlayFx", 100000);
    pf::CallNamedMethod(*component, "PlayBgm", 9);
    EXPECT_TRUE(Logged("[ZuAnimationSoundComponent.PlayFx] Panel: no sound type 100000"));
    EXPECT_TRUE(Logged("[ZuAnimationSoundComponent.PlayBgm] Panel: no music type 9"));
    EXPECT_EQ(sounds.size(), 1u);
}

} // namespace
