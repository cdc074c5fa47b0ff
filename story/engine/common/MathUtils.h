#pragma once
// Numeric helpers: the volume scale, angles and ranges.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/Quaternion.h"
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

    // An odd value goes up by one, but not past `upperLimit`.
    static int ToNearestEven(int value, int upperLimit = std::numeric_limits<int>::max()) {
        if (IsEven(value)) return value;
        return value >= upperLimit ? upperLimit : value + 1;
    }
};

} // namespace Kestrova
