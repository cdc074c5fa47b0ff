#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/http/HttpRequestFactory.h"
#include "net/websocket/WebSocket.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/net/LoopbackTest.h"

using namespace Tolvane::WebSocket;
using Tolvane::Http::HttpRequestFactory;

namespace {

// One development server for the suite; each test gets a fresh engine, clock and socket.
class WebSocketClientTest : public dwtest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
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
        LoopbackTest::TearDown();
    }

    bool OpenAndWait(const std::string& path, const WebSocket::HeaderTable* headers = nullptr) {
        if (!ws->Open(server->wsUrl(path), headers)) return false;
        return StepUntil([&] { return ws->State() == WebSocketStates::Open || closed; }) &&
               ws->State() == WebSocketStates::Open;
    }
    void Advance(int ms) { clock.Advance(pf::TimeSpan::FromMilliseconds(ms)); }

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
        {"/wspeer/case/garbage", true, "", true, WebSocketStatusCodes::Unsupported, "Unsupported"},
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
    EXPECT_EQ(errors, (std::vector<std::string>{"Closing timed out"}));
    EXPECT_FALSE(wasClean);
    EXPECT_EQ(closeCode, WebSocketStatusCodes::ClientError);
    EXPECT_EQ(closeReason, "Open timed out");
}

TEST_F(WebSocketClientTest, DestroyingAnOpenSocketEndsItsRoutineQuietly) {
    ASSERT_TRUE(OpenAndWait("/wspeer/echo"));
    ws.reset();
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    EXPECT_FALSE(closed);
}
