/*
 * Picks the text encoding of a byte sequence by checking it as UTF-8 first and looking at its
 * opening bytes only when that fails.
 */
#include "startup/ZuResourceUtil.h"

pf::TextEncoding ZuResourceUtil::GetEncodingType(std::span<const std::uint8_t> bytes) {
    // UTF-16 marks cannot pass this test: FF and FE open with eight and seven one bits.
    if (_IsUTF8Bytes(bytes)) return pf::TextEncoding::Utf8;
    const std::size_t n = bytes.size();
    if (n >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return pf::TextEncoding::Utf16LE;
    if (n >= 3 && bytes[0] == 0xFE && bytes[1] == 0xFF && bytes[2] == 0x00) return pf::TextEncoding::Utf16BE;
    if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) return pf::TextEncoding::Utf8;
    return DefaultEncoding;
}

bool ZuResourceUtil::_IsUTF8Bytes(std::span<const std::uint8_t> bytes) {
    int expected = 1; // bytes still expected in the current character, 1 between characters
    for (const std::uint8_t byte : bytes) {
        if (expected == 1) {
            if (byte < 0x80) continue;
            if ((byte & 0x40) == 0) return false;
            int length = 0;
            // Shifts left until the top bit is clear: E2 (11100010) gives length 3.
            for (std::uint8_t b = byte; b & 0x80; b = static_cast<std::uint8_t>(b << 1)) ++length;
            if (length >= 7) return false;
            expected = length;
        } else {
            if (byte < 0x80 || byte > 0xBF) return false;
            // For length 3 the count runs 3, 2, 1 over two following bytes.
            --expected;
        }
    }
    return expected == 1;
}
