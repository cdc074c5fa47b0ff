#pragma once
// Paul Hsieh's SuperFastHash taken over UTF-16 code units instead of bytes:
// each unit is one 16-bit word, so two units make one round. It identifies
// script lines by content, so it must stay stable across runs and platforms.
// Arithmetic wraps in unsigned 32 bits; the result is read as signed, and the
// hex form prints that value's 32 bits in lower case without leading zeros.
#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

class SuperFastHash {
public:
    // 0 for empty text.
    static std::int32_t Compute(std::u16string_view units);
    // "{0:x}" of Compute: "abc" gives "7aaf7d48", empty text "0".
    static std::string Hex(std::u16string_view units);
    // The same over the UTF-16 units of UTF-8 text (invalid bytes count as U+FFFD).
    static std::int32_t ComputeText(std::string_view utf8);
    static std::string HexOfText(std::string_view utf8);
};

} // namespace pf
