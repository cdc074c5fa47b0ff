#pragma once
// One entry point that reads arbitrary bytes as a stream of server frames, the
// way the client's receive path does: header, payload, fragments joined. Bad
// input must end in an exception the caller can catch, never in a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/websocket/WebSocketFrame.h"

namespace dwfuzz {

// Returns the number of frames read before the bytes ran out or were refused.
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
            auto frame = WebSocketFrame::Create(*header, buffer, offset);
            offset += n;
            ++frames;
            const bool isContinuation = frame->Opcode() == WebSocketOpcodes::Continuation;
            if (isContinuation && pending) {
                std::unique_ptr<WebSocketContinuationFrame> part(
                    static_cast<WebSocketContinuationFrame*>(frame.release()));
                pending->Append(std::move(part));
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
