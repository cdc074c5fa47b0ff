#pragma once
// Standard Base64 (RFC 4648 section 4): padded, no line breaks, and a strict
// decoder. The decoder accepts exactly what the encoder writes: a length that is
// a multiple of four, '=' only as one or two final characters, and no white
// space. Anything else is a pf::FormatException naming the offending offset.
// Non-zero bits left over in the last character before the padding are accepted,
// as .NET's Convert.FromBase64String accepts them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    static std::vector<std::uint8_t> Decode(std::string_view text);
    // The decoded bytes in a std::string (for UTF-8 text and HTTP bodies).
    static std::string DecodeToString(std::string_view text);

    // URL-safe alphabet ('-', '_') with the padding removed.
    static std::string EncodeUrlNoPadding(std::span<const std::uint8_t> bytes);
};

} // namespace pf
