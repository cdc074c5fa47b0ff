/*
 * Converts colours between floats, bytes and HTML text. Parsing takes either a known name or "#"
 * with hex digits and yields bytes; the printing functions go the other way and write no "#", so
 * the caller adds it before the text can be parsed again.
 */
#include "platform/lib/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/lib/Ascii.h"

namespace pf {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// The names the engine's HTML colour parser knows.
constexpr std::array<NamedColor, 22> kNames{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500}, {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},  {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
}};

uint8_t ToByte(float v) {
    float clamped = std::clamp(v, 0.0f, 1.0f);
    // Rounds to nearest, with halves going to the even number in the default rounding mode: 0.5
    // gives 127.5 and so 128. Clamping first keeps the cast in range.
    return static_cast<uint8_t>(std::nearbyint(clamped * 255.0f));
}

} // namespace

Color Color::FromColor32(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color32> TryParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        // The table holds 0xRRGGBB without alpha, so a named colour comes out opaque.
        for (const auto& n : kNames)
            if (ascii::EqualsIgnoreCase(n.name, text))
                return Color32{uint8_t(n.rgb >> 16), uint8_t(n.rgb >> 8), uint8_t(n.rgb), 0xFF};
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    std::array<int, 8> d{};
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // The length check above must come first, since d has room for eight digits only.
    for (size_t i = 0; i < hex.size(); ++i)
        if ((d[i] = ascii::HexValue(hex[i])) < 0) return std::nullopt;
    if (hex.size() <= 4) {
        // Short forms double each digit: "#F80" is "#FF8800".
        auto dup = [&](size_t i) { return uint8_t(d[i] * 17); };
        // Multiplying by 17 repeats the digit: 8 * 17 = 136 = 0x88.
        return Color32{dup(0), dup(1), dup(2), hex.size() == 4 ? dup(3) : uint8_t(0xFF)};
    }
    auto pair = [&](size_t i) { return uint8_t(d[i] * 16 + d[i + 1]); };
    return Color32{pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : uint8_t(0xFF)};
}

std::string ToHtmlStringRGB(Color32 c) {
    // Six digits and the terminating zero need 7 bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string ToHtmlStringRGBA(Color32 c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

} // namespace pf
