/*
 * Checks how transforms turn local placement into world placement and back, through parents,
 * rotations, scales and anchored rects. The tests build small hierarchies with SceneObject::Create
 * or CreateUI, write one side through setters and read the other side back. Near compares within a
 * small tolerance, while Finite serves the cases where only the absence of NaN and infinity
 * matters. In the last rect test the changes pile up, so a result depends on the steps before it.
 */
#include "CoreTestSupport.h"

#include <cmath>
#include <functional>

#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"

using namespace coretest;
using pf::Quaternion;
using pf::SceneObject;
using pf::Vector3;

namespace {

class TransformTest : public EngineTest {};

::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
    // A NaN coordinate makes its comparison false, so a NaN result fails here and cannot pass as
    // close enough.
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

TEST_F(TransformTest, WorldPlacementComposesParentPositionRotationAndScale) {
    auto* parent = SceneObject::Create("P")->transform();
    auto* child = SceneObject::Create("C")->transform();
    child->SetParent(parent, false);
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0)); // forward (z) onto right (x)
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({0, 0, 1});
    struct Case {
        const char* what;
        Vector3 got, want;
    };
    // The calls in this table run while it is filled, before the child is moved below. Local (0,
    // 0, 1) is scaled to (0, 0, 2), turned onto x as (2, 0, 0) and shifted by the parent's 10,
    // which gives 12. A point one unit further along the child's z lands at 14. A direction
    // ignores scale and keeps length 1, while a vector takes the scale but no position and gets
    // length 2.
    const Case cases[] = {
        {"position", child->Position(), {12, 0, 0}},
        {"forward", child->Forward(), {1, 0, 0}},
        {"lossy scale", child->LossyScale(), {2, 2, 2}},
        {"point", child->TransformPoint({0, 0, 1}), {14, 0, 0}},
        {"inverse point", child->InverseTransformPoint({14, 0, 0}), {0, 0, 1}},
        {"direction", child->TransformDirection({0, 0, 1}), {1, 0, 0}},
        {"vector", child->TransformVector({0, 0, 1}), {2, 0, 0}},
        {"inverse vector", child->InverseTransformVector({2, 0, 0}), {0, 0, 1}},
        {"matrix point", child->LocalToWorldMatrix().MultiplyPoint3x4({0, 0, 1}), {14, 0, 0}},
        {"inverse matrix point", child->WorldToLocalMatrix().MultiplyPoint3x4({14, 0, 0}), {0, 0, 1}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(c.got, c.want)) << c.what;
    // Setting world values writes the local ones through the parent.
    child->SetPosition({10, 0, 4});
    // The offset from the parent is (0, 0, 4). Undoing the 90 degree turn gives (-4, 0, 0), and
    // dividing by the scale of 2 gives (-2, 0, 0).
    EXPECT_TRUE(Near(child->LocalPosition(), {-2, 0, 0}));
    child->SetRotation(Quaternion::identity);
    // To stand unturned in the world under a parent turned by 90, the child needs a local turn of
    // -90, which reads back as 270.
    EXPECT_TRUE(Near(child->LocalEulerAngles(), {0, 270, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    auto* parent = SceneObject::Create("P")->transform();
    parent->SetPosition({5, 5, 0});
    parent->SetEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 1, 1});
    // A new object for each pass, since the first one already hangs under the parent. The parent
    // is moved, turned and scaled, so keeping world values and keeping local values give different
    // results.
    for (bool stays : {true, false}) {
        auto* t = SceneObject::Create("T")->transform();
        t->SetPosition({1, 2, 3});
        t->SetEulerAngles({0, 30, 0});
        t->SetParent(parent, stays);
        if (stays) {
            EXPECT_TRUE(Near(t->Position(), {1, 2, 3}));
            EXPECT_TRUE(Near(t->EulerAngles(), {0, 30, 0}));
        } else {
            EXPECT_TRUE(Near(t->LocalPosition(), {1, 2, 3}));
            EXPECT_TRUE(Near(t->LocalEulerAngles(), {0, 30, 0}));
        }
    }
}

TEST_F(TransformTest, EulerAnglesAreNormalisedAndRotationsAddUp) {
    auto* t = SceneObject::Create("T")->transform();
    t->SetLocalEulerAngles({0, 300, 0});
    t->Rotate({0, 90, 0});
    // 300 + 90 = 390, which wraps round to 30.
    EXPECT_TRUE(Near(t->LocalEulerAngles(), {0, 30, 0}));
    t->SetLocalEulerAngles({-90 + 360 - 360, 0, 0}); // -90 reads 270
    EXPECT_TRUE(Near(t->LocalEulerAngles(), {270, 0, 0}));
    // Self adds about local axes; World about world axes.
    auto* u = SceneObject::Create("U")->transform();
    u->SetEulerAngles({0, 90, 0});
    u->Rotate(Vector3(1, 0, 0), 90, pf::Space::Self); // local x is world -z
    // The object faces world x, and 90 degrees about world -z swings x onto -y.
    EXPECT_TRUE(Near(u->Forward(), {0, -1, 0}));
    auto* w = SceneObject::Create("W")->transform();
    w->SetEulerAngles({0, 90, 0});
    w->Rotate(Vector3(1, 0, 0), 90, pf::Space::World);
    // Forward lies on the world x axis, so this turn leaves it alone. Only up shows the change,
    // going from y to z.
    EXPECT_TRUE(Near(w->Forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(w->Up(), {0, 0, 1}));
}

TEST_F(TransformTest, TranslateRotateAroundAndLookAt) {
    auto* t = SceneObject::Create("T")->transform();
    t->SetEulerAngles({0, 90, 0});
    t->Translate({0, 0, 2}); // along own forward (world +x)
    EXPECT_TRUE(Near(t->Position(), {2, 0, 0}));
    t->Translate({0, 0, 2}, pf::Space::World);
    EXPECT_TRUE(Near(t->Position(), {2, 0, 2}));
    t->SetPosition({1, 0, 0});
    t->SetRotation(Quaternion::identity);
    // Both position and rotation change: (1, 0, 0) swings round the origin to (0, 0, -1), and the
    // object itself turns by the same 90 degrees.
    t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    EXPECT_TRUE(Near(t->Position(), {0, 0, -1}));
    EXPECT_TRUE(Near(t->EulerAngles(), {0, 90, 0}));
    t->LookAt(Vector3(0, 0, 5));
    EXPECT_TRUE(Near(t->Forward(), {0, 0, 1}));
    const Quaternion before = t->Rotation();
    t->LookAt(t->Position()); // no direction: unchanged
    // Compared exactly, without a tolerance, because the rotation has to be left as it was and not
    // rebuilt as something close to it.
    EXPECT_TRUE(Quaternion::ExactlyEqual(before, t->Rotation()));
}

TEST_F(TransformTest, ZeroScaleGivesZeroNotNaNInInverseMappings) {
    auto* parent = SceneObject::Create("P")->transform();
    parent->SetLocalScale({1, 1, 0});
    auto* child = SceneObject::Create("C")->transform();
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 1, 1});
    EXPECT_TRUE(Finite(child->InverseTransformPoint({3, 4, 5})));
    // Dividing 5 by the z scale of 0 would give infinity. The flattened axis maps to 0 instead,
    // while x and y pass through unchanged.
    EXPECT_TRUE(Near(parent->InverseTransformPoint({3, 4, 5}), {3, 4, 0}));
    EXPECT_TRUE(Finite(parent->InverseTransformVector({1, 1, 1})));
    auto m = child->WorldToLocalMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(m[i]));
    auto* other = SceneObject::Create("O")->transform();
    other->SetParent(parent, true); // keeping world placement under a flat parent
    // No local z can bring back a world depth through a scale of 0, so the test asks for finite
    // values and not for exact ones.
    EXPECT_TRUE(Finite(other->LocalScale()));
    EXPECT_TRUE(Finite(other->LocalPosition()));
}

TEST_F(TransformTest, FindFollowsRelativePathsAndPlainNamesMatchDirectChildrenOnly) {
    auto* root = SceneObject::Create("Root");
    auto* panel = SceneObject::Create("Panel (1)");
    auto* button = SceneObject::Create("Ok Button");
    panel->transform()->SetParent(root->transform());
    button->transform()->SetParent(panel->transform());
    button->SetActive(false); // inactive ones are found
    struct Case {
        const char* path;
        SceneObject* want;
    };
    // A plain name is looked up among the direct children, so the grandchild is not found from the
    // root without its path. The empty segment between two slashes is skipped, and a first segment
    // that matches nothing ends in null even though the button exists.
    const Case cases[] = {
        {"Panel (1)", panel},
        {"Panel (1)/Ok Button", button},
        {"Ok Button", nullptr},
        {"Panel (1)//Ok Button", button},
        {"Nope/Ok Button", nullptr},
    };
    for (const auto& c : cases) {
        pf::Transform* got = root->transform()->Find(c.path);
        // Find gives null on a miss, so the result is tested before its object is asked for.
        EXPECT_EQ(got ? got->gameObject() : nullptr, c.want) << c.path;
    }
}

TEST_F(TransformTest, RectTransformPlacesByAnchorsInItsParentRect) {
    auto* canvas = SceneObject::CreateUI("Canvas");
    auto* crt = static_cast<pf::RectTransform*>(canvas->transform());
    crt->SetSizeDelta({800, 600});
    // Centred here, the canvas runs from (0, 0) to (800, 600) in world space, which makes the
    // corners below easy to read.
    crt->SetPosition({400, 300, 0});
    auto* item = SceneObject::CreateUI("Item");
    auto* rt = static_cast<pf::RectTransform*>(item->transform());
    rt->SetParent(crt, false);
    // Stretch across the top half, 10 px inset.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 10});
    rt->SetOffsetMax({-10, -10});
    const pf::Rect r = rt->GetRect();
    // The anchors span x from 0 to 800 and y from 300 to 600. Taking 10 off each edge leaves 800 -
    // 20 = 780 by 300 - 20 = 280.
    EXPECT_FLOAT_EQ(r.width, 780);
    EXPECT_FLOAT_EQ(r.height, 280);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is the lower left one and corner 2 the upper right one.
    EXPECT_TRUE(Near(corners[0], {10, 310, 0}));
    EXPECT_TRUE(Near(corners[2], {790, 590, 0}));
    // The parent grows: the stretched child follows.
    crt->SetSizeDelta({1000, 600});
    rt->GetWorldCorners(corners);
    // The canvas grows about its centre at x = 400 and now spans -100 to 900, so the inset right
    // edge sits at 900 - 10 = 890.
    EXPECT_TRUE(Near(corners[2], {890, 590, 0}));
    rt->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->GetRect().width, 100);
}

// A rect is kept between reads: each change that can move it, to itself or
// to any rect above it, is seen on the next read.
TEST_F(TransformTest, AKeptRectFollowsEveryChangeAboveOrOfItself) {
    auto* outer = SceneObject::CreateUI("Outer");
    auto* ort = static_cast<pf::RectTransform*>(outer->transform());
    ort->SetSizeDelta({400, 200});
    auto* middle = SceneObject::CreateUI("Middle");
    auto* mrt = static_cast<pf::RectTransform*>(middle->transform());
    mrt->SetParent(ort, false);
    mrt->SetAnchorMin({0, 0});
    mrt->SetAnchorMax({1, 1});
    mrt->SetSizeDelta({0, 0});
    auto* leaf = SceneObject::CreateUI("Leaf");
    auto* lrt = static_cast<pf::RectTransform*>(leaf->transform());
    lrt->SetParent(mrt, false);
    lrt->SetAnchorMin({0, 0});
    lrt->SetAnchorMax({0.5f, 1});
    lrt->SetSizeDelta({0, 0});
    // The outer 400 passes to the stretched middle, and the leaf takes half of it. This read comes
    // before the changes so that there is a kept rect for them to outdate.
    ASSERT_FLOAT_EQ(lrt->GetRect().width, 200);

    auto* other = SceneObject::CreateUI("Other");
    auto* otherRt = static_cast<pf::RectTransform*>(other->transform());
    otherRt->SetSizeDelta({1000, 50});
    // The order matters, as each case starts from the state the last one left. The middle goes
    // from 400 to 800 to 600, and the leaf follows with 400, 300 and then 600 on full anchors.
    // Setting 50 under 600 amounts to a size delta of -550. Under the 1000 wide parent the middle
    // is 1000 - 200 = 800 and the leaf 800 - 550 = 250. Its offsets are then 275 and -275, and
    // moving the lower one to -25 gives 800 - 275 + 25 = 550.
    const struct {
        const char* change;
        std::function<void()> apply;
        float width;
    } cases[] = {
        {"the outer rect grows", [&] { ort->SetSizeDelta({800, 200}); }, 400},
        {"the middle one is inset", [&] { mrt->SetOffsetMax({-200, 0}); }, 300},
        {"its own anchors widen", [&] { lrt->SetAnchorMax({1, 1}); }, 600},
        {"its own size is set", [&] { lrt->SetSizeWithCurrentAnchors(pf::RectTransform::Axis::Horizontal, 50); }, 50},
        {"the middle one moves under another parent", [&] { mrt->SetParent(otherRt, false); }, 250},
        {"its own offsets", [&] { lrt->SetOffsetMin({-25, 0}); }, 550},
    };
    for (const auto& c : cases) {
        c.apply();
        EXPECT_FLOAT_EQ(lrt->GetRect().width, c.width) << c.change;
    }
    // A copy of the leaf made under the outer rect (now 700 wide) takes its width from there,
    // while the leaf itself, under the middle rect (800 wide), keeps its own.
    ort->SetSizeDelta({700, 200});
    pf::SceneObject* copy = pf::Instantiate(leaf, outer->transform());
    ASSERT_NE(copy, nullptr);
    // The leaf's size delta is 550 - 800 = -250 by now, and the copy brings it along: 700 - 250 =
    // 450.
    EXPECT_FLOAT_EQ(static_cast<pf::RectTransform*>(copy->transform())->GetRect().width, 450);
    EXPECT_FLOAT_EQ(lrt->GetRect().width, 550);
}
