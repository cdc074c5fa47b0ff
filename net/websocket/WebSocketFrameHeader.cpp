#include "net/websocket/WebSocketFrameHeader.h"

#include <cstdio>
#include <limits>

#include "platform/lib/Format.h"
#include "platform/lib/Random.h"

namespace Tolvane::WebSocket {

namespace {
WebSocketFrameHeader::MaskKey FreshMask() {
    WebSocketFrameHeader::MaskKey key{};
    pf::StrongRandom::FillBatched(key);
    return key;
}
} // namespace

WebSocketFrameHeader::WebSocketFrameHeader(bool final, WebSocketOpcodes opcode, std::int64_t payloadLength)
    : WebSocketFrameHeader(final, opcode, payloadLength, FreshMask()) {}

WebSocketFrameHeader::WebSocketFrameHeader(WebSocketOpcodes opcode, std::int64_t payloadLength)
    : WebSocketFrameHeader(true, opcode, payloadLength) {}

WebSocketFrameHeader::WebSocketFrameHeader(bool final, WebSocketOpcodes opcode, std::int64_t payloadLength,
                                           std::optional<MaskKey> mask)
    : Final(final), Opcode(opcode), PayloadLength(payloadLength), Mask(mask) {}

int WebSocketFrameHeader::CalcHeaderLength(std::int64_t payloadLength, bool hasMask) {
    const auto n = static_cast<std::uint64_t>(payloadLength);
    int length = n < TwoBytesPayloadLength ? 2 : (n <= 0xFFFF ? 4 : 10);
    return length + (hasMask ? MaskLength : 0);
}

std::vector<std::uint8_t> WebSocketFrameHeader::RawHeader() const {
    std::uint8_t raw[MaxHeaderLength];
    return std::vector<std::uint8_t>(raw, raw + WriteRawHeader(raw));
}

std::size_t WebSocketFrameHeader::WriteRawHeader(std::uint8_t* out) const {
    std::size_t at = 0;
    out[at++] = static_cast<std::uint8_t>((Final ? FinalBit : ByteZero) |
                                          (static_cast<std::uint8_t>(Opcode) & OpcodeMask));
    const std::uint8_t maskBit = Mask ? MaskBit : ByteZero;
    const auto n = static_cast<std::uint64_t>(PayloadLength);
    if (n < TwoBytesPayloadLength) {
        out[at++] = static_cast<std::uint8_t>(maskBit | n);
    } else if (n <= 0xFFFF) {
        out[at++] = maskBit | TwoBytesPayloadLength;
        out[at++] = static_cast<std::uint8_t>(n >> 8);
        out[at++] = static_cast<std::uint8_t>(n);
    } else {
        out[at++] = maskBit | EightBytesPayloadLength;
        for (int shift = 56; shift >= 0; shift -= 8) out[at++] = static_cast<std::uint8_t>(n >> shift);
    }
    if (Mask)
        for (const std::uint8_t b : *Mask) out[at++] = b;
    return at;
}

std::size_t WebSocketFrameHeader::CheckedPayloadLength() const {
    if (static_cast<std::uint64_t>(PayloadLength) >= MaxPayloadLength)
        throw WebSocketException(WebSocketStatusCodes::TooLarge);
    return static_cast<std::size_t>(PayloadLength);
}

std::optional<WebSocketFrameHeader> WebSocketFrameHeader::TryGet(std::span<const std::uint8_t> buffer,
                                                                 std::size_t offset, std::size_t count) {
    if (offset > buffer.size() || count > buffer.size() - offset)
        throw pf::ArgumentOutOfRangeException("WebSocketFrameHeader.TryGet: offset and count exceed the buffer");
    if (count < 2) return std::nullopt;
    const std::uint8_t* p = buffer.data() + offset;
    const std::uint8_t code = p[1] & PayloadLenthMask;
    const bool masked = (p[1] & MaskBit) != 0;
    std::size_t need = code < TwoBytesPayloadLength ? 2 : (code == TwoBytesPayloadLength ? 4 : 10);
    const std::size_t lengthEnd = need;
    if (masked) need += MaskLength;
    if (count < need) return std::nullopt;

    std::uint64_t length = code;
    if (code == TwoBytesPayloadLength) {
        length = (std::uint64_t(p[2]) << 8) | p[3];
    } else if (code == EightBytesPayloadLength) {
        length = 0;
        for (int i = 2; i < 10; ++i) length = (length << 8) | p[i];
    }
    std::optional<MaskKey> mask;
    if (masked) mask = MaskKey{p[lengthEnd], p[lengthEnd + 1], p[lengthEnd + 2], p[lengthEnd + 3]};
    WebSocketFrameHeader header((p[0] & FinalBit) != 0, static_cast<WebSocketOpcodes>(p[0] & OpcodeMask),
                                static_cast<std::int64_t>(length), mask);
    header.Reserved = static_cast<std::uint8_t>((p[0] >> 4) & 0x07);
    return header;
}

void WebSocketFrameHeader::Add(const WebSocketFrameHeader& header) {
    if (Final) throw pf::Exception("Final frame");
    if (header.Opcode != WebSocketOpcodes::Continuation) throw pf::Exception("Not continuation frame");
    if (PayloadLength < 0 || header.PayloadLength < 0 ||
        PayloadLength > std::numeric_limits<std::int64_t>::max() - header.PayloadLength)
        throw WebSocketException(WebSocketStatusCodes::TooLarge);
    Final = header.Final;
    PayloadLength += header.PayloadLength;
}

std::string WebSocketFrameHeader::ToString() const {
    std::string mask = "null";
    if (Mask) {
        char text[12];
        std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X", (*Mask)[0], (*Mask)[1], (*Mask)[2], (*Mask)[3]);
        mask = text;
    }
    return pf::Format("WebSocketFrameHeader: final={0}, opcode={1}, payload-length={2}, mask={3}", Final,
                      Tolvane::WebSocket::ToString(Opcode), PayloadLength, mask);
}

std::vector<std::uint8_t> WebSocketFrameHeader::BlockCopyReverse(std::span<const std::uint8_t> source,
                                                                 std::size_t offset, std::size_t count) {
    if (offset > source.size() || count > source.size() - offset)
        throw pf::ArgumentOutOfRangeException("WebSocketFrameHeader.BlockCopyReverse: range exceeds the buffer");
    return std::vector<std::uint8_t>(source.rbegin() + static_cast<std::ptrdiff_t>(source.size() - offset - count),
                                     source.rbegin() + static_cast<std::ptrdiff_t>(source.size() - offset));
}

} // namespace Tolvane::WebSocket
