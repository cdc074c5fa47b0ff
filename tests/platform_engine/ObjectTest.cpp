/*
 * Checks how long objects live and what handles to them report afterwards. Before the first Step
 * the engine is not playing and Destroy acts at once; from then on it only marks the object, and a
 * later Step removes it. Tests therefore step once to enter play and step again to let the removal
 * happen.
 */
#include "CoreTestSupport.h"

using namespace coretest;
using pf::Ref;
using pf::SceneObject;

namespace {
class ObjectTest : public EngineTest {};
}

TEST_F(ObjectTest, HandlesReadSetUntilTheDestroyPassThenNone) {
    auto* o = SceneObject::Create("O");
    auto* p = o->AddComponent<P1>();
    Ref<SceneObject> ro = o;
    Ref<P1> rp = p;
    Ref<pf::Component> asBase = rp; // conversion keeps the liveness
    engine->Step(0.01f);
    pf::Destroy(o);
    EXPECT_TRUE(ro);
    // Between Destroy and the next Step the object is dying yet still usable: handles read as set,
    // but Find no longer returns it.
    EXPECT_TRUE(pf::IsValid(rp));
    EXPECT_TRUE(o->IsDying());
    EXPECT_EQ(SceneObject::Find("O"), nullptr);
    engine->Step(0.01f);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rp);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(ro == nullptr);
    EXPECT_EQ(ro.Get(), nullptr);
    EXPECT_TRUE(ro == Ref<SceneObject>()); // two handles that read none are equal
    try {
        (void)rp->Enabled();
        FAIL() << "no exception";
    } catch (const pf::NullReferenceException& e) {
        // The handle still knows its type name after the object is gone, so the message can name
        // P1.
        EXPECT_EQ(std::string(e.what()), "The object of type 'P1' has been destroyed but you are still trying to access it.");
    }
    Ref<P1> never;
    // A handle that was never set throws the same exception type as one whose object was
    // destroyed.
    EXPECT_THROW((void)never->Enabled(), pf::NullReferenceException);
}

TEST_F(ObjectTest, DestroyActsAtOnceWhileNotPlayingAndDestroyOrImmediateFollowsTheSameRule) {
    Ref<SceneObject> a = SceneObject::Create("A");
    pf::Destroy(a.Get());
    EXPECT_FALSE(a);
    engine->Step(0.01f); // now playing
    Ref<SceneObject> b = SceneObject::Create("B");
    pf::DestroyOrImmediate(b.Get());
    EXPECT_TRUE(b);
    engine->Step(0.01f);
    EXPECT_FALSE(b);
    Ref<SceneObject> c = SceneObject::Create("C");
    pf::DestroyImmediate(c.Get());
    EXPECT_FALSE(c);
    pf::DestroyImmediate(c.Get()); // null and twice: nothing
    pf::Destroy(static_cast<pf::Object*>(nullptr));
}

TEST_F(ObjectTest, DelayedDestroyCountsScaledSeconds) {
    engine->Step(0.1f);
    Ref<SceneObject> o = SceneObject::Create("O");
    pf::Destroy(o.Get(), 0.3f);
    EXPECT_FALSE(o->IsDying()); // not dying before its time: still found
    EXPECT_EQ(SceneObject::Find("O"), o.Get());
    // Set after Destroy was called, and it still slows the countdown: the delay is measured in
    // scaled time as it passes, not fixed up front.
    pf::Time::SetTimeScale(0.5f);
    for (int i = 0; i < 5; ++i) engine->Step(0.1f); // 0.25 s scaled
    EXPECT_TRUE(o);
    engine->Step(0.1f); // 0.30 s
    EXPECT_FALSE(o);
    // Negative and NaN delays mean "at the end of this frame".
    Ref<SceneObject> p = SceneObject::Create("P"), q = SceneObject::Create("Q");
    pf::Destroy(p.Get(), -1.f);
    pf::Destroy(q.Get(), std::numeric_limits<float>::quiet_NaN());
    engine->Step(0.1f);
    EXPECT_FALSE(p);
    EXPECT_FALSE(q);
}

TEST_F(ObjectTest, TransformCannotBeDestroyedAlone) {
    auto* o = SceneObject::Create("O");
    engine->Step(0.01f);
    // Both ways of destroying are refused with an error in the log, and the transform stays valid.
    pf::Destroy(o->transform());
    pf::DestroyImmediate(o->transform());
    engine->Step(0.01f);
    EXPECT_TRUE(pf::IsValid(o->transform()));
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().type, pf::LogType::Error);
}

TEST_F(ObjectTest, NamesIdsAndTypeNames) {
    auto* a = SceneObject::Create();
    auto* b = SceneObject::Create("Inven_03");
    EXPECT_EQ(a->Name(), "New Game Object");
    // Ids grow in order of creation.
    EXPECT_LT(a->InstanceId(), b->InstanceId());
    auto* p = b->AddComponent<P1>();
    p->SetName("Renamed"); // a component's name is its object's
    EXPECT_EQ(b->Name(), "Renamed");
    EXPECT_EQ(p->TypeName(), "P1");
    EXPECT_EQ(b->TypeName(), "SceneObject");
}

TEST_F(ObjectTest, ASecondEngineIsRefusedAndNoEngineMeansNoObjects) {
    EXPECT_THROW(pf::Engine second, pf::InvalidOperationException);
    // The old engine must be gone before another can be built. A new one is made at the end so
    // that engine is set again for the teardown.
    engine.reset();
    EXPECT_THROW(SceneObject::Create("X"), pf::InvalidOperationException);
    engine = std::make_unique<pf::Engine>();
}
