#include "startup/ZuResourceManager.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Ascii.h"

namespace {

std::string_view Extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return name.substr(dot);
}

std::string_view WithoutExtension(std::string_view name) {
    return name.substr(0, name.size() - Extension(name).size());
}

// The engine keeps its resources by path without extension; the extension
// tells which kind a caller means when several share the path.
pf::Asset* LoadByKind(std::string_view fileName) {
    const std::string_view extension = Extension(fileName);
    const std::string_view path = WithoutExtension(fileName);
    auto is = [extension](std::string_view e) { return pf::ascii::EqualsIgnoreCase(extension, e); };
    if (is(".png") || is(".jpg") || is(".jpeg")) return pf::Resources::Load<pf::Texture2D>(path);
    if (is(".mat")) return pf::Resources::Load<pf::Material>(path);
    if (is(ZuResourceManager::TemplateExtension)) return pf::Resources::Load<pf::Template>(path);
    if (is(".bytes") || is(".txt") || is(".xml") || is(".json")) return pf::Resources::Load<pf::TextAsset>(path);
    return pf::Resources::Load<pf::Asset>(path);
}

// The first loaded bundle's asset of that name (bundles match names without
// case, as the upper-cased lookup of the content build does).
pf::Asset* LoadFromBundles(std::string_view fileName) {
    for (pf::AssetBundle* bundle : pf::AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->Contains(fileName))
            if (pf::Asset* asset = bundle->LoadAsset(fileName)) return asset;
    return nullptr;
}

} // namespace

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

pf::Asset* ZuResourceManager::Load(std::string_view fileName, PreloadType group, bool flag) {
    if (fileName.empty()) return nullptr;
    pf::Asset* asset = LoadByKind(fileName);
    if (!asset) asset = LoadFromBundles(fileName);
    if (!asset) {
        ZuLogger::LogError("Resource is null - " + std::string(fileName));
        return nullptr;
    }
    if (flag) preloads_[group].emplace_back(fileName);
    return asset;
}

pf::Template* ZuResourceManager::LoadTemplate(std::string_view name, PreloadType kind) {
    if (name.empty()) return nullptr;
    std::string fileName(WithoutExtension(name));
    fileName += TemplateExtension;
    return dynamic_cast<pf::Template*>(Load(fileName, kind, true));
}

pf::SceneObject* ZuResourceManager::LoadInstantiate(std::string_view templateName) {
    pf::Template* source = LoadTemplate(templateName, PreloadType::None);
    return source ? pf::Instantiate(source) : nullptr;
}

pf::SceneObject* ZuResourceManager::LoadGlobalInstantiate(std::string_view templateName) {
    pf::Template* source = LoadTemplate(templateName, PreloadType::None);
    pf::SceneObject* instance = source ? pf::Instantiate(source) : nullptr;
    if (!instance) return nullptr;
    instance->SetName(source->Name());
    globalInstances_.emplace_back(instance);
    return instance;
}

bool ZuResourceManager::IsExistResource(std::string_view name) const {
    if (name.empty()) return false;
    if (LoadByKind(name)) return true;
    for (pf::AssetBundle* bundle : pf::AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->Contains(name)) return true;
    return false;
}

pf::Texture* ZuResourceManager::LoadTexture(std::string_view name, bool setPreload) {
    if (name.empty()) return nullptr;
    std::string fileName(WithoutExtension(name));
    fileName += ".png";
    pf::Asset* asset = Load(fileName, PreloadType::Texture, setPreload);
    if (!asset) asset = Load("rainbow.png", PreloadType::Texture, setPreload);
    return dynamic_cast<pf::Texture*>(asset);
}

pf::Texture2D* ZuResourceManager::LoadTexture2D(std::string_view name, bool setPreload) {
    return dynamic_cast<pf::Texture2D*>(LoadTexture(name, setPreload));
}
