/*
 * Keeps the registry from asset name to bundle and loads from it, either at once or through a
 * queue that runs one asynchronous request at a time. The manager queues entries; Update starts
 * them in order, puts a finished asset into the manager's preload store and then runs the entry's
 * callbacks. The registry is filled through AddResource and has to hold a name before a load of it
 * can succeed.
 */
#include "startup/ZuResourcesAssetBundles.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/TextUtil.h"
#include "startup/ZuResourceManager.h"

// The slots are one static object shared by the whole program, independent of any component.
// Create has to be set before SetResourceList runs.
ZuResourcesAssetBundles::BundleDownload& ZuResourcesAssetBundles::p_bundleDownload() {
    static BundleDownload slots;
    return slots;
}

// Decided: persistent from Awake rather than from the first start pass, so
// a scene load in the frame of the manager's Init cannot take the registry.
void ZuResourcesAssetBundles::Awake() { pf::DontDestroyOnLoad(gameObject()); }

void ZuResourcesAssetBundles::Init() { _dicResDatas.clear(); }

void ZuResourcesAssetBundles::SetResourceList(Callback endCall) {
    // Once the list has been loaded, the callback runs immediately, inside this call.
    if (_bIsResourceLoadComplete) {
        if (endCall) endCall();
        return;
    }
    BundleDownload& download = p_bundleDownload();
    if (!download.Create) {
        ZuLogger::LogError("[ZuResourcesAssetBundles.SetResourceList] no bundle download");
        return;
    }
    // The download may outlast this component, so the callback holds a reference and not a bare
    // this. If the component is gone the flag is skipped, but endCall still runs.
    pf::Ref<ZuResourcesAssetBundles> self(this);
    download.Create([self, endCall = std::move(endCall)] {
        if (ZuResourcesAssetBundles* me = self.Get()) me->_bIsResourceLoadComplete = true;
        if (endCall) endCall();
    });
    ZuLogger::Log("Bundle Download Path : " + ZuDownloadManager::DownloadPath());
    ZuDownloadManager* downloader = ZuDownloadManager::Instance();
    if (!downloader) {
        ZuLogger::LogError("[ZuResourcesAssetBundles.SetResourceList] no download manager");
        return;
    }
    downloader->AddDown(
        std::make_shared<ZuDownInfo>(_manifestName, ZuDownloadManager::DownloadPath(), download.SetManifestData));
}

void ZuResourcesAssetBundles::AddResource(const std::string& key, ZuAssetInfo asset) {
    if (_dicResDatas.count(key)) {
        ZuLogger::LogError(" Error !!!!!! (Overlap asset " + asset.strFileName + ")(bundle:" + asset.strBundleName +
                           ")");
        return;
    }
    _dicResDatas.emplace(key, std::move(asset));
}

// While entries wait in the queue, a name that is loading or waiting there gives null instead of
// being loaded a second time. The manager's Load reports that null like any other miss.
pf::Asset* ZuResourcesAssetBundles::Load(const std::string& fileUpper) {
    if (!_asyncLoadList.empty()) {
        if (_currentAsyncInfo && _currentAsyncInfo->_fileName == fileUpper) return nullptr;
        for (const auto& waiting : _asyncLoadList)
            if (waiting && waiting->_fileName == fileUpper) return nullptr;
    }
    const auto found = _dicResDatas.find(fileUpper);
    if (found == _dicResDatas.end()) {
        ZuLogger::LogError(" Not Found File!!! : " + fileUpper);
        return nullptr;
    }
    // The entry's asset field refers to the bundle, not to the asset inside it; a bundle that is
    // gone gives null.
    pf::AssetBundle* bundle = found->second.asset.Get();
    return bundle ? bundle->LoadAsset(found->second.strFileName) : nullptr;
}

// A null request means an unknown name or a missing bundle; NextAsyncLoad turns it into a failed
// load.
std::shared_ptr<pf::AssetBundleRequest> ZuResourcesAssetBundles::LoadAsync(const std::string& fileUpper) {
    const auto found = _dicResDatas.find(fileUpper);
    if (found == _dicResDatas.end()) {
        ZuLogger::LogError(" Not Found File!!! : " + fileUpper);
        return nullptr;
    }
    pf::AssetBundle* bundle = found->second.asset.Get();
    return bundle ? bundle->LoadAssetAsync<pf::Asset>(found->second.strFileName) : nullptr;
}

// Decided: each name leaves the list once its load has settled, loaded or
// not, so IsPreloadComplete turns true when the bulk preload is through (the
// built-in backend empties the list at its end as well).
void ZuResourcesAssetBundles::StartPreload(PreloadList& preloadList, PreloadCallback preloadCall) {
    // The report is copied into every queue entry; sharing the pointer lets all copies use one
    // callback.
    auto shared = std::make_shared<PreloadCallback>(std::move(preloadCall));
    // Points at the caller's own list, which must therefore outlive the queued loads.
    PreloadList* list = &preloadList;
    LoadAsyncCallback report = [shared, list](const std::string& name, pf::Asset* obj, const std::any& param) {
        // Runs before the null test so that failed loads leave the list too. The plain comparison
        // works because AddPreload and the queue both store names in upper case.
        std::erase_if(*list, [&name](const auto& entry) { return entry.first == name; });
        if (!obj || !*shared) return;
        const auto* kind = std::any_cast<ZuE_PRELOAD_TYPE>(&param);
        (*shared)(name, kind ? *kind : ZuE_PRELOAD_TYPE::None, obj);
    };
    const PreloadList entries = preloadList; // a callback may shorten the list
    // The kind travels as the entry's parameter and is read back in the report. Passing false
    // gives each name its own entry, apart from one already queued for the same file.
    for (const auto& [name, kind] : entries) ZuResourceManager::Instance().AddAsyncLoadData(name, report, kind, false);
}

void ZuResourcesAssetBundles::AddAsyncLoadData(std::shared_ptr<ZuAsyncLoadQueueInfo> info) {
    _asyncLoadList.push_back(std::move(info));
}

void ZuResourcesAssetBundles::ClearAsyncList() { _asyncLoadList.clear(); }

// Looks at the running load before the waiting ones. The caller gets the shared entry itself, so a
// callback added to it is run when that load finishes.
std::shared_ptr<ZuAsyncLoadQueueInfo> ZuResourcesAssetBundles::GetAsyncInfo(const std::string& fileName) {
    if (_currentAsyncInfo && pf::ascii::EqualsIgnoreCase(_currentAsyncInfo->_fileName, fileName))
        return _currentAsyncInfo;
    for (const auto& waiting : _asyncLoadList)
        if (waiting && pf::ascii::EqualsIgnoreCase(waiting->_fileName, fileName)) return waiting;
    return nullptr;
}

bool ZuResourcesAssetBundles::IsExistResource(const std::string& fileName) {
    return _dicResDatas.count(pf::ToUpperInvariant(fileName)) != 0;
}

void ZuResourcesAssetBundles::CallAll(const ZuAsyncLoadQueueInfo& info, pf::Asset* obj) {
    // Copies: a callback may queue further loads or drop this entry.
    const std::string name = info._fileName;
    const auto calls = info._completeCallList;
    const auto params = info._paramList;
    // Callback i belongs to parameter i; a missing parameter is passed as an empty std::any, and
    // an empty callback is skipped.
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i]) calls[i](name, obj, i < params.size() ? params[i] : std::any{});
}

// Starts a load if none is running, then finishes the current one if it is done. A request still
// in progress is left for a later call.
void ZuResourcesAssetBundles::Update() {
    NextAsyncLoad();
    if (!_currentAsyncReq || !_currentAsyncReq->IsDone()) return;
    pf::Asset* asset = _currentAsyncReq->asset();
    // Both current fields are emptied before the callbacks run, so a callback sees no load in
    // progress and can request the same name again.
    std::shared_ptr<ZuAsyncLoadQueueInfo> info = std::move(_currentAsyncInfo);
    _currentAsyncReq.reset();
    _currentAsyncInfo.reset();
    if (info) {
        // Stored before the callbacks so that a Load made inside one finds the asset. For a bulk
        // preload the callback then stores it under its listed kind as well: a Texture entry ends
        // up under both None and Texture.
        ZuResourceManager::Instance().SetPreload(info->_fileName, ZuE_PRELOAD_TYPE::None, asset);
        CallAll(*info, asset);
    }
    // Starts the next entry in the same call, without waiting for another Update.
    NextAsyncLoad();
}

// Takes at most one entry from the front. An entry that is already preloaded or cannot start is
// answered here and leaves no request behind, so the following entry waits for the next call.
void ZuResourcesAssetBundles::NextAsyncLoad() {
    if (_asyncLoadList.empty() || _currentAsyncReq) return;
    std::shared_ptr<ZuAsyncLoadQueueInfo> info = _asyncLoadList.front();
    _asyncLoadList.pop_front();
    _currentAsyncInfo = info;
    if (!info) return;
    ZuResourceManager& manager = ZuResourceManager::Instance();
    if (manager.IsPreload(info->_fileName)) {
        _currentAsyncInfo.reset();
        // The asset comes from the preload store without a new request. This also serves a second
        // entry queued for a name whose first load has succeeded.
        if (!info->_completeCallList.empty()) CallAll(*info, manager.Load(info->_fileName, ZuE_PRELOAD_TYPE::None, true));
        return;
    }
    _currentAsyncReq = LoadAsync(info->_fileName);
    if (_currentAsyncReq) return;
    _currentAsyncInfo.reset();
    // A load that could not start is reported with a null asset, so its callers still hear back
    // and a bulk preload can drop the name from its list.
    CallAll(*info, nullptr);
}
