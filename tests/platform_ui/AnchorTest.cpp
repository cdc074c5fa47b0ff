/*
 * Checks two ways of tying UI objects to a target: per-side anchors on widgets and panels, and the
 * Anchor component that places an object on a side or corner. The widget tests set offsets against
 * a container, change the container, run frames and compare world-space edges. The Anchor tests
 * compare local positions of objects, measured against a container, a camera view or the screen.
 * Rects are written left, bottom, right, top, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Anchor.h"

using namespace pf;
using namespace pf::ui;

namespace {

class AnchorTest : public uicore::CoreFixture {
protected:
    // A 200 x 100 container centred at the origin and a widget under the same root.
    void SetUp() override {
        // The engine already exists here, because the base fixture builds it in its constructor
        // rather than in SetUp.
        root = SceneObject::Create("root");
        container = MakeWidget("container", root, 200, 100);
        w = MakeWidget("w", root, 10, 10);
    }
    struct Rect { float l, b, r, t; };
    // Reads only corners 0 and 2, the bottom-left and top-right, which describes the whole rect
    // only while the widget is unrotated.
    static Rect Sides(const Widget* x) {
        Vector3 c[4];
        x->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
    static void ExpectRect(const Widget* x, Rect e) {
        Rect a = Sides(x);
        EXPECT_NEAR(a.l, e.l, 1e-3f);
        EXPECT_NEAR(a.b, e.b, 1e-3f);
        EXPECT_NEAR(a.r, e.r, 1e-3f);
        EXPECT_NEAR(a.t, e.t, 1e-3f);
    }
    SceneObject* root = nullptr;
    Widget* container = nullptr;
    Widget* w = nullptr;
};

TEST_F(AnchorTest, SetAnchorWithOffsetsFollowsAResizedContainer) {
    // Offsets run left, bottom, right, top, each added to the matching container edge. The
    // container spans -100..100 by -50..50, so left is -100 + 10 = -90 and right is 100 - 20 = 80.
    w->SetAnchor(container->transform(), 10, 5, -20, -15);
    ExpectRect(w, {-90, -45, 80, 35});
    EXPECT_EQ(w->Width(), 170);
    EXPECT_EQ(w->Height(), 80);
    // Offsets stay fixed in units while the edges move: the container's left edge is now -200, so
    // the widget's becomes -200 + 10 = -190.
    container->SetDimensions(400, 300);
    Step();
    ExpectRect(w, {-190, -145, 180, 135});
    container->transform()->SetLocalPosition({50, 0, 0});
    Step();
    ExpectRect(w, {-140, -145, 230, 135});
    // Relative points: the right half of the container.
    w->SetAnchor(container->transform(), 0.5f, 0, 0.f, 0, 1.f, 0, 1.f, 0);
    // Each side takes a relative point and then an offset. The container is 400 wide around x =
    // 50, so it spans -150..250; left at 0.5 is 50 and right at 1 is 250. No Step is needed
    // because SetAnchor places at once.
    ExpectRect(w, {50, -150, 250, 150});
}

TEST_F(AnchorTest, SetAnchorToATargetFillsItAndFollows) {
    w->SetDimensions(40, 20);
    w->transform()->SetLocalPosition({30, 10, 0});
    // Without offsets the widget takes over the target's whole rect, so the size and position set
    // just above leave no trace.
    w->SetAnchor(container->transform());
    ExpectRect(w, {-100, -50, 100, 50});
    EXPECT_EQ(w->leftAnchor.absolute, 0);
    EXPECT_EQ(w->rightAnchor.relative, 1.f);
    container->transform()->SetLocalPosition({0, 100, 0});
    Step();
    ExpectRect(w, {-100, 50, 100, 150});
}

TEST_F(AnchorTest, ClearAnchorsKeepsTheRect) {
    w->SetAnchor(container->transform(), 10, 10, -10, -10);
    Rect before = Sides(w);
    w->ClearAnchors();
    EXPECT_FALSE(w->IsAnchored());
    // Were the link still there, the left edge would move to -300 + 10 = -290; it has to stay at
    // -90.
    container->SetDimensions(600, 600);
    Step();
    ExpectRect(w, before);
}

TEST_F(AnchorTest, PartialAnchorsMoveOnlyTheirSides) {
    w->SetDimensions(40, 20);
    // The widget spans -20..20 before this. Only its left side gets a target, so it widens to 120
    // instead of shifting.
    w->leftAnchor.Set(container->transform(), 0.f, 0);   // container's left edge: -100
    w->UpdateAnchors();
    ExpectRect(w, {-100, -10, 20, 10});  // the right side stayed at 20
    EXPECT_TRUE(w->IsAnchored());
    // One side with a target is enough for IsAnchored but not for IsFullyAnchored.
    EXPECT_FALSE(w->IsFullyAnchored());
}

TEST_F(AnchorTest, UpdateModeDecidesWhenTheRectFollows) {
    struct Case { UpdateAnchorsMode mode; bool followsLater; };
    const Case cases[] = {{UpdateAnchorsMode::OnUpdate, true},
                          {UpdateAnchorsMode::OnEnable, false},
                          {UpdateAnchorsMode::OnStart, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Undoes the resize made by the previous case, which leaves the container 300 wide.
        container->SetDimensions(200, 100);
        // The mode and the anchor are set while the object is inactive, so that activating it is
        // the event each mode responds to.
        w->gameObject()->SetActive(false);
        w->updateAnchors = c.mode;
        w->SetAnchor(container->transform(), 0, 0, 0, 0);
        w->gameObject()->SetActive(true);
        Step(2);
        ExpectRect(w, {-100, -50, 100, 50});
        container->SetDimensions(300, 100);
        Step(2);
        // The container now ends at 300 / 2 = 150. Only OnUpdate gets there; the other modes keep
        // the edge at 100 from their earlier placement.
        EXPECT_NEAR(Sides(w).r, c.followsLater ? 150.f : 100.f, 1e-3f);
        if (c.mode == UpdateAnchorsMode::OnEnable) {
            // Enabling again places it anew.
            w->SetEnabled(false);
            w->SetEnabled(true);
            EXPECT_NEAR(Sides(w).r, 150.f, 1e-3f);
        }
    }
}

TEST_F(AnchorTest, ResetAnchorsTakesTheOffsetsFromWhereTheRectIs) {
    w->SetAnchor(container->transform(), 0, 0, 0, 0);
    w->updateAnchors = UpdateAnchorsMode::OnEnable;
    // Position of the bottom-left corner, then size: the rect spans -50..50 by -20..20.
    w->SetRect(-50, -20, 100, 40);
    // Keeps the targets and recomputes each offset as the widget's edge minus the container's:
    // left is -50 - (-100) = 50, top is 20 - 50 = -30.
    w->ResetAnchors();
    EXPECT_EQ(w->leftAnchor.absolute, 50);
    EXPECT_EQ(w->bottomAnchor.absolute, 30);
    EXPECT_EQ(w->rightAnchor.absolute, -50);
    EXPECT_EQ(w->topAnchor.absolute, -30);
    // Placing with the new offsets must give back the same rect, for example -100 + 50 = -50 on
    // the left.
    w->UpdateAnchors();
    ExpectRect(w, {-50, -20, 50, 20});
}

TEST_F(AnchorTest, AnchorToAnObjectWithoutARectUsesItsPosition) {
    SceneObject* marker = SceneObject::Create("marker");
    marker->transform()->SetLocalPosition({300, 200, 0});
    // With no width or height to measure, all four sides start from the point (300, 200), so the
    // offsets alone give the widget its 20 x 10 size.
    w->SetAnchor(marker->transform(), -10, -5, 10, 5);
    ExpectRect(w, {290, 195, 310, 205});
}

TEST_F(AnchorTest, DestroyedTargetLeavesTheRect) {
    w->SetAnchor(container->transform(), 0, 0, 0, 0);
    Rect before = Sides(w);
    DestroyImmediate(container->gameObject());
    // Gives the widget a frame with its target gone; it must keep its last rect and stop counting
    // as anchored.
    Step();
    ExpectRect(w, before);
    EXPECT_FALSE(w->IsAnchored());
}

TEST_F(AnchorTest, PanelAnchorsMoveItsClipRegion) {
    Panel* p = MakePanel("p", root);
    p->SetClipping(Clipping::SoftClip);
    p->SetAnchor(container->transform(), 5, 5, -5, -5);
    // x is the region's centre, z its width and w its height. Equal insets keep the centre at 0
    // and leave 200 - 5 - 5 = 190 by 100 - 5 - 5 = 90.
    Vector4 r = p->FinalClipRegion();
    EXPECT_FLOAT_EQ(r.x, 0.f);
    EXPECT_FLOAT_EQ(r.z, 190.f);
    EXPECT_FLOAT_EQ(r.w, 90.f);
    container->SetDimensions(400, 100);
    Step();
    EXPECT_FLOAT_EQ(p->FinalClipRegion().z, 390.f);
}

// --- the older side/corner anchor ---

class OldAnchorTest : public uicore::CoreFixture {};

TEST_F(OldAnchorTest, PlacesOnTheContainersSidesWithPixelOffsets) {
    struct Case { Anchor::Side side; float x, y; };
    // Container 200 x 100 at (100, 0), offset (+3, -4).
    const Case cases[] = {
        {Anchor::Side::BottomLeft, 3, -54}, {Anchor::Side::Left, 3, -4},     {Anchor::Side::TopLeft, 3, 46},
        {Anchor::Side::Top, 103, 46},       {Anchor::Side::TopRight, 203, 46}, {Anchor::Side::Right, 203, -4},
        {Anchor::Side::BottomRight, 203, -54}, {Anchor::Side::Bottom, 103, -54}, {Anchor::Side::Center, 103, -4},
    };
    Widget* container = MakeWidget("container", nullptr, 200, 100);
    container->transform()->SetLocalPosition({100, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        SceneObject* o = SceneObject::Create("placed");
        o->transform()->SetLocalPosition({0, 0, 7});
        // Kept inactive until side, offset and container are set, since activation does the
        // placing and the position is read without a Step.
        o->SetActive(false);
        auto* a = o->AddComponent<Anchor>();
        a->side = c.side;
        a->pixelOffset = {3, -4};
        a->SetContainer(container);
        o->SetActive(true);
        // The object has no parent, so its local position can be compared with world values. The
        // container spans 0..200 by -50..50, which puts BottomLeft at (0 + 3, -50 - 4) = (3, -54).
        Vector3 p = o->transform()->LocalPosition();
        EXPECT_NEAR(p.x, c.x, 1e-3f);
        EXPECT_NEAR(p.y, c.y, 1e-3f);
        EXPECT_EQ(p.z, 7.f);
        Destroy(o);
    }
}

// With its UI camera and no container, the camera's view is the screen: an
// orthographic camera of the design screen's half height (360) on a screen
// of another size and aspect puts the corners where it shows them, not
// where the screen's pixels would.
TEST_F(OldAnchorTest, WithAUiCameraPlacesOnTheSidesOfItsView) {
    Screen::SetSize(1920, 1080);
    SceneObject* eye = SceneObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(360.f);
    camera->SetNearClipPlane(-100.f);
    camera->SetFarClipPlane(100.f);
    eye->transform()->SetPosition({20.f, 10.f, 0.f});
    struct Case { Anchor::Side side; float x, y; };
    // Half the view is 360 high and 360 * 1920 / 1080 = 640 wide, around the camera at (20, 10).
    // TopRight is therefore (660, 370) and BottomLeft (-620, -350).
    const Case cases[] = {
        {Anchor::Side::TopRight, 660, 370}, {Anchor::Side::BottomLeft, -620, -350}, {Anchor::Side::Left, -620, 10},
        {Anchor::Side::Top, 20, 370},       {Anchor::Side::Center, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        SceneObject* o = SceneObject::Create("corner");
        o->transform()->SetLocalPosition({0, 0, 2});
        auto* a = o->AddComponent<Anchor>();
        a->side = c.side;
        a->SetUiCamera(camera);
        a->UpdateAnchor();
        EXPECT_NEAR(o->transform()->LocalPosition().x, c.x, 1e-2f);
        EXPECT_NEAR(o->transform()->LocalPosition().y, c.y, 1e-2f);
        EXPECT_EQ(o->transform()->LocalPosition().z, 2.f) << "the depth stays";
        Destroy(o);
    }
    // A camera turned off places by the screen again.
    camera->SetEnabled(false);
    SceneObject* o = SceneObject::Create("corner");
    auto* a = o->AddComponent<Anchor>();
    a->side = Anchor::Side::TopRight;
    a->SetUiCamera(camera);
    a->UpdateAnchor();
    // There is no UiRoot in this test, so units are pixels and the right edge is 1920 / 2 = 960.
    EXPECT_NEAR(o->transform()->LocalPosition().x, 960.f, 1e-2f);
}

TEST_F(OldAnchorTest, RunOnceDisablesAfterPlacingAndReEnablingPlacesAgain) {
    Screen::SetSize(1920, 1080);
    UiRoot* uiRoot = SceneObject::Create("UI Root")->AddComponent<UiRoot>();
    SceneObject* o = SceneObject::Create("corner");
    o->transform()->SetParent(uiRoot->transform(), false);
    auto* a = o->AddComponent<Anchor>();
    a->side = Anchor::Side::TopRight;
    a->UpdateAnchor();
    // No container: the screen in UI units (1280 x 720 around the root).
    EXPECT_NEAR(o->transform()->LocalPosition().x, 640.f, 1e-3f);
    EXPECT_NEAR(o->transform()->LocalPosition().y, 360.f, 1e-3f);
    // The frame is what turns the component off; the direct UpdateAnchor call above only places.
    Step();
    EXPECT_FALSE(a->Enabled());
    int placed = a->PlaceCount();
    a->pixelOffset = {-30, 0};
    Step();
    // A disabled anchor ignores the changed offset, so the count must not grow.
    EXPECT_EQ(a->PlaceCount(), placed);
    a->SetEnabled(true);
    // Enabling places immediately, now with the offset: 640 - 30 = 610.
    EXPECT_NEAR(o->transform()->LocalPosition().x, 610.f, 1e-2f);

    // Not once: it keeps following.
    a->runOnlyOnce = false;
    // runOnlyOnce is cleared before this frame, otherwise the anchor would switch itself off
    // again.
    Step();
    EXPECT_TRUE(a->Enabled());
    Screen::SetSize(1440, 1080);  // 960 x 720 units
    Step(2);
    // Half of 960 units less the offset: 480 - 30 = 450.
    EXPECT_NEAR(o->transform()->LocalPosition().x, 450.f, 1e-2f);
}

} // namespace
