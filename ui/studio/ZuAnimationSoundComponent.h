#pragma once
// The sound operations animation clips call at their key frames (by method
// name, see RegisterUi): an effect sound, stopping effects, expedition
// music and stopping music. Effects go through dw::PlayUiSound, music
// through the sound manager; a missing player is logged by the sound
// manager and nothing plays.
//
// The clips pass the enumeration as the event's int: PlayFx and PlayBgm by
// name take the number (PlayFxNumber, PlayBgmNumber).
#include "core/sound/SoundEnums.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuAnimationSoundComponent : public pf::ScriptBehaviour {
public:
    void PlayFx(ZuE_SOUND_FX_TYPE type);
    void StopFx();
    void PlayBgm(ZuE_PvEBgmType bgmType);
    void StopBgm();

    // Decided: a number that names no value of the enumeration (a clip made
    // for another build) is logged with the clip's number and plays nothing.
    void PlayFxNumber(int type);
    void PlayBgmNumber(int bgmType);
};
