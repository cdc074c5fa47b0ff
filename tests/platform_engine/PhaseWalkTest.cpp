// The frame's FixedUpdate, Update, LateUpdate and OnGUI walks visit only the
// behaviours whose class overrides that call. These pin what the per-phase
// lists must keep: every overriding class is reached however it was added,
// creation order survives holes and their compaction, and changes made
// during a walk of any phase take effect within it as they do in Update.
#include "CoreTestSupport.h"

#include "platform/engine/Instantiate.h"
#include "platform/engine/TypeRegistry.h"

using namespace coretest;
using pf::SceneObject;

namespace {

// Per object name, run inside that object's recorded call.
std::map<std::string, std::function<void(pf::Behaviour&)>>& Acts() {
    static std::map<std::string, std::function<void(pf::Behaviour&)>> acts;
    return acts;
}

void Tick(pf::Behaviour& b, const char* call) {
    Calls().push_back(b.Name() + ":" + b.TypeName() + "." + call);
    auto it = Acts().find(b.Name());
    if (it == Acts().end() || !it->second) return;
    auto act = it->second; // copy: the action may change the map
    act(b);
}

class FixedOnly : public pf::ScriptBehaviour {
public:
    void FixedUpdate() override { Tick(*this, "FixedUpdate"); }
};
class UpdateOnly : public pf::ScriptBehaviour {
public:
    void Update() override { Tick(*this, "Update"); }
};
class LateOnly : public pf::ScriptBehaviour {
public:
    void LateUpdate() override { Tick(*this, "LateUpdate"); }
};
class GuiOnly : public pf::ScriptBehaviour {
public:
    void OnGUI() override { Tick(*this, "OnGUI"); }
};
class Idle : public pf::ScriptBehaviour {
public:
    void Start() override { Tick(*this, "Start"); }
};
// Inherits its base's Update without declaring one.
class DerivedUpdate : public UpdateOnly {};
// Its override cannot be named from outside the class.
class ProtectedLate : public pf::ScriptBehaviour {
protected:
    void LateUpdate() override { Tick(*this, "LateUpdate"); }
};
// Declares an Update that hides the base's without overriding it.
class HidingUpdate : public pf::ScriptBehaviour {
public:
    void Update(int) {}
};

// What each class is walked for; an uncertain answer must err toward walking.
static_assert(pf::detail::TickPhasesOf<FixedOnly>() == pf::kTickFixedUpdate);
static_assert(pf::detail::TickPhasesOf<UpdateOnly>() == pf::kTickUpdate);
static_assert(pf::detail::TickPhasesOf<LateOnly>() == pf::kTickLateUpdate);
static_assert(pf::detail::TickPhasesOf<GuiOnly>() == pf::kTickOnGUI);
static_assert(pf::detail::TickPhasesOf<Idle>() == 0);
static_assert(pf::detail::TickPhasesOf<pf::ScriptBehaviour>() == 0);
static_assert(pf::detail::TickPhasesOf<DerivedUpdate>() == pf::kTickUpdate);
static_assert(pf::detail::TickPhasesOf<ProtectedLate>() == pf::kTickLateUpdate);
static_assert(pf::detail::TickPhasesOf<HidingUpdate>() == pf::kTickUpdate);

class PhaseWalkTest : public EngineTest {
protected:
    PhaseWalkTest() {
        Acts().clear();
        pf::TypeRegistry::Register<FixedOnly, pf::ScriptBehaviour>("Tests.FixedOnly");
        pf::TypeRegistry::Register<LateOnly, pf::ScriptBehaviour>("Tests.LateOnly");
        pf::TypeRegistry::Register<GuiOnly, pf::ScriptBehaviour>("Tests.GuiOnly");
    }
    ~PhaseWalkTest() override {
        engine.reset();
        Acts().clear();
        pf::TypeRegistry::Clear();
    }
    // One frame holding exactly one fixed pass.
    void Frame() { engine->Step(0.02f); }
};

} // namespace

TEST_F(PhaseWalkTest, EachWalkReachesTheClassesOverridingItInCreationOrderHoweverTheyWereAdded) {
    auto* a = SceneObject::Create("A");
    a->AddComponent<FixedOnly>();
    a->AddComponent<LateOnly>();
    auto* b = SceneObject::Create("B");
    b->AddComponent<UpdateOnly>();
    b->AddComponent<GuiOnly>();
    b->AddComponent<Idle>();
    auto* c = SceneObject::Create("C");
    c->AddComponent<DerivedUpdate>();
    c->AddComponent<ProtectedLate>();
    auto* d = SceneObject::Create("D");
    ASSERT_NE(d->AddComponent("LateOnly"), nullptr);
    ASSERT_NE(d->AddComponent("Tests.GuiOnly"), nullptr);
    ASSERT_NE(pf::Instantiate(a), nullptr); // created last, so walked last
    Frame();
    EXPECT_EQ(Take(), (Strings{"B:Idle.Start",
                               "A:FixedOnly.FixedUpdate", "A(Clone):FixedOnly.FixedUpdate",
                               "B:UpdateOnly.Update", "C:DerivedUpdate.Update",
                               "A:LateOnly.LateUpdate", "C:ProtectedLate.LateUpdate", "D:LateOnly.LateUpdate",
                               "A(Clone):LateOnly.LateUpdate",
                               "B:GuiOnly.OnGUI", "D:GuiOnly.OnGUI"}));
}

TEST_F(PhaseWalkTest, HolesAndTheirCompactionKeepEveryListInCreationOrder) {
    // Every object has a LateOnly; the even ones also an UpdateOnly, so the
    // two lists hold the same behaviours at different indexes.
    std::vector<SceneObject*> objects;
    auto add = [&](int i) {
        auto* o = SceneObject::Create("O" + std::to_string(i));
        o->AddComponent<LateOnly>();
        if (i % 2 == 0) o->AddComponent<UpdateOnly>();
        objects.push_back(o);
    };
    for (int i = 0; i < 6; ++i) add(i);
    Frame();
    Take();
    // Holes at the front of both lists, closed after the frame; the next
    // removals go by the indexes the compaction gave out.
    pf::Destroy(objects[0]);
    pf::Destroy(objects[1]->GetComponent<LateOnly>());
    Frame();
    Take();
    pf::DestroyImmediate(objects[4]);
    pf::Destroy(objects[3]->GetComponent<LateOnly>());
    add(6);
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(), (Strings{"O2:UpdateOnly.Update", "O6:UpdateOnly.Update", "O2:LateOnly.LateUpdate",
                               "O5:LateOnly.LateUpdate", "O6:LateOnly.LateUpdate"}));
    EXPECT_EQ(engine->BehaviourCount(), 5u);
}

// Whether a walk calls a behaviour follows it when the compaction moves it to
// another index: a disabled one stays out, and one enabled afterwards is in.
TEST_F(PhaseWalkTest, EnabledStatesMoveWithTheirBehavioursInACompaction) {
    std::vector<pf::Behaviour*> updates;
    for (int i = 0; i < 4; ++i)
        updates.push_back(SceneObject::Create("O" + std::to_string(i))->AddComponent<UpdateOnly>());
    Frame();
    Take();
    updates[2]->SetEnabled(false);
    pf::Destroy(updates[0]->gameObject());
    Frame();
    Take();
    Frame();
    EXPECT_EQ(Take(), (Strings{"O1:UpdateOnly.Update", "O3:UpdateOnly.Update"}));
    updates[2]->SetEnabled(true);
    updates[1]->SetEnabled(false);
    pf::DestroyImmediate(updates[3]->gameObject());
    Frame();
    EXPECT_EQ(Take(), Strings{"O2:UpdateOnly.Update"});
    updates[1]->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Strings{"O1:UpdateOnly.Update", "O2:UpdateOnly.Update"}));
}

TEST_F(PhaseWalkTest, ChangesMadeDuringAnyPhaseWalkTakeEffectInTheSameWalk) {
    struct Phase {
        const char* call;
        std::function<pf::Behaviour*(SceneObject*)> add;
    };
    const Phase phases[] = {
        {"FixedUpdate", [](SceneObject* o) -> pf::Behaviour* { return o->AddComponent<FixedOnly>(); }},
        {"LateUpdate", [](SceneObject* o) -> pf::Behaviour* { return o->AddComponent<LateOnly>(); }},
        {"OnGUI", [](SceneObject* o) -> pf::Behaviour* { return o->AddComponent<GuiOnly>(); }},
    };
    // X is walked before Y. Each row: what X's call does to Y (started, and
    // disabled beforehand when `startDisabled`), and how many calls of that
    // phase Y's object gets in this frame and the next.
    struct Change {
        const char* name;
        bool startDisabled;
        std::function<void(pf::Behaviour* y, const Phase& phase)> act;
        std::size_t thisFrame, nextFrame;
    };
    const Change changes[] = {
        {"disable", false, [](pf::Behaviour* y, const Phase&) { y->SetEnabled(false); }, 0, 0},
        {"enable", true, [](pf::Behaviour* y, const Phase&) { y->SetEnabled(true); }, 1, 1},
        {"hide", false, [](pf::Behaviour* y, const Phase&) { y->gameObject()->SetActive(false); }, 0, 0},
        {"destroy", false, [](pf::Behaviour* y, const Phase&) { pf::Destroy(y); }, 0, 0},
        {"destroy the object now", false, [](pf::Behaviour* y, const Phase&) { pf::DestroyImmediate(y->gameObject()); }, 0, 0},
        // The new one waits for its Start; the list grows under the walk.
        {"add another", false, [](pf::Behaviour* y, const Phase& p) { p.add(y->gameObject()); }, 1, 2},
    };
    for (const Phase& phase : phases) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(phase.call) + ": " + change.name);
            engine->ResetForTests();
            Acts().clear();
            pf::Behaviour* x = phase.add(SceneObject::Create("X"));
            pf::Behaviour* y = phase.add(SceneObject::Create("Y"));
            Frame();
            if (change.startDisabled) y->SetEnabled(false);
            Take();
            bool once = true;
            Acts()["X"] = [&, y](pf::Behaviour&) {
                if (once) change.act(y, phase);
                once = false;
            };
            auto yCalls = [&](const Strings& all) {
                std::size_t n = 0;
                for (const auto& s : all)
                    if (s.starts_with("Y:") && s.ends_with(std::string(".") + phase.call)) ++n;
                return n;
            };
            Frame();
            EXPECT_EQ(yCalls(Take()), change.thisFrame);
            Frame();
            EXPECT_EQ(yCalls(Take()), change.nextFrame);
            EXPECT_TRUE(x->IsActiveAndEnabled());
        }
    }
}
