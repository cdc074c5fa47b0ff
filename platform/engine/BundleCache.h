#pragma once
// The version cache of downloaded bundles (the engine's Caching class), and the
// versioned request that fills it.
//
// Layout: <cache folder>/<bundle name>/<hash as 32 hex>/bundle. The bundle name
// is the last "/" segment of the address, query and fragment dropped, so an
// address and its bare name find the same entry. Names that are not one plain
// path segment (empty, ".", "..", a "\" or NUL inside) are refused with
// pf::ArgumentException: addresses come from downloaded manifests and must
// not steer writes outside the cache folder.
//
// The cache folder is set with Caching::SetCacheFolder; until then it is
// "BundleCache" under the application's persistent data folder. Ready() is
// true once that folder exists or could be made.
//
// MarkAsUsed records the time of use in a "used" file beside the bundle (so a
// later expiry pass can be written against it); it fails (false) when that
// version is not cached. Nothing expires on its own.
//
// BundleRequest (the versioned request): GetAssetBundle(address, hash, crc).
// crc 0 means no check, as the manifests use it; a non-zero crc is compared
// with the CRC-32 of the bytes and a mismatch fails the request. When the
// version is cached the bundle is opened from the cache without any network
// traffic; otherwise a worker thread fetches it over HTTP, writes it atomically
// into the cache and hands the outcome to the main-thread queue, whose Drain
// the engine runs each frame. Progress is the fraction of the body received
// (0 while the size is unknown); done and error are only ever changed on the
// main thread, so a request never completes inside the call that sent it.
//
// Decided: a download is held to MaxDownloadBytes (the body is kept in memory
// until its CRC and bundle checks pass) and to DownloadDeadlineMs for the
// whole exchange; past either the request fails naming the setting, and
// nothing is cached.
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Hash128.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

class AssetBundle;
class MainThreadQueue;

class Caching {
public:
    static void SetCacheFolder(std::string folder);
    static std::string CacheFolder();
    static bool Ready();

    static bool IsVersionCached(std::string_view addressOrName, const Hash128& hash);
    static bool MarkAsUsed(std::string_view addressOrName, const Hash128& hash);
    // Drops every cached version of the name except `keep`; false when the
    // name has no entry at all.
    static bool ClearOtherCachedVersions(std::string_view addressOrName, const Hash128& keep);
    static bool ClearAllCachedVersions(std::string_view addressOrName);
    static bool ClearCache();
    // Cached versions of the name, ordered by their hex text.
    static std::vector<Hash128> GetCachedVersions(std::string_view addressOrName);

    // The cache's key for an address: its last path segment, checked as above.
    static std::string BundleName(std::string_view addressOrName);
    // Where that version's bundle file lives (whether or not it is there).
    static std::string CachedPath(std::string_view addressOrName, const Hash128& hash);
    // Atomically writes a bundle into the cache.
    static void Store(std::string_view addressOrName, const Hash128& hash, const std::vector<std::uint8_t>& bytes);
};

class BundleRequest : public AsyncOperation {
public:
    // The queue the worker's outcome is posted to. Unset, the current
    // engine's main-thread queue is used; with neither, the request fails.
    // The queue must outlive the requests sent through it.
    static void SetMainThreadQueue(MainThreadQueue* queue);

    static std::shared_ptr<BundleRequest> GetAssetBundle(std::string address, const Hash128& hash,
                                                         std::uint32_t crc = 0);

    // Larger than any real bundle, and than the fetch may keep in memory.
    static inline std::uint64_t MaxDownloadBytes = std::uint64_t{512} << 20;
    // The whole exchange, connecting included; a body that trickles in ends here.
    static inline int DownloadDeadlineMs = 30 * 60 * 1000;
    // Aborts a running fetch and waits for its worker to stop.
    ~BundleRequest() override;

    // Starts the fetch (or the cached open). A second call does nothing.
    void SendWebRequest();
    // Stops a running fetch; the request ends with the error "Request aborted".
    void Abort();

    const std::string& Url() const { return url_; }
    const Hash128& GetHash() const { return hash_; }
    // Empty unless the request failed.
    const std::string& Error() const { return error_; }
    // The fraction of the body received so far, readable at any moment
    // (Progress() follows it once a frame).
    float DownloadProgress() const;
    bool FromCache() const { return fromCache_; }
    // The opened bundle, or none after a failure.
    AssetBundle* GetContent() const;

    struct Shared;

private:
    BundleRequest(std::string address, const Hash128& hash, std::uint32_t crc);
    void Finish(std::string error, AssetBundle* bundle);
    void OnFetched(std::string error, std::string cachedPath, std::vector<std::uint8_t> body);
    static void SchedulePoll(std::weak_ptr<BundleRequest> weak);
    friend struct Shared;

    std::string url_;
    Hash128 hash_;
    std::uint32_t crc_ = 0;
    bool sent_ = false;
    bool fromCache_ = false;
    std::string error_;
    Ref<AssetBundle> bundle_;
    std::shared_ptr<Shared> shared_;
};

} // namespace pf
