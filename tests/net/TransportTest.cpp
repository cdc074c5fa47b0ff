#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "net/http/HttpRequestFactory.h"
#include "net/http/NetHttpRequest.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "platform/lib/TcpListener.h"
#include "platform/lib/WallClock.h"
#include "tests/net/LoopbackTest.h"

using namespace Tolvane::Http;
using S = HttpRequestStates;

namespace {

class TransportTest : public dwtest::LoopbackTest {
protected:
    // The echoed request headers, name to value.
    static pf::OrderedMap<std::string, std::string> SentHeaders(HttpRequest& r) {
        pf::OrderedMap<std::string, std::string> out;
        auto reply = pf::JsonValue::Parse(r.ResponseText().value());
        auto list = reply.Get("headers");
        for (std::size_t i = 0; i < list.Size(); ++i) out.Set(list.At(i).At(0).AsString(), list.At(i).At(1).AsString());
        return out;
    }

    // A loopback port nothing listens on: bound for a moment to find a free one, then let go.
    static int UnusedPort() {
        pf::TcpListener probe;
        probe.start("127.0.0.1", 0);
        const int port = probe.port();
        probe.stop();
        return port;
    }

    pf::ManualWallClock clock{pf::WallClock::SystemUtcNowTicks()};
};

TEST_F(TransportTest, RequestHeadersMapOntoTheClient) {
    auto withBody = HttpRequestFactory::Open("PUT", server->url("/test/echo"));
    withBody->SetRequestHeader("User-Agent", "Duskwarden/1.0");
    withBody->SetRequestHeader("Accept", "*/*");
    withBody->SetRequestHeader("X-Custom", "v");
    withBody->Send(std::vector<std::uint8_t>{1, 2, 3, 4, 5}, "application/octet-stream");
    ASSERT_TRUE(Finish(withBody));
    auto sent = SentHeaders(*withBody);
    EXPECT_EQ(sent.At("Content-Length"), "5");
    EXPECT_EQ(sent.At("Content-Type"), "application/octet-stream");
    EXPECT_EQ(sent.At("User-Agent"), "Duskwarden/1.0");
    EXPECT_EQ(sent.At("Accept"), "*/*");
    EXPECT_EQ(sent.At("X-Custom"), "v");
    EXPECT_EQ(withBody->RequestHeaders().At("Connection"), "Keep-Alive");

    auto noBody = HttpRequestFactory::Open("GET", server->url("/test/echo"));
    noBody->SetKeepAlive(false);
    noBody->Send();
    ASSERT_TRUE(Finish(noBody));
    auto plain = SentHeaders(*noBody);
    EXPECT_FALSE(plain.ContainsKey("Content-Length"));
    EXPECT_EQ(plain.At("Connection"), "close");
}

TEST_F(TransportTest, ErrorReplyIsAResponseWithItsBody) {
    auto r = HttpRequestFactory::Get(server->url("/test/status/503"));
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->State(), S::Done);
    EXPECT_EQ(r->StatusCode(), 503);
    EXPECT_EQ(r->ResultState(), HttpResultStates::ServerError);
    EXPECT_EQ(r->ResponseText(), std::string("status 503"));
    EXPECT_EQ(r->Retried(), 0); // a reply is not a failure: no retry
}

TEST_F(TransportTest, LargeBodiesArriveWholeInBothFramings) {
    for (const char* path : {"/test/large?bytes=300000", "/test/large?bytes=300000&chunked=1"}) {
        // The hash is asked for before the send: the worker reads it once it starts.
        auto r = HttpRequestFactory::Open("GET", server->url(path));
        r->SetComputeHash(true);
        r->Send();
        ASSERT_TRUE(Finish(r)) << path;
        ASSERT_EQ(r->State(), S::Done) << path << " " << r->ExceptionText();
        auto body = r->ResponseBody();
        ASSERT_EQ(body->DownloadedLength(), 300000) << path;
        std::string expected(300000, '\0');
        for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<char>(i % 251);
        EXPECT_EQ(r->ResponseHash(), pf::Digest::Md5Hex(expected)) << path;
        EXPECT_EQ(r->TotalRead(), 300000);
    }
}

TEST_F(TransportTest, HeadHasNoBodyAndRefusedConnectionIsAnError) {
    auto head = HttpRequestFactory::Open("HEAD", server->url("/test/echo"));
    head->Send();
    ASSERT_TRUE(Finish(head));
    EXPECT_EQ(head->State(), S::Done);
    EXPECT_EQ(head->StatusCode(), 200);
    EXPECT_FALSE(head->ResponseText().has_value());

    HttpRequestFactory::MaxRetry = 0;
    auto refused = HttpRequestFactory::Get("http://127.0.0.1:1/");
    ASSERT_TRUE(Finish(refused));
    EXPECT_EQ(refused->State(), S::Error);
    EXPECT_NE(refused->ExceptionText().find("System.Net.WebException"), std::string::npos);
}

TEST_F(TransportTest, ClientReportsSentOnceTheWholeRequestIsWritten) {
    struct Case {
        const char* method;
        std::optional<std::string> body;
    };
    const Case cases[] = {
        {"GET", std::nullopt},
        {"HEAD", std::nullopt},
        {"POST", std::string("payload")},
        {"PUT", std::string(3 * 1024 * 1024, 'p')}, // more than one write of the socket
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        pf::HttpRequest req;
        req.method = c.method;
        req.url = server->url("/test/echo");
        req.body = c.body;
        std::vector<std::string> events;
        req.onSent = [&] { events.push_back("sent"); };
        req.onHeaders = [&](int, const pf::HttpHeaders&) { events.push_back("headers"); };
        const pf::HttpResult result = pf::HttpTransportPool::Perform(req);
        ASSERT_EQ(result.status, 200) << result.error;
        EXPECT_EQ(events, (std::vector<std::string>{"sent", "headers"}));
        if (c.body) {
            EXPECT_EQ(pf::JsonValue::Parse(result.body).Get("bodyLength").AsInt64(),
                      static_cast<std::int64_t>(c.body->size()));
        }
    }

    // Nothing listens: the connection fails and nothing was sent.
    pf::HttpRequest refused;
    refused.url = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/";
    bool sent = false;
    refused.onSent = [&] { sent = true; };
    const pf::HttpResult result = pf::HttpTransportPool::Perform(refused);
    EXPECT_EQ(result.errorKind, pf::HttpErrorKind::Connect) << result.error;
    EXPECT_FALSE(sent);
}

TEST_F(TransportTest, SentOnlyOnceTheRequestHasGoneOut) {
    // The server answers after 300 ms, so the frames in between see Sent.
    auto normal = HttpRequestFactory::Open("GET", server->url("/test/slow?ms=300"));
    std::vector<S> seen;
    normal->AddOnStateChange([&](HttpRequest& q) { seen.push_back(q.State()); });
    normal->Send();
    ASSERT_TRUE(Finish(normal));
    ASSERT_EQ(normal->State(), S::Done) << normal->ExceptionText();
    const auto sentAt = std::find(seen.begin(), seen.end(), S::Sent);
    ASSERT_NE(sentAt, seen.end());
    EXPECT_LT(sentAt - seen.begin(), std::find(seen.begin(), seen.end(), S::Done) - seen.begin());

    // Nothing listens: the request fails without ever being Sent.
    HttpRequestFactory::MaxRetry = 0;
    auto refused = HttpRequestFactory::Open("GET", "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/");
    std::vector<S> refusedSeen;
    bool internalSent = false;
    refused->AddOnStateChange([&](HttpRequest& q) { refusedSeen.push_back(q.State()); });
    refused->Send();
    ASSERT_TRUE(StepUntil([&] {
        internalSent |= refused->InternalState() == S::Sent;
        return HttpRequestStatesExtensions::IsFinal(refused->State());
    }));
    EXPECT_EQ(refused->State(), S::Error);
    EXPECT_FALSE(internalSent);
    EXPECT_EQ(std::find(refusedSeen.begin(), refusedSeen.end(), S::Sent), refusedSeen.end());
}

TEST_F(TransportTest, AConnectionNotYetMadeKeepsTheRequestSending) {
    // A listener whose accept queue (backlog 0) already holds a connection:
    // the kernel drops later SYNs, so the request's connect waits and does not fail.
    pf::TcpListener full;
    full.start("127.0.0.1", 0, 0);
    pf::TcpClient filler;
    filler.beginConnect("127.0.0.1", full.port());
    ASSERT_EQ(filler.waitConnected(2000), pf::TcpState::Connected);

    auto r = NetHttpRequest::Create("GET", "http://127.0.0.1:" + std::to_string(full.port()) + "/");
    r->SetTimeout(0); // no limit: only the abort below ends the wait
    r->Send();
    bool left = false;
    StepUntil([&] {
        left |= r->InternalState() != S::Sending;
        return false;
    }, 0.3);
    EXPECT_FALSE(left) << ToString(r->InternalState());
    EXPECT_EQ(r->State(), S::Sending);
    r->Abort();
    ASSERT_TRUE(StepUntil([&] { return HttpRequestStatesExtensions::IsFinal(r->InternalState()); }));
    EXPECT_EQ(r->State(), S::Aborted);
}

// ---- reply headers -------------------------------------------------------------

// The reader fed a status line, the given header lines and the blank line that ends the block.
pf::HttpReplyHeaderReader::Step ReadBlock(pf::HttpReplyHeaderReader& reader, const std::vector<std::string>& lines) {
    reader.Line("HTTP/1.1 200 OK\r\n");
    for (const auto& line : lines) reader.Line(line + "\r\n");
    return reader.Line("\r\n");
}

std::vector<std::string> ContentLengths(const pf::HttpHeaders& headers) {
    std::vector<std::string> out;
    for (const auto& [name, value] : headers)
        if (pf::ascii::EqualsIgnoreCase(name, "Content-Length")) out.push_back(value);
    return out;
}

TEST(HttpReplyHeaderReaderTest, ContentLengthMustBeOneNumber) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* kept; // the one Content-Length left; nullptr: the reply is refused
        const char* why;  // part of the refusal
    };
    const Case cases[] = {
        {"none", {"X-A: 1"}, "", nullptr},
        {"one", {"Content-Length: 5"}, "5", nullptr},
        {"repeated, the same", {"Content-Length: 5", "X-A: 1", "content-length: 5"}, "5", nullptr},
        {"a list of the same", {"Content-Length: 5, 5 ,5"}, "5", nullptr},
        {"the same number spelt otherwise", {"Content-Length: 005", "Content-Length: 5"}, "5", nullptr},
        {"white space around", {"Content-Length: \t 5 \t"}, "5", nullptr},
        {"zero", {"Content-Length: 0"}, "0", nullptr},
        {"repeated, differing", {"Content-Length: 5", "Content-Length: 6"}, nullptr, "differing Content-Length values: 5 and 6"},
        {"a list, differing", {"Content-Length: 6, 5"}, nullptr, "differing Content-Length values: 6 and 5"},
        {"an empty list member", {"Content-Length: 5,"}, nullptr, "Content-Length is not a decimal number: \"5,\""},
        {"a plus sign", {"Content-Length: +5"}, nullptr, "not a decimal number"},
        {"a minus sign", {"Content-Length: -1"}, nullptr, "not a decimal number"},
        {"words", {"Content-Length: five"}, nullptr, "not a decimal number"},
        {"hexadecimal", {"Content-Length: 0x5"}, nullptr, "not a decimal number"},
        {"empty", {"Content-Length:"}, nullptr, "not a decimal number"},
        {"two numbers", {"Content-Length: 5 6"}, nullptr, "not a decimal number"},
        {"a second number on a folded line", {"Content-Length: 5", " 6"}, nullptr, "not a decimal number: \"5 6\""},
        {"control bytes, shown as ?", {std::string("Content-Length: 5\x01")}, nullptr, "\"5?\""},
        {"past 63 bits", {"Content-Length: 9223372036854775808"}, nullptr, "Content-Length is out of range"},
        {"the largest 63-bit number", {"Content-Length: 9223372036854775807"}, "9223372036854775807", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::HttpReplyHeaderReader reader;
        const auto step = ReadBlock(reader, c.lines);
        EXPECT_TRUE(reader.complete());
        if (c.kept) {
            ASSERT_EQ(step, pf::HttpReplyHeaderReader::Step::Complete) << reader.error();
            EXPECT_EQ(ContentLengths(reader.headers()),
                      *c.kept ? std::vector<std::string>{c.kept} : std::vector<std::string>{});
        } else {
            ASSERT_EQ(step, pf::HttpReplyHeaderReader::Step::Malformed);
            EXPECT_NE(reader.error().find(c.why), std::string::npos) << reader.error();
        }
    }
}

TEST(HttpReplyHeaderReaderTest, InterimRepliesRedirectsAndTrailers) {
    using Step = pf::HttpReplyHeaderReader::Step;
    // An interim reply is passed over; the final block ends the reading, and
    // nothing after it (the trailers of a chunked body) starts another reply.
    pf::HttpReplyHeaderReader reader;
    for (const char* line : {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 200 OK\r\n", "X-A: 1\r\n"})
        EXPECT_EQ(reader.Line(line), Step::Continue) << line;
    EXPECT_EQ(reader.Line("\r\n"), Step::Complete);
    for (const char* line : {"HTTP/1.1 500 Late\r\n", "X-Late: 1\r\n", "\r\n"})
        EXPECT_EQ(reader.Line(line), Step::Ignored) << line;
    EXPECT_EQ(reader.status(), 200);
    EXPECT_EQ(reader.headers(), (pf::HttpHeaders{{"X-A", "1"}}));

    // A redirect with a Location is a block of its own only when redirects are followed.
    for (const bool follow : {false, true}) {
        SCOPED_TRACE(follow);
        pf::HttpReplyHeaderReader r(follow);
        r.Line("HTTP/1.1 302 Found\r\n");
        r.Line("Location: /next\r\n");
        EXPECT_EQ(r.Line("\r\n"), follow ? Step::Continue : Step::Complete);
        if (!follow) continue;
        r.Line("HTTP/1.1 200 OK\r\n");
        EXPECT_EQ(r.Line("\r\n"), Step::Complete);
        EXPECT_EQ(r.status(), 200);
        EXPECT_TRUE(r.headers().empty());
    }

    // A status line without a status code from 100 to 999 is refused.
    for (const char* status : {"HTTP/1.1 OK\r\n", "HTTP/1.1 20 OK\r\n", "HTTP/1.1 099 Low\r\n"}) {
        pf::HttpReplyHeaderReader r;
        r.Line(status);
        EXPECT_EQ(r.Line("\r\n"), Step::Malformed) << status;
    }
}

TEST_F(TransportTest, AmbiguousContentLengthFailsTheRequest) {
    // The replies are written to the socket as they are (aiohttp would not
    // send them). libcurl refuses some itself; ours refuses the rest before
    // any of it reaches the request.
    HttpRequestFactory::MaxRetry = 0;
    struct Case {
        const char* raw;
        const char* why; // nullptr: accepted, a body of "hello"
    };
    const Case cases[] = {
        {"cl-one", nullptr},
        {"cl-spaced", nullptr},
        {"cl-repeated-same", nullptr},
        {"cl-list-same", nullptr},
        {"cl-repeated-differ", "the reply is malformed: differing Content-Length values: 5 and 6"},
        {"cl-repeated-differ-reversed", "the reply is malformed: differing Content-Length values: 6 and 5"},
        {"cl-list-differ", "the reply is malformed: differing Content-Length values: 5 and 6"},
        {"cl-empty-in-list", "the reply is malformed: Content-Length is not a decimal number"},
        {"cl-plus", "the reply is malformed: Content-Length is not a decimal number"},
        // libcurl's own refusals.
        {"cl-negative", "Invalid Content-Length"},
        {"cl-not-a-number", "Invalid Content-Length"},
        {"cl-blank", "Invalid Content-Length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        auto r = HttpRequestFactory::Get(server->url(std::string("/test/raw/") + c.raw));
        ASSERT_TRUE(Finish(r));
        if (!c.why) {
            ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
            EXPECT_EQ(r->ResponseText(), std::string("hello"));
            EXPECT_EQ(r->ContentLength(), 5);
            EXPECT_EQ(r->GetResponseHeader("Content-Length"), std::string("5"));
            continue;
        }
        EXPECT_EQ(r->State(), S::Error);
        EXPECT_EQ(r->ExceptionText().rfind("System.Net.WebException: Transfer: ", 0), 0u) << r->ExceptionText();
        EXPECT_NE(r->ExceptionText().find(c.why), std::string::npos) << r->ExceptionText();
        EXPECT_EQ(r->StatusCode(), 0); // no reply was taken
        EXPECT_FALSE(r->ResponseText().has_value());

        // Beneath the request: the client hands over neither headers nor body.
        pf::HttpRequest raw = pf::HttpTransport::Get(server->url(std::string("/test/raw/") + c.raw));
        bool heard = false;
        raw.onHeaders = [&](int, const pf::HttpHeaders&) { heard = true; };
        raw.onData = [&](const char*, std::size_t) {
            heard = true;
            return true;
        };
        const pf::HttpResult result = pf::HttpTransportPool::Perform(raw);
        EXPECT_EQ(result.errorKind, pf::HttpErrorKind::Transfer) << result.error;
        EXPECT_FALSE(heard);
    }
}

TEST(ResponseStreamTest, ReadsForwardCountsAndClosesTheWrappedStreamOnce) {
    const std::string body = "0123456789";
    std::size_t at = 0;
    int closes = 0;
    {
        NetHttpRequest::ResponseStream stream(
            [&](char* out, std::size_t count) {
                const std::size_t n = std::min(count, body.size() - at);
                std::memcpy(out, body.data() + at, n);
                at += n;
                return n;
            },
            [&] { ++closes; });
        EXPECT_TRUE(stream.CanRead());
        EXPECT_FALSE(stream.CanSeek());
        EXPECT_FALSE(stream.CanWrite());
        EXPECT_EQ(stream.Position(), 0);
        char buffer[4];
        const std::pair<std::size_t, std::int64_t> reads[] = {{4, 4}, {4, 8}, {2, 10}, {0, 10}}; // count, position
        for (const auto& [count, position] : reads) {
            EXPECT_EQ(stream.Read(buffer, sizeof buffer), count);
            EXPECT_EQ(stream.Position(), position);
        }
        EXPECT_EQ(closes, 0);
        stream.Close();
        stream.Close();
        EXPECT_EQ(closes, 1);
        EXPECT_THROW(stream.Read(buffer, sizeof buffer), pf::InvalidOperationException);
        EXPECT_EQ(stream.Position(), 10);
    }
    EXPECT_EQ(closes, 1); // not again at its end of life

    int unclosed = 0;
    {
        NetHttpRequest::ResponseStream stream([](char*, std::size_t) { return std::size_t{0}; }, [&] { ++unclosed; });
    }
    EXPECT_EQ(unclosed, 1); // a stream nobody closed closes what it wraps at its end of life
}

TEST(ResponseStreamTest, WhatAForwardReaderCannotDoIsNotImplemented) {
    NetHttpRequest::ResponseStream stream([](char*, std::size_t) { return std::size_t{0}; }, [] {});
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"Flush", [&] { stream.Flush(); }},
        {"Seek", [&] { stream.Seek(0); }},
        {"SetLength", [&] { stream.SetLength(0); }},
        {"SetPosition", [&] { stream.SetPosition(0); }},
        {"Write", [&] { stream.Write("x", 1); }},
        {"Length", [&] { (void)stream.Length(); }},
    };
    for (const auto& [name, operation] : operations) EXPECT_THROW(operation(), NotImplementedException) << name;
    EXPECT_EQ(stream.Position(), 0);
}

} // namespace
