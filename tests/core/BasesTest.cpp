/*
 * Checks how long shared objects live and how they are found: a plain singleton made on demand, a
 * component that creates its own scene object, a component that only registers itself, a wrapper
 * around a scene object and the searches through a scene tree. Small test classes count their
 * create and remove hooks in static counters, which the fixture sets to zero before each test. The
 * tests then create, duplicate and destroy objects and compare both the counters and what the
 * accessors return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ComponentInstance.h"
#include "core/app/SingletonComponent.h"
#include "core/app/ZuScriptObject.h"
#include "core/app/ZuSingleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// The value only tells instances apart: a new one starts at 0, so any other number proves that an
// old instance is still in use.
class PlainManager : public ZuSingleton<PlainManager> {
public:
    PlainManager() = default; // public so a test can make one by hand
    int value = 0;
};

class TestManager : public SingletonComponent<TestManager> {
public:
    // The counters are static, so they can still be read after the component that raised them is
    // gone.
    static inline int created = 0;
    static inline int removed = 0;

protected:
    void OnCreateSingleton() override { ++created; }
    void OnRemoveSingleton() override { ++removed; }
};

class TestPanel : public ComponentInstance<TestPanel> {
public:
    static inline int created = 0;
    static inline int removed = 0;

protected:
    void _OnCreate() override { ++created; }
    void _OnRemove() override { ++removed; }
};

// Has no behaviour; it just gives the searches a component type to look for.
class Marker : public pf::ScriptBehaviour {};

class BasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // The counters outlive a test, so exact counts such as 1 or 2 hold only if each test
        // starts from zero.
        TestManager::created = TestManager::removed = 0;
        TestPanel::created = TestPanel::removed = 0;
    }
    void TearDown() override { pf::Time::Reset(); }

    pf::Engine engine;
};

TEST_F(BasesTest, ZuSingletonGivesOneInstanceAndIgnoresHandMadeOnes) {
    // Drops an instance that an earlier test may have left behind.
    PlainManager::ResetInstanceForTests();
    PlainManager& first = PlainManager::Instance();
    first.value = 7;
    // This second object lives on the stack and is not registered: Instance still returns the
    // first one, with its 7 and not the 1.
    PlainManager byHand;
    byHand.value = 1;
    EXPECT_EQ(&PlainManager::Instance(), &first);
    EXPECT_EQ(PlainManager::Instance().value, 7);
}

TEST_F(BasesTest, TheEngineResetDropsSingletonsAndEmptiesTheHookSlots) {
    PlainManager::Instance().value = 7;
    // Fills one slot of the tutorial role, so the null check after the reset has something to
    // lose.
    dwtest::CoreRoles().Tutorial().tutorialUpdate = [] {};
    engine.ResetForTests();
    EXPECT_EQ(PlainManager::Instance().value, 0) << "a fresh instance";
    EXPECT_EQ(dw::RoleOf<dw::CoreTutorial>(), nullptr);
    // Still registered after the first reset.
    PlainManager::Instance().value = 8;
    // A reset must not use up the singleton's registration. If it did, this second one would leave
    // the 8 in place.
    engine.ResetForTests();
    EXPECT_EQ(PlainManager::Instance().value, 0);
}

TEST_F(BasesTest, SingletonComponentCreatesOneNamedObjectWhenMissing) {
    TestManager* made = TestManager::Instance();
    ASSERT_NE(made, nullptr);
    // The new scene object takes its name from the class.
    EXPECT_EQ(made->gameObject()->Name(), "TestManager");
    EXPECT_EQ(TestManager::created, 1);
    EXPECT_EQ(TestManager::Instance(), made);
    EXPECT_EQ(pf::FindObjectsOfType<TestManager>().size(), 1u);
    EXPECT_EQ(TestManager::created, 1);
}

TEST_F(BasesTest, SingletonComponentFindsOneAlreadyInTheScene) {
    pf::SceneObject* holder = pf::SceneObject::CreateWith<TestManager>("Holder");
    // The holder's component is found and used, so no second object is made and the create hook
    // has run once.
    EXPECT_EQ(TestManager::Instance(), holder->GetComponent<TestManager>());
    EXPECT_EQ(TestManager::created, 1);
}

TEST_F(BasesTest, SecondSingletonComponentRemovesItselfAndKeepsItsObject) {
    TestManager* first = TestManager::Instance();
    pf::SceneObject* other = pf::SceneObject::Create("Other");
    // A Ref reads as false once its target is destroyed, so it can be tested where a raw pointer
    // would dangle.
    pf::Ref<TestManager> second(other->AddComponent<TestManager>());
    pf::Ref<pf::SceneObject> otherRef(other);
    // The step gives the duplicate's removal time to take effect before the checks.
    engine.Step(0.1f);
    EXPECT_FALSE(second);
    // Only the extra component goes. Its object may carry other components, so it has to stay.
    EXPECT_TRUE(otherRef);
    EXPECT_EQ(TestManager::created, 1);
    // The duplicate never became the instance, so it runs neither hook.
    EXPECT_EQ(TestManager::removed, 0);
    EXPECT_EQ(TestManager::Instance(), first);
}

TEST_F(BasesTest, DestroyedSingletonComponentReadsAsNoneAndIsMadeAgain) {
    pf::Ref<TestManager> first(TestManager::Instance());
    pf::DestroyImmediate(first->gameObject());
    EXPECT_EQ(TestManager::removed, 1);
    TestManager* again = TestManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(first);
    // One creation before the destruction and one after make 2; the lost instance is replaced on
    // the next access.
    EXPECT_EQ(TestManager::created, 2);
}

// Asking for a missing panel gives null and leaves the scene as it was, so callers have to check
// the result.
TEST_F(BasesTest, ComponentInstanceNeverCreates) {
    EXPECT_EQ(TestPanel::Instance(), nullptr);
    EXPECT_EQ(TestPanel::inst(), nullptr);
    EXPECT_TRUE(pf::FindObjectsOfType<TestPanel>().empty());
}

TEST_F(BasesTest, NewestComponentInstanceTakesTheSlotWithoutItsHook) {
    pf::Ref<TestPanel> first(pf::SceneObject::CreateWith<TestPanel>("First")->GetComponent<TestPanel>());
    TestPanel* second = pf::SceneObject::CreateWith<TestPanel>("Second")->GetComponent<TestPanel>();
    // The second panel takes the slot, yet only the first ran _OnCreate: the hook fires when the
    // slot was empty.
    EXPECT_EQ(TestPanel::created, 1);
    EXPECT_EQ(TestPanel::Instance(), second);

    // The displaced one going changes nothing.
    pf::DestroyImmediate(first->gameObject());
    EXPECT_EQ(TestPanel::instance(), second);
    // The first panel no longer holds the slot, so its end neither clears the slot nor runs
    // _OnRemove.
    EXPECT_EQ(TestPanel::removed, 0);

    pf::DestroyImmediate(second->gameObject());
    // The remove hook depends on holding the slot, not on having run the create hook, so it runs
    // for the second panel.
    EXPECT_EQ(TestPanel::removed, 1);
    EXPECT_EQ(TestPanel::Instance(), nullptr);
}

TEST_F(BasesTest, ComponentInstanceFindsAnotherAfterTheRegisteredOneIsDestroyed) {
    TestPanel* registered = pf::SceneObject::CreateWith<TestPanel>("A")->GetComponent<TestPanel>();
    pf::SceneObject* inactive = pf::SceneObject::Create("B");
    // The object is switched off before the component is added, which keeps the component from
    // waking and registering itself.
    inactive->SetActive(false);
    TestPanel* waiting = inactive->AddComponent<TestPanel>(); // not awoken yet
    pf::DestroyImmediate(registered->gameObject());
    EXPECT_EQ(TestPanel::Instance(), nullptr); // inactive objects are not found
    inactive->SetActive(true);
    // Once its object is active the panel is available, with no new component created.
    EXPECT_EQ(TestPanel::Instance(), waiting);
}

TEST_F(BasesTest, ScriptObjectNeedsALiveObjectAndFollowsIt) {
    EXPECT_THROW(Duskwarden::Interface::ZuScriptObject(nullptr), pf::NullReferenceException);

    pf::SceneObject* root = pf::SceneObject::Create("Root");
    Duskwarden::Interface::ZuScriptObject view(root);
    EXPECT_TRUE(view.activeInHierarchy());
    // The view holds no flag of its own: the call switches the scene object, and the view reads
    // the answer back from it.
    view.SetActive(false);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(view.activeInHierarchy());
    view.SetActive(true);

    pf::DestroyImmediate(root);
    // After the object is destroyed the view still exists and answers as if empty, with false and
    // null in place of an error.
    EXPECT_FALSE(view.activeInHierarchy());
    EXPECT_EQ(view.sceneObject(), nullptr);
    EXPECT_EQ(view.transform(), nullptr);
    view.SetActive(true); // nothing to show: no crash
}

// Root ── A ── A1 (named "Target", inactive, Marker)
//      └─ B (named "Target", Marker)
TEST_F(BasesTest, FindersWalkSelfFirstThenDepthFirstIncludingInactive) {
    pf::SceneObject* root = pf::SceneObject::Create("Root");
    pf::SceneObject* a = pf::SceneObject::Create("A");
    a->SetParentObject(root);
    pf::SceneObject* a1 = pf::SceneObject::Create("Target");
    a1->SetParentObject(a);
    a1->AddComponent<Marker>();
    // The first match in walking order is made inactive on purpose, so a search that skips
    // inactive objects must give a different result from one that includes them.
    a1->SetActive(false);
    pf::SceneObject* b = pf::SceneObject::Create("Target");
    b->SetParentObject(root);
    b->AddComponent<Marker>();

    using Duskwarden::Interface::ZuScriptObject;
    // Depth first means that all of A's subtree is walked before B, so the deeper a1 wins over b,
    // which sits directly under the root.
    EXPECT_EQ(ZuScriptObject::FindSceneObject(root->transform(), "Target"), a1);
    EXPECT_EQ(ZuScriptObject::FindSceneObject(root->transform(), "Root"), root);
    EXPECT_EQ(ZuScriptObject::FindSceneObject(root->transform(), "None"), nullptr);
    EXPECT_EQ(ZuScriptObject::FindComponent<Marker>(root->transform()), a1->GetComponent<Marker>());
    EXPECT_EQ(ZuScriptObject::FindComponent<Marker>(root->transform(), "Target"), a1->GetComponent<Marker>());
    // With false the inactive a1 is passed over and the search goes on to b.
    EXPECT_EQ(ObjectSearch::FindComponent<Marker>(root->transform(), false), b->GetComponent<Marker>());
    EXPECT_EQ(ObjectSearch::FindComponent<Marker>(root->transform(), "Target", false), b->GetComponent<Marker>());
    EXPECT_EQ(ObjectSearch::FindComponent<Marker>(nullptr, true), nullptr);
}

} // namespace
