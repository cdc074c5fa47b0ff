/*
 * Runs lists of EventDelegate handlers and checks them by the strings they leave in one shared
 * log. Receiver methods append their object's name and argument to that log, and lambda handlers
 * append plain words. Handlers find Receiver methods by string, so the fixture registers those
 * names before a test body runs. The tests then build a list, execute it once or twice and compare
 * the log, the list size and the captured warnings and errors.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventDelegate.h"

using namespace pf;
using namespace pf::ui;

namespace {

// The log is a function-local static, so it outlives a single test and must be emptied before the
// next one compares it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class Receiver : public ScriptBehaviour {
public:
    Receiver() = default;
    // A copied receiver starts with the source's handlers, which still point at the source's
    // objects until RemapClonedReferences redirects them.
    Receiver(const Receiver& o) : ScriptBehaviour(o), onFire(o.onFire) {}
    void Ping() { Heard().push_back(Name() + ".Ping"); }
    // A null argument is logged as "null" instead of being dereferenced.
    void Take(Object* o) { Heard().push_back(Name() + ".Take(" + (o ? o->Name() : "null") + ")"); }
    void Count(int n) { Heard().push_back(Name() + ".Count(" + std::to_string(n) + ")"); }
    // Holds a list so clones show the remap.
    std::vector<EventDelegate> onFire;
    // Remaps the base's references first, then hands the same function to each handler, which
    // redirects both its target and an object argument.
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override {
        ScriptBehaviour::RemapClonedReferences(remap);
        for (auto& d : onFire) d.Remap(remap);
    }
};

class EventDelegateTest : public uicore::CoreFixture {
protected:
    EventDelegateTest() {
        // The strings given here are the only names handlers can use on a Receiver; NoSuchMethod
        // below relies on being absent.
        TypeRegistry::Register<Receiver, ScriptBehaviour>("test.Receiver")
            .Method("Ping", &Receiver::Ping)
            .Method("Take", &Receiver::Take)
            .Method("Count", &Receiver::Count);
        Heard().clear();
    }
    Receiver* Make(const char* name) { return SceneObject::Create(name)->AddComponent<Receiver>(); }
};

TEST_F(EventDelegateTest, CallsByNameWithTheArgument) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    std::vector<EventDelegate> list;
    EventDelegate::Add(list, EventDelegate(a, "Ping"));
    EventDelegate take(b, "Take");
    // The cast passes the argument as exactly Object*, the type Take is declared with, not as the
    // derived SceneObject*.
    take.SetParameter(static_cast<Object*>(a->gameObject()));
    EventDelegate::Add(list, take);
    EventDelegate::Add(list, EventDelegate([] { Heard().push_back("callback"); }));
    EventDelegate::Add(list, EventDelegate(a, "Ping"));  // already there
    EXPECT_EQ(list.size(), 3u);
    EventDelegate::Execute(list);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"a.Ping", "b.Take(a)", "callback"}));
    EXPECT_TRUE(EventDelegate::IsValid(list));

    // Set drops the three earlier handlers and leaves just the new one.
    EventDelegate::Set(list, EventDelegate(b, "Ping"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].Matches(b, "Ping"));
    EXPECT_TRUE(EventDelegate::Remove(list, b, "Ping"));
    // The second removal finds nothing and returns false; a list left empty also counts as not
    // valid.
    EXPECT_FALSE(EventDelegate::Remove(list, b, "Ping"));
    EXPECT_FALSE(EventDelegate::IsValid(list));
}

TEST_F(EventDelegateTest, BadHandlersAreSkippedWithOneWarning) {
    Receiver* dead = Make("dead");
    Receiver* live = Make("live");
    std::vector<EventDelegate> list;
    EventDelegate::Add(list, EventDelegate(dead, "Ping"));
    EventDelegate::Add(list, EventDelegate(live, "NoSuchMethod"));
    EventDelegate wrongArg(live, "Count");
    // Count takes an int, so this string can't be passed and the call fails at run time, not when
    // the handler is added.
    wrongArg.SetParameter(std::string("seven"));
    EventDelegate::Add(list, wrongArg);
    EventDelegate::Add(list, EventDelegate(live, "Ping"));
    // The target dies after its handler joined the list, so the dead entry stays at index 0 and
    // Execute has to step over it.
    DestroyImmediate(dead->gameObject());
    EXPECT_FALSE(list[0].IsValid());

    EventDelegate::Execute(list);
    EventDelegate::Execute(list);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"live.Ping", "live.Ping"}));
    EXPECT_EQ(warnings.size(), 2u);  // dead target, unknown method: once each
    EXPECT_EQ(errors.size(), 2u);    // the argument mismatch is an error each time
    // A delegate with neither target nor callback reports false and calls nothing.
    EXPECT_FALSE(EventDelegate().Execute());
}

TEST_F(EventDelegateTest, TargetWaitingForTheEndOfFrameIsStillCalled) {
    Receiver* a = Make("a");
    Step();  // the loop runs: Destroy is deferred from here on
    std::vector<EventDelegate> list;
    EventDelegate::Add(list, EventDelegate(a, "Ping"));
    Destroy(a->gameObject());
    // Destroy has only queued the object, so its handler is valid and callable until the frame
    // ends in the Step below.
    EXPECT_TRUE(EventDelegate::IsValid(list));
    EventDelegate::Execute(list);
    Step();
    // The target is gone by now: this run logs no second Ping and accounts for the single warning.
    EventDelegate::Execute(list);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"a.Ping"}));
    EXPECT_FALSE(EventDelegate::IsValid(list));
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(EventDelegateTest, OneShotHandlersRunOnce) {
    Receiver* a = Make("a");
    std::vector<EventDelegate> list;
    // The last argument makes the handler one-shot: the first Execute drops it, so the list
    // shrinks from two entries to one.
    EventDelegate::Add(list, EventDelegate(a, "Ping"), true);
    EventDelegate count(a, "Count");
    count.SetParameter(3);
    EventDelegate::Add(list, count);
    EventDelegate::Execute(list);
    EventDelegate::Execute(list);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"a.Ping", "a.Count(3)", "a.Count(3)"}));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(EventDelegateTest, ListChangesDuringExecuteFollowTheSnapshotRule) {
    Receiver* a = Make("a");
    Receiver* b = Make("b");
    std::vector<EventDelegate> list;
    // Captures the list by reference to edit it while it is being executed. The first run starts
    // with three handlers, loses b's Ping before its turn and gains a Count that has to wait for
    // the next run.
    EventDelegate::Add(list, EventDelegate([&] {
        Heard().push_back("first");
        EventDelegate::Remove(list, b, "Ping");        // removed: not called
        EventDelegate::Add(list, EventDelegate(a, "Count"));  // added: waits
    }));
    EventDelegate::Add(list, EventDelegate(b, "Ping"));
    EventDelegate::Add(list, EventDelegate(a, "Ping"));
    EventDelegate::Execute(list);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"first", "a.Ping"}));
    Heard().clear();
    // The last entry is the Count added during the run; it gets its int here, before its first
    // call.
    list.back().SetParameter(1);
    EventDelegate::Execute(list);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"first", "a.Ping", "a.Count(1)"}));

    // A handler that clears the whole list stops the rest.
    std::vector<EventDelegate> other;
    // This handler clears the vector that holds it, so a handler's own list entry can vanish while
    // it is running.
    EventDelegate::Add(other, EventDelegate([&] { other.clear(); }));
    EventDelegate::Add(other, EventDelegate(a, "Ping"));
    Heard().clear();
    EventDelegate::Execute(other);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(EventDelegateTest, CloneRemapsTargetsInsideTheTreeOnly) {
    Receiver* outside = Make("outside");
    SceneObject* root = SceneObject::Create("root");
    Receiver* host = root->AddComponent<Receiver>();
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(root->transform(), false);
    Receiver* inner = child->AddComponent<Receiver>();
    // The three handlers cover the cloning cases: a target in a child, a target outside the tree,
    // and the host itself with a child as argument.
    EventDelegate::Add(host->onFire, EventDelegate(inner, "Ping"));
    EventDelegate::Add(host->onFire, EventDelegate(outside, "Ping"));
    EventDelegate take(host, "Take");
    take.SetParameter(static_cast<Object*>(child));
    EventDelegate::Add(host->onFire, take);

    SceneObject* copy = Instantiate(root);
    auto* copyHost = copy->GetComponent<Receiver>();
    auto* copyInner = copy->transform()->GetChild(0)->GetComponent<Receiver>();
    ASSERT_EQ(copyHost->onFire.size(), 3u);
    EXPECT_EQ(copyHost->onFire[0].Target(), copyInner);
    // An object outside the cloned tree has no copy, so the clone keeps calling the original.
    EXPECT_EQ(copyHost->onFire[1].Target(), outside);
    EXPECT_EQ(copyHost->onFire[2].Target(), copyHost);
    // The object argument is remapped as well as the target: it is the copied child, not the
    // original one.
    EXPECT_EQ(std::get<Object*>(copyHost->onFire[2].Parameter()), copyInner->gameObject());
    // The original list is untouched.
    EXPECT_EQ(host->onFire[0].Target(), inner);
}

} // namespace
