#pragma once
// The detail view that follows one player through the scenes of the match.
//
// Least form: a battle panel with its scene player `center` (and through it
// the area-effect layer) so the common bar can switch to it and the default
// panel can feed it; its own views and hub subscriptions come with the detail
// view.
#include "battle/session/panels/Ingame_Panel.h"
#include "features/spectator/views/SpectateDetailCenterUI.h"

class SpectatorDetailPanel : public Ingame_Panel<SpectatorDetailPanel> {
public:
    // The panel's parts: "Center" (the scene player) with "Center/Effect"
    // (the effect layer, which holds the area-effect layer). Starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<SpectateDetailCenterUI> center;

protected:
    void _OnCreate() override;
    void OnOpen() override;
};
