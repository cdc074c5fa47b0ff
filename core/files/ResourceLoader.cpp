/*
 * Opens asset bundles by name on first use, keeps them in the assetBundles list and takes
 * textures, sprites and templates out of them by code. The lookups by code build a bundle name and
 * go through LoadFrom to LoadAssetBundle, which asks Find for a listed bundle before it turns the
 * name into a file path. One component registers as the shared instance, in Awake or Instance, and
 * clears that in OnDestroy, where the listed bundles are unloaded.
 */
#include "core/files/ResourceLoader.h"

#include <algorithm>
#include <exception>

#include "core/config/OvikFileHandler.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"

std::vector<std::string> ResourceLoader::MakeCharAniList() {
    std::vector<std::string> names;
    for (int i = 1; i <= 14; ++i) names.push_back(pf::Format("CharAni_{0:000}", i));
    return names;
}

// A component found in the scene is registered here; a newly created one registers itself in
// Awake. Loading the initial bundles again after that opens none twice, because LoadAssetBundle
// returns what is already listed.
ResourceLoader* ResourceLoader::Instance() {
    if (!instance) {
        if (auto* found = pf::FindObjectOfType<ResourceLoader>()) {
            instance = pf::Ref<ResourceLoader>(found);
        } else {
            pf::SceneObject* object = pf::SceneObject::Create("_ResourceLoader");
            object->AddComponent<ResourceLoader>();
        }
        if (instance) instance->LoadInitialAssetBundles();
    }
    return instance.Get();
}

void ResourceLoader::Awake() {
    // A second component neither takes over the registration nor loads bundles.
    if (instance) return;
    instance = pf::Ref<ResourceLoader>(this);
    LoadInitialAssetBundles();
}

void ResourceLoader::OnDestroy() {
    if (instance.Raw() == this) instance.Reset();
    // Also unloads bundles handed in through InsertAssetBundle, together with the objects loaded
    // from them.
    for (auto& entry : assetBundles)
        if (auto* bundle = entry.bundle.Get()) bundle->Unload(true);
    assetBundles.clear();
}

void ResourceLoader::LoadInitialAssetBundles() {
    for (const auto& name : InitialAssetBundles) LoadAssetBundle(name);
}

// Prunes first, so an entry it finds holds a live bundle. The iterator is good until the list next
// changes.
std::vector<ResourceLoader::NamedBundle>::iterator ResourceLoader::Find(const std::string& name) {
    // Bundles unloaded behind our back read as none and are forgotten.
    std::erase_if(assetBundles, [](const NamedBundle& e) { return !e.bundle; });
    return std::find_if(assetBundles.begin(), assetBundles.end(),
                        [&](const NamedBundle& e) { return pf::EqualsOrdinalIgnoreCase(e.name, name); });
}

// LobbyBG is looked for as LobbyBG.bundle in the installed-files folder. A missing or unloadable
// file gives nullptr and is not remembered, so the next call tries again.
pf::AssetBundle* ResourceLoader::LoadAssetBundle(const std::string& name) {
    if (auto it = Find(name); it != assetBundles.end()) return it->bundle.Get();
    const std::string path = PathForInstalledFile(name) + std::string(kBundleExtension);
    if (!pf::Files::Exists(path)) return nullptr;
    pf::AssetBundle* bundle = pf::AssetBundle::LoadFromFile(path);
    if (!bundle) return nullptr;
    assetBundles.push_back({name, pf::Ref<pf::AssetBundle>(bundle)});
    return bundle;
}

bool ResourceLoader::UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects) {
    auto it = Find(name);
    if (it == assetBundles.end()) return false;
    // Taken out before the erase, which invalidates the iterator.
    pf::AssetBundle* bundle = it->bundle.Get();
    assetBundles.erase(it);
    if (bundle) bundle->Unload(unloadAllLoadedObjects);
    return true;
}

// Looks through the list without loading or pruning, hence the test for entries whose bundle is
// gone.
pf::AssetBundle* ResourceLoader::GetAssetBundle(const std::string& name) const {
    for (const auto& e : assetBundles)
        if (e.bundle && pf::EqualsOrdinalIgnoreCase(e.name, name)) return e.bundle.Get();
    return nullptr;
}

void ResourceLoader::InsertAssetBundle(pf::AssetBundle* bundle, const std::string& name) {
    if (!bundle) return;
    assetBundles.push_back({name, pf::Ref<pf::AssetBundle>(bundle)});
}

std::vector<std::string> ResourceLoader::LoadedBundleNames() const {
    std::vector<std::string> names;
    for (const auto& e : assetBundles)
        if (e.bundle) names.push_back(e.name);
    return names;
}

// There is no use count: ItemIcon is in lists 2 and 3, so unloading list 2 drops it for list 3 as
// well, until LoadAssetBundle opens it again.
void ResourceLoader::LoadAssetList(int type, bool load) {
    const std::vector<std::string>* list = nullptr;
    switch (type) {
    case 1: list = &szCommonList; break;
    case 2: list = &szLobbyList; break;
    case 3: list = &szIngameList; break;
    case 4: list = &szCharAniList; break;
    default: return;
    }
    if (load)
        LoadAssetList(*list);
    else
        UnLoadAssetList(*list);
}

void ResourceLoader::LoadAssetList(const std::vector<std::string>& names) {
    for (const auto& name : names) LoadAssetBundle(name);
}

void ResourceLoader::UnLoadAssetList(const std::vector<std::string>& names) {
    for (const auto& name : names) UnloadAssetBundle(name, false);
}

pf::Sprite* ResourceLoader::LoadSpriteFrom(const std::string& bundleName, const std::string& path) {
    pf::Texture2D* texture = LoadFrom<pf::Texture2D>(bundleName, path);
    return texture ? pf::Sprite::CreateWhole(texture) : nullptr;
}

std::string ResourceLoader::getAssetName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ResourceLoader::PathForInstalledFile(const std::string& filename) {
    std::string folder;
    switch (pf::Application::Platform()) {
    case pf::RuntimePlatform::IPhonePlayer: {
        std::string data = pf::Application::DataPath();
        // Cuts five characters, then the last path part: /v/Game.app/Data becomes /v/Game.app,
        // then /v, and the folder is /v/Documents. A path shorter than five becomes empty here,
        // without an exception from substr.
        data = data.substr(0, data.size() >= 5 ? data.size() - 5 : 0);
        const std::size_t slash = data.find_last_of('/');
        folder = pf::Files::Combine(slash == std::string::npos ? std::string() : data.substr(0, slash), "Documents");
        break;
    }
    case pf::RuntimePlatform::Android: folder = OvikFileHandler::GetWritablePath() + "/assets"; break;
    default: folder = pf::Application::DataPath() + "/StreamingAssets"; break;
    }
    return pf::Files::Combine(folder, filename);
}

std::string ResourceLoader::PathForAPKFile(const std::string& /*filename*/) {
    switch (pf::Application::Platform()) {
    case pf::RuntimePlatform::IPhonePlayer: return pf::Application::DataPath() + "/Raw";
    case pf::RuntimePlatform::Android: return "jar:file://" + pf::Application::DataPath() + "!/assets/";
    default: return pf::Application::DataPath() + "/StreamingAssets";
    }
}

pf::Sprite* ResourceLoader::GetLobbyBySprite(const std::string& code) { return LoadSpriteFrom("LobbyBG", code); }

// After SetQuality(true) the bundle is Effect_HD; before a SetQuality call the suffix is empty.
pf::Sprite* ResourceLoader::GetEffectAttackBySprite(const std::string& code) {
    return LoadSpriteFrom(pf::Format("Effect_{0}", Quality()), code);
}

pf::Texture2D* ResourceLoader::GetMiniMapByTexture(const std::string& code) {
    return LoadFrom<pf::Texture2D>(pf::Format("MiniMap_{0}", Quality()), code);
}

pf::Texture2D* ResourceLoader::GetItemByTexture(const std::string& code) {
    return LoadFrom<pf::Texture2D>(pf::Format("ItemIcon_{0}", Quality()), code);
}

pf::Texture2D* ResourceLoader::GetChararcterByTexture(const std::string& code) {
    return LoadFrom<pf::Texture2D>("Character", code);
}

pf::Texture2D* ResourceLoader::GetMonsterByTexture(const std::string& code) {
    // Accepts MobProfile_001 to MobProfile_012 and MobFull_001 to MobFull_012; other codes are
    // looked up as an empty name.
    bool known = false;
    for (int i = 1; i <= 12 && !known; ++i)
        known = code == pf::Format("MobProfile_{0:000}", i) || code == pf::Format("MobFull_{0:000}", i);
    return LoadFrom<pf::Texture2D>("Monster", known ? code : std::string());
}

// The selection 0010 takes the asset Char_0010 from the bundle CharAni_001. The length test makes
// sure of a full three-character prefix, and a standard exception while instantiating is logged
// and becomes nullptr, so callers have one failure to check.
pf::SceneObject* ResourceLoader::GetCharAnimObject(const std::string& select) {
    if (select.size() < 3) {
        ZuLogger::LogError("[ResourceLoader.GetCharAnimObject] selection too short: " + select);
        return nullptr;
    }
    auto* source = LoadFrom<pf::Template>("CharAni_" + select.substr(0, 3), "Char_" + select);
    if (!source) return nullptr;
    try {
        return pf::Instantiate(source);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        return nullptr;
    }
}

// Pads to three digits and adds a 0: number 7 becomes 0070, asset Char_0070 in CharAni_007.
pf::SceneObject* ResourceLoader::GetCharAnimObject(int number) {
    return GetCharAnimObject(pf::Format("{0:000}0", number));
}
