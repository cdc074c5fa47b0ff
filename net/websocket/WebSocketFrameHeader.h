#pragma once
// The frame header codec (RFC 6455, section 5.2).
//
// Reading is lenient where a real peer cannot be hurt by it: a non-minimal
// length form is accepted, and a masked frame is read with its key (the client
// refuses a masked frame from the server, RFC 6455 section 5.1). The reserved
// bits are kept as read (Reserved) and never written; the client refuses them,
// since it negotiates no extension. The 64-bit length is kept as the signed
// number the wire bits give, so a length with its top bit set reads negative;
// every consumer treats it as the 2^31-or-more case (TooLarge).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/websocket/WebSocketException.h"

namespace Tolvane::WebSocket {

class WebSocketFrameHeader {
public:
    using MaskKey = std::array<std::uint8_t, 4>;

    static constexpr std::uint8_t ByteZero = 0;
    static constexpr std::uint8_t FinalBit = 0x80;
    static constexpr std::uint8_t OpcodeMask = 0x0F;
    static constexpr std::uint8_t MaskBit = 0x80;
    static constexpr std::uint8_t TwoBytesPayloadLength = 126;
    static constexpr std::uint8_t EightBytesPayloadLength = 127;
    static constexpr int MaskLength = 4;
    static constexpr std::uint8_t PayloadLenthMask = 0x7F;
    // Payloads this long or longer are refused (TooLarge).
    static constexpr std::uint64_t MaxPayloadLength = std::uint64_t(1) << 31;
    // The longest header: two bytes, the 64-bit length and a mask key.
    static constexpr int MaxHeaderLength = 14;

    // For sending: a fresh masking key from the strong random source.
    WebSocketFrameHeader(bool final, WebSocketOpcodes opcode, std::int64_t payloadLength);
    WebSocketFrameHeader(WebSocketOpcodes opcode, std::int64_t payloadLength);
    WebSocketFrameHeader(bool final, WebSocketOpcodes opcode, std::int64_t payloadLength,
                         std::optional<MaskKey> mask);

    bool Final;
    WebSocketOpcodes Opcode;
    std::int64_t PayloadLength;
    std::optional<MaskKey> Mask;
    // RSV1..RSV3 (bits 6..4 of byte 0) as received, in the low three bits.
    std::uint8_t Reserved = 0;

    static int CalcHeaderLength(std::int64_t payloadLength, bool hasMask);
    int Length() const { return CalcHeaderLength(PayloadLength, Mask.has_value()); }
    std::vector<std::uint8_t> RawHeader() const;
    // The bytes of RawHeader written to `out` (room for MaxHeaderLength); returns how many.
    std::size_t WriteRawHeader(std::uint8_t* out) const;
    // The payload length as a byte count, or WebSocketException(TooLarge) at 2^31 or more.
    std::size_t CheckedPayloadLength() const;

    // None while fewer bytes than the whole header are there: try again with more.
    // An offset and count outside the buffer are pf::ArgumentOutOfRangeException.
    static std::optional<WebSocketFrameHeader> TryGet(std::span<const std::uint8_t> buffer, std::size_t offset,
                                                      std::size_t count);

    // Joins a continuation header: plain errors "Final frame" and "Not continuation frame";
    // a negative length, or a sum past the 64-bit range, is WebSocketException(TooLarge).
    void Add(const WebSocketFrameHeader& header);

    std::string ToString() const;

    static std::vector<std::uint8_t> BlockCopyReverse(std::span<const std::uint8_t> source, std::size_t offset,
                                                      std::size_t count);
};

} // namespace Tolvane::WebSocket
