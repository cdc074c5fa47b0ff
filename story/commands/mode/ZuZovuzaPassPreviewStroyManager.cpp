/*
 * Derives a preview's script name and text key from its episode number, and adjusts the story
 * engine at the start and the music at the end.
 */
#include "story/commands/mode/ZuZovuzaPassPreviewStroyManager.h"

#include <fmt/format.h>

#include "core/app/Roles.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuKestrovaManager.h"

// Episode 3 gives the script "ZovuzaPassPreview_Episode_3" and, through the kept code, the text
// key "Ismpass/Episode3/Preview".
ZuZovuzaPassPreviewStoryInfo::ZuZovuzaPassPreviewStoryInfo(std::int32_t episodeCode)
    : ZuStoryInfo(fmt::format("ZovuzaPassPreview_Episode_{}", episodeCode), ZuE_StoryType::ZOVUZA_PREVIEW_STORY),
      _bindEpisodeCode(episodeCode) {}

std::string ZuZovuzaPassPreviewStoryInfo::GetBodyText() const {
    return LocalizationDB::Dynamic(fmt::format("Ismpass/Episode{}/Preview", _bindEpisodeCode));
}

void ZuZovuzaPassPreviewStroyManager::StartSetting() {
    ZuKestrovaManager::Instance().ActiveSkipButton(false);
    ZuKestrovaManager::Instance().SetPrintSpeed(SCRIPT_PLAY_SPEED);
}

void ZuZovuzaPassPreviewStroyManager::FinishStory() {
    // Without the player role the music is left as it is and the story still finishes.
    if (auto* player = dw::RoleOf<dw::StoryPlayerData>()) ZuSoundManager::Instance().PlayBgm(player->LobbyBgm());
    ZuStoryManagerBase::FinishStory();
}
