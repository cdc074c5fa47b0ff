#pragma once
// Colours as the engine keeps them: Color in floats 0..1, Color32 in bytes. They live
// here, below the engine, because text parsing and JSON need them too.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;

    // Bytes map to b / 255; floats map back rounded and clamped to 0..255.
    static Color FromColor32(Color32 c);
    Color32 ToColor32() const;
};

// The HTML colour syntax the engine's parser accepts: "#" with 3, 4, 6 or 8 hex digits
// (RGB, RGBA, RRGGBB, RRGGBBAA; alpha FF when absent), or a colour name ("red", "teal",
// any case). Text without "#" that names no colour does not parse.
std::optional<Color32> TryParseHtmlColor(std::string_view text);

// "RRGGBB" and "RRGGBBAA" in upper-case hex.
std::string ToHtmlStringRGB(Color32 c);
std::string ToHtmlStringRGBA(Color32 c);

} // namespace pf
