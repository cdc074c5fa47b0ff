#pragma once
// The detail view's scene player in the middle of the screen, and its effect
// layer (SpectatePlayerEffect) that holds the area-effect layer.
//
// Least form: the parts the common bar and the default panel reach (the
// animation reset, the effect layer's area effects); the scenes, figures,
// lantern and trap strike come with the detail view.
#include "features/spectator/views/SpectatorFieldEffect.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class SpectatePlayerEffect : public pf::ScriptBehaviour {
public:
    pf::Ref<SpectatorFieldEffect> fieldEffect;
};

class SpectateDetailCenterUI : public pf::ScriptBehaviour {
public:
    // Returns the stage to rest.
    void AniReset() { ++aniResets; }

    pf::Ref<SpectatePlayerEffect> effect;
    int aniResets = 0;
};
