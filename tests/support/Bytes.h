#pragma once
// Binary fixtures built by hand: the formats under test store their fields
// little-endian, so the writers append the low byte first.
#include <cstdint>
#include <vector>

namespace dwtest {

using Bytes = std::vector<std::uint8_t>;

inline void PutLe16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutLe32(Bytes& b, std::uint32_t v) {
    PutLe16(b, static_cast<std::uint16_t>(v));
    PutLe16(b, static_cast<std::uint16_t>(v >> 16));
}

inline void PutLe64(Bytes& b, std::uint64_t v) {
    PutLe32(b, static_cast<std::uint32_t>(v));
    PutLe32(b, static_cast<std::uint32_t>(v >> 32));
}

} // namespace dwtest
