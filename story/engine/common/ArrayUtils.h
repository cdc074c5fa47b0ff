#pragma once
// Vector parameters whose components may be left empty, and array equality.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/engine/Vector.h"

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

private:
    static float Pick(const Components& array, std::size_t index, float fallback) {
        if (!array || index >= array->size() || !(*array)[index]) return fallback;
        return *(*array)[index];
    }
};

} // namespace Kestrova
