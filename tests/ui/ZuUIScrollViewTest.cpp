/*
 * Checks a scroll view that shows long lists with few items, by binding integer lists, dragging or
 * jumping, and comparing each visible row with the item standing on its place. The list fixture
 * builds the view, either wrapping, where items move to rows that come into view, or as a grid
 * with an item per entry. Binding comes first: it makes or reuses items, sets the index limits and
 * clears the selection. Later scrolling rebinds items, which then ask the view whether their row
 * is selected.
 */
#include "ui/widgets/ZuUIScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/SpringPanel.h"
#include "tests/ui/ListFixture.h"

namespace {

using pf::ui::ScrollView;
using uilist::Container;
using uilist::RowItem;

// Entry k of the bound list holds 3k + 1, so a shown value tells index and
// entry apart.
std::vector<int> Rows(int n) {
    // Rows(3) gives 1, 4, 7, so index 2 shows 7.
    std::vector<int> rows(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) rows[static_cast<size_t>(k)] = 3 * k + 1;
    return rows;
}

class ZuUIScrollViewTest : public uilist::ListFixture {
protected:
    // Every row of the list that lies (partly) inside the clip region is
    // shown by an active item standing on that row's place, bound to that
    // row's index and showing that row's entry.
    ::testing::AssertionResult VisibleRowsBound(int entries) {
        // Corner 0 is the lower left and corner 2 the upper right, so their y values bound a
        // vertical view and their x values a horizontal one.
        pf::Vector3 corners[4];
        panel->GetWorldCorners(corners);
        const bool vertical = view->movement == ScrollView::Movement::Vertical;
        const float lo = vertical ? corners[0].y : corners[0].x;
        const float hi = vertical ? corners[2].y : corners[2].x;
        // The container stands at the centre of row 0. Row k lies k cells below it in a vertical
        // list and k cells to its right in a horizontal one.
        const pf::Vector3 origin = container->transform()->Position();
        int visible = 0;
        for (int k = 0; k < entries; ++k) {
            const float at = vertical ? origin.y - kCell * float(k) : origin.x + kCell * float(k);
            // Half a cell on either side makes the row's edges. A row that merely touches the
            // border counts as outside.
            if (at + kCell * 0.5f <= lo || at - kCell * 0.5f >= hi) continue;
            ++visible;
            bool found = false;
            for (RowItem* item : Items()) {
                if (!item->gameObject()->ActiveInHierarchy()) continue;
                const pf::Vector3 p = item->transform()->Position();
                // Items are matched by place, not by index, so an item with the right data at the
                // wrong spot doesn't help. Half a unit allows for rounding in far scrolled
                // positions.
                if (std::fabs((vertical ? p.y : p.x) - at) > 0.5f) continue;
                // Both are compared, since an item could take the new index and keep the old
                // entry. Row 4 must show index 4 and entry 13.
                if (item->p_dataIdx() != k || item->shown != 3 * k + 1)
                    return ::testing::AssertionFailure() << "row " << k << " shows index " << item->p_dataIdx()
                                                         << " entry " << item->shown;
                found = true;
            }
            if (!found) return ::testing::AssertionFailure() << "row " << k << " has no item";
        }
        // Without this a view scrolled off its list would pass, having nothing to compare. It also
        // means an empty list can't be checked with this method.
        if (visible == 0) return ::testing::AssertionFailure() << "no row is visible";
        return ::testing::AssertionSuccess();
    }
    float ViewY() const { return viewGo->transform()->LocalPosition().y; }
};

// Checks every frame, in drags and in the glide after them, that six items suffice for 10000 rows.
TEST_F(ZuUIScrollViewTest, TenThousandRowsScrollOverAPoolThatNeverGrows) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> rows = Rows(10000);
    view->SetData(rows);
    Step();
    // A 500 high view over 100 high rows: 5 rows fill it, one more wraps.
    ASSERT_EQ(view->GetMaxCountOfScrollViewItem(), 6);
    ASSERT_EQ(Items().size(), 6u);
    ASSERT_TRUE(VisibleRowsBound(10000));
    EXPECT_EQ(wrap->minIndex, 0);
    EXPECT_EQ(wrap->maxIndex, 9999);

    int frames = 0;
    // A failed ASSERT leaves just this lambda, so the loops carry on; the frame number in the
    // message tells where it first went wrong.
    auto check = [&] {
        ++frames;
        ASSERT_EQ(view->LiveItems().size(), 6u) << "frame " << frames;
        ASSERT_EQ(container->transform()->ChildCount(), 6) << "frame " << frames;
        ASSERT_TRUE(VisibleRowsBound(10000)) << "frame " << frames;
    };
    // Upward drags on the items scroll further down the list, with momentum
    // after each release.
    for (int gesture = 0; gesture < 30; ++gesture) {
        Drag(0.f, -150.f, 0.f, 300.f, 10, check);
        // Covers the frames after the release, when the view moves without a finger on it.
        for (int i = 0; i < 20; ++i) {
            Step();
            check();
        }
    }
    const float down = ViewY();
    EXPECT_GT(down, 9000.f);  // well past the first pool's worth of rows
    // And back up towards the start: the rows above are rebound on the way.
    for (int gesture = 0; gesture < 10; ++gesture) {
        Drag(0.f, 150.f, 0.f, -300.f, 10, check);
        for (int i = 0; i < 20; ++i) {
            Step();
            check();
        }
    }
    EXPECT_LT(ViewY(), down);
}

TEST_F(ZuUIScrollViewTest, TheEndOfTheListStopsWrappingAndSpringsBack) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> rows = Rows(10000);
    view->SetData(rows);
    // With row 9990 at the top the view stands at 999000. The most it can reach is 10000 x 100 -
    // 500 = 999500, so the drags soon push against the end.
    view->MoveToItemPos(9990);
    Step();
    ASSERT_TRUE(VisibleRowsBound(10000));
    auto check = [&] {
        ASSERT_TRUE(VisibleRowsBound(10000));
        for (RowItem* item : Items()) ASSERT_LE(item->p_dataIdx(), 9999);
    };
    for (int gesture = 0; gesture < 6; ++gesture) Drag(0.f, -150.f, 0.f, 300.f, 10, check);
    // Time for the view to spring back after the last pull. The rows must stay correctly bound on
    // the way.
    for (int i = 0; i < 120; ++i) {
        Step();
        check();
    }
    // The last row rests at the bottom edge of the view.
    pf::Vector3 corners[4];
    panel->GetWorldCorners(corners);
    // The last row's centre lies 9999 cells below row 0, and its lower edge half a cell further.
    const float lastRowBottom = container->transform()->Position().y - kCell * 9999.f - kCell * 0.5f;
    EXPECT_NEAR(lastRowBottom, corners[0].y, 1.f);
}

// 530 gives n = 5.3: ceil is 6, plus one is 7. 550 gives 5.5, which rounds to the even 6 and so
// upward: 6 + 2 = 8. 450 gives 4.5, which rounds down to 4: 5 + 1 = 6. 650 gives 6.5, which rounds
// down to 6: 7 + 1 = 8.
TEST_F(ZuUIScrollViewTest, PoolSizeFollowsTheViewLengthWithHalvesToEven) {
    struct Case {
        float length;
        int pool;
    };
    // n = length / 100: one more than ceil(n), two when n rounds up.
    for (const Case c : {Case{500.f, 6}, Case{530.f, 7}, Case{550.f, 8}, Case{450.f, 6}, Case{650.f, 8}}) {
        SCOPED_TRACE(c.length);
        Build(ScrollView::Movement::Vertical, Container::Wrap);
        // Changed after the view was built, so the count must come from the current clip region.
        panel->SetBaseClipRegion({0.f, 0.f, 300.f, c.length});
        EXPECT_EQ(view->GetMaxCountOfScrollViewItem(), c.pool);
    }
}

TEST_F(ZuUIScrollViewTest, GridPoolsCountWholeLinesAndLimitsCountLines) {
    // A 500 high view of 100 high cells, 3 per line: 6 lines of 3.
    Build(ScrollView::Movement::Vertical, Container::WrapOnGrid, 3);
    const std::vector<int> rows = Rows(10);
    // 500 / 100 is 5 lines and one more to wrap, times 3 cells per line.
    EXPECT_EQ(view->GetMaxCountOfScrollViewItem(), 18);
    view->SetData(rows);
    EXPECT_EQ(Items().size(), 10u);  // never more items than entries
    EXPECT_EQ(wrap->minIndex, 0);
    EXPECT_EQ(wrap->maxIndex, 3);  // (10 - 1) / 3 lines
    // Three entries fit on one line: nothing may wrap.
    const std::vector<int> three = Rows(3);
    view->SetData(three);
    // With a single line the lower limit goes to -1 instead of 0, so the two limits differ even
    // though the last line is 0.
    EXPECT_EQ(wrap->minIndex, -1);
    EXPECT_EQ(wrap->maxIndex, 0);
}

TEST_F(ZuUIScrollViewTest, ShortListsSetTheLimitsAndEmptyListsHideEveryItem) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> many = Rows(20);
    view->SetData(many);
    ASSERT_EQ(Shown().size(), 6u);
    const std::vector<int> one = Rows(1);
    view->SetData(one);
    // One entry is one line, so the limits are the same as for three entries on one grid line.
    EXPECT_EQ(wrap->minIndex, -1);
    EXPECT_EQ(wrap->maxIndex, 0);
    EXPECT_EQ(Shown(), (std::vector<int>{1}));
    const std::vector<int> none;
    view->SetData(none);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Items().size(), 6u);  // hidden, not destroyed
}

// A list is recognised as the same object, not by its content: the changed vector keeps the scroll
// position, while another vector of the same length goes back to the top.
TEST_F(ZuUIScrollViewTest, TheSameListRefreshesInPlaceAndANewListStartsOver) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    std::vector<int> rows = Rows(100);
    view->SetData(rows);
    Drag(0.f, -150.f, 0.f, 300.f, 10);
    for (int i = 0; i < 60; ++i) Step();
    const float scrolled = ViewY();
    // Makes sure there is a scroll position to lose before the refresh is tried.
    ASSERT_GT(scrolled, 100.f);
    rows[5] = 1000;  // shows only at the next binding
    view->SetData(rows);
    EXPECT_FLOAT_EQ(ViewY(), scrolled);
    // After the drag row 5 need not be on an item, so the entry is compared just where it is.
    for (RowItem* item : Items())
        if (item->p_dataIdx() == 5) {
            EXPECT_EQ(item->shown, 1000);
        }

    const std::vector<int> other = Rows(100);
    view->SetData(other);
    Step();
    EXPECT_NEAR(ViewY(), 0.f, 0.5f);
    EXPECT_TRUE(VisibleRowsBound(100));
}

TEST_F(ZuUIScrollViewTest, SelectionIsByDataIndexAndReachesItemsThatComeIntoView) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> rows = Rows(50);
    view->SetData(rows);
    // The pool holds rows 0 to 5, so no item shows row 7 yet. The view remembers the index, and
    // none of the present items may look selected.
    view->SelectItem(7);
    EXPECT_TRUE(view->IsSelectedItem(7));
    for (RowItem* item : Items()) EXPECT_EQ(item->selected, item->p_dataIdx() == 7) << item->p_dataIdx();
    // Row 7 comes into view: its item asks the view while binding.
    view->MoveToItemPos(5);
    Step();
    bool sawSeven = false;
    for (RowItem* item : Items())
        if (item->p_dataIdx() == 7) {
            sawSeven = true;
            // Recorded during binding, which shows that the view already knew the answer then and
            // didn't mark the item afterwards.
            EXPECT_TRUE(item->selectedAtBind);
            EXPECT_TRUE(item->AsksSelected());
        }
    EXPECT_TRUE(sawSeven);

    // An item selecting itself goes through the view.
    Items()[2]->SelectMe();
    EXPECT_EQ(view->SelectedDataIdx(), Items()[2]->p_dataIdx());
    // The chosen look is a separate notification.
    Items()[1]->Choose();
    // This compares places in the pool, not data indices.
    for (size_t i = 0; i < Items().size(); ++i) EXPECT_EQ(Items()[i]->chosen, i == 1);
    view->SelectItem();
    for (RowItem* item : Items()) EXPECT_FALSE(item->chosen);

    // Marked selected, yet no data index is the selection.
    view->DeSelectAllItem(true);
    for (RowItem* item : Items()) {
        EXPECT_TRUE(item->selected);
        EXPECT_FALSE(item->AsksSelected());
    }
    EXPECT_EQ(view->SelectedDataIdx(), -1);
    // A new binding clears the selection.
    view->SelectItem(3);
    // The same list again keeps the scroll position but not the selection.
    view->SetData(rows);
    EXPECT_EQ(view->SelectedDataIdx(), -1);
}

// The third argument asks for a click on the first item after binding. It selects index 0, and the
// item bound to it gets the click.
TEST_F(ZuUIScrollViewTest, FirstItemClickedOnlyWhenTheListHoldsIndexZero) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> rows = Rows(10);
    view->SetData(rows, false, true);
    EXPECT_EQ(view->SelectedDataIdx(), 0);
    int clicks = 0;
    for (RowItem* item : Items()) {
        clicks += item->clicks;
        if (item->clicks) {
            EXPECT_EQ(item->p_dataIdx(), 0);
        }
    }
    EXPECT_EQ(clicks, 1);
    const std::vector<int> none;
    view->SetData(none, false, true);
    // Takes the earlier click off again. Hidden items are still in the pool, so a click on any of
    // them during the empty binding would leave -1.
    for (RowItem* item : Items()) clicks -= item->clicks;
    EXPECT_EQ(clicks, 0);  // no further click
}

TEST_F(ZuUIScrollViewTest, MoveToItemPosClampsTheIndexAndDoesNothingWithoutEntries) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> none;
    view->SetData(none);
    view->MoveToItemPos(3);  // no range to clamp into: nothing moves, no crash
    // The springing variant must cope with an empty list as well.
    view->MoveToItemPos(-1, true, 0.f);
    Step();
    EXPECT_FLOAT_EQ(ViewY(), 0.f);

    const std::vector<int> rows = Rows(100);
    view->SetData(rows);
    struct Case {
        int idx;
        float y;
    };
    // Index k puts row k at the top; the end rests with the last row at the
    // bottom (100 rows of 100 in a 500 view: 9500 at most).
    for (const Case c : {Case{-5, 0.f}, Case{0, 0.f}, Case{1, 100.f}, Case{42, 4200.f}, Case{95, 9500.f},
                         Case{99, 9500.f}, Case{500, 9500.f}}) {
        SCOPED_TRACE(c.idx);
        view->MoveToItemPos(c.idx);
        Step();
        EXPECT_NEAR(ViewY(), c.y, 0.01f);
        EXPECT_TRUE(VisibleRowsBound(100));
    }
}

TEST_F(ZuUIScrollViewTest, AListShorterThanTheViewStaysAtItsRest) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> rows = Rows(3);
    view->SetData(rows);
    // Row 2 at the top would mean 200, but three rows are 300 high in a view of 500, so there is
    // nothing to scroll.
    view->MoveToItemPos(2);
    EXPECT_FLOAT_EQ(ViewY(), 0.f);
}

// A strength of 0 or less counts as 10. For this view the cases fit a factor of 1 - distance /
// 2000, held at 0.5 or above: 400 away gives 10 x 0.8 = 8, 200 away with 20 given makes 20 x 0.9 =
// 18, and 1000 or 3000 away gives 5.
TEST_F(ZuUIScrollViewTest, SpringStrengthSoftensWithDistanceToHalf) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> rows = Rows(100);
    view->SetData(rows);
    struct Case {
        int idx;
        float given;
        float used;
    };
    for (const Case c : {Case{4, 0.f, 8.f}, Case{10, 0.f, 5.f}, Case{30, 0.f, 5.f}, Case{0, 20.f, 20.f},
                         Case{2, 20.f, 18.f}, Case{4, -3.f, 8.f}}) {
        SCOPED_TRACE(c.idx);
        // No frame is stepped between the cases, so the view is still at 0 and the distance is 100
        // times the index.
        view->MoveToItemPos(c.idx, true, c.given);
        auto* spring = viewGo->GetComponent<pf::ui::SpringPanel>();
        ASSERT_NE(spring, nullptr);
        EXPECT_FLOAT_EQ(spring->strength, c.used);
        EXPECT_FLOAT_EQ(spring->target.y, 100.f * float(c.idx));
    }
    // The spring lands on the target, and the rows there are bound.
    view->MoveToItemPos(60, true, 10.f);
    // A spring nears its target ever more slowly, so it gets ten times as many frames as a short
    // settling would, and a tolerance.
    for (int i = 0; i < 600; ++i) Step();
    EXPECT_NEAR(ViewY(), 6000.f, 0.2f);
    EXPECT_TRUE(VisibleRowsBound(100));
}

TEST_F(ZuUIScrollViewTest, HorizontalListsRunRightAndClampAtTheirEnd) {
    Build(ScrollView::Movement::Horizontal, Container::Wrap);
    const std::vector<int> rows = Rows(40);
    view->SetData(rows);
    Step();
    EXPECT_TRUE(VisibleRowsBound(40));
    view->MoveToItemPos(10);
    Step();
    // Going further along the list moves the content left, hence the minus sign.
    EXPECT_NEAR(viewGo->transform()->LocalPosition().x, -1000.f, 0.01f);
    EXPECT_TRUE(VisibleRowsBound(40));
    view->MoveToItemPos(39);
    // Read without a frame in between: a jump without a spring takes effect at once.
    EXPECT_NEAR(viewGo->transform()->LocalPosition().x, -3500.f, 0.01f);  // 40 x 100 - 500
    // Pulls on from the very end, where the rows have to stay bound while the view is dragged past
    // its limit.
    Drag(150.f, 0.f, -300.f, 0.f, 10, [&] { ASSERT_TRUE(VisibleRowsBound(40)); });
}

// Without wrapping the number of items follows the largest list so far: eight are made, three are
// hidden for the list of five and shown again for the next eight.
TEST_F(ZuUIScrollViewTest, GridListsMakeOneItemPerEntryAndHideTheRest) {
    Build(ScrollView::Movement::Vertical, Container::Grid, 1);
    const std::vector<int> eight = Rows(8);
    view->SetData(eight);
    ASSERT_EQ(Items().size(), 8u);
    const std::vector<int> five = Rows(5);
    view->SetData(five);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 4, 7, 10, 13}));
    EXPECT_EQ(Items().size(), 8u);
    view->SetData(eight);
    EXPECT_EQ(Items().size(), 8u);
    EXPECT_EQ(Shown().size(), 8u);
    // The grid lays the items out one per line, downward.
    EXPECT_FLOAT_EQ(Items()[3]->transform()->LocalPosition().y, -300.f);
    view->MoveToItemPos(2);
    // Eight rows are 800 high, so up to 300 can be scrolled and 200 isn't clamped.
    EXPECT_FLOAT_EQ(ViewY(), 200.f);
}

// Two items are already below the container when the view is built. They count towards the three
// needed, so a single new one is made.
TEST_F(ZuUIScrollViewTest, PreplacedItemsJoinThePoolUnlessSwitchedOff) {
    Build(ScrollView::Movement::Vertical, Container::Grid, 1, true, 2);
    ASSERT_EQ(Items().size(), 2u);
    const std::vector<int> three = Rows(3);
    view->SetData(three);
    EXPECT_EQ(Items().size(), 3u);  // the two adopted and one made
    EXPECT_EQ(Shown(), (std::vector<int>{1, 4, 7}));
}

TEST_F(ZuUIScrollViewTest, PreplacedItemsStayOutWhenSwitchedOff) {
    Build(ScrollView::Movement::Vertical, Container::Grid, 1, false, 2);
    // An empty optional says that the view has no pool yet, which differs from a pool without
    // matching items.
    EXPECT_FALSE(view->GetItemList<RowItem>(false).has_value());  // none, not empty
    const std::vector<int> three = Rows(3);
    view->SetData(three);
    // Three new items are made although two stand in the container, because those don't belong to
    // the pool.
    EXPECT_EQ(Items().size(), 3u);
}

TEST_F(ZuUIScrollViewTest, GetItemListFiltersByTypeAndActivity) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    // Before the first binding there is no list to filter.
    EXPECT_FALSE(view->GetItemList<RowItem>(false).has_value());
    const std::vector<int> rows = Rows(20);
    view->SetData(rows);
    const std::vector<int> two = Rows(2);
    // The long list made six items. The short one uses two of them and leaves four hidden, which
    // the second argument-free count would miss if it looked at activity.
    view->SetData(two);
    EXPECT_EQ(view->GetItemList<RowItem>(false)->size(), 6u);
    EXPECT_EQ(view->GetItemList<RowItem>(true)->size(), 2u);
}

TEST_F(ZuUIScrollViewTest, ClearHidesOrDestroys) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    const std::vector<int> rows = Rows(20);
    view->SetData(rows);
    view->SelectItem(2);
    // Hiding keeps the items but unbinds them, with one clear notice per item.
    view->Clear(false);
    EXPECT_TRUE(Shown().empty());
    for (RowItem* item : Items()) {
        EXPECT_FALSE(item->IsBound());
        EXPECT_EQ(item->clears, 1);
    }
    EXPECT_EQ(view->SelectedDataIdx(), 2);  // Clear keeps the selection
    view->Clear(true);
    // Gives the destruction a frame to take effect before the children are counted.
    Step();
    EXPECT_TRUE(view->LiveItems().empty());
    EXPECT_EQ(container->transform()->ChildCount(), 0);
    // The view binds again from nothing.
    view->SetData(rows);
    Step();
    EXPECT_EQ(Items().size(), 6u);
    EXPECT_TRUE(VisibleRowsBound(20));
}

TEST_F(ZuUIScrollViewTest, WithoutATemplateSetDataReportsAndChangesNothing) {
    Build(ScrollView::Movement::Vertical, Container::Wrap);
    // The cast picks the overload that takes an object, as opposed to the one that loads by name.
    view->SetTemplate(static_cast<pf::SceneObject*>(nullptr));
    const std::vector<int> rows = Rows(5);
    view->SetData(rows);
    EXPECT_TRUE(view->LiveItems().empty());
    // A name that loads nothing leaves the template empty too.
    view->SetTemplate(std::string("NoSuchTemplate"));
    EXPECT_EQ(view->template_(), nullptr);
    // Tried again because the failed load is a second way to end up without a template.
    view->SetData(rows);
    EXPECT_TRUE(view->LiveItems().empty());
}

// Needs no view, as the function is static and works on the pivot and point alone. In the table
// the left pivots turn x round, the bottom-left and bottom ones turn y round, Top drops x and Left
// drops y. Center, Right, TopRight and BottomRight give the point back unchanged.
TEST(ZuUIScrollViewPivot, OffsetsByPivot) {
    using pf::ui::Pivot;
    struct Case {
        Pivot pivot;
        pf::Vector2 out;
    };
    for (const Case c : {Case{Pivot::TopLeft, {-3.f, 4.f}}, Case{Pivot::Top, {0.f, 4.f}},
                         Case{Pivot::TopRight, {3.f, 4.f}}, Case{Pivot::Left, {-3.f, 0.f}},
                         Case{Pivot::BottomLeft, {-3.f, -4.f}}, Case{Pivot::Center, {3.f, 4.f}},
                         Case{Pivot::Right, {3.f, 4.f}}, Case{Pivot::Bottom, {3.f, -4.f}},
                         Case{Pivot::BottomRight, {3.f, 4.f}}}) {
        const pf::Vector2 got = ZuUIScrollView::GetPosForPivot(c.pivot, {3.f, 4.f});
        EXPECT_EQ(got.x, c.out.x);
        EXPECT_EQ(got.y, c.out.y);
    }
}

} // namespace
