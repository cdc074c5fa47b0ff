#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "net/http/HttpRequestFactory.h"
#include "net/websocket/WebSocket.h"
#include "platform/engine/Time.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/net/LoopbackTest.h"
#include "tests/support/PeakMemory.h"

using namespace Tolvane::WebSocket;
using Tolvane::Http::HttpRequestFactory;

namespace {

// One development server for the suite; each test gets a fresh engine, clock and socket.
class WebSocketClientTest : public dwtest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        NewSocket();
    }
    // A fresh socket in `ws` whose events land in the fixture's records.
    void NewSocket() {
        ws = std::make_unique<WebSocket>();
        ws->OnStateChange.Add([this](WebSocket* s) { events.push_back("state:" + ToString(s->State())); });
        ws->OnOpen.Add([this](WebSocket*) { events.push_back("open"); });
        ws->OnMessage.Add([this](WebSocket*, const std::string& m) { messages.push_back(m); });
        ws->OnBinary.Add([this](WebSocket*, const Bytes& b) { binaries.push_back(b); });
        ws->OnError.Add([this](WebSocket*, const std::exception& e) { errors.push_back(e.what()); });
        ws->OnClose.Add([this](WebSocket*, bool clean, WebSocketStatusCodes code, const std::string& reason) {
            closed = true;
            wasClean = clean;
            closeCode = code;
            closeReason = reason;
        });
    }
    void TearDown() override {
        ws.reset();
        WebSocketFrame::MaxMessageBytes = savedCap;
        WebSocket::Tls = {};
        LoopbackTest::TearDown();
    }

    // What one socket did from Open to its close event.
    struct Outcome {
        bool opened = false, closed = false, clean = false;
        std::vector<std::string> messages, errors;
        std::vector<Bytes> binaries;
        WebSocketStatusCodes code{};
        std::string reason;
    };
    Outcome Run(const std::string& url, std::size_t cap = std::numeric_limits<std::size_t>::max()) {
        Outcome o;
        WebSocket socket;
        socket.MaxMessageBytes = cap;
        socket.OnOpen.Add([&](WebSocket*) { o.opened = true; });
        socket.OnMessage.Add([&](WebSocket*, const std::string& m) { o.messages.push_back(m); });
        socket.OnBinary.Add([&](WebSocket*, const Bytes& b) { o.binaries.push_back(b); });
        socket.OnError.Add([&](WebSocket*, const std::exception& e) { o.errors.push_back(e.what()); });
        socket.OnClose.Add([&](WebSocket*, bool clean, WebSocketStatusCodes code, const std::string& reason) {
            o.closed = true;
            o.clean = clean;
            o.code = code;
            o.reason = reason;
        });
        if (socket.Open(url)) StepUntil([&] { return o.closed; });
        return o;
    }
    // A JSON reply of the development server; none when the request failed.
    std::optional<nlohmann::json> Fetch(const std::string& path) {
        auto r = HttpRequestFactory::Get(server->url(path));
        if (!Finish(r) || r->StatusCode() != 200) return std::nullopt;
        const auto text = r->ResponseText();
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text);
    }
    // Polls /wspeer/seen/{key} until the peer has recorded something there.
    nlohmann::json Seen(const std::string& key) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            auto seen = Fetch("/wspeer/seen/" + key);
            if (seen && !seen->empty()) return *seen;
        }
        return nlohmann::json::object();
    }

    bool OpenAndWait(const std::string& path, const WebSocket::HeaderTable* headers = nullptr) {
        if (!ws->Open(server->wsUrl(path), headers)) return false;
        return StepUntil([&] { return ws->State() == WebSocketStates::Open || closed; }) &&
               ws->State() == WebSocketStates::Open;
    }
    void Advance(int ms) { clock.Advance(pf::TimeSpan::FromMilliseconds(ms)); }

    const std::size_t savedCap = WebSocketFrame::MaxMessageBytes;
    // Numbers the held upgrades, so that a repeated run never meets an earlier release.
    inline static int holds = 0;
    pf::ManualWallClock clock{pf::WallClock::SystemUtcNowTicks()};
    std::unique_ptr<WebSocket> ws;
    std::vector<std::string> events, messages, errors;
    std::vector<Bytes> binaries;
    bool closed = false, wasClean = false;
    WebSocketStatusCodes closeCode{};
    std::string closeReason;
};

Bytes Pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i % 251);
    return b;
}

std::string Hex(std::string_view bytes) {
    std::string out;
    char two[3];
    for (unsigned char c : bytes) {
        std::snprintf(two, sizeof two, "%02x", c);
        out += two;
    }
    return out;
}

// The header of an unmasked server frame, as hex for /wspeer/raw's "send"; `bits` adds
// to byte 0 (reserved bits), `length` is what the header announces.
std::string Head(int opcode, std::uint64_t length, bool fin = true, int bits = 0) {
    std::string h(1, static_cast<char>((fin ? 0x80 : 0) | bits | opcode));
    if (length < 126) {
        h += static_cast<char>(length);
    } else if (length < 65536) {
        h += static_cast<char>(126);
        for (int shift = 8; shift >= 0; shift -= 8) h += static_cast<char>(length >> shift);
    } else {
        h += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8) h += static_cast<char>(length >> shift);
    }
    return Hex(h);
}
// A whole frame with its payload.
std::string Frame(int opcode, std::string_view payload, bool fin = true, int bits = 0) {
    std::string out = Head(opcode, payload.size(), fin, bits);
    if (!payload.empty()) out += "." + Hex(payload);
    return out;
}
// A frame masked as only a client may send it, with a key that changes every byte.
std::string MaskedFrame(int opcode, std::string_view payload) {
    const char key[4] = {0x11, 0x22, 0x44, static_cast<char>(0x88)};
    std::string h{static_cast<char>(0x80 | opcode), static_cast<char>(0x80 | payload.size())};
    h.append(key, 4);
    for (std::size_t i = 0; i < payload.size(); ++i) h += static_cast<char>(payload[i] ^ key[i % 4]);
    return Hex(h);
}
// A frame of `n` bytes of "x", written by the peer itself.
std::string FilledFrame(int opcode, std::size_t n, bool fin = true) {
    return Head(opcode, n, fin) + (n ? ".x" + std::to_string(n) : "");
}
std::string ClosePayload(int code, std::string_view reason = {}) {
    std::string p{static_cast<char>(code >> 8), static_cast<char>(code)};
    return p + std::string(reason);
}
// The path of a peer that writes the frames, each a write of its own, then a close
// frame (1000 "end") in the last write, and answers the client's close.
std::string Script(const std::vector<std::string>& frames, const std::string& after = "drain") {
    std::string send;
    for (const auto& f : frames) send += f + "-";
    return "/wspeer/raw?send=" + send + Frame(0x8, ClosePayload(1000, "end")) + "&after=" + after;
}

} // namespace

TEST_F(WebSocketClientTest, HandshakeSendsHeadersInTheirOrder) {
    HttpRequestFactory::SetHeader("User-Agent", std::string("Duskwarden/1.2.3"));
    HttpRequestFactory::SetHeader("Accept", std::string("*/*"));
    HttpRequestFactory::SetHeader(std::string("rest.example"), "X-Yv-Session", std::string("secret"));
    WebSocket::HeaderTable mine;
    mine.Set("X-Caller", "1");
    ASSERT_TRUE(OpenAndWait("/wspeer/echo?room=7", &mine));
    ASSERT_TRUE(StepUntil([&] { return !messages.empty(); }));
    const auto reply = nlohmann::json::parse(messages[0]);
    EXPECT_EQ(reply["path"], "/wspeer/echo?room=7");
    std::vector<std::string> names;
    std::map<std::string, std::string> values;
    for (const auto& h : reply["headers"]) {
        names.push_back(h[0]);
        values[h[0]] = h[1];
    }
    EXPECT_EQ(names, (std::vector<std::string>{"User-Agent", "Accept", "X-Caller", "Host", "Upgrade", "Connection",
                                               "Sec-WebSocket-Key", "Sec-WebSocket-Version", "Origin"}));
    EXPECT_EQ(values["User-Agent"], "Duskwarden/1.2.3");
    EXPECT_EQ(values["Host"], "127.0.0.1:" + std::to_string(server->port()));
    EXPECT_EQ(values["Sec-WebSocket-Version"], "13");
    EXPECT_EQ(values["Origin"], "null");
    EXPECT_EQ(values["Sec-WebSocket-Key"].size(), 24u);
    EXPECT_EQ(events, (std::vector<std::string>{"state:Connecting", "state:Handshaking", "state:Open", "open"}));
}

TEST_F(WebSocketClientTest, ConnectingAndTheHandshakeAreWorkTheFramesWaitFor) {
    // While a socket connects and handshakes, a run whose frames follow a
    // manual clock keeps them to real time; once the socket is open, refused
    // or gone it holds nothing back.
    const int idle = pf::BackgroundWork::InFlight();
    // The peer answers each upgrade only when released, after the socket was
    // seen counted as work.
    const struct {
        const char* name;
        std::string hold;
        std::string path;
        WebSocketStates reached; // Closed: refused
    } cases[] = {
        {"a peer slow to upgrade", "slow", "/wspeer/case/slowupgrade?ms=100&hold=", WebSocketStates::Open},
        {"a refused upgrade", "refused", "/wspeer/case/badstatus?hold=", WebSocketStates::Closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closed = false;
        NewSocket();
        const std::string hold = c.hold + std::to_string(++holds);
        ASSERT_TRUE(ws->Open(server->wsUrl(c.path + hold)));
        EXPECT_EQ(pf::BackgroundWork::InFlight(), idle + 1);
        ASSERT_TRUE(Fetch("/wspeer/release/" + hold));
        bool heldWhileHandshaking = true;
        ASSERT_TRUE(StepUntil([&] {
            if (ws->State() == WebSocketStates::Handshaking) heldWhileHandshaking &= pf::BackgroundWork::InFlight() == idle + 1;
            return ws->State() == WebSocketStates::Open || closed;
        }));
        EXPECT_TRUE(heldWhileHandshaking);
        EXPECT_EQ(ws->State(), c.reached);
        EXPECT_EQ(pf::BackgroundWork::InFlight(), idle);
    }
    // A socket destroyed while it connects lets go too.
    NewSocket();
    const std::string hold = "gone" + std::to_string(++holds);
    ASSERT_TRUE(ws->Open(server->wsUrl("/wspeer/case/slowupgrade?hold=" + hold)));
    EXPECT_EQ(pf::BackgroundWork::InFlight(), idle + 1);
    ws.reset();
    EXPECT_EQ(pf::BackgroundWork::InFlight(), idle);
    EXPECT_TRUE(Fetch("/wspeer/release/" + hold));
}

TEST_F(WebSocketClientTest, PingHostIsTheAddressTheConnectionReached) {
    EXPECT_EQ(ws->pingHost(), "");
    ASSERT_TRUE(OpenAndWait("/wspeer/echo"));
    EXPECT_EQ(ws->pingHost(), "127.0.0.1");
}

TEST_F(WebSocketClientTest, EchoesTextAndBinaryAcrossLengthForms) {
    ASSERT_TRUE(OpenAndWait("/wspeer/echo"));
    EXPECT_EQ(ws->RequestHeaders().At("User-Agent"), "Tolvane.WebSocket");
    ASSERT_TRUE(StepUntil([&] { return messages.size() == 1; }));
    // A throwing handler is logged and the socket carries on.
    ws->OnMessage.Add([](WebSocket*, const std::string&) { throw std::runtime_error("handler fault"); });
    const std::size_t sizes[] = {0, 125, 126, 65535, 65536, 200000};
    for (std::size_t n : sizes) {
        SCOPED_TRACE(n);
        const std::string text(n, 't');
        ASSERT_TRUE(ws->Send(text));
        ASSERT_TRUE(StepUntil([&] { return messages.size() == 2; }));
        EXPECT_EQ(messages.back(), text);
        messages.pop_back();
        const Bytes data = Pattern(n);
        ASSERT_TRUE(ws->Send(data));
        ASSERT_TRUE(StepUntil([&] { return binaries.size() == 1; }));
        EXPECT_EQ(binaries.back(), data);
        binaries.clear();
    }
    EXPECT_EQ(ws->State(), WebSocketStates::Open);
    EXPECT_TRUE(errors.empty());
}

namespace {

// The TCP stream of a real connection that logs every read with the engine frame it
// fell in, and says of its short reads what it was made to say.
class ReadLogStream final : public WebSocketStream {
public:
    struct Entry {
        int frame;
        std::size_t asked, got;
        bool closed;
    };
    ReadLogStream(std::unique_ptr<WebSocketStream> inner, bool drains) : inner_(std::move(inner)), drains_(drains) {}
    pf::TcpRead Read(std::uint8_t* buffer, std::size_t size) override {
        const auto r = inner_->Read(buffer, size);
        log.push_back({frame, size, r.bytes, r.closed});
        return r;
    }
    void Write(const std::uint8_t* data, std::size_t size) override { inner_->Write(data, size); }
    void Close() override { inner_->Close(); }
    bool ShortReadDrains() const override { return drains_; }

    int frame = 0;
    std::vector<Entry> log;

private:
    std::unique_ptr<WebSocketStream> inner_;
    bool drains_;
};

} // namespace

TEST_F(WebSocketClientTest, AShortReadEndsTheFramesReadingOnlyWhereTheStreamSaysItDrained) {
    // Plain TCP's short read emptied the socket, so the frame reads no more; a stream
    // that cannot tell (TLS) is read until a read returns nothing. Either way every
    // echo arrives whole, the long one over many reads and frames.
    for (const bool drains : {true, false}) {
        SCOPED_TRACE(drains ? "drains" : "cannot tell");
        messages.clear();
        NewSocket();
        auto client = std::make_unique<pf::TcpClient>();
        client->beginConnect("127.0.0.1", server->port());
        ASSERT_EQ(client->waitConnected(5000), pf::TcpState::Connected);
        auto logged = std::make_unique<ReadLogStream>(MakeTcpStream(std::move(client), true), drains);
        ReadLogStream& stream = *logged;
        ASSERT_TRUE(ws->OpenOverStream(server->wsUrl("/wspeer/echo"), std::move(logged)));
        stream.frame = 1; // the socket's routine took its first turn inside the call
        const auto nextFrame = [&](auto done) {
            return StepUntil([&] {
                ++stream.frame;
                return done();
            });
        };
        ASSERT_TRUE(nextFrame([&] { return messages.size() == 1; })); // the greeting
        for (const std::size_t n : {std::size_t(125), std::size_t(200000)}) {
            const std::string text(n, 'e');
            ASSERT_TRUE(ws->Send(text));
            ASSERT_TRUE(nextFrame([&] { return messages.size() == 2; }));
            EXPECT_EQ(messages.back(), text);
            messages.pop_back();
        }
        std::size_t shortReads = 0;
        for (std::size_t i = 0; i < stream.log.size(); ++i) {
            const auto& read = stream.log[i];
            const bool lastOfFrame = i + 1 == stream.log.size() || stream.log[i + 1].frame != read.frame;
            if (read.got < read.asked && read.got > 0) ++shortReads;
            if (drains) {
                // Only the frame's last read may come back short.
                if (!lastOfFrame) {
                    EXPECT_EQ(read.got, read.asked) << "read " << i;
                }
            } else {
                // A frame's reading ends at a read that found the socket empty.
                if (lastOfFrame) {
                    EXPECT_TRUE(read.got == 0 || read.closed) << "read " << i;
                }
            }
        }
        EXPECT_GT(shortReads, 0u);
        EXPECT_EQ(ws->State(), WebSocketStates::Open);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(WebSocketClientTest, ServerFragmentsPingsAndBurstsAreDelivered) {
    ASSERT_TRUE(OpenAndWait("/wspeer/case/fragmented"));
    ASSERT_TRUE(StepUntil([&] { return messages.size() == 2 && binaries.size() == 1; }));
    EXPECT_EQ(messages[0], "h\xC3\xA9llo w\xC3\xB6rld");
    EXPECT_EQ(messages[1], "pong:mid");
    EXPECT_EQ(binaries[0], (Bytes{0, 1, 2, 3}));

    ws = std::make_unique<WebSocket>();
    std::vector<std::string> got;
    std::vector<Bytes> bins;
    ws->OnMessage.Add([&](WebSocket*, const std::string& m) { got.push_back(m); });
    ws->OnBinary.Add([&](WebSocket*, const Bytes& b) { bins.push_back(b); });
    ASSERT_TRUE(ws->Open(server->wsUrl("/wspeer/case/burst")));
    ASSERT_TRUE(StepUntil([&] { return bins.size() == 1; }));
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three"}));
    Bytes expected(200);
    for (int i = 0; i < 200; ++i) expected[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(bins[0], expected);

    ws = std::make_unique<WebSocket>();
    got.clear();
    ws->OnMessage.Add([&](WebSocket*, const std::string& m) { got.push_back(m); });
    ASSERT_TRUE(ws->Open(server->wsUrl("/wspeer/case/ping")));
    ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got[0], "pong:are you there");
}

TEST_F(WebSocketClientTest, ClientStartedCloseIsClean) {
    ASSERT_TRUE(OpenAndWait("/wspeer/echo"));
    ws->Close();
    EXPECT_EQ(ws->State(), WebSocketStates::Closing);
    ws->Close();  // nothing more to send
    EXPECT_FALSE(ws->Send(std::string("late")));
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_TRUE(wasClean);
    EXPECT_EQ(closeCode, WebSocketStatusCodes::Normal);
    EXPECT_EQ(closeReason, "Normal Close");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ws->State(), WebSocketStates::Closed);
}

TEST_F(WebSocketClientTest, ServerStartedCloseReportsTheServersCode) {
    ASSERT_TRUE(OpenAndWait("/wspeer/echo"));
    ASSERT_TRUE(ws->Send(std::string("close-me")));
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_TRUE(wasClean);
    EXPECT_EQ(static_cast<int>(closeCode), 4100);
    EXPECT_EQ(closeReason, "server bye");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebSocketClientTest, FaultsEndClosedWithAClearReason) {
    struct Case {
        std::string path;
        bool reachesOpen;
        std::string error;  // empty: no error event
        bool clean;
        WebSocketStatusCodes code;
        std::string reason;
    };
    const Case cases[] = {
        {"/wspeer/case/drop", true, "", false, WebSocketStatusCodes::UncleanClose, ""},
        {"/wspeer/case/huge64", true, "", true, WebSocketStatusCodes::TooLarge, "TooLarge"},
        {"/wspeer/case/toolarge", true, "", true, WebSocketStatusCodes::TooLarge, "TooLarge"},
        {"/wspeer/case/garbage", true, "", true, WebSocketStatusCodes::ProtocolError, "ProtocolError"},
        {"/wspeer/case/orphan", true, "", true, WebSocketStatusCodes::ProtocolError, "ProtocolError"},
        {"/wspeer/case/badstatus", false, "Handshake failed : status-code=403,upgrade=,connection=", false,
         WebSocketStatusCodes::UncleanClose, "Handshake failed : status-code=403,upgrade=,connection="},
        {"/wspeer/case/keepalive-upgrade", false, "Handshake failed : status-code=101", false,
         WebSocketStatusCodes::UncleanClose, "Handshake failed : status-code=101"},
        {"/wspeer/case/bigheader", false, "Too large response header", false, WebSocketStatusCodes::UncleanClose,
         "Too large response header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        closed = false;
        events.clear();
        errors.clear();
        auto socket = std::make_unique<WebSocket>();
        bool opened = false;
        socket->OnOpen.Add([&](WebSocket*) { opened = true; });
        socket->OnError.Add([&](WebSocket*, const std::exception& e) { errors.push_back(e.what()); });
        socket->OnClose.Add([&](WebSocket*, bool clean, WebSocketStatusCodes code, const std::string& reason) {
            closed = true;
            wasClean = clean;
            closeCode = code;
            closeReason = reason;
        });
        ASSERT_TRUE(socket->Open(server->wsUrl(c.path)));
        ASSERT_TRUE(StepUntil([&] { return closed; }));
        EXPECT_EQ(opened, c.reachesOpen);
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << errors[0];
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        }
        EXPECT_EQ(wasClean, c.clean);
        EXPECT_EQ(closeCode, c.code);
        EXPECT_EQ(closeReason.rfind(c.reason, 0), 0u) << closeReason;
        EXPECT_EQ(socket->State(), WebSocketStates::Closed);
    }
}

TEST_F(WebSocketClientTest, OpenFailuresInsideTheCall) {
    // An address that does not parse, or a header that would split the request: false, no event.
    EXPECT_FALSE(ws->Open("not an address"));
    WebSocket::HeaderTable evil;
    evil.Set("X-Evil", "1\r\nInjected: yes");
    EXPECT_FALSE(ws->Open(server->wsUrl("/wspeer/echo"), &evil));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(closed);
    // A name that does not resolve: false, with the error and close events.
    EXPECT_FALSE(ws->Open("ws://no-such-host.invalid/x"));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(closed);
    EXPECT_EQ(closeCode, WebSocketStatusCodes::UncleanClose);
    EXPECT_FALSE(ws->Send(std::string("not open")));
}

TEST_F(WebSocketClientTest, RefusedConnectionReportsTheError) {
    ASSERT_TRUE(ws->Open("ws://127.0.0.1:1/"));
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(wasClean);
    EXPECT_EQ(closeCode, WebSocketStatusCodes::UncleanClose);
    EXPECT_EQ(closeReason, errors[0]);
}

TEST_F(WebSocketClientTest, TimeoutsFollowTheWallClock) {
    // No handshake reply: only the clock decides.
    ASSERT_TRUE(ws->Open(server->wsUrl("/wspeer/case/silent")));
    ASSERT_TRUE(StepUntil([&] { return ws->State() == WebSocketStates::Handshaking; }));
    for (int i = 0; i < 5; ++i) engine.Step(0.016f);
    Advance(4999);
    engine.Step(0.016f);
    EXPECT_FALSE(closed);
    Advance(1);
    engine.Step(0.016f);
    ASSERT_TRUE(closed);
    EXPECT_EQ(errors, (std::vector<std::string>{"Handshaking timed out"}));
    EXPECT_FALSE(wasClean);
}

TEST_F(WebSocketClientTest, CloseWhileHandshakingEndsAtOnceWithoutError) {
    ASSERT_TRUE(ws->Open(server->wsUrl("/wspeer/case/silent")));
    ASSERT_TRUE(StepUntil([&] { return ws->State() == WebSocketStates::Handshaking; }));
    ws->Close();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(wasClean);
    EXPECT_EQ(closeCode, WebSocketStatusCodes::UncleanClose);
    EXPECT_EQ(closeReason, "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebSocketClientTest, PauseSendsPingAndSilenceClosesAfterBothTimeouts) {
    ASSERT_TRUE(OpenAndWait("/wspeer/case/noclose"));
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    engine.Step(0.016f);  // the ping goes out and sets the ping deadline
    Advance(2999);
    engine.Step(0.016f);
    EXPECT_EQ(ws->State(), WebSocketStates::Open);
    Advance(1);
    engine.Step(0.016f);
    EXPECT_EQ(ws->State(), WebSocketStates::Closing);
    EXPECT_FALSE(closed);
    Advance(200);
    engine.Step(0.016f);
    ASSERT_TRUE(closed);
    EXPECT_EQ(errors, (std::vector<std::string>{"Closing timed out: the close 4000 \"Open timed out: no pong within "
                                                "3000 ms of a ping\" sent got no answer"}));
    EXPECT_FALSE(wasClean);
    EXPECT_EQ(closeCode, WebSocketStatusCodes::ClientError);
    EXPECT_EQ(closeReason, "Open timed out: no pong within 3000 ms of a ping");
}

TEST_F(WebSocketClientTest, AnUnansweredCloseKeepsItsCauseInTheError) {
    // A refused header: the client's close frame carries the cause, the peer reads
    // nothing and never answers, and the close time-out's error still names it.
    const std::string tooLarge = Head(0x2, std::uint64_t(1) << 31);
    const struct {
        std::string send;
        std::string error;
    } cases[] = {
        {tooLarge, "Closing timed out: the close 1009 \"TooLarge\" sent got no answer"},
        {MaskedFrame(0x1, "m"), "Closing timed out: the close 1002 \"ProtocolError\" sent got no answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        closed = false;
        errors.clear();
        NewSocket();
        ASSERT_TRUE(ws->Open(server->wsUrl("/wspeer/raw?send=" + c.send + "&after=hold")));
        ASSERT_TRUE(StepUntil([&] { return ws->State() == WebSocketStates::Closing; }));
        Advance(WebSocket::DefaultCloseTimeout);
        engine.Step(0.016f);
        ASSERT_TRUE(closed);
        EXPECT_EQ(errors, (std::vector<std::string>{c.error}));
        EXPECT_FALSE(wasClean);
    }
}

TEST_F(WebSocketClientTest, ABurstIsSpreadOverUpdatesInOrder) {
    // The peer writes the whole burst at once; each engine frame may handle only its
    // budget, and everything arrives, in order, over the frames after it. The
    // handlers keep nothing, so the peak resident size shows what the socket holds.
    const struct {
        std::string name;
        std::string path;
        std::size_t count;
        std::size_t frames, bytes; // the budget of one update
        std::size_t perMessage;    // payload bytes of one message; 0 for the texts
    } cases[] = {
        {"texts by count", "/wspeer/case/flood?n=20000", 20000, 500, WebSocket::DefaultMaxBytesPerUpdate, 0},
        {"binaries by bytes", "/wspeer/case/flood?n=300&size=1000", 300, WebSocket::DefaultMaxFramesPerUpdate, 4096,
         1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebSocket socket;
        socket.MaxFramesPerUpdate = c.frames;
        socket.MaxBytesPerUpdate = c.bytes;
        std::size_t got = 0;
        // Messages by the engine frame that handled them.
        std::map<int, std::size_t> byFrame;
        bool inOrder = true;
        socket.OnMessage.Add([&](WebSocket*, const std::string& m) {
            inOrder &= m == std::to_string(got);
            ++got;
            ++byFrame[pf::Time::FrameCount()];
        });
        socket.OnBinary.Add([&](WebSocket*, const Bytes& b) {
            inOrder &= b.size() == c.perMessage && ((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]) == int(got);
            ++got;
            ++byFrame[pf::Time::FrameCount()];
        });
        const std::size_t before = dwtest::ResidentBytes();
        const bool peakReset = dwtest::ResetPeakResident();
        ASSERT_TRUE(socket.Open(server->wsUrl(c.path)));
        ASSERT_TRUE(StepUntil([&] { return got == c.count; }, 60.0));
        std::size_t most = 0;
        for (const auto& [frame, count] : byFrame) most = std::max(most, count);
        const std::size_t updates = byFrame.size();
        EXPECT_TRUE(inOrder);
        // The messages of one update: at most the frame budget, or what the byte budget can hold.
        const std::size_t cap = c.perMessage ? c.bytes / c.perMessage + 1 : c.frames;
        EXPECT_LE(most, cap);
        EXPECT_GE(updates, c.count / cap);
        EXPECT_EQ(socket.State(), WebSocketStates::Open);
        if (peakReset) {
            EXPECT_LT(dwtest::PeakResidentBytes(), before + (std::size_t(64) << 20));
        }
    }
}

TEST_F(WebSocketClientTest, ASilentOrDrippingPeerIsNoticedByTheKeepAlive) {
    // Peers that answer no ping: one sends nothing, one drips a frame it never ends;
    // the echo answers and stays. The clock alone moves the deadlines.
    const std::string drip = Head(0x2, 100) + "-x1-x1-x1-x1-x1";
    const struct {
        std::string path;
        bool noticed;
    } cases[] = {
        {"/wspeer/raw?after=hold", true},
        {"/wspeer/raw?send=" + drip + "&after=hold", true},
        {"/wspeer/echo", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        closed = false;
        errors.clear();
        messages.clear();
        NewSocket();
        ASSERT_TRUE(OpenAndWait(c.path));
        Advance(WebSocket::DefaultKeepAliveInterval - 1);
        engine.Step(0.016f);
        Advance(1);
        engine.Step(0.016f); // the ping goes out
        // Real time for the drip's bytes, or the echo's pong, to come.
        ASSERT_FALSE(StepUntil([&] { return closed; }, 0.4));
        Advance(WebSocket::DefaultPingTimeout);
        engine.Step(0.016f);
        if (!c.noticed) {
            EXPECT_EQ(ws->State(), WebSocketStates::Open);
            continue;
        }
        EXPECT_EQ(ws->State(), WebSocketStates::Closing);
        Advance(WebSocket::DefaultCloseTimeout);
        engine.Step(0.016f);
        ASSERT_TRUE(closed);
        EXPECT_FALSE(wasClean);
        EXPECT_EQ(closeCode, WebSocketStatusCodes::ClientError);
        EXPECT_EQ(closeReason, "Open timed out: no pong within 3000 ms of a ping");
    }
}

TEST_F(WebSocketClientTest, DestroyingAnOpenSocketEndsItsRoutineQuietly) {
    ASSERT_TRUE(OpenAndWait("/wspeer/echo"));
    ws.reset();
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    EXPECT_FALSE(closed);
}

// A case of the peer's misbehaviour and how the client ends it: by the peer's closing
// "end" (the frames were fine) or by a close frame of its own with the error's code.
struct ScriptCase {
    std::string name;
    std::vector<std::string> frames;
    WebSocketStatusCodes code;
    std::vector<std::string> messages = {};
    std::size_t binaryBytes = 0;  // the sum of the binary messages delivered
};

void ExpectOutcome(const ScriptCase& c, const auto& o) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(o.opened);
    ASSERT_TRUE(o.closed);
    EXPECT_TRUE(o.errors.empty()) << o.errors[0];
    EXPECT_EQ(o.messages, c.messages);
    std::size_t bytes = 0;
    for (const auto& b : o.binaries) bytes += b.size();
    EXPECT_EQ(bytes, c.binaryBytes);
    EXPECT_EQ(o.code, c.code);
    EXPECT_EQ(o.reason, c.code == WebSocketStatusCodes::Normal ? "end" : ToString(c.code));
}

TEST_F(WebSocketClientTest, AnnouncedLengthsPastTheCapAreRefusedBeforeAnythingIsAllocated) {
    // The 10-byte headers alone: were the payload buffer made first, each would take
    // gigabytes at once. The peer sends nothing more.
    const std::uint64_t justUnderTwoGiB = (std::uint64_t(1) << 31) - 1;
    const std::uint64_t pastDefault = std::uint64_t(WebSocketFrame::MaxMessageBytes) + 1;
    const ScriptCase cases[] = {
        {"binary 2 GiB - 1", {Head(0x2, justUnderTwoGiB)}, WebSocketStatusCodes::TooLarge},
        {"text 2 GiB - 1", {Head(0x1, justUnderTwoGiB)}, WebSocketStatusCodes::TooLarge},
        {"binary past the default cap", {Head(0x2, pastDefault)}, WebSocketStatusCodes::TooLarge},
        {"first fragment past the default cap", {Head(0x1, pastDefault, false)}, WebSocketStatusCodes::TooLarge},
        {"continuation 2 GiB - 1", {Frame(0x1, "a", false), Head(0x0, justUnderTwoGiB)},
         WebSocketStatusCodes::TooLarge},
        // Control frames are judged by their header too: the 125-byte rule, before the payload.
        {"ping 2 GiB - 1", {Head(0x9, justUnderTwoGiB)}, WebSocketStatusCodes::ProtocolError},
        {"pong 2 GiB - 1", {Head(0xA, justUnderTwoGiB)}, WebSocketStatusCodes::ProtocolError},
        {"close 2 GiB - 1", {Head(0x8, justUnderTwoGiB)}, WebSocketStatusCodes::ProtocolError},
    };
    const std::size_t before = dwtest::ResidentBytes();
    const bool peakReset = dwtest::ResetPeakResident();
    for (const auto& c : cases) {
        const std::string script = "/wspeer/raw?send=" + c.frames[0] + (c.frames.size() > 1 ? "-" + c.frames[1] : "");
        ExpectOutcome(c, Run(server->wsUrl(script)));
    }
    if (peakReset) {
        EXPECT_LT(dwtest::PeakResidentBytes(), before + (std::size_t(256) << 20));
    }
}

TEST_F(WebSocketClientTest, APayloadAtTheCapCostsWhatHasArrivedNotWhatItsHeaderAnnounced) {
    // Headers announcing all the cap allows, 17 bytes of the payload, then the
    // peer goes: what the client holds follows the 17 bytes. A length one past
    // the cap is refused by its header (above).
    const std::uint64_t cap = WebSocketFrame::MaxMessageBytes;
    const struct {
        const char* name;
        std::string send;
    } cases[] = {
        {"binary", Head(0x2, cap) + ".x17"},
        {"text", Head(0x1, cap) + ".x17"},
        {"first fragment", Head(0x1, cap, false) + ".x17"},
        {"continuation up to the cap", Frame(0x1, "a", false) + "-" + Head(0x0, cap - 1) + ".x17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = dwtest::ResidentBytes();
        const bool peakReset = dwtest::ResetPeakResident();
        const auto o = Run(server->wsUrl("/wspeer/raw?send=" + c.send + "&after=end"));
        EXPECT_TRUE(o.opened);
        ASSERT_TRUE(o.closed);
        EXPECT_FALSE(o.clean);
        EXPECT_TRUE(o.messages.empty());
        EXPECT_TRUE(o.binaries.empty());
        if (peakReset) {
            EXPECT_LT(dwtest::PeakResidentBytes(), before + (std::size_t(16) << 20));
        }
    }
}

TEST_F(WebSocketClientTest, MessagesAreCappedAtTheSettingAloneAndJoined) {
    WebSocketFrame::MaxMessageBytes = 1000;
    const ScriptCase cases[] = {
        {"one frame at the cap", {FilledFrame(0x2, 1000)}, WebSocketStatusCodes::Normal, {}, 1000},
        {"one frame past it", {FilledFrame(0x2, 1001)}, WebSocketStatusCodes::TooLarge},
        {"fragments adding up to the cap",
         {FilledFrame(0x1, 600, false), FilledFrame(0x0, 400, false), FilledFrame(0x0, 0)},
         WebSocketStatusCodes::Normal, {std::string(1000, 'x')}},
        // The fragment that passes the cap is refused by its header: its payload never comes.
        {"the fragment that passes it", {FilledFrame(0x1, 600, false), FilledFrame(0x0, 400, false), Head(0x0, 100)},
         WebSocketStatusCodes::TooLarge},
        // Non-final continuations without end are counted as they come.
        {"a message that never ends",
         {FilledFrame(0x2, 300, false), FilledFrame(0x0, 300, false), FilledFrame(0x0, 300, false),
          Head(0x0, 300, false)},
         WebSocketStatusCodes::TooLarge},
    };
    for (const auto& c : cases) ExpectOutcome(c, Run(server->wsUrl(Script(c.frames))));
}

// A socket's own cap (the battle socket's 8 MiB) is judged at the header as
// the library's is: at it the message comes, one past it is refused before
// its payload.
TEST_F(WebSocketClientTest, ASocketsOwnCapHoldsAtTheHeader) {
    const ScriptCase cases[] = {
        {"one frame at the cap", {FilledFrame(0x2, 1000)}, WebSocketStatusCodes::Normal, {}, 1000},
        {"one frame past it", {Head(0x2, 1001)}, WebSocketStatusCodes::TooLarge},
        {"fragments past it", {FilledFrame(0x1, 600, false), Head(0x0, 401)}, WebSocketStatusCodes::TooLarge},
    };
    for (const auto& c : cases) ExpectOutcome(c, Run(server->wsUrl(Script(c.frames)), 1000));
}

// A whole large frame costs its payload once: the buffer never grows past
// the payload nor is moved as it grows.
TEST_F(WebSocketClientTest, AWholeLargeFrameCostsItsPayloadOnce) {
    for (const std::size_t n : {(std::size_t{32} << 20) + 1, std::size_t{WebSocketFrame::MaxMessageBytes}}) {
        SCOPED_TRACE(n);
        const std::size_t before = dwtest::ResidentBytes();
        const bool peakReset = dwtest::ResetPeakResident();
        const auto o = Run(server->wsUrl(Script({FilledFrame(0x2, n)})));
        ASSERT_EQ(o.binaries.size(), 1u);
        EXPECT_EQ(o.binaries[0].size(), n);
        EXPECT_EQ(o.code, WebSocketStatusCodes::Normal);
        // The payload, the copy the event's list keeps, and room for the
        // sanitizer's shadow.
        if (peakReset) {
            EXPECT_LT(dwtest::PeakResidentBytes(), before + 2 * n + n / 4 + (std::size_t{16} << 20));
        }
    }
}

TEST_F(WebSocketClientTest, ControlFramesAreJudgedByTheirHeader) {
    const std::string ping125(125, 'p');
    const ScriptCase cases[] = {
        {"ping of 125 bytes", {Frame(0x9, ping125)}, WebSocketStatusCodes::Normal},
        {"ping of 126 bytes", {Head(0x9, 126)}, WebSocketStatusCodes::ProtocolError},
        {"pong of 126 bytes", {Head(0xA, 126)}, WebSocketStatusCodes::ProtocolError},
        {"close of 126 bytes", {Head(0x8, 126)}, WebSocketStatusCodes::ProtocolError},
        {"fragmented ping", {Frame(0x9, "a", false)}, WebSocketStatusCodes::ProtocolError},
    };
    for (const auto& c : cases) ExpectOutcome(c, Run(server->wsUrl(Script(c.frames))));
}

TEST_F(WebSocketClientTest, NothingIsDeliveredAfterThePeersClose) {
    const std::string close = Frame(0x8, ClosePayload(1000, "end"));
    // The close and data frames in one write, then more data in a later one.
    const std::string path = "/wspeer/raw?send=" + close + "." + Frame(0x1, "after") + "." + Frame(0x2, "bin") + "-" +
                             Frame(0x1, "later");
    ExpectOutcome({"data after close", {}, WebSocketStatusCodes::Normal}, Run(server->wsUrl(path)));
}

TEST_F(WebSocketClientTest, WhatRfc6455FailsTheConnectionForIsRefused) {
    const ScriptCase cases[] = {
        {"text that is not UTF-8", {Frame(0x1, "ok\xFF")}, WebSocketStatusCodes::InconsistentData},
        {"text with an encoded surrogate", {Frame(0x1, "\xED\xA0\x80")}, WebSocketStatusCodes::InconsistentData},
        {"fragments that leave a sequence cut", {Frame(0x1, "\xC3", false), Frame(0x0, "a")},
         WebSocketStatusCodes::InconsistentData},
        {"a character split between fragments", {Frame(0x1, "\xC3", false), Frame(0x0, "\xA9")},
         WebSocketStatusCodes::Normal, {"\xC3\xA9"}},
        // Messages do not interleave: a whole one inside a fragmented one is refused, not delivered.
        {"text begun inside fragmented text",
         {Frame(0x1, "a", false), Frame(0x1, "b"), Frame(0x0, "c")},
         WebSocketStatusCodes::ProtocolError},
        {"binary begun inside fragmented text",
         {Frame(0x1, "a", false), Frame(0x2, "b"), Frame(0x0, "c")},
         WebSocketStatusCodes::ProtocolError},
        {"close reason that is not UTF-8", {Frame(0x8, ClosePayload(1000, "\xC3"))},
         WebSocketStatusCodes::InconsistentData},
        {"close code 0", {Frame(0x8, ClosePayload(0))}, WebSocketStatusCodes::ProtocolError},
        {"close code 1005", {Frame(0x8, ClosePayload(1005))}, WebSocketStatusCodes::ProtocolError},
        {"close code 2999", {Frame(0x8, ClosePayload(2999))}, WebSocketStatusCodes::ProtocolError},
        {"close code 5000", {Frame(0x8, ClosePayload(5000))}, WebSocketStatusCodes::ProtocolError},
        {"RSV1", {Frame(0x1, "a", true, 0x40)}, WebSocketStatusCodes::ProtocolError},
        {"RSV2", {Frame(0x1, "a", true, 0x20)}, WebSocketStatusCodes::ProtocolError},
        {"RSV3 on a ping", {Frame(0x9, "a", true, 0x10)}, WebSocketStatusCodes::ProtocolError},
        {"opcode 3", {Frame(0x3, "a")}, WebSocketStatusCodes::ProtocolError},
        {"opcode 7", {Frame(0x7, "a")}, WebSocketStatusCodes::ProtocolError},
        {"opcode 11", {Frame(0xB, "a")}, WebSocketStatusCodes::ProtocolError},
        {"opcode 15", {Frame(0xF, "a")}, WebSocketStatusCodes::ProtocolError},
        // Only a client masks: a masked server frame is refused whatever it carries,
        // and nothing before it is lost.
        {"masked text",
         {Frame(0x1, "before"), MaskedFrame(0x1, "masked")},
         WebSocketStatusCodes::ProtocolError,
         {"before"}},
        {"masked empty binary", {MaskedFrame(0x2, "")}, WebSocketStatusCodes::ProtocolError},
        {"masked ping", {MaskedFrame(0x9, "p")}, WebSocketStatusCodes::ProtocolError},
        {"masked close", {MaskedFrame(0x8, ClosePayload(1000, "end"))}, WebSocketStatusCodes::ProtocolError},
        {"masked continuation", {Frame(0x1, "a", false), MaskedFrame(0x0, "b")}, WebSocketStatusCodes::ProtocolError},
    };
    for (const auto& c : cases) ExpectOutcome(c, Run(server->wsUrl(Script(c.frames))));

    // A close code the peer may send is reported as it came.
    const auto registered = Run(server->wsUrl("/wspeer/raw?send=" + Frame(0x8, ClosePayload(3000, "app"))));
    EXPECT_TRUE(registered.clean);
    EXPECT_EQ(static_cast<int>(registered.code), 3000);
    EXPECT_EQ(registered.reason, "app");
}

TEST_F(WebSocketClientTest, AHandshakeReplyThatIsNotHttp11IsRefused) {
    const auto listener = Fetch("/wspeer/listen/http10");
    ASSERT_TRUE(listener);
    const auto o = Run("ws://127.0.0.1:" + std::to_string((*listener)["port"].get<int>()) + "/");
    EXPECT_FALSE(o.opened);
    EXPECT_TRUE(o.messages.empty());
    EXPECT_EQ(o.errors, (std::vector<std::string>{"Handshake failed : invalid HTTP version HTTP/1.0"}));
    EXPECT_FALSE(o.clean);
    EXPECT_EQ(o.code, WebSocketStatusCodes::UncleanClose);
}

TEST_F(WebSocketClientTest, ACompletedClosingHandshakeIsCleanHoweverLateThePeerDropsTcp) {
    // The peer closes first and then keeps TCP open: the client's answer completes the
    // handshake, so the close time-out ends it clean, with the peer's code.
    ASSERT_TRUE(ws->Open(server->wsUrl("/wspeer/raw?send=" + Frame(0x8, ClosePayload(1001, "bye")) + "&after=hold")));
    ASSERT_TRUE(StepUntil([&] { return ws->State() == WebSocketStates::Closing; }));
    Advance(199);
    engine.Step(0.016f);
    EXPECT_FALSE(closed);
    Advance(1);
    engine.Step(0.016f);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(wasClean);
    EXPECT_EQ(closeCode, WebSocketStatusCodes::GoingAway);
    EXPECT_EQ(closeReason, "bye");

    // The client closes first; the peer answers and keeps TCP open.
    closed = false;
    NewSocket();
    ASSERT_TRUE(ws->Open(server->wsUrl("/wspeer/raw?after=answer&key=answered")));
    ASSERT_TRUE(StepUntil([&] { return ws->State() == WebSocketStates::Open; }));
    ws->Close();
    // Once the peer says it answered, its close frame is in the client's socket.
    EXPECT_EQ(Seen("answered")["clientClose"], 1000);
    engine.Step(0.016f);
    Advance(200);
    engine.Step(0.016f);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(wasClean);
    EXPECT_EQ(closeCode, WebSocketStatusCodes::Normal);
    EXPECT_EQ(closeReason, "Normal Close");
}

TEST_F(WebSocketClientTest, SecureAddressesNeverSpeakInClearText) {
    HttpRequestFactory::SetHeader(std::string("127.0.0.1"), "X-Yv-Session", std::string("secret"));
    const auto listener = Fetch("/wspeer/listen/record");
    ASSERT_TRUE(listener);
    const std::string port = std::to_string((*listener)["port"].get<int>());
    const auto o = Run("wss://127.0.0.1:" + port + "/wspeer/echo");
    EXPECT_FALSE(o.opened);
    ASSERT_EQ(o.errors.size(), 1u);
    EXPECT_NE(o.errors[0].find("TLS"), std::string::npos) << o.errors[0];
    EXPECT_EQ(o.code, WebSocketStatusCodes::UncleanClose);
    // The peer saw a TLS handshake record (content type 22, version 3.x), not the request.
    const std::string first = Seen(port)["first"];
    EXPECT_EQ(first.substr(0, 4), "1603") << first;
    EXPECT_EQ(first.find(Hex("GET ")), std::string::npos);
    EXPECT_EQ(first.find(Hex("secret")), std::string::npos);
}

TEST_F(WebSocketClientTest, SecureAddressesVerifyThePeersCertificate) {
    const auto tls = Fetch("/wspeer/listen/tls");
    ASSERT_TRUE(tls);
    if (tls->contains("missing")) GTEST_SKIP() << "openssl missing: no TLS peer";
    const std::string url = "wss://127.0.0.1:" + std::to_string((*tls)["port"].get<int>()) + "/wspeer/echo";
    HttpRequestFactory::SetHeader(std::string("127.0.0.1"), "X-Yv-Session", std::string("secret"));

    // Verification on, the self-signed certificate unknown: refused before the handshake.
    const auto refused = Run(url);
    EXPECT_FALSE(refused.opened);
    ASSERT_EQ(refused.errors.size(), 1u);
    EXPECT_NE(refused.errors[0].find("certificate"), std::string::npos) << refused.errors[0];

    // Trusted: the handshake and the messages run over TLS.
    WebSocket::Tls.caFile = (*tls)["cert"].get<std::string>();
    ASSERT_TRUE(ws->Open(url));
    ASSERT_TRUE(StepUntil([&] { return !messages.empty(); }));
    const auto reply = nlohmann::json::parse(messages[0]);
    bool sawSession = false;
    for (const auto& h : reply["headers"]) sawSession |= h[0] == "X-Yv-Session" && h[1] == "secret";
    EXPECT_TRUE(sawSession);
    ASSERT_TRUE(ws->Send(std::string("over tls")));
    ASSERT_TRUE(StepUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[1], "over tls");
}
