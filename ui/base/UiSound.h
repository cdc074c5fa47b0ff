#pragma once
// Where the UI framework's sound effects go: the sound manager's PlayFx.
// Tests listen by installing a player of their own; an empty one restores
// the sound manager.
#include <functional>

#include "core/sound/SoundEnums.h"

namespace dw {

using UiSoundPlayer = std::function<void(ZuE_SOUND_FX_TYPE)>;
void SetUiSoundPlayerForTests(UiSoundPlayer player);
// NONE plays nothing.
void PlayUiSound(ZuE_SOUND_FX_TYPE sound);

} // namespace dw
