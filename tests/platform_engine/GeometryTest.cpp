/*
 * Pins down the edge rules and the arithmetic of rectangles, boxes, rays and planes. The tests
 * share no state: each builds small shapes with round numbers and compares the results with values
 * that can be worked out by hand. Tables of cases hold the borders, such as touching edges,
 * parallel rays and negative sizes, where an implementation is most easily off by one comparison.
 */
#include <gtest/gtest.h>

#include "platform/engine/Bounds.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"

#include "tests/platform_engine/MathExpect.h"

using pf::Bounds;
using pf::Plane;
using pf::Ray;
using pf::Ray2D;
using pf::Rect;
using pf::RectInt;
using pf::Vector2;
using pf::Vector2Int;
using pf::Vector3;
using mathexpect::ExpectNear;

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    Rect r{0.f, 0.f, 10.f, 5.f};
    struct Case { Vector2 p; bool inside; };
    const Case cases[] = {
        {{0.f, 0.f}, true},   {{9.99f, 4.99f}, true}, {{10.f, 0.f}, false},
        {{5.f, 5.f}, false},  {{-0.01f, 1.f}, false}, {{5.f, 2.5f}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;

    // A negative size contains nothing unless inverse rects are allowed.
    Rect flipped{10.f, 5.f, -10.f, -5.f};
    EXPECT_FALSE(flipped.Contains(Vector2(5.f, 1.f)));
    EXPECT_TRUE(flipped.Contains(Vector3(5.f, 1.f, 0.f), true));
    // The flipped rect covers x 0 to 10 and y 0 to 5. Its larger x edge stays excluded even though
    // the rect starts there.
    EXPECT_FALSE(flipped.Contains(Vector3(10.f, 1.f, 0.f), true));
}

TEST(Rect, OverlapsIsStrictAndEdgesMoveIndependently) {
    Rect r{0.f, 0.f, 10.f, 5.f};
    EXPECT_FALSE(r.Overlaps({10.f, 0.f, 5.f, 5.f})); // touching
    EXPECT_TRUE(r.Overlaps({9.f, 4.f, 5.f, 5.f}));
    EXPECT_FALSE(r.Overlaps({0.f, 6.f, 5.f, 5.f}));
    // A width of -4 from x = 12 covers 8 to 12, which crosses r, but it counts only when inverse
    // rects are allowed.
    EXPECT_FALSE(r.Overlaps({12.f, 0.f, -4.f, 5.f}));
    EXPECT_TRUE(r.Overlaps({12.f, 0.f, -4.f, 5.f}, true));

    Rect m = Rect::MinMaxRect(1.f, 2.f, 4.f, 6.f);
    EXPECT_EQ(m, Rect(1.f, 2.f, 3.f, 4.f));
    EXPECT_TRUE(Vector2::ExactlyEqual(m.Center(), {2.5f, 4.f}));
    m.SetXMin(0.f); // keeps xMax at 4
    EXPECT_EQ(m, Rect(0.f, 2.f, 4.f, 4.f));
    // The lower edge stays at 2, so the height becomes 10 - 2 = 8.
    m.SetYMax(10.f);
    EXPECT_EQ(m.height, 8.f);
    // Moves without resizing: half of 4 by 8 is 2 by 4, which puts the corner at (-2, -4).
    m.SetCenter({0.f, 0.f});
    EXPECT_EQ(m, Rect(-2.f, -4.f, 4.f, 8.f));
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13; the tie goes to the even
    // digit.
    EXPECT_EQ(Rect(1.f, 2.5f, 3.f, 0.125f).ToString(), "(x:1.00, y:2.50, width:3.00, height:0.12)");
}

TEST(Rect, NormalizedCoordinatesClamp) {
    Rect r{10.f, 10.f, 20.f, 20.f};
    // (15 - 10) / 20 is 0.25 and (30 - 10) / 20 is 1.
    EXPECT_TRUE(Vector2::ExactlyEqual(Rect::PointToNormalized(r, {15.f, 30.f}), {0.25f, 1.f}));
    EXPECT_TRUE(Vector2::ExactlyEqual(Rect::PointToNormalized(r, {50.f, 0.f}), {1.f, 0.f}));
    // The 2 is clamped to 1, so y ends at the far edge, 10 + 20 = 30.
    EXPECT_TRUE(Vector2::ExactlyEqual(Rect::NormalizedToPoint(r, {0.5f, 2.f}), {20.f, 30.f}));
    // A rect of zero size must give 0 on both axes, where a plain division would be 0 by 0 or
    // worse.
    EXPECT_TRUE(Vector2::ExactlyEqual(Rect::PointToNormalized(Rect{}, {1.f, 1.f}), {0.f, 0.f}));
}

TEST(RectInt, UsesOrderedEdgesAndClampsToBounds) {
    RectInt r{0, 0, 3, 3};
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({2, 2}));
    EXPECT_FALSE(r.Contains({3, 0}));
    EXPECT_FALSE(r.Contains({0, -1}));
    // Covers x 0 to 3. Integer rects put their edges in order by themselves, with no flag as in
    // Rect.
    RectInt flipped{3, 0, -3, 3};
    EXPECT_TRUE(flipped.Contains({1, 1}));
    EXPECT_EQ(flipped.Min(), Vector2Int(0, 0));
    EXPECT_TRUE(r.Overlaps({2, 2, 5, 5}));
    EXPECT_FALSE(r.Overlaps({3, 0, 5, 5}));

    RectInt c{-2, 1, 10, 10};
    c.ClampToBounds({0, 0, 5, 5});
    // The rect reaches from -2 to 8 in x and from 1 to 11 in y; what lies within 0 to 5 is 5 wide
    // and 4 high.
    EXPECT_EQ(c, RectInt(0, 1, 5, 4));
    RectInt outside{20, 20, 3, 3};
    outside.ClampToBounds({0, 0, 5, 5});
    // A rect wholly outside collapses to zero size at the nearest corner of the bounds.
    EXPECT_EQ(outside, RectInt(5, 5, 0, 0));
}

TEST(Bounds, MinMaxContainsAndEncapsulate) {
    // The second argument is the full size, so the extents are half of it.
    Bounds b{Vector3::zero, {2.f, 2.f, 2.f}};
    ExpectNear(b.Extents(), Vector3::one);
    ExpectNear(b.Min(), -Vector3::one);
    EXPECT_TRUE(b.Contains({1.f, 1.f, 1.f})); // on the surface
    EXPECT_FALSE(b.Contains({1.01f, 0.f, 0.f}));

    // The box now covers x -1 to 3, so both its centre and its x extent change: the centre is 1
    // and the extent 2.
    b.Encapsulate(Vector3(3.f, 0.f, 0.f));
    ExpectNear(b.Center(), {1.f, 0.f, 0.f});
    ExpectNear(b.Extents(), {2.f, 1.f, 1.f});
    b.Encapsulate(Bounds({0.f, -5.f, 0.f}, {1.f, 1.f, 1.f}));
    ExpectNear(b.Min(), {-1.f, -5.5f, -1.f});
    ExpectNear(b.Max(), {3.f, 1.f, 1.f});
    // The amount is added to the full size, so each face moves out by half of it, here 1.
    b.Expand(2.f);
    ExpectNear(b.Max(), {4.f, 2.f, 2.f});

    Bounds unit{Vector3::zero, {2.f, 2.f, 2.f}};
    EXPECT_TRUE(unit.Intersects(Bounds({2.f, 0.f, 0.f}, {2.f, 2.f, 2.f}))); // touching faces
    EXPECT_FALSE(unit.Intersects(Bounds({2.01f, 0.f, 0.f}, {2.f, 2.f, 2.f})));
    ExpectNear(unit.ClosestPoint({5.f, 0.5f, 0.f}), {1.f, 0.5f, 0.f});
    // Only x lies outside, by 5 - 1 = 4, and the distance is squared.
    EXPECT_FLOAT_EQ(unit.SqrDistance({5.f, 0.5f, 0.f}), 16.f);
    EXPECT_FLOAT_EQ(unit.SqrDistance({0.5f, 0.5f, 0.f}), 0.f);
}

TEST(Bounds, IntersectRayReportsTheEntryDistance) {
    Bounds b{Vector3::zero, {2.f, 2.f, 2.f}};
    struct Case { Vector3 origin, direction; bool hit; float distance; };
    // A start inside reports a negative distance to the face behind it. The diagonal ray meets the
    // corner (-1, -1) after 2 times the square root of 2. The last ray has left the box in x long
    // before it reaches it in z.
    const Case cases[] = {
        {{-5.f, 0.f, 0.f}, Vector3::right, true, 4.f},
        {{-5.f, 2.f, 0.f}, Vector3::right, false, 0.f},   // parallel, outside the slab
        {{5.f, 0.f, 0.f}, Vector3::right, false, 0.f},    // box behind the ray
        {{0.f, 0.f, 0.f}, Vector3::right, true, -1.f},    // starts inside
        {{-3.f, -3.f, 0.f}, {1.f, 1.f, 0.f}, true, 2.828427f},
        {{-3.f, 0.f, -3.f}, {1.f, 0.f, 0.1f}, false, 0.f},
    };
    for (const auto& c : cases) {
        // The odd start value shows that distance is written on a miss too, where 0 is expected.
        float distance = 123.f;
        EXPECT_EQ(b.IntersectRay(Ray(c.origin, c.direction), distance), c.hit) << c.origin.x << "," << c.origin.y;
        EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
}

TEST(Ray, DirectionIsNormalised) {
    Ray r{{1.f, 0.f, 0.f}, {0.f, 0.f, 5.f}};
    ExpectNear(r.Direction(), Vector3::forward);
    ExpectNear(r.GetPoint(2.f), {1.f, 0.f, 2.f});
    // A zero direction has no unit form, so GetPoint stays at the origin for such a ray.
    Ray none{{1.f, 2.f, 3.f}, Vector3::zero};
    ExpectNear(none.GetPoint(10.f), {1.f, 2.f, 3.f});
    // (3, 4) has length 5, so going 5 units adds exactly (3, 4) to the origin.
    Ray2D r2{{0.f, 1.f}, {3.f, 4.f}};
    EXPECT_TRUE(r2.GetPoint(5.f) == Vector2(3.f, 5.f));
}

TEST(Plane, DistancesRaycastAndMoves) {
    // The normal is given with length 3 and must be reduced to 1, or the distances below would
    // come out three times too large.
    Plane p{Vector3::up * 3.f, Vector3(0.f, 2.f, 0.f)};
    EXPECT_FLOAT_EQ(p.Distance(), -2.f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({4.f, 5.f, 0.f}), 3.f);
    EXPECT_TRUE(p.GetSide({0.f, 3.f, 0.f}));
    EXPECT_FALSE(p.GetSide({0.f, 1.f, 0.f}));
    EXPECT_TRUE(p.SameSide({0.f, 3.f, 0.f}, {9.f, 7.f, 9.f}));
    EXPECT_FALSE(p.SameSide({0.f, 3.f, 0.f}, {0.f, 1.f, 0.f}));
    ExpectNear(p.ClosestPointOnPlane({3.f, 7.f, 1.f}), {3.f, 2.f, 1.f});

    struct Case { Vector3 origin, direction; bool hit; float enter; };
    // Moving away from the plane is no hit, yet enter still gets the signed distance, -8.
    const Case cases[] = {
        {{0.f, 10.f, 0.f}, Vector3::down, true, 8.f},
        {{0.f, 10.f, 0.f}, Vector3::up, false, -8.f},   // the plane is behind
        {{0.f, 10.f, 0.f}, Vector3::right, false, 0.f}, // parallel
    };
    for (const auto& c : cases) {
        float enter = 123.f;
        EXPECT_EQ(p.Raycast(Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }

    // Only the part along the normal counts: y = 2 becomes y = 3, and the 5 in x slides along the
    // plane.
    p.Translate({5.f, 1.f, 0.f});
    EXPECT_NEAR(p.GetDistanceToPoint({0.f, 3.f, 0.f}), 0.f, 1e-6f);
    // The order of the three points decides which way the normal faces: forward cross right is up.
    Plane three{Vector3::zero, Vector3::forward, Vector3::right};
    ExpectNear(three.Normal(), Vector3::up);
    ExpectNear(three.Flipped().Normal(), Vector3::down);
}
