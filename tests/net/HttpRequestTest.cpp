#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "net/http/NetHttpRequest.h"
#include "platform/lib/Files.h"
#include "platform/lib/Gzip.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/net/LoopbackTest.h"
#include "tests/support/NetRoleDoubles.h"
#include "tests/support/TempDir.h"

using namespace Tolvane::Http;
using S = HttpRequestStates;

namespace {

struct HttpEcho {
    std::string method;
    std::string body;
    int bodyLength = 0;
};
PF_JSON_FIELDS(HttpEcho, method, body, bodyLength);

class HttpRequestTest : public dwtest::LoopbackTest {
protected:
    void Advance(int ms) { clock.Advance(pf::TimeSpan::FromMilliseconds(ms)); }

    pf::ManualWallClock clock{pf::WallClock::SystemUtcNowTicks()};
};

TEST_F(HttpRequestTest, GetAndPostJson) {
    auto get = HttpRequestFactory::Get(server->url("/test/echo"));
    ASSERT_TRUE(Finish(get));
    EXPECT_EQ(get->State(), S::Done);
    EXPECT_EQ(get->ResultState(), HttpResultStates::OK);
    auto echoed = get->ResponseJson<HttpEcho>();
    ASSERT_TRUE(echoed.has_value());
    EXPECT_EQ(echoed->method, "GET");
    EXPECT_EQ(echoed->bodyLength, 0);

    auto post = HttpRequestFactory::Post(server->url("/test/echo"), pf::Box(pf::JsonValue::Parse(R"({"a":[1,2],"b":"x"})")));
    ASSERT_TRUE(Finish(post));
    ASSERT_EQ(post->ResultState(), HttpResultStates::OK) << post->ExceptionText();
    auto reply = pf::JsonValue::Parse(post->ResponseText().value());
    EXPECT_EQ(reply.Get("method").AsString(), "POST");
    EXPECT_EQ(reply.Get("body").AsString(), R"({"a":[1,2],"b":"x"})");
    bool sawType = false;
    for (std::size_t i = 0; i < reply.Get("headers").Size(); ++i) {
        auto h = reply.Get("headers").At(i);
        if (h.At(0).AsString() == "Content-Type") {
            EXPECT_EQ(h.At(1).AsString(), "application/json; charset=utf-8");
            sawType = true;
        }
    }
    EXPECT_TRUE(sawType);
}

TEST_F(HttpRequestTest, GzipFileIsInflatedAndCountedCompressed) {
    // One block, and a file of about 420 KB packed that arrives in many blocks:
    // the compressed count is what passed through the counting stream.
    for (const char* path : {"/test/gzipfile", "/test/gzipfile?items=200000"}) {
        SCOPED_TRACE(path);
        auto r = HttpRequestFactory::Get(server->url(path));
        ASSERT_TRUE(Finish(r));
        ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
        const std::string text = r->ResponseText().value();
        EXPECT_EQ(text.rfind("{\"name\":\"gzip file\"", 0), 0u);
        EXPECT_EQ(text.substr(text.size() - 2), "]}");
        EXPECT_EQ(std::to_string(text.size()), r->GetResponseHeader("X-Plain-Length").value());
        EXPECT_EQ(std::to_string(r->Progress()->TotalWrite()), r->GetResponseHeader("X-Plain-Length").value());
        EXPECT_EQ(std::to_string(r->TotalRead()), r->GetResponseHeader("X-Packed-Length").value());
        EXPECT_EQ(r->ExpectedResponseLength(), r->ContentLength()); // no Content-Encoding: the plain length rule
    }
}

TEST_F(HttpRequestTest, ContentEncodingAloneIsNotInflated) {
    auto r = HttpRequestFactory::Get(server->url("/test/gzip"));
    ASSERT_TRUE(Finish(r));
    ASSERT_EQ(r->State(), S::Done);
    const std::string raw = r->ResponseText().value(); // sanitised text of the gzip bytes
    EXPECT_NE(raw.find("\x1F"), std::string::npos);
    EXPECT_EQ(r->ExpectedResponseLength(), -1);
    EXPECT_EQ(r->ContentEncoding(), std::string("gzip"));
}

TEST_F(HttpRequestTest, BadBodiesEndInAClearErrorState) {
    // A truncated gzip file: each attempt fails, the retry too, and the frame loop never sees a throw.
    auto cut = HttpRequestFactory::Get(server->url("/test/gzipfile?cut=20"));
    ASSERT_TRUE(StepUntil([&] {
        if (cut->State() == S::Retrying) Advance(1000);
        return HttpRequestStatesExtensions::IsFinal(cut->State());
    }));
    EXPECT_EQ(cut->State(), S::Error);
    EXPECT_EQ(cut->ResultState(), HttpResultStates::Exception);
    EXPECT_EQ(cut->Retried(), 1);
    EXPECT_NE(cut->ExceptionText().find("System.IO.InvalidDataException"), std::string::npos) << cut->ExceptionText();
    EXPECT_FALSE(cut->ResponseText().has_value());

    // A malformed JSON document: the request is Done; decoding it is the caller's catchable error.
    auto bad = HttpRequestFactory::Get(server->url("/test/badjson"));
    ASSERT_TRUE(Finish(bad));
    EXPECT_EQ(bad->State(), S::Done);
    EXPECT_THROW(bad->ResponseJson<HttpEcho>(), pf::JsonException);
}

TEST_F(HttpRequestTest, DroppedConnectionIsRetriedOnceWithBackOff) {
    // Each attempt's reply reports its number as the gold balance, which the
    // reply-header check hands to the signed-in player.
    std::vector<std::int32_t> attempts;
    const auto mainThread = std::this_thread::get_id();
    bool offThread = false;
    dwtest::NetRoles().Session().isSignedIn = [] { return true; };
    dwtest::NetRoles().Session().setCurrencyAmount = [&](AssetType type, std::int32_t amount) {
        if (std::this_thread::get_id() != mainThread) offThread = true;
        if (type == AssetType::GOLD) attempts.push_back(amount);
    };
    auto r = HttpRequestFactory::Get(server->url("/test/flaky?key=retry-get&balance"));
    std::vector<S> seen;
    r->AddOnStateChange([&](HttpRequest& q) { seen.push_back(q.State()); });
    ASSERT_TRUE(StepUntil([&] { return r->State() == S::Retrying; }));
    const auto wait = r->RetryAfter() - pf::DateTime::UtcNow();
    EXPECT_GE(wait.TotalMilliseconds(), 250 - 1);
    EXPECT_LE(wait.TotalMilliseconds(), 750 + 1);
    for (int i = 0; i < 5; ++i) engine.Step(0.016f); // not before the back-off
    EXPECT_EQ(r->State(), S::Retrying);
    Advance(760);
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->State(), S::Done);
    EXPECT_EQ(r->Retried(), 1);
    EXPECT_EQ(r->ResponseText(), std::string(R"({"attempt": 2})"));
    EXPECT_EQ(attempts, (std::vector<std::int32_t>{1, 2})); // once per attempt
    EXPECT_FALSE(offThread);
    EXPECT_NE(std::find(seen.begin(), seen.end(), S::Sending), seen.end());
    EXPECT_EQ(seen.back(), S::Done);
    EXPECT_TRUE(r->IsDisposed()); // a request with handlers disposes itself at its final state

    // A POST is never retried.
    auto post = HttpRequestFactory::Post(server->url("/test/flaky?key=retry-post"), {});
    ASSERT_TRUE(Finish(post));
    EXPECT_EQ(post->State(), S::Error);
    EXPECT_EQ(post->Retried(), 0);
}

TEST_F(HttpRequestTest, StallTimesOutAfterOneRetry) {
    auto r = HttpRequestFactory::Get(server->url("/test/stall?bytes=100"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(StepUntil([&] { return r->State() == S::Loading && r->TotalRead() == 100; })) << attempt;
        Advance(4999);
        engine.Step(0.016f);
        EXPECT_EQ(r->State(), S::Loading);
        Advance(1);
        if (attempt == 0) {
            ASSERT_TRUE(StepUntil([&] { return r->State() == S::Retrying; }));
            Advance(760);
            ASSERT_TRUE(StepUntil([&] { return r->State() == S::Sending || r->State() == S::Loading; }));
        } else {
            engine.Step(0.016f);
            EXPECT_EQ(r->State(), S::TimedOut);
        }
    }
    EXPECT_EQ(r->ResultState(), HttpResultStates::TimedOut);
    EXPECT_EQ(r->Retried(), 1);
    ASSERT_TRUE(StepUntil([&] { return HttpRequestStatesExtensions::IsFinal(r->InternalState()); }));
    EXPECT_EQ(r->ExceptionText(), "System.TimeoutException: The request timed out: no progress for 5000 ms");
}

TEST_F(HttpRequestTest, StalledPostTimesOutWithoutRetry) {
    auto r = HttpRequestFactory::Post(server->url("/test/stall?bytes=10"), pf::Box(std::string("body")));
    ASSERT_TRUE(StepUntil([&] { return r->TotalRead() == 10; }));
    Advance(5000);
    engine.Step(0.016f);
    EXPECT_EQ(r->State(), S::TimedOut);
    EXPECT_EQ(r->Retried(), 0);
    // The routine ends once the stopped worker has reported.
    ASSERT_TRUE(StepUntil([&] { return HttpRequestStatesExtensions::IsFinal(r->InternalState()); }));
}

TEST_F(HttpRequestTest, DeleteOf404IsSuccessButGetIsNot) {
    auto del = HttpRequestFactory::Delete(server->url("/test/status/404"));
    auto get = HttpRequestFactory::Get(server->url("/test/status/404"));
    ASSERT_TRUE(Finish(del));
    ASSERT_TRUE(Finish(get));
    EXPECT_EQ(del->StatusCode(), 404);
    EXPECT_EQ(del->ResultState(), HttpResultStates::OK);
    EXPECT_EQ(get->ResultState(), HttpResultStates::ClientError);
    EXPECT_EQ(get->ResponseText(), std::string("status 404")); // an error reply keeps its body
}

TEST_F(HttpRequestTest, AbortEndsTheRequestAndItsRoutine) {
    auto r = HttpRequestFactory::Get(server->url("/test/stall?bytes=10"));
    ASSERT_TRUE(StepUntil([&] { return r->TotalRead() == 10; }));
    r->Abort(); // a retry would still be allowed, yet an abort is final
    EXPECT_EQ(r->State(), S::Aborted);
    EXPECT_EQ(r->ResultState(), HttpResultStates::Aborted);
    ASSERT_TRUE(StepUntil([&] { return r->InternalState() == S::Aborted; }));
    try {
        r->Abort();
        FAIL();
    } catch (const pf::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Not abortable state : Aborted");
    }
    // The routine sees the worker's abort at its next step.
    EXPECT_TRUE(StepUntil([&] { return engine.Routines().RunningCount() == 0; }, 1.0)) << "the update routine must end";
}

TEST_F(HttpRequestTest, StoppingDuringTheRetryBackOffEndsTheRequestAndItsRoutine) {
    // No worker runs between attempts, so nothing else would ever finish the internal state.
    struct Case {
        const char* key;
        std::function<void(HttpRequest&)> stop;
    };
    const Case cases[] = {
        {"backoff-abort", [](HttpRequest& r) { r.Abort(); }},
        {"backoff-dispose", [](HttpRequest& r) { r.Dispose(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto r = HttpRequestFactory::Get(server->url(std::string("/test/flaky?key=") + c.key));
        ASSERT_TRUE(StepUntil([&] { return r->State() == S::Retrying; }));
        c.stop(*r);
        Advance(760); // past the back-off: the stopped request must not send again
        ASSERT_TRUE(StepUntil([&] { return engine.Routines().RunningCount() == 0; }, 1.0))
            << "internal state " << ToString(r->InternalState());
        EXPECT_EQ(r->State(), S::Aborted);
        EXPECT_EQ(r->InternalState(), S::Aborted);
        EXPECT_EQ(r->Retried(), 0);
    }
}

TEST_F(HttpRequestTest, AbortAfterAResendStopsTheNewWorker) {
    // The stopped worker has reported but may still be winding down when the
    // resend starts its successor; its end must not mark the successor as
    // ended, or the second Abort misses it. Without time limits only an abort
    // ends a stalled exchange, so a missed one would leave the routine running.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        auto r = NetHttpRequest::Create("GET", server->url("/test/stall?bytes=10"));
        r->SetTimeout(0);
        r->Send();
        ASSERT_TRUE(StepUntil([&] { return r->TotalRead() == 10; }));
        r->Abort();
        ASSERT_TRUE(StepUntil([&] { return HttpRequestStatesExtensions::IsFinal(r->InternalState()); }));
        r->RetryRequst();
        ASSERT_TRUE(StepUntil([&] { return r->TotalRead() == 10; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the first worker is surely gone
        EXPECT_TRUE(r->IsThreadAlive());
        r->Abort();
        EXPECT_FALSE(r->IsThreadAlive());
        ASSERT_TRUE(StepUntil([&] { return HttpRequestStatesExtensions::IsFinal(r->InternalState()); }, 2.0))
            << ToString(r->InternalState());
        EXPECT_EQ(r->State(), S::Aborted);
        ASSERT_TRUE(StepUntil([&] { return engine.Routines().RunningCount() == 0; }, 1.0));
    }
}

TEST_F(HttpRequestTest, AResendAtOnceAfterAbortIsNotTouchedByTheStoppedWorker) {
    // The stopped worker is still taking body blocks when the resend resets
    // the reply and starts the next attempt. It must not write into the new
    // attempt's body or progress, nor report into its state, and the resend
    // must leave one routine driving the request. Run under ThreadSanitizer
    // too (tests/net/tsan.supp).
    constexpr int kBytes = 256 * 1024;
    auto r = NetHttpRequest::Create("GET", server->url("/test/stream?chunk=2048&ms=1&bytes=" + std::to_string(kBytes)));
    r->SetTimeout(0);
    r->SetComputeHash(true);
    r->Send();
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(StepUntil([&] { return r->TotalRead() > 0; })) << ToString(r->State());
        r->Abort();
        EXPECT_EQ(r->State(), S::Aborted);
        r->RetryRequst();
        // The new routine's first step runs at once and may already see how far
        // the new worker got (sent, or even the reply's header): never the abort.
        EXPECT_TRUE(r->State() == S::Sending || r->State() == S::Sent || r->State() == S::HeaderReceived)
            << ToString(r->State());
        EXPECT_EQ(r->Retried(), 0);
        engine.Step(0.016f);
        EXPECT_EQ(engine.Routines().RunningCount(), 1u) << "the routine of the aborted send must end";
        EXPECT_FALSE(HttpRequestStatesExtensions::IsFinal(r->State())) << ToString(r->State());
    }
    // The last attempt runs to its end: its body is its own bytes alone.
    ASSERT_TRUE(Finish(r, 10.0));
    ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
    std::string expected(kBytes, '\0');
    for (int i = 0; i < kBytes; ++i) expected[static_cast<std::size_t>(i)] = static_cast<char>(i % 251);
    EXPECT_EQ(r->ResponseBody()->DownloadedLength(), kBytes);
    EXPECT_EQ(r->Progress()->TotalWrite(), kBytes);
    EXPECT_EQ(r->TotalRead(), kBytes);
    EXPECT_EQ(r->ResponseHash(), pf::Digest::Md5Hex(expected));
    ASSERT_TRUE(StepUntil([&] { return engine.Routines().RunningCount() == 0; }, 1.0));
}

TEST_F(HttpRequestTest, WrongStateOperationsRaiseWithTheStateName) {
    auto r = HttpRequestFactory::Open("get", server->url("/test/echo"));
    EXPECT_EQ(r->Method(), "GET");
    EXPECT_THROW(r->SetRequestHeader("Connection", "close"), pf::ArgumentException);
    EXPECT_THROW(r->SetRequestHeader("X-Bad", "a\r\nX-Injected: 1"), pf::ArgumentException);
    r->Send();
    try {
        r->Send();
        FAIL();
    } catch (const pf::InvalidOperationException& e) {
        // The routine's first step may already have seen the worker's "Sent".
        EXPECT_TRUE(r->State() == S::Sending || r->State() == S::Sent) << ToString(r->State());
        EXPECT_EQ(std::string(e.what()), "Not opened state : " + ToString(r->State()));
    }
    EXPECT_FALSE(r->ResponseText().has_value());
    EXPECT_THROW(r->DownloadTo("/tmp/x"), pf::InvalidOperationException);
    EXPECT_THROW(r->Open("GET", "http://x/"), pf::InvalidOperationException);
    EXPECT_THROW(r->Reset(), NotImplementedException);
    ASSERT_TRUE(Finish(r));

    // Adding a handler to a final request calls it once, at once.
    int calls = 0;
    EXPECT_EQ(r->AddOnStateChange([&](HttpRequest&) { ++calls; }), 0u);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(r->IsDisposed()); // without handlers a request never disposes itself
}

TEST_F(HttpRequestTest, OnlyHandlersStillListedAtTheFinalStateMakeTheRequestDisposeItself) {
    enum class Removed { Never, BeforeSend, WhileSending };
    struct Case {
        const char* name;
        int added;
        Removed removed; // the first handler, when it is removed
        bool disposed;
    };
    const Case cases[] = {
        {"no handler", 0, Removed::Never, false},
        {"one added and removed before the send", 1, Removed::BeforeSend, false},
        {"one added and removed while sending", 1, Removed::WhileSending, false},
        {"one kept", 1, Removed::Never, true},
        {"two added, one removed", 2, Removed::BeforeSend, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = HttpRequestFactory::Open("GET", server->url("/test/slow?ms=50"));
        int finalCalls = 0;
        std::vector<std::uint64_t> ids;
        for (int i = 0; i < c.added; ++i)
            ids.push_back(r->AddOnStateChange([&](HttpRequest& q) {
                if (HttpRequestStatesExtensions::IsFinal(q.State())) ++finalCalls;
            }));
        if (c.removed == Removed::BeforeSend) r->RemoveOnStateChange(ids.front());
        r->Send();
        if (c.removed == Removed::WhileSending) r->RemoveOnStateChange(ids.front());
        ASSERT_TRUE(Finish(r));
        EXPECT_EQ(r->State(), S::Done);
        EXPECT_EQ(r->IsDisposed(), c.disposed);
        EXPECT_EQ(finalCalls, c.disposed ? 1 : 0); // a handler still listed heard the end
        if (!c.disposed) {
            EXPECT_EQ(r->ResponseText(), std::string("slow")); // still the caller's to read and dispose
        }
    }
}

TEST_F(HttpRequestTest, DownloadToFileMovesTheBodyAndKeepsErrorBodiesInMemory) {
    dwtest::TempDir temp;
    const std::string target = temp / "echo.json";
    auto r = HttpRequestFactory::Open("GET", server->url("/test/echo"));
    r->DownloadTo(target);
    EXPECT_EQ(r->MaxRetry(), 0);
    EXPECT_EQ(r->TemporaryPath(), temp / "http-file-cache");
    ASSERT_TRUE(Finish(r));
    ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
    EXPECT_TRUE(pf::Files::Exists(target));
    EXPECT_EQ(pf::FromJson<HttpEcho>(pf::Files::ReadAllText(target)).method, "GET");
    EXPECT_TRUE(pf::Files::GetFiles(temp / "http-file-cache").empty());

    const std::string missing = temp / "missing.txt";
    auto e = HttpRequestFactory::Open("GET", server->url("/test/status/404"));
    e->DownloadTo(missing);
    ASSERT_TRUE(Finish(e));
    EXPECT_FALSE(pf::Files::Exists(missing));
    EXPECT_EQ(e->ResponseText(), std::string("status 404"));
    EXPECT_FALSE(e->ResponseBytes().has_value());
}

TEST_F(HttpRequestTest, BadAddressEndsInErrorWithoutThrowing) {
    auto r = NetHttpRequest::Create("GET", "ftp://127.0.0.1/file");
    EXPECT_NO_THROW(r->Send());
    EXPECT_EQ(r->State(), S::Error);
    EXPECT_NE(r->ExceptionText().find("not an http or https address"), std::string::npos);
}

// Callers recognise a peer that cannot be reached by .NET's status name.
TEST_F(HttpRequestTest, ARefusedConnectionIsAConnectFailure) {
    // Nothing listens on port 1; a POST is never retried, so the first attempt's failure is final.
    auto r = HttpRequestFactory::Post("http://127.0.0.1:1/refused", {});
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->State(), S::Error);
    EXPECT_NE(r->ExceptionText().find("System.Net.WebException: Error: ConnectFailure ("), std::string::npos)
        << r->ExceptionText();
}

TEST_F(HttpRequestTest, RetryRequestSendsTheStoredBodyAgain) {
    auto r = HttpRequestFactory::Open("POST", server->url("/test/echo"));
    r->SendText("payload", "text/plain");
    ASSERT_TRUE(Finish(r));
    r->Dispose();
    r->RetryRequst();
    ASSERT_TRUE(Finish(r));
    ASSERT_EQ(r->State(), S::Done);
    EXPECT_EQ(r->ResponseJson<HttpEcho>()->body, "payload");
}

// A back-end that reports a chosen status without a network, for statuses a
// real HTTP/1.1 peer cannot send (libcurl refuses status lines beyond three digits).
class ScriptedRequest : public HttpRequest {
public:
    int status = 200;
    static std::shared_ptr<ScriptedRequest> Make(const std::string& method, int status) {
        auto r = std::shared_ptr<ScriptedRequest>(new ScriptedRequest());
        r->status = status;
        r->Open(method, "http://scripted.invalid/");
        return r;
    }

protected:
    bool CanCache() const override { return false; }
    void InternalOpen(const std::optional<std::string>&, const std::optional<std::string>&) override {
        std::string encoding;
        bool toFile = false;
        HeaderTable headers;
        headers.Add("Content-Type", "text/plain");
        OnInternalHeaderReceived(status, headers, -1, encoding, toFile);
        OnInternalReceiveData("x", 1, 1);
        OnInternalFinishLoading("");
    }
    void InternalAbort() override {}
};

TEST_F(HttpRequestTest, ResultStateByStatusAndMethod) {
    struct Case {
        const char* method;
        int status;
        HttpResultStates want;
    };
    const Case cases[] = {
        {"GET", 200, HttpResultStates::OK},        {"GET", 299, HttpResultStates::OK},
        {"DELETE", 404, HttpResultStates::OK},     {"GET", 404, HttpResultStates::ClientError},
        {"GET", 302, HttpResultStates::Redirected}, {"GET", 500, HttpResultStates::ServerError},
        {"GET", 8999, HttpResultStates::ServerError}, {"GET", 9000, HttpResultStates::OK},
        {"POST", 9500, HttpResultStates::OK},      {"GET", 150, HttpResultStates::ServerError},
    };
    for (const auto& c : cases) {
        auto r = ScriptedRequest::Make(c.method, c.status);
        EXPECT_EQ(r->ResultState(), HttpResultStates::NotFinished);
        r->Send();
        engine.Step(0.016f);
        ASSERT_EQ(r->State(), S::Done) << c.status;
        EXPECT_EQ(r->ResultState(), c.want) << c.method << " " << c.status;
    }
}

} // namespace
