/*
 * Turns a manifest reply into loaded and registered bundles through a chain of callbacks and a
 * queue served once a frame. SetManifestData must come first: it fills the bundle tables that the
 * later steps compare and sort into work lists. SetBundleLoadStart moves one work list into the
 * queue, Update starts load routines from it, and the load that completes the list calls
 * ListFinished, which picks the next list or ends the run. A refused reply or a load out of tries
 * goes through ShowErrorMessageBox, which abandons the run first. Callbacks and routines that wait
 * keep the value of _run they started with and stop when it has changed.
 */
#include "startup/ZuResourceDownloadManager.h"

#include <exception>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuPluginLogManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/BundleCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "startup/ZuDataName.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResourceManager.h"

namespace {

// A text key rather than the shown title: AskThenStart looks it up itself, while
// ShowErrorMessageBox passes it on as it is.
constexpr const char* kTitleKey = "알림";
// Stored with a backslash and an n, as the text database holds it.
constexpr const char* kFailKey = "리소스 다운로드에 실패했습니다.\\n네트워크 연결을 확인해주세요.";

dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// An empty part counts as not contained. std::string::find would report it at position 0, and an
// empty streaming path would then turn every download into an unpacking.
bool Contains(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

// Drops one cached version: the cache's folder of that version.
void DropCachedVersion(const std::string& address, const pf::Hash128& hash) {
    // A failure here is only logged, so the load routine that called still reaches its next try or
    // its error box.
    try {
        const std::string folder = pf::Files::DirectoryName(pf::Caching::CachedPath(address, hash));
        if (pf::Files::DirectoryExists(folder)) pf::Files::DeleteDirectory(folder, true);
    } catch (const std::exception& e) {
        ZuLogger::LogError("Bundle cache drop failed - " + address + " : " + e.what());
    }
}

} // namespace

// The callback is static, so it can be kept before a manager exists, and it outlives the object.
// Clear empties it at the end of a run, so each run needs its own call.
void ZuResourceDownloadManager::Create(Callback endCall) {
    _endCall = std::move(endCall);
    if (_Instance) return;
    pf::SceneObject::Create("ResourceDownLoader")->AddComponent<ZuResourceDownloadManager>();
}

ZuResourceDownloadManager* ZuResourceDownloadManager::Instance() { return _Instance; }

// The first manager keeps the place; a second one leaves _Instance as it is.
void ZuResourceDownloadManager::Awake() {
    if (!_Instance) _Instance = this;
}

// Loads and box answers run over many frames, so the object has to survive a scene change in
// between.
void ZuResourceDownloadManager::Start() { pf::DontDestroyOnLoad(gameObject()); }

// The comparison keeps the end of a duplicate from clearing the pointer to the manager in use.
void ZuResourceDownloadManager::OnDestroy() {
    if (_Instance == this) _Instance = nullptr;
}

// Made on first use and never replaced afterwards. AskThenStart relies on that: it holds a
// reference to one of the work lists until the player answers.
ZuBundleList& ZuResourceDownloadManager::p_bundles() {
    if (!_bundles) _bundles = std::make_unique<ZuBundleList>();
    return *_bundles;
}

// Takes the manifest apart into four parallel vectors, where index i means the same bundle in
// each, so they must be cleared and filled together. Parsing comes before the old tables are
// touched, so a refused manifest leaves them unchanged.
void ZuResourceDownloadManager::SetManifestData(const std::shared_ptr<ZuDownInfo>& downInfo, bool error) {
    if (error || !downInfo) {
        ShowErrorMessageBox("Down Manifest");
        return;
    }
    _listAssets.clear();
    std::vector<ZuManifestEntry> entries;
    try {
        entries = dw::ParseBundleManifest(downInfo->_dataText);
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("Bundle manifest refused - ") + e.what());
        ShowErrorMessageBox("Down Manifest");
        return;
    }
    _totalCount = static_cast<int>(entries.size());
    ZuBundleList& bundles = p_bundles();
    bundles.bundleNames.clear();
    bundles.version.clear();
    bundles.size.clear();
    bundles.path.clear();
    // Every bundle gets the same base path, so SetBundleList's test for the streaming path gives
    // one answer for the whole manifest.
    const std::string base = ZuDownloadManager::DownloadPath();
    for (ZuManifestEntry& entry : entries) {
        bundles.bundleNames.push_back(std::move(entry.name));
        bundles.version.push_back(entry.hash);
        bundles.size.push_back(entry.size);
        bundles.path.push_back(base);
    }
    DownBundleList();
}

void ZuResourceDownloadManager::DownBundleList() {
    ZuDownloadManager* files = ZuDownloadManager::Instance();
    if (!files) {
        ShowErrorMessageBox("Down BundleList");
        return;
    }
    // Only Abandon changes _run. A reply that arrives after the run was given up, or after the
    // manager is gone, is dropped without touching any state.
    const std::uint64_t run = _run;
    auto request = std::make_shared<ZuDownInfo>(
        std::string(ZuDataName::ASSETBUNDLE_LIST_NAME), ZuDownloadManager::DownloadPath(),
        [this, run, self = pf::Ref<ZuResourceDownloadManager>(this)](const std::shared_ptr<ZuDownInfo>& info,
                                                                     bool error) {
            if (!pf::IsValid(self) || run != _run) return;
            OnBundleListData(info, error);
        });
    files->AddDown(request);
}

// Checks the whole list before any bundle is sorted or loaded; each refusal leaves _listAssets
// empty.
void ZuResourceDownloadManager::OnBundleListData(const std::shared_ptr<ZuDownInfo>& downInfo, bool error) {
    if (error || !downInfo) {
        ShowErrorMessageBox("Down BundleList");
        return;
    }
    try {
        _listAssets = dw::ParseBundleAssetList(downInfo->_dataText);
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("Bundle list refused - ") + e.what());
        _listAssets.clear();
        ShowErrorMessageBox("Down BundleList");
        return;
    }
    // Every listed bundle must be one the manifest offers, or its assets
    // would silently stay unregistered.
    const ZuBundleList& bundles = p_bundles();
    for (const ZuBundleAssetList& entry : _listAssets) {
        bool listed = false;
        // The manifest's names may lack the bundle extension, so it is added before comparing;
        // entry.bundleName is compared as parsed.
        for (const std::string& name : bundles.bundleNames) listed = listed || dw::WithBundleExtension(name) == entry.bundleName;
        if (!listed) {
            ZuLogger::LogError("Bundle list names a bundle the manifest lacks - " + entry.bundleName);
            _listAssets.clear();
            ShowErrorMessageBox("Down BundleList");
            return;
        }
    }
    SetBundleList();
}

// Sorts the bundles in two steps: cached or not, then the uncached ones by source. It starts just
// one list; the others stay filled in _bundles, and ListFinished takes them up later.
void ZuResourceDownloadManager::SetBundleList() {
    ZuBundleList& bundles = p_bundles();
    bundles._cachingList.clear();
    bundles._downList.clear();
    bundles._downStreamingList.clear();
    bundles._downCDNList.clear();
    for (std::size_t i = 0; i < bundles.bundleNames.size(); ++i) {
        const std::string name = dw::WithBundleExtension(bundles.bundleNames[i]);
        const std::string address = bundles.path[i] + name;
        const pf::Hash128& hash = bundles.version[i];
        bool cached = false;
        try {
            // If the cache query throws, cached stays false and the bundle is loaded like one that
            // was never cached.
            cached = pf::Caching::IsVersionCached(address, hash);
        } catch (const std::exception& e) {
            ZuLogger::LogError("Bundle cache refused - " + address + " : " + e.what());
        }
        if (cached) {
            if (!pf::Caching::MarkAsUsed(address, hash))
                ZuLogger::LogError("Bundle mark as used failed - " + address + " : " + hash.ToString());
            // The last field becomes the load's _isDown. False here means that ReportProgress
            // writes no size text for it.
            bundles._cachingList.push_back({name, hash, bundles.size[i], bundles.path[i], false});
        } else {
            bundles._downList.push_back({name, hash, bundles.size[i], bundles.path[i], true});
        }
    }
    _dicBundles.clear();
    _queueLoadBundles.clear();
    if (bundles._downList.empty()) {
        SetBundleLoadStart(bundles._cachingList);
        return;
    }
    const std::string streaming = ZuDownloadManager::StreamingPath();
    for (BundleInfo& info : bundles._downList) {
        (Contains(info._path, streaming) ? bundles._downStreamingList : bundles._downCDNList).push_back(info);
    }
    // The entries now live in the two lists by source, and nothing later in the run reads
    // _downList.
    bundles._downList.clear();
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // Downloads go first. With 2 bundles to download, 3 to unpack and 5 cached, the queue gets 2,
    // then 3, then 5, each as a list with its own progress from 0 to 1.
    if (!bundles._downCDNList.empty()) {
        if (player.IsHideDownload) {
            SetBundleLoadStart(bundles._downCDNList);
            return;
        }
        const std::string message =
            LocalizationDB::Dynamic("추가 리소스 다운로드를 시작합니다.") +
            pf::Format("\n\n{0}: [E82C0C]{1}[-]", LocalizationDB::Dynamic("전체크기"),
                       GetTransFileSize(GetBundleSize(bundles._downCDNList)));
        AskThenStart(bundles._downCDNList, message);
        return;
    }
    if (player.IsHideUnpack) {
        SetBundleLoadStart(bundles._downStreamingList);
        return;
    }
    AskThenStart(bundles._downStreamingList, LocalizationDB::Dynamic("RESOURCE_UNPACK_SP_01"));
}

// The list must be one of the work lists in _bundles, because the answer may come many frames
// later and the lambda holds it by reference. Its entries are read at the answer, not now.
void ZuResourceDownloadManager::AskThenStart(std::vector<BundleInfo>& list, const std::string& message) {
    dw::IMessageBox* box = MessageBox();
    if (!box) {
        ZuLogger::LogWarning("No message box to ask before the bundle load; it goes ahead");
        SetBundleLoadStart(list);
        return;
    }
    const std::uint64_t run = _run;
    box->ShowMessage(message, LocalizationDB::Dynamic(kTitleKey), ZuE_MESSAGE_BOX_TYPE::ERROR_YES_NO,
                     [this, run, &list, self = pf::Ref<ZuResourceDownloadManager>(this)](
                         ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         // Validity is tested first, since reading _run needs a living manager. A
                         // late answer to an abandoned run neither starts loads nor quits.
                         if (!pf::IsValid(self) || run != _run) return;
                         if (answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK)
                             SetBundleLoadStart(list);
                         else
                             ZuGameManager::Instance().QuitApplication();
                     });
}

// Resets the counters for one list and queues it. The progress has to go back to 0 here, because
// ReportProgress ignores any value below the last one and would stay silent after the previous
// list ended at 1.
void ZuResourceDownloadManager::SetBundleLoadStart(std::vector<BundleInfo>& list) {
    _totalCount = static_cast<int>(list.size());
    ChangeProgress(0);
    _totalDownloadSize = 0;
    _completeCount = 0;
    _totalSize = static_cast<float>(GetBundleSize(list));
    _strTotalsize = GetTransFileSize(static_cast<std::int64_t>(_totalSize));
    for (const BundleInfo& info : list)
        _queueLoadBundles.push_back(
            std::make_shared<ZuLoadQueueInfo>(info._name, info._version, info._path, info._size, info._isDown));
    // The queue has its own copies. Emptying the list marks it as taken: ListFinished picks the
    // next list by what is not empty and would otherwise load this one again and again.
    list.clear();
    if (_totalCount == 0) ListFinished();
}

void ZuResourceDownloadManager::Update() {
    if (_queueLoadBundles.empty()) return;
    // 0 means not measured yet; Clear sets it back, so each run reads the memory anew.
    if (MAX_DOWNLOAD_COUNT == 0) {
        MAX_DOWNLOAD_COUNT = GetDownloadCount();
        ZuLogger::Log(pf::Format("<=========================== Resource down thread size : {0}", MAX_DOWNLOAD_COUNT));
    }
    if (currentDownloadCount < MAX_DOWNLOAD_COUNT) {
        auto next = _queueLoadBundles.front();
        _queueLoadBundles.pop_front();
        // Counted before its first step, so the next frame sees it running.
        ++currentDownloadCount;
        StartRoutine(DownloadResource(std::move(next)));
    }
}

// The limits are in megabytes and lie just under round thousands: 4000 gives 5 loads at a time,
// 3999 gives 3, and 1999 gives 1. The logged figure is a whole-number division, so 7999 is written
// as 7GB.
int ZuResourceDownloadManager::GetDownloadCount() {
    const int megabytes = pf::SystemInfo::SystemMemorySize();
    ZuLogger::Log(pf::Format("<=========================== Memory Size : {0}GB", megabytes / 1000));
    if (megabytes > 15999) return 15;
    if (megabytes > 7999) return 10;
    if (megabytes > 3999) return 5;
    if (megabytes >= 2000) return 3;
    return 1;
}

std::int64_t ZuResourceDownloadManager::GetBundleSize(const std::vector<BundleInfo>& list) {
    std::int64_t total = 0;
    for (const BundleInfo& info : list) total += info._size;
    return total;
}

// 1024 is still written as 1024Bytes, 1536 as 1.5KB and 1048576 as 1.0MB. MB is the largest unit,
// so 2 GB reads 2048.0MB.
std::string ZuResourceDownloadManager::GetTransFileSize(std::int64_t bytes) {
    const float value = static_cast<float>(bytes);
    if (bytes > 1024) {
        if (bytes < 1048576) return pf::Format("{0:0.0}{1}", value / 1024.0f, "KB");
        return pf::Format("{0:0.0}{1}", value / 1048576.0f, "MB");
    }
    return pf::Format("{0:0}{1}", value, "Bytes");
}

// Adds this bundle's part to the finished bundles only, not to the other loads in flight. With 100
// of 400 bytes finished, a bundle of 200 at one half reports 300... of 400 less its open half,
// that is 200, or 0.5.
void ZuResourceDownloadManager::ReportProgress(const ZuLoadQueueInfo& bundle, float requestProgress,
                                               std::string& progressText) {
    const float done = _totalDownloadSize + requestProgress * static_cast<float>(bundle._size);
    // A list of empty bundles has no size to measure by.
    const float fraction = _totalSize > 0 ? done / _totalSize : 0.0f;
    // Loads running side by side report different sums. After a report of 0.5, a slower load that
    // works out 0.31 is ignored, so the bar never runs backwards within a list.
    if (_downloadProgress > fraction) return;
    ChangeProgress(fraction);
    if (bundle._isDown)
        progressText = pf::Format("{0}/{1} ({2})", GetTransFileSize(static_cast<std::int64_t>(done)), _strTotalsize,
                                  pf::Format("{0:0.00}", fraction * 100.0f) + "%");
    // For a cached load progressText is still empty, and raising it clears the size text of an
    // earlier list.
    ChangeProgressMessage(progressText);
}

// Loads one bundle, with retries, and ends the list if it was the last one. The run is checked
// after each wait, before any member is changed, because the run may have been abandoned
// meanwhile. The error exits leave currentDownloadCount alone: ShowErrorMessageBox has already
// reset it through Clear.
pf::Routine ZuResourceDownloadManager::DownloadResource(std::shared_ptr<ZuLoadQueueInfo> bundle) {
    const std::uint64_t run = _run;
    auto abandoned = [this, run] { return run != _run; };
    if (bundle->_name.find(ZuDataName::BUNDLE_TYPE) == std::string::npos) bundle->_name += ZuDataName::BUNDLE_TYPE;
    while (!pf::Caching::Ready()) {
        co_await pf::NextFrame{};
        if (abandoned()) co_return;
    }
    const std::string address = bundle->_path + bundle->_name;
    // Unpacking counts as a caching load in the log and in the message, although its _isDown is
    // true and its sizes are still shown.
    const bool isFetch = bundle->_isDown && !Contains(address, ZuDownloadManager::StreamingPath());
    const std::string label = isFetch ? "download" : "caching load";
    if (_msgDown.empty()) _msgDown = LocalizationDB::Dynamic("리소스 다운로드 중입니다.");
    if (_msgCaching.empty()) _msgCaching = LocalizationDB::Dynamic("게임 정보를 불러오고 있습니다.");
    ChangeDownMessage(isFetch ? _msgDown : _msgCaching);

    std::string progressText;
    for (int attempt = 1;; ++attempt) {
        auto request = pf::BundleRequest::GetAssetBundle(address, bundle->_hash, 0);
        // The list holds requests weakly, so it does not keep them alive; entries of finished
        // loads are swept out whenever a new request is made.
        std::erase_if(_loads, [](const std::weak_ptr<pf::BundleRequest>& load) { return load.expired(); });
        _loads.push_back(request);
        request->SendWebRequest();
        ZuLogger::Log(pf::Format("Bundle {0} start !!!! - {1}", label, address));
        while (!request->IsDone()) {
            co_await pf::NextFrame{};
            if (abandoned()) {
                // A load that finished after the run failed opened its
                // bundle all the same: close it, or the next start could not
                // open it again. One still running stops with its request.
                if (pf::AssetBundle* late = request->GetContent()) late->Unload(true);
                co_return;
            }
            ReportProgress(*bundle, request->DownloadProgress(), progressText);
        }
        // From here on, why decides the outcome: empty means success so far, and each check may
        // fill it with the reason for a new try.
        std::string why = request->Error();
        pf::AssetBundle* loaded = request->GetContent();
        if (why.empty() && !loaded) why = "the request gave no bundle";
        if (why.empty()) {
            // The check reads the file in the cache, so it can only run once the request has
            // finished. On a mismatch the bundle is closed before its folder is deleted, and
            // loaded is not used again.
            why = dw::VerifyBundleFile(pf::Caching::CachedPath(address, bundle->_hash), bundle->_size, bundle->_hash);
            if (!why.empty()) {
                loaded->Unload(true);
                DropCachedVersion(address, bundle->_hash);
            }
        }
        if (why.empty()) {
            ZuLogger::Log(pf::Format("Bundle {0} success !!!! - {1}", label, bundle->_name));
            if (!pf::Caching::ClearOtherCachedVersions(address, bundle->_hash))
                ZuLogger::LogWarning("Bundle cache has no entry after the load - " + address);
            // Stored under the name with extension, which is the key RegisterAssets looks up.
            _dicBundles[bundle->_name] = pf::Ref<pf::AssetBundle>(loaded);
            ++_completeCount;
            _totalDownloadSize += static_cast<float>(bundle->_size);
            // Must come before ListFinished: that may end in Clear, which sets the count to 0, and
            // a later decrement would leave it at -1.
            --currentDownloadCount;
            // The second case means that nothing runs or waits while loads are still uncounted. No
            // later step could finish the list, so the run ends with the error box instead of
            // hanging.
            if (_completeCount >= _totalCount)
                ListFinished();
            else if (currentDownloadCount == 0 && _queueLoadBundles.empty())
                ShowErrorMessageBox("Download complete error!!!");
            co_return;
        }
        ZuLogger::LogError(pf::Format("Bundle downloading error1 - {0} (try {1} of {2}) - {3}", why, attempt,
                                      MaxBundleTries, address));
        // Without a network the remaining tries and their pauses are skipped.
        if (pf::Application::InternetReachability() == pf::NetworkReachability::NotReachable) {
            ShowErrorMessageBox("Down Bundle Error 01");
            co_return;
        }
        if (attempt >= MaxBundleTries) {
            ShowErrorMessageBox("Down Bundle Error 02");
            co_return;
        }
        // The load keeps its slot in currentDownloadCount during the pause. With 3 tries there are
        // 2 pauses, as the third failure ends above.
        co_await pf::WaitForSecondsRealtime(RetryDelaySeconds);
        if (abandoned()) co_return;
    }
}

// Runs once per finished list. Unpacking comes before the cached loads, and only when both lists
// are empty are the assets registered, so registration sees the bundles of all lists together.
void ZuResourceDownloadManager::ListFinished() {
    ChangeProgress(1);
    ZuBundleList& bundles = p_bundles();
    if (!bundles._downStreamingList.empty()) {
        if (ZuPlayerInfo::Get().IsHideUnpack)
            SetBundleLoadStart(bundles._downStreamingList);
        else
            AskThenStart(bundles._downStreamingList, LocalizationDB::Dynamic("RESOURCE_UNPACK_SP_01"));
        return;
    }
    if (!bundles._cachingList.empty()) {
        SetBundleLoadStart(bundles._cachingList);
        return;
    }
    RegisterAssets();
    _listAssets.clear();
    ZuPluginLogManager::Instance().TrackEvent_NewUser(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE::CompleteUnpacking);
    // Taken out before Clear, which would drop it. Registration has to come before Clear as well,
    // since it reads _dicBundles.
    Callback endCall = std::move(_endCall);
    Clear();
    if (endCall) endCall();
}

// A listed bundle that is not loaded is logged and skipped; the others are still registered and
// the run ends normally. Keys are upper-cased because lookups use upper-case names.
void ZuResourceDownloadManager::RegisterAssets() {
    for (std::size_t i = 0; i < _listAssets.size(); ++i) {
        const ZuBundleAssetList& entry = _listAssets[i];
        const auto found = _dicBundles.find(entry.bundleName);
        if (found == _dicBundles.end() || !pf::IsValid(found->second)) {
            ZuLogger::LogError("Not found bundle - " + entry.bundleName);
            continue;
        }
        for (const std::string& asset : entry.assetNames) {
            const std::string upper = pf::ToUpperInvariant(asset);
            ZuResourceManager::Instance().AddResource(upper, ZuAssetInfo(upper, entry.bundleName, found->second.Get()));
        }
    }
}

// The run is abandoned before the box appears, so no load goes on behind it. The lambda copies the
// text and does not use the manager, so the answer works even if the object is gone by then.
void ZuResourceDownloadManager::ShowErrorMessageBox(const std::string& errorString) {
    Abandon();
    auto quit = [errorString](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
        ZuLogger::LogError("Error!!!! BundleList download failded.   : " + errorString);
        ZuGameManager::Instance().QuitApplication();
    };
    dw::IMessageBox* box = MessageBox();
    if (!box) {
        quit(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
        return;
    }
    box->ShowMessageFromGameText(kFailKey, kTitleKey, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, quit);
}

// The order matters: _run changes first, so that a waiting callback sees its run as over, and the
// bundles are unloaded before Clear drops the references to them.
void ZuResourceDownloadManager::Abandon() {
    ++_run;
    // None of these is registered yet: unloading them lets the next run open
    // them again (a loaded bundle cannot be opened twice).
    for (auto& [name, bundle] : _dicBundles)
        if (pf::IsValid(bundle)) bundle->Unload(true);
    // A load whose request finished this frame holds an open bundle its
    // routine has not taken yet (the routine may step after this one, or
    // never again); close those too. Then the load routines end here, not at
    // their next step: ending them drops their requests, and a request
    // dropped before its finished transfer or cached read is handed back
    // never opens its bundle. So nothing of the failed run is open once the
    // failure is shown, whatever order the loads step in.
    for (const std::weak_ptr<pf::BundleRequest>& load : _loads) {
        if (auto request = load.lock()) {
            if (pf::AssetBundle* opened = request->GetContent()) opened->Unload(true);
            request->Abort();
        }
    }
    _loads.clear();
    // Decided: every routine of this manager is a load routine, so all stop.
    // The one that reports the failure, when a load fails, ends once its
    // step returns (the scheduler defers the end of a running routine).
    StopAllRoutines();
    // The end callback goes too: the run will not end, and the next start
    // gives its own.
    Clear();
    // Null when the run failed before the tables were made. Clear does not touch these lists, so
    // entries left over from the failed run are removed here.
    if (_bundles) {
        _bundles->_cachingList.clear();
        _bundles->_downList.clear();
        _bundles->_downStreamingList.clear();
        _bundles->_downCDNList.clear();
    }
}

// Forgets the bundles without unloading them: after a good run the registered assets still use
// them, so a failing run must unload them beforehand, as Abandon does. _run and _bundles are left
// as they are.
void ZuResourceDownloadManager::Clear() {
    _dicBundles.clear();
    _queueLoadBundles.clear();
    _listAssets.clear();
    _downloadProgress = 0;
    _totalSize = 0;
    currentDownloadCount = 0;
    MAX_DOWNLOAD_COUNT = 0;
    _totalCount = 0;
    _completeCount = 0;
    _totalDownloadSize = 0;
    _strTotalsize.clear();
    _endCall = nullptr;
}

// The value is stored before the event, so a listener that reads p_downloadProgress gets the new
// one.
void ZuResourceDownloadManager::ChangeProgress(float progress) {
    _downloadProgress = progress;
    changeProgress.Raise(progress);
}

void ZuResourceDownloadManager::ChangeProgressMessage(const std::string& message) {
    changeProgressMessage.Raise(message);
}

void ZuResourceDownloadManager::ChangeDownMessage(const std::string& message) {
    changeDownloadMessage.Raise(message);
}
