#include "fuzz/net/WebSocketFrameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A disagreement between the two decodings is a fault, not refused input.
    if (dwfuzz::ReadWebSocketFrames(data, size) < 0) __builtin_trap();
    return 0;
}
