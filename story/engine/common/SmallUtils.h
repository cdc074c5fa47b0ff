#pragma once
// One-line helpers of the engine: positions by axis, layer masks, safe
// callbacks, the object under the pointer, the clear white colour.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Color.h"

namespace pf::canvas {
class EventSystem;
} // namespace pf::canvas

namespace Kestrova {

class TransformUtils {
public:
    TransformUtils() = delete;
    static void AddPosX(pf::Transform& transform, float amount) { Add(transform, {amount, 0, 0}); }
    static void AddPosY(pf::Transform& transform, float amount) { Add(transform, {0, amount, 0}); }
    static void AddPosZ(pf::Transform& transform, float amount) { Add(transform, {0, 0, amount}); }

    // One axis of the world position, or of the local one when asked.
    static void SetPosX(pf::Transform& transform, float value, bool local = false) { Set(transform, 0, value, local); }
    static void SetPosY(pf::Transform& transform, float value, bool local = false) { Set(transform, 1, value, local); }
    static void SetPosZ(pf::Transform& transform, float value, bool local = false) { Set(transform, 2, value, local); }

private:
    static void Set(pf::Transform& transform, int axis, float value, bool local) {
        pf::Vector3 p = local ? transform.LocalPosition() : transform.Position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = value;
        if (local) {
            transform.SetLocalPosition(p);
        } else {
            transform.SetPosition(p);
        }
    }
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
    // By the layer's name; an unknown name names no layer.
    static std::int32_t SetLayer(std::int32_t mask, std::string_view layerName, bool enabled) {
        return SetLayer(mask, pf::LayerMask::NameToLayer(layerName), enabled);
    }
    static bool GetLayer(std::int32_t mask, std::string_view layerName) {
        return GetLayer(mask, pf::LayerMask::NameToLayer(layerName));
    }
};

class EventUtils {
public:
    EventUtils() = delete;
    template <class... Args>
    static void SafeInvoke(const std::function<void(Args...)>& callback, Args... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
    // The first object a UI ray hits from the first touch, or from the mouse
    // when nothing touches; none without an event system or a hit.
    static pf::SceneObject* GetHoveredSceneObject(const pf::canvas::EventSystem* eventSystem);
};

class ColorUtils {
public:
    ColorUtils() = delete;
    static constexpr pf::Color ClearWhite{1, 1, 1, 0};
};

} // namespace Kestrova
