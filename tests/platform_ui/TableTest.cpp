/*
 * Checks where a table places its children and when it does so. One test calls Reposition directly
 * and compares positions for both directions and for two columns; the other lets frame updates do
 * the layout and covers sorting, hidden children and the repositionNow request.
 */
#include <gtest/gtest.h>

#include "platform/ui/Table.h"
#include "tests/platform_ui/ScrollFixture.h"

using pf::ui::Table;

namespace {

class TableTest : public uiscroll::ScrollFixture {};

// Rows of 20, 40 and 30 px (50 wide, centred widgets) with 5 px padding.
TEST_F(TableTest, RowsStackWithPaddingInEitherDirection) {
    struct Case {
        Table::Direction direction;
        int columns;
        std::vector<pf::Vector2> expected;
    };
    // A child's centre lies half its size plus the padding inside its cell. Going down in one
    // column, x is 5 + 25 = 30, and y is 5 + 10 = 15, then 30 + 5 + 20 = 55, then 80 + 5 + 15 =
    // 100, all negated.
    const Case cases[] = {
        {Table::Direction::Down, 1, {{30, -15}, {30, -55}, {30, -100}}},
        {Table::Direction::Up, 1, {{30, 15}, {30, 55}, {30, 100}}},
        // Two columns: the second starts after the first column (50 + 2 x 5), the
        // second row below the tallest cell of the first (40 + 2 x 5).
        {Table::Direction::Down, 2, {{30, -15}, {90, -25}, {30, -70}}},
    };
    for (const Case& c : cases) {
        auto* o = pf::SceneObject::Create("Table");
        auto* t = o->AddComponent<Table>();
        t->direction = c.direction;
        t->columns = c.columns;
        t->padding = {5.f, 5.f};
        pf::SceneObject* rows[3] = {Item("R0", o, 0, 0, 50, 20), Item("R1", o, 0, 0, 50, 40),
                                    Item("R2", o, 0, 0, 50, 30)};
        t->Reposition();
        for (int i = 0; i < 3; ++i) {
            auto p = rows[i]->transform()->LocalPosition();
            EXPECT_NEAR(p.x, c.expected[size_t(i)].x, 0.01f) << "row " << i << " columns " << c.columns;
            EXPECT_NEAR(p.y, c.expected[size_t(i)].y, 0.01f) << "row " << i << " columns " << c.columns;
        }
    }
}

TEST_F(TableTest, SortedByNameSkippingHiddenAndRepositionedNextFrame) {
    auto* o = pf::SceneObject::Create("Table");
    auto* t = o->AddComponent<Table>();
    t->columns = 1;
    t->sorting = Table::Sorting::Alphabetic;
    auto* b = Item("B", o, 0, 0, 50, 20);
    auto* hidden = Item("A0", o, 0, 0, 50, 20);
    auto* a = Item("A", o, 0, 0, 50, 20);
    hidden->SetActive(false);
    int calls = 0;
    t->onReposition = [&] { ++calls; };
    // The first update lays the table out without being asked. A precedes B although it was
    // created later, and the hidden A0 takes no room.
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(a->transform()->LocalPosition().y, -10.f, 0.01f);
    EXPECT_NEAR(b->transform()->LocalPosition().y, -30.f, 0.01f);

    hidden->SetActive(true);
    t->repositionNow = true;
    // Setting the flag moves nothing by itself; the next update does the work and calls back once
    // more.
    EXPECT_NEAR(b->transform()->LocalPosition().y, -30.f, 0.01f);
    Step();
    EXPECT_EQ(calls, 2);
    // "A0" sorts between "A" and "B", so it takes the place B had and pushes B down by its 20 px.
    EXPECT_NEAR(hidden->transform()->LocalPosition().y, -30.f, 0.01f);
    EXPECT_NEAR(b->transform()->LocalPosition().y, -50.f, 0.01f);
}

} // namespace
