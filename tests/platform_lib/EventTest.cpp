/*
 * Checks call order, subscriber identity and lifetime in pf::Event and pf::ConcurrentEvent. The
 * ordering tests let handlers append text to a local log and compare the whole log after a raise,
 * so a missing, extra or misplaced call shows up. Subscribers come as bound methods, a free
 * function, lambdas and weak pointers, and are removed by equal binding or by token. Later tests
 * change the event from inside a running handler, throw out of one, and use the event from several
 * threads.
 */
#include "platform/lib/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// The log is borrowed and must outlive the listener's last call. Name and value are joined, so
// raising 1 on listener a through OnValue logs a1, and the other methods add a word to show which
// binding ran.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void OnOther(int v) { log->push_back(name + "other" + std::to_string(v)); }
    void OnConst(int v) const { log->push_back(name + "const" + std::to_string(v)); }
};

// A free function has no object to carry the log, so a test must point this at its own vector
// before raising FreeHandler.
std::vector<std::string>* g_log = nullptr;
void FreeHandler(int v) { g_log->push_back("free" + std::to_string(v)); }

struct Base {
    virtual ~Base() = default;
    virtual void Hit(int) = 0;
};
struct DerivedEvent : Base {
    int hits = 0;
    void Hit(int) override { ++hits; }
};

} // namespace

TEST(EventOrder, SubscriptionOrderDuplicatesAndRemovalOfTheLastEqualEntry) {
    std::vector<std::string> log;
    g_log = &log;
    Listener a{&log, "a"}, b{&log, "b"};
    pf::Event<int> ev;
    ev.Raise(0); // no subscriber: nothing happens
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
    ev.Add(&a, &Listener::OnValue); // duplicate: runs twice
    ev.Add(&FreeHandler);
    ev.Add([&](int v) { log.push_back("lambda" + std::to_string(v)); });
    ev.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "free1", "lambda1"}));

    // Removal takes the last equal entry, so b now runs after the remaining a.
    log.clear();
    EXPECT_TRUE(ev.Remove(&a, &Listener::OnValue));
    EXPECT_FALSE(ev.Remove(&a, &Listener::OnOther)); // same object, other method: not equal
    EXPECT_FALSE(ev.Remove(&b, &Listener::OnOther));
    EXPECT_TRUE(ev.Remove(&FreeHandler));
    ev(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "lambda2"}));

    log.clear();
    ev.Add(&b, &Listener::OnValue);
    ev.Add(&a, &Listener::OnValue);
    // The list here is a, b, lambda, b, a; dropping the fourth entry leaves a, b, lambda, a.
    EXPECT_TRUE(ev.Remove(&b, &Listener::OnValue)); // the later b, not the first
    ev(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "b3", "lambda3", "a3"}));
}

TEST(EventOrder, TokensAddIfAbsentAndIdentity) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    const Listener c{&log, "c"};
    pf::Event<int> ev;
    // Two lambdas can't be compared, so the token from Add is what names one for removal.
    auto t1 = ev.Add([&](int) { log.push_back("x"); });
    auto t2 = ev.Add([&](int) { log.push_back("y"); });
    EXPECT_TRUE(t1 && t2 && !(t1 == t2));
    EXPECT_TRUE(ev.Remove(t1));
    EXPECT_FALSE(ev.Remove(t1)); // already gone
    EXPECT_FALSE(ev.Remove(pf::EventToken{}));

    EXPECT_TRUE(ev.AddIfAbsent(&a, &Listener::OnValue));
    EXPECT_FALSE(ev.AddIfAbsent(&a, &Listener::OnValue));
    EXPECT_TRUE(ev.AddIfAbsent(&a, &Listener::OnOther));
    EXPECT_TRUE(ev.AddIfAbsent(&c, &Listener::OnConst));
    EXPECT_TRUE(ev.Contains(&c, &Listener::OnConst));
    EXPECT_EQ(ev.Count(), 4u);
    ev(5);
    EXPECT_EQ(log, (std::vector<std::string>{"y", "a5", "aother5", "cconst5"}));

    // A pure virtual member bound through the base is found again by the same binding.
    DerivedEvent d;
    pf::Event<int> hits;
    hits.Add(static_cast<Base*>(&d), &Base::Hit);
    EXPECT_TRUE(hits.Remove(static_cast<Base*>(&d), &Base::Hit));
    EXPECT_TRUE(hits.Empty());
    ev.Clear();
    EXPECT_TRUE(ev.Empty());
}

TEST(EventDispatch, ChangesDuringARaiseApplyFromTheNextRaise) {
    std::vector<std::string> log;
    pf::Event<> ev;
    // Captured by reference and read during the raise, after the Add calls have filled self and
    // victim.
    pf::EventToken self, victim, added;
    self = ev.Add([&] {
        log.push_back("self");
        ev.Remove(self); // removes itself: this raise goes on
    });
    ev.Add([&] {
        log.push_back("remover");
        ev.Remove(victim); // victim has not run yet: the snapshot still calls it
        // The guard keeps the second raise from adding another handler.
        if (!added) added = ev.Add([&] { log.push_back("added"); });
    });
    victim = ev.Add([&] { log.push_back("victim"); });
    ev.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "remover", "victim"}));
    log.clear();
    ev.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "added"}));
}

TEST(EventDispatch, ReentrantRaiseWalksTheListAsItIsThen) {
    std::vector<std::string> log;
    pf::Event<int> ev;
    ev.Add([&](int depth) {
        log.push_back("first" + std::to_string(depth));
        // The nested raise runs to its end inside the first handler, so second1 is logged before
        // second0; the depth test stops the recursion after one level.
        if (depth == 0) ev.Raise(1);
    });
    ev.Add([&](int depth) { log.push_back("second" + std::to_string(depth)); });
    ev.Raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first0", "first1", "second1", "second0"}));
}

TEST(EventDispatch, AHandlerExceptionStopsTheRaiseAndReachesTheRaiser) {
    std::vector<std::string> log;
    pf::Event<const std::string&> ev;
    ev.Add([&](const std::string& s) { log.push_back("before " + s); });
    ev.Add([&](const std::string&) { throw std::runtime_error("boom"); });
    ev.Add([&](const std::string& s) { log.push_back("after " + s); });
    EXPECT_THROW(ev.Raise("x"), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"before x"}));
    EXPECT_EQ(ev.Count(), 3u); // nothing was unsubscribed by the failure
}

TEST(EventWeak, DestroyedSubscribersAreSkippedAndDropped) {
    std::vector<std::string> log;
    auto a = std::make_shared<Listener>(Listener{&log, "a"});
    auto b = std::make_shared<Listener>(Listener{&log, "b"});
    pf::Event<int> ev;
    ev.AddWeak(std::weak_ptr<Listener>(a), &Listener::OnValue);
    ev.AddWeak(std::weak_ptr<Listener>(b), &Listener::OnValue);
    ev(1);
    b.reset();
    ev(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2"}));
    // b was the sole owner, so the reset destroyed the object, and its expired entry is no longer
    // counted.
    EXPECT_EQ(ev.Count(), 1u);
    EXPECT_TRUE(ev.Remove(a.get(), &Listener::OnValue)); // weak and plain bindings share identity
    EXPECT_TRUE(ev.Empty());
    EXPECT_FALSE(ev.AddWeak(std::weak_ptr<Listener>(), &Listener::OnValue)); // already gone
}

TEST(EventWeak, AnObjectReleasedByAnEarlierHandlerIsSkippedInTheSameRaise) {
    std::vector<std::string> log;
    auto b = std::make_shared<Listener>(Listener{&log, "b"});
    pf::Event<int> ev;
    // A weak subscriber must be locked at its own turn: locking at the start of the raise would
    // keep b alive and log b1.
    ev.Add([&](int) { b.reset(); });
    ev.AddWeak(std::weak_ptr<Listener>(b), &Listener::OnValue);
    ev(1);
    EXPECT_TRUE(log.empty());
}

TEST(EventConcurrent, AddRemoveAndRaiseFromSeveralThreads) {
    pf::ConcurrentEvent<int> ev;
    std::atomic<long> sum{0};
    // Only this handler changes sum, so 4 threads times 2000 raises of 1 give 8000; the
    // short-lived handlers do nothing, whichever thread calls them.
    ev.Add([&](int v) { sum += v; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                auto token = ev.Add([](int) {});
                ev.Raise(1);
                ev.Remove(token);
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(sum.load(), 8000);
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(EventConcurrent, HandlersMayChangeTheEventWithoutDeadlock) {
    pf::ConcurrentEvent<> ev;
    int runs = 0;
    pf::EventToken token;
    token = ev.Add([&] {
        // The first raise counts 1 and swaps in the replacement, the second counts 2. Had the
        // replacement run in the raise that added it, the total would be 3. A non-recursive lock
        // held during the calls would hang here.
        ++runs;
        ev.Remove(token);
        ev.Add([&] { ++runs; });
    });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(runs, 2);
}
