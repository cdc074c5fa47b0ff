#pragma once
// Sounds a template's animation clip asks for by number: an effect sound
// (a ZuE_SOUND_FX_TYPE) or the lobby music of a ZuE_LobbyBgmType.
#include "platform/engine/ScriptBehaviour.h"

class SFX_Player : public pf::ScriptBehaviour {
public:
    // Called by animation clips.
    void sfx_play(int soundFxType);
    void bgm_play(int lobbyBgmType);
};
