#pragma once
// A list that notices being changed while it is walked, as .NET's
// List<T> does: every change bumps a version, and a walk that sees
// a different version at its next step (also the step after the last item)
// throws pf::InvalidOperationException("Collection was modified; enumeration
// operation may not execute."). Broadcasts over such a list end there.
//
// Walking by index (for i < Count()) is never checked, as in .NET's List<T>.
// Changing an item through a non-const reference (operator[], a non-const
// walk) is not a change of the list; Set is, as the runtime's indexer is.
#include "platform/lib/Exceptions.h"
#include "platform/lib/SafeSort.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace pf {

template <class T>
class VersionedList {
public:
    template <bool Const>
    class Iterator {
    public:
        using List = std::conditional_t<Const, const VersionedList, VersionedList>;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T&, T&>;

        Iterator() = default;
        reference operator*() const {
            Check();
            if (index_ >= list_->items_.size()) Fail();
            return list_->items_[index_];
        }
        auto* operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++index_;
            return *this;
        }
        void operator++(int) { ++*this; }
        // A walk ends when it has passed the last item the list holds now.
        bool operator==(std::default_sentinel_t) const { return index_ >= list_->items_.size(); }

    private:
        friend class VersionedList;
        Iterator(List* list, std::size_t index) : list_(list), index_(index), version_(list->version_) {}
        void Check() const {
            if (version_ != list_->version_) Fail();
        }
        [[noreturn]] static void Fail() {
            throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
        }
        List* list_ = nullptr;
        std::size_t index_ = 0;
        std::uint64_t version_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    VersionedList() = default;
    VersionedList(std::initializer_list<T> items) : items_(items) {}
    explicit VersionedList(std::vector<T> items) : items_(std::move(items)) {}

    iterator begin() { return iterator(this, 0); }
    const_iterator begin() const { return const_iterator(this, 0); }
    std::default_sentinel_t end() const { return {}; }

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    // Out of range: pf::ArgumentOutOfRangeException, as the runtime's indexer.
    const T& operator[](std::size_t index) const { return items_[Checked(index)]; }
    T& operator[](std::size_t index) { return items_[Checked(index)]; }
    void Set(std::size_t index, T value) {
        items_[Checked(index)] = std::move(value);
        ++version_;
    }

    void Add(T value) {
        items_.push_back(std::move(value));
        ++version_;
    }
    template <class It>
    void AddRange(It first, It last) {
        items_.insert(items_.end(), first, last);
        ++version_;
    }
    void Insert(std::size_t index, T value) {
        if (index > items_.size()) ThrowRange();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
        ++version_;
    }
    void RemoveAt(std::size_t index) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index)));
        ++version_;
    }
    // Removes the first equal item; returns whether there was one.
    bool Remove(const T& value) {
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it == items_.end()) return false;
        items_.erase(it);
        ++version_;
        return true;
    }
    template <class Pred>
    std::size_t RemoveAll(Pred pred) {
        auto it = std::remove_if(items_.begin(), items_.end(), pred);
        const auto removed = static_cast<std::size_t>(items_.end() - it);
        items_.erase(it, items_.end());
        if (removed) ++version_;
        return removed;
    }
    void Clear() {
        items_.clear();
        ++version_;
    }
    template <class Before>
    void Sort(Before before) {
        SafeSort(items_, std::move(before));
        ++version_;
    }
    void Reverse() {
        std::reverse(items_.begin(), items_.end());
        ++version_;
    }

    bool Contains(const T& value) const { return std::find(items_.begin(), items_.end(), value) != items_.end(); }
    // Index of the first equal item, or -1.
    std::ptrdiff_t IndexOf(const T& value) const {
        auto it = std::find(items_.begin(), items_.end(), value);
        return it == items_.end() ? -1 : it - items_.begin();
    }

    // A copy to walk when the walk itself must change the list.
    std::vector<T> ToVector() const { return items_; }
    const std::vector<T>& Items() const { return items_; }

private:
    std::size_t Checked(std::size_t index) const {
        if (index >= items_.size()) ThrowRange();
        return index;
    }
    [[noreturn]] static void ThrowRange() {
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }

    std::vector<T> items_;
    std::uint64_t version_ = 0;
};

} // namespace pf
