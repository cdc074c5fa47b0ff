#pragma once
// What the resource manager and its backends share: the preload kinds, the
// fixed UI atlases, the pool kinds, the callback shapes, one asynchronous
// load's record and the backend interface ZuResource.
//
// - ZuResource's operations, in slot order: Init (empty the registry),
//   SetResourceList (fill it, then call endCall), Load (one registered asset,
//   synchronously), AddResource (register one asset under an upper-case
//   key), StartPreload (load every listed asset, reporting each loaded one),
//   AddAsyncLoadData (queue one asynchronous load), ClearAsyncList (drop the
//   waiting loads), GetAsyncInfo (the load of that name, case ignored, that
//   is running or waiting) and IsExistResource (the registry holds the
//   upper-cased name).
// - Names are file names with extension; the manager drops folders and
//   upper-cases them before it asks a backend.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Callbacks.h"
#include "data/records/ZuAtlasType.h"
#include "platform/lib/EnumTable.h"
#include "startup/ZuAssetInfo.h"

namespace pf {
class Asset;
}

// The preload kinds; the value indexes the preload store, and lookups go
// through the kinds in value order.
PF_ENUM(ZuE_PRELOAD_TYPE, int, (None, 0), (Global, 1), (Live2D, 2), (Texture, 3));
using PreloadType = ZuE_PRELOAD_TYPE;

// The fixed UI atlases (ZuE_ATLAS_TYPE) are the data model's, which the
// goods icons and the skill table name too: one definition.
// The kind of object a pool hands out.
PF_ENUM(ZuE_RESOURCE_TYPE, int, (SceneObject, 0));

// (upper-case name, the loaded asset or none, the caller's parameter).
using LoadAsyncCallback = std::function<void(const std::string& name, pf::Asset* obj, const std::any& param)>;
// (upper-case name, its preload kind, the loaded asset).
using PreloadCallback = std::function<void(const std::string& name, ZuE_PRELOAD_TYPE type, pf::Asset* obj)>;

// Names waiting for a bulk preload with their kinds, each name once, in the
// order they were added.
using PreloadList = std::vector<std::pair<std::string, ZuE_PRELOAD_TYPE>>;

// One asynchronous load: the upper-case name and its callbacks, each with the
// parameter at the same index (a parameter may be empty).
class ZuAsyncLoadQueueInfo {
public:
    std::string _fileName;
    std::vector<LoadAsyncCallback> _completeCallList;
    std::vector<std::any> _paramList;

    void Add(LoadAsyncCallback call, std::any param) {
        _completeCallList.push_back(std::move(call));
        _paramList.push_back(std::move(param));
    }
};

class ZuResource {
public:
    virtual ~ZuResource() = default;

    virtual void Init() = 0;
    virtual void SetResourceList(Callback endCall) = 0;
    virtual pf::Asset* Load(const std::string& fileUpper) = 0;
    virtual void AddResource(const std::string& key, ZuAssetInfo asset) = 0;
    virtual void StartPreload(PreloadList& preloadList, PreloadCallback preloadCall) = 0;
    virtual void AddAsyncLoadData(std::shared_ptr<ZuAsyncLoadQueueInfo> info) = 0;
    virtual void ClearAsyncList() = 0;
    virtual std::shared_ptr<ZuAsyncLoadQueueInfo> GetAsyncInfo(const std::string& fileName) = 0;
    virtual bool IsExistResource(const std::string& fileName) = 0;
};
