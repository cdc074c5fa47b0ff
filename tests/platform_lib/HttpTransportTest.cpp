#include "platform/lib/HttpTransport.h"
#include "platform/lib/TcpListener.h"
#include "platform/lib/UrlEncoding.h"
#include "tests/platform_lib/TlsTestPeer.h"
#include "tests/support/DevServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

class HttpTransportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new dwtest::DevServer(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    static std::string url(const std::string& path) { return server_->url(path); }

    // The echo route's view of the request.
    static json Echo(const pf::HttpResult& r) {
        EXPECT_EQ(r.status, 200) << r.error << r.body;
        return json::parse(r.body);
    }
    static const json* RequestHeader(const json& echo, const std::string& name) {
        for (const auto& h : echo["headers"])
            if (h[0].get<std::string>() == name) return &h[1];
        return nullptr;
    }

    pf::HttpTransport transport_;
    static dwtest::DevServer* server_;
};
dwtest::DevServer* HttpTransportTest::server_ = nullptr;

TEST_F(HttpTransportTest, SendsHeadersInOrderAndNothingUnasked) {
    pf::HttpRequest req = pf::HttpTransport::Get(url("/test/echo?a=1"));
    req.headers = {{"User-Agent", "Duskwarden/1.0"}, {"X-Zeta", "z"}, {"Accept", "*/*"}, {"X-Alpha", "a"},
                   {"X-Empty", ""}, {"Connection", "Close"}, {"Content-Length", "99"}};
    const pf::HttpResult r = transport_.perform(req);
    const json e = Echo(r);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(e["method"], "GET");
    EXPECT_EQ(e["query"], "a=1");
    EXPECT_EQ(e["version"], "1.1");
    std::vector<std::string> names;
    for (const auto& h : e["headers"]) names.push_back(h[0]);
    // Host first (curl's), then exactly the caller's, in order; Connection and
    // Content-Length are the transport's business and do not appear on a GET.
    const std::vector<std::string> expected = {"Host", "User-Agent", "X-Zeta", "Accept", "X-Alpha", "X-Empty"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(*RequestHeader(e, "X-Empty"), "");
    EXPECT_EQ(*RequestHeader(e, "Host"), "127.0.0.1:" + std::to_string(server_->port()));
}

TEST_F(HttpTransportTest, BodiesAndContentLengthByMethod) {
    struct Case {
        const char* method;
        std::optional<std::string> body;
        const char* contentLength;  // nullptr: must be absent
    };
    const std::string big(2 * 1024 * 1024, 'b');  // large enough that curl would ask for 100-continue
    const Case cases[] = {
        {"POST", std::string("{\"a\":1}"), "7"},
        {"POST", std::nullopt, "0"},
        {"POST", std::string(), "0"},
        {"PUT", std::string("x"), "1"},
        {"PUT", std::nullopt, nullptr},
        {"PUT", big, "2097152"},
        {"DELETE", std::nullopt, nullptr},
        {"DELETE", std::string("d"), "1"},
        {"GET", std::nullopt, nullptr},
        {"PATCH", std::string("p"), "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.body ? c.body->size() : 0));
        pf::HttpRequest req;
        req.method = c.method;
        req.url = url("/test/echo");
        req.body = c.body;
        if (c.body) req.contentType = "application/json; charset=utf-8";
        const json e = Echo(transport_.perform(req));
        EXPECT_EQ(e["method"], c.method);
        const json* length = RequestHeader(e, "Content-Length");
        if (c.contentLength) {
            ASSERT_NE(length, nullptr);
            EXPECT_EQ(*length, c.contentLength);
        } else {
            EXPECT_EQ(length, nullptr);
        }
        EXPECT_EQ(RequestHeader(e, "Expect"), nullptr);
        EXPECT_EQ(RequestHeader(e, "Transfer-Encoding"), nullptr);
        EXPECT_EQ(e["bodyLength"].get<size_t>(), c.body ? c.body->size() : 0u);
        const json* type = RequestHeader(e, "Content-Type");
        if (c.body) {
            ASSERT_NE(type, nullptr);
            EXPECT_EQ(*type, "application/json; charset=utf-8");
            if (c.body->size() < 100) {
                EXPECT_EQ(e["body"], *c.body);
            }
        } else {
            EXPECT_EQ(type, nullptr);  // curl's form type is not slipped in
        }
    }
}

TEST_F(HttpTransportTest, FormBodyAndBinaryBytes) {
    pf::WwwForm form;
    form.AddField("name", "a b&c");
    form.AddField("n", 7);
    const json e = Echo(transport_.perform(pf::HttpTransport::WithForm("POST", url("/test/echo"), form)));
    EXPECT_EQ(e["body"], "name=a+b%26c&n=7");
    EXPECT_EQ(*RequestHeader(e, "Content-Type"), "application/x-www-form-urlencoded");

    pf::HttpRequest raw;
    raw.method = "POST";
    raw.url = url("/test/echo");
    raw.body = std::string("\x00\xff\x01\r\n", 5);
    raw.contentType = "application/octet-stream";
    const json b = Echo(transport_.perform(raw));
    EXPECT_EQ(b["bodyBase64"], "AP8BDQo=");
}

TEST_F(HttpTransportTest, ErrorStatusesAreReplies) {
    for (int code : {204, 301, 404, 500, 503}) {
        SCOPED_TRACE(code);
        const pf::HttpResult r = transport_.perform(pf::HttpTransport::Get(url("/test/status/" + std::to_string(code))));
        EXPECT_EQ(r.status, code);
        EXPECT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.errorKind, pf::HttpErrorKind::None);
        EXPECT_EQ(r.ok(), code < 300);
        if (code != 204) {
            EXPECT_EQ(r.body, "status " + std::to_string(code));
        }
    }
}

TEST_F(HttpTransportTest, ReplyHeadersKeepOrderAndRepeats) {
    std::vector<pf::HttpHeaders> seen;
    pf::HttpRequest req = pf::HttpTransport::Get(url("/test/headers"));
    std::thread::id cbThread;
    req.onHeaders = [&](int status, const pf::HttpHeaders& h) {
        EXPECT_EQ(status, 200);
        cbThread = std::this_thread::get_id();
        seen.push_back(h);
    };
    const pf::HttpResult r = transport_.perform(req);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], r.headers);
    EXPECT_EQ(cbThread, std::this_thread::get_id());
    std::vector<std::pair<std::string, std::string>> picked;
    for (const auto& h : r.headers)
        if (h.first == "X-Order" || h.first == "Set-Cookie" || h.first == "X-Empty") picked.push_back(h);
    const pf::HttpHeaders expected = {{"X-Order", "first"}, {"Set-Cookie", "a=1"}, {"X-Order", "second"},
                                      {"Set-Cookie", "b=2"}, {"X-Empty", ""}};
    EXPECT_EQ(picked, expected);
    ASSERT_NE(r.header("content-length"), nullptr);
    EXPECT_EQ(*r.header("content-length"), "7");
    EXPECT_EQ(r.header("X-Missing"), nullptr);
}

TEST_F(HttpTransportTest, GzipArrivesUndecoded) {
    const pf::HttpResult r = transport_.perform(pf::HttpTransport::Get(url("/test/gzip")));
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_NE(r.header("Content-Encoding"), nullptr);
    EXPECT_EQ(*r.header("Content-Encoding"), "gzip");
    ASSERT_GE(r.body.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(r.body[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(r.body[1]), 0x8b);
    EXPECT_EQ(std::to_string(r.body.size()), *r.header("Content-Length"));
    EXPECT_NE(std::to_string(r.body.size()), *r.header("X-Plain-Length"));
}

TEST_F(HttpTransportTest, HeadHasNoBody) {
    pf::HttpRequest req = pf::HttpTransport::Get(url("/test/large?bytes=5000"));
    req.method = "HEAD";
    const pf::HttpResult r = transport_.perform(req);
    EXPECT_EQ(r.status, 200) << r.error;
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(*r.header("Content-Length"), "5000");
}

TEST_F(HttpTransportTest, StreamsLargeBodiesWithProgress) {
    for (bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "sized");
        const int64_t size = 3 * 1024 * 1024 + 17;
        pf::HttpRequest req = pf::HttpTransport::Get(url("/test/large?bytes=" + std::to_string(size) +
                                                         (chunked ? "&chunked=1" : "")));
        int64_t offset = 0;
        bool patternOk = true;
        req.onData = [&](const char* data, size_t n) {
            for (size_t i = 0; i < n; ++i)
                patternOk &= static_cast<unsigned char>(data[i]) == (offset + static_cast<int64_t>(i)) % 251;
            offset += static_cast<int64_t>(n);
            return true;
        };
        int64_t lastReceived = 0, lastTotal = 0;
        bool monotonic = true;
        req.onProgress = [&](int64_t received, int64_t total) {
            monotonic &= received >= lastReceived;
            lastReceived = received;
            lastTotal = total;
        };
        const pf::HttpResult r = transport_.perform(req);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(r.body.empty());  // it went to onData
        EXPECT_EQ(offset, size);
        EXPECT_TRUE(patternOk);
        EXPECT_EQ(r.bytesReceived, size);
        EXPECT_TRUE(monotonic);
        EXPECT_EQ(lastReceived, size);
        EXPECT_EQ(lastTotal, chunked ? -1 : size);
    }
}

TEST_F(HttpTransportTest, FailuresComeBackAsKinds) {
    const int closedPort = [] {
        pf::TcpListener l;
        l.start("127.0.0.1", 0);
        return l.port();
    }();
    struct Case {
        std::string url;
        int lowSpeedMs, totalMs;
        pf::HttpErrorKind kind;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 0, 5000, pf::HttpErrorKind::Connect},
        {"http://no-such-host.invalid/", 0, 5000, pf::HttpErrorKind::Dns},
        {url("/test/stall?bytes=500"), 300, 20000, pf::HttpErrorKind::Timeout},
        {url("/test/slow?ms=5000"), 0, 300, pf::HttpErrorKind::Timeout},
        {url("/test/slow?ms=5000"), 300, 20000, pf::HttpErrorKind::Timeout},  // silence before the reply counts
        {url("/test/drop?bytes=500"), 0, 5000, pf::HttpErrorKind::Transfer},
        {"http:// ", 0, 5000, pf::HttpErrorKind::InvalidRequest},
        {"ftp://127.0.0.1/", 0, 5000, pf::HttpErrorKind::InvalidRequest},
        {"ws://127.0.0.1/", 0, 5000, pf::HttpErrorKind::InvalidRequest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        pf::HttpRequest req = pf::HttpTransport::Get(c.url);
        req.lowSpeedTimeMs = c.lowSpeedMs;
        req.totalTimeoutMs = c.totalMs;
        const auto start = Clock::now();
        const pf::HttpResult r = transport_.perform(req);
        EXPECT_EQ(r.errorKind, c.kind) << pf::HttpErrorKindName(r.errorKind) << ": " << r.error;
        EXPECT_FALSE(r.error.empty());
        EXPECT_FALSE(r.ok());
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
        if (c.url.find("stall") != std::string::npos || c.url.find("drop") != std::string::npos) {
            EXPECT_EQ(r.status, 200);       // the reply had begun
            EXPECT_EQ(r.body.size(), 500u); // and its first bytes are kept
        }
    }
    // The transport is still good after all that.
    EXPECT_TRUE(transport_.perform(pf::HttpTransport::Get(url("/health"))).ok());
}

TEST_F(HttpTransportTest, UnsafeHeadersAreRefused) {
    const pf::HttpHeaders bad[] = {{{"X-A", "v\r\nX-Injected: 1"}}, {{"X-A", "v\nGET / HTTP/1.1"}},
                                   {{"X A", "v"}}, {{"", "v"}}, {{"X-A:", "v"}}, {{"X-A", std::string("a\0b", 3)}}};
    for (const auto& headers : bad) {
        pf::HttpRequest req = pf::HttpTransport::Get(url("/test/echo"));
        req.headers = headers;
        const pf::HttpResult r = transport_.perform(req);
        EXPECT_EQ(r.errorKind, pf::HttpErrorKind::InvalidRequest) << headers[0].first;
        EXPECT_EQ(r.status, 0);
    }
    pf::HttpRequest badMethod = pf::HttpTransport::Get(url("/test/echo"));
    badMethod.method = "GET /x HTTP/1.1\r\n";
    EXPECT_EQ(transport_.perform(badMethod).errorKind, pf::HttpErrorKind::InvalidRequest);
}

TEST_F(HttpTransportTest, AbortFromAnotherThreadIsImmediate) {
    pf::HttpRequest req = pf::HttpTransport::Get(url("/test/stall?bytes=100"));
    req.abort = std::make_shared<pf::HttpAbort>();
    std::atomic<bool> gotBytes{false};
    req.onData = [&](const char*, size_t) {
        gotBytes = true;
        return true;
    };
    Clock::time_point abortedAt;
    std::thread aborter([&] {
        const auto until = Clock::now() + std::chrono::seconds(10);
        while (!gotBytes && Clock::now() < until) std::this_thread::yield();
        abortedAt = Clock::now();
        req.abort->abort();
    });
    const pf::HttpResult r = transport_.perform(req);
    const auto finished = Clock::now();
    aborter.join();
    EXPECT_EQ(r.errorKind, pf::HttpErrorKind::Aborted) << r.error;
    EXPECT_LT(finished - abortedAt, std::chrono::milliseconds(500));

    // Aborted before it starts: nothing is sent.
    pf::HttpRequest early = pf::HttpTransport::Get(url("/test/slow?ms=3000"));
    early.abort = std::make_shared<pf::HttpAbort>();
    early.abort->abort();
    const auto start = Clock::now();
    EXPECT_EQ(transport_.perform(early).errorKind, pf::HttpErrorKind::Aborted);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));

    // The body callback can stop the exchange too.
    pf::HttpRequest refused = pf::HttpTransport::Get(url("/test/large?bytes=1000000"));
    refused.onData = [](const char*, size_t) { return false; };
    EXPECT_EQ(transport_.perform(refused).errorKind, pf::HttpErrorKind::Aborted);
}

TEST_F(HttpTransportTest, KeepAliveReusesTheConnection) {
    auto peerPort = [&](pf::HttpTransport& t, bool keepAlive) {
        pf::HttpRequest req = pf::HttpTransport::Get(url("/test/echo"));
        req.keepAlive = keepAlive;
        return Echo(t.perform(req))["peerPort"].get<int>();
    };
    const int first = peerPort(transport_, true);
    EXPECT_EQ(peerPort(transport_, true), first);

    pf::HttpTransport closing;
    const int a = peerPort(closing, false);
    EXPECT_NE(peerPort(closing, false), a);

    // Workers that borrow from the pool one after another share the connection.
    int pooled[2];
    for (int& p : pooled) {
        std::thread worker([&] {
            auto lease = pf::HttpTransportPool::Acquire();
            p = peerPort(*lease, true);
        });
        worker.join();
    }
    EXPECT_EQ(pooled[0], pooled[1]);
}

TEST_F(HttpTransportTest, SynchronousGet) {
    const pf::HttpResult r = pf::HttpGetSync(url("/health"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(json::parse(r.body)["status"], "ok");

    const auto start = Clock::now();
    const pf::HttpResult slow = pf::HttpGetSync(url("/test/slow?ms=5000"), 300);
    EXPECT_EQ(slow.errorKind, pf::HttpErrorKind::Timeout);
    EXPECT_FALSE(slow.ok());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));

    const pf::HttpResult notFound = pf::HttpGetSync(url("/test/status/404"));
    EXPECT_FALSE(notFound.ok());
    EXPECT_TRUE(notFound.error.empty());
    EXPECT_EQ(notFound.status, 404);
}

class HttpsTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!dwtest::HaveOpensslTool()) GTEST_SKIP() << "openssl binary missing: HTTPS tests skipped";
        peer_ = std::make_unique<dwtest::TlsTestPeer>("-www");
        if (!peer_->ready()) GTEST_SKIP() << "openssl s_server did not start: HTTPS tests skipped";
    }
    std::string url(const std::string& host) const { return "https://" + host + ":" + std::to_string(peer_->port()) + "/"; }
    std::unique_ptr<dwtest::TlsTestPeer> peer_;
};

TEST_F(HttpsTransportTest, VerificationOnByDefault) {
    pf::HttpTransport t;
    const pf::HttpResult strict = t.perform(pf::HttpTransport::Get(url("localhost")));
    EXPECT_EQ(strict.errorKind, pf::HttpErrorKind::Tls) << strict.error;

    pf::HttpRequest trusted = pf::HttpTransport::Get(url("localhost"));
    trusted.tls.caFile = peer_->certFile();
    const pf::HttpResult ok = t.perform(trusted);
    EXPECT_EQ(ok.status, 200) << ok.error;
    EXPECT_TRUE(ok.error.empty()) << ok.error;

    pf::HttpRequest mismatch = pf::HttpTransport::Get(url("127.0.0.2"));
    mismatch.tls.caFile = peer_->certFile();
    EXPECT_EQ(t.perform(mismatch).errorKind, pf::HttpErrorKind::Tls);

    pf::HttpRequest exempt = pf::HttpTransport::Get(url("localhost"));
    exempt.tls.unverifiedHosts = {"localhost"};
    const pf::HttpResult dev = t.perform(exempt);
    EXPECT_EQ(dev.status, 200) << dev.error;
}

} // namespace
