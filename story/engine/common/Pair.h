#pragma once
// A pair of values with value equality and a stable hash, and a named value
// (the choice handlers pass choices as named strings).
#include <cstdint>
#include <string>
#include <utility>

#include "platform/lib/Format.h"
#include "story/engine/common/EqualityComparers.h"

namespace Kestrova {

template <class T1, class T2>
class Pair {
public:
    Pair() = default;
    Pair(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}
    virtual ~Pair() = default;

    T1 Item1{};
    T2 Item2{};

    bool Equals(const Pair& other) const { return Item1 == other.Item1 && Item2 == other.Item2; }
    // 8993 + 23 * hash(Item1) + hash(Item2), wrapping in 32 bits.
    std::int32_t GetHashCode() const {
        const std::uint32_t h = 8993u + 23u * static_cast<std::uint32_t>(DefaultHashCode(Item1)) +
                                static_cast<std::uint32_t>(DefaultHashCode(Item2));
        return static_cast<std::int32_t>(h);
    }
    // "<1, 2>"
    std::string ToString() const { return pf::Format("<{0}, {1}>", Item1, Item2); }

    friend bool operator==(const Pair& a, const Pair& b) { return a.Equals(b); }
};

// A missing pair (nullptr) equals only another missing one.
template <class T1, class T2>
bool PairsEqual(const Pair<T1, T2>* a, const Pair<T1, T2>* b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

template <class TValue>
class Named : public Pair<std::string, TValue> {
public:
    Named() = default;
    Named(std::string name, TValue value) : Pair<std::string, TValue>(std::move(name), std::move(value)) {}
    const std::string& Name() const { return this->Item1; }
    const TValue& Value() const { return this->Item2; }
};

// Two inclusive indices.
class IntRange {
public:
    IntRange() = default;
    IntRange(std::int32_t start, std::int32_t end) : startIndex(start), endIndex(end) {}
    std::int32_t StartIndex() const { return startIndex; }
    std::int32_t EndIndex() const { return endIndex; }
    bool Contains(std::int32_t index) const { return startIndex <= index && index <= endIndex; }

    std::int32_t startIndex = 0;
    std::int32_t endIndex = 0;
};

} // namespace Kestrova
