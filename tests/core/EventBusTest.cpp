/*
 * Drives the event bus frame by frame and checks which receiver gets which message, in what order
 * and when. A test registers receivers that live on its stack, queues messages with Regist and
 * calls Frame, which moves the clocks and steps the engine; the owner's Update then runs one
 * Dispatch. Receivers write into one shared list, so the order across receivers can be compared
 * too. Errors raised during a delivery stay inside the bus and show up as log lines, which the
 * fixture collects. The bus holds plain pointers to the receivers, so no frame may run once a test
 * body has ended.
 */
#include "core/app/ZuEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/lib/Culture.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Event::IEventReceiver;
using Duskwarden::Event::ZuEventManager;
using Duskwarden::Event::ZuEventMessage;
using pf::DateTime;
using pf::DateTimeKind;
using pf::TimeSpan;

// One delivery as a receiver saw it.
struct Seen {
    std::string who;
    int eventId;
    bool operator==(const Seen&) const = default;
};

class Receiver : public IEventReceiver {
public:
    Receiver(std::string name, int id, std::vector<Seen>& log) : name_(std::move(name)), id_(id), log_(log) {}
    int objId() const override { return id_; }
    void OnEvent(ZuEventMessage message) override {
        // Logged before the hook runs, so a delivery whose hook throws still appears in the list.
        log_.push_back({name_, message.eventId});
        // A copy, so a test can look at the parameters after the message itself is gone.
        lastParam = message.param;
        if (onEvent) onEvent(message);
    }
    std::function<void(const ZuEventMessage&)> onEvent;
    std::vector<pf::Box> lastParam;

private:
    std::string name_;
    int id_;
    // Refers to the fixture's list, which outlives the receivers in the test bodies.
    std::vector<Seen>& log_;
};

// The bus's owner as the expedition scene runs it: one Dispatch a frame.
struct BusOwner : pf::ScriptBehaviour {
    ZuEventManager bus;
    void Update() override { bus.Dispatch(); }
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Lower levels are ignored, so a check that no errors were logged is not upset by
            // ordinary lines.
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        real = pf::Time::UseManualClock(50);
        // This step comes before the owner exists, so it cannot dispatch anything; the owner's
        // first Update belongs to a test's own Frame.
        engine.Step(0.02f);
        owner = pf::SceneObject::Create("Expedition")->AddComponent<BusOwner>();
    }
    void TearDown() override {
        // The line view captures this fixture, so the log has to let go of it before the fixture
        // is destroyed.
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    // One frame of `seconds`, with the local and the monotonic clocks moving
    // along.
    void Frame(double seconds = 0.02) {
        clock.Advance(TimeSpan::FromSeconds(seconds));
        engine.Step(static_cast<float>(seconds));
    }
    ZuEventManager& bus() { return owner->bus; }

    pf::ManualWallClock clock{DateTime(2026, 12, 28, 9, 0, 0, DateTimeKind::Utc)};
    std::shared_ptr<pf::ManualClock> real;
    pf::Engine engine;
    BusOwner* owner = nullptr;
    std::vector<std::string> errors;
    std::vector<Seen> seen;
};

TEST_F(EventBusTest, RegistDeliversNothingUntilTheNextFrameAndCopiesTheParameters) {
    Receiver a("a", 7, seen);
    bus().AddReceiver(&a);
    // The arguments are event id, sender id and receiver id, then the parameters: event 1 from 3
    // to the receiver whose objId is 7.
    bus().Regist(1, 3, 7, {pf::Box(42), pf::Box(std::string("slot"))});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(bus().Count(), 1u);

    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}}));
    ASSERT_EQ(a.lastParam.size(), 2u);
    EXPECT_EQ(a.lastParam[0].Unbox<int>(), 42);
    EXPECT_EQ(a.lastParam[1].Unbox<std::string>(), "slot");
    EXPECT_EQ(bus().Count(), 0u);
}

// A pass handles the messages that were queued when it began. Frame one delivers 10 and 11 while a
// queues 20 and 21; frame two delivers those while b queues 30; frame three delivers 30. Without
// that bound, two receivers answering one another could keep a single frame busy without end.
TEST_F(EventBusTest, EventsQueuedDuringDispatchRunOnTheNextFrameInOrder) {
    Receiver a("a", 1, seen);
    Receiver b("b", 2, seen);
    bus().AddReceiver(&a);
    bus().AddReceiver(&b);
    // a answers event 10 with two events for b; b answers 20 with one for a.
    a.onEvent = [&](const ZuEventMessage& m) {
        if (m.eventId == 10) {
            bus().Regist(20, 1, 2);
            bus().Regist(21, 1, 2);
        }
    };
    b.onEvent = [&](const ZuEventMessage& m) {
        if (m.eventId == 20) bus().Regist(30, 2, 1);
    };
    bus().Regist(10, 0, 1);
    bus().Regist(11, 0, 2);

    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 10}, {"b", 11}}));
    EXPECT_EQ(bus().Count(), 2u);
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 10}, {"b", 11}, {"b", 20}, {"b", 21}}));
    Frame();
    EXPECT_EQ(seen.back(), (Seen{"a", 30}));
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(bus().Count(), 0u);
}

// Messages that are not yet due go back into the queue, and this must not swap them. Event 3 has
// no delay and overtakes 1 and 2, which stay in the order in which they were queued through the
// passes at 0.5, 1.5 and 1.99 seconds.
TEST_F(EventBusTest, ADelayedMessageCyclesUntilItsTimeAndKeepsTheOrderOfTheWaitingOnes) {
    Receiver a("a", 1, seen);
    bus().AddReceiver(&a);
    bus().Regist(1, 0, 1, TimeSpan::FromSeconds(2));
    bus().Regist(2, 0, 1, TimeSpan::FromSeconds(2));
    bus().Regist(3, 0, 1);

    Frame(0.5);
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 3}}));
    Frame(1.0);
    Frame(0.49);
    EXPECT_EQ(seen.size(), 1u) << "1.99 s have passed";
    EXPECT_EQ(bus().Count(), 2u);
    Frame(0.01); // exactly 2 s: due
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 3}, {"a", 1}, {"a", 2}}));
    Frame(5);
    EXPECT_EQ(seen.size(), 3u) << "delivered once";
}

TEST_F(EventBusTest, AGivenEventTimeCountsFromThatTimeAndAnOverlongDelayIsNeverDue) {
    Receiver a("a", 1, seen);
    bus().AddReceiver(&a);
    const DateTime now = DateTime::Now();
    // Three seconds ago plus a delay of two is one second in the past, so the first frame delivers
    // it.
    bus().Regist(1, 0, 1, now - TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(2));
    // Due one second from now with no further delay: still waiting after the first half second,
    // delivered after the second.
    bus().Regist(2, 0, 1, now + TimeSpan::FromSeconds(1), TimeSpan::Zero);
    // Past the calendar's end: stays queued rather than raising.
    bus().Regist(3, 0, 1, DateTime::MaxValue, TimeSpan::MaxValue);

    Frame(0.5);
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}}));
    Frame(0.5);
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}, {"a", 2}}));
    EXPECT_EQ(bus().Count(), 1u);
    EXPECT_TRUE(errors.empty());
}

// Waiting is measured in elapsed time and not by the wall clock. The clock goes back an hour
// before the first frame and forward two hours before the second, yet event 1 arrives after one
// second and event 2 only after three.
TEST_F(EventBusTest, SettingTheDeviceClockBackOrForwardMovesNoQueuedMessage) {
    Receiver a("a", 1, seen);
    bus().AddReceiver(&a);
    bus().Regist(1, 0, 1, TimeSpan::FromSeconds(1));
    bus().Regist(2, 0, 1, TimeSpan::FromSeconds(3));

    clock.Advance(TimeSpan::FromHours(-1));
    Frame(1.0);
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}})) << "a second has passed, whatever the device says";
    clock.Advance(TimeSpan::FromHours(2));
    Frame(1.0);
    EXPECT_EQ(seen.size(), 1u) << "two of three seconds have passed";
    Frame(1.0);
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}, {"a", 2}}));
}

// The failing message is taken off the queue and not retried, or it would block the queue on each
// later frame. Event 1 is delivered, event 2 is logged and then throws, and event 3 is left for
// the next pass.
TEST_F(EventBusTest, AReceiverThatRaisesDropsItsMessageAndLeavesTheRestQueued) {
    Receiver a("a", 1, seen);
    bus().AddReceiver(&a);
    a.onEvent = [](const ZuEventMessage& m) {
        if (m.eventId == 2) throw pf::InvalidOperationException("boom");
    };
    bus().Regist(1, 0, 1);
    bus().Regist(2, 0, 1);
    bus().Regist(3, 0, 1);

    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}, {"a", 2}}));
    ASSERT_EQ(bus().Count(), 1u);
    EXPECT_EQ(bus().EventMessages().front().eventId, 3);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("System.InvalidOperationException: boom"), std::string::npos);

    Frame();
    EXPECT_EQ(seen.back(), (Seen{"a", 3}));
    EXPECT_EQ(bus().Count(), 0u);
}

TEST_F(EventBusTest, AnErrorOfAnyTypeEndsThePassWithoutLeavingDispatch) {
    Receiver a("a", 1, seen);
    bus().AddReceiver(&a);
    // An int is no std::exception, so a handler for that base class alone would let it escape from
    // Dispatch.
    a.onEvent = [](const ZuEventMessage&) { throw 17; };
    bus().Regist(1, 0, 1);
    bus().Regist(2, 0, 1);
    EXPECT_NO_THROW(bus().Dispatch());
    EXPECT_EQ(bus().Count(), 1u);
    EXPECT_FALSE(errors.empty());
}

// The delivery of event 1 starts a nested pass that takes 2 and 3. The outer pass began with three
// messages queued and has to cope with finding none left when control returns to it.
TEST_F(EventBusTest, ADispatchFromInsideADeliveryDrainsTheQueueSafely) {
    Receiver a("a", 1, seen);
    bus().AddReceiver(&a);
    a.onEvent = [&](const ZuEventMessage& m) {
        if (m.eventId == 1) bus().Dispatch();
    };
    for (int id = 1; id <= 3; ++id) bus().Regist(id, 0, 1);
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}, {"a", 2}, {"a", 3}}));
    EXPECT_EQ(bus().Count(), 0u);
}

TEST_F(EventBusTest, ABroadcastWhoseReceiverListChangesRaisesAndEndsThePass) {
    Receiver a("a", 1, seen);
    Receiver b("b", 2, seen);
    Receiver c("c", 3, seen);
    Receiver late("late", 4, seen);
    for (auto* r : {&a, &b, &c}) bus().AddReceiver(r);
    // b adds a receiver while the broadcast walks the list.
    b.onEvent = [&](const ZuEventMessage& m) {
        if (m.eventId == 1) bus().AddReceiver(&late);
    };
    // Receiver id 0 addresses the whole receiver list.
    bus().Regist(1, 0, 0);
    bus().Regist(2, 0, 0);

    // The pass hands event 1 to a and b, then finds the list changed before it reaches c. The
    // error drops event 1 and ends the pass, so event 2 goes out on the next frame, when late is
    // already in the list.
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}, {"b", 1}})) << "c misses it and event 2 waits";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Collection was modified"), std::string::npos);
    EXPECT_EQ(bus().Count(), 1u);

    seen.clear();
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 2}, {"b", 2}, {"c", 2}, {"late", 2}}));
}

TEST_F(EventBusTest, ABroadcastWhoseLastReceiverRemovesItselfStillRaises) {
    Receiver a("a", 1, seen);
    Receiver b("b", 2, seen);
    bus().AddReceiver(&a);
    bus().AddReceiver(&b);
    // Nobody is left to visit after b, but the change is still detected when the walk tries to go
    // on.
    b.onEvent = [&](const ZuEventMessage&) { bus().RemoveReceiver(&b); };
    bus().Regist(1, 0, 0);
    bus().Regist(2, 0, 1);
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 1}, {"b", 1}}));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(bus().Count(), 1u) << "the message to a waits for the next pass";
}

// Unlike a broadcast, a message to one id works on receivers gathered beforehand, so a handler may
// change the list without an error. The removal does take effect in the list: first and other
// remain. A receiver removed this way must stay alive until the delivery is over.
TEST_F(EventBusTest, AMessageToOneIdReachesEveryReceiverOfThatIdUntouchedByListChanges) {
    Receiver first("first", 5, seen);
    Receiver other("other", 6, seen);
    Receiver second("second", 5, seen);
    for (auto* r : {&first, &other, &second}) bus().AddReceiver(r);
    // The first handler removes the second receiver: the delivery already
    // holds it, so it still gets this message.
    first.onEvent = [&](const ZuEventMessage&) { bus().RemoveReceiver(&second); };
    bus().Regist(1, 0, 5);
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"first", 1}, {"second", 1}}));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(bus().EventReceivers().Count(), 2u);
}

// With nobody to take it, the message is discarded without an error and is not put back to wait
// for a later receiver.
TEST_F(EventBusTest, AMessageToAnIdNoReceiverCarriesIsDroppedAndThePassGoesOn) {
    Receiver a("a", 1, seen);
    bus().AddReceiver(&a);
    bus().Regist(1, 0, 99);
    bus().Regist(2, 0, 1);
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"a", 2}}));
    EXPECT_EQ(bus().Count(), 0u);
}

TEST_F(EventBusTest, ReceiverListRefusesNullAndDuplicatesAndRemovesByIdentityOrId) {
    Receiver a("a", 1, seen);
    Receiver b("b", 2, seen);
    // Shares id 1 with a but is a different object, so it is no duplicate when added, and
    // RemoveAll(1) takes both of them out.
    Receiver a2("a2", 1, seen);
    bus().AddReceiver(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "IEventReceiver is null.");
    bus().AddReceiver(&a);
    bus().AddReceiver(&a);
    bus().AddReceiver(&b);
    bus().AddReceiver(&a2);
    EXPECT_EQ(bus().EventReceivers().Items(), (std::vector<IEventReceiver*>{&a, &b, &a2}));

    bus().RemoveAll(1);
    EXPECT_EQ(bus().EventReceivers().Items(), (std::vector<IEventReceiver*>{&b}));
    bus().RemoveReceiver(&a); // not there: nothing happens
    bus().RemoveReceiver(&b);
    EXPECT_EQ(bus().EventReceivers().Count(), 0u);
}

TEST_F(EventBusTest, MessageTextNamesTheFiveFields) {
    ZuEventMessage m;
    m.eventId = 4;
    m.senderId = 5;
    m.receiverId = 0;
    // Month, day and hour print without leading zeros on a 12-hour clock, while minutes and
    // seconds keep two digits.
    m.eventTime = DateTime(2026, 1, 2, 3, 4, 5);
    m.delayTime = TimeSpan::FromSeconds(2);
    EXPECT_EQ(m.ToString(),
              "[EventMessage] eventId:4, senderId:5, receiverId:0, eventTime:1/2/2026 3:04:05 AM, delayTime:00:00:02");
}

} // namespace
