#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"

#include "core/config/ModelEnums.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "ui/base/ZuUIButton.h"

void ZuUIL_GameReadyPart_PvE::Awake() {
    // What the expedition does once its mode is let in is the expedition
    // screens' own; here the mode check sets the play mode.
    ZuUIButton::EventClick(gameObject(), kStartButton, [this] {
        if (auto* screen = dynamic_cast<ZuUIL_GameReady*>(p_scene()))
            screen->CheckMode(Duskwarden::Model::PlayMode::LABYRINTH, {});
    });
}
