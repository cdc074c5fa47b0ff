#pragma once
// The engine service through which scripts are found and loaded by name:
// the project's scripts under "Scripts", with the global-defines script's
// defines in every parse and localized versions merged in; external scripts
// from local files only when community modding is on.
//
// The script navigator (a development panel with a play button per script)
// is made from the engine resource "Kestrova/ScriptNavigator" when the
// application runs a development build and the configuration enables it;
// release builds never make it, whatever the configuration says.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "story/engine/IEngineService.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptLoader.h"
#include "story/engine/script/ScriptsConfiguration.h"

namespace pf {
class SceneObject;
}

namespace Kestrova {

class ResourceProviderManager;
class LocalizationManager;

// The navigator panel as the script manager drives it; the engine UI's
// navigator implements it on the template's root.
class IScriptNavigator {
public:
    virtual ~IScriptNavigator() = default;
    virtual bool IsNavigatorVisible() const = 0;
    virtual void SetNavigatorVisible(bool visible) = 0;
    virtual void SetNavigatorSortingOrder(int order) = 0;
    virtual void GenerateScriptButtons(const std::vector<std::shared_ptr<Script>>& scripts) = 0;
    virtual void DestroyScriptButtons() = 0;
};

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
    static constexpr const char* NavigatorResourcePath = "Kestrova/ScriptNavigator";
    // None outside development builds, without the resource, or once its object is gone.
    IScriptNavigator* Navigator() const;
    bool IsNavigatorAvailable() const { return Navigator() != nullptr; }
    bool IsNavigatorVisible() const;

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

    // Nothing without a navigator.
    void ShowNavigator();
    void HideNavigator();
    void ToggleNavigator();
    void GenerateNavigatorButtons(const std::vector<std::shared_ptr<Script>>& scripts);

    // None before the service starts.
    ScriptLoader* ProjectLoader() const { return scriptLoader_.get(); }
    ScriptLoader* ExternalLoader() const { return externalScriptLoader_.get(); }

    ScriptsConfiguration config;

private:
    void InitializeNavigator();
    void BeginLoad();
    void EndLoad();
    template <class T>
    pf::Task<T> EndLoadAfter(pf::Task<T> load);

    std::unique_ptr<ScriptLoader> scriptLoader_;
    std::unique_ptr<ScriptLoader> externalScriptLoader_;
    std::optional<std::string> startGameScriptName_;
    std::vector<std::shared_ptr<const Script>> keptPlayedScripts_;
    bool isLoadingScripts_ = false;
    pf::Ref<pf::SceneObject> navigatorObject_;
    IScriptNavigator* navigator_ = nullptr;
    ResourceProviderManager& providers_;
    LocalizationManager& localization_;
};

} // namespace Kestrova
