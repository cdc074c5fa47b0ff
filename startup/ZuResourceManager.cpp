#include "startup/ZuResourceManager.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/TextAsset.h"

void ZuResourceManager::ClearAllPrelad() {
    preloads_.clear();
    ZuLogger::Log("All clear preload");
}

void ZuResourceManager::ClearAsyncList() { asyncList_.clear(); }

void ZuResourceManager::ClearPool() {
    pools_.clear();
    ZuLogger::Log("Clear pool");
}

void ZuResourceManager::ClearAtlas() {
    atlases_.clear();
    ZuLogger::Log("Clear atlas");
}

void ZuResourceManager::ClearPreload(PreloadType kind) { preloads_.erase(kind); }

std::optional<std::vector<std::uint8_t>> ZuResourceManager::LoadTextAssetBytes(const std::string& fileName) {
    if (fileName.empty()) return std::nullopt;
    const std::vector<pf::AssetBundle*> bundles = pf::AssetBundle::GetAllLoadedAssetBundles();
    if (bundles.empty()) return std::nullopt;
    for (pf::AssetBundle* bundle : bundles) {
        if (!bundle->Contains(fileName)) continue;
        if (pf::TextAsset* text = bundle->LoadAsset<pf::TextAsset>(fileName)) return text->Bytes();
    }
    ZuLogger::LogError("Resource is null - " + fileName);
    return std::nullopt;
}
