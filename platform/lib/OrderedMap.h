#pragma once
// A hash map that walks its entries in insertion order, which is what game code
// written against .NET's Dictionary observed and relied on
// ("in the order the slots were first filled", "in the map's order").
//
// Decided:
// - Pure insertion order. .NET's Dictionary could hand a freed slot to
//   the next insertion after a removal, so a key added after a removal might
//   appear in the middle of the walk. Nothing needs that quirk, and emulating
//   it would tie behaviour to an allocator detail, so it is not reproduced: a
//   new key always goes to the end.
// - Erasing a key never reorders the others; assigning to an existing key keeps
//   its place (and, in the ignore-case variant, the first key's spelling).
// - Entries live in a list, so references and iterators to other entries stay
//   valid across insertions and erasures.
#include "platform/lib/Ascii.h"
#include "platform/lib/Exceptions.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pf {

// Ordinal ignore-case comparison of ASCII letters, as the runtime's
// StringComparer.OrdinalIgnoreCase treats them; other bytes compare exactly.
struct AsciiIgnoreCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        std::size_t h = 1469598103934665603ull;
        for (char c : s) h = (h ^ static_cast<unsigned char>(ascii::ToLower(c))) * 1099511628211ull;
        return h;
    }
};

struct AsciiIgnoreCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return ascii::EqualsIgnoreCase(a, b);
    }
};

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using List = std::list<value_type>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;
    using size_type = std::size_t;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> init) {
        for (const auto& kv : init) Set(kv.first, kv.second);
    }
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            // Keys are const, so the list cannot assign element-wise: build anew.
            List copy(other.entries_);
            entries_.swap(copy);
            Reindex();
        }
        return *this;
    }
    // Moving a list moves its nodes, so the index's iterators stay valid.
    OrderedMap(OrderedMap&& other) noexcept = default;
    OrderedMap& operator=(OrderedMap&& other) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : const_iterator(it->second);
    }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->second;
    }

    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Find(key)) {
            out = *v;
            return true;
        }
        return false;
    }

    // The indexer read: a missing key is an error, as in .NET's Dictionary.
    V& At(const K& key) {
        if (V* v = Find(key)) return *v;
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }
    const V& At(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }

    // Inserts a default value at the end when the key is new.
    V& operator[](const K& key) { return TryEmplace(key).first->second; }

    // The indexer write: replaces in place, or appends a new key.
    V& Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return *v;
        }
        return Append(key, std::move(value))->second;
    }

    // Appends; false (and no change) when the key is already present.
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    // Appends; a present key is an ArgumentException, as .NET's Dictionary.Add throws.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value)))
            throw ArgumentException("An item with the same key has already been added.");
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }

    // Erases during a walk: returns the entry after the erased one.
    iterator erase(const_iterator pos) {
        index_.erase(pos->first);
        return entries_.erase(pos);
    }

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (const auto& kv : entries_) out.push_back(kv.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(entries_.size());
        for (const auto& kv : entries_) out.push_back(kv.second);
        return out;
    }

    // Equal when both hold the same keys with equal values in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.size() != b.size()) return false;
        auto x = a.entries_.begin();
        for (auto y = b.entries_.begin(); y != b.entries_.end(); ++x, ++y)
            if (!Eq{}(x->first, y->first) || !(x->second == y->second)) return false;
        return true;
    }

private:
    std::pair<iterator, bool> TryEmplace(const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return {it->second, false};
        return {Append(key, V{}), true};
    }
    iterator Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        auto last = std::prev(entries_.end());
        try {
            index_.emplace(key, last);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return last;
    }
    void Reindex() {
        index_.clear();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
    }

    List entries_;
    std::unordered_map<K, iterator, Hash, Eq> index_;
};

// String keys compared with ordinal ignore-case; the first spelling stored is
// the one the walk shows.
template <class V>
using OrderedMapIgnoreCase = OrderedMap<std::string, V, AsciiIgnoreCaseHash, AsciiIgnoreCaseEqual>;

} // namespace pf
