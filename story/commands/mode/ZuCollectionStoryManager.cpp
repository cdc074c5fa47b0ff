/*
 * Wraps collection stories in screen fades: a failed start brings the screen back, and an end
 * restores the lobby music and fades out.
 */
#include "story/commands/mode/ZuCollectionStoryManager.h"

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "story/commands/mode/StoryModeRoles.h"

void ZuCollectionStoryManager::ReturnPreviousTask() {
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
        fade->FadeIn(0, kCollectionFadeSeconds, nullptr);
}

void ZuCollectionStoryManager::FinishStory() {
    if (auto* player = dw::RoleOf<dw::StoryPlayerData>()) ZuSoundManager::Instance().PlayBgm(player->LobbyBgm());
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
        fade->FadeOut(0, kCollectionFadeSeconds, nullptr);
    // The fades take no callback, so the base finish follows at once and does not wait for the
    // half second.
    ZuStoryManagerBase::FinishStory();
}
