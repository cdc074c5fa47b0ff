/*
 * Builds the script name, text keys and story type of each kind of story from an episode and step,
 * a code or the current scene. The constructors fix the name and type once, while titles and
 * bodies are put together or looked up in LocalizationDB at each call.
 */
#include "story/commands/mode/ZuStoryInfo.h"

#include <fmt/format.h>

#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"

std::string ZuStoryInfo::GetBodyText() const { return LocalizationDB::Dynamic(scriptName); }

bool ZuStoryInfo::IsValidScript() const {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    if (resources && resources->IsExistResource(GetScriptName() + ".kesto")) return true;
    ZuLogger::LogError(GetScriptName() + " is Invalid Script");
    return false;
}

// The padding is a minimum width: episode 3, step 12 gives "E03S12.kesto", and episode 100 would
// keep its three digits. The title and body keys use the bare numbers, as in "Ismpass/Desc/3/12".
ZuZovuzaStoryInfo::ZuZovuzaStoryInfo(std::int32_t episode, std::int32_t step)
    : ZuStoryInfo(fmt::format("E{:02}S{:02}.kesto", episode, step), ZuE_StoryType::ZOVUZA_STORY), _episode(episode),
      _step(step) {}

std::string ZuZovuzaStoryInfo::GetStoryTitle() const {
    return LocalizationDB::Dynamic(fmt::format("Ismpass/Title/{}/{}", _episode, _step));
}

std::string ZuZovuzaStoryInfo::GetBodyText() const {
    return LocalizationDB::Dynamic(fmt::format("Ismpass/Desc/{}/{}", _episode, _step));
}

ZuCollectionStoryInfo::ZuCollectionStoryInfo(std::int32_t code)
    : ZuStoryInfo(fmt::format("Collection_{:04}", code), ZuE_StoryType::COLLECTION_STORY) {}

namespace {

ZuE_StoryType TutorialStoryTypeOfScene(ZuE_GAMESCENE_TYPE scene) {
    switch (scene) {
    case ZuE_GAMESCENE_TYPE::LobbyScene: return ZuE_StoryType::LOBBY_TUTORIAL_STORY;
    case ZuE_GAMESCENE_TYPE::Ingame: return ZuE_StoryType::INGAME_TUTORIAL_STORY;
    case ZuE_GAMESCENE_TYPE::PrologueTutorial: return ZuE_StoryType::PROLOGUE_TUTORIAL_STORY;
    default: return ZuE_StoryType::NONE;
    }
}

} // namespace

// The scene is read once, here, so an info made in the lobby keeps its lobby type even if the
// scene changes before the story starts.
ZdTutorialStoryInfo::ZdTutorialStoryInfo(std::string tutorialCode)
    : ZuStoryInfo(std::move(tutorialCode), TutorialStoryTypeOfScene(ZuGameManager::Instance().p_currentGameScene())) {}
