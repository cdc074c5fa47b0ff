#pragma once
// Hash codes and equality comparers with .NET's defaults, for the pair,
// array and property comparisons the resource locators and choices use.
// Hash codes are 32-bit and wrap, so they agree between builds.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Kestrova {

// The default hash of a value: a 32-bit integer is itself, a 64-bit one its
// two halves XORed, bool 1 or 0; anything else std::hash folded to 32 bits.
template <class T>
std::int32_t DefaultHashCode(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        const auto bits = static_cast<std::uint64_t>(value);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
    } else {
        const auto h = static_cast<std::uint64_t>(std::hash<T>{}(value));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(h ^ (h >> 32)));
    }
}

// Equality of arrays element by element; a missing array (nullptr) equals
// only another missing one.
template <class T>
class ArrayEqualityComparer {
public:
    static bool Equals(const std::vector<T>* first, const std::vector<T>* second) {
        if (first == second) return true;
        if (!first || !second || first->size() != second->size()) return false;
        for (std::size_t i = 0; i < first->size(); ++i)
            if (!ITEMS_COMPARER((*first)[i], (*second)[i])) return false;
        return true;
    }
    static bool Equals(const std::vector<T>& first, const std::vector<T>& second) { return Equals(&first, &second); }
    // 0 for a missing array; else 17, then hash * 31 + element hash, wrapping.
    static std::int32_t GetHashCode(const std::vector<T>* array) {
        if (!array) return 0;
        std::uint32_t hash = 17;
        for (const T& item : *array) hash = hash * 31u + static_cast<std::uint32_t>(DefaultHashCode(item));
        return static_cast<std::int32_t>(hash);
    }
    static std::int32_t GetHashCode(const std::vector<T>& array) { return GetHashCode(&array); }

    bool operator()(const std::vector<T>& a, const std::vector<T>& b) const { return Equals(&a, &b); }

    static inline const std::equal_to<T> ITEMS_COMPARER{};
};

// Compares objects by one property, with a comparer of that property or the
// property's own equality and hash.
template <class T, class TKey>
class GeneralPropertyComparer {
public:
    struct KeyComparer {
        std::function<bool(const TKey&, const TKey&)> equals;
        std::function<std::int32_t(const TKey&)> hash;
    };

    explicit GeneralPropertyComparer(std::function<TKey(const T&)> property, std::optional<KeyComparer> propertyComparer = {})
        : property_(std::move(property)), propertyComparer_(std::move(propertyComparer)) {}

    bool Equals(const T& first, const T& second) const {
        const TKey a = property_(first);
        const TKey b = property_(second);
        if (propertyComparer_) return propertyComparer_->equals(a, b);
        return a == b;
    }
    std::int32_t GetHashCode(const T& obj) const {
        const TKey key = property_(obj);
        if (propertyComparer_) return propertyComparer_->hash(key);
        return DefaultHashCode(key);
    }

private:
    std::function<TKey(const T&)> property_;
    std::optional<KeyComparer> propertyComparer_;
};

} // namespace Kestrova
