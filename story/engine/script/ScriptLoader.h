#pragma once
// Turns script resources into parsed scripts, keeps them by full path, and,
// when the selected language has a localized version of a script, merges
// that localization into the source script line by line.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/story/ScriptAsset.h"
#include "platform/engine/Task.h"
#include "story/engine/resources/LocalizableResourceLoader.h"
#include "story/engine/script/Script.h"

namespace Kestrova {

class ScriptLoader {
public:
    ScriptLoader(const ResourceLoaderConfiguration& config, ResourceProviderManager& providers,
                 LocalizationManager* localization);
    ScriptLoader(ProviderList providers, LocalizationManager* localization, std::string pathPrefix);

    // Its define lines go into every parse.
    std::shared_ptr<Script> GlobalDefinesScript;
    // Full path ("<prefix>/<name>") to the parsed script.
    std::map<std::string, std::shared_ptr<Script>> LoadedScripts;

    const std::string& PathPrefix() const { return resources_.PathPrefix; }
    LocalizableResourceLoader<::ScriptAsset>& Resources() { return resources_; }

    bool IsLoaded(const std::string& path, bool isFullPath = false) const;
    std::shared_ptr<Script> GetLoadedOrNull(const std::string& path, bool isFullPath = false) const;
    // None (logged) when the resource is missing; a text that does not parse
    // fails the task with ScriptParseException. A path loaded before is
    // parsed again and replaces the kept script.
    pf::Task<std::shared_ptr<Script>> LoadAsync(std::string path, bool isFullPath = false);
    // Every script the providers locate under the path, loaded together;
    // failed ones are none, and one that does not parse is logged.
    pf::Task<std::vector<std::shared_ptr<Script>>> LoadAllAsync(std::string path = "", bool isFullPath = false);
    pf::Task<std::vector<std::string>> LocateAsync(std::string path = "", bool isFullPath = false);
    void Unload(const std::string& path, bool isFullPath = false);
    void UnloadAll();

private:
    std::string FullPathOf(const std::string& path, bool isFullPath) const {
        return isFullPath ? path : resources_.BuildFullPath(path);
    }
    std::shared_ptr<Script> Parse(const std::string& name, const std::string& text) const;
    pf::Task<std::shared_ptr<Script>> LoadOrLogAsync(std::string fullPath);

    LocalizableResourceLoader<::ScriptAsset> resources_;
    LocalizationManager* localization_;
};

} // namespace Kestrova
