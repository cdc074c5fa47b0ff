#pragma once
// A backend over the engine's built-in resources, listed in the built-in
// text asset "InternalAssetList": one line per asset, its upper-case name,
// a comma and its resource path. It implements ZuResource in full; the
// resource manager installs the bundle backend, this one can stand in.
//
// - SetResourceList reads the list (none: the registry stays empty and
//   endCall is not called); a name listed twice keeps its first path and
//   logs " Error !!!!!! ( Overlap file <path> )"; then endCall.
// - Load: the built-in resource at the registered path; an unregistered
//   name gives none without a log.
// - StartPreload starts the bulk preload (replacing one that runs): from the
//   next frame on it loads the listed assets in order, reports each loaded
//   one, and pauses until the next frame whenever more than 1.0 s of real
//   time has passed since it last noted the time; at the end it empties the
//   list.
// - Once a frame, after the bulk preload's step, the asynchronous queue
//   serves entries synchronously: each one's object is loaded, its
//   callbacks run in order, then it is held in the manager's preload store
//   (kind None). At least one entry a frame; the frame's share ends once
//   more than 30 microseconds have passed since the first.
//
// Decided:
// - A list line without a comma names no path: it is skipped with an error
//   log. A carriage return ending a line (a list saved with CR LF) is
//   dropped, so the path still names the resource.
// - Both budgets read the engine's real clock, so on the manual test clock
//   only the time a test advances counts.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/ScriptBehaviour.h"
#include "startup/ZuResource.h"

class ZuResourcesInternal : public pf::ScriptBehaviour, public ZuResource {
public:
    static constexpr double PreloadPauseSeconds = 1.0;
    static constexpr double AsyncBudgetSeconds = 300 * 100e-9; // 300 ticks of 100 ns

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

    void _LoadAsyncUpdate();

    const std::map<std::string, ZuAssetInfo>& p_dicResDatas() const { return _dicResDatas; }
    const std::deque<std::shared_ptr<ZuAsyncLoadQueueInfo>>& p_asyncLoadList() const { return _asyncLoadList; }
    bool p_isPreloading() const { return _enumerator.has_value(); }

private:
    // The bulk preload's state between frames.
    struct PreloadRun {
        PreloadList* list = nullptr;
        PreloadCallback call;
        std::size_t next = 0;
        double noted = 0;
        bool started = false;
    };
    // One step: true while the run has more to do.
    bool _PreloadResource(PreloadRun& run);

    std::map<std::string, ZuAssetInfo> _dicResDatas;
    std::deque<std::shared_ptr<ZuAsyncLoadQueueInfo>> _asyncLoadList;
    std::optional<PreloadRun> _enumerator;
};
