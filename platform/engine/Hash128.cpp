/*
 * Converts hash text to sixteen bytes and back, two digits per byte with the high half first.
 * Parse is TryParse plus an exception, so both accept the same input.
 */
#include "platform/engine/Hash128.h"

#include "platform/lib/Exceptions.h"

namespace pf {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Hash128> Hash128::TryParse(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 16; ++i) {
        int hi = HexValue(hex[2 * i]);
        int lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // High digit first: "3f" gives 3 * 16 + 15 = 63.
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Hash128(bytes);
}

Hash128 Hash128::Parse(std::string_view hex) {
    if (auto h = TryParse(hex)) return *h;
    // Quotes at most 64 characters, so a huge wrong input cannot flood the message; substr from 0
    // is also valid for an empty view.
    throw FormatException("Hash128: expected 32 hexadecimal digits, got \"" + std::string(hex.substr(0, 64)) + "\"");
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(32, '0');
    for (std::size_t i = 0; i < 16; ++i) {
        out[2 * i] = kDigits[bytes_[i] >> 4];
        out[2 * i + 1] = kDigits[bytes_[i] & 0xF];
    }
    return out;
}

bool Hash128::IsValid() const {
    for (auto b : bytes_)
        if (b != 0) return true;
    return false;
}

} // namespace pf
