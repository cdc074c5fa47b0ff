/*
 * Passes sound calls from animation clips on to the UI sound function and the sound manager, with
 * the number variants checking the clip's int before they join the typed calls.
 */
#include "ui/studio/ZuAnimationSoundComponent.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "ui/base/UiSound.h"

void ZuAnimationSoundComponent::PlayFx(ZuE_SOUND_FX_TYPE type) { dw::PlayUiSound(type); }
void ZuAnimationSoundComponent::StopFx() { ZuSoundManager::Instance().StopFx(); }
void ZuAnimationSoundComponent::PlayBgm(ZuE_PvEBgmType bgmType) { ZuSoundManager::Instance().PlayBgm(bgmType); }
void ZuAnimationSoundComponent::StopBgm() { ZuSoundManager::Instance().StopBgm(); }

// The number is checked before the cast, so PlayFx gets only defined values from here. The log
// says PlayFx because that is the name clips use.
void ZuAnimationSoundComponent::PlayFxNumber(int type) {
    if (!PfEnumTable(ZuE_SOUND_FX_TYPE{}).IsDefinedNumber(type)) {
        ZuLogger::LogError("[ZuAnimationSoundComponent.PlayFx] " + gameObject()->Name() + ": no sound type " +
                           std::to_string(type));
        return;
    }
    PlayFx(static_cast<ZuE_SOUND_FX_TYPE>(type));
}

// Same order as PlayFxNumber: check, then cast, then the typed call.
void ZuAnimationSoundComponent::PlayBgmNumber(int bgmType) {
    if (!PfEnumTable(ZuE_PvEBgmType{}).IsDefinedNumber(bgmType)) {
        ZuLogger::LogError("[ZuAnimationSoundComponent.PlayBgm] " + gameObject()->Name() + ": no music type " +
                           std::to_string(bgmType));
        return;
    }
    PlayBgm(static_cast<ZuE_PvEBgmType>(bgmType));
}
