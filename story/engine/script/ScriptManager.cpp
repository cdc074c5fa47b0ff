/*
 * Owns the project and external script loaders, picks the script a game starts with and drives the
 * navigator panel. InitializeServiceAsync must finish before loading by name works, because it
 * creates the loaders. Load calls are bracketed by BeginLoad and EndLoad, which raise the events
 * and keep the loading flag. LoadScriptAsync asks the project loader's kept scripts first, then
 * the played scripts kept here, and only then starts a real load.
 */
#include "story/engine/script/ScriptManager.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "story/engine/Engine.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"

namespace Kestrova {

ScriptManager::ScriptManager(const ScriptsConfiguration& config, ResourceProviderManager& providers,
                             LocalizationManager& localization)
    : config(config), providers_(providers), localization_(localization) {}

pf::Task<void> ScriptManager::InitializeServiceAsync() {
    scriptLoader_ = std::make_unique<ScriptLoader>(config.Loader, providers_, &localization_);
    if (!config.GlobalDefinesScript.empty()) {
        // Parsed on its own: its defines are not applied to itself.
        scriptLoader_->GlobalDefinesScript = co_await scriptLoader_->LoadAsync(config.GlobalDefinesScript);
    }
    if (config.EnableCommunityModding) {
        ZuLogger::LogWarning("Community modding is on: scripts from local files will be loaded and their commands "
                             "run as the project's own.");
        externalScriptLoader_ = std::make_unique<ScriptLoader>(config.ExternalLoader, providers_, &localization_);
        // External scripts are parsed with the same defines as the project's. This shares the
        // script already loaded, so the order of these steps matters.
        externalScriptLoader_->GlobalDefinesScript = scriptLoader_->GlobalDefinesScript;
    }

    if (pf::Application::IsPlaying() && pf::Application::IsDevelopmentBuild() && config.EnableNavigator)
        InitializeNavigator();

    // Cleared first, so that starting the service again cannot keep a name from an earlier start.
    startGameScriptName_.reset();
    if (!config.StartGameScript.empty()) {
        startGameScriptName_ = config.StartGameScript;
    } else {
        const std::vector<std::string> located = co_await scriptLoader_->LocateAsync();
        if (!located.empty()) {
            // Located paths are full, while LoadScriptAsync takes names without the prefix. With
            // the prefix `Scripts`, the first located path `Scripts/Intro` becomes `Intro`.
            const std::string marker = scriptLoader_->PathPrefix().empty() ? "" : scriptLoader_->PathPrefix() + "/";
            const std::string& first = located.front();
            startGameScriptName_ = first.starts_with(marker) ? first.substr(marker.size()) : first;
        }
    }
}

void ScriptManager::DestroyService() {
    if (pf::SceneObject* object = navigatorObject_.Get()) pf::DestroyOrImmediate(object);
    navigatorObject_.Reset();
    navigator_ = nullptr;
    keptPlayedScripts_.clear();
}

void ScriptManager::InitializeNavigator() {
    const pf::Template* navigatorTemplate = pf::Resources::Load<pf::Template>(NavigatorResourcePath);
    if (!navigatorTemplate) {
        ZuLogger::LogWarning(std::string("Failed to make the script navigator: `") + NavigatorResourcePath +
                             "` is not among the engine's resources.");
        return;
    }
    pf::SceneObject* object = pf::BuildTemplate(navigatorTemplate, Engine::RootObject());
    // The panel is built under the engine's root object.
    if (!object) return;
    const std::vector<IScriptNavigator*> found = object->GetComponents<IScriptNavigator>();
    if (found.empty()) {
        ZuLogger::LogError(std::string("`") + NavigatorResourcePath + "` holds no script navigator.");
        // Without the component the built object has no use, so it is removed and Navigator()
        // stays null.
        pf::DestroyOrImmediate(object);
        return;
    }
    // Must be set before ShowNavigator below, which goes through Navigator() and would find
    // nothing without the object reference.
    navigatorObject_ = object;
    navigator_ = found.front();
    navigator_->SetNavigatorSortingOrder(config.NavigatorSortOrder);
    navigator_->SetNavigatorVisible(false);
    if (config.ShowNavigatorOnInit) ShowNavigator();
}

// The raw pointer is handed out only while the object reference still holds, since the component
// goes away with its object.
IScriptNavigator* ScriptManager::Navigator() const { return navigatorObject_ ? navigator_ : nullptr; }

bool ScriptManager::IsNavigatorVisible() const {
    IScriptNavigator* navigator = Navigator();
    return navigator && navigator->IsNavigatorVisible();
}

void ScriptManager::ShowNavigator() {
    if (IScriptNavigator* navigator = Navigator()) navigator->SetNavigatorVisible(true);
}

void ScriptManager::HideNavigator() {
    if (IScriptNavigator* navigator = Navigator()) navigator->SetNavigatorVisible(false);
}

void ScriptManager::ToggleNavigator() {
    if (IScriptNavigator* navigator = Navigator()) navigator->SetNavigatorVisible(!navigator->IsNavigatorVisible());
}

void ScriptManager::GenerateNavigatorButtons(const std::vector<std::shared_ptr<Script>>& scripts) {
    if (IScriptNavigator* navigator = Navigator()) navigator->GenerateScriptButtons(scripts);
}

void ScriptManager::KeepPlayedScript(const std::shared_ptr<const Script>& script) {
    if (!script) return;
    // Compared by pointer, not by name: a different script object that shares a loaded script's
    // name is still kept.
    if (scriptLoader_ && scriptLoader_->GetLoadedOrNull(script->Name()) == script) return;
    if (externalScriptLoader_ && externalScriptLoader_->GetLoadedOrNull(script->Name()) == script) return;
    // The older script of that name is dropped, which leaves one entry per name and lets the
    // lookup stop at its first match.
    std::erase_if(keptPlayedScripts_, [&](const auto& kept) { return kept->Name() == script->Name(); });
    keptPlayedScripts_.push_back(script);
}

std::shared_ptr<const Script> ScriptManager::KeptPlayedScript(const std::string& name) const {
    for (const auto& kept : keptPlayedScripts_)
        if (kept->Name() == name) return kept;
    return nullptr;
}

void ScriptManager::BeginLoad() {
    isLoadingScripts_ = true;
    OnScriptLoadStarted.Raise();
}

void ScriptManager::EndLoad() {
    isLoadingScripts_ = false;
    OnScriptLoadCompleted.Raise();
}

// Each load raises the started event, sets the loading flag, and ends both
// on every exit: a load that fails must not leave the manager "loading".
template <class T>
pf::Task<T> ScriptManager::EndLoadAfter(pf::Task<T> load) {
    std::exception_ptr failure;
    // T needs a default value, which is never returned when the load fails.
    T result{};
    try {
        result = co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    // Runs on success and on failure alike, so listeners get the completed event before the caller
    // sees the exception.
    EndLoad();
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

pf::Task<std::shared_ptr<Script>> ScriptManager::LoadScriptAsync(const std::string& nameRef) {
    // The caller's string may not outlive the first wait.
    const std::string name = nameRef;
    if (!scriptLoader_) {
        ZuLogger::LogError("Failed to load `" + name + "` kestrova script: the script manager has not started.");
        co_return nullptr;
    }
    BeginLoad();
    // A script at hand still raises both events, so listeners see a matching pair whether or not
    // anything was read.
    if (auto kept = scriptLoader_->GetLoadedOrNull(name)) {
        EndLoad();
        co_return kept;
    }
    // Scripts are not changed once parsed: the kept one is handed out as a loaded one is.
    if (auto played = KeptPlayedScript(name)) {
        EndLoad();
        co_return std::const_pointer_cast<Script>(played);
    }
    pf::Task<std::shared_ptr<Script>> load = EndLoadAfter(scriptLoader_->LoadAsync(name));
    std::shared_ptr<Script> script = co_await load;
    co_return script;
}

pf::Task<std::vector<std::shared_ptr<Script>>> ScriptManager::LoadAllScriptsAsync() {
    // Before the service starts there is nothing to load, and no event is raised.
    if (!scriptLoader_) co_return {};
    BeginLoad();
    pf::Task<std::vector<std::shared_ptr<Script>>> load = EndLoadAfter(scriptLoader_->LoadAllAsync());
    std::vector<std::shared_ptr<Script>> scripts = co_await load;
    // Runs only after a load that succeeded; an exception leaves through the wait above and the
    // buttons stay as they were.
    GenerateNavigatorButtons(scripts);
    co_return scripts;
}

pf::Task<std::vector<std::shared_ptr<Script>>> ScriptManager::LoadExternalScriptsAsync() {
    if (!config.EnableCommunityModding || !externalScriptLoader_) co_return {};
    BeginLoad();
    pf::Task<std::vector<std::shared_ptr<Script>>> load = EndLoadAfter(externalScriptLoader_->LoadAllAsync());
    std::vector<std::shared_ptr<Script>> scripts = co_await load;
    co_return scripts;
}

void ScriptManager::UnloadAllScripts() {
    // Only the project loader is emptied. Scripts kept by KeepPlayedScript and those of the
    // external loader remain, so a kept played script can still be found by name.
    if (scriptLoader_) scriptLoader_->UnloadAll();
    if (IScriptNavigator* navigator = Navigator()) navigator->DestroyScriptButtons();
}

pf::Task<std::vector<std::shared_ptr<Script>>> ScriptManager::ReloadAllScriptsAsync() {
    // Unloading comes first, so old buttons are gone before LoadAllScriptsAsync generates new
    // ones.
    UnloadAllScripts();
    auto scripts = co_await LoadAllScriptsAsync();
    co_return scripts;
}

} // namespace Kestrova
