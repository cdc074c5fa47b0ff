#pragma once
// The engine service through which scripts are found and loaded by name:
// the project's scripts under "Scripts", with the global-defines script's
// defines in every parse and localized versions merged in; external scripts
// from local files only when community modding is on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lib/Event.h"
#include "story/engine/IEngineService.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptLoader.h"
#include "story/engine/script/ScriptsConfiguration.h"

namespace Kestrova {

class ResourceProviderManager;
class LocalizationManager;

class ScriptManager : public IEngineService {
public:
    ScriptManager(const ScriptsConfiguration& config, ResourceProviderManager& providers,
                  LocalizationManager& localization);
    pf::Task<void> InitializeServiceAsync() override;
    void ResetService() override {}
    void DestroyService() override;

    pf::Event<> OnScriptLoadStarted;
    pf::Event<> OnScriptLoadCompleted;

    // None when no script is configured and none is found.
    const std::optional<std::string>& StartGameScriptName() const { return startGameScriptName_; }
    // Between the started and the completed event; a load that fails clears it too.
    bool IsLoadingScripts() const { return isLoadingScripts_; }
    bool CommunityModdingEnabled() const { return config.EnableCommunityModding; }
    // The navigator panel belongs to the engine UI, which has none yet.
    bool IsNavigatorAvailable() const { return false; }
    bool IsNavigatorVisible() const { return false; }

    // The kept script when there is one (a played one of KeepPlayedScript
    // included), else a load; none when it cannot be loaded. A text that does not parse fails the task.
    virtual pf::Task<std::shared_ptr<Script>> LoadScriptAsync(const std::string& name);
    virtual pf::Task<std::vector<std::shared_ptr<Script>>> LoadAllScriptsAsync();
    // Empty, with no event, while community modding is off.
    pf::Task<std::vector<std::shared_ptr<Script>>> LoadExternalScriptsAsync();
    void UnloadAllScripts();

    // A played script that no loader of this service made (the story mode
    // builds its scripts from the game's bundles): kept by name, the latest
    // of each, so a saved game that names it finds it again.
    void KeepPlayedScript(const std::shared_ptr<const Script>& script);
    // None when no such script was played.
    std::shared_ptr<const Script> KeptPlayedScript(const std::string& name) const;
    pf::Task<std::vector<std::shared_ptr<Script>>> ReloadAllScriptsAsync();

    void ShowNavigator() {}
    void HideNavigator() {}
    void ToggleNavigator() {}
    void GenerateNavigatorButtons(const std::vector<std::shared_ptr<Script>>&) {}

    // None before the service starts.
    ScriptLoader* ProjectLoader() const { return scriptLoader_.get(); }
    ScriptLoader* ExternalLoader() const { return externalScriptLoader_.get(); }

    ScriptsConfiguration config;

private:
    void BeginLoad();
    void EndLoad();
    template <class T>
    pf::Task<T> EndLoadAfter(pf::Task<T> load);

    std::unique_ptr<ScriptLoader> scriptLoader_;
    std::unique_ptr<ScriptLoader> externalScriptLoader_;
    std::optional<std::string> startGameScriptName_;
    std::vector<std::shared_ptr<const Script>> keptPlayedScripts_;
    bool isLoadingScripts_ = false;
    ResourceProviderManager& providers_;
    LocalizationManager& localization_;
};

} // namespace Kestrova
