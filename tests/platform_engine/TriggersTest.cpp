/*
 * Checks how overlaps between 2D colliders turn into enter, stay and exit calls. Area builds a
 * trigger box and Mover a kinematic body, both with a logger that appends its calls to one shared
 * list. A test moves, disables or destroys something, runs Physics2D::Simulate or Engine::Step
 * where a pass is needed, and compares the list, order included. Take empties the list as it reads
 * it, which keeps the calls of one pass apart from those of the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

// Shared by the loggers, which know nothing of the fixture. It outlives a single test, so the
// fixture clears it at the start.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records "receiver:Call(other)"; `onCall` runs inside each call.
class TriggerLog : public Behaviour, public TriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D* other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("Exit", other); }
    std::function<void(const std::string&, Collider2D*)> onCall;

private:
    void Note(const std::string& call, Collider2D* other) {
        // Recorded before the hook runs, because the hook may destroy the other collider or set
        // off further calls. An exit caused inside an enter therefore stands after that enter in
        // the list.
        Calls().push_back(Name() + ":" + call + "(" + other->Name() + ")");
        if (onCall) onCall(call, other);
    }
};

// Throws on enter and records nothing in the shared list, so the logged message is its only trace.
class Thrower : public Behaviour, public TriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D*) override { throw InvalidOperationException("handler fault"); }
};

class TriggersTest : public ::testing::Test {
protected:
    // Time, input, application and physics settings are static and would carry over from an
    // earlier test, so they are reset before the engine is made.
    TriggersTest() {
        SetLogEcho(false);
        Time::Reset();
        Input::Reset();
        Application::Reset();
        Physics2D::ResetSettings();
        Calls().clear();
        engine = std::make_unique<Engine>();
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType) { logs.push_back(text); });
    }
    ~TriggersTest() override {
        // The engine goes first, while the log handler is still registered and the logs still
        // exist, so a message written during its teardown has somewhere to go. The handler holds
        // this fixture's pointer and must be removed before the members are destroyed.
        engine.reset();
        RemoveLogHandler(logId);
        Physics2D::ResetSettings();
        Time::Reset();
        Application::Reset();
        SetLogEcho(true);
    }

    // A trigger area with a logger.
    BoxCollider2D* Area(const std::string& name, Vector2 at, Vector2 size = {2, 2}) {
        // The area gets no rigidbody, so it depends on the other side to bring one. The default 2
        // by 2 box reaches 1 unit each way from its position.
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<TriggerLog>();
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        return box;
    }
    // A kinematic body with a capsule and a logger.
    CapsuleCollider2D* Mover(const std::string& name, Vector2 at) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<TriggerLog>();
        o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        return o->AddComponent<CapsuleCollider2D>();
    }
    // Changes the transform and nothing else. An overlap gained or lost this way is reported by
    // the next Simulate.
    static void MoveTo(Collider2D* c, Vector2 at) { c->transform()->SetPosition(at); }
    std::vector<std::string> Take() {
        auto out = std::move(Calls());
        // A moved-from vector is valid but its contents are unspecified, so it is emptied
        // explicitly.
        Calls().clear();
        return out;
    }

    std::unique_ptr<Engine> engine;
    std::vector<std::string> logs;
    LogHandlerId logId = 0;
};

using Strings = std::vector<std::string>;

TEST_F(TriggersTest, EnterThenStayThenExitReachBothSides) {
    auto* bed = Area("bed", {0, 0});
    auto* sd = Mover("sd", {5, 0});
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), Strings{});

    MoveTo(sd, {0.5f, 0});
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), (Strings{"bed:Enter(sd)", "sd:Enter(bed)"}));
    Physics2D::Simulate(0.02f);
    // The pair is already known from the pass before, so an unchanged overlap gives stays and no
    // second enter.
    EXPECT_EQ(Take(), (Strings{"bed:Stay(sd)", "sd:Stay(bed)"}));
    // A pair counts as one contact, although both of its sides are called.
    EXPECT_EQ(Physics2D::ContactCount(), 1u);

    MoveTo(sd, {5, 0});
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), (Strings{"bed:Exit(sd)", "sd:Exit(bed)"}));
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), Strings{});
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
    (void)bed;
}

TEST_F(TriggersTest, PairsNeedATriggerAndABodyOfTheirOwn) {
    struct Case {
        const char* what;
        std::function<void(BoxCollider2D* area, CapsuleCollider2D* mover)> change;
        bool pairs;
    };
    // Each case starts from a working pair and alters one condition. It does not matter which side
    // owns the body, and a static one is enough, but it has to be simulated. Parenting the area
    // under the mover puts both colliders on the mover's body, and colliders of one body do not
    // pair.
    const std::vector<Case> cases = {
        {"trigger and body", [](auto*, auto*) {}, true},
        {"body on the trigger side only", [](BoxCollider2D* a, CapsuleCollider2D* m) {
             DestroyImmediate(m->gameObject()->GetComponent<Rigidbody2D>());
             a->gameObject()->AddComponent<Rigidbody2D>();
         }, true},
        {"no body at all", [](auto*, CapsuleCollider2D* m) {
             DestroyImmediate(m->gameObject()->GetComponent<Rigidbody2D>());
         }, false},
        {"no trigger", [](BoxCollider2D* a, auto*) { a->SetIsTrigger(false); }, false},
        {"one body for both", [](BoxCollider2D* a, CapsuleCollider2D* m) {
             a->transform()->SetParent(m->transform());
         }, false},
        {"body not simulated", [](auto*, CapsuleCollider2D* m) {
             m->gameObject()->GetComponent<Rigidbody2D>()->SetSimulated(false);
         }, false},
        {"static body still pairs", [](auto*, CapsuleCollider2D* m) {
             m->gameObject()->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
         }, true},
    };
    for (const auto& c : cases) {
        auto* area = Area("area", {0, 0});
        auto* mover = Mover("mover", {0.5f, 0});
        c.change(area, mover);
        Physics2D::Simulate(0.02f);
        EXPECT_EQ(!Take().empty(), c.pairs) << c.what;
        // Empties the scene so that the next case does not meet the old colliders. The Take after
        // it drops any calls recorded by the clearing.
        engine->ResetForTests();
        Take();
    }
}

TEST_F(TriggersTest, ExitsComeBeforeEntersInOnePass) {
    // Moving from one stool straight onto a bed must leave the first
    // before the second is entered, or the leaving undoes the new choice.
    Area("stool", {0, 0});
    Area("bed", {10, 0});
    auto* sd = Mover("sd", {0, 0});
    Physics2D::Simulate(0.02f);
    Take();
    // The boxes span -1 to 1 and 9 to 11, so this one move ends a pair and starts another within
    // the same pass.
    MoveTo(sd, {10, 0});
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), (Strings{"stool:Exit(sd)", "sd:Exit(stool)", "bed:Enter(sd)", "sd:Enter(bed)"}));
}

TEST_F(TriggersTest, DisablingOrDeactivatingEndsThePairAtOnce) {
    auto* bed = Area("bed", {0, 0});
    auto* sd = Mover("sd", {0, 0});
    Physics2D::Simulate(0.02f);
    Take();

    // The exits come out of this call itself, with no Simulate in between. Enabling again works
    // differently: the overlap has to be found by the next pass.
    sd->SetEnabled(false);
    EXPECT_EQ(Take(), (Strings{"bed:Exit(sd)", "sd:Exit(bed)"}));
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), Strings{});
    sd->SetEnabled(true);
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), (Strings{"bed:Enter(sd)", "sd:Enter(bed)"}));

    bed->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"bed:Exit(sd)", "sd:Exit(bed)"}));

    bed->gameObject()->SetActive(true);
    Physics2D::Simulate(0.02f);
    Take();
    // With these callbacks off the pair is still dropped, as the contact count shows, but neither
    // side hears of it.
    Physics2D::SetCallbacksOnDisable(false);
    sd->SetEnabled(false);
    EXPECT_EQ(Take(), Strings{});
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
}

TEST_F(TriggersTest, DestroyedObjectsTellOnlyTheOtherSideWhenTheDestructionRuns) {
    auto* bed = Area("bed", {0, 0});
    auto* sd = Mover("sd", {0, 0});
    Physics2D::Simulate(0.02f);
    Take();

    Application::SetIsPlaying(true);
    // While playing, Destroy leaves the object in place until the next engine step, so the pair
    // outlasts this call.
    Destroy(sd->gameObject());
    // Pending destruction: no stays, no exit yet.
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), Strings{});
    // Carries out the pending destruction with no time passing. The mover's logger goes with its
    // object, which leaves only the bed to be told.
    engine->Step(0.f);
    EXPECT_EQ(Take(), Strings{"bed:Exit(sd)"});
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), Strings{});
    (void)bed;
}

TEST_F(TriggersTest, DestroyingOnlyTheColliderTellsBothObjects) {
    Area("bed", {0, 0});
    auto* sd = Mover("sd", {0, 0});
    Physics2D::Simulate(0.02f);
    Take();
    // The mover's object and its logger stay behind when only the collider goes, so both sides get
    // their exit.
    DestroyImmediate(sd);
    EXPECT_EQ(Take(), (Strings{"bed:Exit(sd)", "sd:Exit(bed)"}));
}

TEST_F(TriggersTest, HandlersSeeTheOtherCollidersTagAndComponents) {
    auto* bed = Area("bed", {0, 0});
    bed->gameObject()->SetTag("Interaction");
    auto* sd = Mover("sd", {0, 0});
    std::vector<std::string> seen;
    // The first pass brings the enter and the second the stay, so two passes add the name once.
    // Tag and components are asked of the collider and answered for its object.
    sd->gameObject()->GetComponent<TriggerLog>()->onCall = [&](const std::string& call, Collider2D* other) {
        if (call == "Stay" && other->CompareTag("Interaction") && other->GetComponent<TriggerLog>())
            seen.push_back(other->Name());
    };
    Physics2D::Simulate(0.02f);
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(seen, Strings{"bed"});
}

TEST_F(TriggersTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    auto* bed = Area("bed", {0, 0});
    // Together with the logger from Area the bed now has three handlers, one of which throws. Both
    // loggers still report, hence the doubled bed enter below.
    bed->gameObject()->AddComponent<Thrower>();
    bed->gameObject()->AddComponent<TriggerLog>();
    Mover("sd", {0, 0});
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), (Strings{"bed:Enter(sd)", "bed:Enter(sd)", "sd:Enter(bed)"}));
    // Has to stop the test on failure, since back() on an empty vector is undefined.
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("handler fault"), std::string::npos);
}

TEST_F(TriggersTest, AHandlerThatEndsAPairStopsItsRemainingCalls) {
    auto* bed = Area("bed", {0, 0});
    auto* sd = Mover("sd", {0, 0});
    bed->gameObject()->GetComponent<TriggerLog>()->onCall = [&](const std::string& call, Collider2D* other) {
        // The check on the call name matters: destroying the mover sends the bed an exit, which
        // runs this same hook again from inside the enter.
        if (call == "Enter") DestroyImmediate(other->gameObject());
    };
    Physics2D::Simulate(0.02f);
    // The mover is gone before its own enter: the bed hears of the exit.
    EXPECT_EQ(Take(), (Strings{"bed:Enter(sd)", "bed:Exit(sd)"}));
    EXPECT_EQ(Physics2D::ContactCount(), 0u);
    Physics2D::Simulate(0.02f);
    EXPECT_EQ(Take(), Strings{});
    (void)sd;
}

TEST_F(TriggersTest, FixedPassesMoveBodiesAndRunTriggers) {
    Area("bed", {1, 0}, {1, 1});
    auto* sd = Mover("sd", {-2, 0});
    sd->SetSize({0.2f, 0.2f});
    sd->gameObject()->GetComponent<Rigidbody2D>()->SetVelocity({10, 0}); // 0.2 units per fixed step
    int frames = 0;
    // Take empties the list as it tests it, so the enters that end the loop are used up and the
    // last check sees only exits. The cap of 100 frames ends the loop if the two never meet.
    while (Take().empty() && frames < 100) {
        engine->Step(0.02f);
        ++frames;
    }
    // The capsule's edge (x + 0.1) reaches the bed's edge (0.5) once x = 0.4:
    // 12 steps of 0.2 from -2, and the first frame's step happens in frame 1.
    EXPECT_NEAR(sd->transform()->Position().x, 0.4f, 1e-3);
    EXPECT_EQ(frames, 12);

    // MovePosition lands at the next step, then velocity goes on from there.
    auto* body = sd->gameObject()->GetComponent<Rigidbody2D>();
    // With the velocity at zero, the landing point to expect is (7, 3) itself.
    body->SetVelocity({0, 0});
    body->MovePosition({7, 3});
    EXPECT_NEAR(sd->transform()->Position().x, 0.4f, 1e-3);
    engine->Step(0.02f);
    EXPECT_NEAR(body->Position().x, 7.f, 1e-4);
    EXPECT_NEAR(body->Position().y, 3.f, 1e-4);
    // The bed spans 0.5 to 1.5 on x, so the step that lands the body at 7 also ends the pair.
    EXPECT_EQ(Take(), (Strings{"bed:Exit(sd)", "sd:Exit(bed)"}));
}

} // namespace
} // namespace pf
