/*
 * Serves assets from the engine's built-in resources through a name-to-path registry that
 * SetResourceList and AddResource fill and Load reads. Bulk preloads and queued loads both go
 * through Load on the calling thread, so Update spreads them over frames by checking the clock
 * between assets; a single slow asset can still overrun its share. Each frame steps the preload
 * run first, then the queue. Registry keys are compared exactly in Load, so callers pass the name
 * in the case it was registered in.
 */
#include "startup/ZuResourcesInternal.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/TextUtil.h"
#include "startup/ZuDataName.h"
#include "startup/ZuResourceManager.h"

void ZuResourcesInternal::Awake() { pf::DontDestroyOnLoad(gameObject()); }

void ZuResourcesInternal::Init() { _dicResDatas.clear(); }

void ZuResourcesInternal::SetResourceList(Callback endCall) {
    auto* list = pf::Resources::Load<pf::TextAsset>(ZuDataName::INTERNAL_ASSET_LIST_NAME);
    if (!list) return;
    const std::string text = list->Text();
    std::size_t start = 0;
    // The bound is <= so that an empty text or a final newline yields one last empty line, which
    // is skipped; start then becomes size + 1 and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            ZuLogger::LogError("[ZuResourcesInternal.SetResourceList] no path in the line " + std::string(line));
            continue;
        }
        const std::string name(line.substr(0, comma));
        std::string_view rest = line.substr(comma + 1);
        // Fields after the path are ignored: "ICON,ui/icon,x" registers ICON with the path
        // "ui/icon".
        const std::string path(rest.substr(0, rest.find(',')));
        if (_dicResDatas.count(name)) {
            ZuLogger::LogError(" Error !!!!!! ( Overlap file " + path + " )");
            continue;
        }
        _dicResDatas.emplace(name, ZuAssetInfo(path, name));
    }
    if (endCall) endCall();
}

pf::Asset* ZuResourcesInternal::Load(const std::string& fileUpper) {
    const auto found = _dicResDatas.find(fileUpper);
    if (found == _dicResDatas.end()) return nullptr;
    return pf::Resources::Load<pf::Asset>(found->second.strFilePath);
}

void ZuResourcesInternal::AddResource(const std::string& key, ZuAssetInfo asset) {
    if (_dicResDatas.count(key)) {
        ZuLogger::LogError(" Error !!!!!! ( Overlap file " + asset.strFilePath + " )");
        return;
    }
    _dicResDatas.emplace(key, std::move(asset));
}

void ZuResourcesInternal::StartPreload(PreloadList& preloadList, PreloadCallback preloadCall) {
    // The list is kept by address, not copied: it has to outlive the run, which empties it at the
    // end.
    _enumerator = PreloadRun{&preloadList, std::move(preloadCall)};
}

bool ZuResourcesInternal::_PreloadResource(PreloadRun& run) {
    if (!run.started) {
        run.started = true;
        run.noted = pf::Time::RealtimeSinceStartupAsDouble();
    }
    while (run.next < run.list->size()) {
        // The entry is copied and next advanced before the callback runs, so a resumed run goes on
        // with the following name.
        const auto [name, kind] = (*run.list)[run.next++];
        if (pf::Asset* obj = Load(name); obj && run.call) run.call(name, kind, obj);
        const double now = pf::Time::RealtimeSinceStartupAsDouble();
        // With noted at 10.0, an asset done at 10.6 lets the loop go on; one done at 11.2 sets
        // noted to 11.2 and pauses. If that was the last asset, the next step just clears the
        // list.
        if (now - run.noted > PreloadPauseSeconds) {
            run.noted = now;
            return true; // until the next frame
        }
    }
    run.list->clear();
    return false;
}

void ZuResourcesInternal::Update() {
    if (_enumerator) {
        // Moved out first: a preload callback may start a new run.
        PreloadRun run = std::move(*_enumerator);
        _enumerator.reset();
        // A run started by a callback wins: the unfinished old one is dropped and its list is not
        // cleared.
        if (_PreloadResource(run) && !_enumerator) _enumerator = std::move(run);
    }
    _LoadAsyncUpdate();
}

void ZuResourcesInternal::_LoadAsyncUpdate() {
    if (_asyncLoadList.empty()) return;
    const double noted = pf::Time::RealtimeSinceStartupAsDouble();
    ZuResourceManager& manager = ZuResourceManager::Instance();
    do {
        std::shared_ptr<ZuAsyncLoadQueueInfo> info = _asyncLoadList.front();
        // Taken off before its callbacks run, so GetAsyncInfo no longer finds this entry and a
        // callback can queue the same name again.
        _asyncLoadList.pop_front();
        if (!info) break;
        pf::Asset* obj = Load(info->_fileName);
        // Copies keep the loop steady if a callback adds to this entry's lists. A failed load is
        // still reported, with a null object.
        const auto calls = info->_completeCallList;
        const auto params = info->_paramList;
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i]) calls[i](info->_fileName, obj, i < params.size() ? params[i] : std::any{});
        manager.SetPreload(info->_fileName, ZuE_PRELOAD_TYPE::None, obj);
    } while (!_asyncLoadList.empty() && pf::Time::RealtimeSinceStartupAsDouble() - noted <= AsyncBudgetSeconds);
}

void ZuResourcesInternal::AddAsyncLoadData(std::shared_ptr<ZuAsyncLoadQueueInfo> info) {
    _asyncLoadList.push_back(std::move(info));
}

void ZuResourcesInternal::ClearAsyncList() { _asyncLoadList.clear(); }

std::shared_ptr<ZuAsyncLoadQueueInfo> ZuResourcesInternal::GetAsyncInfo(const std::string& fileName) {
    for (const auto& waiting : _asyncLoadList)
        if (waiting && pf::ascii::EqualsIgnoreCase(waiting->_fileName, fileName)) return waiting;
    return nullptr;
}

bool ZuResourcesInternal::IsExistResource(const std::string& fileName) {
    // Upper-cases the name before the lookup, unlike Load, so a key registered in lower case is
    // not found here.
    return _dicResDatas.count(pf::ToUpperInvariant(fileName)) != 0;
}
