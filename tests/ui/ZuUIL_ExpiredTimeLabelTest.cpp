// The lobby's countdown label on the manual clocks: the wall clock moved by
// hand as the global screens' fixture does, frames stepped one by one, and
// the unit texts of the text database made readable ("{0}일", "{0}시간", ...).
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app/ZuTimer.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/InputFixture.h"

namespace {

using pf::TimeSpan;

// Milliseconds come last and default to none, so Span(0, 0, 0, 30, 1) is 30.001 seconds. The tests
// use this to step just past a unit boundary.
TimeSpan Span(int days, int hours, int minutes, int seconds, int ms = 0) {
    return TimeSpan(days, hours, minutes, seconds, ms);
}

// The countdown reads a clock that moves only when a test moves it, so the remaining time in every
// check is exact. The text database and ZuTimer hold static state, which is reset on both ends of
// a test.
class ExpiredTimeLabelTest : public uiinput::InputFixture {
protected:
    ExpiredTimeLabelTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        LocalizationDB::ResetForTests();
        ZuTimer::ResetForTests();
        // Each text keeps its number's placeholder and a short unit, so an expected label can be
        // read straight from the remaining time.
        LocalizationDB::localData["몇일남음"] = "{0}일";
        LocalizationDB::localData["몇시간남음"] = "{0}시간";
        LocalizationDB::localData["몇분남음"] = "{0}분";
        LocalizationDB::localData["몇초남음"] = "{0}초";
        // An English word around Korean units makes it obvious whether the wrapping text was
        // applied.
        LocalizationDB::localData["{0} 남음"] = "{0} left";
        go = pf::SceneObject::Create("Timer");
        go->transform()->SetParent(root->transform(), false);
        shadow = pf::SceneObject::Create("Shadow")->AddComponent<pf::ui::Label>();
        // Parented before the timer component is added, because the component looks for a child
        // label to use as its shadow when it is created.
        shadow->transform()->SetParent(go->transform(), false);
        timer = go->AddComponent<ZuUIL_ExpiredTimeLabel>();
    }
    ~ExpiredTimeLabelTest() override {
        ZuTimer::ResetForTests();
        LocalizationDB::ResetForTests();
    }
    std::string Text() const { return timer->_timeLabel->Text(); }
    // The wall clock moves on, then one frame runs (its end resumes the countdown).
    void After(const TimeSpan& by) {
        // The order matters: the frame has to run after the clock has moved, or the countdown
        // would still see the old time.
        wall.Advance(by);
        Step();
    }

    pf::ManualWallClock wall;
    pf::SceneObject* go = nullptr;
    pf::ui::Label* shadow = nullptr;
    ZuUIL_ExpiredTimeLabel* timer = nullptr;
    int ends = 0;
    // Shared by the tests that count expiries; a test that needs to tell two countdowns apart
    // brings its own callback for one of them.
    Callback countEnds = [this] { ++ends; };
};

TEST_F(ExpiredTimeLabelTest, FindsOrAddsItsOwnLabelAndTakesTheFirstChildLabelAsShadow) {
    ASSERT_TRUE(timer->_timeLabel);
    // The object was created without a label, so the one found here was added by the component.
    EXPECT_EQ(timer->_timeLabel->gameObject(), go);
    EXPECT_EQ(timer->_timeShadowLabel.Get(), shadow);
}

TEST_F(ExpiredTimeLabelTest, AnExpiryAtOrBeforeNowClearsAndHidesWithoutTheEndCallback) {
    // Covers the exact moment, a clear second past it, and the smallest step past it.
    for (const TimeSpan left : {TimeSpan::Zero, TimeSpan::FromSeconds(-1), TimeSpan::FromTicks(-1)}) {
        SCOPED_TRACE(left.ToString());
        // The previous row left the object hidden, and old text is put back, so each row proves
        // the hiding and clearing anew.
        go->SetActive(true);
        timer->_timeLabel->SetText("old");
        shadow->SetText("old");
        timer->SetTimer(pf::DateTime::Now() + left, true, false, countEnds);
        EXPECT_FALSE(go->ActiveSelf());
        EXPECT_EQ(Text(), "");
        EXPECT_EQ(shadow->Text(), "");
        EXPECT_FALSE(timer->IsRunning());
    }
    Step(3);
    EXPECT_EQ(ends, 0);
    // One tick in the future still counts down.
    timer->SetTimer(TimeSpan::FromTicks(1), false, false, countEnds);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_TRUE(timer->IsRunning());
}

TEST_F(ExpiredTimeLabelTest, TwoUnitsOnEachSideOfTheUnitChanges) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    // The pair of units changes at exactly one day and exactly one hour: 24 hours reads as days
    // and hours, while a millisecond less reads as hours and minutes. Below an hour it stays
    // minutes and seconds, even under one minute.
    const Case cases[] = {
        {Span(2, 5, 0, 0), "2일 5시간"},
        {Span(1, 0, 0, 0), "1일 0시간"},
        {Span(0, 23, 59, 59, 999), "23시간 59분"},
        {Span(0, 1, 0, 0), "1시간 0분"},
        {Span(0, 0, 59, 59, 999), "59분 59초"},
        {Span(0, 0, 1, 0), "1분 0초"},
        {Span(0, 0, 0, 59), "0분 59초"},
        {Span(0, 0, 0, 0, 999), "0분 0초"}, // whole seconds, truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        timer->SetTimer(c.left, false, false, {});
        EXPECT_EQ(Text(), c.text);
    }
    // The third argument wraps the finished pair as a whole, so the word appears once at the end
    // and not after each unit.
    timer->SetTimer(Span(0, 0, 1, 30), false, true, {});
    EXPECT_EQ(Text(), "1분 30초 left");
}

// A text the countdown did not write stays until the countdown rewrites the
// label, so each row tells whether a step rewrote it.
TEST_F(ExpiredTimeLabelTest, RewritesOnlyWhenTheShownUnitsCanChange) {
    struct Case {
        const char* what;
        TimeSpan left;
        TimeSpan after;
        const char* text; // "mark" when not rewritten
    };
    // A boundary itself still belongs to the larger unit. From 2 days 5:30:00, half an hour leaves
    // 2 days 5:00:00 and no rewrite; one millisecond more leaves 4:59:59.999 and the text becomes
    // 4 hours. Below an hour the label is rewritten even when the text stays equal, as 30:00.5
    // less 0.1 seconds shows.
    const Case cases[] = {
        {"days left, same hour", Span(2, 5, 30, 0), Span(0, 0, 30, 0), "mark"},
        {"days left, next hour", Span(2, 5, 30, 0), Span(0, 0, 30, 0, 1), "2일 4시간"},
        {"exactly one day reached", Span(1, 0, 0, 30), Span(0, 0, 0, 30), "mark"},
        {"one day passed", Span(1, 0, 0, 30), Span(0, 0, 0, 30, 1), "23시간 59분"},
        {"hours left, same minute", Span(0, 3, 30, 30), Span(0, 0, 0, 29), "mark"},
        {"hours left, next minute", Span(0, 3, 30, 30), Span(0, 0, 0, 31), "3시간 29분"},
        {"exactly one hour reached", Span(0, 1, 0, 30), Span(0, 0, 0, 30), "mark"},
        {"one hour passed", Span(0, 1, 0, 30), Span(0, 0, 0, 30, 1), "59분 59초"},
        {"below an hour, every frame", Span(0, 0, 30, 0, 500), Span(0, 0, 0, 0, 100), "30분 0초"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        timer->SetTimer(c.left, true, false, {});
        // Placed after SetTimer, which writes the label itself and would wipe the mark.
        timer->_timeLabel->SetText("mark");
        shadow->SetText("mark");
        After(c.after);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(shadow->Text(), c.text);
    }
}

TEST_F(ExpiredTimeLabelTest, NinetySecondsCountDownToZeroAndCallTheEndOnce) {
    timer->SetTimer(Span(0, 0, 1, 30), false, false, countEnds);
    EXPECT_EQ(Text(), "1분 30초");
    // 90 seconds less 0.5 leaves 89.5, which is cut to 1 minute 29 and not rounded up to 30.
    After(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Text(), "1분 29초");
    // 89.5 less 89 leaves half a second: the label already reads zero, yet the end has not come.
    After(TimeSpan::FromSeconds(89));
    EXPECT_EQ(Text(), "0분 0초");
    EXPECT_EQ(ends, 0); // half a second is still left
    After(TimeSpan::FromSeconds(0.5)); // exactly the expiry
    EXPECT_EQ(Text(), "0분 0초");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FALSE(timer->IsRunning());
    // Time running on after the end must neither call back again nor change the text.
    After(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Text(), "0분 0초");
}

TEST_F(ExpiredTimeLabelTest, AClockThatJumpsPastTheExpiryShowsZeroNotANegativeTime) {
    timer->SetTimer(Span(2, 5, 0, 0), true, false, countEnds);
    // The clock lands 19 hours beyond the expiry in a single frame. The text is held at zero and
    // the end is still called once.
    After(Span(3, 0, 0, 0));
    EXPECT_EQ(Text(), "0분 0초");
    EXPECT_EQ(shadow->Text(), "0분 0초");
    EXPECT_EQ(ends, 1);
}

TEST_F(ExpiredTimeLabelTest, ShadowGetsTheTextOnlyWhenAsked) {
    shadow->SetText("keep");
    // The second argument decides whether the shadow follows; when it is false, the shadow's text
    // is not even cleared.
    timer->SetTimer(Span(0, 0, 5, 0), false, false, {});
    EXPECT_EQ(Text(), "5분 0초");
    EXPECT_EQ(shadow->Text(), "keep");
    timer->SetTimer(Span(0, 0, 5, 0), true, false, {});
    EXPECT_EQ(shadow->Text(), "5분 0초");
}

TEST_F(ExpiredTimeLabelTest, ASecondCountdownReplacesTheFirstWhoseEndNeverComes) {
    int firstEnds = 0;
    timer->SetTimer(Span(0, 0, 0, 10), false, false, [&] { ++firstEnds; });
    timer->SetTimer(Span(0, 0, 0, 30), false, false, countEnds);
    // This is the moment the first countdown would have ended. The label shows 30 - 10 = 20
    // seconds, and the first callback stays silent.
    After(TimeSpan::FromSeconds(10));
    EXPECT_EQ(Text(), "0분 20초");
    After(TimeSpan::FromSeconds(20));
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(ExpiredTimeLabelTest, AnEndCallbackMayStartTheNextCountdownOnTheSameLabel) {
    // The callback starts a new countdown from inside the old one's end, so the old one must be
    // finished before it calls out. Any clean-up or label write after the call would destroy the
    // new countdown.
    timer->SetTimer(Span(0, 0, 0, 10), false, false, [&] {
        ++ends;
        timer->SetTimer(Span(0, 0, 1, 0), false, false, countEnds);
    });
    After(TimeSpan::FromSeconds(10));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(Text(), "1분 0초");
    After(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Text(), "0분 59초");
    After(TimeSpan::FromSeconds(59));
    // One end from each countdown, the second counted by countEnds.
    EXPECT_EQ(ends, 2);
}

TEST_F(ExpiredTimeLabelTest, HidingTheObjectStopsTheCountdownForGood) {
    timer->SetTimer(Span(0, 0, 0, 30), false, false, countEnds);
    After(TimeSpan::FromSeconds(1));
    // Deactivating ends the countdown rather than pausing it, so activating again does not resume
    // it.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(timer->IsRunning());
    // Far past the 29 seconds that were left, so a countdown still running would have changed the
    // text and called the end.
    After(TimeSpan::FromSeconds(40));
    EXPECT_EQ(Text(), "0분 29초");
    EXPECT_EQ(ends, 0);
}

TEST_F(ExpiredTimeLabelTest, StopClearAndFixedText) {
    timer->SetTimer(Span(0, 0, 0, 30), true, false, countEnds);
    timer->SetLabel("fixed"); // the countdown goes on
    EXPECT_EQ(Text(), "fixed");
    After(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Text(), "0분 29초");

    // Stopping freezes the text and leaves the object visible, unlike Clear.
    timer->StopTimer();
    After(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Text(), "0분 29초");
    EXPECT_TRUE(go->ActiveSelf());

    // With false it hides the object but keeps the text; with true, as below, both labels are
    // emptied as well.
    timer->Clear(false);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(Text(), "0분 29초");
    // Setting a fixed text also brings a hidden object back.
    timer->SetLabel("shown");
    EXPECT_TRUE(go->ActiveSelf());
    timer->Clear(true);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(shadow->Text(), "");
    // Neither stopping nor clearing counts as reaching the expiry.
    EXPECT_EQ(ends, 0);
}

TEST_F(ExpiredTimeLabelTest, UtcTimerCountsOnTheServersClock) {
    // The server's clock runs ten minutes behind the device's UTC clock.
    ZuTimer::SetServerTime((pf::DateTime::UtcNow() - TimeSpan::FromMinutes(10)).ToString("R"));
    // The gap is the device's UTC time less the server's, so a server running behind gives a
    // positive number.
    ASSERT_EQ(ZuTimer::GetUtcTotalMinutesGap(), 10);
    const pf::DateTime expiry = pf::DateTime::Now() + TimeSpan::FromMinutes(5);
    timer->SetUtcTimer(expiry, false, false, countEnds);
    // The expiry is 5 minutes ahead of the device, and the server is 10 minutes behind it, so 5 +
    // 10 = 15 minutes remain on the server's clock.
    EXPECT_EQ(Text(), "15분 0초");
    After(TimeSpan::FromMinutes(15));
    EXPECT_EQ(ends, 1);
    // The same expiry on the device's clock has already passed.
    timer->SetTimer(expiry, false, false, countEnds);
    // After 15 minutes the device's clock is 10 minutes past the expiry, so the plain timer hides
    // the object at once.
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(ExpiredTimeLabelTest, ASpanBeyondTheCalendarCountsWithoutThrowing) {
    // Added to the current time, the largest span would lie beyond any date, so the label has to
    // cope with an expiry that no date can hold.
    EXPECT_NO_THROW(timer->SetTimer(TimeSpan::MaxValue, false, false, countEnds));
    EXPECT_TRUE(timer->IsRunning());
    // The smallest span counts as already expired: it replaces the running countdown and hides the
    // object without calling the end.
    EXPECT_NO_THROW(timer->SetTimer(TimeSpan::MinValue, false, false, countEnds));
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(ends, 0);
}

} // namespace

namespace {

// With the shipped text database's unit texts every span reads as numbers
// and units, never as the keys: the lobby's countdowns (the season pass, the
// quests, the banner) read "{0} left" around two of them.
TEST_F(ExpiredTimeLabelTest, TheShippedUnitTextsReadAsNumbersAndUnits) {
    for (const char* key : {"몇일남음", "몇시간남음", "몇분남음", "몇초남음", "{0} 남음"}) {
        // Replaces the fixture's readable texts with the real ones, so this test fails if a
        // shipped text loses the place for its number.
        const std::string shipped = dwtest::ShippedGameText(key, 2); // the English the cases read
        ASSERT_NE(shipped.find("{0}"), std::string::npos) << key << " is shipped with its number";
        LocalizationDB::localData[key] = shipped;
    }
    struct Case {
        TimeSpan left;
        const char* shown;
    };
    const Case cases[] = {
        {Span(3, 4, 5, 6), "3d 4h left"},
        {Span(1, 0, 0, 0), "1d 0h left"},
        {Span(0, 23, 59, 59), "23h 59m left"},
        {Span(0, 1, 0, 0), "1h 0m left"},
        {Span(0, 0, 59, 59), "59m 59s left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The extra half second is cut off, not rounded: 3 days 4:05:06.5 reads as 3d 4h. It also
        // keeps the rows at exactly one day or one hour off the boundary.
        timer->SetTimer(c.left + TimeSpan::FromMilliseconds(500), false, true, nullptr);
        // Checked after a frame, so the text has been through the countdown's own update as well
        // as the first write.
        Step();
        EXPECT_EQ(Text(), c.shown);
    }
}

} // namespace
