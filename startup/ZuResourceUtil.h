#pragma once
// Text encodings of downloaded bytes (the version text, say).
//
// - _IsUTF8Bytes walks the bytes: a byte below 80 (hex) between characters
//   is a whole character; a lead byte from 80 needs its second-highest bit
//   set, and its leading one bits give the character's length (7 or more:
//   not UTF-8); each following byte must lie in 80 ... BF. Pure ASCII and
//   empty data are UTF-8.
// - GetEncodingType: UTF-8 when _IsUTF8Bytes holds, else by the first bytes:
//   FF FE UTF-16 little-endian, FE FF 00 UTF-16 big-endian, EF BB BF UTF-8,
//   anything else (data too short for the test too) the default encoding.
//
// Decided:
// - Data that ends inside a character is not UTF-8 as a whole: _IsUTF8Bytes
//   says false instead of raising "Error byte format", and GetEncodingType
//   goes on to the byte-order marks and the default. A version text cut short
//   by the network thus still decodes (its last character replaced) rather
//   than ending the start-up with an exception.
// - The default encoding is UTF-8, as .NET's Encoding.Default is on the
//   runtimes the client runs on.
#include <cstdint>
#include <span>

#include "platform/lib/Utf16.h"

class ZuResourceUtil {
public:
    ZuResourceUtil() = delete;

    static constexpr pf::TextEncoding DefaultEncoding = pf::TextEncoding::Utf8;

    static pf::TextEncoding GetEncodingType(std::span<const std::uint8_t> bytes);
    static bool _IsUTF8Bytes(std::span<const std::uint8_t> bytes);
};
