#include "CoreTestSupport.h"

#include "platform/engine/TypeRegistry.h"

using namespace coretest;
using pf::SceneObject;

namespace {

class Door : public pf::ScriptBehaviour {
public:
    void Open() { Calls().push_back(Name() + ":Door.Open"); }
    void Hit(int damage) { Calls().push_back(Name() + ":Door.Hit(" + std::to_string(damage) + ")"); }
    void Speed(float v) { Calls().push_back(Name() + ":Door.Speed(" + std::to_string(v) + ")"); }
    void Say(const std::string& s) { Calls().push_back(Name() + ":Door.Say(" + s + ")"); }
    void Fail() { throw pf::InvalidOperationException("jammed"); }
};
class LockedDoor : public Door {
public:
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
        pf::TypeRegistry::Register<LockedDoor, Door>("Test.LockedDoor").Method("Open", &LockedDoor::OpenLocked);
        pf::TypeRegistry::Register<Wall, pf::ScriptBehaviour>("Test.Wall");
    }
    ~MethodTableTest() override { pf::TypeRegistry::Clear(); }
};

} // namespace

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
    off->SendMessage("Open");
    EXPECT_TRUE(Take().empty());
    root->BroadcastMessage("Open");
    EXPECT_EQ(Take(), (Strings{"Root:Door.Open", "On:Door.Open"}));
    on->SendMessageUpwards("Open");
    EXPECT_EQ(Take(), (Strings{"On:Door.Open", "Root:Door.Open"}));
}

TEST_F(MethodTableTest, DelayedInvokeCallsByNameThroughTheTable) {
    auto* o = SceneObject::Create("O");
    auto* door = o->AddComponent<LockedDoor>();
    engine->Step(0.01f);
    door->Invoke("Open", 0.05f);
    EXPECT_TRUE(door->IsInvoking("Open"));
    for (int i = 0; i < 5; ++i) engine->Step(0.01f);
    EXPECT_EQ(Take(), Strings{"O:LockedDoor.Open"});
    door->InvokeRepeating("Hit", 0.f, 0.01f); // a method with a parameter: logged, not called
    engine->Step(0.01f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(logs.empty());
}
