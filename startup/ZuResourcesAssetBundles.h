#pragma once
// The backend the resource manager installs: a registry of every asset of
// the downloaded bundles by upper-case file name, synchronous loads from
// those bundles and a queue of asynchronous loads served one at a time.
//
// - It is a component of the object "ResourceObject" that the manager's
//   first Init makes; the object survives scene loads.
// - SetResourceList fills the registry once a run, through the bundle
//   download (BundleDownload below), and answers later calls at once.
// - AddResource keeps the first registration of a key; a second one logs
//   " Error !!!!!! (Overlap asset <name>)(bundle:<bundle>)".
// - Load: while loads are waiting, a name that is being served or waiting
//   gives none (it arrives through the asynchronous load); otherwise the
//   registered bundle's asset of the registered file name, or none with
//   " Not Found File!!! : <name>" for an unregistered one.
// - Once a frame (Update) the queue moves: a finished request's asset is
//   held in the manager's preload store (kind None), then the entry's
//   callbacks run in order with (name, asset, parameter) and the next entry
//   is taken. An entry whose name is already held, or that is not
//   registered, is settled in the frame it is taken, without a request.
// - StartPreload queues one asynchronous load per listed name; each loaded
//   asset is reported with its listed kind, and each name leaves the list
//   once its load has settled.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/ScriptBehaviour.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResource.h"

namespace pf {
class AssetBundleRequest;
}

class ZuResourcesAssetBundles : public pf::ScriptBehaviour, public ZuResource {
public:
    // The bundle download (ZuResourceDownloadManager) that fills the
    // registry: Create with the callback for its end, and SetManifestData,
    // the callback of the manifest's fetch. The bundle download's
    // registration fills them; while Create is empty SetResourceList
    // fetches nothing.
    struct BundleDownload {
        std::function<void(Callback endCall)> Create;
        DownCallback SetManifestData;
    };
    static BundleDownload& p_bundleDownload();

    // The manifest's file name on the content server.
    static constexpr const char* _manifestName = "Android.txt";

    void Awake() override;
    void Update() override;

    void Init() override;
    void SetResourceList(Callback endCall) override;
    pf::Asset* Load(const std::string& fileUpper) override;
    void AddResource(const std::string& key, ZuAssetInfo asset) override;
    void StartPreload(PreloadList& preloadList, PreloadCallback preloadCall) override;
    void AddAsyncLoadData(std::shared_ptr<ZuAsyncLoadQueueInfo> info) override;
    void ClearAsyncList() override;
    std::shared_ptr<ZuAsyncLoadQueueInfo> GetAsyncInfo(const std::string& fileName) override;
    bool IsExistResource(const std::string& fileName) override;

    std::shared_ptr<pf::AssetBundleRequest> LoadAsync(const std::string& fileUpper);
    void NextAsyncLoad();

    const std::map<std::string, ZuAssetInfo>& p_dicResDatas() const { return _dicResDatas; }
    const std::deque<std::shared_ptr<ZuAsyncLoadQueueInfo>>& p_asyncLoadList() const { return _asyncLoadList; }
    const std::shared_ptr<ZuAsyncLoadQueueInfo>& p_currentAsyncInfo() const { return _currentAsyncInfo; }
    bool p_isResourceLoadComplete() const { return _bIsResourceLoadComplete; }

private:
    static void CallAll(const ZuAsyncLoadQueueInfo& info, pf::Asset* obj);

    std::map<std::string, ZuAssetInfo> _dicResDatas;
    std::deque<std::shared_ptr<ZuAsyncLoadQueueInfo>> _asyncLoadList;
    std::shared_ptr<pf::AssetBundleRequest> _currentAsyncReq;
    std::shared_ptr<ZuAsyncLoadQueueInfo> _currentAsyncInfo;
    bool _bIsResourceLoadComplete = false;
};
