#pragma once
// CRC-32 as zlib, gzip and zip compute it (polynomial 0xEDB88320, reflected,
// initial and final XOR 0xFFFFFFFF).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pf {

class Crc32 {
public:
    static std::uint32_t Compute(std::span<const std::uint8_t> data) { return Update(0, data); }
    static std::uint32_t Compute(std::string_view data);
    // Continues a CRC over more data; start from 0.
    static std::uint32_t Update(std::uint32_t crc, std::span<const std::uint8_t> data);
    // The CRC of the UTF-8 bytes as unsigned decimal text.
    static std::string DecimalOfText(std::string_view utf8);
};

} // namespace pf
