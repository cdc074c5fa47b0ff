// Replies a hostile peer can send an HTTP request: a body that trickles in
// for ever, bodies (plain or gzip) far larger than anything the game reads,
// and what the limits do at their edges.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "net/http/HttpResponseBody.h"
#include "net/http/NetHttpRequest.h"
#include "platform/lib/Files.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/net/LoopbackTest.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempDir.h"

using namespace Tolvane::Http;
using S = HttpRequestStates;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

class HostileReplyTest : public dwtest::LoopbackTest {
protected:
    void TearDown() override {
        HttpRequest::DeadlineMs = deadline;
        HttpRequest::DownloadDeadlineMs = downloadDeadline;
        HttpResponseBody::MaxMemoryBytes = maxMemory;
        NetHttpRequest::MaxInflatedBytes = maxInflated;
        LoopbackTest::TearDown();
    }

    // How many requests the peer saw under the key.
    int Hits(const std::string& key) {
        const pf::HttpResult result = pf::HttpGetSync(server->url("/test/hits?key=" + key));
        EXPECT_EQ(result.status, 200) << result.error;
        return static_cast<int>(pf::JsonValue::Parse(result.body).Get("hits").AsInt64());
    }
    bool FinishInternally(const std::shared_ptr<HttpRequest>& r) {
        return StepUntil([&] { return HttpRequestStatesExtensions::IsFinal(r->InternalState()); });
    }

    const int deadline = HttpRequest::DeadlineMs;
    const int downloadDeadline = HttpRequest::DownloadDeadlineMs;
    const std::int64_t maxMemory = HttpResponseBody::MaxMemoryBytes;
    const std::int64_t maxInflated = NetHttpRequest::MaxInflatedBytes;
    // Frozen, so the no-progress watch cannot be what ends a request here.
    pf::ManualWallClock clock{pf::WallClock::SystemUtcNowTicks()};
};

// ---- the deadline ------------------------------------------------------------

TEST_F(HostileReplyTest, ABodyTrickledInEndsAtTheDeadlineWithoutRetry) {
    // A byte every 300 ms never stalls long enough for the no-progress limits;
    // 30 of them would take 9 s.
    HttpRequest::DeadlineMs = 1000;
    const auto start = Clock::now();
    auto r = HttpRequestFactory::Get(server->url("/test/trickle?bytes=30&ms=300&key=deadline"));
    ASSERT_TRUE(Finish(r, 5.0)) << ToString(r->State()) << " " << r->ExceptionText();
    const auto took = Clock::now() - start;
    EXPECT_EQ(r->State(), S::TimedOut);
    EXPECT_EQ(r->ResultState(), HttpResultStates::TimedOut);
    EXPECT_EQ(r->ExceptionText(),
              "System.TimeoutException: The request took longer than its deadline of 1000 ms (HttpRequest::DeadlineMs)");
    EXPECT_GT(r->TotalRead(), 0);
    EXPECT_LT(r->TotalRead(), 30);
    EXPECT_GE(took, std::chrono::milliseconds(1000));
    EXPECT_LT(took, std::chrono::milliseconds(2500));
    EXPECT_EQ(r->Retried(), 0); // a GET may be retried once, but not past its deadline
    ASSERT_TRUE(FinishInternally(r));
    EXPECT_EQ(Hits("deadline"), 1);
    EXPECT_FALSE(r->ResponseText().has_value());
}

TEST_F(HostileReplyTest, ADownloadToAFileHasTheLongerDeadline) {
    // Four bytes 250 ms apart: about 750 ms in all.
    struct Case {
        const char* name;
        bool download;
        int deadlineMs, downloadDeadlineMs;
        S want;
        const char* setting; // named by the failure
    };
    const Case cases[] = {
        {"an API call past its deadline", false, 400, 10000, S::TimedOut, "HttpRequest::DeadlineMs"},
        {"a download within its own", true, 400, 10000, S::Done, nullptr},
        {"a download past its own", true, 10000, 400, S::TimedOut, "HttpRequest::DownloadDeadlineMs"},
    };
    dwtest::TempDir temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest::DeadlineMs = c.deadlineMs;
        HttpRequest::DownloadDeadlineMs = c.downloadDeadlineMs;
        auto r = HttpRequestFactory::Open("GET", server->url("/test/trickle?bytes=4&ms=250"));
        const std::string target = temp / "trickled.bin";
        if (c.download)
            r->DownloadTo(target);
        else
            r->Send();
        EXPECT_EQ(r->Deadline(), c.download ? c.downloadDeadlineMs : c.deadlineMs);
        ASSERT_TRUE(Finish(r, 5.0)) << ToString(r->State()) << " " << r->ExceptionText();
        EXPECT_EQ(r->State(), c.want) << r->ExceptionText();
        if (c.setting) {
            EXPECT_NE(r->ExceptionText().find(std::string("deadline of 400 ms (") + c.setting + ")"), std::string::npos)
                << r->ExceptionText();
        } else {
            EXPECT_EQ(r->ResponseBytes()->size(), 4u);
        }
        ASSERT_TRUE(FinishInternally(r));
        EXPECT_EQ(pf::Files::Exists(target), c.want == S::Done);
        if (pf::Files::Exists(target)) pf::Files::Delete(target);
    }
}

TEST_F(HostileReplyTest, ARetryDueAfterTheDeadlineIsNotSent) {
    HttpRequest::DeadlineMs = 200;
    auto r = HttpRequestFactory::Get(server->url("/test/flaky?key=deadline-retry"));
    ASSERT_TRUE(StepUntil([&] { return r->State() == S::Retrying; }));
    const auto sent = Clock::now();
    StepUntil([&] { return Clock::now() - sent > std::chrono::milliseconds(250); }, 1.0);
    clock.Advance(pf::TimeSpan::FromMilliseconds(760)); // the back-off is over
    engine.Step(0.016f);
    EXPECT_EQ(r->State(), S::TimedOut);
    EXPECT_EQ(r->InternalState(), S::TimedOut);
    EXPECT_EQ(r->Retried(), 0);
    EXPECT_NE(r->ExceptionText().find("deadline of 200 ms"), std::string::npos) << r->ExceptionText();
    ASSERT_TRUE(StepUntil([&] { return engine.Routines().RunningCount() == 0; }, 1.0));
}

// ---- bodies too large --------------------------------------------------------

TEST_F(HostileReplyTest, BodiesFarPastTheLimitsFailOnceWithBoundedMemory) {
    // Each announces or unpacks to 64 MiB or 1 GiB against limits of 1 MiB;
    // none may be held, inflated in full or fetched again.
    struct Case {
        const char* key;
        const char* path;
        bool toFile;
        std::int64_t memoryLimit, inflateLimit;
        const char* setting; // the limit the failure names
    };
    const Case cases[] = {
        {"announced", "/test/large?bytes=67108864", false, MiB, 1024 * MiB, "HttpResponseBody::MaxMemoryBytes"},
        {"chunked", "/test/large?bytes=67108864&chunked=1", false, MiB, 1024 * MiB,
         "HttpResponseBody::MaxMemoryBytes"},
        {"bomb-in-memory", "/test/gzipbomb?mib=1024", false, MiB, 1024 * MiB, "HttpResponseBody::MaxMemoryBytes"},
        {"bomb-inflate-limit", "/test/gzipbomb?mib=1024", false, 256 * MiB, MiB, "NetHttpRequest::MaxInflatedBytes"},
        {"bomb-to-file", "/test/gzipbomb?mib=1024", true, MiB, MiB, "NetHttpRequest::MaxInflatedBytes"},
    };
    dwtest::TempDir temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        HttpResponseBody::MaxMemoryBytes = c.memoryLimit;
        NetHttpRequest::MaxInflatedBytes = c.inflateLimit;
        const std::string target = temp / "bomb.json";
        const bool peakKnown = dwtest::ResetPeakResident();
        const std::size_t before = dwtest::ResidentBytes();

        auto r = HttpRequestFactory::Open("GET", server->url(std::string(c.path) + "&key=" + c.key));
        if (c.toFile)
            r->DownloadTo(target);
        else
            r->Send();
        ASSERT_TRUE(Finish(r, 10.0));
        ASSERT_TRUE(FinishInternally(r));

        EXPECT_EQ(r->State(), S::Error);
        EXPECT_EQ(r->ResultState(), HttpResultStates::Exception);
        EXPECT_EQ(r->ExceptionText().rfind("System.Net.Http.HttpRequestException: ", 0), 0u) << r->ExceptionText();
        EXPECT_NE(r->ExceptionText().find(std::string("1048576 bytes (") + c.setting + ")"), std::string::npos)
            << r->ExceptionText();
        EXPECT_EQ(r->Retried(), 0);
        EXPECT_EQ(Hits(c.key), 1); // a GET is retried once after other failures, never after this one
        EXPECT_FALSE(r->ResponseText().has_value());
        if (c.toFile) {
            EXPECT_FALSE(pf::Files::Exists(target));
            EXPECT_TRUE(pf::Files::GetFiles(temp / "http-file-cache").empty()); // the partial file is gone
        }
        if (peakKnown) {
            const std::size_t peak = dwtest::PeakResidentBytes();
            EXPECT_LT(peak > before ? peak - before : 0, static_cast<std::size_t>(48 * MiB)) << "peak " << peak;
        }
    }
}

// A body without a length grows as it comes; it must not hold about twice
// the limit on its way to being refused. (Once whole it is joined into one
// buffer; what that holds for a moment depends on the allocator, so only the
// refusal's peak is measured.)
TEST_F(HostileReplyTest, ABodyWithoutALengthHoldsLittleMoreThanTheLimit) {
    // Just past a doubling (32 MiB), where a growing buffer copies itself.
    constexpr std::int64_t kLimit = 33 * MiB;
    struct Case {
        const char* name;
        std::int64_t bytes;
        bool ok;
    };
    const Case cases[] = {
        {"past the limit", 48 * MiB, false},
        {"within the limit", 33 * MiB, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponseBody::MaxMemoryBytes = kLimit;
        const bool peakKnown = dwtest::ResetPeakResident();
        const std::size_t before = dwtest::ResidentBytes();
        {
            auto r = HttpRequestFactory::Get(
                server->url("/test/large?chunked=1&bytes=" + std::to_string(c.bytes) + "&key=nolength"));
            ASSERT_TRUE(Finish(r, 30.0));
            ASSERT_TRUE(FinishInternally(r));
            ASSERT_EQ(r->State(), c.ok ? S::Done : S::Error) << r->ExceptionText();
            if (c.ok)
                EXPECT_EQ(r->ResponseBody()->DownloadedLength(), c.bytes);
            else
                EXPECT_NE(r->ExceptionText().find("HttpResponseBody::MaxMemoryBytes"), std::string::npos);
        }
        if (peakKnown && !c.ok) {
            const std::size_t peak = dwtest::PeakResidentBytes();
            EXPECT_LT(peak > before ? peak - before : 0, static_cast<std::size_t>(kLimit + 12 * MiB))
                << "peak " << peak;
        }
    }
}

TEST_F(HostileReplyTest, TheLimitsHoldABodyOfExactlyTheirSize) {
    // The sizes of the peer's gzip file, packed and plain, from its own headers.
    auto probe = HttpRequestFactory::Get(server->url("/test/gzipfile"));
    ASSERT_TRUE(Finish(probe));
    ASSERT_EQ(probe->State(), S::Done) << probe->ExceptionText();
    const std::int64_t plain = std::stoll(probe->GetResponseHeader("X-Plain-Length").value());
    const std::int64_t packed = std::stoll(probe->GetResponseHeader("X-Packed-Length").value());
    ASSERT_GT(plain, packed);

    enum Limit { Memory, Inflated };
    struct Case {
        const char* name;
        std::string path;
        Limit limit;
        std::int64_t value;
        bool ok;
    };
    const Case cases[] = {
        {"announced, at the limit", "/test/large?bytes=100000", Memory, 100000, true},
        {"announced, one past", "/test/large?bytes=100000", Memory, 99999, false},
        {"chunked, at the limit", "/test/large?bytes=100000&chunked=1", Memory, 100000, true},
        {"chunked, one past", "/test/large?bytes=100000&chunked=1", Memory, 99999, false},
        {"inflated, at the inflate limit", "/test/gzipfile", Inflated, plain, true},
        {"inflated, one past the inflate limit", "/test/gzipfile", Inflated, plain - 1, false},
        {"inflated, at the memory limit", "/test/gzipfile", Memory, plain, true},
        {"inflated, one past the memory limit", "/test/gzipfile", Memory, plain - 1, false},
        // What counts for an inflated body is what it inflates to, not what came in.
        {"packed size within, inflated past", "/test/gzipfile", Memory, packed, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponseBody::MaxMemoryBytes = c.limit == Memory ? c.value : maxMemory;
        NetHttpRequest::MaxInflatedBytes = c.limit == Inflated ? c.value : maxInflated;
        auto r = HttpRequestFactory::Get(server->url(c.path));
        ASSERT_TRUE(Finish(r));
        ASSERT_EQ(r->State(), c.ok ? S::Done : S::Error) << r->ExceptionText();
        if (c.ok) {
            EXPECT_EQ(r->ResponseBody()->DownloadedLength(), c.value);
        } else {
            EXPECT_NE(r->ExceptionText().find("limit of " + std::to_string(c.value) + " bytes"), std::string::npos)
                << r->ExceptionText();
            EXPECT_EQ(r->Retried(), 0);
        }
        ASSERT_TRUE(FinishInternally(r));
    }
}

} // namespace
