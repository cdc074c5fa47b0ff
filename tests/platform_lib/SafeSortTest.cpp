/*
 * Runs pf::SafeSort and pf::SafeStableSort with comparators that contradict themselves, never
 * report a tie or throw, and with well-behaved ones. For contradictory comparators only the set of
 * elements is checked, by sorting copies of the range before and after. Where the comparator
 * implies an order, that order is checked too, and for the stable sort also the order of ties.
 */
#include "platform/lib/SafeSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Values repeat only once n passes 37, so sizes up to 17 hold distinct values while 100 and 1000
// hold ties. The values depend on n alone; the seed changes just their order.
std::vector<int> Shuffled(int n, unsigned seed) {
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[i] = i % 37; // plenty of ties
    std::shuffle(v.begin(), v.end(), std::mt19937(seed));
    return v;
}

// Takes its argument by value, so the caller's vector keeps its order. Two ranges with equal
// sorted copies hold the same values equally often.
std::vector<int> SortedCopy(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

// Comparators seen in the wild: each must leave the same elements in the
// range (no out-of-range read, no loss, no duplicate) under ASan.
TEST(SafeSort, HostileComparatorsKeepEveryElement) {
    // Captured by reference and shared by every size and both sorts, so it must outlive the cases.
    // The fixed seed keeps the sequence of answers repeatable.
    std::mt19937 coin(42);
    struct Case {
        const char* what;
        std::function<bool(int, int)> before;
    } cases[] = {
        {"random answers", [&](int, int) { return coin() % 2 == 0; }},
        {"always before", [](int, int) { return true; }},
        {"never before", [](int, int) { return false; }},
        {"<= (never equal)", [](int a, int b) { return a <= b; }},
        {"one-sided key", [](int a, int b) { return a % 3 == 0 ? true : a < b; }},
    };
    for (const auto& c : cases) {
        for (int n : {0, 1, 2, 15, 16, 17, 100, 1000}) {
            auto v = Shuffled(n, static_cast<unsigned>(n));
            // Taken before the call because SafeSort reorders v in place.
            const auto want = SortedCopy(v);
            pf::SafeSort(v, c.before);
            EXPECT_EQ(SortedCopy(v), want) << c.what << ", n=" << n;
            // Another seed gives another starting order of the same values, so want serves for
            // both sorts.
            auto w = Shuffled(n, static_cast<unsigned>(n) + 1);
            pf::SafeStableSort(w, c.before);
            EXPECT_EQ(SortedCopy(w), want) << c.what << " (stable), n=" << n;
        }
    }
}

TEST(SafeSort, NeverEqualComparatorsStillSortAndStableKeepsTies) {
    // A CompareTo that answers "before" for equal keys, as "<=".
    std::vector<std::pair<int, int>> v;
    // 7919 % 23 is 7, so the keys run 0, 7, 14, 21, 5 and so on through all 23 values. Each key
    // occurs 21 or 22 times, and second records the original position.
    for (int i = 0; i < 500; ++i) v.emplace_back((i * 7919) % 23, i);
    auto byKeyOrEqualFirst = [](const auto& a, const auto& b) { return a.first <= b.first; };
    auto stable = v;
    pf::SafeStableSort(stable, byKeyOrEqualFirst);
    for (std::size_t i = 1; i < stable.size(); ++i) {
        ASSERT_LE(stable[i - 1].first, stable[i].first);
        if (stable[i - 1].first == stable[i].first) {
            ASSERT_LT(stable[i - 1].second, stable[i].second) << "tie reordered";
        }
    }
    auto plain = v;
    pf::SafeSort(plain, byKeyOrEqualFirst);
    for (std::size_t i = 1; i < plain.size(); ++i) ASSERT_LE(plain[i - 1].first, plain[i].first);

    // The runtime's three-way shape, never answering 0.
    std::vector<int> w = {5, 3, 5, 1, 3};
    // Equal values answer 1 whichever comes first, so a tie looks like "after" in both directions.
    pf::SafeSort(w, pf::LessFromCompare([](int a, int b) { return a < b ? -1 : 1; }));
    EXPECT_EQ(w, (std::vector<int>{1, 3, 3, 5, 5}));
}

TEST(SafeSort, ValidComparatorGivesStableSortedOrder) {
    std::vector<std::string> names = {"b2", "a1", "c1", "a2", "b1", "a3"};
    // Only the first letter is compared, so b2 must stay ahead of b1.
    pf::SafeStableSort(names, [](const std::string& x, const std::string& y) { return x[0] < y[0]; });
    EXPECT_EQ(names, (std::vector<std::string>{"a1", "a2", "a3", "b2", "b1", "c1"}));
    auto v = Shuffled(2000, 7);
    pf::SafeSort(v.begin(), v.end(), [](int a, int b) { return a > b; });
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), std::greater<>()));
}

TEST(SafeSort, AThrowingComparatorLosesNothing) {
    // The comparator throws on call failAfter + 1. The last value therefore needs the sort of 300
    // elements to make more than 3000 calls.
    for (int failAfter : {0, 5, 60, 500, 3000}) {
        // Move-only elements make a loss visible: one moved out and not put back leaves a null
        // pointer.
        std::vector<std::unique_ptr<int>> v;
        for (int i = 0; i < 300; ++i) v.push_back(std::make_unique<int>((i * 31) % 101));
        int calls = 0;
        auto before = [&](const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) {
            if (++calls > failAfter) throw std::runtime_error("comparator failed");
            return *a < *b;
        };
        EXPECT_THROW(pf::SafeStableSort(v, before), std::runtime_error) << failAfter;
        std::vector<int> values;
        for (const auto& p : v) {
            ASSERT_TRUE(p) << "an element was lost after " << failAfter << " calls";
            values.push_back(*p);
        }
        std::vector<int> want;
        for (int i = 0; i < 300; ++i) want.push_back((i * 31) % 101);
        EXPECT_EQ(SortedCopy(values), SortedCopy(want));
    }
}
