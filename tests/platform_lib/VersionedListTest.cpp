/*
 * Checks that pf::VersionedList stops a range-for walk once the list has changed, and settles what
 * counts as a change. The first test runs a table of changing calls in the middle of a walk. The
 * others cover edits that leave a walk valid, the bounds of each indexed call, and an iterator
 * that outlives its items.
 */
#include "platform/lib/VersionedList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
constexpr const char* kModified = "Collection was modified; enumeration operation may not execute.";
}

// A change at item `at` of a walk over {1, 2, 3} throws at the next step,
// after the body of that item finished, also after the last item.
TEST(VersionedList, AChangeMidWalkThrowsAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(pf::VersionedList<int>&)> change;
    } changes[] = {
        {"Add", [](auto& l) { l.Add(9); }},
        {"Insert", [](auto& l) { l.Insert(0, 9); }},
        {"RemoveAt", [](auto& l) { l.RemoveAt(l.Count() - 1); }},
        {"Remove", [](auto& l) { l.Remove(1); }},
        {"Set", [](auto& l) { l.Set(0, 5); }},
        {"Clear", [](auto& l) { l.Clear(); }},
        {"Sort", [](auto& l) { l.Sort([](int a, int b) { return a > b; }); }},
    };
    for (const auto& c : changes) {
        // The two values place a change early in the walk and one at item 3, where just the step
        // to the end is left to notice it.
        for (int at : {1, 3}) {
            pf::VersionedList<int> list{1, 2, 3};
            std::vector<int> visited;
            try {
                for (int v : list) {
                    visited.push_back(v);
                    // The item is logged before the change runs, so visited.back() equals `at` as
                    // long as no further item was handed out.
                    if (v == at) c.change(list);
                }
                ADD_FAILURE() << c.what << " at " << at << " was not detected";
            } catch (const pf::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), kModified);
            }
            EXPECT_EQ(visited.back(), at) << c.what << ": the walk went on past the change";
        }
    }
}

TEST(VersionedList, WhatIsNotAChange) {
    pf::VersionedList<int> list{1, 2, 3};
    int sum = 0;
    for (int& v : list) {
        v *= 10;                   // an item changed in place
        list.Remove(42);           // nothing removed
        list.RemoveAll([](int) { return false; });
        // The first item is already 10 when it is first read here, so three passes give 10 + 10 +
        // 10 = 30.
        sum += list[0];
    }
    EXPECT_EQ(sum, 30);
    EXPECT_EQ(list.Items(), (std::vector<int>{10, 20, 30}));

    // Walking by index may change the list freely, as with .NET's List<T>.
    for (std::size_t i = 0; i < list.Count(); ++i)
        if (list[i] == 10) list.Add(40);
    // Count() is read again on each pass, so the appended 40 is visited too; it is not 10, and the
    // list ends at four items.
    EXPECT_EQ(list.Count(), 4u);

    // A walk begun after the change is a new walk.
    list.Add(50);
    int n = 0;
    for (int v : std::as_const(list)) n += v > 0;
    EXPECT_EQ(n, 5);
}

TEST(VersionedList, IndexesAreChecked) {
    pf::VersionedList<std::string> list{"a"};
    EXPECT_THROW(list[1], pf::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Set(1, "x"), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(1), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(2, "x"), pf::ArgumentOutOfRangeException);
    // Inserting at Count() appends: with one item, index 1 is accepted while 2 was refused above.
    list.Insert(1, "b");
    EXPECT_EQ(list.IndexOf("b"), 1);
    EXPECT_EQ(list.IndexOf("z"), -1);
    EXPECT_EQ(list.RemoveAll([](const std::string& s) { return s == "a"; }), 1u);
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"b"}));
}

TEST(VersionedList, AnIteratorUsedAfterItemsWentAwayThrowsInsteadOfReading) {
    pf::VersionedList<int> list{1, 2, 3};
    auto it = list.begin();
    ++it;
    ++it;
    list.Clear();
    EXPECT_THROW(*it, pf::InvalidOperationException);
}
