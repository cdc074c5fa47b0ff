#pragma once
// Numbers written in scripts and configuration read the same on every device:
// always with the invariant culture, never the player's.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrova {

class ParseUtils {
public:
    ParseUtils() = delete;

    // Blanks around, a leading sign, digits; nothing else ("1,000" and "1.0" fail).
    static bool TryInvariantInt(std::string_view text, std::int32_t& result);
    // Blanks around, a leading sign, "." and an exponent; no group separators ("1,5" fails).
    static bool TryInvariantFloat(std::string_view text, float& result);
    static std::optional<std::int32_t> AsInvariantInt(std::string_view text);
    static std::optional<float> AsInvariantFloat(std::string_view text);
};

} // namespace Kestrova
