/*
 * Checks the flashing eases and the two settings that change where a tween starts or ends, From
 * and SetRelative. The ease tests call Evaluate directly and need no engine; the others run tweens
 * on the shared fixture in frames of mostly half a second, so expected values can be worked out by
 * hand. From acts at once by writing the new start value, while SetRelative takes effect when the
 * start value is read. Both are ignored, with a log entry, where they cannot apply, and FromTest
 * collects the log to prove it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "tests/platform_tween/TweenFixture.h"

using namespace pf;
using namespace pf::tween;

namespace {

// With a count of n, time splits into n equal flashes that alternate between rising and falling.
// At t = 0.75 with 2 flashes the second is half done, so the value is 0.5. InFlash shapes the
// position within a flash: t = 0.25 is halfway through the first, and 0.5 squared gives 0.25.
TEST(FlashEase, ShapesCountsAndEnds) {
    struct Case {
        Ease ease;
        float t, count, period, expected;
    };
    const Case cases[] = {
        // Two linear flashes: up, down, back at the start.
        {Ease::Flash, 0.f, 2, 0, 0.f},    {Ease::Flash, 0.25f, 2, 0, 0.5f}, {Ease::Flash, 0.5f, 2, 0, 1.f},
        {Ease::Flash, 0.75f, 2, 0, 0.5f}, {Ease::Flash, 1.f, 2, 0, 0.f},
        // An odd count ends on the end value.
        {Ease::Flash, 1.f, 3, 0, 1.f},    {Ease::Flash, 0.5f, 3, 0, 0.5f},
        // The shape within one flash.
        {Ease::InFlash, 0.25f, 2, 0, 0.25f}, {Ease::OutFlash, 0.25f, 2, 0, 0.75f},
        {Ease::InOutFlash, 0.25f, 2, 0, 0.5f}, {Ease::InOutFlash, 0.125f, 2, 0, 0.125f},
        {Ease::InFlash, 0.75f, 2, 0, 0.25f},
        // Fewer than one flash counts as one: a plain ease to the end.
        {Ease::Flash, 0.5f, 0, 0, 0.5f},  {Ease::Flash, 1.f, -3, 0, 1.f},
        {Ease::Flash, 0.5f, NAN, 0, 0.5f},
        // Period 1 fades the flashes, -1 grows them (peaks of 4 flashes).
        {Ease::Flash, 0.25f, 4, 1, 0.5f}, {Ease::Flash, 0.75f, 4, 1, 0.f},
        {Ease::Flash, 0.25f, 4, -1, 0.5f}, {Ease::Flash, 0.75f, 4, -1, 1.f},
        // A period beyond -1..1 is clamped.
        {Ease::Flash, 0.25f, 4, 5, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t, c.count, c.period), c.expected, 1e-5f)
            << EaseName(c.ease) << " t=" << c.t << " count=" << c.count << " period=" << c.period;
}

// Names must survive a round trip through ParseEase, and leaving out the count and period must
// equal passing the default constants. Samples are taken every 0.05 of the duration, both ends
// included.
TEST(FlashEase, DefaultsNamesAndBackOvershoot) {
    // Without values: 1.70158 flashes, the tween library's default; stays in 0..1.
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_EQ(ParseEase(EaseName(e)), e);
        for (int i = 0; i <= 20; ++i) {
            float v = Evaluate(e, static_cast<float>(i) / 20);
            EXPECT_TRUE(v >= 0 && v <= 1) << EaseName(e) << " " << i << " -> " << v;
            EXPECT_FLOAT_EQ(v, Evaluate(e, static_cast<float>(i) / 20, kDefaultOvershoot, kDefaultPeriod));
        }
    }
    // The overshoot also drives Back: 0 makes InBack a plain cubic.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InBack, 0.5f, 0, 0), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InBack, 0.5f), Evaluate(Ease::InBack, 0.5f, kDefaultOvershoot, 0));
}

// Adds a log collector to the fixture. It keeps text of any type, so a test that counts entries
// must cause no other logging. Removal happens in this destructor, before the base class tears
// down the engine and while the captured list still exists.
class FromTest : public dwtest::TweenFixture {
protected:
    FromTest() {
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType) { logs.push_back(text); });
    }
    ~FromTest() override { RemoveLogHandler(logId); }
    LogHandlerId logId = 0;
    std::vector<std::string> logs;
};

using dwtest::ExpectNear;

// The tween runs 0 to 10, but the ease has the last word: halfway is the peak at 10, and
// completion leaves the value at 0, not at the end value.
TEST_F(FromTest, FlashEaseDrivesATweenWithItsCount) {
    float v = 0;
    To([&] { return v; }, [&](float x) { v = x; }, 10, 1)->SetEase(Ease::Flash, 2);
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 10, 1e-4f);
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 0, 1e-4f); // two flashes: back at the start
}

// The given value becomes the start and the current one the end. When relative, the given value is
// added to the current one first: 2 and 3 start at 5, pass 3.5 halfway and finish at 2.
TEST_F(FromTest, FromJumpsAtOnceAndRunsBackToTheCurrentValue) {
    struct Case {
        bool relative;
        float start, given, expectedFrom;
    };
    const Case cases[] = {{false, 0, 10, 10}, {true, 2, 3, 5}, {false, 4, 4, 4}};
    for (const Case& c : cases) {
        float v = c.start;
        auto tw = To([&] { return v; }, [&](float x) { v = x; }, c.given, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
        // Called after SetDelay on purpose: the jump is written inside this call and does not wait
        // for the delay, during which the value then stays put.
        tw->From(c.relative);
        EXPECT_TRUE(tw->IsFrom());
        EXPECT_FLOAT_EQ(v, c.expectedFrom) << "before any frame, relative=" << c.relative;
        Frames(1, 0.5f); // the delay
        EXPECT_FLOAT_EQ(v, c.expectedFrom);
        Frames(1, 0.5f);
        EXPECT_NEAR(v, (c.expectedFrom + c.start) / 2, 1e-4f);
        Frames(1, 0.5f);
        EXPECT_NEAR(v, c.start, 1e-4f);
        EXPECT_FALSE(tw->IsActive());
    }
}

TEST_F(FromTest, FromOnOneAxisKeepsTheOtherAxesAndRewindsToTheFromValue) {
    t->SetLocalPosition({1, 2, 3});
    auto tw = DOLocalMoveY(t, 10, 1)->SetEase(Ease::Linear)->SetAutoKill(false)->From();
    ExpectNear(t->LocalPosition(), {1, 10, 3});
    t->SetLocalPosition({7, 10, 9}); // another axis moved meanwhile is not fought over
    Frames(1, 0.5f);
    // Y is halfway from 10 back to 2. The tween writes the whole position, with x and z as they
    // were when From was called, so the 7 and 9 set from outside are replaced by 1 and 3.
    ExpectNear(t->LocalPosition(), {1, 6, 3});
    Frames(1, 0.5f);
    ExpectNear(t->LocalPosition(), {1, 2, 3});
    // The start of a From tween is the given value, so rewinding returns to 10 and not to the
    // original 2. SetAutoKill(false) is what keeps the finished tween available for this.
    tw->Rewind();
    ExpectNear(t->LocalPosition(), {1, 10, 3});
}

// A relative end is an offset. The object is moved to x = 5 during the delay, and since the start
// is read only when the delay ends, the tween finishes at 5 + 3 = 8 and not at 1 + 3.
TEST_F(FromTest, RelativeEndIsAddedToTheStartReadAfterTheDelay) {
    t->SetLocalPosition({1, 2, 0});
    DOLocalMoveX(t, 3, 1)->SetEase(Ease::Linear)->SetRelative()->SetDelay(1);
    Frames(1, 0.5f);
    t->SetLocalPosition({5, 2, 0});
    Frames(3, 0.5f);
    ExpectNear(t->LocalPosition(), {8, 2, 0});

    t->SetLocalScale({2, 2, 2});
    DOScale(t, 1.f, 0.5f)->SetRelative();
    Frames(1, 0.5f);
    ExpectNear(t->LocalScale(), {3, 3, 3});

    Color c{0.2f, 0.4f, 0.6f, 0.5f};
    // Offsets may be negative: alpha goes from 0.5 to 0.25 and the other channels stay as they
    // are.
    ToAlpha([&] { return c; }, [&](Color x) { c = x; }, -0.25f, 0.5f)->SetRelative();
    Frames(1, 0.5f);
    EXPECT_NEAR(c.a, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(c.r, 0.2f);

    // Relative has no say on a From tween: From(relative) settled it.
    float v = 1;
    To([&] { return v; }, [&](float x) { v = x; }, 4, 0.5f)->From()->SetRelative();
    EXPECT_FLOAT_EQ(v, 4);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 1);
}

// Three refused calls, two on the shake and one on the sequence, account for the three log
// entries. The count is checked before the calls further down, which are refused as well.
TEST_F(FromTest, KindsWithoutAStartValueAndStartedTweensIgnoreBoth) {
    t->SetLocalPosition({1, 1, 0});
    auto shake = DOShakePosition(t, 1, 2.f);
    shake->From();
    shake->SetRelative();
    EXPECT_FALSE(shake->IsFrom());
    EXPECT_FALSE(shake->IsRelative());
    ExpectNear(t->LocalPosition(), {1, 1, 0});
    auto seq = NewSequence();
    seq->From();
    EXPECT_FALSE(seq->IsFrom());
    EXPECT_EQ(logs.size(), 3u);

    float v = 0;
    auto tw = To([&] { return v; }, [&](float x) { v = x; }, 10, 1)->SetEase(Ease::Linear);
    Frames(1, 0.5f);
    // Half the tween has run, so its ends are fixed. Both calls leave it alone and it still
    // arrives at 10.
    tw->From();
    tw->SetRelative();
    EXPECT_FALSE(tw->IsFrom());
    EXPECT_FALSE(tw->IsRelative());
    Frames(1, 0.5f);
    EXPECT_NEAR(v, 10, 1e-4f);
    // A second From does not swap the ends back.
    float w = 0;
    auto twice = To([&] { return w; }, [&](float x) { w = x; }, 10, 1)->From();
    // The first call has already made 10 the start and 0 the end; repeating it must not exchange
    // them again.
    twice->From();
    EXPECT_FLOAT_EQ(w, 10);
    Frames(2, 0.5f);
    EXPECT_NEAR(w, 0, 1e-4f);
}

} // namespace
