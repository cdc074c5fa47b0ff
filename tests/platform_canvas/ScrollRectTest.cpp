/*
 * Drives a ScrollRect over content taller than its view and checks where the content's anchored y
 * ends up. The fixture builds the hierarchy, and its listener collects the reported positions in
 * heard. Tests set a normalized position or a velocity, or call the drag handlers directly, then
 * read the result through ContentY. Position changes and clamped drags are read back at once,
 * while the spring, inertia and change reports are checked after Step has advanced the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/ScrollRect.h"

using namespace pf;
using namespace pf::canvas;
using canvastest::CanvasFixture;

namespace {

class ScrollRectTest : public CanvasFixture {
protected:
    // A 200 x 100 view over 200 x 500 content anchored at the view's top.
    ScrollRectTest() {
        view = MakeRect("View", root, {400, 300}, {200, 100});
        content = MakeRect("Content", view, {400, 300}, {200, 500});
        // Horizontal anchors 0 to 1 with a zero size delta take the view's width; both vertical
        // anchors at 1 make the 500 a plain height. With the pivot on top, y = 0 shows the top and
        // y = 400 the bottom.
        Rect(content)->SetAnchorMin({0.f, 1.f});
        Rect(content)->SetAnchorMax({1.f, 1.f});
        Rect(content)->SetPivot({0.5f, 1.f});
        Rect(content)->SetSizeDelta({0.f, 500.f});
        Rect(content)->SetAnchoredPosition({0.f, 0.f});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(Rect(content));
        scroll->SetHorizontal(false);
        scroll->onValueChanged().Add([this](Vector2 p) { heard.push_back(p); });
    }
    // Begins a drag and moves once, without ending it. The content stays put between calls, so a
    // second Drag starts from where the first left it.
    void Drag(float fromY, float toY) {
        PointerEventData data;
        data.position = {400, fromY};
        scroll->OnBeginDrag(data);
        data.position = {400, toY};
        scroll->OnDrag(data);
    }
    float ContentY() const { return Rect(content)->AnchoredPosition().y; }
    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> heard;
};

} // namespace

TEST_F(ScrollRectTest, VerticalNormalizedPositionRoundTrips) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f); // at the top
    for (float v : {0.f, 0.25f, 0.5f, 1.f}) {
        scroll->SetVerticalNormalizedPosition(v);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-5f) << v;
    }
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_NEAR(ContentY(), 400.f, 1e-3f); // 500 - 100 hidden, all scrolled up

    // This step and the clear drop the reports of the moves above, so the count below belongs to
    // the move to 0.5 alone.
    Step();
    heard.clear();
    scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].y, 0.5f, 1e-5f);
    Step();
    EXPECT_EQ(heard.size(), 1u); // no move, no event
}

TEST_F(ScrollRectTest, ContentNotLargerThanTheViewHasNoScrollRange) {
    // 80 high in a view of 100 leaves nothing to scroll: setting 0.3 is ignored and the position
    // reads 0.
    Rect(content)->SetSizeDelta({0.f, 80.f});
    float before = ContentY();
    scroll->SetVerticalNormalizedPosition(0.3f);
    EXPECT_FLOAT_EQ(ContentY(), before);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollRectTest, ClampedMovementNeverLeavesTheContentBounds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag(300, 200); // pulling down past the top
    EXPECT_FLOAT_EQ(ContentY(), 0.f);
    Drag(300, 1000); // far past the bottom
    EXPECT_FLOAT_EQ(ContentY(), 400.f);
    Drag(300, 350);
    EXPECT_FLOAT_EQ(ContentY(), 400.f);
}

TEST_F(ScrollRectTest, ElasticPullIsDampedAndSpringsBack) {
    // Undamped, this pull of 100 would put y at -100.
    Drag(300, 200);
    float pulled = ContentY();
    EXPECT_LT(pulled, 0.f);
    EXPECT_GT(pulled, -100.f);
    PointerEventData end;
    scroll->OnEndDrag(end);
    for (int i = 0; i < 30; ++i) Step(0.05f);
    EXPECT_NEAR(ContentY(), 0.f, 0.5f);
}

TEST_F(ScrollRectTest, InertiaDeceleratesUnderTheManualClock) {
    scroll->SetVerticalNormalizedPosition(0.5f); // y = 200
    scroll->SetVelocity({0.f, 100.f});
    Step(1.f);
    // 100 * 0.135 after one second, moved by that per second.
    EXPECT_NEAR(scroll->velocity().y, 13.5f, 1e-3f);
    EXPECT_NEAR(ContentY(), 213.5f, 1e-2f);
    // 1.8225 is left after this second and about 0.25 after the next, which is below the cut-off.
    Step(1.f);
    EXPECT_NEAR(scroll->velocity().y, 13.5f * 0.135f, 1e-3f);
    Step(1.f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.f); // under 1: stops
    float rest = ContentY();
    Step(1.f);
    EXPECT_FLOAT_EQ(ContentY(), rest);

    scroll->SetInertia(false);
    scroll->SetVelocity({0.f, 50.f});
    Step(1.f);
    EXPECT_FLOAT_EQ(ContentY(), rest);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.f);
}

TEST_F(ScrollRectTest, ClampedInertiaStopsAtTheEdge) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // y = 396, only 4 short of the edge.
    scroll->SetVerticalNormalizedPosition(0.f + 0.01f);
    scroll->SetVelocity({0.f, 5000.f});
    Step(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 400.f);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0.f);
}
