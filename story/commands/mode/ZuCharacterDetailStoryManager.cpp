/*
 * Names a character episode by its class and level, in one form for the script
 * ("Dialogue_{class}_{level}") and another for the text key, and wraps its playback between two
 * hooks. StartSetting adjusts the running story screen through ZuKestrovaManager, and FinishStory
 * hands over to the shared base.
 */
#include "story/commands/mode/ZuCharacterDetailStoryManager.h"

#include <fmt/format.h>

#include "core/app/Roles.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/lib/EnumTable.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuKestrovaManager.h"

namespace {

std::string ClassName(Duskwarden::Model::ZuE_CharacterClass type) {
    return PfEnumTable(type).ToString(type);
}

} // namespace

ZdCharacterDetailStoryInfo::ZdCharacterDetailStoryInfo(CharacterClass characterType, std::int32_t level)
    : ZuStoryInfo(fmt::format("Dialogue_{}_{}", ClassName(characterType), level),
                  ZuE_StoryType::CHARACTER_DETAIL_STORY),
      _characterClass(characterType), _level(level) {}

std::string ZdCharacterDetailStoryInfo::GetBodyText() const {
    return LocalizationDB::Dynamic(fmt::format("{}/Dialogue/{}", ClassName(_characterClass), _level));
}

void ZuCharacterDetailStoryManager::StartSetting() {
    ZuKestrovaManager::Instance().ActiveSkipButton(false);
    ZuKestrovaManager::Instance().SetPrintSpeed(SCRIPT_PLAY_SPEED);
}

void ZuCharacterDetailStoryManager::FinishStory() {
    // EndStory may stop the music just before it calls this, so the lobby track has to start here,
    // not earlier.
    if (auto* player = dw::RoleOf<dw::StoryPlayerData>()) ZuSoundManager::Instance().PlayBgm(player->LobbyBgm());
    ZuStoryManagerBase::FinishStory();
}
