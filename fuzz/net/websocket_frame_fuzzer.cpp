#include "fuzz/net/WebSocketFrameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A cap that inputs of a few kilobytes can pass, so its refusals are reached too.
    Tolvane::WebSocket::WebSocketFrame::MaxMessageBytes = 4096;
    // A disagreement between the two decodings, or a message past the cap, is a fault, not refused input.
    if (dwfuzz::ReadWebSocketFrames(data, size) < 0) __builtin_trap();
    return 0;
}
