/*
 * Checks how scene objects behave in a hierarchy: activity inherited from ancestors, sibling
 * order, layers and tags, component rules, transform replacement and survival across scene
 * unloads. The tests build small trees with the Child helper, change them, then read the state
 * back or compare the probes' logged lifecycle calls. Steps are needed only where destruction is
 * deferred to the end of a frame.
 */
#include "CoreTestSupport.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/TypeRegistry.h"

using namespace coretest;
using pf::Ref;
using pf::SceneObject;

namespace {

class SceneObjectTest : public EngineTest {};

// Empty types for the component-rule test. Their rules come from the registry entries made there,
// not from the classes themselves.
class Body : public pf::Behaviour {};
class Needy : public pf::Behaviour {};
class Solo : public pf::Behaviour {};
class SoloChild : public Solo {};

SceneObject* Child(const char* name, SceneObject* parent) {
    auto* o = SceneObject::Create(name);
    o->transform()->SetParent(parent->transform());
    return o;
}

std::string ChildNames(SceneObject* o) {
    std::string out;
    for (int i = 0; i < o->ChildCount(); ++i) out += (i ? "," : "") + o->GetChild(i)->Name();
    return out;
}

} // namespace

TEST_F(SceneObjectTest, ActiveSelfAndActiveInHierarchyFollowAncestors) {
    auto* a = SceneObject::Create("A");
    auto* b = Child("B", a);
    auto* c = Child("C", b);
    // Turned off on its own before its ancestor, so that switching A back on can show B returning
    // while C stays hidden.
    c->SetActive(false);
    a->SetActive(false);
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_TRUE(b->ActiveSelf());
    a->SetActive(true);
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_FALSE(c->ActiveInHierarchy()); // its own flag still off
    // Moving under an inactive parent hides; moving out shows again.
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    auto* p = b->AddComponent<P1>();
    // Drops the calls caused by adding the probe, leaving only those that reparenting triggers.
    Take();
    b->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_EQ(Take(), Strings{"B:P1.OnDisable"});
    b->transform()->SetParent(nullptr);
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_EQ(Take(), Strings{"B:P1.OnEnable"});
    EXPECT_TRUE(p->IsActiveAndEnabled());
}

TEST_F(SceneObjectTest, SiblingOrderAndReparenting) {
    auto* root = SceneObject::Create("Root");
    for (const char* n : {"a", "b", "c", "d"}) Child(n, root);
    EXPECT_EQ(ChildNames(root), "a,b,c,d");
    const auto version = root->ChildrenVersion();
    root->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(root), "d,a,b,c");
    EXPECT_NE(root->ChildrenVersion(), version);
    // Child 0 is "d"; index 99 is clamped to 3, the last place. The -5 below is clamped to 0 and
    // brings "d" back to the front.
    root->GetChild(0)->SetSiblingIndex(99); // clamped
    EXPECT_EQ(ChildNames(root), "a,b,c,d");
    root->GetChild(3)->SetSiblingIndex(-5);
    EXPECT_EQ(ChildNames(root), "d,a,b,c");
    EXPECT_EQ(root->GetChild(2)->GetSiblingIndex(), 2);
    EXPECT_THROW(root->GetChild(4), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(root->GetChild(-1), pf::ArgumentOutOfRangeException);
    // No cycles.
    SceneObject* a = root->GetChild(1);
    // "a" is a child of root, so this would close a loop. Both refused calls leave root without a
    // parent.
    EXPECT_THROW(root->transform()->SetParent(a->transform()), pf::ArgumentException);
    EXPECT_THROW(root->transform()->SetParent(root->transform()), pf::ArgumentException);
    EXPECT_EQ(root->Parent(), nullptr);
    // A dying child stays a child until the pass.
    engine->Step(0.01f);
    pf::Destroy(a);
    EXPECT_EQ(root->ChildCount(), 4);
    engine->Step(0.01f);
    EXPECT_EQ(ChildNames(root), "d,b,c");
}

TEST_F(SceneObjectTest, LayersAndTags) {
    auto* o = SceneObject::Create("O");
    auto* c = Child("C", o);
    EXPECT_EQ(pf::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(pf::LayerMask::NameToLayer("Nope"), -1);
    // Unknown names add no bit, so the mask is 1 | 32 = 33.
    EXPECT_EQ(pf::LayerMask::GetMask({"Default", "UI", "Nope"}), (1u << 0) | (1u << 5));
    // A layer is a bit position in a 32-bit mask, so only 0 to 31 are valid.
    EXPECT_THROW(o->SetLayer(32), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(o->SetLayer(-1), pf::ArgumentOutOfRangeException);
    pf::LayerMask::SetLayerName(9, "Interaction");
    o->SetLayerRecursively(pf::LayerMask::NameToLayer("Interaction"));
    EXPECT_EQ(c->Layer(), 9);
    // Layer names are static, so the custom one is removed before other tests can see it. A layer
    // without a name gives an empty string.
    pf::LayerMask::ResetNames();
    EXPECT_EQ(pf::LayerMask::LayerToName(9), "");
    EXPECT_EQ(o->Tag(), "Untagged");
    c->SetTag("MainCamera");
    EXPECT_TRUE(c->CompareTag("MainCamera"));
    EXPECT_EQ(SceneObject::FindWithTag("MainCamera"), c);
}

TEST_F(SceneObjectTest, RequiredComponentsAndOnePerObject) {
    pf::TypeRegistry::Register<Body, pf::Behaviour>("Test.Body");
    pf::TypeRegistry::Register<Needy, pf::Behaviour>("Test.Needy").Requires<Body>();
    pf::TypeRegistry::Register<Solo, pf::Behaviour>("Test.Solo").DisallowMultiple();
    // Registering Solo as the base lets the one-per-object rule set on Solo cover this subclass
    // too.
    pf::TypeRegistry::Register<SoloChild, Solo>("Test.SoloChild");
    auto* o = SceneObject::Create("O");
    ASSERT_NE(o->AddComponent<Needy>(), nullptr);
    ASSERT_EQ(o->Components().size(), 3u); // Transform, Body (first), Needy
    EXPECT_NE(dynamic_cast<Body*>(o->Components()[1].get()), nullptr);
    // A required component stays while its dependant does.
    pf::DestroyImmediate(o->GetComponent<Body>());
    // The destroy call is refused without an exception. Once Needy is gone, the same call removes
    // Body.
    EXPECT_NE(o->GetComponent<Body>(), nullptr);
    pf::DestroyImmediate(o->GetComponent<Needy>());
    pf::DestroyImmediate(o->GetComponent<Body>());
    EXPECT_EQ(o->GetComponent<Body>(), nullptr);

    EXPECT_NE(o->AddComponent<Solo>(), nullptr);
    // A second Solo is refused with a null result, so callers must check what AddComponent
    // returns.
    EXPECT_EQ(o->AddComponent<Solo>(), nullptr);
    EXPECT_EQ(o->AddComponent<SoloChild>(), nullptr); // a subclass counts as "such a component"
    EXPECT_EQ(o->GetComponents<Solo>().size(), 1u);
    pf::TypeRegistry::Clear();
}

TEST_F(SceneObjectTest, RectTransformReplacesThePlainOneAndKeepsPlacement) {
    auto* o = SceneObject::Create("O");
    auto* child = Child("C", o);
    o->transform()->SetLocalPosition({1, 2, 3});
    // Tracks the plain transform, which is destroyed by the replacement. Raw pointers to it taken
    // earlier would dangle, while the child's parent link is moved to the new one.
    Ref<pf::Transform> old = o->transform();
    auto* rt = o->AddComponent<pf::RectTransform>();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(o->transform(), rt);
    EXPECT_FALSE(old);
    EXPECT_TRUE(pf::Vector3::ExactlyEqual(rt->LocalPosition(), {1, 2, 3}));
    EXPECT_EQ(child->transform()->parent(), rt);
    EXPECT_EQ(o->AddComponent<pf::RectTransform>(), nullptr);
    // An object has exactly one transform, so adding another of either kind returns null.
    EXPECT_EQ(o->AddComponent<pf::Transform>(), nullptr);
}

TEST_F(SceneObjectTest, PersistentObjectsSurviveSceneUnload) {
    pf::Scene* first = engine->ActiveScene();
    auto* keep = SceneObject::Create("UI_Global");
    auto* keptChild = Child("Inner", keep);
    auto* lost = SceneObject::Create("Lost");
    lost->AddComponent<P1>();
    pf::DontDestroyOnLoad(keptChild); // the root above it moves
    EXPECT_EQ(keep->scene(), engine->PersistentScene());
    pf::Scene* second = engine->CreateScene("Battle", 2);
    // The last loaded scene cannot be unloaded, so a second one has to exist before the first can
    // go.
    engine->SetActiveScene(second);
    Ref<SceneObject> lostRef = lost;
    Take();
    engine->UnloadScene(first);
    EXPECT_EQ(Take(), (Strings{"Lost:P1.OnDisable", "Lost:P1.OnDestroy"}));
    EXPECT_FALSE(lostRef);
    // The path lookup also reaches objects in the persistent scene, and the child kept its place
    // under the moved root.
    EXPECT_EQ(SceneObject::Find("UI_Global/Inner"), keptChild);
    EXPECT_THROW(engine->UnloadScene(engine->PersistentScene()), pf::InvalidOperationException);
    EXPECT_THROW(engine->UnloadScene(second), pf::InvalidOperationException); // the last one
    EXPECT_EQ(SceneObject::Create("New")->scene(), second);
}
