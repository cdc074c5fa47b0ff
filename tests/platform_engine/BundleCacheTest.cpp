/*
 * Follows an asset bundle from its address through the versioned disk cache to an open
 * AssetBundle, and checks the 128-bit hash that names a version. The cache tests call Caching
 * directly, while the fetch tests start a local server over a temporary folder. A request finishes
 * only when frames are run, even if its bundle is already cached, so tests send it and then step
 * until it is done. The cache folder and the main-thread queue are static settings, which the
 * fixture sets up and puts back.
 */
#include "platform/engine/BundleCache.h"

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextAsset.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/MainThreadQueue.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"
#include "tests/platform_engine/ErrorCaptureTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace assettest {
using Entries = dwtest::ZipEntries;
using dwtest::WriteZip;
// The sample bundle of AssetBundleTest.cpp.
Entries SampleBundle(const std::string& bundleName);
} // namespace assettest

namespace pf {
namespace {

const Hash128 kV1 = Hash128::Parse("0123456789abcdef0123456789abcdef");
const Hash128 kV2 = Hash128::Parse("ffffffffffffffffffffffffffff0001");

TEST(Hash128Test, ParsesAndPrintsThirtyTwoHexDigits) {
    EXPECT_EQ(Hash128::Parse("0123456789ABCDEF0123456789abcdef").ToString(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(Hash128::Parse("0123456789ABCDEF0123456789abcdef"), kV1);
    EXPECT_TRUE(kV1.IsValid());
    EXPECT_FALSE(Hash128().IsValid());
    EXPECT_EQ(Hash128().ToString(), std::string(32, '0'));
    // 31 and 33 digits fail on length; the two strings of 32 characters fail on a g and on a
    // leading space. Parse throws where TryParse returns an empty optional.
    for (const char* bad : {"", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdef0",
                            "0123456789abcdef0123456789abcdeg", " 123456789abcdef0123456789abcdef"}) {
        EXPECT_THROW(Hash128::Parse(bad), FormatException) << bad;
        EXPECT_FALSE(Hash128::TryParse(bad).has_value()) << bad;
    }
}

class BundleCacheTest : public enginetest::ErrorCaptureTest {
protected:
    void SetUp() override {
        ErrorCaptureTest::SetUp();
        Caching::SetCacheFolder(cache_.path() + "/cache");
        BundleRequest::SetMainThreadQueue(&queue_);
    }
    // Open bundles are unloaded while the cache folder is still set, and the queue pointer is
    // cleared before queue_ dies with the fixture.
    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        BundleRequest::SetMainThreadQueue(nullptr);
        Caching::SetCacheFolder({});
        ErrorCaptureTest::TearDown();
    }

    // One frame: the engine drains the queue, then pumps the loads.
    void Frame() {
        queue_.Drain();
        AssetLoader::Pump();
    }
    // The fetch runs on a worker: run frames until it is done (bounded).
    void RunUntilDone(BundleRequest& request) {
        // A stuck request fails the test after 20 s instead of hanging it. The ASSERT leaves only
        // this helper, so the calling test goes on to its own checks.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::yield();
        }
        ASSERT_TRUE(request.IsDone());
    }

    dwtest::TempDir cache_;
    MainThreadQueue queue_;
};

TEST_F(BundleCacheTest, VersionsAreCachedMarkedAndCleared) {
    EXPECT_TRUE(Caching::Ready());
    const std::string address = "http://cdn.example/Android/LobbyBG.bundle?t=1";
    EXPECT_FALSE(Caching::IsVersionCached(address, kV1));
    EXPECT_FALSE(Caching::MarkAsUsed(address, kV1));

    // The folder path and the query are dropped, so both calls store under LobbyBG.bundle, as two
    // versions of one bundle.
    Caching::Store(address, kV1, {1, 2, 3});
    Caching::Store("LobbyBG.bundle", kV2, {4});
    EXPECT_TRUE(Caching::IsVersionCached(address, kV1));
    EXPECT_TRUE(Caching::IsVersionCached("LobbyBG.bundle", kV1)); // the address and its bare name agree
    EXPECT_FALSE(Caching::IsVersionCached("Other.bundle", kV1));
    EXPECT_EQ(Caching::CachedPath(address, kV1),
              cache_.path() + "/cache/LobbyBG.bundle/0123456789abcdef0123456789abcdef/bundle");
    EXPECT_TRUE(Caching::MarkAsUsed(address, kV1));
    EXPECT_EQ(Caching::GetCachedVersions(address), (std::vector<Hash128>{kV1, kV2}));

    EXPECT_TRUE(Caching::ClearOtherCachedVersions(address, kV2));
    EXPECT_EQ(Caching::GetCachedVersions(address), (std::vector<Hash128>{kV2}));
    EXPECT_FALSE(Caching::ClearOtherCachedVersions("Never.bundle", kV2));
    EXPECT_TRUE(Caching::ClearAllCachedVersions(address));
    EXPECT_TRUE(Caching::GetCachedVersions(address).empty());
}

TEST_F(BundleCacheTest, AddressesThatWouldLeaveTheCacheAreRefused) {
    // The name becomes a folder inside the cache, so it must not be missing, be . or .., or hold
    // backslashes. The query is cut first, so .?q is refused as a dot.
    for (const char* bad : {"http://cdn.example/", "http://cdn.example/..", "..", "", "a\\..\\b", "http://x/.?q"}) {
        EXPECT_THROW(Caching::BundleName(bad), ArgumentException) << bad;
        EXPECT_THROW(Caching::Store(bad, kV1, {1}), ArgumentException) << bad;
    }
    // A refused address fails its request on a later frame, not by throwing.
    auto request = BundleRequest::GetAssetBundle("http://cdn.example/..", kV1);
    request->SendWebRequest();
    EXPECT_FALSE(request->IsDone());
    Frame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Error().empty());
    EXPECT_EQ(request->GetContent(), nullptr);
}

class BundleFetchTest : public BundleCacheTest {
protected:
    void SetUp() override {
        BundleCacheTest::SetUp();
        Files::CreateDirectory(content_ / "static");
        assettest::WriteZip(content_ / "static/Lobby.bundle", assettest::SampleBundle("lobby"));
        // Only the ZIP signature is right, so the file starts like an archive and then fails.
        Files::WriteAllText(content_ / "static/Broken.bundle", "PK\x03\x04 but nothing after");
        // Whole as the bytes arrive, up to the directory, which cannot be
        // opened without its end record.
        auto bytes = Files::ReadAllBytes(content_ / "static/Lobby.bundle");
        // A ZIP end record with no comment is 22 bytes long, so this cuts off exactly that record.
        bytes.resize(bytes.size() - 22);
        Files::WriteAllBytes(content_ / "static/NoEnd.bundle", bytes);
        server_ = std::make_unique<dwtest::DevServer>(std::string(), std::vector<std::string>{"--content", content_.path()});
    }
    void TearDown() override {
        server_.reset();
        BundleCacheTest::TearDown();
    }
    dwtest::TempDir content_;
    std::unique_ptr<dwtest::DevServer> server_;
};

TEST_F(BundleFetchTest, VersionedFetchStoresTheBundleAndTheNextRequestUsesTheCache) {
    const std::string url = server_->url("/static/Lobby.bundle");
    // The hash files the bundle under a version. The last argument is a checksum: 0 is accepted
    // here, where 12345 is refused further down.
    auto request = BundleRequest::GetAssetBundle(url, kV1, 0);
    request->SendWebRequest();
    EXPECT_FALSE(request->IsDone());
    RunUntilDone(*request);
    ASSERT_TRUE(request->Error().empty()) << request->Error();
    EXPECT_FALSE(request->FromCache());
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    AssetBundle* bundle = request->GetContent();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("intro")->Text(), "@line one");
    EXPECT_TRUE(Caching::IsVersionCached(url, kV1));
    EXPECT_FALSE(Caching::IsVersionCached(url, kV2));

    // Cached now: no network, done on the next frame.
    bundle->Unload(true);
    server_.reset();
    auto again = BundleRequest::GetAssetBundle(url, kV1, 0);
    again->SendWebRequest();
    EXPECT_FALSE(again->IsDone());
    // Pump alone is enough, without draining the queue, because a cached copy needs no result from
    // a worker. Even so, a cache hit is not done inside SendWebRequest.
    AssetLoader::Pump();
    ASSERT_TRUE(again->IsDone());
    EXPECT_TRUE(again->FromCache());
    ASSERT_NE(again->GetContent(), nullptr);
    EXPECT_TRUE(again->GetContent()->Contains("LobbyBG_01.png"));
}

TEST_F(BundleFetchTest, ACachedCopyThatNoLongerOpensIsDroppedAndFetchedAgainWhileAWholeOneStays) {
    const std::string url = server_->url("/static/Lobby.bundle");
    auto first = BundleRequest::GetAssetBundle(url, kV1, 0);
    first->SendWebRequest();
    RunUntilDone(*first);
    ASSERT_NE(first->GetContent(), nullptr) << first->Error();

    // Whole, but the same bundle is open: the request fails and the copy stays.
    auto twice = BundleRequest::GetAssetBundle(url, kV1, 0);
    twice->SendWebRequest();
    RunUntilDone(*twice);
    // FromCache tells where the bytes came from, not whether the bundle opened, so it is true
    // beside a null content.
    EXPECT_TRUE(twice->FromCache());
    EXPECT_EQ(twice->GetContent(), nullptr);
    EXPECT_TRUE(Caching::IsVersionCached(url, kV1));
    // Closed here so that the failures below come from the damage and not from a bundle still
    // open.
    first->GetContent()->Unload(true);

    // Cut short on disk, then with a checksum it does not have: each time the
    // request fails, the copy leaves the cache and the next request fetches
    // the bundle again.
    const std::string path = Caching::CachedPath(url, kV1);
    const auto whole = Files::ReadAllBytes(path);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::uint32_t crc;
    };
    // The first case loses its last 22 bytes, the end record, and passes 0 as checksum; the second
    // keeps all its bytes, so only the wrong checksum can fail it.
    for (const Case& c : {Case{"cut short", {whole.begin(), whole.end() - 22}, 0}, Case{"another crc", whole, 12345}}) {
        SCOPED_TRACE(c.what);
        // Overwrites the cached file in place, so the cache still lists the version and the
        // request takes this copy.
        Files::WriteAllBytes(path, c.bytes);
        auto damaged = BundleRequest::GetAssetBundle(url, kV1, c.crc);
        damaged->SendWebRequest();
        RunUntilDone(*damaged);
        EXPECT_TRUE(damaged->FromCache());
        EXPECT_EQ(damaged->GetContent(), nullptr);
        EXPECT_NE(damaged->Error().find("dropped from the cache"), std::string::npos) << damaged->Error();
        EXPECT_FALSE(Caching::IsVersionCached(url, kV1));
        EXPECT_TRUE(Caching::GetCachedVersions(url).empty());

        auto again = BundleRequest::GetAssetBundle(url, kV1, 0);
        again->SendWebRequest();
        RunUntilDone(*again);
        EXPECT_FALSE(again->FromCache());
        ASSERT_NE(again->GetContent(), nullptr) << again->Error();
        EXPECT_EQ(Files::ReadAllBytes(path), whole);
        again->GetContent()->Unload(true);
    }
}

TEST_F(BundleFetchTest, FailuresReportAnErrorAndCacheNothing) {
    // Missing is never written, so the server answers 404. Broken and NoEnd do arrive but cannot
    // be opened as archives, and they must fail without leaving a cached version behind.
    struct Case {
        const char* path;
        const char* errorHas;
    } cases[] = {
        {"/static/Missing.bundle", "404"},
        {"/static/Broken.bundle", "not a bundle"},
        {"/static/NoEnd.bundle", "not a bundle"},
    };
    for (const auto& c : cases) {
        const std::string url = server_->url(c.path);
        auto request = BundleRequest::GetAssetBundle(url, kV1, 0);
        request->SendWebRequest();
        RunUntilDone(*request);
        EXPECT_NE(request->Error().find(c.errorHas), std::string::npos) << request->Error();
        EXPECT_EQ(request->GetContent(), nullptr);
        EXPECT_FALSE(Caching::IsVersionCached(url, kV1)) << c.path;
    }
    // One logged error for each failed request, counted before the crc request below is sent.
    EXPECT_EQ(errors_.size(), 3u);

    // A crc that does not match is refused too.
    auto request = BundleRequest::GetAssetBundle(server_->url("/static/Lobby.bundle"), kV1, 12345);
    request->SendWebRequest();
    RunUntilDone(*request);
    EXPECT_NE(request->Error().find("CRC"), std::string::npos);
    EXPECT_FALSE(Caching::IsVersionCached("Lobby.bundle", kV1));
}

TEST_F(BundleFetchTest, ADownloadPastItsSizeOrItsDeadlineFailsAndCachesNothing) {
    const std::string url = server_->url("/static/Lobby.bundle");
    const std::uint64_t size = Files::ReadAllBytes(content_ / "static/Lobby.bundle").size();
    const std::uint64_t defaultCap = BundleRequest::MaxDownloadBytes;
    // The limit is inclusive: a download of exactly size bytes passes, and a limit one byte lower
    // fails it.
    for (std::uint64_t cap : {size, size - 1}) {
        SCOPED_TRACE(cap);
        BundleRequest::MaxDownloadBytes = cap;
        // Without this the second pass would find the copy stored by the first and need no
        // download, so the lower limit would go untested.
        Caching::ClearCache();
        auto request = BundleRequest::GetAssetBundle(url, kV1, 0);
        request->SendWebRequest();
        RunUntilDone(*request);
        if (cap == size) {
            EXPECT_TRUE(request->Error().empty()) << request->Error();
        } else {
            EXPECT_NE(request->Error().find("MaxDownloadBytes"), std::string::npos) << request->Error();
            EXPECT_FALSE(Caching::IsVersionCached(url, kV1));
        }
    }
    // The limit is static and shared by all requests, so the default is put back for later tests.
    BundleRequest::MaxDownloadBytes = defaultCap;

    // A body that trickles in: a byte every 100 ms never stalls, only the deadline ends it.
    const int defaultDeadline = BundleRequest::DownloadDeadlineMs;
    BundleRequest::DownloadDeadlineMs = 500;
    // Sixty bytes at 100 ms each take about 6 s, far past the 500 ms deadline, though bytes keep
    // arriving.
    const std::string slow = server_->url("/test/trickle?bytes=60&ms=100");
    auto request = BundleRequest::GetAssetBundle(slow, kV1, 0);
    request->SendWebRequest();
    RunUntilDone(*request);
    BundleRequest::DownloadDeadlineMs = defaultDeadline;
    EXPECT_NE(request->Error().find("DownloadDeadlineMs"), std::string::npos) << request->Error();
    EXPECT_FALSE(Caching::IsVersionCached(slow, kV1));
}

} // namespace
} // namespace pf
