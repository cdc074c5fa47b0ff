#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Text.h"

using namespace pf;
using namespace pf::canvas;
using canvastest::CanvasFixture;

namespace {

class LayoutTest : public CanvasFixture {
protected:
    // A 300 x 200 container centred on the screen (top-left at 250, 400).
    LayoutTest() { container = MakeRect("Container", root, {400, 300}, {300, 200}); }
    std::vector<SceneObject*> Children(int n, Vector2 size) {
        std::vector<SceneObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(MakeRect("C" + std::to_string(i), container, {0, 0}, size));
        return out;
    }
    // Child's top-left corner relative to the container's top-left, y down.
    Vector2 TopLeft(SceneObject* child) {
        Vector3 corners[4];
        Rect(child)->GetWorldCorners(corners);
        return {corners[1].x - 250.f, 400.f - corners[1].y};
    }
    SceneObject* container = nullptr;
};

} // namespace

TEST_F(LayoutTest, GridPlacesCellsByCornerAndAxis) {
    auto kids = Children(5, {10, 10});
    auto* grid = container->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    grid->SetPadding({5, 0, 7, 0});
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<Vector2> expected;
    } cases[] = {
        // Flexible: (300 - 5 + 10) / 60 -> 5 columns in a row.
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, GridLayoutGroup::Constraint::Flexible, 2,
         {{5, 7}, {65, 7}, {125, 7}, {185, 7}, {245, 7}}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount, 2,
         {{5, 7}, {65, 7}, {5, 52}, {65, 52}, {5, 97}}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount, 2,
         {{65, 7}, {5, 7}, {65, 52}, {5, 52}, {65, 97}}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount, 2,
         {{5, 7}, {5, 52}, {65, 7}, {65, 52}, {125, 7}}},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount, 2,
         {{5, 97}, {65, 97}, {5, 52}, {65, 52}, {5, 7}}},
    };
    for (const Case& c : cases) {
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        Canvas::ForceUpdateCanvases();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            EXPECT_EQ(TopLeft(kids[i]), c.expected[i]) << "case corner " << static_cast<int>(c.corner) << " child " << i
                                                      << " at " << TopLeft(kids[i]).x << "," << TopLeft(kids[i]).y;
            EXPECT_EQ(Rect(kids[i])->GetRect().Size(), Vector2(50, 40));
        }
    }
}

// Degenerate steps and counts: cells per line are capped by the child count,
// so the row arithmetic never overflows and everything lands in one line.
TEST_F(LayoutTest, GridWithZeroOrTinyStepOrHugeCountKeepsAllCellsInOneLine) {
    auto kids = Children(3, {10, 10});
    auto* grid = container->AddComponent<GridLayoutGroup>();
    struct Case {
        Vector2 cell;
        GridLayoutGroup::Constraint constraint;
        int count;
    } cases[] = {
        {{0, 0}, GridLayoutGroup::Constraint::Flexible, 1},
        {{1e-6f, 1e-6f}, GridLayoutGroup::Constraint::Flexible, 1},
        {{0, 0}, GridLayoutGroup::Constraint::FixedColumnCount, INT_MAX},
        {{0, 0}, GridLayoutGroup::Constraint::FixedRowCount, INT_MAX},
    };
    for (const Case& c : cases) {
        grid->SetCellSize(c.cell);
        grid->SetSpacing({0, 0});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        Canvas::ForceUpdateCanvases();
        const bool byColumn = c.constraint == GridLayoutGroup::Constraint::FixedRowCount;
        for (auto* kid : kids) {
            Vector2 at = TopLeft(kid);
            EXPECT_NEAR(byColumn ? at.x : at.y, 0.f, 1e-3f) << "cell " << c.cell.x << " constraint "
                                                              << static_cast<int>(c.constraint);
        }
    }
}

TEST_F(LayoutTest, HorizontalAndVerticalGroupsStackWithSpacingAndExpansion) {
    auto kids = Children(3, {40, 20});
    auto* h = container->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(10);
    h->SetPadding({5, 5, 10, 10});
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(kids[0]), Vector2(5, 10));
    EXPECT_EQ(TopLeft(kids[1]), Vector2(55, 10));
    EXPECT_EQ(TopLeft(kids[2]), Vector2(105, 10));
    EXPECT_FLOAT_EQ(h->preferredWidth(), 5 + 40 * 3 + 20 + 5);

    // Controlled and expanded: the free width is shared out.
    h->SetChildControlWidth(true);
    h->SetChildForceExpandWidth(true);
    Canvas::ForceUpdateCanvases();
    // (300 - 10 - 20) / 3 = 90 each.
    EXPECT_FLOAT_EQ(Rect(kids[0])->GetRect().width, 90.f);
    EXPECT_EQ(TopLeft(kids[2]), Vector2(205, 10));

    // An inactive child takes no room.
    kids[1]->SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Rect(kids[0])->GetRect().width, 140.f);
}

TEST_F(LayoutTest, VerticalGroupWithMiddleCenterAlignmentCentresTheBlock) {
    auto kids = Children(2, {100, 30});
    auto* v = container->AddComponent<VerticalLayoutGroup>();
    v->SetChildControlWidth(false);
    v->SetChildControlHeight(false);
    v->SetChildForceExpandWidth(false);
    v->SetChildForceExpandHeight(false);
    v->SetSpacing(20);
    v->SetChildAlignment(TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases();
    // Block 80 tall in 200: starts at 60; 100 wide in 300: at 100.
    EXPECT_EQ(TopLeft(kids[0]), Vector2(100, 60));
    EXPECT_EQ(TopLeft(kids[1]), Vector2(100, 110));
}

TEST_F(LayoutTest, LayoutElementAndIgnoreLayoutShapeTheGroup) {
    auto kids = Children(2, {10, 10});
    auto* h = container->AddComponent<HorizontalLayoutGroup>();
    h->SetChildForceExpandWidth(false);
    auto* e = kids[0]->AddComponent<LayoutElement>();
    e->SetPreferredWidth(70);
    kids[1]->AddComponent<LayoutElement>()->SetMinWidth(25);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Rect(kids[0])->GetRect().width, 70.f);
    EXPECT_FLOAT_EQ(Rect(kids[1])->GetRect().width, 25.f);
    EXPECT_EQ(TopLeft(kids[1]), Vector2(70, 0));
    e->SetIgnoreLayout(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(kids[1]), Vector2(0, 0));
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTextAndAddedChildrenRelayoutInThePass) {
    auto* v = container->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    auto* fitter = container->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    SceneObject* line = MakeRect("Line", container, {0, 0}, {10, 10});
    auto* text = line->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("one");
    Step();
    float oneLine = Rect(container)->GetRect().height;
    EXPECT_FLOAT_EQ(oneLine, 12.f); // line height of size 10
    text->SetText("one\ntwo");
    Step();
    EXPECT_FLOAT_EQ(Rect(container)->GetRect().height, 2 * oneLine);

    // A new child is noticed by the pass without anyone marking it.
    MakeRect("Spacer", container, {0, 0}, {10, 10})->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    Step();
    EXPECT_FLOAT_EQ(Rect(container)->GetRect().height, 2 * oneLine + 30);
}

TEST_F(LayoutTest, ForceRebuildRunsAtOnceAndMarkingWaitsForThePass) {
    auto kids = Children(2, {40, 20});
    auto* h = container->AddComponent<HorizontalLayoutGroup>();
    h->SetChildControlWidth(false);
    h->SetChildForceExpandWidth(false);
    Canvas::ForceUpdateCanvases();
    h->SetSpacing(30);
    EXPECT_TRUE(Canvas::RebuildPending());
    EXPECT_EQ(TopLeft(kids[1]), Vector2(40, 0));
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(container));
    EXPECT_EQ(TopLeft(kids[1]), Vector2(70, 0));
}
