#pragma once
// The one entry through which the client obtains its assets: templates,
// textures, sprites, render textures, the fixed UI atlases, sound banks and
// their string tables, story scripts and other text assets.
//
// - Every asset is addressed by its file name with extension, without
//   regard to case or folder: the folder part is dropped and the rest
//   upper-cased (the key). A load looks through the preload store kind by
//   kind in value order (None, Global, Live2D, Texture), and only then asks
//   the backend (ZuResourcesAssetBundles, which knows the bundle of every
//   registered asset). A miss logs "Resource is null - <file name as given>".
// - Before Init there is no backend: loads give none, IsExistResource and
//   IsPreload are false, AddAsyncLoadData does nothing.
// - Init (first call) makes the preload store (one dictionary per kind),
//   one object pool for scene objects, an empty list of global instances
//   and the object "ResourceObject" with the bundle backend. A later Init
//   drops every preload, clears the pools and destroys the global instances;
//   the backend and its registry stay.
// - SetPreload keeps an asset once per kind until that kind is cleared; the
//   first kind in value order wins on lookup.
// - Typed loaders load the stem (no folder, no extension) with their own
//   extension and check the type: another type gives none. The image
//   loaders fall back to the stand-by image "rainbow.png" (kind None).
// - Atlases: the template named after a ZuE_ATLAS_TYPE value carries it;
//   a kind is loaded once and cached until ClearAtlas; a missing template
//   caches nothing, so the next call tries again.
// - Clean-ups: ClearPreload(kind), ClearAllPrelad, ClearAsyncList (a load
//   already started still completes), ClearPool (destroys every copy the
//   pools made, handed out or idle), ClearAtlas, ClearGlobalInstantiate.
//   A scene change runs ClearAllPrelad, ClearAsyncList, ClearPool and
//   ClearAtlas in this order; a closing screen ClearPreload(Live2D) and
//   ClearPreload(Texture).
//
// Registration (the bundle download): AddResource(upper-case file name,
// ZuAssetInfo(upper-case file name, bundle name, bundle)); the first
// registration of a name stays, a second one is logged and refused.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/app/Callbacks.h"
#include "core/app/ZuSingleton.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Object.h"
#include "startup/ZuAssetInfo.h"
#include "startup/ZuObjectPool.h"
#include "startup/ZuResource.h"

namespace pf {
class Asset;
class RenderTexture;
class SceneObject;
class Sprite;
class Template;
class TextAsset;
class Texture;
class Texture2D;
namespace ui {
class Atlas;
}
} // namespace pf

class ScriptAsset;
class ZuResourcesAssetBundles;

// One held asset of the preload store.
struct ZuPreloadInfo {
    ZuE_PRELOAD_TYPE preloadType = ZuE_PRELOAD_TYPE::None;
    std::string strFileName;
    std::type_index resType = typeid(void);
    pf::Ref<pf::Asset> obj;
};

class ZuResourceManager : public ZuSingleton<ZuResourceManager> {
public:
    // The engine's template extension.
    static constexpr std::string_view TemplateExtension = ".prefab";
    // The stand-by image shown wherever an image is missing.
    static constexpr std::string_view StandByImage = "rainbow.png";

    // The key of a name: its file-name part (folders dropped, extension
    // kept), upper-cased.
    static std::string KeyOf(std::string_view fileName);
    // The file-name part without its extension.
    static std::string StemOf(std::string_view fileName);

    // A new copy of the template, as a root of the active scene. Decided: a
    // template that holds no builder (a bundle entry no code builds) gives
    // none with an error log instead of the engine's ArgumentException, so
    // one bad entry of the content does not end the frame of its caller.
    static pf::SceneObject* Copy(const pf::Template* source);
    // The template registered in code that a bundle's template entry of this
    // name builds from: the one registered under the name itself, else the
    // first, in registration order, whose last path segment is the name (the
    // resource manager ignores folders, so "UI/FieldMapSkillIcon" answers to
    // the entry "FieldMapSkillIcon"); none when no registration matches.
    static const pf::Template* RegisteredTemplate(std::string_view name);

    // --- set-up ---
    void Init();
    void SetResourceList(Callback endCall);
    void AddResource(const std::string& key, ZuAssetInfo asset);
    bool IsExistResource(std::string_view name);

    // --- synchronous loads (none on failure) ---
    pf::Asset* Load(std::string_view fileName, ZuE_PRELOAD_TYPE type, bool setPreload);
    pf::Template* LoadTemplate(std::string_view fileName, ZuE_PRELOAD_TYPE type);
    pf::Asset* LoadImage(std::string_view fileName, bool setPreload, std::string_view format);
    pf::Asset* LoadNullableImage(std::string_view fileName, bool setPreload, std::string_view format);
    pf::Texture* LoadTexture(std::string_view fileName, bool setPreload);
    pf::Texture2D* LoadTexture2D(std::string_view fileName, bool setPreload);
    pf::Texture2D* LoadNullableTexture2D(std::string_view fileName, bool setPreload);
    pf::RenderTexture* LoadRenderTexture(std::string_view fileName, bool setPreload);
    pf::Sprite* LoadSprite(std::string_view fileName, bool setPreload);
    pf::TextAsset* LoadBank(std::string_view fileName);
    pf::TextAsset* LoadSoundString(std::string_view fileName);
    ScriptAsset* LoadKestoScript(std::string_view fileName);
    pf::ui::Atlas* LoadAtlas(std::string_view type);
    pf::ui::Atlas* LoadAtlas(ZuE_ATLAS_TYPE type);
    pf::ui::Atlas* LoadKitAtlas(std::string_view type) { return LoadAtlas(type); }
    pf::ui::Atlas* LoadKitAtlas(ZuE_ATLAS_TYPE type) { return LoadAtlas(type); }
    // The atlas of the first kind (UiAtlasKinds' order) whose sprite list
    // holds the name, loaded as LoadAtlas does; null when no kind holds it,
    // without loading anything. The lists are read on the first call after
    // ClearAtlas, as the atlases are.
    pf::ui::Atlas* AtlasHolding(std::string_view spriteName);

    // --- instances ---
    pf::SceneObject* LoadGlobalInstantiate(std::string_view fileName);
    pf::SceneObject* LoadGlobalInstantiate(pf::Template* source);
    void RemoveGlobalInstantiate(pf::SceneObject* obj);
    void ClearGlobalInstantiate();

    // A copy from the pool registered for T (only scene objects have one);
    // none, with "지원되지 않는 풀 형식 입니다.", for a type without a pool.
    template <class T = pf::SceneObject>
    T* LoadInstantiate(std::string_view fileName) {
        ZuObjectPool* pool = PoolOf(typeid(T));
        if (!pool) {
            ZuLogger::LogError("지원되지 않는 풀 형식 입니다.");
            return nullptr;
        }
        return dynamic_cast<T*>(PoolLoad(*pool, fileName));
    }
    template <class T = pf::SceneObject>
    void Restore(T* obj) {
        if (ZuObjectPool* pool = PoolOf(typeid(T))) PoolRestore(*pool, obj);
    }
    template <class T = pf::SceneObject>
    ZuObjectPool::ActiveList* GetActiveObject() {
        ZuObjectPool* pool = PoolOf(typeid(T));
        return pool ? &pool->GetActiveList() : nullptr;
    }

    // --- preloads and asynchronous loads ---
    void SetPreload(const std::string& strUpperName, ZuE_PRELOAD_TYPE type, pf::Asset* obj);
    bool IsPreload(std::string_view fileName);
    void AddPreload(ZuE_PRELOAD_TYPE type, const std::vector<std::string>& names);
    void AddPreload(ZuE_PRELOAD_TYPE type, std::string_view strFileName);
    void StartPreload();
    bool IsPreloadComplete() const { return _dicPreloadList.empty(); }
    void CollectResources(std::string_view path, ZuE_PRELOAD_TYPE kind);
    // Always true.
    bool AddAsyncLoadData(std::string_view strFileName, LoadAsyncCallback completeCall, std::any param, bool isAdd);

    // --- clean-up ---
    void ClearPreload(ZuE_PRELOAD_TYPE kind);
    void ClearAllPrelad();
    void ClearAsyncList();
    void ClearPool();
    void ClearAtlas();

    // --- what tests and tools read ---
    // The installed backend; none before Init or once its object is gone.
    ZuResource* p_resources() const;
    ZuResourcesAssetBundles* p_bundleBackend() const;
    const std::map<std::string, ZuPreloadInfo>& p_preloadRes(ZuE_PRELOAD_TYPE kind) const;
    const PreloadList& p_dicPreloadList() const { return _dicPreloadList; }
    std::size_t p_atlasCount() const { return _dicPreloadAtlasList.size(); }
    std::vector<pf::Ref<pf::SceneObject>>& p_globalInstances() { return _globalInstanceList; }

private:
    friend class ZuSingleton<ZuResourceManager>;
    ZuResourceManager();

    ZuObjectPool* PoolOf(std::type_index type);
    pf::Object* PoolLoad(ZuObjectPool& pool, std::string_view fileName);
    void PoolRestore(ZuObjectPool& pool, pf::Object* obj);
    void MakePreloadStore();

    struct CachedAtlas {
        pf::Ref<pf::ui::Atlas> atlas;
        pf::Ref<pf::SceneObject> copy; // the built template carrying it
    };

    ZuResource* _resources = nullptr;
    pf::Ref<ZuResourcesAssetBundles> _resourceObject;
    std::vector<std::map<std::string, ZuPreloadInfo>> _dicPreloadRes;
    PreloadList _dicPreloadList;
    std::map<ZuE_ATLAS_TYPE, CachedAtlas> _dicPreloadAtlasList;
    std::map<std::string, ZuE_ATLAS_TYPE, std::less<>> _spriteAtlasKinds;
    bool _spriteAtlasKindsRead = false;
    std::map<std::type_index, std::unique_ptr<ZuObjectPool>> _resourcePool;
    std::vector<pf::Ref<pf::SceneObject>> _globalInstanceList;
    pf::Ref<pf::SceneObject> _atlasHolder;
};
