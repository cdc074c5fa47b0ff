#pragma once
// One-line helpers of the engine: positions by axis, layer masks, safe
// callbacks, the clear white colour.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"

namespace Kestrova {

class TransformUtils {
public:
    TransformUtils() = delete;
    static void AddPosX(pf::Transform& transform, float amount) { Add(transform, {amount, 0, 0}); }
    static void AddPosY(pf::Transform& transform, float amount) { Add(transform, {0, amount, 0}); }

private:
    static void Add(pf::Transform& transform, pf::Vector3 delta) {
        const pf::Vector3 p = transform.Position();
        transform.SetPosition({p.x + delta.x, p.y + delta.y, p.z + delta.z});
    }
};

class MaskUtils {
public:
    MaskUtils() = delete;
    // A layer outside 0..31 names no bit: the mask stays as it is.
    static std::int32_t SetLayer(std::int32_t mask, int layer, bool enabled) {
        if (layer < 0 || layer > 31) return mask;
        const auto bits = static_cast<std::uint32_t>(mask);
        const std::uint32_t bit = 1u << static_cast<unsigned>(layer);
        return static_cast<std::int32_t>(enabled ? (bits | bit) : (bits & ~bit));
    }
    static bool GetLayer(std::int32_t mask, int layer) {
        if (layer < 0 || layer > 31) return false;
        return (static_cast<std::uint32_t>(mask) & (1u << static_cast<unsigned>(layer))) != 0;
    }
};

class EventUtils {
public:
    EventUtils() = delete;
    template <class... Args>
    static void SafeInvoke(const std::function<void(Args...)>& callback, Args... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
};

class ColorUtils {
public:
    ColorUtils() = delete;
    static constexpr pf::Color ClearWhite{1, 1, 1, 0};
};

} // namespace Kestrova
