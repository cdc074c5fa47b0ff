/*
 * Places colliders in a scene and asks the 2D and 3D physics queries what they find there. Helpers
 * build one object per collider, and results are compared by object name through Names. Expected
 * values are plain geometry on the placed shapes, with points chosen just inside or just outside
 * an edge. Query settings are global, so the fixture resets the 2D ones around each test, and
 * tests that change settings between table rows reset them there too.
 */
#include "platform/engine/Physics2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"

namespace pf {
namespace {

// Position, rotation and scale are set before the component is added, so the collider starts out
// at its final place. The angle is in degrees about z.
template <class C>
C* Make(const std::string& name, Vector3 position, float angleZ = 0.f, Vector3 scale = Vector3::one) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition(position);
    o->transform()->SetRotation(Quaternion::Euler(0.f, 0.f, angleZ));
    o->transform()->SetLocalScale(scale);
    return o->AddComponent<C>();
}

BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = Vector2::one) {
    auto* b = Make<BoxCollider2D>(name, position);
    b->SetSize(size);
    return b;
}

class Physics2DTest : public ::testing::Test {
protected:
    Physics2DTest() {
        SetLogEcho(false);
        Time::Reset();
        Input::Reset();
        Application::Reset();
        Physics2D::ResetSettings();
        // Belongs to the 3D queries and is not part of Physics2D's settings, so it needs a line of
        // its own.
        Physics::SetQueriesHitTriggers(true);
        engine = std::make_unique<Engine>();
    }
    ~Physics2DTest() override {
        // Done before the settings are reset, so that no scene is left when they change.
        engine.reset();
        Physics2D::ResetSettings();
        Time::Reset();
        Application::Reset();
        SetLogEcho(true);
    }

    // Keeps the order of the result, so comparing names also checks how a query sorts.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->Name());
        return out;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->Name());
        return out;
    }

    std::unique_ptr<Engine> engine;
};

// --- world shapes: one table of placed shapes and probe points ---

struct PointCase {
    const char* what;
    // Builds a new collider for each row; the row's owner is the loop, which destroys the object
    // before the next row.
    std::function<Collider2D*()> make;
    Vector2 point;
    bool inside;
};

TEST_F(Physics2DTest, WorldShapesFollowPositionRotationScaleAndOffset) {
    auto box2x1 = [] { return static_cast<Collider2D*>(Box("b", {0, 0, 0}, {2, 1})); };
    // Turned by 90 degrees, the 2 x 1 box is 1 wide and 2 tall: x from 4.5 to 5.5 and y from -1 to
    // 1.
    auto rotatedBox = [] {
        auto* b = Make<BoxCollider2D>("r", {5, 0, 0}, 90.f);
        b->SetSize({2, 1});
        return static_cast<Collider2D*>(b);
    };
    // The offset is scaled too: 1 becomes 2, which puts the centre at x = 12. The unit box doubles
    // to reach from 11 to 13, so its own origin at 10 lies outside.
    auto scaledOffsetBox = [] {
        auto* b = Make<BoxCollider2D>("s", {10, 0, 0}, 0.f, {2, 2, 1});
        b->SetOffset({1, 0});
        return static_cast<Collider2D*>(b);
    };
    // A circle stays round under uneven scale and takes the larger factor: the default radius 0.5
    // x 3 = 1.5 in both directions, although y is not scaled.
    auto stretchedCircle = [] {
        auto* c = Make<CircleCollider2D>("c", {20, 0, 0}, 0.f, {3, 1, 1});
        return static_cast<Collider2D*>(c);
    };
    // The ends are half circles of radius 0.5 centred at y = 1 and y = -1. The point 0.45 across
    // and 1.45 up is about 0.64 from the upper centre, so it misses, though a plain box would
    // contain it.
    auto capsule = [] {
        auto* c = Make<CapsuleCollider2D>("cap", {30, 0, 0});
        c->SetSize({1, 3});
        return static_cast<Collider2D*>(c);
    };
    // The centre is at (75, 45), with half length 135 and half height 73. The probe 134 along the
    // axis is inside and the one 74 above is outside.
    auto lyingCapsule = [] {
        auto* c = Make<CapsuleCollider2D>("cap", {30, 0, 0});
        c->SetSize({270, 146});
        c->SetOffset({45, 45});
        c->SetDirection(CapsuleDirection2D::Horizontal);
        return static_cast<Collider2D*>(c);
    };
    // The slope is the line where x + y = 2 in local terms: (0.5, 0.5) adds up to 1 and is inside,
    // (1.5, 1.5) adds up to 3 and is not.
    auto triangle = [] {
        auto* p = Make<PolygonCollider2D>("tri", {40, 0, 0});
        p->SetPoints({{0, 0}, {2, 0}, {0, 2}});
        return static_cast<Collider2D*>(p);
    };
    // Both paths run in the same direction, so the hole follows from one path lying within the
    // other, not from opposite winding.
    auto holed = [] {
        auto* p = Make<PolygonCollider2D>("hole", {50, 0, 0});
        p->SetPathCount(2);
        p->SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
        p->SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        return static_cast<Collider2D*>(p);
    };
    // One unit along the parent's turned x axis is (0.7071, 0.7071) in world terms. The child is
    // only 0.2 wide, so it cannot also cover (61, 0), where it would be without the rotation.
    auto childOfTurnedParent = [] {
        SceneObject* parent = SceneObject::Create("parent");
        parent->transform()->SetPosition({60, 0, 0});
        parent->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
        auto* b = Box("child", {0, 0, 0}, {0.2f, 0.2f});
        b->transform()->SetParent(parent->transform(), false);
        b->transform()->SetLocalPosition({1, 0, 0});
        return static_cast<Collider2D*>(b);
    };
    // The radius is added around the box: the side moves from 70.5 to 71. Corners are rounded
    // about (70.5, 0.5), from which (70.8, 0.8) is 0.42 away and (70.9, 0.9) is 0.57, beyond the
    // radius of 0.5.
    auto roundedBox = [] {
        auto* b = Box("round", {70, 0, 0});
        b->SetEdgeRadius(0.5f);
        return static_cast<Collider2D*>(b);
    };

    const std::vector<PointCase> cases = {
        {"box inside", box2x1, {0.9f, 0.4f}, true},
        {"box past the right edge", box2x1, {1.1f, 0}, false},
        {"box corner counts", box2x1, {1.f, 0.5f}, true},
        {"turned box is tall", rotatedBox, {5, 0.9f}, true},
        {"turned box is narrow", rotatedBox, {5.9f, 0}, false},
        {"scale moves the offset", scaledOffsetBox, {12.9f, 0.9f}, true},
        {"scaled box leaves its origin", scaledOffsetBox, {10.9f, 0}, false},
        {"circle takes the larger scale", stretchedCircle, {20, 1.4f}, true},
        {"circle radius scaled", stretchedCircle, {21.4f, 0}, true},
        {"circle outside", stretchedCircle, {21.6f, 0}, false},
        {"capsule top", capsule, {30, 1.4f}, true},
        {"capsule side", capsule, {30.45f, 1.f}, true},
        {"capsule rounded corner", capsule, {30.45f, 1.45f}, false},
        {"horizontal capsule end", lyingCapsule, {30 + 45 + 134, 45}, true},
        {"horizontal capsule above", lyingCapsule, {30 + 45, 45 + 74}, false},
        {"triangle inside", triangle, {40.5f, 0.5f}, true},
        {"triangle past the slope", triangle, {41.5f, 1.5f}, false},
        {"inner path is a hole", holed, {50, 0}, false},
        {"ring between the paths", holed, {51.5f, 0}, true},
        {"parent rotation places the child", childOfTurnedParent, {60.7071f, 0.7071f}, true},
        {"not at the unrotated place", childOfTurnedParent, {61, 0}, false},
        {"edge radius grows the side", roundedBox, {71.f, 0}, true},
        {"beyond the edge radius", roundedBox, {71.1f, 0}, false},
        {"rounded corner inside", roundedBox, {70.8f, 0.8f}, true},
        {"rounded corner outside", roundedBox, {70.9f, 0.9f}, false},
    };
    for (const auto& c : cases) {
        Collider2D* collider = c.make();
        EXPECT_EQ(collider->OverlapPoint(c.point), c.inside) << c.what;
        // Asks the world the same question as the collider itself. Comparing with the pointer
        // works for both outcomes, as a miss returns null.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == collider, c.inside) << c.what;
        // Has to be immediate: several shapes share a place, and a leftover one could answer for
        // the next row.
        DestroyImmediate(collider->gameObject());
    }
}

TEST_F(Physics2DTest, BoundsCoverTheTurnedShapeAtItsDepth) {
    // A 2 x 1 box turned upright around (3, 4) covers x from 2.5 to 3.5 and y from 3 to 5. The
    // depth of the bounds comes from the object's z.
    auto* b = Make<BoxCollider2D>("b", {3, 4, 7}, 90.f);
    b->SetSize({2, 1});
    Bounds bounds = b->Bounds();
    EXPECT_NEAR(bounds.Min().x, 2.5f, 1e-4);
    EXPECT_NEAR(bounds.Max().x, 3.5f, 1e-4);
    EXPECT_NEAR(bounds.Min().y, 3.f, 1e-4);
    EXPECT_NEAR(bounds.Max().y, 5.f, 1e-4);
    EXPECT_FLOAT_EQ(bounds.Center().z, 7.f);
}

TEST_F(Physics2DTest, PolygonPathsRefuseBadIndexes) {
    auto* p = Make<PolygonCollider2D>("p", {0, 0, 0});
    EXPECT_EQ(p->PathCount(), 1);
    EXPECT_THROW(p->GetPath(1), ArgumentOutOfRangeException);
    EXPECT_THROW(p->SetPath(-1, {}), ArgumentOutOfRangeException);
    EXPECT_THROW(p->SetPathCount(-1), ArgumentOutOfRangeException);
    // Two corners do not make a polygon, so the number of sides is refused like a bad index.
    EXPECT_THROW(p->CreatePrimitive(2), ArgumentOutOfRangeException);
    p->CreatePrimitive(6, {2, 2});
    EXPECT_EQ(p->GetTotalPointCount(), 6);
    // The hexagon has a corner pointing straight up at radius 2. With a flat side on top it would
    // reach only about 1.73, and 1.9 would be outside.
    EXPECT_TRUE(p->OverlapPoint({0, 1.9f}));
    EXPECT_FALSE(p->OverlapPoint({0, 2.1f}));
}

// --- ray casts ---

TEST_F(Physics2DTest, RaycastReportsTheEntryPointNormalDistanceAndFraction) {
    Box("box", {0, 0, 0}, {2, 1});
    // The direction has length 3 but is normalized, so 10 is a length in world units. The ray
    // meets the left side at x = -1 after 4 units, hence the fraction 4 / 10.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {3, 0}, 10.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Name(), "box");
    EXPECT_NEAR(hit.point.x, -1.f, 1e-5);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-5);
    EXPECT_NEAR(hit.distance, 4.f, 1e-5);
    EXPECT_NEAR(hit.fraction, 0.4f, 1e-5);
    EXPECT_EQ(hit.transform(), hit.collider->transform());

    // The side is 4 units away, just beyond this limit; the next ray points away from the box.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 3.9f));
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {-1, 0}));
    EXPECT_FLOAT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}).fraction, 0.f); // unlimited
}

TEST_F(Physics2DTest, RaycastMeetsRoundShapesOnTheirCurve) {
    Make<CircleCollider2D>("circle", {5, 0, 0})->SetRadius(1.f);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 4.f, 1e-5);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-5);

    auto* cap = Make<CapsuleCollider2D>("cap", {20, 0, 0});
    cap->SetSize({3, 1});
    cap->SetDirection(CapsuleDirection2D::Horizontal);
    // At x = 20.5 the ray meets the straight top, which runs from 19 to 21 at y = 0.5. That gives
    // 5 - 0.5 = 4.5 and a normal straight up.
    hit = Physics2D::Raycast({20.5f, 5}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4);

    auto* round = Box("round", {40, 0, 0});
    round->SetEdgeRadius(0.5f);
    // The side at 39.5 is moved out to 39 by the edge radius, 4 units from the start.
    hit = Physics2D::Raycast({35, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.f, 1e-4);
}

TEST_F(Physics2DTest, RaycastAllSortsByDistanceAndRaycastTakesTheNearest) {
    // Created out of order on purpose of the check: a result in creation order would give "far"
    // first.
    Box("far", {9, 0, 0});
    Box("near", {3, 0, 0});
    Box("middle", {6, 0, 0});
    Box("off the line", {6, 5, 0});
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "middle", "far"}));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->Name(), "near");
}

TEST_F(Physics2DTest, QueriesSkipWhatTheyShouldNot) {
    struct Case {
        const char* what;
        std::function<void(BoxCollider2D*)> change;
        // Layers are bits, so layer 8 is refused by the mask 1u << 9, and layer 31 needs an
        // unsigned 1 for its shift.
        std::uint32_t mask;
        bool hit;
    };
    const std::vector<Case> cases = {
        {"plain", [](BoxCollider2D*) {}, Physics2D::DefaultRaycastLayers, true},
        {"disabled", [](BoxCollider2D* b) { b->SetEnabled(false); }, Physics2D::DefaultRaycastLayers, false},
        {"inactive object", [](BoxCollider2D* b) { b->gameObject()->SetActive(false); },
         Physics2D::DefaultRaycastLayers, false},
        {"inactive parent", [](BoxCollider2D* b) {
             SceneObject* p = SceneObject::Create("p");
             b->transform()->SetParent(p->transform());
             p->SetActive(false);
         }, Physics2D::DefaultRaycastLayers, false},
        {"layer outside the mask", [](BoxCollider2D* b) { b->gameObject()->SetLayer(8); }, 1u << 9, false},
        {"layer in the mask", [](BoxCollider2D* b) { b->gameObject()->SetLayer(31); }, 1u << 31, true},
        {"ignore-raycast layer by default", [](BoxCollider2D* b) { b->gameObject()->SetLayer(2); },
         Physics2D::DefaultRaycastLayers, false},
        {"ignore-raycast layer asked for", [](BoxCollider2D* b) { b->gameObject()->SetLayer(2); },
         Physics2D::AllLayers, true},
        {"trigger hit by default", [](BoxCollider2D* b) { b->SetIsTrigger(true); }, Physics2D::AllLayers, true},
        {"trigger skipped when asked", [](BoxCollider2D* b) {
             b->SetIsTrigger(true);
             Physics2D::SetQueriesHitTriggers(false);
         }, Physics2D::AllLayers, false},
        {"body not simulated", [](BoxCollider2D* b) {
             b->gameObject()->AddComponent<Rigidbody2D>()->SetSimulated(false);
         }, Physics2D::AllLayers, false},
        {"dying", [](BoxCollider2D* b) {
             // Destroy removes at once unless the application is playing. Playing is switched on
             // so that the object is still there, marked as dying, when the queries run.
             Application::SetIsPlaying(true);
             Destroy(b->gameObject());
         }, Physics2D::AllLayers, false},
    };
    for (const auto& c : cases) {
        BoxCollider2D* b = Box("target", {3, 0, 0});
        c.change(b);
        EXPECT_EQ(static_cast<bool>(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::Infinity, c.mask)), c.hit)
            << c.what;
        // The point query must agree with the ray cast in each row, so both apply the same
        // filters.
        EXPECT_EQ(Physics2D::OverlapPointAll({3, 0}, c.mask).size(), c.hit ? 1u : 0u) << c.what;
        // Rows may change the trigger setting, the playing flag and the scene. All three are put
        // back here so that each row starts alike.
        Physics2D::ResetSettings();
        Application::SetIsPlaying(false);
        engine->ResetForTests();
    }
}

TEST_F(Physics2DTest, RaysStartingInsideHitAtTheOriginUnlessToldNotTo) {
    Box("around", {0, 0, 0}, {4, 4});
    Box("ahead", {5, 0, 0});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    // The box holding the origin counts as hit at distance 0, ahead of the one in front. There is
    // no side to take a normal from, so it points back against the ray.
    EXPECT_EQ(hit.collider->Name(), "around");
    EXPECT_FLOAT_EQ(hit.distance, 0.f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-6);

    // Now a collider that contains the origin is left out altogether, and the ray goes on to the
    // next one.
    Physics2D::SetQueriesStartInColliders(false);
    hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Name(), "ahead");
}

TEST_F(Physics2DTest, ZeroDirectionPicksWhatLiesUnderThePoint) {
    // A screen ray of an orthographic camera looks along z: its xy direction is zero.
    Box("under", {1, 1, 0});
    Box("beside", {3, 1, 0});
    Ray screenRay({1.2f, 1.1f, -10.f}, {0, 0, 1});
    // Only x and y of the ray are used, so this asks about the point (1.2, 1.1), which is inside
    // "under" (0.5 to 1.5 both ways).
    RaycastHit2D hit = Physics2D::Raycast(screenRay.Origin(), screenRay.Direction());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Name(), "under");
    // With a zero direction nothing is swept, so a point over empty space finds nothing however
    // long the ray may be.
    EXPECT_EQ(Physics2D::RaycastAll({5, 5}, Vector2::zero).size(), 0u);
}

// Each collider is tested where the 3D ray crosses the plane at that object's z, so flat shapes
// gain a depth order. From z = -10 the planes at 0 and 5 are 10 and 15 away.
TEST_F(Physics2DTest, GetRayIntersectionMeetsEachColliderAtItsDepth) {
    Box("front", {1, 0, 0});
    Box("back", {1, 0, 5});
    Box("aside", {3, 0, 0});
    Ray straight({1, 0, -10}, {0, 0, 1});
    auto hits = Physics2D::GetRayIntersectionAll(straight);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"front", "back"}));
    EXPECT_NEAR(hits[0].distance, 10.f, 1e-4);
    EXPECT_NEAR(hits[1].distance, 15.f, 1e-4);
    // A limit of 12 lies between the two distances and leaves only "front".
    EXPECT_EQ(Physics2D::GetRayIntersection(straight, 12.f).collider->Name(), "front");
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(straight, 12.f).size(), 1u);

    // Slanted: crosses z = 0 at x = 3.
    Ray slanted({0, 0, -10}, {0.3f, 0, 1});
    // By z = 5 the ray has moved on to x = 4.5, well past "back", so "aside" is the only hit.
    RaycastHit2D hit = Physics2D::GetRayIntersection(slanted);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Name(), "aside");
    EXPECT_NEAR(hit.point.x, 3.f, 1e-4);

    // Away from every plane.
    EXPECT_FALSE(Physics2D::GetRayIntersection(Ray({1, 0, -10}, {0, 0, -1})));
    // Parallel to the planes: a 2D cast at the ray's own depth.
    EXPECT_EQ(Physics2D::GetRayIntersection(Ray({-5, 0, 5}, {1, 0, 0})).collider->Name(), "back");
}

TEST_F(Physics2DTest, OverlapPointAllListsInCreationOrderAndOverlapPointTakesTheLowestDepth) {
    Box("first", {0, 0, 3});
    Box("second", {0, 0, -2});
    auto* third = Box("third", {0, 0, 1});
    third->gameObject()->SetLayer(5);
    Box("elsewhere", {9, 9, 0});

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})), (std::vector<std::string>{"first", "second", "third"}));
    // A single result goes to the smallest z, here -2, not to the collider created first.
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->Name(), "second");
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f}, 1u << 5)), (std::vector<std::string>{"third"}));
    // The last two arguments bound the depth: z = 3 and z = 1 are within 0 to 5, while z = -2 is
    // dropped.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f}, Physics2D::AllLayers, 0.f, 5.f)),
              (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(Physics2DTest, OverlapShapesFindWhatTheyTouch) {
    Box("a", {0, 0, 0});
    Make<CircleCollider2D>("b", {3, 0, 0});
    struct Case {
        const char* what;
        std::vector<Collider2D*> found;
        std::vector<std::string> expected;
    };
    // The queries run while the table is being built, so both shapes must exist before it. The
    // first circle reaches from 0.4 to 2.6 and touches a's side at 0.5 and b's at 2.5; the smaller
    // one stops at 1 and 2.
    const std::vector<Case> cases = {
        {"circle reaching both", Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f), {"a", "b"}},
        {"circle between them", Physics2D::OverlapCircleAll({1.5f, 0}, 0.5f), {}},
        {"turned box reaching a", Physics2D::OverlapBoxAll({0.9f, 0}, {1, 0.1f}, 0.f), {"a"}},
        {"turned box standing up", Physics2D::OverlapBoxAll({0.9f, 0}, {1, 0.1f}, 90.f), {}},
        {"area over both", Physics2D::OverlapAreaAll({3, 1}, {-1, -1}), {"a", "b"}},
        {"area inside a", Physics2D::OverlapAreaAll({-0.1f, -0.1f}, {0.1f, 0.1f}), {"a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Names(c.found), c.expected) << c.what;
}

// --- 3D box colliders ---

TEST_F(Physics2DTest, PhysicsRaycastHitsTheNearestBoxAndGivesItsTag) {
    SceneObject* near = SceneObject::Create("wheel");
    near->SetTag("InventoryCollider");
    near->transform()->SetPosition({0, 0, 5});
    auto* box = near->AddComponent<BoxCollider>();
    box->SetSize({4, 4, 2});
    SceneObject* far = SceneObject::Create("wall");
    far->transform()->SetPosition({0, 0, 20});
    far->AddComponent<BoxCollider>()->SetSize({50, 50, 1});

    RaycastHit hit;
    // Off centre at (1, 1) but still within the 4 x 4 face. The box is 2 deep around z = 5, so its
    // front is at 4, 14 units from the start.
    ASSERT_TRUE(Physics::Raycast(Ray({1, 1, -10}, {0, 0, 1}), hit));
    EXPECT_TRUE(hit.transform()->gameObject()->CompareTag("InventoryCollider"));
    EXPECT_NEAR(hit.distance, 14.f, 1e-4);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-5);

    auto all = Physics::RaycastAll(Ray({1, 1, -10}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->Name(), "wall");

    box->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Ray({1, 1, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->Name(), "wall");
    near->SetActive(true);
    // Enabled again before the object is deactivated, so that the next miss is due to the inactive
    // object alone.
    box->SetEnabled(true);
    near->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(Ray({1, 1, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->Name(), "wall");
    // "wheel" is inactive and the front of "wall", at z = 19.5, is 29.5 away, beyond the limit of
    // 25. The mask admits layer 3 only.
    EXPECT_FALSE(Physics::Raycast(Ray({1, 1, -10}, {0, 0, 1}), 25.f, 1u << 3));
}

TEST_F(Physics2DTest, PhysicsRaycastSeesTurnedScaledBoxesAndNotFromInside) {
    SceneObject* o = SceneObject::Create("turned");
    o->transform()->SetPosition({10, 0, 0});
    o->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    o->transform()->SetLocalScale({1, 1, 4});
    auto* box = o->AddComponent<BoxCollider>();
    box->SetCenter({0, 0, 0.25f});
    // Local z (4 units long, centred 1 unit along it) now runs along world x.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
    // The centre moves to x = 11 and the half length is 2, so the box covers 9 to 13. Without the
    // scaled centre the distance would be 8.
    EXPECT_NEAR(hit.distance, 9.f, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4);
    // Unlike the 2D ray cast with its default setting, the 3D one gives no hit for a box that
    // contains the origin.
    EXPECT_FALSE(Physics::Raycast(Ray({10, 0, 0}, {1, 0, 0}), hit)); // starts inside

    box->SetIsTrigger(true);
    // The argument of the call wins over the global setting, both here, where triggers are
    // allowed, and below with Collide, where they are not.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), Physics::Infinity, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0})));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), Physics::Infinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    // The fixture's destructor does not restore this one, so the test does it itself.
    Physics::SetQueriesHitTriggers(true);
}

} // namespace
} // namespace pf
