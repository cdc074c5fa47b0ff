#pragma once
// Colour arithmetic and named colours the engine's code uses on top of
// pf::Color / pf::Color32 (which live in platform/lib for the parsers).
//
// - Operators on Color work per channel, alpha included, without clamping;
//   Lerp clamps t, LerpUnclamped does not.
// - Grayscale uses the weights 0.299, 0.587, 0.114 (ITU-R BT.601 luma).
// - HSV components are 0..1 (hue 1 == 360 degrees); HSVToRGB gives alpha 1.
// - ApproximatelyEqual compares like Color == in game code: each channel
//   within the vector tolerance (squared distance < 1e-10). pf::Color's own ==
//   stays exact.
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {

struct ColorMath {
    static constexpr Color red{1.f, 0.f, 0.f, 1.f};
    static constexpr Color green{0.f, 1.f, 0.f, 1.f};
    static constexpr Color blue{0.f, 0.f, 1.f, 1.f};
    static constexpr Color white{1.f, 1.f, 1.f, 1.f};
    static constexpr Color black{0.f, 0.f, 0.f, 1.f};
    static constexpr Color yellow{1.f, 0.921568632f, 0.0156862754f, 1.f};
    static constexpr Color cyan{0.f, 1.f, 1.f, 1.f};
    static constexpr Color magenta{1.f, 0.f, 1.f, 1.f};
    static constexpr Color gray{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr Color grey{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr Color clear{0.f, 0.f, 0.f, 0.f};

    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);
    static Color32 Lerp(Color32 a, Color32 b, float t);
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    static float Grayscale(Color c);
    static float MaxColorComponent(Color c);
    // Each of r, g, b through the sRGB curve; alpha unchanged.
    static Color Linear(Color c);
    static Color Gamma(Color c);
    static Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);

    static Vector4 ToVector4(Color c) { return {c.r, c.g, c.b, c.a}; }
    static Color FromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    static bool ApproximatelyEqual(Color a, Color b);
};

inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Color operator*(Color a, float f) { return {a.r * f, a.g * f, a.b * f, a.a * f}; }
inline Color operator*(float f, Color a) { return a * f; }
inline Color operator/(Color a, float f) { return {a.r / f, a.g / f, a.b / f, a.a / f}; }

} // namespace pf
