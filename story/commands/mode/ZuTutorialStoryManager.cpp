/*
 * Sets up the playback of tutorial stories and, when one finishes, picks the background music by
 * story type before the base class calls the end callback.
 */
#include "story/commands/mode/ZuTutorialStoryManager.h"

#include "core/app/Roles.h"
#include "core/sound/ZuSoundManager.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuKestrovaManager.h"

void ZuTutorialStoryManager::StartSetting() {
    ZuKestrovaManager::Instance().ActiveSkipButton(false);
    ZuKestrovaManager::Instance().SetPrintSpeed(SCRIPT_PLAY_SPEED);
}

void ZuTutorialStoryManager::FinishStory() {
    const ZuE_StoryType type = _bindStoryInfo ? _bindStoryInfo->GetStoryType() : ZuE_StoryType::NONE;
    if (type == ZuE_StoryType::LOBBY_TUTORIAL_STORY) {
        ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::LOBBY);
    } else if (type == ZuE_StoryType::INGAME_TUTORIAL_STORY || type == ZuE_StoryType::PROLOGUE_TUTORIAL_STORY) {
        auto* battle = dw::RoleOf<dw::StoryBattleSession>();
        // Without a battle session, or when it gives no field type, the music is left as it is and
        // the story still finishes.
        if (const std::optional<int> field = battle ? battle->LocalPlayerFieldType() : std::nullopt)
            ZuSoundManager::Instance().PlayBgm(*field);
    }
    // This comes last because the end callback may start the next step, whose own music choice
    // must not be overridden by the one above.
    ZuStoryManagerBase::FinishStory();
}
