#pragma once
// Numeric helpers: the volume scale, angles, ranges and rectangles.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"

namespace Kestrova {

class MathUtils {
public:
    MathUtils() = delete;

    // -144 dB for silence exactly, else 20·log10(linear).
    static float LinearToDecibel(float linear) { return linear == 0.0f ? -144.0f : 20.0f * std::log10(linear); }
    static float DecibelToLinear(float dB) { return std::pow(10.0f, dB / 20.0f); }

    // Into [-180, 180].
    static float ClampAngle(float degrees) {
        while (degrees < -180.0f) degrees += 360.0f;
        while (degrees > 180.0f) degrees -= 360.0f;
        return degrees;
    }
    static pf::Vector3 ClampAngles(pf::Vector3 angles) {
        return {ClampAngle(angles.x), ClampAngle(angles.y), ClampAngle(angles.z)};
    }
    static pf::Vector3 ClampedEulerAngles(const pf::Quaternion& rotation);

    static bool IsEven(int value) { return (value & 1) == 0; }
    static bool IsWithin(int value, int minimum, int maximum) { return minimum <= value && value <= maximum; }
    static bool IsWithin(float value, float minimum, float maximum) { return minimum <= value && value <= maximum; }

    // The engine's test: minimum edges in, maximum edges out.
    static bool Contains(const pf::Rect& rect, float x, float y) { return rect.Contains(pf::Vector2(x, y)); }
    // EasingFunctions::SmoothStep on each component.
    static pf::Vector3 SmoothStep(pf::Vector3 from, pf::Vector3 to, float progress);

    // Position and size multiplied component-wise.
    static pf::Rect Scale(const pf::Rect& rect, float factor) { return Scale(rect, pf::Vector2(factor, factor)); }
    static pf::Rect Scale(const pf::Rect& rect, pf::Vector2 factors) {
        return {rect.x * factors.x, rect.y * factors.y, rect.width * factors.x, rect.height * factors.y};
    }
    // Grown by `amount` on every side (shrunk for a negative amount).
    static pf::Rect Crop(const pf::Rect& rect, float amount) {
        return {rect.x - amount, rect.y - amount, rect.width + 2 * amount, rect.height + 2 * amount};
    }
    // The largest scale of `source` that fits `target` keeping its aspect:
    // by height when the target is wider in aspect, else by width.
    static float MaxScaleKeepAspect(pf::Vector2 target, pf::Vector2 source) {
        return target.x / target.y > source.x / source.y ? target.y / source.y : target.x / source.x;
    }

    // An odd value goes up by one, but not past `upperLimit`.
    static int ToNearestEven(int value, int upperLimit = std::numeric_limits<int>::max()) {
        if (IsEven(value)) return value;
        return value >= upperLimit ? upperLimit : value + 1;
    }
};

} // namespace Kestrova
