/*
 * Computes CRC-32 through zlib, passing the running value from piece to piece so that splitting
 * the input does not change the result.
 */
#include "platform/lib/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace pf {

std::uint32_t Crc32::Update(std::uint32_t crc, std::span<const std::uint8_t> data) {
    uLong c = crc;
    // zlib takes lengths as uInt; feed larger inputs in pieces.
    while (!data.empty()) {
        std::size_t n = std::min<std::size_t>(data.size(), std::numeric_limits<uInt>::max());
        c = crc32(c, data.data(), static_cast<uInt>(n));
        data = data.subspan(n);
    }
    // The CRC has 32 bits even where uLong is wider, so nothing is lost.
    return static_cast<std::uint32_t>(c);
}

std::uint32_t Crc32::Compute(std::string_view data) {
    return Update(0, {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
}

std::string Crc32::DecimalOfText(std::string_view utf8) { return std::to_string(Compute(utf8)); }

} // namespace pf
