#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "tests/platform_ui/ScrollFixture.h"

using pf::ui::ScrollView;

namespace {

// Ten 100 px rows (y = 0, -100 ... -900) in a 300 x 300 vertical view, reset
// so the first row is at the top: the panel sits at y = 100.
class ScrollViewTest : public uiscroll::ScrollFixture {
protected:
    void SetUp() override {
        MakeView(ScrollView::Movement::Vertical, 300.f, 300.f);
        view->contentPivot = pf::ui::Pivot::Top;
        for (int i = 0; i < 10; ++i) Item(("Row" + std::to_string(i)).c_str(), panel->gameObject(), 0.f, -100.f * i);
        view->onStoppedMoving = [this] { ++stopped; };
        view->onDragStarted = [this] { ++started; };
        view->onDragFinished = [this] { ++finished; };
        Step();
        view->ResetPosition();
    }
    // Presses at y = 0 and drags to `toY` in screen pixels (one world unit
    // each without a camera), in `steps` moves of one frame each.
    void DragBy(float toY, int steps) {
        view->PressAt(true, {0.f, 0.f}, 0);
        // The first move only starts the drag (smooth start swallows it).
        view->DragTo({0.f, 1.f}, {0.f, 1.f}, 0);
        for (int i = 1; i <= steps; ++i) {
            float y = 1.f + toY * float(i) / float(steps);
            view->DragTo({0.f, y}, {0.f, y}, 0);
            Step();
        }
    }
    void Release() { view->PressAt(false, {0.f, 0.f}, 0); }
    // Keeps the panel's position and clip offset moving together.
    void ExpectContentAt(float y) {
        EXPECT_NEAR(PanelY(), y, 0.05f);
        EXPECT_NEAR(panel->ClipOffset().y, -y, 0.05f);
    }
    int stopped = 0, started = 0, finished = 0;
};

TEST_F(ScrollViewTest, ResetAndDragAmountPlaceTheContentByFraction) {
    ExpectContentAt(100.f);  // top row's top edge at the view's top
    EXPECT_NEAR(view->VerticalScrollValue(), 0.f, 1e-4f);

    view->SetDragAmount(0.f, 1.f, false);
    ExpectContentAt(800.f);  // last row's bottom edge at the view's bottom
    view->SetDragAmount(0.f, 0.5f, true);
    ExpectContentAt(450.f);
    EXPECT_NEAR(view->VerticalScrollValue(), 0.5f, 1e-4f);
    EXPECT_NEAR(view->VerticalBarSize(), 0.3f, 1e-4f);

    // A vertical view never moves sideways.
    EXPECT_FLOAT_EQ(PanelX(), 0.f);
    view->ResetPosition();
    ExpectContentAt(100.f);
}

TEST_F(ScrollViewTest, DraggedContentFollowsThePointerThenCoastsAndStops) {
    DragBy(60.f, 3);
    ExpectContentAt(160.f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(view->isDragging());
    EXPECT_GT(view->currentMomentum().y, 0.f);

    Release();
    EXPECT_EQ(finished, 1);
    float prev = PanelY();
    float firstStep = 0.f;
    Step();
    firstStep = PanelY() - prev;
    EXPECT_GT(firstStep, 0.f) << "momentum carries on after release";
    for (int i = 0; i < 30; ++i) Step();
    float laterStep = PanelY();
    Step();
    laterStep = PanelY() - laterStep;
    EXPECT_LT(laterStep, firstStep) << "and decays";
    for (int i = 0; i < 600 && stopped == 0; ++i) Step();
    EXPECT_EQ(stopped, 1);
    float rest = PanelY();
    Step(10);
    EXPECT_FLOAT_EQ(PanelY(), rest);
    EXPECT_EQ(stopped, 1) << "reported once";
    EXPECT_NEAR(panel->ClipOffset().y, -rest, 0.05f);
}

TEST_F(ScrollViewTest, DraggedPastTheEdgeSpringsBackWithinBounds) {
    // Pulling down past the top: past the edge the content follows at half speed.
    DragBy(-100.f, 4);
    EXPECT_GT(PanelY(), 100.f - 100.f);
    EXPECT_LT(PanelY(), 100.f - 25.f * 2.f + 0.5f);
    Release();
    auto* spring = panel->gameObject()->GetComponent<pf::ui::SpringPanel>();
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(spring->Enabled());
    for (int i = 0; i < 600 && stopped == 0; ++i) Step();
    EXPECT_EQ(stopped, 1);
    ExpectContentAt(100.f);
    EXPECT_FALSE(spring->Enabled());
}

TEST_F(ScrollViewTest, WithoutSpringTheContentIsHeldInsideWhileDragging) {
    view->dragEffect = ScrollView::DragEffect::Momentum;
    DragBy(-80.f, 2);
    ExpectContentAt(100.f);
}

TEST_F(ScrollViewTest, RestrictIsOffWhenNotAsked) {
    view->restrictWithinPanel = false;
    DragBy(-80.f, 2);
    Release();
    Step(300);
    EXPECT_LT(PanelY(), 100.f - 40.f);
    EXPECT_EQ(panel->gameObject()->GetComponent<pf::ui::SpringPanel>(), nullptr);
}

TEST_F(ScrollViewTest, DisableDragIfFitsIgnoresPressesOnShortContent) {
    view->disableDragIfFits = true;
    view->movement = ScrollView::Movement::Horizontal;  // 100 px wide content in 300
    DragBy(50.f, 2);
    EXPECT_FALSE(view->IsPressed());
    ExpectContentAt(100.f);
}

TEST_F(ScrollViewTest, AnotherFingerNeitherMovesNorReleasesTheDrag) {
    view->PressAt(true, {0.f, 0.f}, 0);
    view->DragTo({0.f, 1.f}, {0.f, 1.f}, 0);
    view->PressAt(true, {0.f, 50.f}, 1);
    view->DragTo({0.f, 90.f}, {0.f, 40.f}, 1);
    view->PressAt(false, {0.f, 90.f}, 1);
    EXPECT_TRUE(view->IsPressed());
    ExpectContentAt(100.f);
    view->DragTo({0.f, 21.f}, {0.f, 21.f}, 0);
    ExpectContentAt(120.f);
}

TEST_F(ScrollViewTest, WheelScrollsAlongTheMainAxis) {
    view->SetDragAmount(0.f, 0.5f, false);
    float before = PanelY();
    view->Scroll(-1.f);  // wheel towards the user: content goes up, like a drag up
    Step(60);
    EXPECT_GT(PanelY(), before);
}

TEST_F(ScrollViewTest, MoveRelativeShiftsPositionAndClipTogether) {
    int moves = 0;
    panel->onClipMove = [&](pf::ui::Panel&) { ++moves; };
    view->MoveRelative({0.f, 35.f, 0.f});
    ExpectContentAt(135.f);
    EXPECT_EQ(moves, 1);
    // The clip region stays put in world space.
    pf::Vector3 c[4];
    panel->GetWorldCorners(c);
    EXPECT_NEAR(c[0].y, -150.f, 0.05f);
    EXPECT_NEAR(c[2].y, 150.f, 0.05f);
}

// The drag relay reaches the nearest view above it when none is set, and a
// clone under another view drags that one.
TEST_F(ScrollViewTest, RelayFindsItsViewInParents) {
    auto* row = panel->transform()->GetChild(3)->gameObject();
    auto* relay = row->AddComponent<pf::ui::DragScrollView>();
    Step();
    EXPECT_EQ(relay->Target(), view);

    auto* other = MakePanel("Other");
    auto* otherView = other->gameObject()->AddComponent<ScrollView>();
    row->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(relay->Target(), otherView);

    relay->scrollView = view;  // set by hand: kept
    EXPECT_EQ(relay->Target(), view);
}

// The position update the game overrides: by default it follows the bars,
// and without bars it does nothing.
class TrackingView : public ScrollView {
public:
    int updates = 0;
    void UpdatePosition() override {
        ++updates;
        ScrollView::UpdatePosition();
    }
};

TEST_F(ScrollViewTest, PositionUpdateIsOverridableAndInertWithoutBars) {
    auto* o = pf::SceneObject::Create("Tracked");
    auto* p = o->AddComponent<pf::ui::Panel>();
    p->SetClipping(pf::ui::Clipping::SoftClip);
    auto* tv = o->AddComponent<TrackingView>();
    ScrollView* asBase = tv;
    asBase->UpdatePosition();
    EXPECT_EQ(tv->updates, 1);
    EXPECT_FLOAT_EQ(o->transform()->LocalPosition().y, 0.f);
}

} // namespace
