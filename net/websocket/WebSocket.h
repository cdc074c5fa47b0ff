#pragma once
// The client side of RFC 6455 over plain TCP ("ws://", IPv4, no TLS).
//
// No thread of its own: connecting and reading are polled once a frame by a
// routine on the persistent WebSocketUpdater, so every event fires on the
// main thread; sending writes synchronously on the caller's thread.
//
// Decided:
// - A handler that throws is caught where its event is raised and handed to
//   the library log's exception sink; as when a .NET multicast delegate
//   throws, the later handlers of that event do not run for that raise.
// - An error raised while a frame is handled in the Open state starts the
//   closing handshake; reading then goes on (from a fresh buffer) so that the
//   peer's reply or the close time-out ends the connection. Without that the
//   socket would wait in Closing for ever.
// - Control frames from the peer that are fragmented or longer than 125 bytes
//   are a protocol error (ProtocolError), as the RFC asks: a fragmented ping
//   would otherwise be taken for the start of a message.
// - Handshake header names and values with CR, LF or NUL are refused
//   (pf::ArgumentException through the failure path: Open returns false).
// - Deadlines follow pf::WallClock (UTC), so tests move them by hand.
// - A socket must not be destroyed from inside one of its own handlers; it
//   may be destroyed at any other time, which ends its routine silently.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/websocket/WebSocketFrame.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Event.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class TcpClient;
}

namespace Tolvane::WebSocket {

class WebSocket {
public:
    using HeaderTable = pf::OrderedMap<std::string, std::string>;

    static constexpr int DefaultConnectTimeout = 5000;
    static constexpr int DefaultResponseTimeout = 5000;
    static constexpr int DefaultPingTimeout = 3000;
    static constexpr int DefaultCloseTimeout = 200;
    static constexpr std::size_t BufferSize = 8192;
    static constexpr std::uint8_t Cr = 13;
    static constexpr std::uint8_t Lf = 10;

    WebSocket();
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    pf::Event<WebSocket*> OnStateChange;
    pf::Event<WebSocket*> OnOpen;
    pf::Event<WebSocket*, const std::string&> OnMessage;
    pf::Event<WebSocket*, const Bytes&> OnBinary;
    pf::Event<WebSocket*, const std::exception&> OnError;
    pf::Event<WebSocket*, bool, WebSocketStatusCodes, const std::string&> OnClose;

    const std::string& Url() const { return url; }
    void SetUrl(std::string value) { url = std::move(value); }
    int ConnectTimeout = DefaultConnectTimeout;
    int ResponseTimeout = DefaultResponseTimeout;
    int PingTimeout = DefaultPingTimeout;
    int CloseTimeout = DefaultCloseTimeout;
    WebSocketStates State() const { return state; }
    // The handshake request headers of the last Open, in the order they are sent.
    const HeaderTable& RequestHeaders() const { return requestHeaders; }

    // Starts connecting; false when a step inside the call failed.
    bool Open(const std::string& url, const HeaderTable* requestHeaders = nullptr);
    bool Send(const WebSocketFrame& frame);
    bool Send(const std::string& text);
    bool Send(const Bytes& data);
    void Close();

private:
    enum class Pending { None, Connect, Read };
    struct CloseInfo {
        WebSocketStatusCodes code;
        std::string reason;
    };

    static pf::Routine UpdateState(WebSocket* self, std::weak_ptr<int> life, std::uint64_t generation);

    void SetState(WebSocketStates value, int timeoutMs);
    void BeginConnect(const std::string& host, int port);
    void EndConnect();
    void BeginHandshake();
    void EndHandshake();
    void BeginRead();
    std::size_t EndRead();
    void EndReadFrame();
    void ProcessFrames(std::size_t offset);
    void SetBuffer(Bytes* destination, const std::uint8_t* source, std::size_t count);
    void ResetBuffer();
    void OnReceiveFrame(std::unique_ptr<WebSocketFrame> frame);
    void OnContinuationFrame(std::unique_ptr<WebSocketFrame> frame);
    void OnCloseFrame(const WebSocketCloseFrame& frame);
    void OnPingFrame(const WebSocketPingFrame& frame);
    void OnPongFrame();
    void SendFrame(const WebSocketFrame& frame);
    void HandleException(std::exception_ptr error);
    void Close(std::exception_ptr error);
    // True once the pending operation has completed; a read's bytes are then in the buffer.
    bool PollPending();
    Bytes& Buffer() { return buffer ? *buffer : defaultBuffer; }

    template <class E, class... Given>
    void Raise(E& event, const Given&... args);
    // After a failure: keeps reading while the connection is still closing.
    void Recover();

    std::string url;
    WebSocketStates state = WebSocketStates::Closed;
    HeaderTable requestHeaders;
    Bytes defaultBuffer;
    Bytes* buffer = nullptr;  // defaultBuffer, or largeBuffer while a big payload is collected
    Bytes largeBuffer;
    std::size_t bufferPos = 0;
    std::size_t lastRead = 0;
    std::optional<WebSocketFrameHeader> header;
    std::unique_ptr<WebSocketFrame> incompleteFrame;
    std::unique_ptr<pf::TcpClient> client;
    Pending asyncResult = Pending::None;
    std::int64_t stateTimeout;  // UTC ticks; the largest value stands for none
    std::optional<CloseInfo> closeFrame;
    std::string handshakeKey;
    std::shared_ptr<int> life;
    std::uint64_t generation = 0;
};

} // namespace Tolvane::WebSocket
