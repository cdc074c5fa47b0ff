/*
 * Casts the number an animation clip passes straight to the sound manager's enum, so clip data
 * must hold that enum's values.
 */
#include "battle/presentation/effects/SFX_Player.h"

#include "core/sound/ZuSoundManager.h"

void SFX_Player::sfx_play(int soundFxType) {
    ZuSoundManager::Instance().PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(soundFxType));
}

void SFX_Player::bgm_play(int lobbyBgmType) {
    ZuSoundManager::Instance().PlayBgm(static_cast<ZuE_LobbyBgmType>(lobbyBgmType));
}
