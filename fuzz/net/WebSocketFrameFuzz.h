#pragma once
// One entry point that reads arbitrary bytes as a stream of server frames, the
// way the client's receive path does: header, payload, fragments joined. Bad
// input must end in an exception the caller can catch, never in a crash.
//
// Each frame is also decoded a second way, from its own copy of the payload
// (the path a large payload collected apart from the read buffer takes); the
// two must agree, and a message being joined must never hold more than the
// message cap, or the result is negative.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/websocket/WebSocketFrame.h"

namespace dwfuzz {

namespace detail {

inline bool SameContent(Tolvane::WebSocket::WebSocketFrame& a, Tolvane::WebSocket::WebSocketFrame& b) {
    using namespace Tolvane::WebSocket;
    if (a.Opcode() != b.Opcode() || a.Header.Final != b.Header.Final ||
        a.Header.PayloadLength != b.Header.PayloadLength)
        return false;
    if (!a.Header.Final && a.Opcode() != WebSocketOpcodes::Continuation) return true;  // nothing decoded yet
    switch (a.Opcode()) {
    case WebSocketOpcodes::Text:
        return static_cast<WebSocketTextFrame&>(a).Text == static_cast<WebSocketTextFrame&>(b).Text;
    case WebSocketOpcodes::Binary:
    case WebSocketOpcodes::Ping:
    case WebSocketOpcodes::Pong:
        return static_cast<WebSocketBinaryFrame&>(a).Data == static_cast<WebSocketBinaryFrame&>(b).Data;
    case WebSocketOpcodes::Continuation:
        return static_cast<WebSocketContinuationFrame&>(a).Data == static_cast<WebSocketContinuationFrame&>(b).Data;
    case WebSocketOpcodes::ConnectionClose: {
        auto& x = static_cast<WebSocketCloseFrame&>(a);
        auto& y = static_cast<WebSocketCloseFrame&>(b);
        return x.StatusCode == y.StatusCode && x.Reason == y.Reason;
    }
    }
    return false;
}

} // namespace detail

// Returns the number of frames read before the bytes ran out or were refused,
// or -1 when the two decodings of one frame disagreed or a message passed the cap.
inline int ReadWebSocketFrames(const std::uint8_t* data, std::size_t size) {
    using namespace Tolvane::WebSocket;
    std::vector<std::uint8_t> buffer(data, data + size);
    std::unique_ptr<WebSocketFrame> pending;
    std::size_t offset = 0;
    int frames = 0;
    try {
        while (offset < buffer.size()) {
            auto header = WebSocketFrameHeader::TryGet(buffer, offset, buffer.size() - offset);
            if (!header) break;
            const std::size_t n = header->CheckedPayloadLength();
            offset += static_cast<std::size_t>(header->Length());
            if (buffer.size() - offset < n) break;
            Bytes copy(buffer.begin() + static_cast<std::ptrdiff_t>(offset),
                       buffer.begin() + static_cast<std::ptrdiff_t>(offset + n));
            auto frame = WebSocketFrame::Create(*header, buffer, offset);
            auto owned = WebSocketFrame::Create(*header, std::move(copy));
            if (!detail::SameContent(*frame, *owned)) return -1;
            offset += n;
            ++frames;
            const bool isContinuation = frame->Opcode() == WebSocketOpcodes::Continuation;
            if (isContinuation && pending) {
                std::unique_ptr<WebSocketContinuationFrame> part(
                    static_cast<WebSocketContinuationFrame*>(frame.release()));
                pending->Append(std::move(part));
                if (static_cast<std::uint64_t>(pending->Header.PayloadLength) > WebSocketFrame::MessageLimit())
                    return -1;
                if (pending->Header.Final) pending.reset();
            } else if (!frame->Header.Final && !isContinuation) {
                pending = std::move(frame);
            }
        }
    } catch (const pf::Exception&) {
        // Refused input: exactly what the reader promises.
    }
    return frames;
}

} // namespace dwfuzz
