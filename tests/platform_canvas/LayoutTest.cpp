/*
 * Checks where layout groups, fitters and layout elements put their children, with positions
 * measured from the top-left corner of a 300 x 200 container. Tests add children, configure a
 * group, then run the layout through Canvas::ForceUpdateCanvases, a Step or an immediate rebuild;
 * setters alone move nothing, so one of these has to come before positions are read. Expected
 * numbers follow from padding, spacing and sizes. The last test joins layout with sorting and
 * raycasts by tapping the items of an open dropdown list.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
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
    // The position passed here does not matter, as the group under test places the children. They
    // are returned in sibling order, the order in which groups lay them out.
    std::vector<SceneObject*> Children(int n, Vector2 size) {
        std::vector<SceneObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(MakeRect("C" + std::to_string(i), container, {0, 0}, size));
        return out;
    }
    // Child's top-left corner relative to the container's top-left, y down.
    Vector2 TopLeft(SceneObject* child) {
        // Index 0 is the bottom-left corner, 1 the top-left, 2 the top-right.
        Vector3 corners[4];
        Rect(child)->GetWorldCorners(corners);
        // Screen y grows upwards, so it is turned round: a corner at (315, 393) gives (65, 7). The
        // constants hold only while the container keeps its first place and size.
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
    // Left 5 and top 7, so the block starts at (5, 7). One step is 50 + 10 = 60 across and 40 + 5
    // = 45 down.
    grid->SetPadding({5, 0, 7, 0});
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        // One corner per child, in creation order. With two columns the third child opens the
        // second row at 7 + 45 = 52. A lower or right start corner swaps places within the block,
        // not within the container: LowerLeft with three rows begins at 7 + 2 * 45 = 97, and
        // UpperRight at 5 + 60 = 65.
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
    // One grid serves all rows, so each row sets all four properties and nothing carries over from
    // the one before.
    for (const Case& c : cases) {
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        // Runs the layout now, with no frame stepped.
        Canvas::ForceUpdateCanvases();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            EXPECT_EQ(TopLeft(kids[i]), c.expected[i]) << "case corner " << static_cast<int>(c.corner) << " child " << i
                                                      << " at " << TopLeft(kids[i]).x << "," << TopLeft(kids[i]).y;
            // The children were made 10 x 10; the grid gives them its cell size.
            EXPECT_EQ(Rect(kids[i])->GetRect().Size(), Vector2(50, 40));
        }
    }
}

// Degenerate steps and counts: cells per line are capped by the child count,
// so the row arithmetic never overflows and everything lands in one line.
TEST_F(LayoutTest, GridWithZeroOrTinyStepOrHugeCountKeepsAllCellsInOneLine) {
    auto kids = Children(3, {10, 10});
    auto* grid = container->AddComponent<GridLayoutGroup>();
    // A zero step would divide by zero when columns are counted, and a step of 1e-6 would fit
    // about 300 million of them into 300 pixels. INT_MAX leaves no room for adding to the count
    // when rounding up.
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
        // The single line is a row, with equal y, except under a fixed row count, where all cells
        // fall into one column and x is the shared coordinate.
        const bool byColumn = c.constraint == GridLayoutGroup::Constraint::FixedRowCount;
        for (auto* kid : kids) {
            Vector2 at = TopLeft(kid);
            // The tolerance covers the tiny cell size, which may shift a cell by some millionths
            // of a pixel.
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
    // With control and expansion off on both axes the children keep their own 40 x 20, and the
    // group only positions them.
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(kids[0]), Vector2(5, 10));
    // 5 + 40 + 10 = 55, and another 50 on for the third child.
    EXPECT_EQ(TopLeft(kids[1]), Vector2(55, 10));
    EXPECT_EQ(TopLeft(kids[2]), Vector2(105, 10));
    // Both paddings, three widths and two gaps of 10 make 150.
    EXPECT_FLOAT_EQ(h->preferredWidth(), 5 + 40 * 3 + 20 + 5);

    // Controlled and expanded: the free width is shared out.
    h->SetChildControlWidth(true);
    h->SetChildForceExpandWidth(true);
    Canvas::ForceUpdateCanvases();
    // (300 - 10 - 20) / 3 = 90 each.
    EXPECT_FLOAT_EQ(Rect(kids[0])->GetRect().width, 90.f);
    // 5 + 2 * (90 + 10) = 205.
    EXPECT_EQ(TopLeft(kids[2]), Vector2(205, 10));

    // An inactive child takes no room.
    kids[1]->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // Two children share the width with one gap between them: (300 - 10 - 10) / 2 = 140.
    EXPECT_FLOAT_EQ(Rect(kids[0])->GetRect().width, 140.f);
}

TEST_F(LayoutTest, VerticalGroupWithMiddleCenterAlignmentCentresTheBlock) {
    auto kids = Children(2, {100, 30});
    auto* v = container->AddComponent<VerticalLayoutGroup>();
    // The children keep their 100 x 30, so the block is smaller than the container on both axes
    // and the alignment has room to act.
    v->SetChildControlWidth(false);
    v->SetChildControlHeight(false);
    v->SetChildForceExpandWidth(false);
    v->SetChildForceExpandHeight(false);
    v->SetSpacing(20);
    v->SetChildAlignment(TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases();
    // Block 80 tall in 200: starts at 60; 100 wide in 300: at 100.
    EXPECT_EQ(TopLeft(kids[0]), Vector2(100, 60));
    // 60 + 30 + 20 = 110.
    EXPECT_EQ(TopLeft(kids[1]), Vector2(100, 110));
}

TEST_F(LayoutTest, LayoutElementAndIgnoreLayoutShapeTheGroup) {
    auto kids = Children(2, {10, 10});
    auto* h = container->AddComponent<HorizontalLayoutGroup>();
    // Only expansion is switched off. Width control stays at its default, which lets the elements'
    // sizes below replace the children's own width of 10.
    h->SetChildForceExpandWidth(false);
    auto* e = kids[0]->AddComponent<LayoutElement>();
    e->SetPreferredWidth(70);
    // With only a minimum given, the child gets that minimum.
    kids[1]->AddComponent<LayoutElement>()->SetMinWidth(25);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(Rect(kids[0])->GetRect().width, 70.f);
    EXPECT_FLOAT_EQ(Rect(kids[1])->GetRect().width, 25.f);
    EXPECT_EQ(TopLeft(kids[1]), Vector2(70, 0));
    // An ignored child leaves the flow, so its neighbour moves up from 70 to 0.
    e->SetIgnoreLayout(true);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(kids[1]), Vector2(0, 0));
}

TEST_F(LayoutTest, ContentSizeFitterFollowsTextAndAddedChildrenRelayoutInThePass) {
    auto* v = container->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    // The group works out the preferred height from its children, and the fitter writes it to the
    // container's own rect; neither is enough alone.
    auto* fitter = container->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    SceneObject* line = MakeRect("Line", container, {0, 0}, {10, 10});
    // The text supplies the line's preferred height, which takes the place of the rect's 10.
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
    // 24 for the two lines and 30 for the spacer, with no spacing set.
    EXPECT_FLOAT_EQ(Rect(container)->GetRect().height, 2 * oneLine + 30);
}

TEST_F(LayoutTest, ForceRebuildRunsAtOnceAndMarkingWaitsForThePass) {
    auto kids = Children(2, {40, 20});
    auto* h = container->AddComponent<HorizontalLayoutGroup>();
    h->SetChildControlWidth(false);
    h->SetChildForceExpandWidth(false);
    Canvas::ForceUpdateCanvases();
    // The setter only marks the layout as dirty. The second child stays at 40, its place without
    // spacing, until a rebuild runs.
    h->SetSpacing(30);
    EXPECT_TRUE(Canvas::RebuildPending());
    EXPECT_EQ(TopLeft(kids[1]), Vector2(40, 0));
    // Lays out this container at once, without waiting for the pass: 40 + 30 = 70.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(container));
    EXPECT_EQ(TopLeft(kids[1]), Vector2(70, 0));
}

// A menu's shape: a vertical group of rows, each a horizontal group of
// controls sized by their layout elements. The rows take their sizes from
// their own groups, so they stack apart and their controls sit side by side
// rather than on one another.
TEST_F(LayoutTest, RowsOfAVerticalGroupStackAndEachRowsGroupPlacesItsControls) {
    auto* rows = container->AddComponent<VerticalLayoutGroup>();
    rows->SetPadding({10, 10, 10, 10});
    rows->SetSpacing(5);
    rows->SetChildForceExpandWidth(false);
    rows->SetChildForceExpandHeight(false);
    struct Control {
        const char* name;
        Vector2 size;
        Vector2 topLeft;
    };
    // Positions are relative to the container, not to the row. The first row is 30 tall, so A1, 20
    // tall and centred in it, sits at 10 + (30 - 20) / 2 = 15, and at x = 10 + 60 + 4 = 74. The
    // second row starts at 10 + 30 + 5 = 45 and the third at 45 + 20 + 5 = 70.
    const std::vector<std::vector<Control>> menu = {
        {{"A0", {60, 30}, {10, 10}}, {"A1", {40, 20}, {74, 15}}},
        {{"B0", {80, 20}, {10, 45}}},
        {{"C0", {50, 25}, {10, 70}}, {"C1", {50, 25}, {64, 70}}, {"C2", {50, 25}, {118, 70}}},
    };
    // Points into menu, which is const and outlives this list, so the pointers stay valid.
    std::vector<std::pair<SceneObject*, const Control*>> placed;
    for (std::size_t r = 0; r < menu.size(); ++r) {
        // Rows and controls start at 100 x 100, a size none of them should end with; it must give
        // way to what the groups and elements ask for.
        SceneObject* row = MakeRect("Row" + std::to_string(r), container, {0, 0}, {100, 100});
        auto* controls = row->AddComponent<HorizontalLayoutGroup>();
        controls->SetSpacing(4);
        controls->SetChildAlignment(TextAnchor::MiddleLeft);
        controls->SetChildForceExpandWidth(false);
        controls->SetChildForceExpandHeight(false);
        for (const Control& c : menu[r]) {
            SceneObject* control = MakeRect(c.name, row, {0, 0}, {100, 100});
            auto* size = control->AddComponent<LayoutElement>();
            size->SetPreferredWidth(c.size.x);
            size->SetPreferredHeight(c.size.y);
            placed.emplace_back(control, &c);
        }
    }
    // One step has to settle both levels, the controls' sizes first feeding the rows and the rows
    // then being stacked.
    Step();
    for (const auto& [control, c] : placed) {
        EXPECT_EQ(TopLeft(control), c->topLeft) << c->name << " at " << TopLeft(control).x << "," << TopLeft(control).y;
        EXPECT_EQ(Rect(control)->GetRect().Size(), c->size) << c->name;
    }
    // A row is as wide as its controls and as tall as the tallest.
    EXPECT_EQ(Rect(container->GetChild(2))->GetRect().Size(), Vector2(158, 25));
}

// A dropdown whose list model holds a vertical group and a fitter: the list
// hangs below the control with one item under another, and on a canvas that
// sorts above the rows after it, a finger at each item's label reaches that
// item, not the control drawn over the same place.
TEST_F(LayoutTest, ADropdownListLaidByItsTemplateTakesATapOnEachItem) {
    canvas->SetSortingOrder(10);
    // Spans x 300 to 500 and y 370 to 400 on the screen.
    SceneObject* control = MakeRect("Dropdown", container, {400, 385}, {200, 30});
    control->AddComponent<Image>();
    auto* dropdown = control->AddComponent<Dropdown>();
    SceneObject* model = MakeRect("Template", control, {400, 385}, {0, 0});
    RectTransform* rect = Rect(model);
    // Anchored along the control's bottom edge with the pivot at its own top: a size delta of 0
    // makes it exactly as wide as the control, and any height grows downwards from y = 370.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 0.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    auto* above = model->AddComponent<Canvas>();
    // The nested canvas takes its own order only with the override on. Its 11 beats the 10 of the
    // canvas around it, so the list is hit before anything drawn there later.
    above->SetOverrideSorting(true);
    above->SetSortingOrder(11);
    auto* items = model->AddComponent<VerticalLayoutGroup>();
    // The items keep their own height of 100; the fitter then makes the list as tall as all of
    // them together.
    items->SetChildControlHeight(false);
    items->SetChildForceExpandHeight(false);
    model->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The model is inactive when handed over; the taps below are meant for the list that Show
    // opens.
    model->SetActive(false);
    dropdown->SetTemplate(rect);
    dropdown->AddOptions(std::vector<std::string>{"A", "B", "C"});
    // Drawn after the dropdown, where its list opens.
    MakeRect("Below", container, {400, 300}, {300, 100})->AddComponent<Image>();
    // The step after Show runs the layout, without which the heights and corners below could not
    // be read.
    dropdown->Show();
    Step();
    SceneObject* list = dropdown->List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ChildCount(), 3);
    // The control's bottom edge is 370 pixels up the screen; items are 100 tall.
    EXPECT_FLOAT_EQ(Rect(list)->GetRect().height, 300.f);
    for (int i = 0; i < 3; ++i) {
        SceneObject* item = list->GetChild(i);
        Vector3 corners[4];
        Rect(item)->GetWorldCorners(corners);
        // The tops stand at 370, 270 and 170. The image named Below covers y 250 to 350, so it
        // overlaps the first two items.
        EXPECT_FLOAT_EQ(corners[1].y, 370.f - 100.f * static_cast<float>(i)) << item->Name();
        EXPECT_FLOAT_EQ(corners[2].x - corners[1].x, 200.f) << item->Name() << " is as wide as the control";
        // Reuses the array for the item's first child, so the item's own corners have to be
        // checked before this.
        Rect(item->GetChild(0))->GetWorldCorners(corners);
        // The midpoint of two opposite corners is the centre of the rect.
        const Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        const auto hits = EventSystem::RaycastAll(middle);
        ASSERT_FALSE(hits.empty()) << item->Name();
        // The ray may strike a graphic inside the item, so the test asks for the object that would
        // handle the click from there, and that must be the item itself.
        EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(hits.front().gameObject), item)
            << item->Name() << " hit " << hits.front().gameObject->Name();
    }
}
