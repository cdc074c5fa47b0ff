// The object pool: spawning and recycling copies, copies destroyed from
// outside, objects that never came from the pool, filling ahead of time and
// destroying by template.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "story/engine/common/ObjectPool.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace Kestrova::objectpooltest {

// A marker component, for the component forms.
class Coin : public pf::Behaviour {};

// Sets up a running engine with an empty scene, a pool on its own object and a template that
// carries a Coin. The template is an ordinary live object of the scene, so the tests can also
// check that the pool leaves it alone.
class ObjectPoolTest : public ::testing::Test {
protected:
    // First: it owns the engine.
    dw::test::CapturedLog log;

    ObjectPoolTest() {
        dwtest::StartInEmptyScene();
        pf::TypeRegistry::Register<Coin, pf::Behaviour>("Kestrova.Tests.Coin");
        EndFrame(); // playing: destruction waits for the end of the frame
        pool = pf::SceneObject::Create("Pool")->AddComponent<ObjectPool>();
        prefab = pf::SceneObject::Create("Coin");
        prefab->AddComponent<Coin>();
    }
    ~ObjectPoolTest() override { pf::TypeRegistry::Forget("Kestrova.Tests.Coin"); }
    // One step carries out the pending destructions and runs the start of components added before
    // it.
    void EndFrame() { pf::Engine::Current()->Step(0.1f); }

    // The scene owns both objects; the fixture only points at them.
    ObjectPool* pool = nullptr;
    pf::SceneObject* prefab = nullptr;
};

TEST_F(ObjectPoolTest, SpawnedCopiesComeBackWhenRecycled) {
    pf::SceneObject* copy = pool->Spawn(prefab, pf::Vector3(1, 2, 3));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, prefab);
    EXPECT_EQ(pool->CountSpawned(prefab), 1) << "a template never pooled is registered on its first spawn";
    EXPECT_EQ(pool->CountPooled(prefab), 0);
    EXPECT_TRUE(pool->IsSpawned(copy));
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->transform()->Position(), pf::Vector3(1, 2, 3));

    // An idle copy is switched off and moved under the pool's own transform.
    pool->Recycle(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->transform()->parent(), pool->transform());
    EXPECT_FALSE(pool->IsSpawned(copy));
    EXPECT_EQ(pool->CountPooled(prefab), 1);
    EXPECT_EQ(pool->Spawn(prefab), copy) << "the idle copy is handed out again";
    EXPECT_EQ(pool->CountAllPooled(), 0);

    // The first copy is handed out again at this point, so no idle one is left and a second has to
    // be made.
    Coin* coin = pool->Spawn(prefab->GetComponent<Coin>());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(pool->CountSpawned(prefab->GetComponent<Coin>()), 2) << "the component form works on its object";
    pool->RecycleAll(prefab);
    EXPECT_EQ(pool->CountSpawned(prefab), 0);
    EXPECT_EQ(pool->CountPooled(prefab), 2);
    EXPECT_EQ(pool->GetPooled(prefab->GetComponent<Coin>()).size(), 2u);
}

TEST_F(ObjectPoolTest, CopiesDestroyedFromOutsideAreSkipped) {
    pool->CreatePool(prefab, 2);
    const std::vector<pf::SceneObject*> idle = pool->GetPooled(prefab);
    ASSERT_EQ(idle.size(), 2u);
    // The object stays in memory until the frame ends, so the pool must ask whether it is dying; a
    // null check would not be enough.
    pf::Destroy(idle[0]);
    EXPECT_EQ(pool->Spawn(prefab), idle[1]) << "a copy waiting to be destroyed is not handed out";
    EndFrame();
    // One of the two copies is gone and the other is in use, so the pool has to make a new one.
    // The spawned count of 2 covers idle[1] and this one.
    pf::SceneObject* fresh = pool->Spawn(prefab);
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, idle[1]);
    EXPECT_EQ(pool->CountSpawned(prefab), 2);
    EXPECT_EQ(pool->CountPooled(prefab), 0);
}

TEST_F(ObjectPoolTest, RecyclingAStrangerDestroysItWithAWarning) {
    pf::SceneObject* stranger = pf::SceneObject::Create("Stranger");
    // The pool has no template to file this object under, so it cannot keep it for reuse.
    pool->Recycle(stranger);
    EXPECT_TRUE(stranger->IsDying());
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Strangercan not be recycled because it was never pooled. It will be destroyed instead."}));
}

TEST_F(ObjectPoolTest, PoolsFilledAheadHoldInactiveCopies) {
    pool->CreatePool(prefab, 3);
    EXPECT_TRUE(prefab->ActiveSelf()) << "the template keeps its own state";
    const std::vector<pf::SceneObject*> idle = pool->GetPooled(prefab);
    ASSERT_EQ(idle.size(), 3u);
    for (pf::SceneObject* copy : idle) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->transform()->parent(), pool->transform());
    }
    // The larger size changes nothing: the count stays at 3 and is not topped up to 5.
    pool->CreatePool(prefab, 5);
    EXPECT_EQ(pool->CountPooled(prefab), 3) << "a registered template is not filled again";

    // Lists handed in are cleared, or appended to.
    std::vector<pf::SceneObject*> list{prefab};
    // The list starts with one entry of its own and three copies are appended, which makes 4.
    // Without the flag the next call clears it first and ends at 3.
    pool->GetPooled(prefab, &list, true);
    EXPECT_EQ(list.size(), 4u);
    pool->GetPooled(prefab, &list);
    EXPECT_EQ(list.size(), 3u);

    // Startup pools, each mode at its moment, and only once.
    pf::SceneObject* other = pf::SceneObject::Create("Gem");
    auto makePool = [&](StartupPoolMode mode) {
        pf::SceneObject* holder = pf::SceneObject::Create("Startup");
        // The holder must be inactive while the component is added. Otherwise the pool would wake
        // up before Configure has given it a mode and its templates.
        holder->SetActive(false);
        auto* startup = holder->AddComponent<ObjectPool>();
        // Two copies of one template and one of the other, so a filled pool holds 3.
        startup->Configure(mode, {{2, other}, {1, prefab}});
        holder->SetActive(true);
        return startup;
    };
    ObjectPool* onCreate = makePool(StartupPoolMode::OnCreate);
    // Filled as soon as the holder is activated, with no frame in between; the OnStart pool below
    // needs one step first.
    EXPECT_EQ(onCreate->CountAllPooled(), 3);
    ObjectPool* onStart = makePool(StartupPoolMode::OnStart);
    EXPECT_EQ(onStart->CountAllPooled(), 0);
    EndFrame();
    EXPECT_EQ(onStart->CountAllPooled(), 3);
    ObjectPool* manual = makePool(StartupPoolMode::CallManually);
    EndFrame();
    EXPECT_EQ(manual->CountAllPooled(), 0);
    manual->CreateStartupPools();
    // Removes the two idle copies of this template. A second fill would bring them back, so the
    // zero below shows that the repeated call does nothing.
    manual->DestroyPooled(other);
    manual->CreateStartupPools();
    EXPECT_EQ(manual->CountPooled(other), 0) << "startup pools fill once";
    EXPECT_EQ(manual->CountPooled(prefab), 1);

    log.Clear();
    manual->PringAllPooled();
    // Only the single copy of the prefab is left to count.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"ObjectPool: 1 object pooled"}));
}

TEST_F(ObjectPoolTest, DestroyAllTakesHandedOutAndIdleCopies) {
    pf::SceneObject* a = pool->Spawn(prefab);
    pf::SceneObject* b = pool->Spawn(prefab);
    pf::SceneObject* c = pool->Spawn(prefab);
    // Leaves one idle copy beside two that are handed out, so both kinds are covered.
    pool->Recycle(c);
    pool->DestroyAll(prefab);
    EXPECT_TRUE(a->IsDying());
    EXPECT_TRUE(b->IsDying());
    EXPECT_TRUE(c->IsDying());
    EXPECT_FALSE(prefab->IsDying());
    // The counts drop at once, although the objects themselves last until the end of the frame.
    EXPECT_EQ(pool->CountPooled(prefab), 0);
    EXPECT_EQ(pool->CountSpawned(prefab), 0);
    EndFrame();
    EXPECT_NE(pool->Spawn(prefab), nullptr) << "the template stays registered";
}

TEST_F(ObjectPoolTest, UnderAParentUiElementsKeepTheirLayout) {
    pf::SceneObject* panel = pf::SceneObject::CreateUI("Panel");
    // The parents stand away from the origin so that world and local positions differ. A position
    // of 7 taken as local under the world object would come out as 107.
    panel->transform()->SetPosition(pf::Vector3(100, 0, 0));
    pf::SceneObject* world = pf::SceneObject::Create("World");
    world->transform()->SetPosition(pf::Vector3(100, 0, 0));
    pf::SceneObject* icon = pf::SceneObject::CreateUI("Icon");

    pf::SceneObject* shown = pool->Spawn(icon, panel->transform());
    EXPECT_EQ(shown->transform()->parent(), panel->transform());
    pf::SceneObject* dropped = pool->Spawn(prefab, world->transform(), pf::Vector3(7, 0, 0));
    EXPECT_EQ(dropped->transform()->parent(), world->transform());
    EXPECT_EQ(dropped->transform()->Position(), pf::Vector3(7, 0, 0)) << "the position given is the world one";
}

} // namespace Kestrova::objectpooltest
