/*
 * Pins down how ZuObjectFinder searches a scene tree by name, path and component, and how it adds,
 * copies and attaches. SetUp builds the same tree of seven objects for each test and keeps the
 * error-level log lines, so a test can check both the result and whether a miss was reported. The
 * walk order follows the order in which SetUp creates the children. Several lookups take a pf::Ref
 * slot that is consulted before the tree, so the order of calls on one slot matters.
 */
#include "core/app/ZuObjectFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/EmptyScene.h"

namespace {

struct FinderMarker : pf::ScriptBehaviour {
    int value = 0;
};
// SetUp puts none in the tree, so a lookup for it misses until a test adds one.
struct Other : pf::ScriptBehaviour {};
// Destroys itself inside its creation call, so adding it fails.
struct Refusing : pf::ScriptBehaviour {
    void Awake() override { pf::DestroyImmediate(this); }
};

class ObjectFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::TypeRegistry::Register<FinderMarker>("ObjectFinderTest.Marker");
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Lower levels are dropped, so an empty list means no error, not a silent log.
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        // root
        //   a
        //     a1 (FinderMarker)
        //       a11 (FinderMarker)
        //   b (FinderMarker)
        //     x
        //   x
        root = pf::SceneObject::Create("root");
        a = Child(root, "a");
        a1 = Child(a, "a1");
        a11 = Child(a1, "a11");
        b = Child(root, "b");
        bx = Child(b, "x");
        // Created after b, so a depth-first walk meets b's x before this one.
        x = Child(root, "x");
        a1->AddComponent<FinderMarker>()->value = 1;
        a11->AddComponent<FinderMarker>()->value = 11;
        b->AddComponent<FinderMarker>()->value = 2;
    }
    // The log view captures this fixture, so the log is reset while the fixture still exists.
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    static pf::SceneObject* Child(pf::SceneObject* parent, const std::string& name) {
        pf::SceneObject* child = pf::SceneObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    // Looks for a substring in the errors kept since SetUp or the last clear; a test that starts a
    // new phase clears the list first.
    bool Logged(const std::string& text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    pf::Engine engine;
    std::vector<std::string> errors;
    pf::SceneObject *root, *a, *a1, *a11, *b, *bx, *x;
};

TEST_F(ObjectFinderTest, FindChildIsDepthFirstFromTheParentItself) {
    EXPECT_EQ(ZuObjectFinder::FindChild(root, "root"), root);
    EXPECT_EQ(ZuObjectFinder::FindChild(root, "x"), bx) << "b's child comes before root's later child";
    EXPECT_EQ(ZuObjectFinder::FindChild(root, "a11"), a11);
    EXPECT_EQ(ZuObjectFinder::FindChild(root, "A11"), nullptr) << "names compare exactly";
    a->SetActive(false);
    EXPECT_EQ(ZuObjectFinder::FindChild(root, "a11"), a11) << "inactive objects are searched";
    EXPECT_TRUE(errors.empty());

    // The cast picks the SceneObject overload; a bare nullptr would fit the Transform one as well.
    EXPECT_EQ(ZuObjectFinder::FindChild(static_cast<pf::SceneObject*>(nullptr), "a"), nullptr);
    EXPECT_TRUE(Logged("a")) << "an absent parent is logged naming the child";
}

TEST_F(ObjectFinderTest, FindChildByPathTakesDirectChildrenForAPlainName) {
    EXPECT_EQ(ZuObjectFinder::FindChild(root->transform(), "a/a1/a11"), a11);
    // A plain name is a path of one step and gives root's own x, where the SceneObject overload
    // gives b's x.
    EXPECT_EQ(ZuObjectFinder::FindChild(root->transform(), "x"), x);
    EXPECT_EQ(ZuObjectFinder::FindChild(root->transform(), "a1"), nullptr);
    EXPECT_TRUE(Logged("Failed to find child from a1"));
    EXPECT_EQ(ZuObjectFinder::FindComponent<FinderMarker>(root->transform(), "a/a1")->value, 1);
    // The path resolves here; it is the FinderMarker that x lacks, hence the different message.
    EXPECT_EQ(ZuObjectFinder::FindComponent<FinderMarker>(root->transform(), "x"), nullptr);
    EXPECT_TRUE(Logged("Failed to retrieve component from x"));
}

TEST_F(ObjectFinderTest, FindChildsCollectsEveryMatchInWalkOrder) {
    // The list starts with one entry to show that matches are appended and nothing is cleared.
    std::vector<pf::SceneObject*> list{a};
    ZuObjectFinder::FindChilds(root, "x", list);
    EXPECT_EQ(list, (std::vector<pf::SceneObject*>{a, bx, x}));
    ZuObjectFinder::FindChilds(root, "nothing", list);
    EXPECT_EQ(list.size(), 3u);
    ZuObjectFinder::FindChilds(a1, "a1", list);
    EXPECT_EQ(list.back(), a1) << "the object itself counts";
}

TEST_F(ObjectFinderTest, ALiveSlotIsReturnedWhateverIsAskedAndADestroyedOneSearchesAgain) {
    pf::Ref<FinderMarker> slot;
    // The empty slot makes this call search, find b's 2 and store it. The next two calls name
    // other objects and still get 2, since a live slot answers before the name is used.
    EXPECT_EQ(ZuObjectFinder::FindComponent(root, "b", slot, false)->value, 2);
    EXPECT_EQ(ZuObjectFinder::FindComponent(root, "a1", slot, false)->value, 2) << "the cache wins";
    EXPECT_EQ(ZuObjectFinder::FindComponent("a11", slot, false)->value, 2);

    // Once its component is destroyed the Ref no longer counts as live, so the next call searches,
    // finds a1's 1 and refills the slot.
    pf::DestroyImmediate(b->GetComponent<FinderMarker>());
    EXPECT_EQ(ZuObjectFinder::FindComponent(root, "a1", slot, false)->value, 1);
    EXPECT_EQ(slot->value, 1);
}

TEST_F(ObjectFinderTest, AMissingComponentLeavesNoneOrIsAddedByTheFlag) {
    pf::Ref<FinderMarker> slot;
    // The object a exists without a marker: with the flag false the miss is logged, nothing is
    // added and the slot stays empty.
    EXPECT_EQ(ZuObjectFinder::FindComponent("a", slot, false), nullptr);
    EXPECT_FALSE(slot);
    EXPECT_TRUE(Logged("Not found Component of a"));
    EXPECT_EQ(a->GetComponent<FinderMarker>(), nullptr);

    FinderMarker* added = ZuObjectFinder::FindComponent("a", slot, true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(slot.Get(), added);
    EXPECT_EQ(added->gameObject(), a);

    errors.clear();
    pf::Ref<Other> other(root->AddComponent<Other>());
    EXPECT_EQ(ZuObjectFinder::FindComponent("nobody", other, false), other.Get()) << "a live slot is not searched";
    pf::Ref<Other> empty;
    // Even with the flag true there is no object of this name to add to, so the result is null.
    EXPECT_EQ(ZuObjectFinder::FindComponent("nobody", empty, true), nullptr);
    EXPECT_TRUE(Logged("nobody"));
}

TEST_F(ObjectFinderTest, TheObjectAndSlotlessFormsLogTheirOwnMisses) {
    pf::Ref<FinderMarker> slot;
    EXPECT_EQ(ZuObjectFinder::FindComponent(static_cast<pf::SceneObject*>(nullptr), slot, false), nullptr);
    EXPECT_EQ(errors.size(), 1u) << "no object was given";
    EXPECT_EQ(ZuObjectFinder::FindComponent(x, slot, false), nullptr);
    // This form is given an object and no name, so the whole line is compared and has no name at
    // its end.
    EXPECT_EQ(errors.back(), "Not found Component");
    EXPECT_NE(ZuObjectFinder::FindComponent(x, slot, true), nullptr);

    errors.clear();
    EXPECT_EQ(ZuObjectFinder::FindComponent<FinderMarker>(root, "missing", false), nullptr);
    EXPECT_TRUE(errors.empty()) << "a missing descendant under a present parent logs nothing";
    EXPECT_EQ(ZuObjectFinder::FindComponent<Other>(root, "a", false), nullptr);
    EXPECT_TRUE(Logged("Not found Component of a"));
    EXPECT_NE(ZuObjectFinder::FindComponent<Other>(root, "a", true), nullptr);
}

TEST_F(ObjectFinderTest, FindComponentInChildTakesTheFirstBranchDeepestFirstAndNeverTheParent) {
    root->AddComponent<FinderMarker>()->value = 100;
    // The slot is live with 100, yet the call returns and stores 1: unlike FindComponent, this
    // form does not serve the slot as a cache. The marker on root itself is skipped, and a1's 1
    // wins over a11's 11 further down.
    pf::Ref<FinderMarker> slot(root->GetComponent<FinderMarker>());
    // a holds no FinderMarker, so its branch is searched below it first: a1 (1).
    EXPECT_EQ(ZuObjectFinder::FindComponentInChild(root, slot, true)->value, 1);
    EXPECT_EQ(slot->value, 1);

    pf::Ref<Other> none;
    EXPECT_EQ(ZuObjectFinder::FindComponentInChild(root, none, true), nullptr);
    EXPECT_FALSE(none);
    // The true passed above adds nothing on a miss, again unlike FindComponent's flag.
    for (pf::SceneObject* o : {root, a, a1, a11, b, bx, x}) EXPECT_EQ(o->GetComponent<Other>(), nullptr) << o->Name();
}

TEST_F(ObjectFinderTest, FindComponentsInchildStopsEachBranchAtTheNearest) {
    root->AddComponent<FinderMarker>()->value = 100;
    std::vector<FinderMarker*> list;
    ZuObjectFinder::FindComponentsInchild(root, list);
    std::vector<int> values;
    for (FinderMarker* m : list) values.push_back(m->value);
    // The 100 on root is collected and does not stop the search below it; a1 does end its branch,
    // so 11 is absent, and b adds 2.
    EXPECT_EQ(values, (std::vector<int>{100, 1, 2})) << "a11 lies below a1";
}

TEST_F(ObjectFinderTest, AddComponentSetsTheActivityOrReportsTheFailure) {
    Other* added = ZuObjectFinder::AddComponent<Other>(x, false);
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(x->ActiveSelf());

    // Refusing is gone before the call returns, so the result is null and the false is not applied
    // to bx.
    EXPECT_EQ(ZuObjectFinder::AddComponent<Refusing>(bx, false), nullptr);
    EXPECT_TRUE(bx->ActiveSelf()) << "a failed add changes nothing";
    EXPECT_TRUE(Logged("Failed AddComponent (x)"));
}

TEST_F(ObjectFinderTest, CopyComponentCopiesTheSettingsOntoTheDestination) {
    FinderMarker* copy = ZuObjectFinder::CopyComponent<FinderMarker>(a11->GetComponent<FinderMarker>(), x);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), x);
    EXPECT_EQ(copy->value, 11);
    EXPECT_EQ(ZuObjectFinder::CopyComponent<Other>(a11->GetComponent<FinderMarker>(), bx), nullptr) << "not an Other";
}

TEST_F(ObjectFinderTest, AttachPlacesTheChildAtTheOriginOrChangesNothing) {
    // These values are away from the defaults, so a reset can be told from an untouched transform.
    x->transform()->SetLocalPosition(pf::Vector3{5.0f, 6.0f, 0.0f});
    x->transform()->SetLocalScale(pf::Vector3{2.0f, 2.0f, 2.0f});
    a->transform()->SetLocalPosition(pf::Vector3{1.0f, 1.0f, 0.0f});

    ZuObjectFinder::Attach("nowhere", x);
    EXPECT_EQ(x->Parent(), root);
    EXPECT_TRUE(Logged("nowhere"));

    ZuObjectFinder::Attach("a", x);
    EXPECT_EQ(x->Parent(), a);
    // A local zero under a would put x at (1, 1, 0), so it is the world position that ends at the
    // origin; the local scale goes from 2 back to 1.
    EXPECT_TRUE(pf::Vector3::ExactlyEqual(x->transform()->Position(), pf::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(pf::Vector3::ExactlyEqual(x->transform()->LocalScale(), pf::Vector3{1.0f, 1.0f, 1.0f}));
}

} // namespace
