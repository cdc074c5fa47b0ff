/*
 * Builds small grids and compares where their children land, mostly as one string per grid.
 * Children are created out of name order, so sibling order and sorted order give different
 * layouts. A layout runs at once through Reposition, or in a later Step through Start or the
 * repositionNow flag. With smooth animation on, Reposition leaves the move to a spring component
 * that works over the following frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Grid.h"
#include "platform/ui/SpringPosition.h"
#include "tests/platform_ui/ScrollFixture.h"

using pf::ui::Grid;

namespace {

class GridTest : public uiscroll::ScrollFixture {
protected:
    // Children created in the order C A E B D.
    Grid* Build() {
        auto* o = pf::SceneObject::Create("Grid");
        auto* g = o->AddComponent<Grid>();
        g->cellWidth = 100.f;
        g->cellHeight = 50.f;
        g->maxPerLine = 2;
        // The children start at (7,7), which is no cell's position, so one that the layout skips
        // is easy to spot.
        for (const char* n : {"C", "A", "E", "B", "D"}) Item(n, o, 7.f, 7.f);
        return g;
    }
    // "name(x,y)" for each child in name order.
    static std::string Places(Grid* g) {
        // Looks children up by name, so the string doesn't depend on sibling order. All five must
        // exist, since the result of Find is used unchecked; the casts drop fractions.
        std::string s;
        for (const char* n : {"A", "B", "C", "D", "E"}) {
            auto* t = g->transform()->Find(n);
            auto p = t->LocalPosition();
            if (!s.empty()) s += ' ';
            s += std::string(n) + "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
        }
        return s;
    }
};

TEST_F(GridTest, RepositionOrders) {
    struct Case {
        const char* name;
        Grid::Arrangement arrangement;
        Grid::Sorting sorting;
        pf::ui::Pivot pivot;
        const char* expected;
    };
    // Two cells fit a line and y runs downwards: in sibling order C and A fill the first row, E
    // and B the second at -50, and D the third at -100. A pivot shifts the whole block: its cells
    // span 100 by 100, so Center moves them by (-50,50) and BottomRight by (-100,100).
    const Case cases[] = {
        {"sibling order", Grid::Arrangement::Horizontal, Grid::Sorting::None, pf::ui::Pivot::TopLeft,
         "A(100,0) B(100,-50) C(0,0) D(0,-100) E(0,-50)"},
        {"by name", Grid::Arrangement::Horizontal, Grid::Sorting::Alphabetic, pf::ui::Pivot::TopLeft,
         "A(0,0) B(100,0) C(0,-50) D(100,-50) E(0,-100)"},
        {"columns", Grid::Arrangement::Vertical, Grid::Sorting::Alphabetic, pf::ui::Pivot::TopLeft,
         "A(0,0) B(0,-50) C(100,0) D(100,-50) E(200,0)"},
        {"centred block", Grid::Arrangement::Horizontal, Grid::Sorting::Alphabetic, pf::ui::Pivot::Center,
         "A(-50,50) B(50,50) C(-50,0) D(50,0) E(-50,-50)"},
        {"bottom-right block", Grid::Arrangement::Horizontal, Grid::Sorting::Alphabetic, pf::ui::Pivot::BottomRight,
         "A(-100,100) B(0,100) C(-100,50) D(0,50) E(-100,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh grid, so no position is left over from the case before.
        Grid* g = Build();
        g->arrangement = c.arrangement;
        g->sorting = c.sorting;
        g->pivot = c.pivot;
        g->Reposition();
        EXPECT_EQ(Places(g), c.expected);
    }
}

TEST_F(GridTest, CustomSortAndHiddenChildren) {
    Grid* g = Build();
    g->sorting = Grid::Sorting::Custom;
    // Sorts names in descending order. With D hidden the order is E, C, B, A, two to a row, and D
    // keeps its starting (7,7).
    g->onCustomSort = [](pf::Transform* a, pf::Transform* b) { return a->Name() > b->Name(); };
    g->hideInactive = true;
    g->transform()->Find("D")->gameObject()->SetActive(false);
    g->Reposition();
    auto list = g->GetChildList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->Name(), "E");
    EXPECT_EQ(list[1]->Name(), "C");
    EXPECT_EQ(Places(g), "A(100,-50) B(0,-50) C(100,0) D(7,7) E(0,0)");
}

// A grid subclass that sorts by its own rule when no comparison is given.
class ReverseGrid : public Grid {
protected:
    void Sort(std::vector<pf::Transform*>& list) override { std::reverse(list.begin(), list.end()); }
};

TEST_F(GridTest, OverriddenSortRunsForCustomSortingWithoutComparison) {
    auto* o = pf::SceneObject::Create("Grid");
    auto* g = o->AddComponent<ReverseGrid>();
    g->sorting = Grid::Sorting::Custom;
    for (const char* n : {"A", "B", "C"}) Item(n, o, 0.f, 0.f);
    // GetChildList applies the sorting itself, so no Reposition is needed to see the reversed
    // order.
    auto list = g->GetChildList();
    EXPECT_EQ(list.front()->Name(), "C");
}

TEST_F(GridTest, RepositionNowWaitsForTheNextUpdate) {
    Grid* g = Build();
    g->sorting = Grid::Sorting::Alphabetic;
    int calls = 0;
    g->onReposition = [&] { ++calls; };
    Step();  // Start lays out once
    EXPECT_EQ(calls, 1);
    g->transform()->Find("A")->SetLocalPosition({9.f, 9.f, 0.f});
    g->repositionNow = true;
    // Setting the flag moves nothing yet; A stays at 9 until the next Step lays out and clears the
    // flag.
    EXPECT_EQ(g->transform()->Find("A")->LocalPosition().x, 9.f);
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(g->repositionNow);
    EXPECT_EQ(Places(g), "A(0,0) B(100,0) C(0,-50) D(100,-50) E(0,-100)");
}

TEST_F(GridTest, SmoothRepositionSpringsInUnscaledTime) {
    Grid* g = Build();
    g->sorting = Grid::Sorting::Alphabetic;
    // Lets the Start layout finish before smoothing is switched on, so A's shift to 300 is the
    // only distance left to animate.
    Step();
    g->animateSmoothly = true;
    g->transform()->Find("A")->SetLocalPosition({300.f, 0.f, 0.f});
    g->Reposition();
    auto* a = g->transform()->Find("A");
    auto* spring = a->gameObject()->GetComponent<pf::ui::SpringPosition>();
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(spring->ignoreTimeScale);
    // Scaled time stands still from here, so A can reach its cell only if the spring counts
    // unscaled time. The spring switches itself off once it arrives.
    pf::Time::SetTimeScale(0.f);
    Step(240);
    EXPECT_NEAR(a->LocalPosition().x, 0.f, 0.01f);
    EXPECT_FALSE(spring->Enabled());
}

} // namespace
