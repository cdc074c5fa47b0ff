/*
 * Covers the tween engine from single ease values up to sequences, loops, callbacks and shakes. A
 * tween is created against a transform or a getter and setter pair, configured by chained calls,
 * and then moved only by the fixture's Frames, which steps the engine by a fixed time. Expected
 * positions therefore follow from elapsed time, delay, ease and loop type. Tweens are dropped when
 * they finish unless told otherwise, and several tests use ActiveCount to confirm it. Local
 * variables captured by reference have to outlive the tweens that write to them, so the tests run
 * these to their end or kill them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "tests/platform_tween/TweenFixture.h"

using namespace pf;
using namespace pf::tween;

namespace {

using TweenTest = dwtest::TweenFixture;
using dwtest::ExpectNear;

TEST(Ease, PublishedValuesAtStartMiddleEnd) {
    struct Case {
        Ease ease;
        float mid;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f}, {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},    {Ease::OutCubic, 0.875f},
        {Ease::InQuart, 0.0625f},   {Ease::OutQuart, 0.9375f},  {Ease::InQuint, 0.03125f},
        {Ease::OutQuint, 0.96875f}, {Ease::InExpo, 0.03125f},   {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f}, {Ease::OutCirc, 0.8660254f},
        {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},
        {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
        {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-4f);
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-5f);
        EXPECT_EQ(ParseEase(EaseName(c.ease)), c.ease);
    }
}

// Unset is a marker that Evaluate resolves to the default ease, hence 1 - 0.5 * 0.5 = 0.75. It is
// deliberately not a name that can be parsed, and parsing is case-sensitive.
TEST(Ease, DefaultIsOutQuadAndUnknownNamesAreRefused) {
    EXPECT_EQ(DefaultEase(), Ease::OutQuad);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);
    EXPECT_THROW(ParseEase("Unset"), ArgumentException);
    EXPECT_THROW(ParseEase("outquad"), ArgumentException);
    // Out-of-range time clamps rather than extrapolating.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 2), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, -1), 0);
}

TEST_F(TweenTest, LocalMoveStartMiddleEndWithDefaultEase) {
    t->SetLocalPosition({1, 2, 3});
    auto tw = DOLocalMoveX(t, 5, 1);
    bool completed = false;
    tw->OnComplete([&] { completed = true; });
    Frames(1, 0.5f);
    ExpectNear(t->LocalPosition(), {1 + 4 * 0.75f, 2, 3}); // OutQuad at 0.5
    Frames(1, 0.5f);
    ExpectNear(t->LocalPosition(), {5, 2, 3});
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_EQ(ActiveCount(), 0);
}

// World coordinates are animated while the parent sits at x = 10, so the start is 10 and the end
// 20 in world space, which leaves a local x of 10. The last argument of DOMove turns on snapping
// to whole numbers.
TEST_F(TweenTest, WorldMoveUnderParentSnappingAndDelay) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    t->SetParent(parent->transform(), false);
    DOMove(t, {20, 4, 0}, 1, true)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Frames(1, 0.5f);
    ExpectNear(t->Position(), {10, 0, 0}); // still in the delay
    Frames(1, 0.25f);
    ExpectNear(t->Position(), {12, 1, 0}); // 12.5 snaps to 12 (half to even)
    Frames(3, 0.25f);
    ExpectNear(t->Position(), {20, 4, 0});
    ExpectNear(t->LocalPosition(), {10, 4, 0});
}

// The object is moved to 4 while the delay runs. Half of the remaining way to 10 is 7; a start
// read at creation would have given 5.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    DOLocalMoveX(t, 10, 1)->SetEase(Ease::Linear)->SetDelay(1);
    Frames(1, 0.5f);
    t->SetLocalPosition({4, 0, 0});
    Frames(1, 0.5f);
    Frames(1, 0.5f);
    EXPECT_NEAR(t->LocalPosition().x, 7, 1e-4f);
}

// Time that passed before the tween existed must not be charged to it. The getter and setter do
// nothing useful because only the elapsed time matters.
TEST_F(TweenTest, TweenMadeDuringAFrameStartsNextFrame) {
    Frames(1, 0.1f);
    auto tw = To([] { return 0.0f; }, [](float) {}, 1, 1);
    EXPECT_FLOAT_EQ(tw->Elapsed(), 0);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(tw->Elapsed(), 0.25f);
}

// 0.1 has no exact binary form, so ten steps need not add up to exactly 1. Completion has to
// tolerate that error, or the tween would hang on for one more frame. The handle still answers
// IsComplete after the tween has been dropped.
TEST_F(TweenTest, TenSmallFramesFinishAOneSecondTween) {
    auto tw = DOScale(t, 2.0f, 1)->SetEase(Ease::Linear);
    Frames(10, 0.1f);
    EXPECT_TRUE(tw->IsComplete());
    ExpectNear(t->LocalScale(), {2, 2, 2});
}

TEST_F(TweenTest, ScaleVectorAndRotations) {
    DOScale(t, Vector3{3, 1, 1}, 1)->SetEase(Ease::Linear);
    Frames(1, 0.5f);
    ExpectNear(t->LocalScale(), {2, 1, 1});
    Frames(1, 0.5f);
    ExpectNear(t->LocalScale(), {3, 1, 1});

    // Shortest way: 0 -> 270 goes through 315, not 135.
    SceneObject* a = SceneObject::Create("a");
    // 270 is the same as -90, so the short way passes -45 halfway, which reads as 315.
    DOLocalRotate(a->transform(), {0, 0, 270}, 1)->SetEase(Ease::Linear);
    // Adding local axes: 400 degrees about z ends at 40.
    SceneObject* b = SceneObject::Create("b");
    // The full 400 degrees are travelled instead of the shortest way: 200 halfway, then 400 - 360
    // = 40 at the end.
    DOLocalRotate(b->transform(), {0, 0, 400}, 1, RotateMode::LocalAxisAdd)->SetEase(Ease::Linear);
    Frames(1, 0.5f);
    // The tolerance is wider than elsewhere because the angles are recovered from a quaternion.
    EXPECT_NEAR(a->transform()->LocalEulerAngles().z, 315, 1e-2f);
    EXPECT_NEAR(b->transform()->LocalEulerAngles().z, 200, 1e-2f);
    Frames(1, 0.5f);
    EXPECT_NEAR(a->transform()->LocalEulerAngles().z, 270, 1e-2f);
    EXPECT_NEAR(b->transform()->LocalEulerAngles().z, 40, 1e-2f);
}

// A colour tween moves all four channels together, while ToAlpha reads the whole colour and
// changes only its alpha, which is why green is checked to be untouched.
TEST_F(TweenTest, ColourAndAlphaByGetterSetter) {
    Color c{1, 0, 0, 1};
    To([&] { return c; }, [&](Color v) { c = v; }, Color{0, 0, 1, 0}, 1)->SetEase(Ease::Linear);
    Color d{0.2f, 0.4f, 0.6f, 0};
    ToAlpha([&] { return d; }, [&](Color v) { d = v; }, 1, 1)->SetEase(Ease::Linear);
    Frames(1, 0.5f);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_NEAR(d.a, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(d.g, 0.4f);
    Frames(1, 0.5f);
    EXPECT_EQ(c, (Color{0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(d.a, 1);
}

// Progress is stretched over the curve's own length. A quarter of the 2 s is read at curve time
// 0.1875 of 0.75, giving 0.25 and so 2.5; reading the curve at 0.25 directly would give 3.33.
TEST_F(TweenTest, CurveEaseSpansItsOwnTimeRange) {
    float v = 0;
    To([&] { return v; }, [&](float x) { v = x; }, 10, 2)->SetEase(AnimationCurve::Linear(0, 0, 0.75f, 1));
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 2.5f, 1e-4f);
    Frames(3, 0.5f);
    EXPECT_NEAR(v, 10, 1e-4f);
}

// Two loops of 0 to 10, sampled halfway through each. Restart repeats the run and Yoyo walks it
// backwards to end at 0. Incremental starts the second loop where the first one ended, so it
// passes 15 and ends at 20.
TEST_F(TweenTest, LoopsRestartYoyoIncremental) {
    struct Case {
        LoopType type;
        float atHalf, atOneAndHalf, atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 5, 5, 10},
        {LoopType::Yoyo, 5, 5, 0},
        {LoopType::Incremental, 5, 15, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = 0;
        int steps = 0;
        To([&] { return v; }, [&](float x) { v = x; }, 10, 1)
            ->SetEase(Ease::Linear)
            ->SetLoops(2, c.type)
            ->OnStepComplete([&] { ++steps; });
        Frames(1, 0.5f);
        EXPECT_NEAR(v, c.atHalf, 1e-4f);
        Frames(2, 0.5f);
        EXPECT_NEAR(v, c.atOneAndHalf, 1e-4f);
        Frames(1, 0.5f);
        EXPECT_NEAR(v, c.atEnd, 1e-4f);
        EXPECT_EQ(steps, 2);
        // One frame beyond the end shows that a finished tween no longer writes.
        Frames(1, 0.5f);
        EXPECT_NEAR(v, c.atEnd, 1e-4f);
    }
}

TEST_F(TweenTest, InfiniteYoyoKeepsGoingAndCompleteEndsIt) {
    float v = 0;
    bool completed = false;
    auto tw = To([&] { return v; }, [&](float x) { v = x; }, 1, 1)
                  ->SetEase(Ease::Linear)
                  ->SetLoops(-1, LoopType::Yoyo)
                  ->OnComplete([&] { completed = true; });
    Frames(13, 0.25f); // 3.25 s: fourth loop, going back
    EXPECT_NEAR(v, 0.75f, 1e-4f);
    EXPECT_TRUE(tw->IsActive());
    // Endless loops have no last value to jump to, so completing goes to the end of the loop in
    // progress. That loop runs backwards, which puts the value at 0.
    tw->Complete();
    EXPECT_NEAR(v, 0, 1e-4f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tw->IsActive());
}

// The timeline is: x move from 0 to 1 with the scale joined at 0, a gap to 1.5, the callback at
// 1.5, and the y move from 1.5 to 2.5. The inserted tween sits at 0.25 to 0.35 and adds nothing to
// the length of 2.5.
TEST_F(TweenTest, SequenceTiming) {
    std::vector<std::string> log;
    t->SetLocalPosition({0, 0, 0});
    auto seq = NewSequence();
    seq->Append(DOLocalMoveX(t, 10, 1)->SetEase(Ease::Linear))
        ->Join(DOScale(t, 3.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { log.push_back("callback"); })
        ->Append(DOLocalMoveY(t, 4, 1)->SetEase(Ease::Linear))
        ->Insert(0.25f, To([] { return 0.0f; }, [&](float) {}, 1, 0.1f)->OnStart([&] { log.push_back("inserted"); }));
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
    // Had the children stayed in the active list as well, they would be advanced twice per frame.
    EXPECT_EQ(ActiveCount(), 1); // children belong to the sequence
    Frames(1, 0.5f);
    ExpectNear(t->LocalPosition(), {5, 0, 0});
    ExpectNear(t->LocalScale(), {3, 3, 3});
    EXPECT_EQ(log, (std::vector<std::string>{"inserted"}));
    Frames(2, 0.5f); // 1.5: the interval
    ExpectNear(t->LocalPosition(), {10, 0, 0});
    // The time is exactly 1.5, and a callback placed there counts as reached.
    EXPECT_EQ(log.size(), 2u);
    Frames(1, 0.5f); // 2.0: callback passed, second move half way
    EXPECT_EQ(log.back(), "callback");
    // X stays at 10 although its tween is over, because the y move leaves the other axes alone.
    ExpectNear(t->LocalPosition(), {10, 2, 0});
    Frames(1, 0.5f);
    ExpectNear(t->LocalPosition(), {10, 4, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "callback", "done"}));
    EXPECT_THROW(NewSequence()->Append(nullptr), ArgumentNullException);
}

// A restarting loop has to rearm its children: the callback at time 0 fires once in each loop, and
// the value tween begins again from 0, reaching 0.5 at 1.5 s.
TEST_F(TweenTest, SequenceRestartLoopReplaysChildrenAndCallbacks) {
    float v = 0;
    int calls = 0;
    auto seq = NewSequence();
    seq->AppendCallback([&] { ++calls; })
        ->Append(To([&] { return v; }, [&](float x) { v = x; }, 1, 1)->SetEase(Ease::Linear))
        ->SetLoops(2);
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    Frames(2, 0.5f); // 1.5: second loop
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    EXPECT_EQ(calls, 2);
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 1, 1e-4f);
    EXPECT_FALSE(seq->IsActive());
}

// Killing leaves the object where it is, at 5, and skips OnComplete. With the complete flag it
// first jumps to 10 and reports completion. OnKill runs in both cases, and the count returned
// includes the scale tween, which has the same target.
TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        float x;
        int completes;
    };
    for (const Case& c : {Case{false, 5, 0}, Case{true, 10, 1}}) {
        SCOPED_TRACE(c.complete);
        // Both cases share the fixture's transform, so the position left by the previous one must
        // be cleared.
        t->SetLocalPosition({});
        int completes = 0, kills = 0;
        DOLocalMoveX(t, 10, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
        DOScale(t, 2.0f, 1);
        Frames(1, 0.5f);
        EXPECT_EQ(TweensOf(t), 2);
        EXPECT_EQ(DOKill(t, c.complete), 2);
        EXPECT_EQ(TweensOf(t), 0);
        EXPECT_NEAR(t->LocalPosition().x, c.x, 1e-4f);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
        // A further frame proves that nothing is still driving the transform.
        Frames(1, 0.5f);
        EXPECT_NEAR(t->LocalPosition().x, c.x, 1e-4f);
    }
}

// The paused frame adds no progress, so the value waits at 5 and needs a further half second after
// Play. Rewind goes back to 0 and leaves the tween stopped, whereas Restart goes back and runs.
// With auto-kill off, only the explicit Kill at the end removes it.
TEST_F(TweenTest, ControlPauseRewindRestartAutoKillOff) {
    float v = 0;
    auto tw = To([&] { return v; }, [&](float x) { v = x; }, 10, 1)->SetEase(Ease::Linear)->SetAutoKill(false);
    Frames(1, 0.5f);
    tw->Pause();
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 5, 1e-4f);
    tw->Play();
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 10, 1e-4f);
    EXPECT_TRUE(tw->IsComplete());
    EXPECT_TRUE(tw->IsActive()); // kept for a restart
    tw->Rewind();
    EXPECT_NEAR(v, 0, 1e-4f);
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 0, 1e-4f); // rewound tweens wait for Play
    tw->Restart();
    Frames(1, 0.25f);
    EXPECT_NEAR(v, 2.5f, 1e-4f);
    tw->Kill();
    EXPECT_FALSE(tw->IsActive());
}

// Both callbacks raise the same counter, so a zero proves that neither ran. The last of the three
// frames is needed because the object disappears at the end of the second, after which the tween
// finds its target gone.
TEST_F(TweenTest, DestroyedTargetKillsSilently) {
    int callbacks = 0;
    auto tw = DOLocalMoveX(t, 10, 1)->OnComplete([&] { ++callbacks; })->OnKill([&] { ++callbacks; });
    Frames(1, 0.25f);
    Destroy(object);
    Frames(1, 0.25f); // destroyed at this frame's end
    Frames(1, 0.25f);
    EXPECT_FALSE(tw->IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(ActiveCount(), 0);
}

// At half speed, a 0.5 s frame is worth 0.25 to the scaled tween and the full 0.5 to the one set
// to ignore the time scale. At scale 0 the first holds still and the second finishes.
TEST_F(TweenTest, TimeScaleHoldsScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    To([&] { return scaled; }, [&](float x) { scaled = x; }, 1, 1)->SetEase(Ease::Linear);
    To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    Time::SetTimeScale(0.5f);
    Frames(1, 0.5f);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    Time::SetTimeScale(0);
    Frames(1, 0.5f);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled, 1, 1e-4f);
}

// OnUpdate throws in both frames. Each exception must be caught and logged, giving two errors, and
// must not stop the tween from reaching its later callbacks. The order of the last three is fixed:
// step, then complete, then kill.
TEST_F(TweenTest, CallbackOrderAndAThrowingCallbackIsLogged) {
    std::vector<std::string> log;
    int errors = 0;
    auto id = AddLogHandler([&](const std::string&, const std::string&, LogType type) {
        if (type == LogType::Exception || type == LogType::Error) ++errors;
    });
    To([] { return 0.0f; }, [](float) {}, 1, 0.5f)
        ->OnStart([&] { log.push_back("start"); })
        ->OnUpdate([&] {
            log.push_back("update");
            throw InvalidOperationException("boom");
        })
        ->OnStepComplete([&] { log.push_back("step"); })
        ->OnComplete([&] { log.push_back("complete"); })
        ->OnKill([&] { log.push_back("kill"); });
    Frames(2, 0.25f);
    // The handler writes to a local variable, so it has to be gone before the test returns.
    RemoveLogHandler(id);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
    EXPECT_EQ(errors, 2);
}

// Two hops of height 2 share the one second, so each lasts 0.5 s. The horizontal path runs evenly
// through both: x is 1 at the first top and 2 when touching down between the hops.
TEST_F(TweenTest, JumpArcsAndLandsOnTheEnd) {
    DOLocalJump(t, {4, 0, 0}, 2, 2, 1)->SetEase(Ease::Linear);
    Frames(1, 0.25f); // top of the first hop
    ExpectNear(t->LocalPosition(), {1, 2, 0});
    Frames(1, 0.25f); // between hops
    ExpectNear(t->LocalPosition(), {2, 0, 0});
    Frames(2, 0.25f);
    ExpectNear(t->LocalPosition(), {4, 0, 0});
}

TEST_F(TweenTest, ShakesAndPunchesEndExactlyOnTheStart) {
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, 30});
    // Read back from the transform instead of computed from the angles, so that the exact
    // comparison at the end is made against the stored value.
    const Quaternion startRotation = t->LocalRotation();
    float maxOffset = 0;
    // Measures the largest distance from the start on each update; it must show real movement yet
    // stay within the strength of 3.
    DOShakePosition(t, 0.5f, 3.0f, 10, 90, false, true)->OnUpdate([&] {
        maxOffset = std::max(maxOffset, (t->LocalPosition() - Vector3{1, 2, 3}).Magnitude());
    });
    DOShakeRotation(t, 0.5f, 20.0f);
    DOPunchScale(t, {0.5f, 0.5f, 0}, 0.5f, 10, 1);
    Frames(3, 0.1f);
    EXPECT_GT(maxOffset, 0.1f);
    EXPECT_LE(maxOffset, 3.0f + 1e-4f);
    Frames(2, 0.1f);
    EXPECT_EQ(ActiveCount(), 0);
    // Exact equality is intended. Offsets added and removed in floating point would leave a small
    // drift, so the tweens have to finish by writing the start value itself.
    EXPECT_TRUE(Vector3::ExactlyEqual(t->LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Vector3::ExactlyEqual(t->LocalScale(), {1, 1, 1}));
    EXPECT_TRUE(Quaternion::ExactlyEqual(t->LocalRotation(), startRotation));
}

TEST_F(TweenTest, ShakeIsRepeatableUnderASeedAndRandomnessZeroStaysOnALine) {
    // Reseeds and recentres before each run, so two runs differ only by the randomness passed in.
    // The 20 frames cover the full second of the shake; the tween must be over by the return,
    // since its callback writes to the local list.
    auto run = [&](float randomness) {
        SetRandomSeed(7);
        t->SetLocalPosition({});
        std::vector<Vector3> seen;
        DOShakePosition(t, 1, 2.0f, 10, randomness, false, false)->OnUpdate([&] { seen.push_back(t->LocalPosition()); });
        Frames(20, 0.05f);
        return seen;
    };
    auto a = run(90), b = run(90);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(Vector3::ExactlyEqual(a[i], b[i]));
    // Randomness 0: every offset is on one line through the start.
    auto line = run(0);
    // The direction comes from the first offset longer than 0.5, because rounding would weigh too
    // heavily on a very short one.
    Vector3 dir{};
    for (Vector3 p : line)
        if (p.Magnitude() > 0.5f) {
            dir = p.Normalized();
            break;
        }
    // This is the two-dimensional cross product with the unit direction, which equals the distance
    // from the line. Its sign for opposite swings does not matter, as both give 0.
    for (Vector3 p : line) EXPECT_NEAR(p.x * dir.y - p.y * dir.x, 0, 1e-3f);
}

TEST_F(TweenTest, PunchFirstSwingReachesThePunch) {
    t->SetLocalPosition({});
    // 10 legs over 1 s: the first point is the full punch at 0.1 s.
    DOPunchPosition(t, {0, 5, 0}, 1, 10, 0.5f);
    Frames(1, 0.1f);
    ExpectNear(t->LocalPosition(), {0, 5, 0});
    Frames(1, 0.1f); // swings back: 0.9 decay times elasticity 0.5
    // The second point lies on the other side of the start: 5 * 8/9 * 0.5 = 2.22, so y is about
    // -2.22.
    ExpectNear(t->LocalPosition(), {0, -5 * (1 - 1.0f / 9) * 0.5f, 0});
    // Eight more frames complete the second, and the last leg returns to the start.
    Frames(8, 0.1f);
    ExpectNear(t->LocalPosition(), {});
}

} // namespace
