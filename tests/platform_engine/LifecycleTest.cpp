/*
 * Pins down the order of lifecycle calls as objects are shown, hidden, enabled, changed in
 * mid-frame and destroyed. P1 and P2 components record their calls, engine->Step runs one frame,
 * and Take() returns the record and empties it, so each check sees the calls since the previous
 * Take(). Awake and OnEnable run inside the call that activates a component, while Start waits for
 * a start pass, which is why the tests look at the record both before and after a Step.
 * ActionsFor() plants code inside a chosen call, keyed by object name alone or with the component,
 * as in "O:P1".
 */
#include "CoreTestSupport.h"

#include "platform/engine/Finding.h"

using namespace coretest;
using pf::SceneObject;

namespace {

class LifecycleTest : public EngineTest {};

// A small tree: A { B { D }, C }, each with P1 then P2.
struct Tree {
    // Borrowed pointers: they go stale once the tree is destroyed.
    SceneObject *a, *b, *c, *d;
};
Tree MakeTree(bool rootActive) {
    Tree t;
    t.a = SceneObject::Create("A");
    // Has to come before any AddComponent, which would otherwise wake the component at once.
    if (!rootActive) t.a->SetActive(false);
    t.b = SceneObject::Create("B");
    t.c = SceneObject::Create("C");
    t.d = SceneObject::Create("D");
    t.b->transform()->SetParent(t.a->transform());
    t.c->transform()->SetParent(t.a->transform());
    t.d->transform()->SetParent(t.b->transform());
    // Components are added in the order A, B, C, D, while a walk of the tree visits A, B, D, C.
    // The difference lets the tests tell creation order from tree order.
    for (SceneObject* o : {t.a, t.b, t.c, t.d}) {
        o->AddComponent<P1>();
        o->AddComponent<P2>();
    }
    return t;
}

// Keeps the first instance that wakes and has later ones destroy their own object from inside
// Awake, either at once or deferred.
class Singleton : public pf::ScriptBehaviour {
public:
    // Static, so it outlives a single run and must be reset by the test. It is a Ref, which tests
    // false again once its object has been destroyed.
    static inline pf::Ref<Singleton> inst;
    static inline bool immediate = false;
    void Awake() override {
        Calls().push_back(Name() + ":Singleton.Awake");
        if (inst) {
            // Destroys the object this very call runs on, so nothing of it is touched afterwards.
            if (immediate) pf::DestroyImmediate(gameObject());
            else pf::Destroy(gameObject());
            return;
        }
        inst = this;
    }
    void OnEnable() override { Calls().push_back(Name() + ":Singleton.OnEnable"); }
    void Start() override { Calls().push_back(Name() + ":Singleton.Start"); }
    void OnDestroy() override { Calls().push_back(Name() + ":Singleton.OnDestroy"); }
};

// Throws from Awake and from every Update to show that an exception stays confined to the call it
// came from.
class Thrower : public pf::Behaviour {
public:
    // Both are changed before the throw, so they prove that the call was entered even though it
    // did not finish.
    int before = 0, updates = 0;
    void Awake() override {
        before = 1;
        throw pf::InvalidOperationException("awake failed");
    }
    void Update() override {
        ++updates;
        throw pf::FormatException("update failed");
    }
};

} // namespace

TEST_F(LifecycleTest, ActivationRunsAwakeThenEnablePerComponentParentFirstPreOrder) {
    // Inactive root: components wait for activity.
    Tree t = MakeTree(false);
    EXPECT_TRUE(Take().empty());
    t.a->SetActive(true);
    // Each component gets Awake and OnEnable as a pair before the next one is touched. D comes
    // before C because it is a child of B, and a subtree is finished before the next sibling.
    EXPECT_EQ(Take(), (Strings{"A:P1.Awake", "A:P1.OnEnable", "A:P2.Awake", "A:P2.OnEnable",
                               "B:P1.Awake", "B:P1.OnEnable", "B:P2.Awake", "B:P2.OnEnable",
                               "D:P1.Awake", "D:P1.OnEnable", "D:P2.Awake", "D:P2.OnEnable",
                               "C:P1.Awake", "C:P1.OnEnable", "C:P2.Awake", "C:P2.OnEnable"}));
    // Deactivation runs OnDisable in the same order; a second show enables only.
    t.a->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"A:P1.OnDisable", "A:P2.OnDisable", "B:P1.OnDisable", "B:P2.OnDisable",
                               "D:P1.OnDisable", "D:P2.OnDisable", "C:P1.OnDisable", "C:P2.OnDisable"}));
    t.a->SetActive(true);
    // Awake happens once in a component's life, so the second show must not repeat it.
    EXPECT_EQ(Only(Take(), ".Awake"), Strings{});
}

TEST_F(LifecycleTest, StartRunsAtTheNextStartPassInFirstEnableOrderThenUpdateThenLateUpdate) {
    MakeTree(true);
    EXPECT_EQ(Only(Take(), ".Start"), Strings{}); // never inside the activating call
    engine->Step(0.01f);
    const Strings frame = Take();
    // Here C comes before D, unlike in the activation test: the root was active, so the components
    // were enabled one by one as MakeTree added them, and Start follows that order.
    EXPECT_EQ(Only(frame, ".Start"), (Strings{"A:P1.Start", "A:P2.Start", "B:P1.Start", "B:P2.Start",
                                              "C:P1.Start", "C:P2.Start", "D:P1.Start", "D:P2.Start"}));
    // Every Start before any Update; every Update before any LateUpdate.
    auto firstOf = [&](const std::string& call) {
        for (std::size_t i = 0; i < frame.size(); ++i)
            if (frame[i].ends_with(call)) return i;
        return frame.size();
    };
    // Gives 0 when nothing matches, so the Start list above and the Update count below are what
    // show that those calls took place.
    auto lastOf = [&](const std::string& call) {
        std::size_t last = 0;
        for (std::size_t i = 0; i < frame.size(); ++i)
            if (frame[i].ends_with(call)) last = i;
        return last;
    };
    EXPECT_LT(lastOf(".Start"), firstOf(".Update"));
    EXPECT_LT(lastOf(".Update"), firstOf(".LateUpdate"));
    // Four objects with two components each make 8. The leading dot keeps "LateUpdate" from being
    // counted.
    EXPECT_EQ(Only(frame, ".Update").size(), 8u);
    engine->Step(0.01f);
    EXPECT_EQ(Only(Take(), ".Start"), Strings{});
}

TEST_F(LifecycleTest, DisabledComponentAwakesButEnablesAndStartsOnlyWhenEnabled) {
    auto* o = SceneObject::Create("O");
    // Planted before AddComponent, because Awake runs inside that call. Switching itself off there
    // means OnEnable is skipped.
    ActionsFor()["O:P1"].awake = [](pf::Behaviour& b) { b.SetEnabled(false); };
    auto* p = o->AddComponent<P1>();
    EXPECT_EQ(Take(), Strings{"O:P1.Awake"});
    engine->Step(0.01f);
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    EXPECT_EQ(Take(), Strings{"O:P1.OnEnable"});
    engine->Step(0.01f);
    EXPECT_EQ(Take(), (Strings{"O:P1.Start", "O:P1.Update", "O:P1.LateUpdate"}));
    // Enabled then disabled again before a start pass: Start waits.
    auto* q = o->AddComponent<P2>();
    // P2 was enabled on being added, so its Start is already due. Disabling it puts that Start off
    // without losing it.
    q->SetEnabled(false);
    Take();
    engine->Step(0.01f);
    EXPECT_EQ(Only(Take(), ".Start"), Strings{});
    q->SetEnabled(true);
    engine->Step(0.01f);
    EXPECT_EQ(Only(Take(), "P2.Start"), Strings{"O:P2.Start"});
}

TEST_F(LifecycleTest, ChangesMadeDuringUpdateTakeEffectInTheSameWalk) {
    // X runs before Y (creation order). Each row: what X's Update does to Y,
    // and Y's calls seen in that frame and the next.
    struct Case {
        const char* name;
        std::function<void(SceneObject* y)> act;
        Strings thisFrame, nextFrame;
        bool yAliveAfter;
    };
    const std::vector<Case> cases = {
        {"hide", [](SceneObject* y) { y->SetActive(false); }, {"Y:P1.OnDisable"}, {}, true},
        {"hide and show", [](SceneObject* y) { y->SetActive(false); y->SetActive(true); },
         {"Y:P1.OnDisable", "Y:P1.OnEnable", "Y:P1.Update", "Y:P1.LateUpdate"}, {"Y:P1.Update", "Y:P1.LateUpdate"}, true},
        {"disable component", [](SceneObject* y) { y->GetComponent<P1>()->SetEnabled(false); }, {"Y:P1.OnDisable"}, {}, true},
        {"destroy", [](SceneObject* y) { pf::Destroy(y); }, {"Y:P1.OnDisable", "Y:P1.OnDestroy"}, {}, false},
        {"destroy now", [](SceneObject* y) { pf::DestroyImmediate(y); }, {"Y:P1.OnDisable", "Y:P1.OnDestroy"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // X must be created before Y in a fresh engine for each row, because the expected calls
        // depend on X updating first.
        engine->ResetForTests();
        // Removes the previous row's action, which holds references to locals of that pass through
        // the loop.
        ActionsFor().clear();
        auto* x = SceneObject::Create("X");
        auto* y = SceneObject::Create("Y");
        x->AddComponent<P2>();
        y->AddComponent<P1>();
        // Gets both Start calls out of the way, so the compared frames hold just what the action
        // causes and the regular updates.
        engine->Step(0.01f);
        Take();
        // Asked afterwards whether Y is still alive, which the plain pointer could not answer once
        // Y is destroyed.
        pf::Ref<SceneObject> yRef = y;
        // X updates in the second frame as well. Without this flag the action would run again, on
        // a Y that two of the rows have destroyed.
        bool once = true;
        ActionsFor()["X"].update = [&, y](pf::Behaviour&) {
            if (once) c.act(y);
            once = false;
        };
        engine->Step(0.01f);
        auto yCalls = [](const Strings& all) {
            Strings out;
            for (auto& s : all)
                if (s.starts_with("Y:")) out.push_back(s);
            return out;
        };
        // In the plain Destroy row Y gets no Update either: a dying component is passed over by
        // the walk, although its OnDisable and OnDestroy come later in the frame.
        EXPECT_EQ(yCalls(Take()), c.thisFrame);
        EXPECT_EQ(static_cast<bool>(yRef), c.yAliveAfter);
        engine->Step(0.01f);
        EXPECT_EQ(yCalls(Take()), c.nextFrame);
    }
}

TEST_F(LifecycleTest, ObjectMayDestroyItselfOrItsRootFromInsideItsOwnCalls) {
    // Run under the sanitizers: the memory must outlive the call.
    auto* root = SceneObject::Create("Root");
    auto* child = SceneObject::Create("Child");
    child->transform()->SetParent(root->transform());
    root->AddComponent<P1>();
    child->AddComponent<P1>();
    auto* other = SceneObject::Create("Other");
    other->AddComponent<P1>();
    engine->Step(0.01f);
    Take();
    // Destroying the root takes Child with it while Child's own Update is still on the stack.
    ActionsFor()["Child"].update = [root](pf::Behaviour& self) {
        pf::DestroyImmediate(root);
        EXPECT_TRUE(self.IsDestroyed());
        EXPECT_EQ(self.gameObject()->Name(), "Child"); // still readable inside the call
    };
    engine->Step(0.01f);
    const Strings calls = Take();
    // Other still gets its Update, so removing entries in the middle of the walk does not cut it
    // short.
    EXPECT_EQ(Only(calls, ".Update"), (Strings{"Root:P1.Update", "Child:P1.Update", "Other:P1.Update"}));
    EXPECT_EQ(Only(calls, ".OnDestroy"), (Strings{"Root:P1.OnDestroy", "Child:P1.OnDestroy"}));
    EXPECT_EQ(SceneObject::Find("Root"), nullptr);
    // Just Other's P1 is left.
    EXPECT_EQ(engine->BehaviourCount(), 1u);
}

// Components disabled before their Start stay queued where they were: once
// enabled again they start in first-enable order, ahead of those queued after
// them, and one enabled by a later component's Start starts in the next pass.
TEST_F(LifecycleTest, AWaitingStartKeepsItsPlaceInTheQueue) {
    auto* early = SceneObject::Create("Early")->AddComponent<P1>();
    auto* woken = SceneObject::Create("Woken")->AddComponent<P1>();
    // Both were enabled when added and so hold their places in the queue, Early first; disabling
    // them keeps those places.
    early->SetEnabled(false);
    woken->SetEnabled(false);
    engine->Step(0.01f);
    EXPECT_EQ(Only(Take(), ".Start"), Strings{});
    // Woken's place lies before Late's, so the running pass has already gone by it when Late's
    // Start enables it.
    ActionsFor()["Late:P1"].start = [woken](pf::Behaviour&) { woken->SetEnabled(true); };
    SceneObject::Create("Late")->AddComponent<P1>();
    early->SetEnabled(true);
    engine->Step(0.01f);
    // Early was queued in the first frame and therefore starts before Late, although it was
    // enabled again after Late had been added.
    EXPECT_EQ(Only(Take(), ".Start"), (Strings{"Early:P1.Start", "Late:P1.Start"}));
    engine->Step(0.01f);
    EXPECT_EQ(Only(Take(), ".Start"), Strings{"Woken:P1.Start"});
    engine->Step(0.01f);
    EXPECT_EQ(Only(Take(), ".Start"), Strings{});
}

TEST_F(LifecycleTest, ComponentAddedDuringStartStartsInTheSamePass) {
    auto* o = SceneObject::Create("O");
    ActionsFor()["O:P1"].start = [](pf::Behaviour& b) { b.gameObject()->AddComponent<P2>(); };
    o->AddComponent<P1>();
    Take();
    engine->Step(0.01f);
    // P2 wakes inside P1's Start and joins the end of the queue that is still being worked
    // through, so it starts before the first Update and takes part in the whole frame.
    EXPECT_EQ(Take(), (Strings{"O:P1.Start", "O:P2.Awake", "O:P2.OnEnable", "O:P2.Start", "O:P1.Update",
                               "O:P2.Update", "O:P1.LateUpdate", "O:P2.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* o = SceneObject::Create("O");
    bool once = true;
    ActionsFor()["O:P1"].update = [&](pf::Behaviour& b) {
        // Limited to one run, as each further Update would add another P2.
        if (once) b.gameObject()->AddComponent<P2>();
        once = false;
    };
    o->AddComponent<P1>();
    Take();
    engine->Step(0.01f);
    // P2 wakes and is enabled at once, but gets neither Update nor LateUpdate in this frame,
    // because its Start has not run yet.
    EXPECT_EQ(Take(), (Strings{"O:P1.Start", "O:P1.Update", "O:P2.Awake", "O:P2.OnEnable", "O:P1.LateUpdate"}));
    engine->Step(0.01f);
    EXPECT_EQ(Only(Take(), ".Start"), Strings{"O:P2.Start"});
}

TEST_F(LifecycleTest, SecondSingletonRemovingItselfInAwakeGetsNoFurtherCallsButDestroy) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        engine->ResetForTests();
        Take();
        // Otherwise the instance from the previous pass could still be registered when First
        // wakes.
        Singleton::inst.Reset();
        Singleton::immediate = immediate;
        engine->Step(0.01f); // playing: Destroy is deferred
        auto* first = SceneObject::Create("First")->AddComponent<Singleton>();
        Singleton* second = SceneObject::Create("Second")->AddComponent<Singleton>();
        // AddComponent gives null when the new component was destroyed during its own Awake. With
        // a deferred Destroy the object still exists at this point, so a pointer comes back.
        EXPECT_EQ(second == nullptr, immediate); // none when it died inside its creation call
        engine->Step(0.01f);
        const Strings calls = Take();
        // Second gets no OnEnable, Start or OnDisable in either mode. The modes differ in when
        // OnDestroy runs: inside the creation call, or at the end of the frame after First has
        // started.
        EXPECT_EQ(calls, (Strings{"First:Singleton.Awake", "First:Singleton.OnEnable", "Second:Singleton.Awake",
                                  immediate ? "Second:Singleton.OnDestroy" : "First:Singleton.Start",
                                  immediate ? "First:Singleton.Start" : "Second:Singleton.OnDestroy"}));
        EXPECT_EQ(Singleton::inst.Get(), first);
        EXPECT_EQ(SceneObject::Find("Second"), nullptr);
    }
    Singleton::inst.Reset();
}

TEST_F(LifecycleTest, ExceptionInALifecycleCallIsLoggedAndTheFrameGoesOn) {
    auto* o = SceneObject::Create("Bad");
    auto* t = o->AddComponent<Thrower>();
    ASSERT_NE(t, nullptr); // a throwing Awake still leaves the component
    EXPECT_EQ(t->before, 1);
    // A well-behaved neighbour on the same object, to show that the throwing one does not hold it
    // up.
    o->AddComponent<P1>();
    engine->Step(0.01f);
    engine->Step(0.01f);
    EXPECT_EQ(t->updates, 2);
    // Thrower does not write to the record, so these two entries are P1's, one per Step.
    EXPECT_EQ(Only(Take(), ".Update").size(), 2u);
    std::vector<std::string> texts;
    for (auto& l : logs)
        if (l.type == pf::LogType::Exception) texts.push_back(l.text + " @ " + l.stack);
    // One message from Awake and one from each of the two Updates: 1 + 2 = 3.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "System.InvalidOperationException: awake failed @ Thrower.Awake() on 'Bad'");
    EXPECT_EQ(texts[1], "System.FormatException: update failed @ Thrower.Update() on 'Bad'");
}

TEST_F(LifecycleTest, DestroyedSubtreeDisablesAllThenDestroysAll) {
    Tree t = MakeTree(true);
    // Already disabled, so it is missing from the OnDisable part below, yet it still gets
    // OnDestroy because it has been awake.
    t.c->GetComponent<P2>()->SetEnabled(false);
    auto* hidden = SceneObject::Create("Hidden"); // never active: never awoken, no calls
    // Comes before AddComponent, so P1 is not woken.
    hidden->SetActive(false);
    hidden->AddComponent<P1>();
    hidden->transform()->SetParent(t.c->transform());
    Take();
    pf::DestroyImmediate(t.a);
    // The whole subtree is disabled before anything in it is destroyed, so no OnDestroy runs while
    // a sibling or child is still enabled. That makes 7 OnDisable calls, then 8 OnDestroy calls.
    EXPECT_EQ(Take(), (Strings{"A:P1.OnDisable", "A:P2.OnDisable", "B:P1.OnDisable", "B:P2.OnDisable",
                               "D:P1.OnDisable", "D:P2.OnDisable", "C:P1.OnDisable",
                               "A:P1.OnDestroy", "A:P2.OnDestroy", "B:P1.OnDestroy", "B:P2.OnDestroy",
                               "D:P1.OnDestroy", "D:P2.OnDestroy", "C:P1.OnDestroy", "C:P2.OnDestroy"}));
    EXPECT_EQ(engine->BehaviourCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOnlyAComponentKeepsItsObject) {
    auto* o = SceneObject::Create("O");
    auto* p1 = o->AddComponent<P1>();
    o->AddComponent<P2>();
    engine->Step(0.01f);
    Take();
    pf::Ref<P1> ref = p1;
    pf::Destroy(p1);
    EXPECT_TRUE(ref);                       // until the pass
    EXPECT_EQ(o->GetComponent<P1>(), nullptr); // but finders skip it
    engine->Step(0.01f);
    // P1 is already passed over in its last frame, while P2 updates as usual. P1's own calls
    // follow after LateUpdate, at the end of the frame.
    EXPECT_EQ(Take(), (Strings{"O:P2.Update", "O:P2.LateUpdate", "O:P1.OnDisable", "O:P1.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->Components().size(), 2u); // Transform and P2
    EXPECT_TRUE(o->ActiveInHierarchy());
}

TEST_F(LifecycleTest, ApplicationNotificationsReachAwokenComponentsOfActiveObjects) {
    auto* on = SceneObject::Create("On");
    on->AddComponent<P1>();
    on->AddComponent<P2>()->SetEnabled(false); // disabled still hears them
    auto* off = SceneObject::Create("Off");
    off->AddComponent<P1>();
    // Hidden after its P1 has woken, so having been awake is not enough: the object must also be
    // active to be told.
    off->SetActive(false);
    Take();
    pf::Application::SetPaused(true);
    pf::Application::SetFocused(false);
    pf::Application::Quit();
    // Each notification reaches both components before the next one is sent, and nothing from Off
    // appears.
    EXPECT_EQ(Take(), (Strings{"On:P1.Pause(true)", "On:P2.Pause(true)", "On:P1.Focus(false)",
                               "On:P2.Focus(false)", "On:P1.Quit", "On:P2.Quit"}));
}
