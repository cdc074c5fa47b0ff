/*
 * Loads story scripts by path, parses their text and keeps the results in LoadedScripts, keyed by
 * full path. LoadAsync does the main work: it takes the plain text when no localized resource is
 * available, and otherwise parses source and translation separately and merges the second into the
 * first. Asset handles stay with resources_, so unloading has to clear both that and the script
 * map. A missing asset is logged and gives null, while a text that does not parse throws; only
 * LoadAllAsync turns that throw into a null as well.
 */
#include "story/engine/script/ScriptLoader.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "story/engine/script/ScriptLocalization.h"

namespace Kestrova {

namespace {

// Null for a missing or invalid resource and for an object of another type. The pointer is
// borrowed, so callers keep the resource in a local while they read the script text.
const ::ScriptAsset* ScriptOf(const std::shared_ptr<Resource>& resource) {
    if (!resource || !resource->IsValid()) return nullptr;
    return dynamic_cast<const ::ScriptAsset*>(resource->ObjectAs(ResourceType::Of<::ScriptAsset>()));
}

} // namespace

ScriptLoader::ScriptLoader(const ResourceLoaderConfiguration& config, ResourceProviderManager& providers,
                           LocalizationManager* localization)
    : resources_(config, providers, localization), localization_(localization) {}

ScriptLoader::ScriptLoader(ProviderList providers, LocalizationManager* localization, std::string pathPrefix)
    : resources_(std::move(providers), localization, std::move(pathPrefix)), localization_(localization) {}

bool ScriptLoader::IsLoaded(const std::string& path, bool isFullPath) const {
    return LoadedScripts.contains(FullPathOf(path, isFullPath));
}

// A failed load writes no entry, so null does not tell a failed path from one never requested.
std::shared_ptr<Script> ScriptLoader::GetLoadedOrNull(const std::string& path, bool isFullPath) const {
    const auto it = LoadedScripts.find(FullPathOf(path, isFullPath));
    return it == LoadedScripts.end() ? nullptr : it->second;
}

// Source and translation texts both come through here, so both are parsed with the same global
// defines, or with none when no defines script is set.
std::shared_ptr<Script> ScriptLoader::Parse(const std::string& name, const std::string& text) const {
    Script::CheckTextSize(name, text);
    const Script::Defines* defines = GlobalDefinesScript ? &GlobalDefinesScript->DefineLines() : nullptr;
    return std::make_shared<Script>(name, text, defines);
}

// Does not look in LoadedScripts first: each successful call parses anew and replaces the entry,
// while earlier holders keep their old Script.
pf::Task<std::shared_ptr<Script>> ScriptLoader::LoadAsync(std::string path, bool isFullPath) {
    const std::string fullPath = FullPathOf(path, isFullPath);
    // The script is named by its last path segment: "Scripts/Intro" gives "Intro", and a path
    // without a slash is used whole.
    const auto slash = fullPath.rfind('/');
    const std::string name = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);

    bool localized = false;
    if (localization_) localized = co_await localization_->IsLocalizedResourceAvailableAsync<::ScriptAsset>(fullPath);
    if (!localized) {
        const TypedResource<::ScriptAsset> resource = co_await resources_.LoadAsync(fullPath, true);
        const ::ScriptAsset* asset = ScriptOf(resource.Untyped());
        if (!asset) {
            ZuLogger::LogError("Failed to load `" + fullPath + "` kestrova script.");
            co_return nullptr;
        }
        auto script = Parse(name, asset->Script());
        LoadedScripts[fullPath] = script;
        co_return script;
    }

    // resources_ answers this path with the translation, so the source text is requested from the
    // providers directly.
    const std::shared_ptr<Resource> source = co_await ProviderListExtensions::LoadResourceAsync(
        resources_.Providers, ResourceType::Of<::ScriptAsset>(), fullPath);
    const ::ScriptAsset* sourceAsset = ScriptOf(source);
    if (!sourceAsset) {
        ZuLogger::LogError("Failed to load source text of the `" + fullPath + "` kestrova script.");
        co_return nullptr;
    }
    // This load went around resources_, so it is entered by hand for Unload and UnloadAll to find.
    resources_.LoadedResources.push_back(TypedResource<::ScriptAsset>(source));
    const TypedResource<::ScriptAsset> translation = co_await resources_.LoadAsync(fullPath, true);
    const ::ScriptAsset* translationAsset = ScriptOf(translation.Untyped());
    if (!translationAsset) {
        ZuLogger::LogError("Failed to load localization text of the `" + fullPath + "` kestrova script.");
        co_return nullptr;
    }
    auto script = Parse(name, sourceAsset->Script());
    // The locale suffix, as in "Intro-fr", makes parse errors in the translation name it rather
    // than the source.
    const auto localizationScript =
        Parse(name + "-" + localization_->SelectedLocale().value_or(""), translationAsset->Script());
    // Merged before the script is stored, so a throw here leaves the map unchanged.
    ScriptLocalization::LocalizeScript(*script, *localizationScript);
    LoadedScripts[fullPath] = script;
    co_return script;
}

pf::Task<std::vector<std::string>> ScriptLoader::LocateAsync(std::string path, bool isFullPath) {
    return resources_.LocateAsync(FullPathOf(path, isFullPath), true);
}

pf::Task<std::vector<std::shared_ptr<Script>>> ScriptLoader::LoadAllAsync(std::string path, bool isFullPath) {
    const std::vector<std::string> located = co_await LocateAsync(std::move(path), isFullPath);
    std::vector<pf::Task<std::shared_ptr<Script>>> loads;
    for (const auto& each : located) loads.push_back(LoadOrLogAsync(each));
    co_return co_await pf::WhenAll(std::move(loads));
}

// One script that does not parse (a damaged translation among them) must not
// take the others with it: the engine counts every script when it starts.
pf::Task<std::shared_ptr<Script>> ScriptLoader::LoadOrLogAsync(std::string fullPath) {
    try {
        // Awaited inside the try, since an exception from the load surfaces at the co_await.
        co_return co_await LoadAsync(fullPath, true);
    } catch (const std::exception& error) {
        ZuLogger::LogError("Failed to load `" + fullPath + "` kestrova script, left out: " + error.what());
    }
    co_return nullptr;
}

void ScriptLoader::Unload(const std::string& path, bool isFullPath) {
    // Resolved once and then passed on as a full path, so the prefix is not applied twice.
    const std::string fullPath = FullPathOf(path, isFullPath);
    LoadedScripts.erase(fullPath);
    resources_.Unload(fullPath, true);
}

void ScriptLoader::UnloadAll() {
    LoadedScripts.clear();
    resources_.UnloadAll();
}

} // namespace Kestrova
