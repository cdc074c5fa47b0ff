#pragma once
// The older loader of the engine's asset bundles from the device's
// installed-files folder: keeps the bundles by name and loads textures,
// sprites and character animation objects out of them by code. No screen of
// the game reaches it (the resource manager serves them); a scene that holds
// the component registers it and loads the bundles the scene lists.
//
// Decided:
// - Bundle files carry the extension ".bundle" (kBundleExtension), the one the
//   content tools give them.
// - A selection of fewer than three characters for GetCharAnimObject names no
//   bundle: none, with an error line (rather than an out-of-range error).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Sprite;
class Texture2D;
} // namespace pf

class ResourceLoader : public pf::ScriptBehaviour {
public:
    static constexpr std::string_view kBundleExtension = ".bundle";

    static ResourceLoader* Instance();

    std::vector<std::string> InitialAssetBundles;
    const std::vector<std::string> szCommonList{"MiniMap_HD"};
    const std::vector<std::string> szLobbyList{"Character", "ItemIcon", "LobbyBG"};
    const std::vector<std::string> szIngameList{"MapBG", "Monster", "ItemIcon", "Effect"};
    const std::vector<std::string> szCharAniList = MakeCharAniList();
    // "HD" or "SD" after SetQuality; none before.
    std::optional<std::string> szQuality;

    void SetQuality(bool flag) { szQuality = flag ? "HD" : "SD"; }

    pf::AssetBundle* LoadAssetBundle(const std::string& name);
    bool UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects);
    pf::AssetBundle* GetAssetBundle(const std::string& name) const;
    void InsertAssetBundle(pf::AssetBundle* bundle, const std::string& name);
    // Type 1 common, 2 lobby, 3 in-game, 4 character animations; others
    // nothing. Unloading keeps the objects already loaded.
    void LoadAssetList(int type, bool load);
    void LoadAssetList(const std::vector<std::string>& names);
    void UnLoadAssetList(const std::vector<std::string>& names);
    void LoadInitialAssetBundles();
    // The names of the loaded bundles, in order.
    std::vector<std::string> LoadedBundleNames() const;

    // The first loaded bundle that holds the asset named by the path's last
    // segment decides: that asset when it is a T, else none. No bundle holds
    // it: the built-in resource at the path when includeResources.
    template <class T>
    T* Load(const std::string& path, bool includeResources) {
        const std::string name = getAssetName(path);
        for (const auto& entry : assetBundles) {
            pf::AssetBundle* bundle = entry.bundle.Get();
            if (!bundle || !bundle->Contains(name)) continue;
            return dynamic_cast<T*>(bundle->LoadAsset<pf::Asset>(name));
        }
        return includeResources ? pf::Resources::Load<T>(path) : nullptr;
    }
    template <class T>
    T* LoadFrom(const std::string& bundleName, const std::string& path) {
        pf::AssetBundle* bundle = LoadAssetBundle(bundleName);
        if (!bundle) return nullptr;
        const std::string name = getAssetName(path);
        if (!bundle->Contains(name)) return nullptr;
        return dynamic_cast<T*>(bundle->LoadAsset<pf::Asset>(name));
    }
    pf::Sprite* LoadSpriteFrom(const std::string& bundleName, const std::string& path);

    static std::string PathForInstalledFile(const std::string& filename);
    static std::string PathForAPKFile(const std::string& filename);
    static std::string GetProjectName() { return {}; }
    static std::string getAssetName(const std::string& path);

    pf::Sprite* GetLobbyBySprite(const std::string& code);
    pf::Sprite* GetEffectAttackBySprite(const std::string& code);
    pf::Texture2D* GetMiniMapByTexture(const std::string& code);
    pf::Texture2D* GetItemByTexture(const std::string& code);
    pf::Texture2D* GetChararcterByTexture(const std::string& code);
    pf::Texture2D* GetMonsterByTexture(const std::string& code);
    pf::SceneObject* GetCharAnimObject(const std::string& select);
    pf::SceneObject* GetCharAnimObject(int number);

    void Awake() override;
    void OnDestroy() override;

private:
    struct NamedBundle {
        std::string name;
        pf::Ref<pf::AssetBundle> bundle;
    };
    static std::vector<std::string> MakeCharAniList();
    std::vector<NamedBundle>::iterator Find(const std::string& name);
    std::string Quality() const { return szQuality.value_or(""); }

    std::vector<NamedBundle> assetBundles;
    inline static pf::Ref<ResourceLoader> instance;
};
