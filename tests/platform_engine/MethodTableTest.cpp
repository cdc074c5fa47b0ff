/*
 * Calls script methods by the names under which they were registered: as messages, as delayed
 * invokes and as routines. Each fixture fills the type registry in its constructor and clears it
 * in its destructor, so a test sees just its own classes. The script methods append a line to the
 * list behind Calls(), and a test drains that list with Take() and compares it with the expected
 * lines in order. Refused calls show up in logs instead, so most tests check both.
 */
#include "CoreTestSupport.h"

#include "platform/engine/TypeRegistry.h"

using namespace coretest;
using pf::SceneObject;

namespace {

// The class name in each recorded line is a literal, so a method inherited by LockedDoor still
// records "Door". That is how the expected lists tell which class's method really ran.
class Door : public pf::ScriptBehaviour {
public:
    void Open() { Calls().push_back(Name() + ":Door.Open"); }
    void Hit(int damage) { Calls().push_back(Name() + ":Door.Hit(" + std::to_string(damage) + ")"); }
    // std::to_string prints a float with six decimals, so an int argument of 2 that arrives here
    // as a float is recorded as "2.000000".
    void Speed(float v) { Calls().push_back(Name() + ":Door.Speed(" + std::to_string(v) + ")"); }
    void Say(const std::string& s) { Calls().push_back(Name() + ":Door.Say(" + s + ")"); }
    void Fail() { throw pf::InvalidOperationException("jammed"); }
};
class LockedDoor : public Door {
public:
    // Not an override of Open: the C++ name differs and Door::Open is not virtual. It takes the
    // place of Door's method only through the name it is registered under.
    void OpenLocked() { Calls().push_back(Name() + ":LockedDoor.Open"); }
};
class Wall : public pf::ScriptBehaviour {};

class MethodTableTest : public EngineTest {
protected:
    MethodTableTest() {
        pf::TypeRegistry::Register<Door, pf::ScriptBehaviour>("Test.Door")
            .Method("Open", &Door::Open)
            .Method("Hit", &Door::Hit)
            .Method("Speed", &Door::Speed)
            .Method("Say", &Door::Say)
            .Method("Fail", &Door::Fail);
        // The second template argument links the table to Door's. "Open" is found here first,
        // while "Hit" is absent here and comes from Door.
        pf::TypeRegistry::Register<LockedDoor, Door>("Test.LockedDoor").Method("Open", &LockedDoor::OpenLocked);
        pf::TypeRegistry::Register<Wall, pf::ScriptBehaviour>("Test.Wall");
    }
    // Registration goes through static functions and is not owned by the engine, so it has to be
    // undone by hand before another fixture registers its own classes.
    ~MethodTableTest() override { pf::TypeRegistry::Clear(); }
};

} // namespace

// Receivers are called in the order the components were added. Wall has no methods and is passed
// over, and LockedDoor answers "Open" once, with its own entry and not with Door's as well.
TEST_F(MethodTableTest, SendMessageReachesOnlyComponentsThatHaveTheMethodDerivedWinning) {
    auto* o = SceneObject::Create("O");
    o->AddComponent<Wall>();
    o->AddComponent<Door>();
    o->AddComponent<LockedDoor>();
    o->SendMessage("Open");
    o->SendMessage("Hit", 5); // inherited
    EXPECT_EQ(Take(), (Strings{"O:Door.Open", "O:LockedDoor.Open", "O:Door.Hit(5)", "O:Door.Hit(5)"}));
    o->SendMessage("Nothing"); // no receiver, no error
    EXPECT_TRUE(logs.empty());
    o->SendMessage("Nothing", pf::SendMessageOptions::RequireReceiver);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].text, "SendMessage Nothing has no receiver!");
}

TEST_F(MethodTableTest, ArgumentsReachParametersOrAreRefusedPerReceiver) {
    auto* o = SceneObject::Create("O");
    o->AddComponent<Door>();
    struct Case {
        const char* method;
        // A default-constructed MessageArg stands for no argument, which a parameterless method
        // accepts and a method with a parameter refuses.
        pf::MessageArg arg;
        Strings calls;
        bool error;
    };
    const std::vector<Case> cases = {
        {"Open", 7, {"O:Door.Open"}, false},                 // parameterless ignores the argument
        {"Speed", 2, {"O:Door.Speed(2.000000)"}, false},     // int reaches float
        {"Say", std::string("hi"), {"O:Door.Say(hi)"}, false},
        {"Hit", 1.5f, {}, true},                              // float does not reach int
        {"Hit", pf::MessageArg{}, {}, true},                  // a parameter needs an argument
        {"Fail", pf::MessageArg{}, {}, true},                 // what the method throws is logged
    };
    // One Door serves all rows, so logs are cleared and calls drained each time round; otherwise a
    // row would be judged by the leftovers of the one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        logs.clear();
        o->SendMessage(c.method, c.arg);
        EXPECT_EQ(Take(), c.calls);
        EXPECT_EQ(logs.size(), c.error ? 1u : 0u);
    }
}

TEST_F(MethodTableTest, InactiveObjectsHearNothingAndBroadcastWalksTheActiveSubtree) {
    auto* root = SceneObject::Create("Root");
    auto* on = SceneObject::Create("On");
    auto* off = SceneObject::Create("Off");
    on->transform()->SetParent(root->transform());
    off->transform()->SetParent(root->transform());
    for (auto* o : {root, on, off}) o->AddComponent<Door>()->SetEnabled(false); // disabled still hear
    off->SetActive(false);
    // Sent directly to the inactive object, the message is dropped, although its Door would answer
    // if the object were active.
    off->SendMessage("Open");
    EXPECT_TRUE(Take().empty());
    root->BroadcastMessage("Open");
    EXPECT_EQ(Take(), (Strings{"Root:Door.Open", "On:Door.Open"}));
    // Upwards starts at the object itself and then climbs, so On comes before Root, the reverse of
    // the broadcast.
    on->SendMessageUpwards("Open");
    EXPECT_EQ(Take(), (Strings{"On:Door.Open", "Root:Door.Open"}));
}

TEST_F(MethodTableTest, DelayedInvokeCallsByNameThroughTheTable) {
    auto* o = SceneObject::Create("O");
    auto* door = o->AddComponent<LockedDoor>();
    engine->Step(0.01f);
    // The delay of 0.05 s is covered by the five steps of 0.01 s below. The name is resolved from
    // the LockedDoor table, so the derived entry runs, and it runs once.
    door->Invoke("Open", 0.05f);
    EXPECT_TRUE(door->IsInvoking("Open"));
    for (int i = 0; i < 5; ++i) engine->Step(0.01f);
    EXPECT_EQ(Take(), Strings{"O:LockedDoor.Open"});
    door->InvokeRepeating("Hit", 0.f, 0.01f); // a method with a parameter: logged, not called
    engine->Step(0.01f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(logs.empty());
}

// --- routines started by method name ---

namespace {

// Stamps a record with the frame it was made in: "@0" before the first Step, "@1" during it. This
// lets a test see whether code ran inside the start call or on a later frame.
std::string Frame() { return "@" + std::to_string(pf::Time::FrameCount()); }

// What stands before the first co_yield runs inside the call that starts the routine. Blink and
// Fade therefore record at once, while Say yields first and records one frame later.
class Lamp : public pf::ScriptBehaviour {
public:
    pf::Routine Blink() {
        // Never finishes by itself; it runs until it is stopped by name, by StopAllRoutines or
        // with its host.
        for (;;) {
            Calls().push_back("blink" + Frame());
            co_yield nullptr;
        }
    }
    pf::Routine Fade(float to) {
        Calls().push_back("fade to " + std::to_string(to) + Frame());
        co_yield nullptr;
        Calls().push_back("faded" + Frame());
    }
    // Taken by value so that the coroutine frame owns the text. A reference would dangle after the
    // co_yield, once the caller's temporary is gone.
    pf::Routine Say(std::string text) {
        co_yield nullptr;
        Calls().push_back("say " + text + Frame());
    }
};
class StreetLamp : public Lamp {};

class RoutineByNameTest : public EngineTest {
protected:
    RoutineByNameTest() {
        pf::TypeRegistry::Register<Lamp, pf::ScriptBehaviour>("Test.Lamp")
            .Method("Blink", &Lamp::Blink)
            .Method("Fade", &Lamp::Fade)
            .Method("Say", &Lamp::Say);
        pf::TypeRegistry::Register<StreetLamp, Lamp>("Test.StreetLamp");
    }
    ~RoutineByNameTest() override { pf::TypeRegistry::Clear(); }
};

} // namespace

TEST_F(RoutineByNameTest, StartsInsideTheCallAndStopsByNameOnly) {
    auto* lamp = SceneObject::Create("O")->AddComponent<StreetLamp>(); // inherited methods
    pf::RoutineHandle blink = lamp->StartRoutine("Blink");
    ASSERT_TRUE(blink);
    EXPECT_EQ(blink.Name(), "Blink");
    EXPECT_EQ(Take(), Strings{"blink@0"});
    // The list is passed as a parameter and not captured: parameters are kept in the coroutine
    // frame, whereas captures live in the lambda object.
    auto other = [](std::vector<std::string>& calls) -> pf::Routine {
        for (;;) {
            calls.push_back("other" + Frame());
            co_yield nullptr;
        }
    };
    lamp->StartRoutine(other(Calls()));
    engine->Step(0.016f);
    EXPECT_EQ(Take(), (Strings{"other@0", "blink@1", "other@1"}));
    // Takes effect at once, before the next Step. The routine started from a Routine object has no
    // registered name to match and goes on to record "other@2".
    lamp->StopRoutine("Blink");
    EXPECT_FALSE(blink.IsRunning());
    engine->Step(0.016f);
    EXPECT_EQ(Take(), Strings{"other@2"});
}

TEST_F(RoutineByNameTest, ArgumentsFollowTheMessageRules) {
    auto* lamp = SceneObject::Create("O")->AddComponent<Lamp>();
    struct Case {
        const char* method;
        pf::MessageArg arg;
        bool started;
        std::string firstCall; // inside the start call; "" for none
        std::string logged;    // part of the error; "" for none
    };
    const Case cases[] = {
        {"Fade", 0.5f, true, "fade to 0.500000@0", ""},
        {"Fade", 2, true, "fade to 2.000000@0", ""}, // int reaches a float
        {"Say", std::string("hi"), true, "", ""},
        {"Blink", 7, true, "blink@0", ""}, // parameterless: the argument is dropped
        {"Fade", std::string("x"), false, "", "takes a float argument but was given a string"},
        {"Fade", pf::MessageArg{}, false, "", "takes a float argument but was given none"},
        {"Glow", pf::MessageArg{}, false, "", "Coroutine 'Glow' couldn't be started"},
    };
    for (const Case& c : cases) {
        // The argument kind is part of the trace because "Fade" appears in four rows and the name
        // alone would not tell them apart.
        SCOPED_TRACE(std::string(c.method) + " " + pf::KindName(pf::KindOf(c.arg)));
        logs.clear();
        pf::RoutineHandle h = lamp->StartRoutine(c.method, c.arg);
        EXPECT_EQ(static_cast<bool>(h), c.started);
        auto calls = Take();
        // Strings{""} would be a list with one empty entry, not an empty list, so the case without
        // a call needs its own branch.
        EXPECT_EQ(calls, c.firstCall.empty() ? Strings{} : Strings{c.firstCall});
        if (c.logged.empty()) {
            EXPECT_TRUE(logs.empty());
        } else {
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_NE(logs[0].text.find(c.logged), std::string::npos) << logs[0].text;
        }
        // Ends Blink and the half-finished Fade and Say, which would otherwise record into later
        // rows. It is also why "Say" with "hi" never gets as far as its record.
        lamp->StopAllRoutines();
    }
    // The string reaches the routine by value, alive after the caller's copy is gone.
    lamp->StartRoutine("Say", std::string("later"));
    engine->Step(0.016f);
    EXPECT_EQ(Take(), Strings{"say later@1"});
}

TEST_F(RoutineByNameTest, InactiveHostsAndMessagesStartNothing) {
    auto* o = SceneObject::Create("O");
    auto* lamp = o->AddComponent<Lamp>();
    o->SendMessage("Blink"); // routine methods are not message receivers
    o->SetActive(false);
    logs.clear();
    EXPECT_FALSE(lamp->StartRoutine("Blink"));
    EXPECT_EQ(logs.size(), 1u);
    // Nothing was drained earlier, so this covers both the message and the refused start.
    EXPECT_TRUE(Take().empty());
}
