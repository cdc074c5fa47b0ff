#pragma once
// Small bundles for the resource manager's tests: written as zips in a
// temporary folder, opened by the engine and registered the way the bundle
// download registers them (each asset under its upper-cased file name).
#include <string>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/Texture.h"
#include "platform/lib/TextUtil.h"
#include "startup/ZuResourceManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace dwtest {

struct BundleAsset {
    std::string name; // as the bundle lists it, e.g. "Assets/UI/Hero.png"
    std::string type; // "TextAsset", "Texture2D", "Template" ...
    std::string data;
};

// A PNG of that size, for "Texture2D" entries.
inline std::string Png(int width, int height) {
    pf::Texture2D* texture = pf::Texture2D::Create(width, height);
    const std::vector<std::uint8_t> bytes = texture->EncodeToPNG();
    pf::DestroyImmediate(texture);
    return std::string(bytes.begin(), bytes.end());
}

inline pf::AssetBundle* OpenBundle(const TempDir& dir, const std::string& bundleName,
                                   const std::vector<BundleAsset>& assets) {
    std::string manifest = "{\"name\": \"" + bundleName + "\", \"assets\": [";
    ZipEntries entries;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const std::string file = "entry" + std::to_string(i);
        manifest += (i ? ", " : "") + std::string("{\"name\": \"") + assets[i].name + "\", \"type\": \"" +
                    assets[i].type + "\", \"file\": \"" + file + "\"}";
        entries.emplace_back(file, assets[i].data);
    }
    manifest += "]}";
    entries.insert(entries.begin(), {"bundle.json", manifest});
    const auto bytes = WriteZip(dir.path() + "/" + bundleName + ".zip", entries);
    return pf::AssetBundle::LoadFromMemory(bytes);
}

// Registers every asset of the bundle with the resource manager.
inline void RegisterBundle(pf::AssetBundle* bundle) {
    for (const std::string& name : bundle->GetAllAssetNames()) {
        const std::string upper = ZuResourceManager::KeyOf(name);
        ZuResourceManager::Instance().AddResource(upper, ZuAssetInfo(upper, bundle->BundleName(), bundle));
    }
}

inline pf::AssetBundle* OpenAndRegister(const TempDir& dir, const std::string& bundleName,
                                        const std::vector<BundleAsset>& assets) {
    pf::AssetBundle* bundle = OpenBundle(dir, bundleName, assets);
    if (bundle) RegisterBundle(bundle);
    return bundle;
}

} // namespace dwtest
