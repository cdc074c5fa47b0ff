#pragma once
// The bundle download of the start-up: reads the manifest "Android.txt" and
// the bundle list "BundleList.txt", sorts the bundles into those the engine's
// bundle cache holds in the listed version and those to fetch, asks the
// player before a download, loads several bundles at a time, reports the
// progress, and at the end registers every listed asset with the resource
// manager and calls back.
//
// - The bundle backend creates the manager (Create, with its end callback)
//   and hands it the manifest (SetManifestData). The list is fetched from the
//   same folder, ZuDownloadManager::DownloadPath().
// - Order of one run: fetches from the content server (after the player
//   agreed, unless IsHideDownload), unpacking from the application package
//   (after the player agreed, unless IsHideUnpack), cached loads,
//   registration, the end callback, Clear().
// - Once a frame the scheduler starts at most one queued load, while fewer
//   than MAX_DOWNLOAD_COUNT run; the limit follows the device's memory
//   (GetDownloadCount) and is taken on the first frame of a run that finds a
//   queued load.
// - ShowErrorMessageBox shows the one download-failure box (the log names
//   the cause); whatever the answer, the application quits.
//
// Decided:
// - Every loaded bundle, fetched or from the cache, is checked against the
//   manifest: its file's size and MD5 must be the listed ones. A bundle that
//   does not match is unloaded, its cached copy dropped, and fetched again;
//   it is never registered. The content may hold scripts that run, and the
//   engine's request checks neither.
// - A failed load is tried MaxBundleTries times in all, RetryDelaySeconds
//   (real time) apart, then the error box. Retrying without limit would spin
//   on a bundle the server keeps sending wrong.
// - The older cached versions of a bundle are dropped only once its new
//   version loaded and matched, so a run that fails leaves the cache as it
//   was.
// - A malformed manifest or bundle list (see ZuBundleList.h), and a bundle
//   list naming a bundle the manifest does not list, end the run with the
//   error box before anything is fetched or dropped.
// - A run that fails is abandoned at once: its loads stop, the bundles it
//   loaded are unloaded (none of them is registered) and the manager is
//   cleared, so a new run (the next start) begins from the cache as it was.
// - An empty list of loads finishes at once, so a manifest with no bundle
//   ends the run (registration of nothing, the end callback) instead of
//   waiting for ever.
// - The end callback runs after Clear(), so a callback that starts another
//   run finds the manager reset.
// - Without a message box to ask, the download goes ahead (as with
//   IsHideDownload), and the error path quits at once: there is nobody to
//   answer and waiting would hang the start-up.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"
#include "startup/ZuBundleList.h"

namespace pf {
class AssetBundle;
class BundleRequest;
} // namespace pf
class ZuDownInfo;

class ZuResourceDownloadManager : public pf::ScriptBehaviour {
public:
    using Callback = std::function<void()>;
    using BundleInfo = ZuBundleList::BundleInfo;

    // Loads of one bundle before the error box, and the pause between them.
    static inline int MaxBundleTries = 3;
    static inline float RetryDelaySeconds = 1.0f;

    // Keeps endCall (replacing an earlier one); makes the object
    // "ResourceDownLoader" with the manager when there is none.
    static void Create(Callback endCall);
    static ZuResourceDownloadManager* Instance();

    // The file download manager's callback for "Android.txt".
    void SetManifestData(const std::shared_ptr<ZuDownInfo>& downInfo, bool error);
    void DownBundleList();
    void SetBundleList();
    void SetBundleLoadStart(std::vector<BundleInfo>& list);
    void Clear();

    static int GetDownloadCount();
    static std::int64_t GetBundleSize(const std::vector<BundleInfo>& list);
    static std::string GetTransFileSize(std::int64_t bytes);
    void ShowErrorMessageBox(const std::string& errorString);

    void ChangeProgress(float progress);
    void ChangeProgressMessage(const std::string& message);
    void ChangeDownMessage(const std::string& message);
    pf::Event<float> changeProgress;
    pf::Event<const std::string&> changeProgressMessage;
    pf::Event<const std::string&> changeDownloadMessage;

    ZuBundleList& p_bundles();
    static std::string _platformName() { return "Android"; }

    int currentDownloadCount = 0;
    int MAX_DOWNLOAD_COUNT = 0;
    const std::vector<ZuBundleAssetList>& p_listAssets() const { return _listAssets; }
    std::size_t QueuedLoadCount() const { return _queueLoadBundles.size(); }
    float p_downloadProgress() const { return _downloadProgress; }
    bool p_hasEndCall() const { return static_cast<bool>(_endCall); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    pf::Routine DownloadResource(std::shared_ptr<ZuLoadQueueInfo> bundle);
    void OnBundleListData(const std::shared_ptr<ZuDownInfo>& downInfo, bool error);
    void AskThenStart(std::vector<BundleInfo>& list, const std::string& message);
    void ListFinished();
    void RegisterAssets();
    void ReportProgress(const ZuLoadQueueInfo& bundle, float requestProgress, std::string& progressText);
    void Abandon();

    static inline ZuResourceDownloadManager* _Instance = nullptr;
    static inline Callback _endCall;

    std::map<std::string, pf::Ref<pf::AssetBundle>> _dicBundles;
    std::deque<std::shared_ptr<ZuLoadQueueInfo>> _queueLoadBundles;
    std::vector<ZuBundleAssetList> _listAssets;
    float _downloadProgress = 0;
    int _totalCount = 0;
    int _completeCount = 0;
    float _totalSize = 0;
    std::string _strTotalsize;
    float _totalDownloadSize = 0;
    std::string _msgDown;
    std::string _msgCaching;
    std::unique_ptr<ZuBundleList> _bundles;
    // Counts the runs: a load routine of an abandoned run stops at its next
    // step, so it cannot touch the state of a later run.
    std::uint64_t _run = 0;
    // The requests of the running loads. A request may have opened its
    // bundle before its routine's next step hands it over, so a failed run
    // closes what these opened (see Abandon).
    std::vector<std::weak_ptr<pf::BundleRequest>> _loads;
};
