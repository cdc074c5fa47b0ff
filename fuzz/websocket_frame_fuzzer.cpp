/*
 * Feeds each fuzz input to the shared WebSocket frame reader.
 */
#include "fuzz/WebSocketFrameFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dwfuzz::ReadWebSocketFrames(data, size);
    return 0;
}
