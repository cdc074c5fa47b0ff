/*
 * Builds small scenes of widgets, panels and a UI root, changes them through their setters and
 * reads back corners, depths, alpha, bounds or rendered text. The tests check how these types
 * depend on one another: a widget finds its panel among its ancestors and its own object, the
 * panel lists it by depth, and alpha and raycast depth combine the values of both. Later tests
 * cover the Tools helpers, cloning, and the root that converts screen pixels to UI units. Tables
 * of cases share one body, and in some of them a case starts from what the case before it left.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CoreFixture.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Quaternion.h"
#include "platform/ui/Tools.h"

using namespace pf;
using namespace pf::ui;

namespace {

class WidgetTest : public uicore::CoreFixture {};

// Compares each component with an absolute tolerance of 1e-4. A failure reports a line inside this
// helper, so the table tests add a SCOPED_TRACE to tell their cases apart.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// GetWorldCorners goes round the rect from bottom-left to top-left, top-right and bottom-right.
// The pivot is the point of the rect that lies on the position. For Top, half the width lies to
// the left and the whole height below, so the corner is at 10 - 50 = -40 and 20 - 50 = -30.
TEST_F(WidgetTest, PivotPlacesTheRectAroundThePosition) {
    struct Case { Pivot pivot; float x0, y0; };
    // A 100 x 50 widget at (10, 20): where its bottom-left corner lands.
    const Case cases[] = {
        {Pivot::TopLeft, 10, -30},  {Pivot::Top, -40, -30},    {Pivot::TopRight, -90, -30},
        {Pivot::Left, 10, -5},      {Pivot::Center, -40, -5},  {Pivot::Right, -90, -5},
        {Pivot::BottomLeft, 10, 20}, {Pivot::Bottom, -40, 20}, {Pivot::BottomRight, -90, 20},
    };
    Widget* w = MakeWidget("w", nullptr, 100, 50);
    w->transform()->SetLocalPosition({10, 20, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        // SetRawPivot leaves the position at (10, 20), so the rect itself moves from case to case.
        w->SetRawPivot(c.pivot);
        Vector3 corners[4];
        w->GetWorldCorners(corners);
        ExpectNear(corners[0], {c.x0, c.y0, 0});
        ExpectNear(corners[1], {c.x0, c.y0 + 50, 0});
        ExpectNear(corners[2], {c.x0 + 100, c.y0 + 50, 0});
        ExpectNear(corners[3], {c.x0 + 100, c.y0, 0});
        // The offset of a pivot has to lead back to the same pivot, which only works if all nine
        // offsets differ.
        EXPECT_EQ(PivotFromOffset(PivotOffset(c.pivot)), c.pivot);
    }
}

// Unlike SetRawPivot, SetPivot moves the position to make up for the new pivot, and the corners
// stay put. From the centre to the top right of a 40 x 20 widget that is half of each side, (20,
// 10). This is in the parent's units; in world units the parent's scale makes it (40, 20).
TEST_F(WidgetTest, SetPivotKeepsTheRectWhereItIsUnderAScaledParent) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalPosition({5, 5, 0});
    Widget* w = MakeWidget("w", parent, 40, 20);
    Vector3 before[4], after[4];
    w->GetWorldCorners(before);
    w->SetPivot(Pivot::TopRight);
    w->GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);
    ExpectNear(w->transform()->LocalPosition(), {20, 10, 0});
}

// The ratio is width divided by height. In the based-on modes a single setter derives the other
// side: at ratio 2, height 40 gives width 80 even when based on width. When both sides are given,
// the mode picks the one that counts, so based on width (10, 999) becomes 10 x 5, and based on
// height (10, 25) becomes 50 x 25.
TEST_F(WidgetTest, AspectModesDeriveTheOtherSide) {
    enum Op { W, H, WH };
    // For W and H only a is used, as the new side; b matters only for WH. The last two numbers are
    // the expected size.
    struct Case { AspectRatioSource mode; float ratio; Op op; int a, b; int w, h; };
    // Start 100 x 50 each time. Decided: the ratio is kept whichever side is set.
    const Case cases[] = {
        {AspectRatioSource::Free, 2, W, 60, 0, 60, 50},
        {AspectRatioSource::Free, 2, WH, 1, 1, 2, 2},           // minimum size
        {AspectRatioSource::BasedOnWidth, 2, W, 60, 0, 60, 30},
        {AspectRatioSource::BasedOnWidth, 2, H, 40, 0, 80, 40},
        {AspectRatioSource::BasedOnWidth, 2, WH, 10, 999, 10, 5},
        {AspectRatioSource::BasedOnWidth, 100, W, 50, 0, 50, 2}, // derived side clamped too
        {AspectRatioSource::BasedOnHeight, 2, H, 40, 0, 80, 40},
        {AspectRatioSource::BasedOnHeight, 2, WH, 10, 25, 50, 25},
        {AspectRatioSource::BasedOnHeight, 0, H, 40, 0, 100, 40}, // no ratio: nothing derived
    };
    for (const Case& c : cases) {
        // The index comes from the address of the case, so c must stay a reference into the array;
        // a copy would give a meaningless number.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        Widget* w = MakeWidget("w", nullptr, 100, 50);
        w->keepAspectRatio = c.mode;
        w->aspectRatio = c.ratio;
        if (c.op == W) w->SetWidth(c.a);
        if (c.op == H) w->SetHeight(c.a);
        if (c.op == WH) w->SetDimensions(c.a, c.b);
        EXPECT_EQ(w->Width(), c.w);
        EXPECT_EQ(w->Height(), c.h);
    }
}

// Each checked value is a product of exactly two halves, so a factor left out would give 0.5 and
// one counted twice 0.125. For underA the factors are its own 1, the 0.5 of its parent widget and
// the 0.5 of the outer panel.
TEST_F(WidgetTest, FinalAlphaMultipliesPanelsAndParentRects) {
    Panel* outer = MakePanel("outer");
    outer->SetAlpha(0.5f);
    Widget* a = MakeWidget("a", outer->gameObject());
    a->SetAlpha(0.5f);
    Widget* underA = MakeWidget("underA", a->gameObject());
    Panel* inner = MakePanel("inner", outer->gameObject());
    inner->SetAlpha(0.5f);
    Widget* inInner = MakeWidget("inInner", inner->gameObject());
    // A widget on the panel's own object is drawn under that panel and takes its alpha. It does
    // not count as a parent rect for the widgets below: a stays at 0.5 * 0.5 = 0.25, although this
    // widget is at 0.5 too.
    Widget* onPanelObject = outer->gameObject()->AddComponent<Widget>();
    onPanelObject->SetAlpha(0.5f);

    EXPECT_FLOAT_EQ(a->FinalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(underA->FinalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(inner->FinalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(inInner->FinalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(onPanelObject->FinalAlpha(), 0.25f);

    // Back to full everywhere: game code compares with exactly 1.
    outer->SetAlpha(1.f);
    inner->SetAlpha(1.f);
    a->SetAlpha(1.f);
    EXPECT_EQ(underA->FinalAlpha(), 1.0f);
    EXPECT_EQ(inInner->FinalAlpha(), 1.0f);

    // A transparent parent hides its widgets.
    outer->SetAlpha(0.f);
    EXPECT_FALSE(inInner->IsVisible());
}

// The raycast depth is the panel's depth times 1000 plus the widget's own: 2 * 1000 + 5 = 2005,
// and 2 * 1000 - 1 = 1999. A widget without a panel has just its own depth. The widgets a and c
// share depth 5, so their order in the list shows that creation breaks the tie.
TEST_F(WidgetTest, PanelListsWidgetsByDepthThenCreationAndRaycastDepthUsesThePanel) {
    Panel* p = MakePanel("p");
    p->SetDepth(2);
    Widget* a = MakeWidget("a", p->gameObject());
    Widget* b = MakeWidget("b", p->gameObject());
    Widget* c = MakeWidget("c", p->gameObject());
    a->SetDepth(5);
    b->SetDepth(-1);
    c->SetDepth(5);
    EXPECT_EQ(p->Widgets(), (std::vector<Widget*>{b, a, c}));
    EXPECT_EQ(a->RaycastDepth(), 2005);
    EXPECT_EQ(b->RaycastDepth(), 1999);
    Widget* loose = MakeWidget("loose");
    loose->SetDepth(7);
    EXPECT_EQ(loose->GetPanel(), nullptr);
    EXPECT_EQ(loose->RaycastDepth(), 7);
    // Panel depths beyond the scaled range saturate (and keep their order)
    // rather than overflow.
    p->SetDepth(3'000'000);
    // 3,000,000 * 1000 is beyond the 2,147,483,647 an int can hold, so the result stops at the
    // limit.
    EXPECT_EQ(a->RaycastDepth(), INT_MAX);
    p->SetDepth(-3'000'000);
    EXPECT_EQ(a->RaycastDepth(), INT_MIN);
    p->SetDepth(2);

    // Leaving and joining follows enable and re-parenting.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(p->Widgets(), (std::vector<Widget*>{a, c}));
    b->gameObject()->SetActive(true);
    // Coming back, b takes its place by depth again, at the front, and is not appended at the end.
    EXPECT_EQ(p->Widgets(), (std::vector<Widget*>{b, a, c}));
    Panel* other = MakePanel("other");
    c->transform()->SetParent(other->transform(), false);
    // The widget is told of its new parent before its panel is read. Both lists must change: the
    // old panel drops c and the new one gains it.
    c->ParentHasChanged();
    EXPECT_EQ(c->GetPanel(), other);
    EXPECT_EQ(p->Widgets(), (std::vector<Widget*>{b, a}));
    EXPECT_EQ(other->Widgets(), (std::vector<Widget*>{c}));
    // The list is read only after a frame has run on the destroyed object.
    Destroy(a->gameObject());
    Step();
    EXPECT_EQ(p->Widgets(), (std::vector<Widget*>{b}));
}

// The widget is enabled before there is any panel above it, so it cannot have found one by itself
// then. Adding the panel later has to assign it, with no call on the widget in between.
TEST_F(WidgetTest, PanelAddedAboveEnabledWidgetsTakesThemIn) {
    SceneObject* holder = SceneObject::Create("holder");
    Widget* w = MakeWidget("w", holder);
    EXPECT_EQ(w->GetPanel(), nullptr);
    Panel* p = holder->AddComponent<Panel>();
    EXPECT_EQ(w->GetPanel(), p);
    EXPECT_EQ(p->Widgets(), (std::vector<Widget*>{w}));
}

// The box is centred on the rect, not on the pivot. With the pivot at the bottom left, a 40 x 20
// widget has its centre at (20, 10), and a width of 60 moves it to (30, 10).
TEST_F(WidgetTest, ColliderFollowsTheRect) {
    Widget* w = MakeWidget("w", nullptr, 40, 20);
    auto* box = w->gameObject()->AddComponent<BoxCollider>();
    w->autoResizeBoxCollider = true;
    w->SetRawPivot(Pivot::BottomLeft);
    // The first fit is asked for explicitly; after that SetWidth refits the box by itself while
    // the switch is on.
    w->ResizeCollider();
    ExpectNear(box->Center(), {20, 10, 0});
    ExpectNear(box->Size(), {40, 20, 0});
    w->SetWidth(60);
    ExpectNear(box->Center(), {30, 10, 0});
    ExpectNear(box->Size(), {60, 20, 0});
    // Without the switch a resize leaves the collider alone.
    w->autoResizeBoxCollider = false;
    w->SetHeight(80);
    ExpectNear(box->Size(), {60, 20, 0});
}

// Every real change marks the widget, but the listener hears only of changes to the rect. Setting
// the value already there does neither.
TEST_F(WidgetTest, ChangesMarkTheWidgetAndReachTheListener) {
    Widget* w = MakeWidget("w", nullptr, 40, 20);
    int changes = 0;
    w->onChange = [&](Widget&) { ++changes; };
    // The cases run in order on one widget and build on each other: "same colour" and "same width"
    // are repeats only because the case before set that value. Keep each pair together when adding
    // cases.
    struct Case { const char* what; std::function<void()> act; bool marks; int notifies; };
    const Case cases[] = {
        {"colour", [&] { w->SetColor({1, 0, 0, 1}); }, true, 0},
        {"same colour", [&] { w->SetColor({1, 0, 0, 1}); }, false, 0},
        {"alpha", [&] { w->SetAlpha(0.5f); }, true, 0},
        {"width", [&] { w->SetWidth(41); }, true, 1},
        {"same width", [&] { w->SetWidth(41); }, false, 0},
        {"depth", [&] { w->SetDepth(3); }, true, 0},
        {"gray", [&] { w->SetGray(true); }, true, 0},
        {"rect", [&] { w->SetRect(0, 0, 10, 10); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mark and the counter are cleared before each action, so a case sees only its own
        // effect. SetRect changes both sides and still has to notify just once.
        w->ClearChanged();
        changes = 0;
        c.act();
        EXPECT_EQ(w->IsChanged(), c.marks);
        EXPECT_EQ(changes, c.notifies);
    }
}

TEST_F(WidgetTest, SetRectAndPixelPerfect) {
    Widget* w = MakeWidget("w");
    w->SetRawPivot(Pivot::Center);
    // The rect is given by its bottom-left corner whatever the pivot is, so the top right is at
    // (10 + 30, 20 + 40) = (40, 60).
    w->SetRect(10, 20, 30, 40);  // bottom-left (10, 20), 30 x 40
    EXPECT_EQ(w->Width(), 30);
    EXPECT_EQ(w->Height(), 40);
    Vector3 corners[4];
    w->GetWorldCorners(corners);
    ExpectNear(corners[0], {10, 20, 0});
    ExpectNear(corners[2], {40, 60, 0});

    w->transform()->SetLocalPosition({3.4f, 7.6f, 0.2f});
    w->transform()->SetLocalScale({1.2f, 0.9f, 3.f});
    w->SetDimensions(31, 40);
    // Scale goes back to one, z to zero, and the position is snapped. With width 31 the left edge
    // is at 3.5 - 15.5 = -12; at a whole x it would lie on a half pixel. The height of 40 is even,
    // so y simply rounds from 7.6 to 8.
    w->MakePixelPerfect();
    // Odd centred width: the position sits on a half pixel so both edges are whole.
    ExpectNear(w->transform()->LocalPosition(), {3.5f, 8.f, 0.f});
    ExpectNear(w->transform()->LocalScale(), {1, 1, 1});
    w->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[0].x, -12.f);
}

// The parent is moved, scaled and turned, so a child that kept its world placement would show it
// in its local values. The prefab has a placement of its own, which the copy must drop while
// keeping component settings such as depth 9.
TEST_F(WidgetTest, AddChildTakesTheParentsLayerAndAPlainPlacement) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetLayer(5);
    parent->transform()->SetLocalPosition({100, 50, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetLocalEulerAngles({0, 0, 30});
    SceneObject* prefab = SceneObject::Create("prefab");
    prefab->transform()->SetLocalPosition({3, 4, 5});
    prefab->transform()->SetLocalScale({3, 3, 3});
    prefab->transform()->SetLocalEulerAngles({0, 0, 45});
    prefab->AddComponent<Widget>()->SetDepth(9);

    SceneObject* plain = Tools::AddChild(parent);
    SceneObject* copy = Tools::AddChild(parent, prefab);
    Widget* typed = Tools::AddChild<Widget>(parent);
    for (SceneObject* child : {plain, copy, typed->gameObject()}) {
        SCOPED_TRACE(child->Name());
        EXPECT_EQ(child->Parent(), parent);
        EXPECT_EQ(child->Layer(), 5);
        ExpectNear(child->transform()->LocalPosition(), Vector3::zero);
        ExpectNear(child->transform()->LocalScale(), Vector3::one);
        ExpectNear(child->transform()->LocalEulerAngles(), Vector3::zero);
    }
    ASSERT_NE(copy->GetComponent<Widget>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Widget>()->Depth(), 9);
    EXPECT_NE(copy, prefab);
}

// Normally only "a" counts, as one other object is inactive and the other widget is disabled. With
// the flag both are included: 200 + 5 = 205 is the new right edge and -300 - 5 = -305 the new
// bottom.
TEST_F(WidgetTest, RelativeBoundsCountInactiveOnlyWhenAsked) {
    SceneObject* content = SceneObject::Create("content");
    content->transform()->SetLocalPosition({10, 0, 0});
    MakeWidget("a", content, 100, 100);  // centred on content
    Widget* off = MakeWidget("off", content, 10, 10);
    off->transform()->SetLocalPosition({200, 0, 0});
    off->gameObject()->SetActive(false);
    Widget* disabled = MakeWidget("disabled", content, 10, 10);
    disabled->transform()->SetLocalPosition({0, -300, 0});
    disabled->SetEnabled(false);
    SceneObject* space = SceneObject::Create("space");

    Bounds own = Tools::CalculateRelativeWidgetBounds(content->transform());
    ExpectNear(own.Min(), {-50, -50, 0});
    ExpectNear(own.Max(), {50, 50, 0});
    // The first transform is the space to measure in, the second the content. Seen from the
    // origin, the content's x of 10 shifts the range from -50..50 to -40..60.
    Bounds relative = Tools::CalculateRelativeWidgetBounds(space->transform(), content->transform());
    ExpectNear(relative.Min(), {-40, -50, 0});
    ExpectNear(relative.Max(), {60, 50, 0});
    Bounds all = Tools::CalculateRelativeWidgetBounds(content->transform(), true);
    ExpectNear(all.Min(), {-50, -305, 0});
    ExpectNear(all.Max(), {205, 50, 0});
    Bounds absolute = Tools::CalculateAbsoluteWidgetBounds(content->transform());
    ExpectNear(absolute.Center(), {10, 0, 0});

    // Nothing to measure: empty bounds where the content is.
    SceneObject* empty = SceneObject::Create("empty");
    empty->transform()->SetLocalPosition({7, 8, 0});
    Bounds none = Tools::CalculateRelativeWidgetBounds(space->transform(), empty->transform());
    ExpectNear(none.Center(), {7, 8, 0});
    ExpectNear(none.Size(), Vector3::zero);
}

// One anchor points inside the cloned tree and one outside it. The inner target must become the
// copy's own frame, or the copy would follow the original's. The outer target has no copy and
// stays the same object.
TEST_F(WidgetTest, CloneKeepsSettingsAndRemapsAnchorsIntoTheCopy) {
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* root = SceneObject::Create("root");
    Widget* frame = MakeWidget("frame", root, 200, 100);
    Widget* w = MakeWidget("w", root, 30, 40);
    w->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    w->SetRawPivot(Pivot::TopLeft);
    w->SetDepth(4);
    w->SetGray(true);
    w->keepAspectRatio = AspectRatioSource::BasedOnHeight;
    w->aspectRatio = 0.75f;
    w->updateAnchors = UpdateAnchorsMode::OnEnable;
    w->leftAnchor.Set(frame->transform(), 0.f, 5);
    w->rightAnchor.Set(outside->transform(), 1.f, -5);

    SceneObject* copy = Instantiate(root);
    Widget* cw = copy->transform()->Find("w")->GetComponent<Widget>();
    Widget* cframe = copy->transform()->Find("frame")->GetComponent<Widget>();
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->GetColor(), w->GetColor());
    EXPECT_EQ(cw->GetPivot(), Pivot::TopLeft);
    EXPECT_EQ(cw->Depth(), 4);
    EXPECT_TRUE(cw->IsGray());
    EXPECT_EQ(cw->keepAspectRatio, AspectRatioSource::BasedOnHeight);
    EXPECT_EQ(cw->aspectRatio, 0.75f);
    EXPECT_EQ(cw->updateAnchors, UpdateAnchorsMode::OnEnable);
    EXPECT_EQ(cw->leftAnchor.target.Get(), cframe->transform());
    EXPECT_EQ(cw->leftAnchor.absolute, 5);
    EXPECT_EQ(cw->rightAnchor.target.Get(), outside->transform());
}

// The text names gray and alpha only when they differ from the normal state, so a plain widget
// shows just its size and depth.
TEST_F(WidgetTest, HeadlessViewShowsSizeDepthGreyAndAlpha) {
    Widget* w = MakeWidget("shown", nullptr, 120, 40);
    w->SetDepth(3);
    std::string view = HeadlessView::Render();
    EXPECT_NE(view.find("120x40 depth 3"), std::string::npos) << view;
    EXPECT_EQ(view.find("alpha"), std::string::npos) << view;
    w->SetGray(true);
    w->SetAlpha(0.5f);
    // The view is a string taken at one moment, so it is rendered anew after the changes.
    view = HeadlessView::Render();
    EXPECT_NE(view.find("120x40 depth 3 gray alpha 0.5"), std::string::npos) << view;
}

// Constrained to the height, the view is 720 units high. Constrained to the width, it is 1280 wide
// and the height follows: 1280 * 1920 / 1080 = 2275.6, rounded to 2276. With both, the larger
// height wins: 1024 x 768 gives 960, while 2400 x 1080 would give 576 and stays at 720. Flexible
// takes the screen's height, held between 320 and 1536.
TEST_F(WidgetTest, UiRootMapsTheScreenToItsActiveHeight) {
    struct Case { Scaling style; bool fitW, fitH; int sw, sh; int active; };
    const Case cases[] = {
        {Scaling::Constrained, false, true, 1920, 1080, 720},
        {Scaling::Constrained, false, true, 1024, 768, 720},
        {Scaling::Constrained, true, true, 1024, 768, 960},   // narrower than 16:9 grows
        {Scaling::Constrained, true, true, 2400, 1080, 720},  // wider keeps the height
        {Scaling::Constrained, true, false, 1920, 1080, 720},
        {Scaling::Constrained, true, false, 1080, 1920, 2276},
        {Scaling::Flexible, false, true, 1920, 1080, 1080},
        {Scaling::Flexible, false, true, 300, 200, 320},
        {Scaling::Flexible, false, true, 3000, 2000, 1536},
    };
    UiRoot* root = SceneObject::Create("UI Root")->AddComponent<UiRoot>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        root->scalingStyle = c.style;
        root->fitWidth = c.fitW;
        root->fitHeight = c.fitH;
        Screen::SetSize(c.sw, c.sh);
        EXPECT_EQ(root->ActiveHeight(), c.active);
        Vector2 units = UiRoot::ScreenSizeInUnits();
        EXPECT_NEAR(units.y, static_cast<float>(c.active), 1e-3f);
        // The cast comes first so that the whole expression is computed in float; integer division
        // would drop the fraction, as in 1080 * 2276 / 1920 = 1280.25.
        EXPECT_NEAR(units.x, static_cast<float>(c.sw) * c.active / c.sh, 1e-2f);
    }
    // The loop ends on a flexible 3000 x 2000 screen, so the setting for the checks below is made
    // anew. The frame lets the root apply its scale, which fits 720 units into 2 world units.
    Screen::SetSize(1920, 1080);
    root->scalingStyle = Scaling::Constrained;
    root->fitWidth = false;
    root->fitHeight = true;
    Step();
    EXPECT_FLOAT_EQ(root->transform()->LocalScale().x, 2.f / 720.f);
    EXPECT_EQ(UiRoot::First(), root);
    EXPECT_FLOAT_EQ(UiRoot::GetPixelSizeAdjustment(nullptr), 720.f / 1080.f);
    // Screen pixels count from the bottom left, UI units from the centre. At 720 / 1080 units a
    // pixel, (1920, 0) becomes (960 * 2/3, -540 * 2/3) = (640, -360), and the way back must give
    // the same pixel.
    Vector3 ui = Tools::ScreenToUi({1920, 0});
    ExpectNear(ui, {640, -360, 0});
    Vector2 back = Tools::UiToScreen(ui);
    EXPECT_NEAR(back.x, 1920.f, 1e-3f);
    EXPECT_NEAR(back.y, 0.f, 1e-3f);
}

} // namespace
