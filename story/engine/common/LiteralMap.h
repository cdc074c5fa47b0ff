#pragma once
// String-keyed maps whose keys compare ordinally ignoring case (each UTF-16
// unit folded by .NET's invariant simple upper-case mapping), so script
// defines, command parameters and command names match whatever their letter
// case. Entries walk in the order their keys were first added; assigning to
// a present key replaces its value and keeps the key as first stored.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/lib/Exceptions.h"
#include "platform/lib/OrderedMap.h"

namespace Kestrova {

struct LiteralKeyHash {
    std::size_t operator()(std::string_view key) const noexcept;
};

struct LiteralKeyEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

template <class TValue>
using LiteralMap = pf::OrderedMap<std::string, TValue, LiteralKeyHash, LiteralKeyEqual>;

// The same keys and order as LiteralMap, held in one array: for the few
// entries of a command line, which a parse makes by the hundred thousand.
// Lookups walk the entries until there are more than a handful; past that a
// hash index keeps them constant-time, so a line of many parameters still
// parses in linear time. Entries are only added or replaced, never removed.
template <class TValue>
class FlatLiteralMap {
public:
    using value_type = std::pair<std::string, TValue>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    FlatLiteralMap() = default;
    FlatLiteralMap(const FlatLiteralMap& other)
        : entries_(other.entries_), index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {}
    FlatLiteralMap& operator=(const FlatLiteralMap& other) {
        if (this != &other) *this = FlatLiteralMap(other);
        return *this;
    }
    FlatLiteralMap(FlatLiteralMap&&) noexcept = default;
    FlatLiteralMap& operator=(FlatLiteralMap&&) noexcept = default;

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    void Reserve(std::size_t entries) { entries_.reserve(entries); }

    bool ContainsKey(std::string_view key) const { return IndexOf(key) != kNone; }
    const TValue* Find(std::string_view key) const {
        const std::size_t at = IndexOf(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    bool TryGetValue(std::string_view key, TValue& out) const {
        if (const TValue* value = Find(key)) {
            out = *value;
            return true;
        }
        return false;
    }
    // A missing key is an error, as in .NET's Dictionary.
    const TValue& At(std::string_view key) const {
        if (const TValue* value = Find(key)) return *value;
        throw pf::KeyNotFoundException("The given key was not present in the dictionary.");
    }

    // Replaces the value of a present key (which keeps its first spelling), or appends.
    void Set(std::string_view key, TValue value) {
        const std::size_t at = IndexOf(key);
        if (at != kNone)
            entries_[at].second = std::move(value);
        else
            Append(key, std::move(value));
    }
    // Appends; false (and no change) when the key is already present.
    bool TryAdd(std::string_view key, TValue value) {
        if (IndexOf(key) != kNone) return false;
        Append(key, std::move(value));
        return true;
    }
    // Appends a key that no entry holds, ignoring case, without looking: for
    // a caller whose keys are fixed and differ.
    void AppendAbsent(std::string_view key, TValue value) { Append(key, std::move(value)); }

    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        out.reserve(entries_.size());
        for (const auto& entry : entries_) out.push_back(entry.first);
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        out.reserve(entries_.size());
        for (const auto& entry : entries_) out.push_back(entry.second);
        return out;
    }

    // Equal when both hold the same keys with equal values in the same order.
    friend bool operator==(const FlatLiteralMap& a, const FlatLiteralMap& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!LiteralKeyEqual{}(a.entries_[i].first, b.entries_[i].first) ||
                !(a.entries_[i].second == b.entries_[i].second))
                return false;
        return true;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kLinearEntries = 8;

    std::size_t IndexOf(std::string_view key) const {
        if (entries_.size() <= kLinearEntries) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                if (LiteralKeyEqual{}(entries_[i].first, key)) return i;
            return kNone;
        }
        const auto [from, to] = index_->equal_range(LiteralKeyHash{}(key));
        for (auto it = from; it != to; ++it)
            if (LiteralKeyEqual{}(entries_[it->second].first, key)) return it->second;
        return kNone;
    }
    // The entry is made in place: a command line's parameters are made by the
    // hundred thousand, and each extra move of a short string copies it.
    void Append(std::string_view key, TValue&& value) {
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::move(value)));
        if (entries_.size() == kLinearEntries + 1) {
            index_ = std::make_unique<Index>();
            for (std::size_t i = 0; i < entries_.size(); ++i) index_->emplace(LiteralKeyHash{}(entries_[i].first), i);
        } else if (entries_.size() > kLinearEntries + 1) {
            index_->emplace(LiteralKeyHash{}(entries_.back().first), entries_.size() - 1);
        }
    }

    // Key hashes to entry positions, once there are more than kLinearEntries.
    using Index = std::unordered_multimap<std::size_t, std::size_t>;
    std::vector<value_type> entries_;
    std::unique_ptr<Index> index_;
};

} // namespace Kestrova
