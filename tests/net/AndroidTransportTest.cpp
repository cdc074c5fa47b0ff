#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/log/ZuFirebase.h"
#include "net/http/AndroidHttpKeepAlive.h"
#include "net/http/AndroidHttpRequest.h"
#include "net/http/AndroidHttpResponseCache.h"
#include "net/http/AndroidOsBuild.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemInfo.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/lib/TcpListener.h"
#include "tests/net/JavaHttpStack.h"
#include "tests/net/LoopbackTest.h"

using namespace Tolvane::Http;
using Tolvane::Android::AndroidOsBuild;
using S = HttpRequestStates;

namespace {

// The Android transport against the development server: the Java side is
// dwtest::JavaHttpStack, which does the exchange over a real socket.
class AndroidTransportTest : public dwtest::LoopbackTest {
protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        // The response cache builds its folder from this path when it is first used, so the path
        // has to be set before any test touches the cache.
        pf::Application::SetTemporaryCachePath("/data/user/0/game/cache");
        Device(30);
    }
    // The bridge, the device level and both switches are process-wide, so each is put back here;
    // otherwise the next test would start with this one's decisions.
    void TearDown() override {
        java.reset();
        pf::android::Bridge::Reset();
        pf::SystemInfo::Reset();
        AndroidHttpKeepAlive::ResetForTests();
        AndroidHttpResponseCache::ResetForTests();
        LoopbackTest::TearDown();
    }

    // A fresh device of that SDK level; the switches decide again on their next use.
    void Device(int sdk) {
        // A new stack starts its counters from zero, which lets tests expect exact numbers of
        // installs and threads. Without the two resets below, the switches would keep what they
        // decided for the previous level.
        java.reset();
        java.emplace();
        pf::SystemInfo::SetSdkLevel(sdk);
        AndroidHttpKeepAlive::ResetForTests();
        AndroidHttpResponseCache::ResetForTests();
    }

    // The request headers the peer received, name to value.
    static pf::OrderedMap<std::string, std::string> SentHeaders(HttpRequest& r) {
        // The echo reply lists the headers as pairs, so element 0 of each entry is the name and
        // element 1 the value.
        pf::OrderedMap<std::string, std::string> out;
        auto list = pf::JsonValue::Parse(r.ResponseText().value()).Get("headers");
        for (std::size_t i = 0; i < list.Size(); ++i) out.Set(list.At(i).At(0).AsString(), list.At(i).At(1).AsString());
        return out;
    }

    // Finish waits for the request, this for the Java threads behind it. Disconnecting is seen
    // only after the thread has ended.
    bool ThreadsEnd() {
        return StepUntil([&] { return !java->AnyThreadAlive(); });
    }

    // Optional so that a test can take the Java side away and run as if off Android.
    std::optional<dwtest::JavaHttpStack> java;
};

TEST_F(AndroidTransportTest, SdkLevelComesFromTheDevice) {
    Device(23);
    EXPECT_EQ(AndroidOsBuild::SDK_INT(), 23);
    EXPECT_EQ(AndroidOsBuild::GetVersionCode("FROYO"), 8);
    // Off Android the bridge answers nothing and the failure reaches the caller.
    java.reset();
    pf::android::Bridge::Reset();
    EXPECT_THROW(AndroidOsBuild::SDK_INT(), pf::android::AndroidJavaException);
}

TEST_F(AndroidTransportTest, ResponseCacheIsInstalledFromLevel18OnFirstUse) {
    // Levels 17 and 18 sit on either side of the limit; 30 is the level SetUp uses.
    const struct {
        int sdk;
        bool offered;
    } cases[] = {{17, false}, {18, true}, {30, true}};
    std::vector<std::string> lines;
    // The handler below sees the device line only while the mirror is on, so both are switched
    // back at the end.
    ZuFirebase::SetEngineLogMirror(true);
    const auto handler = pf::AddLogHandler(
        [&](const std::string& text, const std::string&, pf::LogType) { lines.push_back(text); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sdk);
        Device(c.sdk);
        // Cleared after the device change, so the count below covers this level's first use alone.
        lines.clear();
        auto r = AndroidHttpRequest::Create("GET", server->url("/test/echo"));
        r->SetUseCaches(true); // the first use
        EXPECT_EQ(r->UseCaches(), c.offered);
        EXPECT_EQ(AndroidHttpResponseCache::EnabledCache(), c.offered);
        // Exactly one line, although the switch has been asked several times by now: the level is
        // looked at once and the answer kept. For level 17 the line reads "[Device] 17 || [JELLY
        // BEAN] 18".
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "[Device] " + std::to_string(c.sdk) + " || [JELLY BEAN] 18"), 1);
        const auto cache = java->Cache();
        EXPECT_EQ(cache.installed, c.offered);
        EXPECT_EQ(cache.installs, c.offered ? 1 : 0);
        if (c.offered) {
            // 30 MiB: 30 * 1024 * 1024 = 31457280.
            EXPECT_EQ(cache.maxSize, 31457280);
            EXPECT_EQ(cache.folder, pf::Files::Combine("/data/user/0/game/cache", "http"));
            EXPECT_EQ(AndroidHttpResponseCache::GetMaxSize(), 31457280);
        } else {
            EXPECT_EQ(AndroidHttpResponseCache::GetMaxSize(), 0);
            AndroidHttpResponseCache::SetEnabled(true); // nothing to install on this level
            AndroidHttpResponseCache::Install("/elsewhere", 10);
            EXPECT_FALSE(AndroidHttpResponseCache::Enabled());
            EXPECT_EQ(java->Cache().installs, 0);
        }
    }
    // The handler holds a reference to the local list of lines, so it must be gone before the test
    // returns.
    pf::RemoveLogHandler(handler);
    ZuFirebase::SetEngineLogMirror(false);
}

TEST_F(AndroidTransportTest, AnInstalledCacheIsTakenAsItIs) {
    // Has to come before the first use. Enabled() then finds a cache in place and takes over its
    // size and folder, and the install count stays at 0.
    java->PreinstallCache("/other/http", 1000);
    EXPECT_TRUE(AndroidHttpResponseCache::Enabled());
    EXPECT_EQ(AndroidHttpResponseCache::MaxSize(), 1000);
    EXPECT_EQ(java->Cache().installs, 0);
    EXPECT_EQ(java->Cache().folder, "/other/http");
}

TEST_F(AndroidTransportTest, CacheSwitchesActOnlyOnAChange) {
    // This first use installs the cache, so the SetEnabled(true) after it is no change and the
    // count stays at 1.
    EXPECT_TRUE(AndroidHttpResponseCache::Enabled());
    AndroidHttpResponseCache::SetEnabled(true);
    EXPECT_EQ(java->Cache().installs, 1);

    AndroidHttpResponseCache::SetMaxSize(AndroidHttpResponseCache::HttpCacheSize); // the same: nothing
    EXPECT_EQ(java->Cache().closes, 0);
    AndroidHttpResponseCache::SetMaxSize(5000); // while enabled: closed and installed again
    EXPECT_EQ(java->Cache().closes, 1);
    EXPECT_EQ(java->Cache().installs, 2);
    EXPECT_EQ(java->Cache().maxSize, 5000);

    AndroidHttpResponseCache::SetEnabled(false);
    EXPECT_FALSE(java->Cache().installed);
    EXPECT_EQ(java->Cache().closes, 2);
    AndroidHttpResponseCache::SetMaxSize(7000); // disabled: kept for the next install only
    EXPECT_EQ(java->Cache().installs, 2);
    AndroidHttpResponseCache::SetEnabled(true);
    EXPECT_EQ(java->Cache().maxSize, 7000);

    AndroidHttpResponseCache::Delete();
    EXPECT_FALSE(AndroidHttpResponseCache::Enabled());
    EXPECT_EQ(java->Cache().deletes, 1);
    // Delete has already removed the cache, and it counts as a delete, not as a close. The closes
    // therefore stay at 2: one from the size change, one from switching off.
    AndroidHttpResponseCache::Close(); // none installed: nothing to close
    EXPECT_EQ(java->Cache().closes, 2);
}

TEST_F(AndroidTransportTest, KeepAliveFollowsTheLevelAndWritesTheProperty) {
    // Level 7 decides for off and writes that to the Java property at once. Level 8 decides for
    // on, which is the starting state, so the property stays unset.
    Device(7); // below FROYO
    EXPECT_FALSE(AndroidHttpKeepAlive::Enabled());
    EXPECT_EQ(java->SystemProperty("http.keepAlive"), std::string("false"));
    AndroidHttpKeepAlive::SetEnabled(true);
    EXPECT_EQ(java->SystemProperty("http.keepAlive"), std::string("true"));

    Device(8);
    EXPECT_TRUE(AndroidHttpKeepAlive::Enabled());
    EXPECT_EQ(java->SystemProperty("http.keepAlive"), std::nullopt); // no change, nothing written
}

TEST_F(AndroidTransportTest, ExchangeSetsUpTheJavaConnection) {
    auto r = AndroidHttpRequest::Create("PUT", server->url("/test/echo"));
    r->SetRequestHeader("X-Custom", "v");
    r->SetTimeout(5000);
    r->Send(std::vector<std::uint8_t>{1, 2, 3, 4, 5}, "application/octet-stream");
    ASSERT_TRUE(Finish(r));
    ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
    EXPECT_EQ(r->StatusCode(), 200);

    auto reply = pf::JsonValue::Parse(r->ResponseText().value());
    EXPECT_EQ(reply.Get("method").AsString(), "PUT");
    EXPECT_EQ(reply.Get("bodyLength").AsInt64(), 5);
    auto sent = SentHeaders(*r);
    EXPECT_EQ(sent.At("X-Custom"), "v");
    EXPECT_EQ(sent.At("Content-Length"), "5");
    EXPECT_EQ(sent.At("Content-Type"), "application/octet-stream");
    EXPECT_EQ(sent.At("Connection"), "Keep-Alive");
    EXPECT_EQ(sent.At("Cache-Control"), "no-cache"); // caches are off unless asked for
    // rfind with position 0 tests for a prefix, so a charset after the type is accepted.
    EXPECT_EQ(r->GetResponseHeader("Content-Type").value().rfind("application/json", 0), 0u);

    const auto connections = java->Connections();
    ASSERT_EQ(connections.size(), 1u);
    EXPECT_EQ(connections[0].method, "PUT");
    // Both Java timeouts are the request's 5000 ms plus 1000, which leaves the request's own watch
    // due first.
    EXPECT_EQ(connections[0].connectTimeout, 6000);
    EXPECT_EQ(connections[0].readTimeout, 6000);
    EXPECT_EQ(java->DefaultUseCaches(), false);
    ASSERT_TRUE(ThreadsEnd());
    // The list is fetched again because the earlier one is a snapshot taken before the thread had
    // ended.
    EXPECT_TRUE(java->Connections()[0].disconnected);
    EXPECT_EQ(java->ThreadsStarted(), 1);
}

TEST_F(AndroidTransportTest, NoTimeoutLeavesTheJavaDefaultsAndCachesMaySkipNoCache) {
    auto r = AndroidHttpRequest::Create("GET", server->url("/test/echo"));
    r->SetTimeout(0);
    r->SetUseCaches(true); // level 30: the cache is installed, so caching is allowed
    r->Send();
    ASSERT_TRUE(Finish(r));
    ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
    EXPECT_FALSE(SentHeaders(*r).ContainsKey("Cache-Control"));
    // A timeout of 0 stays 0, with no 1000 ms added; to a Java connection 0 means no limit.
    EXPECT_EQ(java->Connections().at(0).connectTimeout, 0);
    EXPECT_EQ(java->DefaultUseCaches(), true);
}

TEST_F(AndroidTransportTest, KeepAliveSwitchedOffSendsConnectionClose) {
    AndroidHttpKeepAlive::SetEnabled(false);
    auto r = AndroidHttpRequest::Create("GET", server->url("/test/echo"));
    r->SetKeepAlive(true); // the stack's switch wins
    EXPECT_FALSE(r->KeepAlive());
    r->Send();
    ASSERT_TRUE(Finish(r));
    ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
    EXPECT_EQ(SentHeaders(*r).At("Connection"), "Close");
}

TEST_F(AndroidTransportTest, ErrorRepliesKeepTheirBodies) {
    // An HTTP error status is still a completed exchange: the state is Done, the body is readable
    // and no retry is spent. Error is kept for exchanges that fail.
    for (int code : {404, 503}) {
        SCOPED_TRACE(code);
        auto r = AndroidHttpRequest::Create("GET", server->url("/test/status/" + std::to_string(code)));
        r->Send();
        ASSERT_TRUE(Finish(r));
        ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
        EXPECT_EQ(r->StatusCode(), code);
        EXPECT_EQ(r->ResponseText(), "status " + std::to_string(code));
        EXPECT_EQ(r->Retried(), 0);
    }
}

TEST_F(AndroidTransportTest, GzipFileIsInflatedAndCountedCompressed) {
    // The same checks on a small and a much larger body. The start, the end and the full length
    // are compared, so a lost tail would show.
    for (const char* path : {"/test/gzipfile", "/test/gzipfile?items=200000"}) {
        SCOPED_TRACE(path);
        auto r = AndroidHttpRequest::Create("GET", server->url(path));
        r->Send();
        ASSERT_TRUE(Finish(r));
        ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
        const std::string text = r->ResponseText().value();
        EXPECT_EQ(text.rfind("{\"name\":\"gzip file\"", 0), 0u);
        EXPECT_EQ(text.substr(text.size() - 2), "]}");
        EXPECT_EQ(std::to_string(text.size()), r->GetResponseHeader("X-Plain-Length").value());
        // What the inflater consumed: the packed body without the gzip header
        // and trailer it reads itself, at most all of it.
        const std::int64_t packed = std::stoll(r->GetResponseHeader("X-Packed-Length").value());
        // The upper bound rules out counting inflated bytes, the lower one a count that stops
        // early. With 1001 packed bytes, 501 to 1001 would pass.
        EXPECT_GT(r->TotalRead(), packed / 2);
        EXPECT_LE(r->TotalRead(), packed);
    }
}

TEST_F(AndroidTransportTest, TruncatedGzipFailsWithTheJavaError) {
    auto r = AndroidHttpRequest::Create("GET", server->url("/test/gzipfile?cut=20"));
    // Without retries the error text is that of the only attempt.
    r->SetMaxRetry(0);
    r->Send();
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->State(), S::Error);
    EXPECT_NE(r->ExceptionText().find("java.util.zip.ZipException"), std::string::npos) << r->ExceptionText();
}

TEST_F(AndroidTransportTest, ChunkedAndSizedBodiesArriveWhole) {
    std::string expected(300000, '\0');
    // Byte i is i % 251, so byte 250 is 250, byte 251 is 0 again and byte 300 is 49. As 251 is
    // prime, the pattern doesn't line up with power-of-two blocks, and a lost, doubled or swapped
    // block changes the hash.
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<char>(i % 251);
    for (const char* path : {"/test/large?bytes=300000", "/test/large?bytes=300000&chunked=1"}) {
        SCOPED_TRACE(path);
        auto r = AndroidHttpRequest::Create("GET", server->url(path));
        r->SetComputeHash(true);
        r->Send();
        ASSERT_TRUE(Finish(r));
        ASSERT_EQ(r->State(), S::Done) << r->ExceptionText();
        EXPECT_EQ(r->ResponseBody()->DownloadedLength(), 300000);
        EXPECT_EQ(r->ResponseHash(), pf::Digest::Md5Hex(expected));
        // Also 300000 for the chunked reply: the chunk framing is not counted.
        EXPECT_EQ(r->TotalRead(), 300000);
    }
}

TEST_F(AndroidTransportTest, AbortInterruptsTheJavaThread) {
    auto r = AndroidHttpRequest::Create("GET", server->url("/test/stall?bytes=10"));
    r->SetTimeout(0); // no watch of its own: only the abort ends it
    r->Send();
    // Once the ten bytes are in, the server sends nothing more, so the abort meets a thread that
    // is waiting for data.
    ASSERT_TRUE(StepUntil([&] { return r->TotalRead() == 10; }));
    r->Abort();
    EXPECT_EQ(r->State(), S::Aborted);
    // State() reports the abort at once, while InternalState() follows only when the attempt
    // itself has ended. The exception text is read after that.
    ASSERT_TRUE(StepUntil([&] { return r->InternalState() == S::Aborted; }));
    ASSERT_TRUE(ThreadsEnd());
    EXPECT_NE(r->ExceptionText().find("InterruptedIOException"), std::string::npos) << r->ExceptionText();
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(AndroidTransportTest, AResendAtOnceAfterAbortIsNotTouchedByTheInterruptedThread) {
    auto r = AndroidHttpRequest::Create("GET", server->url("/test/stall?bytes=10"));
    r->SetTimeout(0);
    r->SetMaxRetry(0); // a stray abort report would end the request, not start a retry
    r->Send();
    ASSERT_TRUE(StepUntil([&] { return r->TotalRead() == 10; }));
    r->Abort();
    r->RetryRequst(); // while the first thread still winds down
    // The first attempt had also read ten bytes, so the count of started threads is needed to tell
    // that the second one is under way.
    ASSERT_TRUE(StepUntil([&] { return java->ThreadsStarted() == 2 && r->TotalRead() == 10; }));
    // The first thread's abort report went nowhere: the new attempt still runs.
    StepUntil([] { return false; }, 0.3); // time for the first thread to see its interrupt and report
    EXPECT_FALSE(HttpRequestStatesExtensions::IsFinal(r->State())) << ToString(r->State());
    EXPECT_EQ(java->ThreadsStarted(), 2);
    r->Abort();
    ASSERT_TRUE(ThreadsEnd());
    EXPECT_EQ(r->State(), S::Aborted);
}

TEST_F(AndroidTransportTest, StallIsRetriedOnceThenTimesOut) {
    auto r = AndroidHttpRequest::Create("GET", server->url("/test/stall?bytes=10"));
    // Each attempt gets its own 300 ms. The first runs out and uses the one retry this request has
    // by default, the second ends it as TimedOut: two threads, one retry. The 10 seconds given to
    // Finish leave ample room for both.
    r->SetTimeout(300);
    r->Send();
    ASSERT_TRUE(Finish(r, 10.0));
    EXPECT_EQ(r->State(), S::TimedOut) << r->ExceptionText();
    EXPECT_EQ(r->Retried(), 1);
    EXPECT_EQ(java->ThreadsStarted(), 2);
    ASSERT_TRUE(ThreadsEnd());
}

TEST_F(AndroidTransportTest, RefusedConnectionIsAnError) {
    // Bound for a moment to find a free port, then let go.
    int port = 0;
    {
        pf::TcpListener probe;
        // Port 0 lets the system choose a free port. The number is read before the listener stops,
        // and the request then finds nobody listening there.
        probe.start("127.0.0.1", 0);
        port = probe.port();
        probe.stop();
    }
    auto r = AndroidHttpRequest::Create("GET", "http://127.0.0.1:" + std::to_string(port) + "/x");
    r->SetMaxRetry(0);
    r->Send();
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->State(), S::Error);
    EXPECT_NE(r->ExceptionText().find("java.net.ConnectException"), std::string::npos) << r->ExceptionText();
}

TEST_F(AndroidTransportTest, OffAndroidASendEndsInErrorWithoutThrowing) {
    java.reset();
    pf::android::Bridge::Reset();
    auto r = AndroidHttpRequest::Create("GET", server->url("/test/echo"));
    // The failure at the bridge is caught within Send and becomes the request's state. It is final
    // as soon as Send returns, so no frames are stepped here.
    EXPECT_NO_THROW(r->Send());
    EXPECT_EQ(r->State(), S::Error);
    EXPECT_NE(r->ExceptionText().find("not available on this platform"), std::string::npos) << r->ExceptionText();
}

} // namespace
