// The client's receive path over bytes in memory: a socket opened over a
// scripted stream reads the handshake reply and then frames from the input,
// exactly as it would read them from TCP, so every length the input announces
// is either reached or cut by the end of the stream.
//
// Input: byte 0 is the most one read hands over (0: as much as the client
// asks for), so headers and payloads are also split between reads; the rest
// is what the peer sends. The handshake key is fixed (the strong random
// source gives zeros), so a valid reply carries
// "Sec-WebSocket-Accept: ICX+Yqv66kxgM0FcWaLWlFLwTAI=".
//
// Checked beyond the sanitizers: text delivered is valid UTF-8, no message is
// larger than the cap, the socket ends Closed once the stream has ended, and
// its close event fires exactly once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "net/websocket/WebSocket.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/Random.h"
#include "platform/lib/Utf16.h"

namespace {

using namespace Tolvane::WebSocket;

// Small enough that announced lengths stay cheap to reach, large enough to
// need a payload buffer of its own past the 8192-byte read buffer.
constexpr std::size_t kCap = 64 * 1024;

class ScriptedStream final : public WebSocketStream {
public:
    ScriptedStream(const std::uint8_t* data, std::size_t size, std::size_t chunk)
        : data_(data), size_(size), chunk_(chunk) {}

    pf::TcpRead Read(std::uint8_t* buffer, std::size_t size) override {
        if (pos_ == size_) return {0, true};
        const std::size_t n = std::min({size, size_ - pos_, chunk_});
        std::memcpy(buffer, data_ + pos_, n);
        pos_ += n;
        return {n, false};
    }
    void Write(const std::uint8_t*, std::size_t) override {}
    void Close() override {}

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t chunk_;
    std::size_t pos_ = 0;
};

pf::Engine& Setup() {
    static pf::Engine* engine = [] {
        pf::SetLogEcho(false);
        pf::StrongRandom::SetSourceForTesting([](std::span<std::uint8_t> out) { std::fill(out.begin(), out.end(), 0); });
        WebSocketFrame::MaxMessageBytes = kCap;
        return new pf::Engine();  // lives for the process, as the engine of a game does
    }();
    return *engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::Engine& engine = Setup();
    if (size == 0) return 0;
    const std::size_t chunk = data[0] != 0 ? data[0] : SIZE_MAX;
    int closes = 0;
    WebSocket ws;
    ws.OnMessage.Add([](WebSocket*, const std::string& text) {
        if (text.size() > kCap || !pf::IsValidUtf8(text)) __builtin_trap();
    });
    ws.OnBinary.Add([](WebSocket*, const Bytes& data) {
        if (data.size() > kCap) __builtin_trap();
    });
    ws.OnClose.Add([&](WebSocket*, bool, WebSocketStatusCodes, const std::string&) { ++closes; });
    ws.OpenOverStream("ws://fuzz.invalid/socket", std::make_unique<ScriptedStream>(data + 1, size - 1, chunk));
    // The stream never makes the client wait, so its end is reached within a frame or two,
    // and one more for every budget of frames (of two bytes at least) the input holds.
    const std::size_t updates = 8 + size / (2 * ws.MaxFramesPerUpdate);
    for (std::size_t i = 0; i < updates && ws.State() != WebSocketStates::Closed; ++i) engine.Step(0.016f);
    if (ws.State() != WebSocketStates::Closed || closes != 1) __builtin_trap();
    return 0;
}
