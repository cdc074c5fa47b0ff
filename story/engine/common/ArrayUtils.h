#pragma once
// Vector parameters whose components may be left empty, array equality, and
// the list operations on arrays. An array is replaced rather than grown in
// place, so callers hand it over by reference and read it back afterwards.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/lib/Exceptions.h"

namespace Kestrova {

class ArrayUtils {
public:
    ArrayUtils() = delete;
    using Components = std::optional<std::vector<std::optional<float>>>;

    // Component i from element i when the array has it with a value, else
    // from the default.
    static pf::Vector2 ToVector2(const Components& array, pf::Vector2 fallback = {}) {
        return {Pick(array, 0, fallback.x), Pick(array, 1, fallback.y)};
    }
    static pf::Vector3 ToVector3(const Components& array, pf::Vector3 fallback = {}) {
        return {Pick(array, 0, fallback.x), Pick(array, 1, fallback.y), Pick(array, 2, fallback.z)};
    }
    static pf::Vector4 ToVector4(const Components& array, pf::Vector4 fallback = {}) {
        return {Pick(array, 0, fallback.x), Pick(array, 1, fallback.y), Pick(array, 2, fallback.z),
                Pick(array, 3, fallback.w)};
    }

    // Both none: equal; one none: not; else same length, pairwise equal.
    template <class T>
    static bool ArrayEquals(const std::vector<T>* a, const std::vector<T>* b) {
        if (!a || !b) return a == b;
        return *a == *b;
    }
    // As ArrayEquals, elements compared by identity.
    template <class T>
    static bool ArrayReferenceEquals(const std::vector<T*>* a, const std::vector<T*>* b) {
        return ArrayEquals(a, b);
    }

    template <class T>
    static void Add(std::vector<T>& array, const T& item) {
        array.push_back(item);
    }
    template <class T>
    static void AddRange(std::vector<T>& array, const std::vector<T>& items) {
        // A copy first: the items may be the array itself.
        const std::vector<T> appended = items;
        array.insert(array.end(), appended.begin(), appended.end());
    }
    // An index past the end (or negative) is ArgumentOutOfRangeException, as
    // .NET's List.Insert; the array is left as it was.
    template <class T>
    static void Insert(std::vector<T>& array, long long index, const T& item) {
        if (index < 0 || index > static_cast<long long>(array.size()))
            throw pf::ArgumentOutOfRangeException("ArrayUtils.Insert: index " + std::to_string(index) +
                                                  " for an array of " + std::to_string(array.size()));
        std::vector<T> rebuilt;
        rebuilt.reserve(array.size() + 1);
        rebuilt.insert(rebuilt.end(), array.begin(), array.begin() + static_cast<std::ptrdiff_t>(index));
        rebuilt.push_back(item);
        rebuilt.insert(rebuilt.end(), array.begin() + static_cast<std::ptrdiff_t>(index), array.end());
        array = std::move(rebuilt);
    }
    // Without the first equal item; true when one was there.
    template <class T>
    static bool Remove(std::vector<T>& array, const T& item) {
        const long long index = IndexOf(array, item);
        if (index < 0) return false;
        RemoveAt(array, index);
        return true;
    }
    // An index outside the array is ArgumentOutOfRangeException, as .NET's
    // List.RemoveAt; the array is left as it was.
    template <class T>
    static void RemoveAt(std::vector<T>& array, long long index) {
        if (index < 0 || index >= static_cast<long long>(array.size()))
            throw pf::ArgumentOutOfRangeException("ArrayUtils.RemoveAt: index " + std::to_string(index) +
                                                  " for an array of " + std::to_string(array.size()));
        std::vector<T> rebuilt;
        rebuilt.reserve(array.size() - 1);
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (static_cast<long long>(i) != index) rebuilt.push_back(array[i]);
        }
        array = std::move(rebuilt);
    }
    template <class T>
    static void ClearAndResize(std::vector<T>& array) {
        array.clear();
        array.shrink_to_fit();
    }

    template <class T>
    static bool Contains(const std::vector<T>& array, const T& item) {
        return IndexOf(array, item) >= 0;
    }
    // -1 when absent.
    template <class T>
    static long long IndexOf(const std::vector<T>& array, const T& item) {
        return FindIndex<T>(array, [&](const T& candidate) { return candidate == item; });
    }
    template <class T>
    static long long LastIndexOf(const std::vector<T>& array, const T& item) {
        for (std::size_t i = array.size(); i-- > 0;) {
            if (array[i] == item) return static_cast<long long>(i);
        }
        return -1;
    }
    // The first match; none when nothing matches.
    template <class T>
    static std::optional<T> Find(const std::vector<T>& array, const std::function<bool(const T&)>& match) {
        const long long index = FindIndex(array, match);
        if (index < 0) return std::nullopt;
        return array[static_cast<std::size_t>(index)];
    }
    template <class T>
    static long long FindIndex(const std::vector<T>& array, const std::function<bool(const T&)>& match) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (match(array[i])) return static_cast<long long>(i);
        }
        return -1;
    }
    template <class T>
    static std::vector<T> FindAll(const std::vector<T>& array, const std::function<bool(const T&)>& match) {
        std::vector<T> found;
        for (const T& item : array) {
            if (match(item)) found.push_back(item);
        }
        return found;
    }

private:
    static float Pick(const Components& array, std::size_t index, float fallback) {
        if (!array || index >= array->size() || !(*array)[index]) return fallback;
        return *(*array)[index];
    }
};

} // namespace Kestrova
