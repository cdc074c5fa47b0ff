/*
 * Runs the client side of a WebSocket as a state machine polled once per frame: connect, HTTP
 * upgrade, frames, closing handshake. Opening builds the request headers, marks a pending
 * operation in asyncResult and starts the UpdateState routine, which polls that operation and
 * passes its result to the matching End method; these parse what arrived, raise events and mark
 * the next read. The routine ends when it finds nothing pending, so a step that leaves the socket
 * open must begin a read again. Failures meet in HandleException, which either starts a closing
 * handshake or drops the connection through Close. The life token and the generation number keep a
 * routine from touching a destroyed or reopened socket.
 */
#include "net/websocket/WebSocket.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "net/http/HttpRequestFactory.h"
#include "net/http/LibraryLog.h"
#include "net/websocket/WebSocketUpdater.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Base64.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/lib/TcpClient.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Uri.h"
#include "platform/lib/WallClock.h"

namespace Tolvane::WebSocket {

namespace {

// The largest tick value serves as no deadline, so the routine's comparison with the clock needs
// no special case.
constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();
// The wall clock counts in ticks of 100 ns, so a time-out of 5000 ms becomes 50,000,000 ticks.
constexpr std::int64_t kTicksPerMs = 10'000;
// The text RFC 6455 has both ends append to the handshake key; with another value the accept check
// in EndHandshake would refuse conforming servers.
constexpr const char* kAcceptGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
// Bytes read and dropped at most when closing, so a peer that keeps sending cannot hold the close.
constexpr std::size_t kMaxDrainBytes = 1 << 20;

// A line break inside a name or value would end its header line early, and the rest would go out
// as a header of its own. The message quotes at most 64 characters of the text.
void CheckHeaderText(const std::string& text) {
    for (char c : text)
        if (c == '\r' || c == '\n' || c == '\0')
            throw pf::ArgumentException("WebSocket handshake header contains CR, LF or NUL: " + text.substr(0, 64));
}

// Accepts plain digits, without sign or blanks, and leaves status untouched when it returns false.
// Nine digits at most keep the value below 1,000,000,000, so the int cannot overflow; "101" builds
// up as 1, 10, 101.
bool ParseStatus(const std::string& text, int& status) {
    if (text.empty() || text.size() > 9) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    status = value;
    return true;
}

} // namespace

WebSocket::WebSocket() : defaultBuffer(BufferSize), stateTimeout(kNoDeadline), life(std::make_shared<int>(0)) {
    buffer = &defaultBuffer;
}

// Raises no events, unlike Close. The life token goes first, so a routine still scheduled finds
// its weak pointer expired and ends without using this object. Exceptions are swallowed because
// none may leave a destructor.
WebSocket::~WebSocket() {
    life.reset();
    try {
        if (stream) stream->Close();
        if (client) client->close();
    } catch (...) {
    }
}

// Runs the handlers of an event and logs what they throw, so that a failing handler neither
// interrupts the step that raised the event nor counts as a failure of the connection.
template <class E, class... Given>
void WebSocket::Raise(E& event, const Given&... args) {
    try {
        event.Raise(this, args...);
    } catch (const std::exception& error) {
        Log::Logger::Exception(error);
    } catch (...) {
        Log::Logger::Exception(pf::Exception("A WebSocket event handler threw a non-standard exception"));
    }
}

// Replaces the deadline even when the state stays the same; a timeoutMs of 0 removes it. The event
// comes last, so a handler already sees the new state and its deadline.
void WebSocket::SetState(WebSocketStates value, int timeoutMs) {
    const bool changed = state != value;
    state = value;
    // The connect and the handshake are work that the frames wait for: a run
    // on a manual clock keeps its frames to real time while they are out, so
    // the time-outs of a connect are not spent by frames racing ahead of a
    // slow peer.
    if (value == WebSocketStates::Connecting || value == WebSocketStates::Handshaking) {
        if (!opening) opening.emplace();
    } else {
        opening.reset();
    }
    stateTimeout = timeoutMs != 0 ? pf::WallClock::UtcNowTicks() + std::int64_t(timeoutMs) * kTicksPerMs : kNoDeadline;
    if (changed) Raise(OnStateChange);
}

namespace {
// A function-local static is constructed on first use. It starts as an empty function, which tests
// as false in Open and leaves the ordinary TCP connect in place.
WebSocket::StreamSource& StreamSourceForTesting() {
    static WebSocket::StreamSource source;
    return source;
}
} // namespace

void WebSocket::SetStreamSourceForTesting(StreamSource source) { StreamSourceForTesting() = std::move(source); }

bool WebSocket::Open(const std::string& address, const HeaderTable* callerHeaders) {
    if (const StreamSource& source = StreamSourceForTesting()) {
        std::unique_ptr<WebSocketStream> stream = source(address);
        if (!stream) {
            HandleException(std::make_exception_ptr(pf::Exception("[WebSocket.Open] no stream for " + address)));
            return false;
        }
        return Start(address, callerHeaders, std::move(stream));
    }
    return Start(address, callerHeaders, nullptr);
}

bool WebSocket::OpenOverStream(const std::string& address, std::unique_ptr<WebSocketStream> connected,
                               const HeaderTable* callerHeaders) {
    // A null stream is the caller's error and is thrown to it; failures inside Start are turned
    // into a false return instead.
    if (!connected) throw pf::ArgumentNullException("connected");
    return Start(address, callerHeaders, std::move(connected));
}

bool WebSocket::Start(const std::string& address, const HeaderTable* callerHeaders,
                      std::unique_ptr<WebSocketStream> connected) {
    // A socket can be opened again, but only from Closed: the buffers, headers and stream of a
    // running connection are the same members this would overwrite.
    if (state != WebSocketStates::Closed) {
        Log::Logger::Warning("[WebSocket.Open] already {0}", std::array<pf::FormatArg, 1>{ToString(state)});
        return false;
    }
    try {
        url = address;
        pingHost_.clear();
        pf::Uri uri(url);
        BuildRequestHeaders(uri, callerHeaders);
        closeReceived = false;
        discarding = false;
        backlog = false;
        if (connected) {
            stream = std::move(connected);
            // BeginHandshake must come before StartRoutine, because it marks the read as pending
            // and the routine ends at once if nothing is.
            BeginHandshake();
            StartRoutine();
        } else {
            BeginConnect(uri);
        }
        return true;
    } catch (...) {
        // A bad address or header fails while the state is still Closed, where Close does nothing:
        // the false return is then the caller's only sign. After Connecting or Handshaking has
        // been set, the same path raises OnError and OnClose as well.
        HandleException(std::current_exception());
        return false;
    }
}

// The order decides who wins: the library's defaults come first, then the caller's headers, and
// last the fields the upgrade depends on, so a caller can replace the User-Agent but not the key
// or the version.
void WebSocket::BuildRequestHeaders(const pf::Uri& uri, const HeaderTable* callerHeaders) {
    requestHeaders.clear();
    requestHeaders.Set("User-Agent", "Tolvane.WebSocket");
    Http::HttpRequestFactory::GetHeaders(uri, requestHeaders);
    if (callerHeaders)
        for (const auto& [name, value] : *callerHeaders) requestHeaders.Set(name, value);
    requestHeaders.Set("Host", uri.authority());
    requestHeaders.Set("Upgrade", "websocket");
    requestHeaders.Set("Connection", "Upgrade");
    // Sixteen random bytes give 24 characters of Base64. The text is kept because EndHandshake
    // computes the expected answer from it, so each opening needs a fresh key.
    handshakeKey = pf::Base64::Encode(pf::StrongRandom::Bytes(16));
    requestHeaders.Set("Sec-WebSocket-Key", handshakeKey);
    requestHeaders.Set("Sec-WebSocket-Version", "13");
    requestHeaders.Set("Origin", "null");
    // The check runs over the finished table, so it covers the caller's headers as well as those
    // added by GetHeaders.
    for (const auto& [name, value] : requestHeaders) {
        CheckHeaderText(name);
        CheckHeaderText(value);
    }
}

void WebSocket::BeginConnect(const pf::Uri& uri) {
    SetState(WebSocketStates::Connecting, ConnectTimeout);
    client = std::make_unique<pf::TcpClient>();
    // A secure address is never spoken to in clear text: its handshake carries
    // the session header. The TCP client verifies the certificate and the host.
    if (uri.isSecure()) client->enableTls(Tls);
    client->beginConnect(uri.dnsHost(), uri.port(), 0);
    // A name that does not resolve is reported here, within Open, which then returns false. Other
    // connect failures are left to the routine: PollPending counts Failed as finished and
    // EndConnect throws.
    if (client->state() == pf::TcpState::Failed &&
        (client->errorKind() == pf::TcpError::Dns || client->errorKind() == pf::TcpError::NoIpv4Address))
        throw pf::SocketException(client->errorMessage());
    asyncResult = Pending::Connect;
    StartRoutine();
}

void WebSocket::StartRoutine() {
    // Raising the generation retires a routine left from an earlier opening: it compares its own
    // number at the top of its loop and ends, so two routines do not serve one socket.
    WebSocketUpdater::Instance()->UpdateState(UpdateState(this, life, ++generation));
}

// Tells whether the pending operation has a result for its End method. For a read it also does the
// reading, placing the bytes behind bufferPos and leaving their number in lastRead for EndRead.
bool WebSocket::PollPending() {
    switch (asyncResult) {
    case Pending::None: return false;
    case Pending::Connect: {
        const auto s = client->poll();
        return s == pf::TcpState::Connected || s == pf::TcpState::Failed || s == pf::TcpState::Closed;
    }
    case Pending::Read: {
        // Reading again would only be told the socket is empty.
        if (readDrained) return false;
        // Room has to be made before the request is sized; with a full large buffer the read would
        // otherwise ask for 0 bytes.
        GrowLargeBuffer();
        Bytes& b = Buffer();
        const std::size_t budget = std::max<std::size_t>(MaxBytesPerUpdate, 1);
        // Asks for no more than the update may still take: with a budget of 65536 bytes and 65000
        // already read, at most 536. A budget set to 0 counts as 1, so reading slows down but does
        // not stop.
        const std::size_t left = budget > bytesThisUpdate ? budget - bytesThisUpdate : 1;
        const std::size_t asked = std::min(b.size() - bufferPos, left);
        const auto r = stream->Read(b.data() + bufferPos, asked);
        // No bytes on an open stream means nothing has come yet. No bytes on a closed one goes on
        // as a result of 0, which EndRead takes as the end of the connection.
        if (r.bytes == 0 && !r.closed) return false;
        lastRead = r.bytes;
        bytesThisUpdate += r.bytes;
        // For streams that vouch for it, a read that returned less than asked has emptied the
        // socket, which saves a further read in this frame. The routine clears the flag when the
        // next frame begins.
        readDrained = !r.closed && r.bytes < asked && stream->ShortReadDrains();
        return true;
    }
    }
    return false;
}

void WebSocket::EndConnect() {
    asyncResult = Pending::None;
    if (client->state() != pf::TcpState::Connected)
        throw pf::SocketException(client->errorMessage().empty() ? "connect failed" : client->errorMessage());
    // The address is taken first, because the next step moves the client into the stream and
    // leaves this member null.
    pingHost_ = client->remoteAddress();
    stream = MakeTcpStream(std::move(client), !pf::Uri(url).isSecure());
    BeginHandshake();
}

// Sends the whole upgrade request in one write, then waits for the reply. The request line carries
// only path and query; the host travels in the Host header.
void WebSocket::BeginHandshake() {
    SetState(WebSocketStates::Handshaking, ResponseTimeout);
    std::string request = "GET " + pf::Uri(url).pathAndQuery() + " HTTP/1.1\r\n";
    for (const auto& [name, value] : requestHeaders) {
        request += name;
        request += ": ";
        request += value;
        request += "\r\n";
    }
    request += "\r\n";
    stream->Write(reinterpret_cast<const std::uint8_t*>(request.data()), request.size());
    BeginRead();
}

// Nothing is read here: this marks a read as wanted, and PollPending carries it out.
void WebSocket::BeginRead() {
    if (!buffer) ResetBuffer();
    asyncResult = Pending::Read;
}

// Clears the pending mark before anything else, so that None afterwards means no new read has been
// begun. A count of 0 has already closed the socket, and callers must return at once.
std::size_t WebSocket::EndRead() {
    asyncResult = Pending::None;
    const std::size_t count = lastRead;
    lastRead = 0;
    bufferPos += count;
    if (count == 0) Close(nullptr);
    return count;
}

// Assigning a new vector gives the large buffer's memory back, where clear() would keep it for the
// life of the socket.
void WebSocket::ResetBuffer() {
    buffer = &defaultBuffer;
    bufferPos = 0;
    largeBuffer = Bytes();
    largeExpected = 0;
}

namespace {
// How far the payload's buffer is filled ahead of what has arrived.
constexpr std::size_t kLargeBufferStep = std::size_t{1} << 20;
} // namespace

void WebSocket::StartLargeBuffer(std::size_t payload, const std::uint8_t* arrived, std::size_t count) {
    // The announced length is the peer's word (under the cap): it is only
    // reserved, which the system backs with memory as pages are written, so
    // the buffer is never moved. What is made ready (and zero-filled) is
    // what has arrived and a step more, growing as the bytes come.
    largeExpected = payload;
    // The old storage is released before the new room is reserved, so two large payloads are not
    // held at once.
    largeBuffer = Bytes();
    largeBuffer.reserve(payload);
    largeBuffer.resize(std::min(payload, std::max(count, BufferSize)));
    SetBuffer(&largeBuffer, arrived, count);
}

void WebSocket::GrowLargeBuffer() {
    // Grows only when the ready part is full and the payload is not. With 2,500,000 bytes expected
    // and 1,100,000 full, the size goes to 2,148,576, and the next time to 2,500,000 rather than
    // 3,197,152.
    if (buffer != &largeBuffer || bufferPos < largeBuffer.size() || largeBuffer.size() >= largeExpected) return;
    // The last step stops at the payload's end, inside the reserved room.
    largeBuffer.resize(std::min(largeExpected, largeBuffer.size() + kLargeBufferStep));
}

// memmove is needed because ProcessFrames uses this to slide unread bytes to the front of the
// buffer they already lie in, where the ranges can overlap. The destination must already hold at
// least count bytes.
void WebSocket::SetBuffer(Bytes* destination, const std::uint8_t* source, std::size_t count) {
    std::memmove(destination->data(), source, count);
    buffer = destination;
    bufferPos = count;
}

void WebSocket::EndHandshake() {
    if (EndRead() == 0) return;
    Bytes& b = defaultBuffer;
    int step = 0;
    std::size_t end = 0;
    // Looks for CR LF CR LF, with step counting how much of it has matched; a second CR in a row
    // stays a possible start. The scan starts from the beginning after each read, so a sequence
    // split between two reads is found. end is one past the last LF.
    for (std::size_t i = 0; i < bufferPos && end == 0; ++i) {
        const std::uint8_t c = b[i];
        switch (step) {
        case 0: step = c == Cr ? 1 : 0; break;
        case 1: step = c == Lf ? 2 : (c == Cr ? 1 : 0); break;
        case 2: step = c == Cr ? 3 : 0; break;
        case 3: step = c == Lf ? 4 : (c == Cr ? 1 : 0); break;
        }
        if (step == 4) end = i + 1;
    }
    if (end == 0) {
        // The reply header has to fit into the default buffer, which does not grow; another read
        // would have no room left.
        if (bufferPos == b.size()) throw WebSocketException("Too large response header");
        BeginRead();
        return;
    }

    const std::string head(reinterpret_cast<const char*>(b.data()), end);
    std::vector<std::string> lines;
    // The head ends with an empty line, which becomes the last entry: "A", CR LF, CR LF gives "A"
    // and "". The field loop below stops at that entry.
    for (std::size_t start = 0; start < head.size();) {
        std::size_t crlf = head.find("\r\n", start);
        if (crlf == std::string::npos) crlf = head.size();
        lines.push_back(head.substr(start, crlf - start));
        start = crlf + 2;
    }
    const std::string statusLine = lines.empty() ? std::string() : lines[0];
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        std::size_t blank = statusLine.find(' ', start);
        parts.push_back(statusLine.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    int status = 0;
    // Three parts need two blanks: "HTTP/1.1 101 Switching Protocols" splits into four and passes,
    // while "HTTP/1.1 101" has two and is refused.
    if (parts.size() < 3 || !ParseStatus(parts[1], status))
        throw WebSocketException("Invalid HTTP status-line : " + statusLine);

    pf::OrderedMap<std::string, std::string> fields;
    // The three fields are preset to empty so that At finds them when the server leaves them out,
    // and the checks below then refuse the reply. Of a repeated field the last value counts.
    fields.Set("upgrade", "");
    fields.Set("connection", "");
    fields.Set("sec-websocket-accept", "");
    for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
        // Only the first colon separates, so a value such as "a:80" stays whole.
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string::npos) continue;
        const std::string_view line(lines[i]);
        fields.Set(pf::ToLowerAscii(pf::ascii::Trim(line.substr(0, colon))),
                   std::string(pf::ascii::Trim(line.substr(colon + 1))));
    }
    const std::string& upgrade = fields.At("upgrade");
    const std::string& connection = fields.At("connection");
    if (status != 101 || pf::ToLowerAscii(upgrade) != "websocket" || pf::ToLowerAscii(connection) != "upgrade")
        throw WebSocketException(pf::Format("Handshake failed : status-code={0},upgrade={1},connection={2}", status,
                                            upgrade, connection));
    // RFC 6455 (section 4.1) asks for an HTTP/1.1 reply; a 1.0 server knows no upgrade.
    if (parts[0] != "HTTP/1.1") throw WebSocketException("Handshake failed : invalid HTTP version " + parts[0]);
    // The hash is taken over the Base64 text of the key, not over its 16 raw bytes. A matching
    // answer shows that the server handled this very request as a WebSocket upgrade.
    const std::string expected = pf::Base64::Encode(pf::Digest::Sha1(handshakeKey + kAcceptGuid));
    if (pf::ToLowerAscii(expected) != pf::ToLowerAscii(fields.At("sec-websocket-accept")))
        throw WebSocketException("Handshake failed : invalid Sec-WebSocket-Accept");

    SetState(WebSocketStates::Open, 0);
    // The silence that KeepAliveDue measures starts here, before a first frame has arrived.
    lastFrameTicks = pf::WallClock::UtcNowTicks();
    Raise(OnOpen);
    if (state == WebSocketStates::Closed) return;
    // Frames may arrive together with the reply; the bytes from end onwards already belong to them
    // and must not be dropped.
    if (end < bufferPos)
        ProcessFrames(end);
    else
        ResetBuffer();
    if (discarding) ResetBuffer();
    // A handler may have closed the socket, or closed and reopened it. The read is begun only if
    // the connection still stands and no other operation has been marked.
    if (state != WebSocketStates::Closed && stream && asyncResult == Pending::None) BeginRead();
}

// Sorts new bytes by what the socket is doing: dropping input after a close or a bad frame,
// filling the large buffer of a frame whose header is known, or collecting frames in the default
// buffer.
void WebSocket::EndReadFrame() {
    if (EndRead() == 0) return;
    if (discarding) {
        ResetBuffer();
    } else if (header) {
        if (bufferPos == largeExpected) {
            // Header and payload are taken out of the members before delivery, so the socket is
            // ready for the next frame whatever the handler does. The payload is moved, which
            // spares a copy of a large message.
            const WebSocketFrameHeader h = *header;
            header.reset();
            Bytes payload = std::move(largeBuffer);
            ResetBuffer();
            NoteFrame();
            OnReceiveFrame(WebSocketFrame::Create(h, std::move(payload)));
        }
    } else {
        ProcessFrames(0);
    }
    if (discarding) ResetBuffer();
    if (state != WebSocketStates::Closed && stream && asyncResult == Pending::None) BeginRead();
}

// Handles frames that were received earlier but held back by the frame limit. No read has finished
// here, so EndRead is not called; it would take its count of 0 for a closed connection.
void WebSocket::ResumeFrames() {
    backlog = false;
    asyncResult = Pending::None; // as after a read, so a failure recovers the same way
    if (!discarding) ProcessFrames(0);
    if (discarding) ResetBuffer();
    if (state != WebSocketStates::Closed && stream && asyncResult == Pending::None) BeginRead();
}

// Whichever limit is reached first ends the reading for this frame. Limits of 0 count as 1, so
// some progress remains.
bool WebSocket::UpdateBudgetSpent() const {
    return framesThisUpdate >= std::max<std::size_t>(MaxFramesPerUpdate, 1) ||
           bytesThisUpdate >= std::max<std::size_t>(MaxBytesPerUpdate, 1);
}

void WebSocket::NoteFrame() {
    ++framesThisUpdate;
    lastFrameTicks = pf::WallClock::UtcNowTicks();
}

// An interval of 0 or less turns the keep-alive off. Only complete frames reset the measured
// silence, not single bytes of a long one.
bool WebSocket::KeepAliveDue(std::int64_t now) const {
    // Only while no ping waits for its pong: that one's deadline is running.
    return state == WebSocketStates::Open && KeepAliveInterval > 0 && stateTimeout == kNoDeadline &&
           now - lastFrameTicks >= std::int64_t(KeepAliveInterval) * kTicksPerMs;
}

std::string WebSocket::TimeoutMessage() const {
    const std::string what = ToString(state) + " timed out";
    if (state == WebSocketStates::Open) return pf::Format("{0}: no pong within {1} ms of a ping", what, PingTimeout);
    // The close that got no answer says why the client was closing (a refused frame, a silent peer).
    if (state == WebSocketStates::Closing && closeFrame)
        return pf::Format("{0}: the close {1} \"{2}\" sent got no answer", what, static_cast<int>(closeFrame->code),
                          closeFrame->reason);
    return what;
}

// Judges a frame by its header alone and returns its payload length, so a refused length is
// rejected before memory is reserved for it.
std::size_t WebSocket::CheckHeader(const WebSocketFrameHeader& h) const {
    // Only a client masks (RFC 6455, section 5.1): a masked frame from the server is a protocol error.
    if (h.Reserved != 0 || h.Mask) throw WebSocketException(WebSocketStatusCodes::ProtocolError);
    const auto n = static_cast<std::uint64_t>(h.PayloadLength);  // a negative length reads huge
    std::uint64_t before = 0;  // what the message holds already
    switch (h.Opcode) {
    case WebSocketOpcodes::ConnectionClose:
    case WebSocketOpcodes::Ping:
    case WebSocketOpcodes::Pong:
        // Control frames may not be fragmented and carry at most 125 bytes. They may stand between
        // the fragments of a message, which is why incompleteFrame is not consulted for them.
        if (!h.Final || n > 125) throw WebSocketException(WebSocketStatusCodes::ProtocolError);
        return static_cast<std::size_t>(n);
    case WebSocketOpcodes::Text:
    case WebSocketOpcodes::Binary:
        // A new message before the fragmented one ended would interleave the two
        // (RFC 6455, section 5.4), whether or not it is fragmented itself.
        if (incompleteFrame) throw WebSocketException(WebSocketStatusCodes::ProtocolError);
        break;
    case WebSocketOpcodes::Continuation:
        if (!incompleteFrame) throw WebSocketException(WebSocketStatusCodes::ProtocolError);
        before = static_cast<std::uint64_t>(incompleteFrame->Header.PayloadLength);
        break;
    default: throw WebSocketException(WebSocketStatusCodes::ProtocolError);  // reserved opcode
    }
    const std::uint64_t limit = std::min<std::uint64_t>(WebSocketFrame::MessageLimit(), MaxMessageBytes);
    // Testing n first keeps limit - n from wrapping below zero. With a limit of 1000 and 700 bytes
    // held, a part of 300 passes (700 > 700 is false) and one of 400 is refused (700 > 600).
    if (n > limit || before > limit - n) throw WebSocketException(WebSocketStatusCodes::TooLarge);
    return static_cast<std::size_t>(n);
}

// Leaves the buffer alone, since ProcessFrames may be working in it; the callers reset it once
// they see discarding. The flag stays set until the socket closes or is started again.
void WebSocket::StopProcessing() {
    discarding = true;
    header.reset();
    incompleteFrame.reset();
}

// Takes frames out of the default buffer from offset on, until the bytes run out, a payload moves
// to the large buffer, the frame limit is reached or input is being discarded.
void WebSocket::ProcessFrames(std::size_t offset) {
    while (offset < bufferPos && buffer == &defaultBuffer && !discarding) {
        const std::size_t count = bufferPos - offset;
        // The remaining bytes move to the front and backlog is set, so the next update continues
        // with them even if nothing new arrives.
        if (framesThisUpdate >= std::max<std::size_t>(MaxFramesPerUpdate, 1)) {
            SetBuffer(&defaultBuffer, defaultBuffer.data() + offset, count);
            backlog = true;
            return;
        }
        auto h = WebSocketFrameHeader::TryGet(defaultBuffer, offset, count);
        // The header itself is incomplete. Its bytes go to the front so that the next read appends
        // the rest directly behind them.
        if (!h) {
            SetBuffer(&defaultBuffer, defaultBuffer.data() + offset, count);
            return;
        }
        const std::size_t n = CheckHeader(*h);
        const std::size_t headerLength = static_cast<std::size_t>(h->Length());
        offset += headerLength;
        const std::size_t remaining = count - headerLength;
        // With 100 bytes left, a 4-byte header and a payload of 500, 96 bytes have arrived: they
        // are copied to the large buffer and 404 are still to come.
        if (remaining < n) {
            header = h;
            StartLargeBuffer(n, defaultBuffer.data() + offset, remaining);
            return;
        }
        auto frame = WebSocketFrame::Create(*h, std::span<std::uint8_t>(defaultBuffer.data(), bufferPos), offset);
        offset += n;
        const bool consumed = offset >= bufferPos;
        // Reset before delivery, because a handler may close the socket or throw. offset then no
        // longer describes the buffer, hence the return below.
        if (consumed) ResetBuffer();
        NoteFrame();
        OnReceiveFrame(std::move(frame));
        if (consumed || state == WebSocketStates::Closed) return;
    }
}

// The header was judged by CheckHeader before the payload was read.
void WebSocket::OnReceiveFrame(std::unique_ptr<WebSocketFrame> frame) {
    const WebSocketOpcodes op = frame->Opcode();
    // The first fragment is kept as the message under construction, and its opcode decides how the
    // joined message is delivered.
    if (!frame->Header.Final) {
        if (op == WebSocketOpcodes::Continuation) {
            OnContinuationFrame(std::move(frame));
            return;
        }
        if (incompleteFrame) throw WebSocketException(WebSocketStatusCodes::ProtocolError);
        incompleteFrame = std::move(frame);
        return;
    }
    switch (op) {
    case WebSocketOpcodes::Continuation: OnContinuationFrame(std::move(frame)); break;
    case WebSocketOpcodes::Text: Raise(OnMessage, static_cast<WebSocketTextFrame&>(*frame).Text); break;
    case WebSocketOpcodes::Binary: Raise(OnBinary, static_cast<WebSocketBinaryFrame&>(*frame).Data); break;
    case WebSocketOpcodes::ConnectionClose: OnCloseFrame(static_cast<WebSocketCloseFrame&>(*frame)); break;
    case WebSocketOpcodes::Ping: OnPingFrame(static_cast<WebSocketPingFrame&>(*frame)); break;
    case WebSocketOpcodes::Pong: OnPongFrame(); break;
    }
}

void WebSocket::OnContinuationFrame(std::unique_ptr<WebSocketFrame> frame) {
    if (!incompleteFrame) throw WebSocketException(WebSocketStatusCodes::ProtocolError);
    // The opcode has been checked by the caller, so the cast is valid; release hands the ownership
    // over to the new pointer.
    std::unique_ptr<WebSocketContinuationFrame> part(static_cast<WebSocketContinuationFrame*>(frame.release()));
    incompleteFrame->Append(std::move(part));
    if (incompleteFrame->Header.Final) {
        // Moved out first, so incompleteFrame is empty while the handler runs. The joined frame is
        // final and has the opcode of its first fragment, so this second pass through
        // OnReceiveFrame goes straight to the event.
        auto joined = std::move(incompleteFrame);
        OnReceiveFrame(std::move(joined));
    }
}

void WebSocket::OnCloseFrame(const WebSocketCloseFrame& frame) {
    // The peer's last frame: whatever follows it is dropped. In Closing it
    // answers ours and completes the closing handshake.
    closeReceived = true;
    StopProcessing();
    if (state != WebSocketStates::Open) return;
    // Recorded before the answer is sent: SendFrame keeps a closeFrame that is already there, and
    // so OnClose reports the peer's code and reason instead of ours.
    closeFrame = CloseInfo{frame.StatusCode, frame.Reason};
    SendFrame(WebSocketCloseFrame());
}

void WebSocket::OnPingFrame(const WebSocketPingFrame& frame) {
    if (state != WebSocketStates::Open) return;
    SendFrame(WebSocketPongFrame(frame));
}

void WebSocket::OnPongFrame() {
    if (state != WebSocketStates::Open) return;
    // A pong ends the wait whatever it carries; its payload is not compared with that of the ping.
    stateTimeout = kNoDeadline;
}

// Writes one frame and throws on failure, leaving the recovery to the caller. Outside Open it does
// nothing, so no frame follows our own close frame.
void WebSocket::SendFrame(const WebSocketFrame& frame) {
    if (state != WebSocketStates::Open) return;
    if (frame.Opcode() == WebSocketOpcodes::ConnectionClose) {
        const auto& close = static_cast<const WebSocketCloseFrame&>(frame);
        if (!closeFrame) closeFrame = CloseInfo{close.StatusCode, close.Reason};
        // Closing is set before the write, so a Send from a state handler is already refused and
        // cannot slip in ahead of the close frame.
        SetState(WebSocketStates::Closing, CloseTimeout);
    } else if (frame.Opcode() == WebSocketOpcodes::Ping) {
        // Sending a ping arms the deadline for its pong, also when the ping comes through the
        // public Send. OnPongFrame clears it.
        stateTimeout = pf::WallClock::UtcNowTicks() + std::int64_t(PingTimeout) * kTicksPerMs;
    }
    if (!stream) throw pf::SocketException("write on a closed WebSocket");
    // Kept between sends up to kKeptSendBytes, so a usual message allocates
    // nothing; a bigger one's buffer goes with it instead of staying with the socket.
    constexpr std::size_t kKeptSendBytes = std::size_t(128) << 10;
    Bytes out = std::move(sendBuffer);
    out.clear();
    out.reserve(static_cast<std::size_t>(frame.Header.Length() + frame.Header.PayloadLength));
    frame.WriteTo(out);
    stream->Write(out.data(), out.size());
    if (out.capacity() <= kKeptSendBytes) sendBuffer = std::move(out);
}

// False means that the socket was not open or that sending failed. In the second case the failure
// has already been handled, so events may have been raised before this returns.
bool WebSocket::Send(const WebSocketFrame& frame) {
    if (state != WebSocketStates::Open) return false;
    try {
        SendFrame(frame);
        return true;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

bool WebSocket::Send(const std::string& text) {
    if (state != WebSocketStates::Open) return false;
    return Send(WebSocketTextFrame(text));
}

bool WebSocket::Send(const Bytes& data) {
    if (state != WebSocketStates::Open) return false;
    return Send(WebSocketBinaryFrame(data));
}

// Before the upgrade is done there is no peer to exchange close frames with, so the connection is
// dropped at once. From Open this only starts the closing handshake; Closed follows later through
// the routine, and a repeated call does nothing.
void WebSocket::Close() {
    try {
        switch (state) {
        case WebSocketStates::Connecting:
        case WebSocketStates::Handshaking: Close(nullptr); break;
        case WebSocketStates::Open: SendFrame(WebSocketCloseFrame()); break;
        case WebSocketStates::Closing:
        case WebSocketStates::Closed: break;
        }
    } catch (...) {
        HandleException(std::current_exception());
    }
}

// A WebSocketException while Open leaves the connection usable, so the peer is told the reason in
// a close frame and given time to answer. Other errors, such as those of the socket, close at
// once, as does a close frame that cannot be written.
void WebSocket::HandleException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const WebSocketException& e) {
        switch (state) {
        case WebSocketStates::Connecting:
        case WebSocketStates::Handshaking:
        case WebSocketStates::Closing: Close(error); break;
        case WebSocketStates::Open:
            try {
                SendFrame(WebSocketCloseFrame(e));
            } catch (...) {
                Close(std::current_exception());
            }
            break;
        case WebSocketStates::Closed: break;
        }
    } catch (...) {
        Close(error);
    }
}

// After a failure in an End method no read is pending, and the routine would stop before the
// peer's answer to our close frame arrived. If a read is still pending, as after a missed pong,
// the buffer is left as it is.
void WebSocket::Recover() {
    if (state == WebSocketStates::Closed || !stream || asyncResult != Pending::None) return;
    header.reset();
    ResetBuffer();
    BeginRead();
}

void WebSocket::Close(std::exception_ptr error) {
    if (state == WebSocketStates::Closed) return;
    try {
        if (state != WebSocketStates::Connecting && stream) {
            std::uint8_t scratch[BufferSize];
            // Closing a TCP socket with unread input can make the system reset the connection,
            // which may cost the peer our last bytes, the close frame among them. What has already
            // arrived is therefore read first.
            for (std::size_t drained = 0; drained < kMaxDrainBytes;) {
                const auto r = stream->Read(scratch, sizeof scratch);
                if (r.bytes == 0) break;
                drained += r.bytes;
            }
        }
    } catch (const std::exception& e) {
        Log::Logger::Exception(e);
    }
    try {
        if (stream) stream->Close();
        if (client) client->close();
    } catch (const std::exception& e) {
        Log::Logger::Exception(e);
    }
    stream.reset();
    client.reset();
    asyncResult = Pending::None;
    bufferPos = 0;
    header.reset();
    ResetBuffer();
    incompleteFrame.reset();
    closeReceived = false;
    discarding = false;
    backlog = false;

    // Clean means that a close frame was sent or received and no error ended the connection. The
    // values are kept in locals because the events come after the members have been reset, and a
    // handler may open the socket again.
    const bool wasClean = !error && closeFrame.has_value();
    WebSocketStatusCodes code = WebSocketStatusCodes::UncleanClose;
    std::string reason;
    if (closeFrame) {
        code = closeFrame->code;
        reason = closeFrame->reason;
        closeFrame.reset();
    } else if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
    }
    // The order of events is OnStateChange, then OnError if there was a failure, then OnClose.
    SetState(WebSocketStates::Closed, 0);
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Raise(OnError, e);
        } catch (...) {
            Raise(OnError, pf::Exception("unknown failure"));
        }
    }
    Raise(OnClose, wasClean, code, reason);
}

pf::Routine WebSocket::UpdateState(WebSocket* self, std::weak_ptr<int> life, std::uint64_t generation) {
    WebSocketUpdater* updater = WebSocketUpdater::Instance();
    std::int64_t noted = updater->PauseCount;
    bool newFrame = true;
    for (;;) {
        // life is tested first, because self may be read only while the socket exists.
        if (life.expired() || self->generation != generation || self->asyncResult == Pending::None) co_return;
        // The counters start afresh once per frame and not per pass, so repeated passes within one
        // frame share a single budget.
        if (newFrame) {
            self->framesThisUpdate = 0;
            self->bytesThisUpdate = 0;
            self->readDrained = false;
            newFrame = false;
        }
        bool again = false;
        bool reading = false;  // received bytes were being handled
        try {
            // A spent budget skips the reading, not the deadlines: a flood cannot hold off a time-out.
            const bool spent = self->UpdateBudgetSpent();
            // Held-back frames go before a new read: they arrived earlier and still occupy the
            // default buffer.
            if (!spent && self->backlog) {
                reading = true;
                self->ResumeFrames();
                again = true;
            } else if (!spent && self->PollPending()) {
                switch (self->state) {
                case WebSocketStates::Connecting: self->EndConnect(); break;
                case WebSocketStates::Handshaking:
                    reading = true;
                    self->EndHandshake();
                    break;
                case WebSocketStates::Open:
                case WebSocketStates::Closing:
                    reading = true;
                    self->EndReadFrame();
                    break;
                case WebSocketStates::Closed: break;
                }
                again = true;
            } else if (const std::int64_t now = pf::WallClock::UtcNowTicks(); now >= self->stateTimeout) {
                // Both close frames went: only the peer's TCP close is late, and
                // the client may end the connection itself.
                if (self->state == WebSocketStates::Closing && self->closeReceived)
                    self->Close(nullptr);
                else
                    throw WebSocketException(self->TimeoutMessage());
            } else if (self->state == WebSocketStates::Open && updater->PauseCount != noted) {
                // After a pause the connection may be dead without notice, and the ping finds out.
                // A pause noticed before Open stays unnoted, so its ping goes out once the socket
                // is open.
                noted = updater->PauseCount;
                self->SendFrame(WebSocketPingFrame(Bytes()));
                again = true;
            } else if (self->KeepAliveDue(now)) {
                self->SendFrame(WebSocketPingFrame(Bytes()));
                again = true;
            }
        } catch (...) {
            if (life.expired()) co_return;
            // Past a bad frame the stream is out of step or hostile: fail the
            // connection, parsing nothing more of it.
            if (reading) self->StopProcessing();
            self->HandleException(std::current_exception());
            self->Recover();
        }
        if (life.expired()) co_return;
        if (!again) {
            co_await pf::NextFrame{};
            // Passes go on within a frame while there is work; only the wait for the next frame
            // renews the budget.
            newFrame = true;
        }
    }
}

} // namespace Tolvane::WebSocket
