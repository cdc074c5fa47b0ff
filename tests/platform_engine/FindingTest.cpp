/*
 * Checks component and object searches against one small tree with an inactive leaf. Each test
 * builds a World, runs searches from its objects or across the scenes, and compares owner names or
 * pointers, so that the order of the hits is checked as well. The searches go down to children, up
 * to parents, over whole scenes and along slash-separated paths. One test repeats them on a tree
 * that waits for destruction.
 */
#include "CoreTestSupport.h"

#include "platform/engine/Finding.h"

using namespace coretest;
using pf::SceneObject;

namespace {

class FindingTest : public EngineTest {};

// Root(P1) { A(P2) { A1(P1, inactive) }, B(P1) }
struct World {
    SceneObject *root, *a, *a1, *b;
    // A is parented before B, and the expected pre-order lists rely on that sibling order.
    World() {
        root = SceneObject::Create("Root");
        a = SceneObject::Create("A");
        a1 = SceneObject::Create("A1");
        b = SceneObject::Create("B");
        a->transform()->SetParent(root->transform());
        a1->transform()->SetParent(a->transform());
        b->transform()->SetParent(root->transform());
        root->AddComponent<P1>();
        a->AddComponent<P2>();
        a1->AddComponent<P1>();
        b->AddComponent<P1>();
        a1->SetActive(false);
    }
};

// Turns hits into object names in search order, so a failing comparison prints names instead of
// pointers.
std::vector<std::string> Owners(const std::vector<P1*>& list) {
    std::vector<std::string> out;
    for (auto* p : list) out.push_back(p->Name());
    return out;
}

} // namespace

TEST_F(FindingTest, ComponentsInChildrenAreSelfFirstPreOrderWithTheInactiveFlag) {
    World w;
    EXPECT_EQ(Owners(w.root->GetComponentsInChildren<P1>()), (Strings{"Root", "B"}));
    EXPECT_EQ(Owners(w.root->GetComponentsInChildren<P1>(true)), (Strings{"Root", "A1", "B"}));
    // A carries no P1 itself and its child A1 is inactive, so there is no hit until the flag lets
    // A1 in.
    EXPECT_EQ(w.a->GetComponentInChildren<P1>(), nullptr);
    EXPECT_EQ(w.a->GetComponentInChildren<P1>(true)->Name(), "A1");
    // An inactive object is skipped, its active parent is not.
    EXPECT_EQ(w.a1->GetComponentInParent<P1>(), w.root->GetComponent<P1>());
    EXPECT_EQ(w.a1->GetComponentInParent<P1>(true), w.a1->GetComponent<P1>());
    EXPECT_EQ(w.b->GetComponentInParent<P1>()->Name(), "B"); // nearest: self first
    EXPECT_EQ(w.b->GetComponentInParent<P2>(), nullptr);
    // By base class.
    EXPECT_EQ(w.root->GetComponentsInChildren<pf::ScriptBehaviour>().size(), 3u);
}

TEST_F(FindingTest, FindersAcrossScenesSkipInactiveAndDyingObjects) {
    World w;
    auto* kept = SceneObject::Create("Kept");
    kept->AddComponent<P2>();
    pf::DontDestroyOnLoad(kept);
    EXPECT_EQ(pf::FindObjectOfType<P1>()->Name(), "Root");
    EXPECT_EQ(Owners(pf::FindObjectsOfType<P1>()), (Strings{"Root", "B"}));
    EXPECT_EQ(Owners(pf::FindObjectsOfType<P1>(true)), (Strings{"Root", "A1", "B"}));
    EXPECT_EQ(pf::FindObjectsOfType<P2>().size(), 2u); // the persistent scene counts
    engine->Step(0.01f);
    // The engine has stepped, so this only marks Root and the objects still exist. The searches
    // must leave out the whole subtree at once, B included, even when they start at Root itself.
    pf::Destroy(w.root);
    EXPECT_EQ(pf::FindObjectOfType<P1>(), nullptr);
    EXPECT_EQ(SceneObject::Find("B"), nullptr);
    EXPECT_EQ(w.root->GetComponentsInChildren<P1>().size(), 0u);
}

TEST_F(FindingTest, FindByNameOrPath) {
    World w;
    // The space, underscore and parentheses must be matched literally, since only the slash
    // separates path parts.
    auto* odd = SceneObject::Create("Navibar_Box (Clone)");
    odd->transform()->SetParent(w.b->transform());
    struct Case {
        const char* query;
        SceneObject* want;
    };
    // Without a leading slash the first part may match at any depth, so "B/..." starts from B
    // although B has a parent. With one, the first part must be a root, so "/A" fails. Empty
    // queries give null.
    const Case cases[] = {
        {"B", w.b},
        {"A1", nullptr},                        // inactive
        {"Root/B", w.b},
        {"/Root/A", w.a},
        {"/A", nullptr},                        // a leading slash needs a root
        {"B/Navibar_Box (Clone)", odd},
        {"Root/Navibar_Box (Clone)", nullptr},  // path parts are direct children
        {"", nullptr},
        {"/", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(SceneObject::Find(c.query), c.want) << c.query;
}
