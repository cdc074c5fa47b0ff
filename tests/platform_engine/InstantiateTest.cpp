/*
 * Clones live object trees, single components and templates, then checks the resulting tree, the
 * lifecycle calls made on the way and the errors logged for refused input. The fixture registers
 * the component types and builds a small box tree. Components write to one shared call record;
 * Take() returns that record and empties it, so a Take() just before cloning leaves the next one
 * holding what the clone caused. ActionsFor() plants code inside the lifecycle calls of an object
 * picked by name, and logs gathers the messages. Trigger and Bell work as a pair to show where a
 * cloned reference points.
 */
#include "CoreTestSupport.h"

#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

using namespace coretest;
using pf::Ref;
using pf::SceneObject;
using pf::Vector3;

namespace {

// A handler in the widget kit's style: a target component and a method
// name, plus an object it follows.
class Trigger : public pf::ScriptBehaviour {
public:
    Ref<pf::Component> target;
    std::string method;
    Ref<SceneObject> follow;
    // A plain pointer next to the Ref fields, so remapping is checked for both kinds of reference.
    SceneObject* rawFollow = nullptr;
    // Set to 7 in the handler test, so a copy that was default-built instead of copied would show
    // up as 3.
    int charges = 3;

    // Records the target's name at the moment of the call, which lets a test tell whether
    // references were remapped before Awake ran. An empty target is written as "none".
    void Awake() override {
        Calls().push_back(Name() + ":Trigger.Awake sees " + (target ? target->Name() : std::string("none")));
    }
    // Looks the method up by its string, so the target's type must have registered that name, as
    // the fixture does for "Ring". Does nothing while target is empty.
    void Fire() {
        if (target) pf::CallNamedMethod(*target, method);
    }
    // Passes each object reference through remap, which swaps an object of the cloned tree for its
    // copy and leaves outside objects as they are. A new reference field has to be added here too,
    // or the clone keeps pointing into the original tree. The method name and charges are plain
    // values and need no entry.
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override {
        pf::RemapClonedRef(target, remap);
        pf::RemapClonedRef(follow, remap);
        pf::RemapClonedRef(rawFollow, remap);
    }
};

class Bell : public pf::ScriptBehaviour {
public:
    // The instance id is part of the entry because a cloned child keeps its name: the original and
    // the copied bell are both on a "Button".
    void Ring() { Calls().push_back(Name() + "#" + std::to_string(InstanceId()) + " rang"); }
};

// Registered with DisallowMultiple, so a second one on the same object is refused.
class Single : public pf::ScriptBehaviour {
public:
    int setting = 0;
};

// Registered without a copy constructor: cannot be cloned.
class Uncopyable : public pf::ScriptBehaviour {
public:
    // Declaring the deleted copy constructor suppresses the implicit default one, and AddComponent
    // still has to be able to build this type.
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
};

class InstantiateTest : public EngineTest {
protected:
    // Runs for each test, since the destructor empties the registry again. Types are bound to
    // their base and to a string name here, before a test adds or clones them.
    InstantiateTest() {
        pf::TypeRegistry::Register<P1, pf::ScriptBehaviour>("Test.P1");
        pf::TypeRegistry::Register<P2, pf::ScriptBehaviour>("Test.P2");
        pf::TypeRegistry::Register<Trigger, pf::ScriptBehaviour>("Test.Trigger");
        // Binding the string "Ring" to the member function is what lets Trigger::Fire reach it by
        // name.
        pf::TypeRegistry::Register<Bell, pf::ScriptBehaviour>("Test.Bell").Method("Ring", &Bell::Ring);
        pf::TypeRegistry::Register<Single, pf::ScriptBehaviour>("Test.Single").DisallowMultiple();
        pf::TypeRegistry::Register<Uncopyable, pf::ScriptBehaviour>("Test.Uncopyable");
    }
    ~InstantiateTest() override { pf::TypeRegistry::Clear(); }

    // Root "Box" (P1) with children "A" (P1, P2) and "B" (P2), "A" holding
    // "A1" (P1). Nothing recorded.
    SceneObject* MakeBox() {
        auto* box = SceneObject::CreateWith<P1>("Box");
        auto* a = SceneObject::Create("A");
        a->SetParentObject(box);
        a->AddComponent<P1>();
        a->AddComponent<P2>();
        auto* a1 = SceneObject::Create("A1");
        a1->SetParentObject(a);
        a1->AddComponent<P1>();
        // Parented after A, which makes A GetChild(0) and B GetChild(1). The tests address the
        // children by these indexes, so the order must stay.
        auto* b = SceneObject::Create("B");
        b->SetParentObject(box);
        b->AddComponent<P2>();
        // Drops the Awake and OnEnable calls made while building, so a test starts with an empty
        // record.
        Take();
        return box;
    }
};

} // namespace

TEST_F(InstantiateTest, CopiesTheTreeWithNamesFlagsAndLocalPlacement) {
    auto* box = MakeBox();
    box->SetTag("Crate");
    box->SetLayer(5);
    box->transform()->SetLocalScale({2, 3, 4});
    box->transform()->SetLocalPosition({1, 0, 0});
    SceneObject* a = box->GetChild(0);
    // The child gets layer 4 against the root's 5, which shows that the layer is copied per object
    // and not spread from the root.
    a->SetLayer(4);
    a->transform()->SetLocalPosition({0, 5, 0});
    a->GetComponent<P2>()->SetEnabled(false);
    box->GetChild(1)->SetActive(false);

    auto* holder = SceneObject::Create("Holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    SceneObject* copy = pf::Instantiate(box, holder);
    ASSERT_NE(copy, nullptr);
    // The suffix goes on the root alone; the children below are expected under their plain names.
    EXPECT_EQ(copy->Name(), "Box(Clone)");
    EXPECT_EQ(copy->Parent(), holder);
    EXPECT_EQ(copy->Tag(), "Crate");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->transform()->LocalScale(), Vector3(2, 3, 4));
    EXPECT_EQ(copy->transform()->LocalPosition(), Vector3(1, 0, 0));
    // The local position is kept, not the world one: (1,0,0) under a holder at (10,0,0) gives 10 +
    // 1 = 11 on x.
    EXPECT_EQ(copy->transform()->Position(), Vector3(11, 0, 0));
    ASSERT_EQ(copy->ChildCount(), 2);
    SceneObject* ca = copy->GetChild(0);
    EXPECT_EQ(ca->Name(), "A");
    EXPECT_EQ(ca->Layer(), 4);
    EXPECT_EQ(ca->transform()->LocalPosition(), Vector3(0, 5, 0));
    EXPECT_FALSE(ca->GetComponent<P2>()->Enabled());
    ASSERT_EQ(ca->ChildCount(), 1);
    EXPECT_EQ(ca->GetChild(0)->Name(), "A1");
    EXPECT_EQ(copy->GetChild(1)->Name(), "B");
    EXPECT_FALSE(copy->GetChild(1)->ActiveSelf());
    // The original is untouched and the copy is a separate tree.
    EXPECT_EQ(box->Name(), "Box");
    EXPECT_NE(ca->GetComponent<P1>(), a->GetComponent<P1>());

    // A copy of a copy, and a copy made a root of the active scene.
    SceneObject* again = pf::Instantiate(copy);
    // The suffix is appended to whatever name the original has, even one that already carries it.
    EXPECT_EQ(again->Name(), "Box(Clone)(Clone)");
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_EQ(again->scene(), engine->ActiveScene());
    // Taken from the copy's local position, so the holder's offset of 10 does not come along.
    EXPECT_EQ(again->transform()->LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(InstantiateTest, DyingPartsOfTheOriginalAreLeftOut) {
    pf::Application::SetIsPlaying(true); // Destroy waits for the end of the frame
    auto* box = MakeBox();
    // With the destruction still pending, B is in the tree but marked as dying, and the clone has
    // to skip it.
    pf::Destroy(box->GetChild(1));
    pf::Destroy(box->GetChild(0)->GetComponent<P2>());
    SceneObject* copy = pf::Instantiate(box);
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->Name(), "A");
    // The same holds for a single component: P2 is left out while its object A and the P1 beside
    // it are copied.
    EXPECT_EQ(copy->GetChild(0)->GetComponent<P2>(), nullptr);
    EXPECT_NE(copy->GetChild(0)->GetComponent<P1>(), nullptr);
}

TEST_F(InstantiateTest, ActiveCopyAwakesInsideParentFirstAndStartsAtTheNextStep) {
    auto* box = MakeBox();
    box->GetChild(0)->GetComponent<P2>()->SetEnabled(false);
    Take();
    pf::Instantiate(box);
    // The tree holds five components, and each gets Awake. A's P2 was copied as disabled and gets
    // no OnEnable, so the list has 5 + 4 = 9 calls, all made before Instantiate returns.
    EXPECT_EQ(Take(), (Strings{"Box(Clone):P1.Awake", "Box(Clone):P1.OnEnable", "A:P1.Awake", "A:P1.OnEnable",
                               "A:P2.Awake", "A1:P1.Awake", "A1:P1.OnEnable", "B:P2.Awake", "B:P2.OnEnable"}));
    engine->Step(0.016f);
    auto calls = Take();
    // Original and copy alike start in the next pass (both were enabled
    // since the last one).
    EXPECT_EQ(Only(calls, ".Start").size(), 8u);
    EXPECT_EQ(Only(calls, "Box(Clone):P1.Start").size(), 1u);
    EXPECT_EQ(Only(calls, "Box(Clone):P1.Update").size(), 1u);
}

TEST_F(InstantiateTest, InactiveCopiesWaitForTheirFirstActivation) {
    auto* box = MakeBox();
    box->SetActive(false);
    Take();
    // The root's own active flag is copied, so the clone is inactive from the beginning and no
    // Awake runs during the call.
    SceneObject* copy = pf::Instantiate(box);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(copy->ActiveInHierarchy());
    EXPECT_FALSE(copy->GetChild(0)->ActiveInHierarchy());
    EXPECT_TRUE(Take().empty());
    engine->Step(0.016f);
    EXPECT_TRUE(Take().empty());
    copy->SetActive(true);
    // The first activation wakes the whole copy: P1 on the root, P1 and P2 on A, P1 on A1 and P2
    // on B.
    EXPECT_EQ(Only(Take(), ".Awake").size(), 5u);

    // An active original under an inactive parent: active self, inactive in
    // the hierarchy, no calls until the parent shows.
    box->SetActive(true);
    copy->SetActive(false);
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    Take();
    SceneObject* under = pf::Instantiate(box, hidden);
    // ActiveSelf comes from the original, while ActiveInHierarchy also depends on the hidden
    // parent.
    EXPECT_TRUE(under->ActiveSelf());
    EXPECT_FALSE(under->ActiveInHierarchy());
    EXPECT_TRUE(Take().empty());
    hidden->SetActive(true);
    EXPECT_EQ(Only(Take(), ".Awake").front(), "Box(Clone):P1.Awake");
}

TEST_F(InstantiateTest, HandlersBoundInsideTheTreeAimAtTheCopyOutsideOnesStay) {
    auto* outsideBell = SceneObject::CreateWith<Bell>("Tower");
    auto* panel = SceneObject::Create("Panel");
    auto* inner = SceneObject::Create("Button");
    inner->SetParentObject(panel);
    auto* innerBell = inner->AddComponent<Bell>();
    // One Trigger sits on the root and points down into the tree, the other sits on the child and
    // points out of it, so both outcomes of remapping are covered by a single clone.
    auto* toInside = panel->AddComponent<Trigger>();
    toInside->target = innerBell;
    toInside->method = "Ring";
    toInside->follow = Ref<SceneObject>(panel);
    toInside->rawFollow = inner;
    toInside->charges = 7;
    auto* toOutside = inner->AddComponent<Trigger>();
    toOutside->target = outsideBell->GetComponent<Bell>();
    toOutside->method = "Ring";
    toOutside->follow = Ref<SceneObject>(outsideBell);
    // Discards the Awake entries of the two original triggers. AddComponent ran those calls before
    // a target was assigned, so they say "none".
    Take();

    SceneObject* copy = pf::Instantiate(panel);
    auto* copyInside = copy->GetComponent<Trigger>();
    auto* copyOutside = copy->GetChild(0)->GetComponent<Trigger>();
    auto* copyBell = copy->GetChild(0)->GetComponent<Bell>();
    // Awake already sees the remapped target.
    EXPECT_EQ(Take(), (Strings{"Panel(Clone):Trigger.Awake sees Button",
                                              "Button:Trigger.Awake sees Tower"}));
    EXPECT_EQ(copyInside->charges, 7);
    // Compared by identity, because the bell's name alone would not tell the copy from the
    // original.
    EXPECT_EQ(copyInside->target, Ref<pf::Component>(copyBell));
    EXPECT_EQ(copyInside->follow, Ref<SceneObject>(copy));
    EXPECT_EQ(copyInside->rawFollow, copy->GetChild(0));
    EXPECT_EQ(copyOutside->target, Ref<pf::Component>(outsideBell->GetComponent<Bell>()));
    EXPECT_EQ(copyOutside->follow, Ref<SceneObject>(outsideBell));

    copyInside->Fire();
    copyOutside->Fire();
    // Firing by method name also reaches the right instance: the ids in the entries belong to the
    // copied bell and to the outside one.
    EXPECT_EQ(Take(), (Strings{"Button#" + std::to_string(copyBell->InstanceId()) + " rang",
                               "Tower#" + std::to_string(outsideBell->GetComponent<Bell>()->InstanceId()) + " rang"}));
    // The original's handler still aims at the original.
    EXPECT_EQ(toInside->target, Ref<pf::Component>(innerBell));
}

TEST_F(InstantiateTest, InstantiateOfAComponentReturnsTheCopysMatchingComponent) {
    auto* box = MakeBox();
    SceneObject* a = box->GetChild(0);
    // A now holds P1, P2, P1, so the result has to be matched by position; picking the first P1 of
    // the copy would be wrong.
    a->AddComponent<P1>(); // a second P1 on A
    P1* second = a->GetComponents<P1>()[1];
    P1* copy = pf::Instantiate(second);
    ASSERT_NE(copy, nullptr);
    // The whole object is copied, named as any copy's root.
    EXPECT_EQ(copy->gameObject()->Name(), "A(Clone)");
    EXPECT_EQ(copy->gameObject()->Parent(), nullptr);
    EXPECT_EQ(copy->gameObject()->ChildCount(), 1);
    EXPECT_EQ(copy, copy->gameObject()->GetComponents<P1>()[1]);

    // Box is both the original and the parent here. The copy becomes a further child of Box, and
    // the call returns the copy's own Transform.
    pf::Transform* t = pf::Instantiate(box->transform(), box->transform());
    EXPECT_EQ(t, t->gameObject()->transform());
    EXPECT_EQ(t->gameObject()->Parent(), box);
}

TEST_F(InstantiateTest, PositionAndRotationAreWorldSpace) {
    auto* box = MakeBox();
    box->transform()->SetLocalScale({2, 2, 2});
    auto* holder = SceneObject::Create("Holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    // With a position and rotation given, the original's placement is replaced, and both values
    // are read in world space even though a parent is passed.
    SceneObject* copy = pf::Instantiate(box, Vector3(3, 4, 5), pf::Quaternion::Euler({0, 90, 0}), holder);
    EXPECT_EQ(copy->Parent(), holder);
    EXPECT_LT(Vector3::Distance(copy->transform()->Position(), Vector3(3, 4, 5)), 1e-4f);
    // The holder stands at x = 10, so world x = 3 becomes local 3 - 10 = -7.
    EXPECT_LT(Vector3::Distance(copy->transform()->LocalPosition(), Vector3(-7, 4, 5)), 1e-4f);
    EXPECT_NEAR(copy->transform()->EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(copy->transform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(InstantiateTest, RefusedOriginalsAndParentsLogAndGiveNothing) {
    // Makes Destroy wait for the end of the frame, which keeps "Dying" in its half-destroyed state
    // for the whole test.
    pf::Application::SetIsPlaying(true);
    auto* box = MakeBox();
    auto* dying = SceneObject::Create("Dying");
    pf::Destroy(dying);
    auto* gone = SceneObject::Create("Gone");
    // Counted while Gone is still a root, so the later comparison also shows that no refused call
    // left a clone in the scene.
    const std::size_t roots = engine->ActiveScene()->GetRootGameObjects().size();

    struct Case {
        const char* what;
        // Held as a callable so that it runs inside Runner's Awake, after gone has been destroyed,
        // and not while the table is built.
        std::function<pf::Object*()> call;
        const char* message;
    };
    const Case cases[] = {
        {"null", [] { return pf::Instantiate(static_cast<SceneObject*>(nullptr)); }, "is null"},
        {"destroyed", [&] { return pf::Instantiate(gone); }, "is null"},
        {"dying", [&] { return pf::Instantiate(dying); }, "'Dying') is being destroyed"},
        {"dying component", [&] { return pf::Instantiate(dying->transform()); }, "being destroyed"},
        {"destroyed parent", [&] { return pf::Instantiate(box, gone); }, "under 'Gone'"},
    };
    // Inside a lifecycle call a destroyed object's memory is still there,
    // which is when a stale pointer can reach Instantiate.
    ActionsFor()["Runner"].awake = [&](pf::Behaviour&) {
        pf::DestroyImmediate(gone);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Cleared for each row, so the check for exactly one message covers that row alone.
            logs.clear();
            EXPECT_EQ(c.call(), nullptr);
            // A failing ASSERT leaves just this lambda; the checks after AddComponent still run.
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_EQ(logs[0].type, pf::LogType::Error);
            EXPECT_NE(logs[0].text.find("ArgumentException"), std::string::npos) << logs[0].text;
            EXPECT_NE(logs[0].text.find(c.message), std::string::npos) << logs[0].text;
        }
    };
    auto* runner = SceneObject::Create("Runner");
    // AddComponent runs Awake before it returns, so the planted action uses the table and the
    // captured locals while they are in scope.
    runner->AddComponent<P2>();
    EXPECT_EQ(engine->ActiveScene()->GetRootGameObjects().size(), roots); // Gone went, Runner came
    EXPECT_EQ(Only(Take(), ".Awake"), Strings{"Runner:P2.Awake"});
}

TEST_F(InstantiateTest, AComponentThatCannotCloneLeavesNothingBehind) {
    auto* box = MakeBox();
    // Put on the last child, so the failure comes from inside the tree and not from its root.
    box->GetChild(1)->AddComponent<Uncopyable>();
    Take();
    // Both counts are taken with the original complete, Uncopyable included, so any rise comes
    // from a half-made copy.
    const std::size_t behaviours = engine->BehaviourCount();
    const std::size_t roots = engine->ActiveScene()->GetRootGameObjects().size();
    EXPECT_THROW(pf::Instantiate(box), pf::NotSupportedException);
    EXPECT_EQ(engine->BehaviourCount(), behaviours);
    EXPECT_EQ(engine->ActiveScene()->GetRootGameObjects().size(), roots);
    EXPECT_EQ(pf::SceneObject::Find("Box(Clone)"), nullptr);
    // No Awake was recorded, so the exception came before any recording component of the copy was
    // woken.
    EXPECT_TRUE(Take().empty());
    engine->Step(0.016f); // nothing half-registered is ticked
}

TEST_F(InstantiateTest, CopyDestroyedByItsOwnAwakeGivesNull) {
    auto* box = MakeBox();
    // Keyed by the clone's name, so the original, which woke as "Box", is not affected. The action
    // destroys the whole copy while Instantiate is still running.
    ActionsFor()["Box(Clone)"].awake = [](pf::Behaviour& b) { pf::DestroyImmediate(b.gameObject()); };
    EXPECT_EQ(pf::Instantiate(box), nullptr);
    EXPECT_EQ(pf::SceneObject::Find("Box(Clone)"), nullptr);
}

TEST_F(InstantiateTest, CopyComponentCopiesSettingsOntoANewComponent) {
    auto* from = SceneObject::CreateWith<Single>("From");
    from->GetComponent<Single>()->setting = 42;
    from->GetComponent<Single>()->SetEnabled(false);
    auto* onto = SceneObject::Create("Onto");
    Single* copy = pf::CopyComponent(from->GetComponent<Single>(), onto);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), onto);
    EXPECT_EQ(copy->setting, 42);
    // The enabled flag is copied like the setting. A disabled component still gets its Awake, as
    // the next check shows.
    EXPECT_FALSE(copy->Enabled());
    EXPECT_TRUE(copy->IsAwake());
    // No object is cloned here, so the receiving object keeps its name without a suffix.
    EXPECT_EQ(onto->Name(), "Onto");

    // One per object: refused with the usual warning.
    logs.clear();
    EXPECT_EQ(pf::CopyComponent(from->GetComponent<Single>(), onto), nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(onto->GetComponents<Single>().size(), 1u);
    logs.clear();
    EXPECT_EQ(pf::CopyComponent(static_cast<Single*>(nullptr), onto), nullptr);
    EXPECT_EQ(pf::CopyComponent(from->GetComponent<Single>(), nullptr), nullptr);
    // A null source and a null receiver each log one message: 1 + 1 = 2.
    EXPECT_EQ(logs.size(), 2u);
}

TEST_F(InstantiateTest, TemplatesGoThroughTheirBuilderUnderTheSameNamingRule) {
    pf::RegisterTemplate("UI/UIP_Door", [](SceneObject& root) { root.AddComponent<P1>(); });
    auto* holder = SceneObject::Create("Holder");
    SceneObject* copy = pf::Instantiate(pf::Resources::Load<pf::Template>("UI/UIP_Door"), holder);
    ASSERT_NE(copy, nullptr);
    // The name comes from the last part of the path: "UI/UIP_Door" gives "UIP_Door", which then
    // takes the usual suffix.
    EXPECT_EQ(copy->Name(), pf::CloneName("UIP_Door"));
    EXPECT_EQ(copy->Parent(), holder);
    // The entries already carry the suffix, so the root has its final name before the builder's P1
    // wakes.
    EXPECT_EQ(Take(), (Strings{"UIP_Door(Clone):P1.Awake", "UIP_Door(Clone):P1.OnEnable"}));
    logs.clear();
    // The cast selects the template overload, since a bare nullptr would fit several of them.
    EXPECT_EQ(pf::Instantiate(static_cast<const pf::Template*>(nullptr)), nullptr);
    EXPECT_EQ(logs.size(), 1u);
}
