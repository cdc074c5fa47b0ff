/*
 * Turns file names into upper-case keys and answers a load from the preload store before asking
 * the bundle backend. The typed loaders rebuild the name from its stem and go through Load, which
 * can keep its result with SetPreload; finished asynchronous loads and CollectResources fill the
 * same store. Atlases, pooled copies and global instances are tracked apart from it, so clearing
 * one leaves the others in place. Init comes before the first load, because it makes the pool and
 * the backend object. Bulk preloads and asynchronous requests are handed to the backend, which
 * calls back into this singleton as they settle.
 */
#include "startup/ZuResourceManager.h"

#include <algorithm>

#include "core/story/ScriptAsset.h"
#include "data/records/ZuEnum.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Atlas.h"
#include "startup/UiAtlases.h"
#include "startup/ZuResourcesAssetBundles.h"

namespace {

// The result is a view into the argument, so it must not outlive the caller's string.
// "UI/Icon.png" gives "Icon.png", a name ending in a slash gives an empty view, and a backslash
// does not count as a separator.
std::string_view FileNamePart(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

} // namespace

// The store has its full number of dictionaries before Init runs, so indexing it by kind works
// from the start.
ZuResourceManager::ZuResourceManager() { MakePreloadStore(); }

std::string ZuResourceManager::KeyOf(std::string_view fileName) { return pf::ToUpperInvariant(FileNamePart(fileName)); }

// Cuts at the last dot and keeps the case: "snd/Master.strings.bytes" gives "Master.strings", and
// a name without a dot comes back whole.
std::string ZuResourceManager::StemOf(std::string_view fileName) {
    std::string_view name = FileNamePart(fileName);
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// One dictionary per preload kind; the kinds' values run from 0 without gaps.
void ZuResourceManager::MakePreloadStore() { _dicPreloadRes.assign(PfEnumTable(ZuE_PRELOAD_TYPE{}).Size(), {}); }

pf::SceneObject* ZuResourceManager::Copy(const pf::Template* source) {
    if (!source) return nullptr;
    const pf::TemplateRecipe* recipe = source->PayloadAs<pf::TemplateRecipe>();
    // A recipe whose build is empty counts as no builder, the same as a missing recipe.
    if (!recipe || !recipe->build) {
        ZuLogger::LogError("[ZuResourceManager.Copy] the template " + source->Name() + " holds no builder");
        return nullptr;
    }
    return pf::Instantiate(source);
}

const pf::Template* ZuResourceManager::RegisteredTemplate(std::string_view name) {
    // Comparing stems ignores folder and extension on both sides, so "FieldMapSkillIcon.prefab"
    // meets the path "UI/FieldMapSkillIcon".
    const std::string key = KeyOf(StemOf(name));
    if (key.empty()) return nullptr;
    // Searched by listing first: a missed engine load logs a warning, and the
    // exact registration must win over one in a folder.
    const std::vector<std::string> paths = pf::Resources::PathsUnder("");
    // The exact test takes the name as given, folder and extension included, and ignores case
    // alone.
    const std::string exact = pf::ToUpperInvariant(name);
    const std::string* inFolder = nullptr;
    for (const std::string& path : paths) {
        if (KeyOf(StemOf(path)) != key) continue;
        // Returning here lets an exact match win even when a folder match was listed earlier: with
        // "UI/Icon" before "Icon", the name "Icon" loads the second.
        if (pf::ToUpperInvariant(path) == exact) return pf::Resources::Load<pf::Template>(path);
        // Keeps the first folder match and goes on searching. The pointer refers into paths, which
        // must stay unchanged until the return. A path without a folder counts through the exact
        // test alone.
        if (!inFolder && path.find('/') != std::string::npos) inFolder = &path;
    }
    return inFolder ? pf::Resources::Load<pf::Template>(*inFolder) : nullptr;
}

// --------------------------------------------------------------- set-up

void ZuResourceManager::Init() {
    // An empty pool map marks the first call. The pools are added below and later only cleared,
    // never removed, so every further Init takes the other branch.
    const bool first = _resourcePool.empty();
    MakePreloadStore();
    if (first) {
        _resourcePool.emplace(std::type_index(typeid(pf::SceneObject)),
                              std::make_unique<ZuObjectPool>(ZuE_RESOURCE_TYPE::SceneObject));
        _globalInstanceList.clear();
    } else {
        ClearPool();
        ClearGlobalInstantiate();
    }
    if (!_resourceObject) {
        // Decided: made again when the object is gone (a test's engine ended),
        // so the manager never keeps a backend that no longer exists.
        pf::SceneObject* holder = pf::SceneObject::Create("ResourceObject");
        _resourceObject = holder->AddComponent<ZuResourcesAssetBundles>();
        // The plain pointer is kept beside the reference to the same component; p_resources hands
        // it out only while that reference still holds.
        _resources = _resourceObject.Get();
        _resources->Init();
    }
}

// Tests the reference before giving the plain pointer, which by itself could not tell that the
// component is gone. Methods here ask for the backend through this test instead of reading
// _resources.
ZuResource* ZuResourceManager::p_resources() const { return _resourceObject ? _resources : nullptr; }

ZuResourcesAssetBundles* ZuResourceManager::p_bundleBackend() const { return _resourceObject.Get(); }

// Without a backend the callback is dropped without being run.
void ZuResourceManager::SetResourceList(Callback endCall) {
    if (ZuResource* backend = p_resources()) backend->SetResourceList(std::move(endCall));
}

void ZuResourceManager::AddResource(const std::string& key, ZuAssetInfo asset) {
    if (ZuResource* backend = p_resources()) backend->AddResource(key, std::move(asset));
}

bool ZuResourceManager::IsExistResource(std::string_view name) {
    ZuResource* backend = p_resources();
    return backend && backend->IsExistResource(std::string(name));
}

// --------------------------------------------------------------- loads

pf::Asset* ZuResourceManager::Load(std::string_view fileName, ZuE_PRELOAD_TYPE type, bool setPreload) {
    ZuResource* backend = p_resources();
    if (!backend || fileName.empty()) return nullptr;
    const std::string key = KeyOf(fileName);
    for (const auto& kind : _dicPreloadRes) {
        const auto found = kind.find(key);
        // An entry whose asset no longer exists is passed over, and the search goes on to the next
        // kind and then to the backend.
        if (found != kind.end() && found->second.obj) return found->second.obj.Get();
    }
    pf::Asset* obj = backend->Load(key);
    // May run before the null test, since SetPreload ignores a null asset; a failed load therefore
    // leaves no entry and is tried again next time.
    if (setPreload) SetPreload(key, type, obj);
    if (!obj) ZuLogger::LogError("Resource is null - " + std::string(FileNamePart(fileName)));
    return obj;
}

// Any extension given is replaced, so "UI/Popup" and "Popup.prefab" both load "Popup.prefab". The
// template is kept in the store under the given kind, and a null or an asset of another type comes
// out of the cast as null.
pf::Template* ZuResourceManager::LoadTemplate(std::string_view fileName, ZuE_PRELOAD_TYPE type) {
    if (fileName.empty()) return nullptr;
    return dynamic_cast<pf::Template*>(Load(StemOf(fileName) + std::string(TemplateExtension), type, true));
}

// The format includes its dot and replaces the extension given: "icon.jpg" with ".png" loads
// "icon.png".
pf::Asset* ZuResourceManager::LoadNullableImage(std::string_view fileName, bool setPreload, std::string_view format) {
    if (fileName.empty()) return nullptr;
    return Load(StemOf(fileName) + std::string(format), ZuE_PRELOAD_TYPE::Texture, setPreload);
}

// An empty name gives null without the stand-by image. For a missing image the inner Load has
// already logged the error, and the stand-by image is then kept in the store whatever setPreload
// says.
pf::Asset* ZuResourceManager::LoadImage(std::string_view fileName, bool setPreload, std::string_view format) {
    if (fileName.empty()) return nullptr;
    if (pf::Asset* obj = LoadNullableImage(fileName, setPreload, format)) return obj;
    return Load(StandByImage, ZuE_PRELOAD_TYPE::None, true);
}

pf::Texture* ZuResourceManager::LoadTexture(std::string_view fileName, bool setPreload) {
    return dynamic_cast<pf::Texture*>(LoadImage(fileName, setPreload, ".png"));
}

pf::Texture2D* ZuResourceManager::LoadTexture2D(std::string_view fileName, bool setPreload) {
    return dynamic_cast<pf::Texture2D*>(LoadImage(fileName, setPreload, ".png"));
}

pf::Texture2D* ZuResourceManager::LoadNullableTexture2D(std::string_view fileName, bool setPreload) {
    return dynamic_cast<pf::Texture2D*>(LoadNullableImage(fileName, setPreload, ".png"));
}

// The stand-by image passes through the same cast, so a missing render texture gives null unless
// that image is itself a render texture.
pf::RenderTexture* ZuResourceManager::LoadRenderTexture(std::string_view fileName, bool setPreload) {
    return dynamic_cast<pf::RenderTexture*>(LoadImage(fileName, setPreload, ".renderTexture"));
}

// Each successful call makes a new sprite; only the texture beneath it can come from the store. A
// missing texture yields a sprite of the stand-by image if that one loads.
pf::Sprite* ZuResourceManager::LoadSprite(std::string_view fileName, bool setPreload) {
    pf::Texture2D* texture = LoadTexture2D(fileName, setPreload);
    if (!texture) return nullptr;
    // Covers the whole texture: one of 128 by 64 gives the rectangle 0, 0, 128, 64.
    const pf::Rect whole(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return pf::Sprite::Create(texture, whole, pf::Vector2(0.f, 0.f), 0.01f);
}

pf::TextAsset* ZuResourceManager::LoadBank(std::string_view fileName) {
    if (fileName.empty()) return nullptr;
    return dynamic_cast<pf::TextAsset*>(Load(StemOf(fileName) + ".bytes", ZuE_PRELOAD_TYPE::None, true));
}

// Shares the stem with its bank but not the key: "Master" is held as "MASTER.STRINGS.BYTES" here
// and as "MASTER.BYTES" by LoadBank. StemOf removes just one extension, so the name is expected
// without the full ".strings.bytes" ending.
pf::TextAsset* ZuResourceManager::LoadSoundString(std::string_view fileName) {
    if (fileName.empty()) return nullptr;
    return dynamic_cast<pf::TextAsset*>(Load(StemOf(fileName) + ".strings.bytes", ZuE_PRELOAD_TYPE::None, true));
}

ScriptAsset* ZuResourceManager::LoadKestoScript(std::string_view fileName) {
    if (fileName.empty()) return nullptr;
    return dynamic_cast<ScriptAsset*>(Load(StemOf(fileName) + ".kesto", ZuE_PRELOAD_TYPE::None, true));
}

pf::ui::Atlas* ZuResourceManager::LoadAtlas(std::string_view type) {
    return LoadAtlas(ZuEnum::Convert<ZuE_ATLAS_TYPE>(type));
}

// The cache holds references to the built copy and its atlas. The source template goes separately
// into the preload store under None, so clearing that store does not remove a cached atlas.
pf::ui::Atlas* ZuResourceManager::LoadAtlas(ZuE_ATLAS_TYPE type) {
    if (type == ZuE_ATLAS_TYPE::None) return nullptr;
    auto cached = _dicPreloadAtlasList.find(type);
    if (cached == _dicPreloadAtlasList.end()) {
        pf::Template* source = LoadTemplate(PfEnumTable(type).ToString(type), ZuE_PRELOAD_TYPE::None);
        if (!source) return nullptr;
        // The template's atlas lives on a built copy kept out of every scene
        // (under an inactive holder that survives scene loads), so sprites
        // naming it share one atlas until ClearAtlas.
        if (!_atlasHolder) {
            pf::SceneObject* holder = pf::SceneObject::Create("ResourceAtlases");
            holder->SetActive(false);
            pf::DontDestroyOnLoad(holder);
            _atlasHolder = holder;
        }
        CachedAtlas entry;
        // Without a recipe nothing is built and the entry keeps empty references.
        if (source->PayloadAs<pf::TemplateRecipe>()) {
            pf::SceneObject* copy = pf::BuildTemplate(source, _atlasHolder.Get());
            entry.copy = copy;
            entry.atlas = copy ? copy->GetComponentInChildren<pf::ui::Atlas>(true) : nullptr;
        }
        // The entry is cached even when it has no atlas. Later calls then return null at once,
        // without building again, until ClearAtlas drops it.
        cached = _dicPreloadAtlasList.emplace(type, std::move(entry)).first;
    }
    return cached->second.atlas.Get();
}

// Builds an index from sprite name to atlas kind on first use, so a lookup loads at most the one
// atlas that is needed.
pf::ui::Atlas* ZuResourceManager::AtlasHolding(std::string_view spriteName) {
    if (spriteName.empty()) return nullptr;
    if (!_spriteAtlasKindsRead) {
        // A separate flag is used because the index may rightly be empty after reading; testing
        // the map itself would read the lists again on every call.
        _spriteAtlasKindsRead = true;
        for (const std::string& kind : dw::UiAtlasKinds()) {
            const ZuE_ATLAS_TYPE type = ZuEnum::Convert<ZuE_ATLAS_TYPE>(kind);
            // emplace leaves an existing name alone, which is what makes the first kind win: a
            // sprite listed under two kinds stays with the earlier one.
            for (std::string& name : dw::UiAtlasSpriteNames(kind)) _spriteAtlasKinds.emplace(std::move(name), type);
        }
    }
    // The map's transparent comparison (std::less<>) lets the view be looked up without making a
    // string from it.
    auto found = _spriteAtlasKinds.find(spriteName);
    return found == _spriteAtlasKinds.end() ? nullptr : LoadAtlas(found->second);
}

// --------------------------------------------------------------- instances

pf::SceneObject* ZuResourceManager::LoadGlobalInstantiate(std::string_view fileName) {
    // A missing template passes on as null, and the other overload answers it with null.
    return LoadGlobalInstantiate(LoadTemplate(fileName, ZuE_PRELOAD_TYPE::None));
}

pf::SceneObject* ZuResourceManager::LoadGlobalInstantiate(pf::Template* source) {
    pf::SceneObject* copy = Copy(source);
    if (!copy) return nullptr;
    // The source cannot be null here, because Copy gives no object for a null source.
    copy->SetName(source->Name());
    // Recorded so that ClearGlobalInstantiate and a later Init can destroy the copy.
    _globalInstanceList.emplace_back(copy);
    return copy;
}

// Destroys only objects found in the list; one made elsewhere, or already removed, is left
// untouched.
void ZuResourceManager::RemoveGlobalInstantiate(pf::SceneObject* obj) {
    if (!obj) return;
    auto it = std::find_if(_globalInstanceList.begin(), _globalInstanceList.end(),
                           [obj](const auto& ref) { return ref.Get() == obj; });
    if (it == _globalInstanceList.end()) return;
    pf::Destroy(obj);
    _globalInstanceList.erase(it);
}

void ZuResourceManager::ClearGlobalInstantiate() {
    // A copy destroyed elsewhere leaves an empty reference in the list, which is skipped here.
    for (auto& ref : _globalInstanceList)
        if (pf::SceneObject* alive = ref.Get()) pf::Destroy(alive);
    _globalInstanceList.clear();
}

// The pool stays owned by the map, so callers must not delete the pointer they get.
ZuObjectPool* ZuResourceManager::PoolOf(std::type_index type) {
    const auto found = _resourcePool.find(type);
    return found == _resourcePool.end() ? nullptr : found->second.get();
}

pf::Object* ZuResourceManager::PoolLoad(ZuObjectPool& pool, std::string_view fileName) {
    return pool.Load(std::string(fileName));
}

void ZuResourceManager::PoolRestore(ZuObjectPool& pool, pf::Object* obj) {
    // The cast needs the complete SceneObject type, which the header only forward-declares.
    pool.Restore(dynamic_cast<pf::SceneObject*>(obj));
}

// --------------------------------------------------------------- preloads

void ZuResourceManager::SetPreload(const std::string& strUpperName, ZuE_PRELOAD_TYPE type, pf::Asset* obj) {
    const auto index = static_cast<std::size_t>(type);
    if (!obj || index >= _dicPreloadRes.size()) return;
    auto& kind = _dicPreloadRes[index];
    // The asset stored first stays: a second one under the same name and kind does not replace it.
    if (kind.count(strUpperName)) return;
    ZuPreloadInfo info;
    info.preloadType = type;
    info.strFileName = strUpperName;
    // typeid on the object gives its actual class, such as Texture2D, and not the declared
    // pf::Asset.
    info.resType = typeid(*obj);
    info.obj = obj;
    kind.emplace(strUpperName, std::move(info));
}

// Compares the whole name in upper case and, unlike Load, does not drop a folder part.
bool ZuResourceManager::IsPreload(std::string_view fileName) {
    if (!p_resources()) return false;
    const std::string key = pf::ToUpperInvariant(fileName);
    return std::any_of(_dicPreloadRes.begin(), _dicPreloadRes.end(),
                       [&key](const auto& kind) { return kind.count(key) != 0; });
}

// A kind outside the store throws std::out_of_range, where SetPreload and ClearPreload ignore it.
const std::map<std::string, ZuPreloadInfo>& ZuResourceManager::p_preloadRes(ZuE_PRELOAD_TYPE kind) const {
    return _dicPreloadRes.at(static_cast<std::size_t>(kind));
}

void ZuResourceManager::AddPreload(ZuE_PRELOAD_TYPE type, const std::vector<std::string>& names) {
    for (const std::string& name : names) AddPreload(type, name);
}

// Only notes the name; StartPreload does the loading. The test ignores the kind: after "a.png" was
// added as Texture, adding "A.PNG" as Global changes nothing.
void ZuResourceManager::AddPreload(ZuE_PRELOAD_TYPE type, std::string_view strFileName) {
    const std::string key = pf::ToUpperInvariant(strFileName);
    const bool listed = std::any_of(_dicPreloadList.begin(), _dicPreloadList.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    const bool held = std::any_of(_dicPreloadRes.begin(), _dicPreloadRes.end(),
                                  [&key](const auto& kind) { return kind.count(key) != 0; });
    if (!listed && !held) _dicPreloadList.emplace_back(key, type);
}

void ZuResourceManager::StartPreload() {
    ZuResource* backend = p_resources();
    if (!backend || _dicPreloadList.empty()) return;
    // The list goes over by reference, and the backend removes names from it as their loads
    // settle; IsPreloadComplete relies on that. The callback captures nothing and finds the
    // manager through Instance.
    backend->StartPreload(_dicPreloadList, [](const std::string& name, ZuE_PRELOAD_TYPE type, pf::Asset* obj) {
        ZuResourceManager::Instance().SetPreload(name, type, obj);
    });
}

// Fills the store straight from the engine's resources, past the bundle backend and its registry.
void ZuResourceManager::CollectResources(std::string_view path, ZuE_PRELOAD_TYPE kind) {
    auto store = [this, kind](pf::Asset* asset, std::string_view extension) {
        // The key's extension is derived from the asset's type: a Texture2D named "icon" is held
        // as "ICON.PNG", where LoadTexture2D finds it. Assets of a type not tested below are left
        // out.
        SetPreload(pf::ToUpperInvariant(asset->Name() + std::string(extension)), kind, asset);
    };
    for (pf::Asset* asset : pf::Resources::LoadAll<pf::Asset>(path)) {
        if (dynamic_cast<pf::Template*>(asset)) store(asset, TemplateExtension);
        else if (dynamic_cast<pf::TextAsset*>(asset)) store(asset, ".txt");
        else if (dynamic_cast<pf::Texture2D*>(asset)) store(asset, ".png");
        else if (dynamic_cast<pf::Shader*>(asset)) store(asset, ".shader");
    }
}

bool ZuResourceManager::AddAsyncLoadData(std::string_view strFileName, LoadAsyncCallback completeCall, std::any param,
                                         bool isAdd) {
    ZuResource* backend = p_resources();
    if (!backend) return true;
    const std::string key = pf::ToUpperInvariant(strFileName);
    std::shared_ptr<ZuAsyncLoadQueueInfo> found = backend->GetAsyncInfo(key);
    // With isAdd true, a name already loading or waiting takes the new callback into its existing
    // entry, so one load serves both callers. With isAdd false a separate entry is queued even for
    // the same name.
    if (!found || !isAdd) {
        auto info = std::make_shared<ZuAsyncLoadQueueInfo>();
        info->_fileName = key;
        if (completeCall) info->Add(std::move(completeCall), std::move(param));
        backend->AddAsyncLoadData(std::move(info));
    } else if (completeCall) {
        found->Add(std::move(completeCall), std::move(param));
    }
    return true;
}

// --------------------------------------------------------------- clean-up

void ZuResourceManager::ClearPreload(ZuE_PRELOAD_TYPE kind) {
    const auto index = static_cast<std::size_t>(kind);
    // Drops the references without destroying the assets. A kind beyond the store clears nothing
    // but is still logged.
    if (index < _dicPreloadRes.size()) _dicPreloadRes[index].clear();
    ZuLogger::Log("Clear preload - " + PfEnumTable(kind).ToString(kind));
}

void ZuResourceManager::ClearAllPrelad() {
    // Empties the dictionaries but keeps them in place, so the kinds stay valid as indexes.
    for (auto& kind : _dicPreloadRes) kind.clear();
    ZuLogger::Log("All clear preload");
}

void ZuResourceManager::ClearAsyncList() {
    if (ZuResource* backend = p_resources()) backend->ClearAsyncList();
}

void ZuResourceManager::ClearPool() {
    // The pools are emptied, not removed; PoolOf still finds them, and Init still recognises a
    // later call.
    for (auto& [type, pool] : _resourcePool) pool->Clear();
    ZuLogger::Log("Clear pool");
}

void ZuResourceManager::ClearAtlas() {
    // The copies are destroyed before the map is cleared, because its entries hold the references
    // through which they are reached. The inactive holder stays and serves the next LoadAtlas.
    for (auto& [type, entry] : _dicPreloadAtlasList)
        if (pf::SceneObject* copy = entry.copy.Get()) pf::Destroy(copy);
    _dicPreloadAtlasList.clear();
    _spriteAtlasKinds.clear();
    // Resetting the flag together with the index makes the next AtlasHolding read the sprite lists
    // again.
    _spriteAtlasKindsRead = false;
    ZuLogger::Log("Clear atlas");
}
