#pragma once
// A string hash that stays the same across runs, processes and platforms
// (std::hash does not), which the localization keys of script lines are, and
// a few crypto helpers of the library.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrova {

class CryptoUtils {
public:
    CryptoUtils() = delete;

    // SuperFastHash over the text's UTF-16 code units; 0 for empty text.
    static std::int32_t PersistentHashCode(std::string_view text);
    // Lower-case hex of that value's 32 bits, no leading zeros: "a" gives
    // "cafae02c", "abc" "7aaf7d48", empty text "0".
    static std::string PersistentHexCode(std::string_view text);
    // SHA-256 of the UTF-8 bytes: 32 bytes.
    static std::vector<std::uint8_t> Sha256(std::string_view text);
    // RFC 4648's URL-safe alphabet without padding.
    static std::string Base64UriEncodeNoPadding(std::span<const std::uint8_t> bytes);
    // `length` bytes of the strong random source, encoded as above.
    static std::string RandomDataBase64Uri(std::size_t length);
};

} // namespace Kestrova
