/*
 * Mixes UTF-16 units two per round into an unsigned 32-bit value, then scrambles the final bits;
 * the UTF-8 entry points convert first and share that path.
 */
#include "platform/lib/SuperFastHash.h"

#include "platform/lib/Utf16.h"

#include <fmt/format.h>

namespace pf {

std::int32_t SuperFastHash::Compute(std::u16string_view units) {
    if (units.empty()) return 0;
    std::uint32_t hash = static_cast<std::uint32_t>(units.size());
    std::size_t i = 0;
    for (; i + 2 <= units.size(); i += 2) {
        hash += units[i];
        std::uint32_t tmp = (static_cast<std::uint32_t>(units[i + 1]) << 11) ^ hash;
        hash = (hash << 16) ^ tmp;
        hash += hash >> 11;
    }
    // An odd count leaves one unit: with 3 units, the loop takes 0 and 1, this takes 2.
    if (i < units.size()) {
        hash += units[i];
        hash ^= hash << 11;
        hash += hash >> 17;
    }
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return static_cast<std::int32_t>(hash);
}

std::string SuperFastHash::Hex(std::u16string_view units) {
    // Unsigned, so -1 prints as "ffffffff" and not "-1".
    return fmt::format("{:x}", static_cast<std::uint32_t>(Compute(units)));
}

std::int32_t SuperFastHash::ComputeText(std::string_view utf8) { return Compute(Utf8ToUtf16(utf8)); }

std::string SuperFastHash::HexOfText(std::string_view utf8) { return Hex(Utf8ToUtf16(utf8)); }

} // namespace pf
