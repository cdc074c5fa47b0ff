/*
 * Turns a tap or the back key into closing the open popups, with the shown state of its own object
 * as the switch. Panels show and hide it from openPopup and close, and it calls back into the
 * registry to close them.
 */
#include "battle/session/panels/Ingame_MainCollider.h"

#include "battle/session/panels/IngamePanelManager.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"

void Ingame_MainCollider::_OnCreate() {
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::MainCollider, this, this);
    SetActiveMainCollider(false);
}

void Ingame_MainCollider::SetActiveMainCollider(bool active) {
    gameObject()->SetActive(active);
    dw::BackKeyStatusInScence() = active ? BackKeyStatus::CLOSE : BackKeyStatus::NONE;
}

void Ingame_MainCollider::OnClickCloseCollider() {
    if (!gameObject()->ActiveSelf()) {
        ZuLogger::Debug("[Ingame_MainCollider] the touch area is hidden");
        return;
    }
    IngamePanelManager& panels = IngamePanelManager::Instance();
    // One blocking panel keeps every open panel open, and the touch area stays shown for the next
    // tap.
    if (panels.IsExistBlockPanel()) {
        ZuLogger::Debug("[Ingame_MainCollider] IsExistBlockPanel =  true");
        return;
    }
    panels.closeOpenedPanel();
    // Closing a closable panel already hides the area; this covers the case where no panel was
    // open to be closed.
    SetActiveMainCollider(false);
}

void Ingame_MainCollider::CloseAllPopupPanel() {
    IngamePanelManager::Instance().closeAllPopupPanel();
    gameObject()->SetActive(false);
}

void Ingame_MainCollider::CloseAllPanel() {
    IngamePanelManager::Instance().closeAll();
    gameObject()->SetActive(false);
}

bool Ingame_MainCollider::IsBackKeyActive(dw::BackKeyTarget /*kind*/) const { return gameObject()->ActiveSelf(); }

void Ingame_MainCollider::OnBackKey(dw::BackKeyTarget /*kind*/) { Close(); }
