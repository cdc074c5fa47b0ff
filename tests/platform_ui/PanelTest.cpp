/*
 * Checks a clipping panel: what is in view, when a clip move is reported, when batches are
 * rebuilt, how panels are ordered by depth, how large the view is and how far content must shift
 * to be back inside. The tests build a small scene through the fixture and change it through
 * setters. Visibility, listings and regions are read straight after a change, while batch rebuilds
 * and moves of the position alone show up after Step has run a frame.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CoreFixture.h"
#include "platform/ui/Tools.h"

using namespace pf;
using namespace pf::ui;

namespace {

class PanelTest : public uicore::CoreFixture {};

TEST_F(PanelTest, ClipRegionDecidesVisibility) {
    Panel* p = MakePanel("p");
    p->SetClipping(Clipping::SoftClip);
    // The vector holds centre x, centre y, width and height, in the panel's own space.
    p->SetBaseClipRegion({0, 0, 200, 100});  // -100..100 x -50..50
    // A widget is visible when its rectangle shares some area with the region. At x = 110 a 40
    // wide widget starts at 90 and shows; a 20 wide one starts at 100, exactly on the edge, and
    // does not.
    struct Case { const char* what; Vector3 pos; int w, h; bool visible; };
    const Case cases[] = {
        {"inside", {0, 0, 0}, 50, 50, true},
        {"partly right", {110, 0, 0}, 40, 20, true},
        {"partly below", {0, -60, 0}, 20, 40, true},
        {"outside right", {200, 0, 0}, 40, 20, false},
        {"outside above", {0, 80, 0}, 20, 20, false},
        {"touching the edge", {110, 0, 0}, 20, 20, false},
        {"larger than the region", {0, 0, 0}, 500, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Widget* w = MakeWidget("w", p->gameObject(), c.w, c.h);
        w->transform()->SetLocalPosition(c.pos);
        // The panel's test and the widget's own must agree, and both must be right without a frame
        // in between.
        EXPECT_EQ(p->IsVisible(*w), c.visible);
        EXPECT_EQ(w->IsVisible(), c.visible);
        Destroy(w->gameObject());
    }
    // The offset moves the region; the panel's own position moves it too.
    Widget* w = MakeWidget("w", p->gameObject(), 20, 20);
    // The widget spans 140..160, beyond the right edge at 100, until the offset below shifts the
    // region to 0..200.
    w->transform()->SetLocalPosition({150, 0, 0});
    EXPECT_FALSE(w->IsVisible());
    p->SetClipOffset({100, 0});
    EXPECT_TRUE(w->IsVisible());
    EXPECT_TRUE(p->IsVisible(Vector3{190, 0, 0}));
    EXPECT_FALSE(p->IsVisible(Vector3{-10, 0, 0}));
    // Points are tested in world space. Moving the panel by -100 brings the region back to
    // -100..100, so 190 drops out although the offset is unchanged.
    p->transform()->SetLocalPosition({-100, 0, 0});
    EXPECT_FALSE(p->IsVisible(Vector3{190, 0, 0}));
    // No clipping: everything is in view.
    p->SetClipping(Clipping::None);
    EXPECT_TRUE(p->IsVisible(Vector3{5000, 0, 0}));
}

TEST_F(PanelTest, ClipMoveFiresOnOffsetAndPositionOncePerMove) {
    Panel* p = MakePanel("p");
    p->SetClipping(Clipping::SoftClip);
    int moves = 0;
    p->onClipMove = [&](Panel&) { ++moves; };
    // Setting up the panel and its first frame must not count as a move.
    Step();
    EXPECT_EQ(moves, 0);
    p->SetClipOffset({0, 10});
    // A changed offset is reported inside the setter, before any frame runs.
    EXPECT_EQ(moves, 1);
    p->SetClipOffset({0, 10});  // unchanged: nothing
    EXPECT_EQ(moves, 1);
    Step();
    EXPECT_EQ(moves, 1);
    // A scroll: position first, then the offset; one call.
    p->transform()->SetLocalPosition({0, -20, 0});
    // This call reports the position change above along with the offset. The late pass in the next
    // Step must then see nothing new, or the count would reach 3.
    p->SetClipOffset({0, 20});
    Step();
    EXPECT_EQ(moves, 2);
    // The position alone is seen in the late pass.
    p->transform()->SetLocalPosition({0, -30, 0});
    EXPECT_EQ(moves, 2);
    Step();
    EXPECT_EQ(moves, 3);
    Step();
    EXPECT_EQ(moves, 3);
    // The final region carries the offset of 20 but not the panel's position of -30.
    EXPECT_EQ(p->FinalClipRegion().y, 20.f);
}

TEST_F(PanelTest, BatchesRebuildOnlyWhenSomethingChanged) {
    Panel* p = MakePanel("p");
    Widget* a = MakeWidget("a", p->gameObject());
    Widget* b = MakeWidget("b", p->gameObject());
    Step();
    // The first frame is promised to rebuild at least once, not exactly once, so later checks are
    // relative to this count.
    int base = p->RebuildCount();
    EXPECT_GE(base, 1);
    EXPECT_FALSE(a->IsChanged());
    Step();
    EXPECT_EQ(p->RebuildCount(), base);
    // Three changes on two widgets within one frame must cost a single rebuild.
    a->SetColor({1, 0, 0, 1});
    b->SetWidth(33);
    a->SetDepth(4);
    Step();
    EXPECT_EQ(p->RebuildCount(), base + 1);
    b->gameObject()->SetActive(false);  // leaving changes the batches too
    Step();
    EXPECT_EQ(p->RebuildCount(), base + 2);
    // A change on the panel itself, with its widgets untouched, also calls for a rebuild.
    p->SetAlpha(0.5f);
    Step();
    EXPECT_EQ(p->RebuildCount(), base + 3);
}

TEST_F(PanelTest, ListingAndDepths) {
    Panel* a = MakePanel("a");
    Panel* b = MakePanel("b");
    Panel* c = MakePanel("c");
    a->SetDepth(20);
    b->SetDepth(3);
    c->SetDepth(20);
    c->SetSortingOrder(-1);
    // Depth is compared first and sorting order breaks ties: b leads with depth 3 despite c's
    // order of -1, and c comes before a at depth 20.
    EXPECT_EQ(Panel::List(), (std::vector<Panel*>{b, c, a}));
    EXPECT_EQ(Panel::NextUnusedDepth(), 21);
    c->gameObject()->SetActive(false);
    EXPECT_EQ(Panel::List(), (std::vector<Panel*>{b, a}));
    // Removal has to take effect at once, since the list is read again without a frame in between.
    DestroyImmediate(a->gameObject());
    EXPECT_EQ(Panel::List(), (std::vector<Panel*>{b}));
    // With b alone in the list the next depth is 3 + 1 = 4; inactive and destroyed panels no
    // longer count.
    EXPECT_EQ(Panel::NextUnusedDepth(), 4);

    SceneObject* tree = SceneObject::Create("tree");
    // A tree without widgets starts at 0.
    EXPECT_EQ(Panel::CalculateNextDepth(tree), 0);
    MakeWidget("w1", tree)->SetDepth(6);
    Widget* hidden = MakeWidget("w2", tree);
    hidden->SetDepth(11);
    hidden->gameObject()->SetActive(false);
    // Unlike the panel list, this also counts inactive widgets: the hidden one at 11 gives 12, not
    // 7.
    EXPECT_EQ(Panel::CalculateNextDepth(tree), 12);
    // The highest possible depth has no "one above": it stays, never wraps.
    hidden->SetDepth(INT_MAX);
    EXPECT_EQ(Panel::CalculateNextDepth(tree), INT_MAX);
    b->SetDepth(INT_MAX);
    EXPECT_EQ(Panel::NextUnusedDepth(), INT_MAX);
    b->SetDepth(3);

    // Nearest panel at or above; cumulative clipping looks up the chain.
    Panel* outer = MakePanel("outer");
    outer->SetClipping(Clipping::SoftClip);
    Panel* inner = MakePanel("inner", outer->gameObject());
    Widget* w = MakeWidget("w", inner->gameObject());
    EXPECT_EQ(Panel::Find(w->transform()), inner);
    // The search starts at the object itself, so a panel finds itself rather than the one above
    // it.
    EXPECT_EQ(Panel::Find(inner->transform()), inner);
    EXPECT_FALSE(inner->HasClipping());
    EXPECT_TRUE(inner->HasCumulativeClipping());
}

TEST_F(PanelTest, ViewSizeIsTheRegionOrTheScreenInUnits) {
    Screen::SetSize(1920, 1080);
    SceneObject::Create("UI Root")->AddComponent<UiRoot>();
    Panel* p = MakePanel("p");
    // Without clipping the view is the whole screen in UI units; here 1.5 pixels make one unit, as
    // 1920 / 1.5 = 1280 and 1080 / 1.5 = 720.
    EXPECT_EQ(p->ViewSize(), (Vector2{1280, 720}));
    Vector3 corners[4];
    p->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, -640.f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 360.f, 1e-3f);
    p->SetClipping(Clipping::SoftClip);
    p->SetBaseClipRegion({10, 0, 300, 200});
    p->SetClipOffset({5, 5});
    EXPECT_EQ(p->ViewSize(), (Vector2{300, 200}));
    EXPECT_EQ(p->Width(), 300.f);
    p->GetLocalCorners(corners);
    // The offset is added to the centre: 10 + 5 - 300 / 2 = -135 on the left, and 0 + 5 + 200 / 2
    // = 105 at the top.
    EXPECT_FLOAT_EQ(corners[0].x, -135.f);
    EXPECT_FLOAT_EQ(corners[2].y, 105.f);
    // SetRect gives the region by its bottom-left corner, offset included.
    p->SetRect(0, 0, 100, 50);
    Vector4 r = p->FinalClipRegion();
    // The centre is half the size away from the given corner, 100 / 2 and 50 / 2, whatever offset
    // was set before.
    EXPECT_FLOAT_EQ(r.x, 50.f);
    EXPECT_FLOAT_EQ(r.y, 25.f);
    EXPECT_FLOAT_EQ(r.z, 100.f);
    EXPECT_FLOAT_EQ(r.w, 50.f);
}

TEST_F(PanelTest, ConstrainOffsetMovesContentBackInside) {
    Panel* p = MakePanel("p");
    p->SetClipping(Clipping::SoftClip);
    // Soft edges would shrink the usable area and shift the expected numbers below.
    p->clipSoftness = {0, 0};
    p->SetBaseClipRegion({0, 0, 200, 100});  // -100..100 x -50..50
    struct Case { const char* what; Vector2 min, max; float dx, dy; };
    // The result is the shift to apply. A right edge at 130 against 100 gives -30; a bottom at -80
    // against -50 gives 30. Content taller than the view cannot fit, so its top is lined up with
    // the view's top at 50: a top at 20 gives 30.
    const Case cases[] = {
        {"inside", {-50, -20}, {50, 20}, 0, 0},
        {"past the right edge", {60, -20}, {130, 20}, -30, 0},
        {"below", {-10, -80}, {10, -40}, 0, 30},
        {"taller content, top aligned", {-50, -150}, {50, 50}, 0, 0},
        {"taller content, too low: top comes to the top edge", {-50, -250}, {50, -50}, 0, 100},
        {"taller content, gap above", {-50, -200}, {50, 20}, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector3 o = p->CalculateConstrainOffset(c.min, c.max);
        EXPECT_FLOAT_EQ(o.x, c.dx);
        EXPECT_FLOAT_EQ(o.y, c.dy);
    }
    // Softness narrows the area on each side.
    p->clipSoftness = {10, 0};
    // A softness of 10 pulls the right limit in from 100 to 90, so a right edge at 130 now needs
    // -40.
    EXPECT_FLOAT_EQ(p->CalculateConstrainOffset({60, -20}, {130, 20}).x, -40.f);

    SceneObject* content = SceneObject::Create("content");
    content->transform()->SetParent(p->transform(), false);
    Widget* w = MakeWidget("w", content, 40, 20);
    // The widget spans 100..140 and the softness of 10 still applies, so the content moves by 90 -
    // 140 = -50. The second call returns false because nothing is left to correct.
    w->transform()->SetLocalPosition({120, 0, 0});
    EXPECT_TRUE(p->ConstrainTargetToBounds(content->transform(), true));
    EXPECT_NEAR(content->transform()->LocalPosition().x, -50.f, 1e-3f);
    EXPECT_FALSE(p->ConstrainTargetToBounds(content->transform(), true));
}

TEST_F(PanelTest, PanelDescriberShowsDepthAndClip) {
    Panel* p = MakePanel("shown");
    p->SetDepth(4);
    EXPECT_NE(HeadlessView::Render().find("depth 4"), std::string::npos);
    EXPECT_EQ(HeadlessView::Render().find("clip"), std::string::npos);
    p->SetClipping(Clipping::SoftClip);
    p->SetBaseClipRegion({0, 0, 300, 200});
    // The rendered text gives the centre of the region first, then its size.
    EXPECT_NE(HeadlessView::Render().find("depth 4 clip 0,0 300x200"), std::string::npos) << HeadlessView::Render();
}

} // namespace
