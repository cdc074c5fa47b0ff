/*
 * Carries a season-pass story from the lobby into its own scene and back. StartStory binds the
 * info and asks for confirmation; on OK a routine on the global host object waits for the scene
 * and calls back into the manager, which hands the bound info to the base class's start. The info
 * therefore has to stay bound across the scene change. FinishStory starts the way back, and
 * _isReturnBack keeps it from doing so twice.
 */
#include "story/commands/mode/ZuZovuzaStoryManager.h"

#include <fmt/format.h>

#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Wait.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuKestrovaManager.h"
#include "story/commands/mode/ZuStoryInfo.h"

namespace {

constexpr const char* kZovuzaLoadFailed = "[ZovuzaStoryManager.StartScript] operation is Null. Async Load Failed";

// Takes the operation by value so that the coroutine shares ownership of it across its
// suspensions. It polls once per frame until the load is done, waits the interval, then resumes
// the start in the manager. A null operation is logged and leads back to the lobby.
pf::Routine AsyncLoadZovuzaStoryScene(std::shared_ptr<pf::SceneOperation> operation) {
    if (!operation) {
        ZuLogger::LogError(kZovuzaLoadFailed);
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        co_return;
    }
    while (!operation->IsDone()) co_await pf::WaitForEndOfFrame{};
    co_await pf::WaitForSeconds(ZuZovuzaStoryManager::SCENE_CHANGE_INTERVAL_TIME);
    ZuZovuzaStoryManager::Instance().AfterZovuzaStorySceneLoadedForRoutine();
}

// The way back needs no step after the load, so this only waits it out; a null operation falls
// back to the plain scene change.
pf::Routine AsyncLoadZovuzaPassDetailScene(std::shared_ptr<pf::SceneOperation> operation) {
    if (!operation) {
        ZuLogger::LogError(kZovuzaLoadFailed);
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        co_return;
    }
    while (!operation->IsDone()) co_await pf::WaitForEndOfFrame{};
}

} // namespace

void ZuZovuzaStoryManager::Init() {
    ZuStoryManagerBase::Init();
    // FinishStory does nothing while this is set, so it has to be cleared before another story can
    // return to the lobby.
    _isReturnBack = false;
}

void ZuZovuzaStoryManager::StartStory(std::shared_ptr<const IZuStoryInfo> storyInfo, std::function<void()>, bool,
                                      ZuStoryVariables) {
    // Bound first, because GetZovuzaStoryScriptInfo reads the member and not the argument.
    _bindStoryInfo = std::move(storyInfo);
    const auto [scriptName, episode, step] = GetZovuzaStoryScriptInfo();
    auto* resources = dw::RoleOf<dw::CoreResources>();
    const std::string name = _bindStoryInfo ? _bindStoryInfo->GetScriptName() : std::string();
    // A missing resource role, an empty name and an absent script all lead to the lobby's own
    // story screen, with episode and step 0 when no season-pass info is bound. A null info gives
    // an empty name and so leaves here, which is why the title below can be read without a check.
    if (!resources || name.empty() || !resources->IsExistResource(name)) {
        ZuLogger::Debug("[ZovuzaStoryManager.StartScript] Zovuza Story Script Not Found in AssetBundle");
        if (auto* lobby = dw::RoleOf<dw::StoryLobbyScreens>()) lobby->ShowZovuzaPassStory(episode, step);
        return;
    }
    ZuLogger::Debug("[ZovuzaStoryManager.StartScript] Zovuza Story Script Found in AssetBundle");
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) {
        ZuLogger::LogError("[ZovuzaStoryManager.StartScript] no message box to confirm the story.");
        return;
    }
    const std::string message = LocalizationDB::StringFormat("SB_APS_1", _bindStoryInfo->GetStoryTitle());
    // The answer comes later and the handler captures nothing; the info is read from the manager
    // once the scene is loaded. Any answer other than OK leaves the lobby as it is.
    box->ShowMessage(message, std::string(), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
        if (auto* lobby = dw::RoleOf<dw::StoryLobbyScreens>()) lobby->HideNaviBar();
        std::shared_ptr<pf::SceneOperation> operation = ZuGameManager::Instance().ChangeSceneAsync(
            ZuE_GAMESCENE_TYPE::ZovuzaStory);
        ZuGlobalObject::EnsureHost()->StartRoutine(AsyncLoadZovuzaStoryScene(std::move(operation)),
                                                   "AsyncLoadZovuzaStoryScene");
    });
}

void ZuZovuzaStoryManager::AfterZovuzaStorySceneLoadedForRoutine() {
    // Names the base class explicitly: a plain call would reach the override above and ask for
    // confirmation again.
    ZuStoryManagerBase::StartStory(_bindStoryInfo, nullptr, true, {});
}

void ZuZovuzaStoryManager::ReturnPreviousTask() {
    // The engine is torn down before the scene changes, and only if it was initialised. This path
    // neither checks nor sets _isReturnBack.
    if (ZuKestrovaManager::Instance().p_isInitialized()) ZuKestrovaManager::Instance().DestroyKestrovaEngine();
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
}

void ZuZovuzaStoryManager::FinishStory() {
    // A repeated call would start a second lobby load. The base class's FinishStory is not called
    // from here.
    if (_isReturnBack) return;
    std::shared_ptr<pf::SceneOperation> operation = ZuGameManager::Instance().ChangeSceneAsync(
        ZuE_GAMESCENE_TYPE::LobbyScene);
    ZuGlobalObject::EnsureHost()->StartRoutine(AsyncLoadZovuzaPassDetailScene(std::move(operation)),
                                               "AsyncLoadZovuzaPassDetailScene");
    _isReturnBack = true;
}

std::tuple<std::string, std::int32_t, std::int32_t> ZuZovuzaStoryManager::GetZovuzaStoryScriptInfo() const {
    // The cast yields null both for no bound info and for info of another kind, so both get the
    // empty result below.
    if (const auto* info = dynamic_cast<const ZuZovuzaStoryInfo*>(_bindStoryInfo.get()))
        return info->GetZovuzaStoryInfo();
    return {std::string(), 0, 0};
}

std::string ZuZovuzaStoryManager::GetZovuzaStoryTitle(std::int32_t episode) {
    return LocalizationDB::Dynamic(fmt::format("Ismpass/Episode{}/Title", episode));
}

std::string ZuZovuzaStoryManager::GetZovuzaPassScenarioTitle(std::int32_t episode, std::int32_t step) {
    return LocalizationDB::Dynamic(fmt::format("Ismpass/Title/{}/{}", episode, step));
}

std::string ZuZovuzaStoryManager::GetZovuzaPassBody(std::int32_t episode, std::int32_t step) {
    return LocalizationDB::Dynamic(fmt::format("Ismpass/Desc/{}/{}", episode, step));
}

// For episode 2, step 3 the keys are "Ismpass/Episode2/Title", "Ismpass/Title/2/3" and
// "Ismpass/Desc/2/3"; the first does not depend on the step.
std::tuple<std::string, std::string, std::string> ZuZovuzaStoryManager::GetZovuzaStory(std::int32_t episode,
                                                                                       std::int32_t step) {
    return {GetZovuzaStoryTitle(episode), GetZovuzaPassScenarioTitle(episode, step), GetZovuzaPassBody(episode, step)};
}
