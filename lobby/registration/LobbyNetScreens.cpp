/*
 * Carries requests from the server error handling to the lobby's screens. The screens are looked
 * up on each call, and a background or panel that is absent is passed over.
 */
#include "lobby/registration/LobbyNetScreens.h"

#include "core/ui/ZuUIManager.h"
#include "lobby/loadout/LoadoutPick.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Item.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "platform/engine/SceneObject.h"

void LobbyNetScreens::ShowLobbyBackground() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    ZuUIL_LobbyBackground* background = overlay ? overlay->p_lobbyBackground() : nullptr;
    // The test leaves a background that is already switched on alone, so SetActive is not called
    // on it again.
    if (background && !background->gameObject()->ActiveSelf()) background->gameObject()->SetActive(true);
}

void LobbyNetScreens::RefreshPotentialWidget(int uiScene) {
    ZuUIL_GameReadySetting* panel = dw::loadout::PanelOf(static_cast<ZuE_UI_SCENE>(uiScene));
    // The widget only redraws here, so the new selection has to be in ZuPlayerInfo before this
    // call.
    if (ZuUIL_GameReady_Potential* potential = panel ? panel->p_potential() : nullptr) potential->UpdateData();
}

void LobbyNetScreens::ChangeWaitingRoomPotential(std::int32_t skillId) {
    ZuUIL_GameReadySetting_Potential_Item::ChangeInWaitingRoom(skillId, "[ApiErrorHandler.ExpiredPotentialSkill]");
}
