#pragma once
// Sorting with comparators that are not strict weak orders.
//
// Many comparisons in game code answer "before" for equal
// items (a CompareTo that never returns 0, a "<=" test) or disagree with
// themselves (keys looked up on one side only). std::sort and even
// std::stable_sort may then read outside the range. These sorts are a merge
// sort whose every index is bounded by the range, whatever the comparator
// answers: the worst a bad comparator can do is give an order that is not
// sorted. They never lose or duplicate an element, also when the comparator
// throws (the range then holds the same elements in some order).
//
// - SafeSort(range, before): before(a, b) answers "a goes first". The order
//   of items the comparator calls equal is not promised.
// - SafeStableSort(range, before): also keeps equal items in their order, and
//   treats a pair the comparator puts first both ways (cmp(a,b) and cmp(b,a),
//   as "<=" does for equal items) as equal. Costs up to two calls a step.
// - LessFromCompare(compare): a "before" test from a three-way comparison
//   (negative, zero, positive), the runtime's Comparison<T> shape.
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace pf {

namespace detail {

template <class It, class Before>
void SafeInsertionSort(It first, It last, Before& before) {
    if (last - first < 2) return;
    for (It i = first + 1; i != last; ++i) {
        auto value = std::move(*i);
        It hole = i;
        try {
            while (hole != first && before(value, *(hole - 1))) {
                *hole = std::move(*(hole - 1));
                --hole;
            }
        } catch (...) {
            *hole = std::move(value);
            throw;
        }
        *hole = std::move(value);
    }
}

// Merges the sorted runs [first, mid) and [mid, last). The left run is moved
// out to `buffer`; the output position never passes the right run's read
// position, so it only writes over what was already taken.
template <class It, class T, class Before>
void SafeMerge(It first, It mid, It last, std::vector<T>& buffer, Before& before) {
    if (first == mid || mid == last) return;
    if (!before(*mid, *(mid - 1))) return; // already in order
    buffer.clear();
    buffer.insert(buffer.end(), std::make_move_iterator(first), std::make_move_iterator(mid));
    std::size_t i = 0;
    It right = mid;
    It out = first;
    try {
        while (i < buffer.size() && right != last) {
            if (before(*right, buffer[i])) *out++ = std::move(*right++);
            else *out++ = std::move(buffer[i++]);
        }
    } catch (...) {
        // [out, right) has room for exactly the rest of the left run.
        while (i < buffer.size()) *out++ = std::move(buffer[i++]);
        throw;
    }
    while (i < buffer.size()) *out++ = std::move(buffer[i++]);
}

template <class It, class T, class Before>
void SafeMergeSort(It first, It last, std::vector<T>& buffer, Before& before) {
    constexpr std::ptrdiff_t kSmall = 16;
    const auto n = last - first;
    if (n <= kSmall) {
        SafeInsertionSort(first, last, before);
        return;
    }
    It mid = first + n / 2;
    SafeMergeSort(first, mid, buffer, before);
    SafeMergeSort(mid, last, buffer, before);
    SafeMerge(first, mid, last, buffer, before);
}

template <class It, class Before>
void SafeSortImpl(It first, It last, Before& before) {
    using T = std::iter_value_t<It>;
    if (last - first < 2) return;
    std::vector<T> buffer;
    buffer.reserve(static_cast<std::size_t>((last - first) / 2 + 1));
    SafeMergeSort(first, last, buffer, before);
}

} // namespace detail

template <std::random_access_iterator It, class Before>
void SafeSort(It first, It last, Before before) {
    // The merge only moves a right-run item ahead of a left-run item when
    // the comparator says so, and insertion stops at the first "not before";
    // with a consistent comparator this already keeps equal items in order.
    detail::SafeSortImpl(first, last, before);
}

template <std::ranges::random_access_range R, class Before>
void SafeSort(R&& range, Before before) {
    SafeSort(std::ranges::begin(range), std::ranges::end(range), std::move(before));
}

template <std::random_access_iterator It, class Before>
void SafeStableSort(It first, It last, Before before) {
    auto strict = [&before](const auto& a, const auto& b) { return before(a, b) && !before(b, a); };
    detail::SafeSortImpl(first, last, strict);
}

template <std::ranges::random_access_range R, class Before>
void SafeStableSort(R&& range, Before before) {
    SafeStableSort(std::ranges::begin(range), std::ranges::end(range), std::move(before));
}

template <class Compare>
auto LessFromCompare(Compare compare) {
    return [compare = std::move(compare)](const auto& a, const auto& b) { return compare(a, b) < 0; };
}

} // namespace pf
