#pragma once
// The client side of RFC 6455 over TCP (IPv4): plain for "ws://", TLS with
// the peer's certificate verified for "wss://" (the TCP client's checks, with
// the settings in Tls), so the handshake and its session header never travel
// in clear text to a secure address.
//
// No thread of its own: connecting and reading are polled once a frame by a
// routine on the persistent WebSocketUpdater, so every event fires on the
// main thread; sending writes synchronously on the caller's thread.
//
// Decided:
// - A handler that throws is caught where its event is raised and handed to
//   the library log's exception sink; as when a .NET multicast delegate
//   throws, the later handlers of that event do not run for that raise.
// - Every frame header is judged before its payload is read or any buffer is
//   made for it: a mask (only clients mask), reserved bits (no extension is
//   negotiated), reserved opcodes, control frames that are fragmented or
//   longer than 125 bytes, continuations without a message, and a message
//   begun before a fragmented one ended are ProtocolError (1002); a message, one
//   frame or the sum of its fragments, past WebSocketFrame::MaxMessageBytes is
//   TooLarge (1009). Text and close reasons that are not UTF-8 are
//   InconsistentData (1007).
// - An error raised while received bytes are handled fails the connection
//   (RFC 6455, section 7.1.7): in the Open state the close frame of the error
//   is sent, and from then on whatever the peer sends is read and dropped,
//   unparsed, until it ends the connection or the close time-out does. The
//   stream cannot be trusted past a bad frame, so nothing after it is
//   delivered, not even the peer's close frame.
// - Nothing the peer sends after its close frame is handled: RFC 6455
//   (section 5.5.1) makes that frame its last.
// - A closing handshake that completed (a close frame sent and one received)
//   ends clean when the peer has not closed TCP within CloseTimeout: the
//   client then closes it itself, as RFC 6455 (section 7.1.1) allows. Only a
//   peer that never answered the close frame makes "Closing timed out".
// - The handshake reply must be HTTP/1.1 (RFC 6455, section 4.1).
// - Handshake header names and values with CR, LF or NUL are refused
//   (pf::ArgumentException through the failure path: Open returns false).
// - Deadlines follow pf::WallClock (UTC), so tests move them by hand.
// - One engine frame reads and handles at most MaxBytesPerUpdate bytes and
//   MaxFramesPerUpdate frames; what is left waits (whole frames in the buffer,
//   the rest in the socket) for the next frame, in order. A peer's burst is
//   then spread over frames instead of stalling one, and its pace is held by
//   TCP rather than by the client's memory. Over plain TCP a read that
//   returns less than it asked for ends the frame's reading: the socket was
//   empty, and what arrives later is read in the next frame.
// - An open socket that has handled no whole frame for KeepAliveInterval
//   sends a ping; without a pong within PingTimeout the connection fails. A
//   peer that went silent, or drips one frame byte by byte, is noticed.
// - A socket must not be destroyed from inside one of its own handlers; it
//   may be destroyed at any other time, which ends its routine silently.
// - While it connects and handshakes it counts as pf::BackgroundWork, as a
//   request's exchange does: a run whose frames follow a manual clock then
//   keeps them to real time, and a caller's connect time-out counted in frame
//   time is not spent before a loaded peer could have answered.
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/websocket/WebSocketFrame.h"
#include "net/websocket/WebSocketStream.h"
#include "platform/engine/Routine.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/lib/Event.h"
#include "platform/lib/OrderedMap.h"
#include "platform/lib/TcpClient.h"

namespace pf {
class Uri;
}

namespace Tolvane::WebSocket {

class WebSocket {
public:
    using HeaderTable = pf::OrderedMap<std::string, std::string>;

    static constexpr int DefaultConnectTimeout = 5000;
    static constexpr int DefaultResponseTimeout = 5000;
    static constexpr int DefaultPingTimeout = 3000;
    static constexpr int DefaultCloseTimeout = 200;
    static constexpr int DefaultKeepAliveInterval = 30000;
    static constexpr std::size_t DefaultMaxFramesPerUpdate = 2000;
    static constexpr std::size_t DefaultMaxBytesPerUpdate = std::size_t(4) << 20;
    static constexpr std::size_t BufferSize = 8192;
    static constexpr std::uint8_t Cr = 13;
    static constexpr std::uint8_t Lf = 10;

    // TLS of every "wss://" socket (a CA bundle, development hosts without checks).
    static inline pf::TlsSettings Tls;
    // Where Open takes its connected stream from instead of a TCP connection,
    // for the fuzz targets that drive a socket's owner over scripted bytes;
    // an empty function restores TCP. The source gets the url and returns the
    // stream, or null for a connection that fails.
    using StreamSource = std::function<std::unique_ptr<WebSocketStream>(const std::string& url)>;
    static void SetStreamSourceForTesting(StreamSource source);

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
    // 0: no keep-alive ping.
    int KeepAliveInterval = DefaultKeepAliveInterval;
    // What one engine frame handles at most (received frames of any kind, and
    // bytes read); 0 counts as 1.
    std::size_t MaxFramesPerUpdate = DefaultMaxFramesPerUpdate;
    std::size_t MaxBytesPerUpdate = DefaultMaxBytesPerUpdate;
    // This socket's own cap on a received message, for an owner that takes
    // less than WebSocketFrame::MaxMessageBytes: judged at the frame header
    // as that cap is (TooLarge past it), so no buffer is made for more.
    std::size_t MaxMessageBytes = std::numeric_limits<std::size_t>::max();
    WebSocketStates State() const { return state; }
    // The IP address the socket's TCP connection reached; empty before it
    // connected (and for a socket opened over a stream of the caller's).
    const std::string& pingHost() const { return pingHost_; }
    // The handshake request headers of the last Open, in the order they are sent.
    const HeaderTable& RequestHeaders() const { return requestHeaders; }

    // Starts connecting; false when a step inside the call failed.
    bool Open(const std::string& url, const HeaderTable* requestHeaders = nullptr);
    // Open over a stream that is already connected: the handshake goes out at
    // once and everything after it runs as for a socket's own connection.
    bool OpenOverStream(const std::string& url, std::unique_ptr<WebSocketStream> connected,
                        const HeaderTable* requestHeaders = nullptr);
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

    bool Start(const std::string& url, const HeaderTable* callerHeaders, std::unique_ptr<WebSocketStream> connected);
    void BuildRequestHeaders(const pf::Uri& uri, const HeaderTable* callerHeaders);
    void StartRoutine();
    void SetState(WebSocketStates value, int timeoutMs);
    void BeginConnect(const pf::Uri& uri);
    void EndConnect();
    void BeginHandshake();
    void EndHandshake();
    void BeginRead();
    std::size_t EndRead();
    void EndReadFrame();
    void ProcessFrames(std::size_t offset);
    // Goes on with the whole frames a spent frame budget left in the buffer.
    void ResumeFrames();
    bool UpdateBudgetSpent() const;
    // Counts a whole received frame against the budget and the keep-alive.
    void NoteFrame();
    // `now`: UTC ticks read for this turn of the routine.
    bool KeepAliveDue(std::int64_t now) const;
    // The error of a passed deadline, with what the client was waiting for.
    std::string TimeoutMessage() const;
    // The payload length of a header that may be read, or the error that fails the connection.
    std::size_t CheckHeader(const WebSocketFrameHeader& h) const;
    // From now on received bytes are dropped unparsed; what was half received goes.
    void StopProcessing();
    void SetBuffer(Bytes* destination, const std::uint8_t* source, std::size_t count);
    void ResetBuffer();
    // The payload of the frame whose header has come, collected in largeBuffer.
    void StartLargeBuffer(std::size_t payload, const std::uint8_t* arrived, std::size_t count);
    // Room for the next read of that payload, when the room made so far is full.
    void GrowLargeBuffer();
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
    std::string pingHost_;
    WebSocketStates state = WebSocketStates::Closed;
    HeaderTable requestHeaders;
    Bytes defaultBuffer;
    Bytes* buffer = nullptr;  // defaultBuffer, or largeBuffer while a big payload is collected
    std::optional<pf::BackgroundWork::Token> opening;  // held while connecting and handshaking
    Bytes largeBuffer;          // the payload read so far and a step more; room for all of it is reserved
    std::size_t largeExpected = 0;  // the payload's announced length
    std::size_t bufferPos = 0;
    std::size_t lastRead = 0;
    std::optional<WebSocketFrameHeader> header;
    std::unique_ptr<WebSocketFrame> incompleteFrame;
    std::unique_ptr<pf::TcpClient> client;        // while connecting
    std::unique_ptr<WebSocketStream> stream;      // once connected
    Pending asyncResult = Pending::None;
    std::int64_t stateTimeout;  // UTC ticks; the largest value stands for none
    std::optional<CloseInfo> closeFrame;
    bool closeReceived = false;  // the peer's close frame arrived
    bool discarding = false;     // received bytes are no longer parsed
    bool backlog = false;        // whole frames wait in the buffer for the next engine frame
    std::size_t framesThisUpdate = 0;
    std::size_t bytesThisUpdate = 0;
    bool readDrained = false;        // this engine frame's last read emptied the socket
    Bytes sendBuffer;                // the wire form of the frame being sent, kept between sends
    std::int64_t lastFrameTicks = 0; // UTC ticks of the last whole frame handled, or of the opening
    std::string handshakeKey;
    std::shared_ptr<int> life;
    std::uint64_t generation = 0;
};

} // namespace Tolvane::WebSocket
