/*
 * Registers the older lobby's broadcast types by name and plugs two callbacks into the battle's
 * shared failure hooks, so the battle code can reach the lobby without calling its classes
 * directly.
 */
#include "features/spectator/broadcast/OlderLobbyRegistration.h"

#include "battle/facade/IngameRequestFailedHooks.h"
#include "features/spectator/broadcast/BroadcastPanel.h"
#include "features/spectator/broadcast/BroadcastReady.h"
#include "features/spectator/broadcast/BroadcastReadyRoomItem.h"
#include "features/spectator/broadcast/BroadcastReadyView.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/lobbykit/BigPopUpView.h"
#include "ui/lobbykit/BigPopupControl.h"
#include "ui/lobbykit/ContainerSubView.h"

void RegisterOlderLobbyBroadcast() {
    pf::TypeRegistry::Register<BroadcastReadyView, BigPopUpView>("BroadcastReadyView")
        .Method("OnClickConfirmButton", &BroadcastReadyView::OnClickConfirmButton);
    // The panel goes through its own registration function, and its button methods are chained
    // onto the result.
    BroadcastPanel::RegisterPanelType("BroadcastPanel")
        .Method("SettingButton", &BroadcastPanel::SettingButton)
        .Method("RefreshButton", &BroadcastPanel::RefreshButton);
    pf::TypeRegistry::Register<BroadcastReady, ContainerSubView>("BroadcastReady");
    pf::TypeRegistry::Register<BroadcastReadyRoomItem>("BroadcastReadyRoomItem");

    // Taken by reference, so the assignments reach the shared hooks; running this again simply
    // replaces both callbacks.
    auto& failed = dw::IngameRequestFailedHooks::Get();
    // The manager is asked at each call, so the answer is always current.
    failed.isReadyRoomProgress = [] { return ZuBroadcastManager::Instance().IsReadyRoomProgress(); };
    failed.closeBigPopup = [] {
        BigPopupControl* popup = BigPopupControl::inst();
        // Does nothing when there is no popup control or none is open.
        if (popup && popup->IsOpened(false)) popup->close();
    };
}
