/*
 * Sends a UI sound effect to an installed player when one is held, and to the sound manager
 * singleton when the slot is empty.
 */
#include "ui/base/UiSound.h"

#include <utility>

#include "core/sound/ZuSoundManager.h"

namespace dw {
namespace {

// A function-local static is built at first use, so no static initialisation order matters.
UiSoundPlayer& Slot() {
    static UiSoundPlayer player;
    return player;
}

} // namespace

void SetUiSoundPlayerForTests(UiSoundPlayer player) { Slot() = std::move(player); }

void PlayUiSound(ZuE_SOUND_FX_TYPE sound) {
    if (sound == ZuE_SOUND_FX_TYPE::NONE) return;
    if (Slot()) {
        Slot()(sound);
        return;
    }
    ZuSoundManager::Instance().PlayFx(sound);
}

} // namespace dw
