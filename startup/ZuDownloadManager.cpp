/*
 * Downloads files one at a time without holding up the main thread. Accepted requests wait in a
 * queue; Update starts a routine for the front one, which runs the GET on a worker thread, waits
 * frame by frame, then stores a good result and calls back. AddDown answers from stored results
 * when it can, while AddDownQueue always queues a new fetch. SetCDNPath has to run before
 * DownloadPath gives a usable address. The queue and the stored results belong to the main thread;
 * the worker shares only its WebGet.
 */
#include "startup/ZuDownloadManager.h"

#include <atomic>
#include <thread>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/TextUtil.h"

ZuDownInfo::ZuDownInfo(std::string fileName, std::string webURL, DownCallback callback) {
    // Logged first, since the move below leaves fileName without a dependable value.
    ZuLogger::Log("ZuDownInfo 1- " + fileName);
    _fileName = std::move(fileName);
    _webPath = std::move(webURL);
    _callBackFunc = std::move(callback);
}

ZuDownInfo::ZuDownInfo(std::string configKey, std::string fileName, std::string version, std::string webURL,
                       DownCallback callback) {
    ZuLogger::Log("ZuDownInfo 2- " + fileName);
    _saveKey = std::move(configKey);
    _fileName = std::move(fileName);
    _ver = std::move(version);
    _webPath = std::move(webURL);
    _callBackFunc = std::move(callback);
}

// Plain joining with no separator, so the base address must end with "/", as DownloadPath and
// StreamingPath do.
std::string ZuDownInfo::GetURL() const { return _webPath + _fileName; }

void ZuDownInfo::SetURL(std::string webURL, std::string fileName) {
    _webPath = std::move(webURL);
    _fileName = std::move(fileName);
}

ZuDownloadManager* ZuDownloadManager::Create() {
    auto* manager = pf::SceneObject::Create("DownLoader")->AddComponent<ZuDownloadManager>();
    _Instance = manager;
    return manager;
}

ZuDownloadManager* ZuDownloadManager::Instance() { return _Instance; }

std::string ZuDownloadManager::DownloadPath() { return CDN_URL + _platformName() + "/"; }
std::string ZuDownloadManager::StreamingPath() { return pf::Application::StreamingAssetsPath() + "/"; }
std::string ZuDownloadManager::GetLocalPath() { return pf::Application::PersistentDataPath() + "/"; }

void ZuDownloadManager::Start() { pf::DontDestroyOnLoad(gameObject()); }

void ZuDownloadManager::OnDestroy() {
    // Create points _Instance at the newest manager, so an older one destroyed later must not
    // clear it.
    if (_Instance == this) _Instance = nullptr;
}

// "ui/Icon.png" gives "ICON.PNG": names that differ only in folder or case share one stored
// result.
std::string ZuDownloadManager::KeyOf(std::string_view fileName) {
    const auto slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    return pf::ToUpperInvariant(fileName);
}

// Accepts a relative path that stays below its base address: "a/b.txt" passes, while "/a", "a//b"
// and "../b" do not.
bool ZuDownloadManager::IsSafeFileName(std::string_view fileName) {
    if (fileName.empty() || fileName.front() == '/') return false;
    const auto colon = fileName.find(':');
    // A colon before the first slash could be read as a URL scheme. Without a slash the second
    // find gives npos, so "x:y" is refused, while "a/b:c" passes.
    if (colon != std::string_view::npos && colon < fileName.find('/')) return false;
    for (const char c : fileName) {
        const auto u = static_cast<unsigned char>(c);
        // "?" and "#" would end the URL's path, and "%" could carry an escaped slash or dot. The
        // unsigned value keeps bytes above 0x7f, as in UTF-8 names, from counting as control
        // characters.
        if (u < 0x20 || u == 0x7f || c == '\\' || c == '?' || c == '#' || c == '%') return false;
    }
    std::size_t start = 0;
    // The "<=" gives a trailing slash one more round: for "a/" start reaches 2, the segment is
    // empty and the name is refused.
    while (start <= fileName.size()) {
        auto end = fileName.find('/', start);
        if (end == std::string_view::npos) end = fileName.size();
        const auto segment = fileName.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<ZuDownInfo> ZuDownloadManager::StoredResult(std::string_view fileName) const {
    const auto found = _dicResultDown.find(KeyOf(fileName));
    return found == _dicResultDown.end() ? nullptr : found->second;
}

// Returns true once it has dealt with the request itself: the callback has then run, with failed
// set, before AddDown or AddDownQueue returns.
bool ZuDownloadManager::Refused(const std::shared_ptr<ZuDownInfo>& downInfo) {
    if (IsSafeFileName(downInfo->_fileName)) return false;
    downInfo->_url = downInfo->GetURL();
    ZuLogger::LogError("Refused down! (file name leaves its folder) - " + downInfo->_url);
    if (downInfo->_callBackFunc) downInfo->_callBackFunc(downInfo, true);
    return true;
}

void ZuDownloadManager::AddDown(std::shared_ptr<ZuDownInfo> downInfo) {
    if (!downInfo || Refused(downInfo)) return;
    if (const auto stored = StoredResult(downInfo->_fileName)) {
        // The callback receives the stored info of the earlier download, not the one passed in,
        // and runs before AddDown returns. Only finished downloads are found here; a name still
        // waiting in the queue is queued again.
        if (downInfo->_callBackFunc) downInfo->_callBackFunc(stored, false);
        return;
    }
    _queueDownload.push_back(std::move(downInfo));
}

void ZuDownloadManager::AddDownQueue(std::shared_ptr<ZuDownInfo> downInfo) {
    if (!downInfo || Refused(downInfo)) return;
    _queueDownload.push_back(std::move(downInfo));
}

std::string ZuDownloadManager::GetOgnCDNPath() const {
    switch (_cdnType) {
    case ZuE_CDN_Type::TOLVANEZ:
        return _tolvanezCDN;
    case ZuE_CDN_Type::AWS:
        return _amazonCDN;
    case ZuE_CDN_Type::CHINA:
        return _chinaCDN;
    default:
        return {};
    }
}

void ZuDownloadManager::BuildPickerRoot() {
    CDN_URL = pf::Format("{0}/{1}/{2}/", GetOgnCDNPath(), PfEnumTable(_cdnPathType).ToString(_cdnPathType),
                         pf::Application::Version());
}

void ZuDownloadManager::SetCDNPath(ZuE_CDN_Type type, ZuE_CDN_PATH_TYPE path) {
    _cdnType = type;
    _cdnPathType = path;
    BuildPickerRoot();
    ZuLogger::DebugHighlight("<================================ ZuDownloadManager CDN_URL - " + CDN_URL);
}

void ZuDownloadManager::SetCDNPath(const std::string& path) {
    // The path argument counts only while the CDN type or the path type is unset, and a pinned
    // root goes before it. Once both are chosen, the address is built from them and the argument
    // has no effect.
    if (_cdnType == ZuE_CDN_Type::NONE || _cdnPathType == ZuE_CDN_PATH_TYPE::NONE)
        CDN_URL = pf::Format("{0}/{1}/", pinnedContentRoot.empty() ? path : pinnedContentRoot,
                             pf::Application::Version());
    else
        BuildPickerRoot();
    ZuLogger::DebugHighlight("<================================ ZuDownloadManager CDN_URL - " + CDN_URL);
}

void ZuDownloadManager::Update() {
    if (_isDown || _queueDownload.empty()) return;
    // Set before the routine starts, because the routine clears it at its end; setting it
    // afterwards could undo that and block the queue.
    _isDown = true;
    auto next = std::move(_queueDownload.front());
    _queueDownload.pop_front();
    StartRoutine(_UpdateDown(std::move(next)));
}

namespace {

// One GET on a worker thread. The worker fills the result and then sets
// done; the main thread reads the result only after it saw done.
struct WebGet {
    std::atomic<bool> done{false};
    pf::HttpResult result;
    std::shared_ptr<pf::HttpAbort> abort = std::make_shared<pf::HttpAbort>();
};

void RunGet(const std::shared_ptr<WebGet>& get, const std::string& url, int stallMs, std::uint64_t maxBytes) {
    pf::HttpRequest request = pf::HttpTransport::Get(url);
    request.followRedirects = true;
    request.lowSpeedTimeMs = stallMs;
    request.abort = get->abort;
    std::string body;
    bool tooLarge = false;
    request.onData = [&](const char* data, std::size_t size) {
        // Checked before appending, so the body never grows past the limit; one of exactly
        // maxBytes is accepted. Returning false stops the transfer.
        if (body.size() + size > maxBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, size);
        return true;
    };
    get->result = pf::HttpTransportPool::Perform(request);
    // Has to follow the assignment above, which replaces the whole result, body included.
    get->result.body = std::move(body);
    // Replaces the error left by the stopped transfer with the actual reason.
    if (tooLarge) get->result.error = "body larger than " + std::to_string(maxBytes) + " bytes";
    // The release store pairs with the acquire load in _UpdateDown, which makes the result's
    // fields visible to the main thread.
    get->done.store(true, std::memory_order_release);
}

// Stops the worker and waits for it when the routine ends early (its
// manager destroyed).
struct WorkerGuard {
    std::shared_ptr<WebGet> get;
    std::thread thread;
    ~WorkerGuard() {
        // After a normal end the routine has already joined. Otherwise the join is required, as
        // destroying a joinable std::thread ends the program, and the abort before it keeps the
        // wait short.
        if (!thread.joinable()) return;
        get->abort->abort();
        thread.join();
    }
};

} // namespace

pf::Routine ZuDownloadManager::_UpdateDown(std::shared_ptr<ZuDownInfo> downInfo) {
    // Key and address are taken before the wait, so a SetURL during the transfer does not change
    // where the result is stored.
    const std::string key = KeyOf(downInfo->_fileName);
    const std::string url = downInfo->_webPath + downInfo->_fileName;
    WorkerGuard guard{std::make_shared<WebGet>(), {}};
    // The worker gets copies of the address and both limits and reads no member of the manager.
    guard.thread = std::thread([work = pf::BackgroundWork::Token(), get = guard.get, url, stall = StallTimeoutMs,
                                max = MaxBodyBytes] {
        RunGet(get, url, stall, max);
    });
    ZuLogger::Log("_UpdateDown - " + url);
    while (!guard.get->done.load(std::memory_order_acquire)) co_await pf::NextFrame{};
    guard.thread.join();

    pf::HttpResult& result = guard.get->result;
    std::string error = result.error;
    // A reply such as 404 arrives without a transport error, so the status is tested too; only 200
    // to 299 counts as success.
    if (error.empty() && (result.status < 200 || result.status > 299))
        error = "HTTP status " + std::to_string(result.status);
    const bool failed = !error.empty();
    if (failed && downInfo->_errorLog) ZuLogger::LogError("Down error - " + error + "(" + url + ")");

    auto down = std::make_shared<ZuWebDownResult>();
    down->url = url;
    down->status = result.status;
    down->error = error;
    downInfo->_down = down;
    // The body is handed over on failure as well, so a callback can look at what the server sent.
    downInfo->_dataText = result.body;
    downInfo->_dataByte.assign(result.body.begin(), result.body.end());
    downInfo->_url = url;

    if (failed) {
        if (downInfo->_errorLog) ZuLogger::LogError("Error down! - " + downInfo->_url);
    } else {
        // Only successes are stored, so a failed name is fetched again on the next request.
        // emplace keeps an entry already there.
        _dicResultDown.emplace(key, downInfo);
        ZuLogger::Log("Complete down! - " + downInfo->_url);
    }
    // Cleared, and the result stored, before the callback runs: a callback that asks AddDown for
    // the same name after a success is answered from memory.
    _isDown = false;
    if (downInfo->_callBackFunc) downInfo->_callBackFunc(downInfo, failed);
}
