/*
 * Blends, measures and converts colours through functions that share no state. The clamped blends
 * limit t and hand over to the unclamped ones, so the arithmetic for each colour type sits in one
 * place. Byte colours are blended in float and saturate on the way back. Both HSV conversions
 * split the hue into the same six sectors.
 */
#include "platform/engine/ColorMath.h"

#include <cmath>

#include "platform/engine/Mathf.h"

namespace pf {

namespace {

// Out-of-range floats do not convert to a byte in C++; the unclamped lerp can
// leave 0..255, so it saturates.
std::uint8_t ToByte(float v) {
    // The negated test also catches NaN, which fails the comparison and so becomes 0 instead of
    // reaching the cast.
    if (!(v > 0.f)) return 0;
    if (v >= 255.f) return 255;
    return static_cast<std::uint8_t>(v);
}

} // namespace

Color ColorMath::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color ColorMath::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 ColorMath::Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Truncated toward zero, as C#'s (byte) cast of a float is.
Color32 ColorMath::LerpUnclamped(Color32 a, Color32 b, float t) {
    // From 10 to 20, t = 0.25 gives 12.5, stored as 12; t = 30 gives 310, stored as 255.
    auto ch = [t](std::uint8_t x, std::uint8_t y) { return ToByte(x + (static_cast<float>(y) - x) * t); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

float ColorMath::Grayscale(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

float ColorMath::MaxColorComponent(Color c) { return Mathf::Max(Mathf::Max(c.r, c.g), c.b); }

Color ColorMath::Linear(Color c) {
    return {Mathf::GammaToLinearSpace(c.r), Mathf::GammaToLinearSpace(c.g), Mathf::GammaToLinearSpace(c.b), c.a};
}

Color ColorMath::Gamma(Color c) {
    return {Mathf::LinearToGammaSpace(c.r), Mathf::LinearToGammaSpace(c.g), Mathf::LinearToGammaSpace(c.b), c.a};
}

void ColorMath::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = MaxColorComponent(rgb);
    float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    if (delta <= 0.f) {
        h = 0.f;
        s = 0.f;
        return;
    }
    // Negative channels can give a positive delta while max is 0 or less; saturation is then set
    // to 0 rather than divided.
    s = max > 0.f ? delta / max : 0.f;
    float hue;
    // max is a copy of one of the channels, so exact equality finds it. For (1, 0, 0.5) the hue is
    // -0.5, then about -0.083 after the division by 6, and wraps to about 0.917.
    if (rgb.r == max) hue = (rgb.g - rgb.b) / delta;
    else if (rgb.g == max) hue = 2.f + (rgb.b - rgb.r) / delta;
    else hue = 4.f + (rgb.r - rgb.g) / delta;
    hue /= 6.f;
    if (hue < 0.f) hue += 1.f;
    h = hue;
}

Color ColorMath::HSVToRGB(float h, float s, float v) {
    if (s <= 0.f) return {v, v, v, 1.f};
    float h6 = Mathf::Repeat(h, 1.f) * 6.f;
    // A NaN or infinite hue must not reach the int conversion.
    if (!(h6 >= 0.f && h6 < 6.f)) h6 = 0.f;
    // Hue 0.25 with s = v = 1 gives h6 = 1.5, sector 1, f = 0.5, p = 0 and q = 0.5, so the result
    // is (0.5, 1, 0).
    float sector = std::floor(h6);
    float f = h6 - sector;
    float p = v * (1.f - s);
    float q = v * (1.f - s * f);
    float t = v * (1.f - s * (1.f - f));
    switch (static_cast<int>(sector) % 6) {
    case 0: return {v, t, p, 1.f};
    case 1: return {q, v, p, 1.f};
    case 2: return {p, v, t, 1.f};
    case 3: return {p, q, v, 1.f};
    case 4: return {t, p, v, 1.f};
    default: return {v, p, q, 1.f};
    }
}

bool ColorMath::ApproximatelyEqual(Color a, Color b) { return ToVector4(a) == ToVector4(b); }

} // namespace pf
