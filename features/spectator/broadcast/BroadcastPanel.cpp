/*
 * Runs the panel's open and close steps, sets up the ready-room page once, and passes the setting
 * and refresh buttons on as events, so the panel does not need to know who handles them.
 */
#include "features/spectator/broadcast/BroadcastPanel.h"

#include "features/spectator/broadcast/BroadcastReady.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"

void BroadcastPanel::_OnCreate() {
    SetOption(Closable);
    if (closeDeco) closeDeco->SetActive(true);
    if (openDeco) openDeco->SetActive(false);
}

void BroadcastPanel::OnOpen() {
    if (backgroundShader) backgroundShader->SetEnabled(true);
    // The flag is set only after Init has run. If no page is bound yet, the next open tries again.
    if (!init && ready) {
        ready->Init();
        init = true;
    }
}

void BroadcastPanel::OnClose() {
    if (backgroundShader) backgroundShader->SetEnabled(false);
}

void BroadcastPanel::SetPanelUI(const std::string& title, const std::string& /*buttonText*/) {
    if (subViewTitle) subViewTitle->SetText(title);
}

void BroadcastPanel::SetButtonActive(bool active) {
    if (subViewTitle) subViewTitle->gameObject()->SetActive(active);
}

void BroadcastPanel::SettingButton() {
    if (OnClickSettingButton.Count() > 0) OnClickSettingButton.Raise();
}

void BroadcastPanel::RefreshButton() {
    if (OnClickRefreshButton.Count() > 0) OnClickRefreshButton.Raise();
}
