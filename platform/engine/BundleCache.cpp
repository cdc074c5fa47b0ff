/*
 * Stores asset bundles on disk by name and version hash, and serves requests from that store or by
 * download. SendWebRequest opens a cached version on a later frame, or starts a worker thread that
 * downloads, checks and caches the data and posts the outcome to the main-thread queue. There
 * OnFetched joins the worker, opens the bundle and calls Finish, which settles the request once.
 * Callbacks and the worker hold the request weakly, so dropping it cancels the download. The
 * worker and the request share only the Shared block.
 */
#include "platform/engine/BundleCache.h"

#include "platform/engine/Application.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/lib/Crc32.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/MainThreadQueue.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace pf {

namespace {

constexpr const char* kBundleFile = "bundle";
constexpr const char* kUsedFile = "used";

struct CacheSettings {
    std::mutex mutex;
    std::string folder; // empty: under the persistent data folder
    MainThreadQueue* queue = nullptr;
};

CacheSettings& Settings() {
    // Allocated once and never deleted, so code running during static destruction can still lock
    // the mutex.
    static CacheSettings* settings = new CacheSettings();
    return *settings;
}

std::string FolderFor(const std::string& folder, const std::string& name) { return Files::Combine(folder, name); }

// Takes the cache folder as an argument, so the worker can build the path without reading the
// settings.
std::string PathIn(const std::string& folder, const std::string& name, const Hash128& hash) {
    return Files::Combine(folder, name, hash.ToString(), kBundleFile);
}

std::string BundleCrcMismatch(std::uint32_t expected, std::uint32_t actual) {
    return "CRC mismatch (expected " + std::to_string(expected) + ", got " + std::to_string(actual) + ")";
}

// Why the cached file at path is not the bundle wanted (empty: it is whole):
// it does not read as one, or its checksum is not the one asked for.
std::string DamageOf(const std::string& path, std::uint32_t crc) {
    // A missing file also gives an empty answer, so the caller reports a plain failure and deletes
    // nothing.
    if (!Files::Exists(path)) return {};
    if (std::string why = AssetBundle::CheckFile(path); !why.empty()) return why;
    // A crc of 0 means that no checksum was asked for.
    if (crc == 0) return {};
    try {
        const std::uint32_t actual = Crc32::Compute(Files::ReadAllBytes(path));
        if (actual != crc)
            return BundleCrcMismatch(crc, actual);
    } catch (const std::exception& e) {
        // A file that can't be read counts as damaged too.
        return e.what();
    }
    return {};
}

} // namespace

// ---------------------------------------------------------------- Caching

void Caching::SetCacheFolder(std::string folder) {
    std::lock_guard lock(Settings().mutex);
    Settings().folder = std::move(folder);
}

std::string Caching::CacheFolder() {
    {
        // The lock covers only the read of the setting and is released before Application is asked
        // for the default.
        std::lock_guard lock(Settings().mutex);
        if (!Settings().folder.empty()) return Settings().folder;
    }
    return Files::Combine(Application::PersistentDataPath(), "BundleCache");
}

bool Caching::Ready() {
    try {
        // Creating the folder is itself the test, so a first call on a new installation leaves the
        // folder behind.
        Files::CreateDirectory(CacheFolder());
        return true;
    } catch (const IOException&) {
        return false;
    }
}

// The last path segment becomes a directory name: "packs/ui.pak?v=3" gives "ui.pak". Addresses
// that differ only before that segment share one folder, where the hash alone tells their versions
// apart.
std::string Caching::BundleName(std::string_view address) {
    std::string_view s = address;
    // The query goes first, because it may hold a slash that would be taken for the last one in
    // the path.
    if (auto cut = s.find_first_of("?#"); cut != std::string_view::npos) s = s.substr(0, cut);
    if (auto slash = s.rfind('/'); slash != std::string_view::npos) s = s.substr(slash + 1);
    // The name must stay a single path component: "." or ".." would point at the cache folder
    // itself or its parent.
    if (s.empty() || s == "." || s == ".." || s.find('\\') != std::string_view::npos ||
        s.find('\0') != std::string_view::npos)
        throw ArgumentException("Caching: '" + std::string(address) + "' does not end in a usable bundle name");
    return std::string(s);
}

std::string Caching::CachedPath(std::string_view address, const Hash128& hash) {
    return PathIn(CacheFolder(), BundleName(address), hash);
}

bool Caching::IsVersionCached(std::string_view address, const Hash128& hash) {
    return Files::Exists(CachedPath(address, hash));
}

// Writes the current time, in seconds since the system clock's epoch, to a file beside the bundle.
// False means that the version isn't cached or the write failed.
bool Caching::MarkAsUsed(std::string_view address, const Hash128& hash) {
    if (!IsVersionCached(address, hash)) return false;
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    std::string used = Files::Combine(Files::DirectoryName(CachedPath(address, hash)), kUsedFile);
    try {
        Files::WriteAtomic(used, std::to_string(seconds));
    } catch (const IOException& e) {
        LogWarning(std::string("Caching.MarkAsUsed: ") + e.what());
        return false;
    }
    return true;
}

// True means that the bundle has a folder, even if no other version was there to delete; the
// version to keep need not exist.
bool Caching::ClearOtherCachedVersions(std::string_view address, const Hash128& keep) {
    std::string folder = FolderFor(CacheFolder(), BundleName(address));
    if (!Files::DirectoryExists(folder)) return false;
    std::string kept = keep.ToString();
    for (const std::string& dir : Files::GetDirectories(folder, true))
        if (Files::FileName(dir) != kept) Files::DeleteDirectory(dir, true);
    return true;
}

bool Caching::ClearAllCachedVersions(std::string_view address) {
    std::string folder = FolderFor(CacheFolder(), BundleName(address));
    if (!Files::DirectoryExists(folder)) return false;
    Files::DeleteDirectory(folder, true);
    return true;
}

bool Caching::ClearCache() {
    std::string folder = CacheFolder();
    // No folder means nothing is cached, which counts as success. Otherwise only the directories
    // inside are removed and the folder itself stays.
    if (!Files::DirectoryExists(folder)) return true;
    for (const std::string& dir : Files::GetDirectories(folder, true)) Files::DeleteDirectory(dir, true);
    return true;
}

std::vector<Hash128> Caching::GetCachedVersions(std::string_view address) {
    std::vector<Hash128> out;
    std::string folder = FolderFor(CacheFolder(), BundleName(address));
    if (!Files::DirectoryExists(folder)) return out;
    for (const std::string& dir : Files::GetDirectories(folder, true)) {
        auto hash = Hash128::TryParse(Files::FileName(dir));
        // Skips directories whose name isn't a hash, and those without a finished bundle file,
        // such as one left with only an ".unchecked" download.
        if (hash && Files::Exists(Files::Combine(dir, kBundleFile))) out.push_back(*hash);
    }
    return out;
}

// Writes the bytes as given, without checking that they form a bundle; the caller answers for
// that.
void Caching::Store(std::string_view address, const Hash128& hash, const std::vector<std::uint8_t>& bytes) {
    std::string path = CachedPath(address, hash);
    Files::CreateDirectory(Files::DirectoryName(path));
    Files::WriteAtomic(path, bytes);
}

// ---------------------------------------------------------------- BundleRequest

struct BundleRequest::Shared {
    // Written by the worker and read on the main thread, hence atomic.
    std::atomic<float> progress{0.0f};
    std::shared_ptr<HttpAbort> abort = std::make_shared<HttpAbort>();
    std::thread worker;
};

void BundleRequest::SetMainThreadQueue(MainThreadQueue* queue) {
    std::lock_guard lock(Settings().mutex);
    Settings().queue = queue;
}

std::shared_ptr<BundleRequest> BundleRequest::GetAssetBundle(std::string address, const Hash128& hash,
                                                             std::uint32_t crc) {
    return std::shared_ptr<BundleRequest>(new BundleRequest(std::move(address), hash, crc));
}

BundleRequest::BundleRequest(std::string address, const Hash128& hash, std::uint32_t crc)
    : url_(std::move(address)), hash_(hash), crc_(crc), shared_(std::make_shared<Shared>()) {}

// Abort must come before join, or the destructor would wait for the whole download. The join can't
// be left out either: destroying a joinable std::thread ends the program.
BundleRequest::~BundleRequest() {
    shared_->abort->abort();
    if (shared_->worker.joinable()) shared_->worker.join();
}

// Reads 1 once the request is done, whether it succeeded or failed.
float BundleRequest::DownloadProgress() const { return IsDone() ? 1.0f : shared_->progress.load(); }

AssetBundle* BundleRequest::GetContent() const { return bundle_.Get(); }

void BundleRequest::Abort() {
    if (IsDone()) return;
    // Only raises the flag. A running download ends when the worker sees it and posts "Request
    // aborted", so the request is not yet done on return.
    shared_->abort->abort();
}

void BundleRequest::Finish(std::string error, AssetBundle* bundle) {
    // The first outcome wins; a later one is ignored. An empty error means success.
    if (IsDone()) return;
    error_ = std::move(error);
    bundle_ = Ref<AssetBundle>(bundle);
    if (!error_.empty()) LogError("Bundle request '" + url_ + "' failed: " + error_);
    // Comes last, so that code acting on completion finds the error and the bundle already set.
    Complete();
}

namespace {

// A request whose outcome is already known still completes on a later frame.
void FinishLater(const std::shared_ptr<BundleRequest>& request, std::function<void(BundleRequest&)> finish) {
    // The scheduled call doesn't keep the request alive; if it has been dropped by then, finish is
    // not run.
    std::weak_ptr<BundleRequest> weak = request;
    AssetLoader::Schedule([weak, finish = std::move(finish)] {
        if (auto self = weak.lock()) finish(*self);
    });
}

} // namespace

void BundleRequest::SendWebRequest() {
    // A request is sent once; further calls do nothing.
    if (sent_) return;
    sent_ = true;
    // Needs the request to be owned by a shared_ptr, which GetAssetBundle sees to.
    auto self = std::static_pointer_cast<BundleRequest>(shared_from_this());

    std::string name;
    try {
        name = Caching::BundleName(url_);
    } catch (const ArgumentException& e) {
        // The text is copied because the exception is gone by the time the callback runs.
        std::string message = e.what();
        FinishLater(self, [message](BundleRequest& r) { r.Finish(message, nullptr); });
        return;
    }

    // Without a valid hash there is no version to look up, so such a request always downloads and
    // its data is never stored.
    if (hash_.IsValid() && Caching::IsVersionCached(url_, hash_)) {
        fromCache_ = true;
        std::string path = Caching::CachedPath(url_, hash_);
        std::uint32_t crc = crc_;
        FinishLater(self, [path, crc](BundleRequest& r) {
            AssetBundle* bundle = AssetBundle::LoadFromFile(path, crc);
            if (bundle) {
                r.Finish("", bundle);
                return;
            }
            // A cached copy that no longer opens would be found "cached" by
            // every later request and fail each time: it leaves the cache, so
            // the next request for this version fetches it again. A copy that
            // is whole but cannot be opened now (the same bundle already
            // loaded) stays.
            std::string why = DamageOf(path, crc);
            if (why.empty()) {
                r.Finish("the cached bundle could not be opened", nullptr);
                return;
            }
            try {
                Files::DeleteDirectory(Files::DirectoryName(path), true);
            } catch (const std::exception& e) {
                LogWarning("Caching: the damaged copy '" + path + "' could not be removed: " + e.what());
            }
            r.Finish("the cached bundle could not be opened and was dropped from the cache: " + why, nullptr);
        });
        return;
    }

    MainThreadQueue* queue = nullptr;
    {
        std::lock_guard lock(Settings().mutex);
        // The pointer is copied under the lock and used after it. A queue set by hand takes
        // precedence over the engine's own.
        queue = Settings().queue;
    }
    if (!queue && Engine::Current()) queue = &Engine::Current()->MainThread();
    // With no queue the worker could not deliver its result, so no thread is started and the
    // request fails on a later frame.
    if (!queue) {
        FinishLater(self, [](BundleRequest& r) { r.Finish("no main-thread queue to hand the download back", nullptr); });
        return;
    }

    SchedulePoll(self);

    // Folder and name are worked out here and copied into the worker, which then needs neither the
    // settings nor Application.
    std::string folder = Caching::CacheFolder();
    // A strong reference would keep a dropped request downloading, and if the worker released the
    // last one, the destructor would try to join the thread it runs on.
    std::weak_ptr<BundleRequest> weak = self;
    // The limits as they stand when the request is sent, read here on the main thread.
    shared_->worker = std::thread([work = BackgroundWork::Token(), shared = shared_, queue, weak, url = url_,
                                   hash = hash_, crc = crc_, folder,
                                   name, cap = MaxDownloadBytes, deadline = DownloadDeadlineMs] {
        HttpRequest request = HttpTransport::Get(url);
        request.followRedirects = true;
        request.abort = shared->abort;
        request.totalTimeoutMs = deadline;
        std::string received;
        bool tooLarge = false;
        request.onData = [&received, &tooLarge, cap](const char* data, std::size_t size) {
            // Tested before the append, so the buffer never exceeds the cap: with a cap of 100 and
            // 90 received, a chunk of 20 is refused whole and the flag records why.
            if (received.size() + size > cap) {
                tooLarge = true;
                return false;
            }
            received.append(data, size);
            return true;
        };
        request.onProgress = [shared](int64_t received, int64_t total) {
            // When the total isn't known, progress stays at 0 until the download ends.
            if (total > 0) shared->progress.store(static_cast<float>(received) / static_cast<float>(total));
        };
        HttpResult result = HttpTransportPool::Perform(request);

        std::string error;
        std::string cachedPath;
        std::vector<std::uint8_t> body;
        // Abort, size and deadline are tested before result.error, so their own messages win
        // whatever the transport reports.
        if (shared->abort->aborted()) {
            error = "Request aborted";
        } else if (tooLarge) {
            error = "the download is larger than BundleRequest::MaxDownloadBytes (" + std::to_string(cap) + " bytes)";
        } else if (result.totalTimeoutReached) {
            error = "the download took longer than BundleRequest::DownloadDeadlineMs (" +
                    std::to_string(request.totalTimeoutMs) + " ms)";
        } else if (!result.error.empty()) {
            error = result.error;
        } else if (result.status < 200 || result.status >= 300) {
            error = "HTTP/1.1 " + std::to_string(result.status);
        } else {
            body.assign(received.begin(), received.end());
            // Swapping with an empty string releases the buffer, so the download isn't held twice
            // during the checks; clear() need not give the memory back.
            std::string().swap(received);
            std::uint32_t actual = Crc32::Compute(body);
            if (crc != 0 && actual != crc) {
                error = BundleCrcMismatch(crc, actual);
            } else if (hash.IsValid()) {
                // Never cache a corrupt download: the next run would find it
                // "cached" and fail to open it forever. It is checked as the
                // file that the bundle is opened from, by the reader that
                // opens it, and takes the cached name only when whole.
                try {
                    const std::string path = PathIn(folder, name, hash);
                    const std::string unchecked = path + ".unchecked";
                    Files::CreateDirectory(Files::DirectoryName(path));
                    Files::WriteAtomic(unchecked, body);
                    if (std::string why = AssetBundle::CheckFile(unchecked); !why.empty()) {
                        // The rejected file is removed; the cached name was never taken, so
                        // IsVersionCached stays false unless a copy was there before.
                        Files::Delete(unchecked);
                        error = "the downloaded data is not a bundle: " + why;
                    } else {
                        Files::Move(unchecked, path, true);
                        cachedPath = path;
                        // The bundle will be opened from its file, so the bytes needn't be copied
                        // into the posted callback.
                        body.clear();
                    }
                } catch (const std::exception& e) {
                    // Failing to write the cache fails the request, even though the data itself
                    // arrived.
                    error = std::string("the bundle could not be cached: ") + e.what();
                }
            } else if (std::string why = AssetBundle::CheckBytes(body); !why.empty()) {
                error = "the downloaded data is not a bundle: " + why;
            }
        }
        shared->progress.store(1.0f);
        // The queue is a plain pointer, so it must outlive the worker. Error, path and bytes are
        // copied into the callback, which may run after the thread has ended.
        queue->Post([weak, error, cachedPath, body] {
            if (auto r = weak.lock()) r->OnFetched(error, cachedPath, body);
        });
    });
}

void BundleRequest::SchedulePoll(std::weak_ptr<BundleRequest> weak) {
    // Base progress follows the worker's count once a frame until done.
    AssetLoader::Schedule([weak] {
        auto r = weak.lock();
        // The chain ends here: nothing more is scheduled once the request is done or gone.
        if (!r || r->IsDone()) return;
        r->SetProgress(r->shared_->progress.load());
        SchedulePoll(weak);
    });
}

void BundleRequest::OnFetched(std::string error, std::string cachedPath, std::vector<std::uint8_t> body) {
    // The post is the worker's last step, so this join is short. Afterwards the destructor finds
    // nothing left to join.
    if (shared_->worker.joinable()) shared_->worker.join();
    if (!error.empty()) {
        Finish(std::move(error), nullptr);
        return;
    }
    // An empty path means the data was not cached and is opened from memory. The worker has
    // already compared the checksum, so it isn't passed again.
    AssetBundle* bundle = cachedPath.empty() ? AssetBundle::LoadFromMemory(body) : AssetBundle::LoadFromFile(cachedPath);
    Finish(bundle ? "" : "the bundle could not be opened", bundle);
}

} // namespace pf
